// The music disk's program state, its action codes, the pointer formulas and
// track control: unpacking, playing, stopping, switching and the volume law.
#include <cstdlib>

#include "gfx_decrunch.h"
#include "musicdisk.h"
#include "win32.h"
#include "xm.h"

namespace musicdisk {

const MusicdiskTitle* title = nullptr;

int scene_part = 0;
// The scale multiplies the layout positions in the pointer formulas.
int musicdisk_scale = 2, musicdisk_mini = 0, musicdisk_play_all = 0;
// Page 0 lists the tracks and 2 the texts; the loader uses 3 and 4 for progress, 5 for a module
// that cannot be unpacked and 6 for a failed allocation.
int musicdisk_panel_open = 0, musicdisk_panel_page = 0;
int musicdisk_hover_track = 0, musicdisk_list_row = 0, musicdisk_list_scroll = 0;
int musicdisk_track = 0, musicdisk_volume = 32, musicdisk_saved_volume = 32;
// The falling volume as a float, so that fractions of frame_speed are not lost; musicdisk_volume
// gets its whole part.
float musicdisk_fade = 0.0f;
int musicdisk_fading = 0, musicdisk_fade_target = 0, musicdisk_hold = 0;
// Allocated by the loader and freed by scene_musicdisk_stop_track; null while no module is loaded.
unsigned char* musicdisk_module = nullptr;
int musicdisk_module_length = 0;
int musicdisk_text = 0, musicdisk_extra_text = 0, musicdisk_saved_text = 0;
int musicdisk_waiting = 0;
float musicdisk_wait_units = 0.0f;
int musicdisk_grey = 0;
FrameTimer timer_a, timer_b, timer_c;
int pointer_x = 0, pointer_y = 0;

// Leaves scale, mini, play-all and the loaded module as they are, so a playing module still needs
// scene_musicdisk_stop_track.
void scene_musicdisk_reset() {
  scene_part = 0;
  musicdisk_panel_open = musicdisk_panel_page = 0;
  musicdisk_hover_track = musicdisk_list_row = musicdisk_list_scroll = 0;
  musicdisk_track = 0;
  musicdisk_volume = musicdisk_saved_volume = 32;
  musicdisk_fade = 0.0f;
  musicdisk_fading = musicdisk_fade_target = musicdisk_hold = 0;
  musicdisk_text = musicdisk_extra_text = musicdisk_saved_text = 0;
  musicdisk_waiting = 0;
  musicdisk_wait_units = 0.0f;
  musicdisk_grey = 0;
  intro_step = -1;
}

// ---------------------------------------------------------------- tracks

void scene_musicdisk_set_volume(int v) { xm_set_volume(v + 16); }

// Unpacks the current track into a fresh buffer and hands it to the player. The old track has to
// be stopped first, because success overwrites musicdisk_module without freeing it. A failure
// starts nothing and shows only as a panel page, and that only on the main screen.
void scene_musicdisk_load_track() {
  if (musicdisk_track < 0 || musicdisk_track >= title->track_count) return;
  const MusicdiskTrack& t = title->tracks[musicdisk_track];
  if (scene_part == 2) musicdisk_panel_page = 3;
  int length = gfx_packed_length((const char*)t.blob, t.size);
  if (length <= 0) {
    if (scene_part == 2) musicdisk_panel_page = 5;
    return;
  }
  unsigned char* buffer = (unsigned char*)malloc((size_t)length);
  if (!buffer) {
    if (scene_part == 2) musicdisk_panel_page = 6;
    return;
  }
  if (scene_part == 2) musicdisk_panel_page = 4;
  if (!gfx_decrunch(t.blob, buffer, t.size, length)) {
    // A stream that runs out before its length: nothing worth playing.
    free(buffer);
    if (scene_part == 2) musicdisk_panel_page = 5;
    return;
  }
  scene_musicdisk_set_volume(musicdisk_volume);
  xm_use_layout(2);
  xm_play(buffer, length, 1);
  musicdisk_module = buffer;
  musicdisk_module_length = length;
  musicdisk_panel_page = 0;
}

void scene_musicdisk_stop_track() {
  // The player lets go of the module before its memory is freed.
  xm_play(nullptr, 0, 0);
  if (musicdisk_module) {
    free(musicdisk_module);
    musicdisk_module = nullptr;
    musicdisk_module_length = 0;
  }
}

void scene_musicdisk_switch_track(int track) {
  scene_musicdisk_stop_track();
  musicdisk_track = track;
  // Restored before the load, which passes musicdisk_volume to the player; a fade has brought it
  // down to about 0.
  musicdisk_volume = musicdisk_saved_volume;
  scene_musicdisk_load_track();
  musicdisk_panel_open = 0;
}

// ---------------------------------------------------------------- pointer

static void read_pointer() {
  // x lies in the low half and y in the high half. Going through short keeps the sign, so 0xFFFB
  // becomes -5.
  int64_t p = scene_get_cursor_pos();
  pointer_x = (int)(short)(p & 0xFFFF);
  pointer_y = (int)(short)((p >> 32) & 0xFFFF);
}

void scene_musicdisk_volume_from_pointer() {
  const int s = musicdisk_scale;
  // The bar starts at 25 with 4 pixels a step, both scaled: at scale 2, x = 178 gives (178 - 50) /
  // 8 = 16. After the clamp to 1..64 the player receives 17 to 80.
  int v = (pointer_x - 25 * s) / (4 * s);
  if (v < 1) v = 1;
  if (v > 64) v = 64;
  musicdisk_volume = v;
  scene_musicdisk_draw_volume_bar(v);
  scene_musicdisk_set_volume(v);
  // Saved as well, so a change made during a fade carries over to the next track.
  musicdisk_saved_volume = v;
}

void scene_musicdisk_hover() {
  const int s = musicdisk_scale;
  if (musicdisk_panel_page == 0) {
    int r = (pointer_y - 35 * s) / (10 * s);
    // A pointer above or below the list selects the first or last track.
    if (r < 0) r = 0;
    if (r > title->track_count - 1) r = title->track_count - 1;
    musicdisk_hover_track = r;
    scene_musicdisk_draw_panel(0);
    return;
  }
  // Division rounds toward zero, so the first row also covers a band just above the list: at scale
  // 2, y = 55 still gives 0, while y = 54 gives -1 and scrolls. Each call from outside the list
  // scrolls one row until the limit.
  int r = (pointer_y - 35 * s) / (8 * s);
  if (r <= -1) {
    musicdisk_list_row = 0;
    if (musicdisk_list_scroll > 0) musicdisk_list_scroll--;
  } else if (r >= title->layout->visible_rows) {
    musicdisk_list_row = title->layout->visible_rows - 1;
    if (musicdisk_list_scroll < title->layout->largest_scroll) musicdisk_list_scroll++;
  } else {
    musicdisk_list_row = r;
  }
  scene_musicdisk_draw_panel(2);
}

// Only notes the choice; scene_musicdisk_loop_step lowers the volume and then switches. The volume
// is saved first because the fade overwrites it.
void scene_musicdisk_pick_track() {
  musicdisk_saved_volume = musicdisk_volume;
  musicdisk_fade_target = musicdisk_hover_track;
  musicdisk_fade = (float)musicdisk_volume;
  musicdisk_fading = 1;
}

void scene_musicdisk_pick_text() {
  // The remainder keeps the pick among the listed texts; the extra text has the index listed_texts
  // itself.
  musicdisk_text = (musicdisk_list_row + musicdisk_list_scroll) % title->layout->listed_texts;
  scene_musicdisk_scroll_reset();
}

void scene_musicdisk_right_click() {
  // Pages above 2 belong to the loader, and a click leaves them alone.
  if (scene_part != 2 || musicdisk_panel_page > 2) return;
  if (musicdisk_panel_open) {
    musicdisk_panel_open = 0;
    musicdisk_panel_page = 0;
  } else if (musicdisk_mini) {
    scene_musicdisk_action(2);
  }
}

// ---------------------------------------------------------------- actions

void scene_musicdisk_action(int code) {
  switch (code) {
    case 1:
      if (scene_part == 3) break;
      scene_part = 3;
      scene_musicdisk_clear_main();
      scene_musicdisk_info_init();
      break;
    case 2:
      // Toggles the track list only; while another page is open the code is ignored.
      if (musicdisk_panel_open && musicdisk_panel_page != 0) break;
      musicdisk_panel_page = 0;
      musicdisk_panel_open = !musicdisk_panel_open;
      read_pointer();
      if (musicdisk_panel_open) scene_musicdisk_draw_panel(0);
      break;
    case 3:
      // Unlike code 2 this never closes the panel: a repeat just redraws the text list.
      if (musicdisk_panel_open && musicdisk_panel_page != 2) break;
      musicdisk_panel_open = 1;
      musicdisk_panel_page = 2;
      read_pointer();
      scene_musicdisk_draw_panel(2);
      break;
    case 4:
      ball_formation = (ball_formation + 1) % title->layout->formation_count;
      scene_musicdisk_balls_reset();
      break;
    case 5:
      // Without a test, page 1 replaces whatever page is open.
      musicdisk_panel_open = 1;
      musicdisk_panel_page = 1;
      read_pointer();
      scene_musicdisk_draw_panel(1);
      break;
    case 6:
      scroll_paused = !scroll_paused;
      break;
    case 7:
      // The speed runs 1 to 4 and the index 0 to 3; from 4 the speed goes to 4 % 4 + 1 = 1.
      scroll_speed = scroll_speed % 4 + 1;
      scroll_rate_index = (scroll_rate_index + 1) % 4;
      break;
    case 8:
      musicdisk_play_all = !musicdisk_play_all;
      break;
    case 11:
      musicdisk_hold = !musicdisk_hold;
      if (musicdisk_hold)
        xm_set_hold();
      else
        xm_clear_hold();
      break;
    case 12:
      musicdisk_extra_text = !musicdisk_extra_text;
      if (musicdisk_extra_text) {
        // The list choice is kept so that the next toggle returns to it.
        musicdisk_saved_text = musicdisk_text;
        musicdisk_text = title->layout->listed_texts;
      } else {
        musicdisk_text = musicdisk_saved_text;
      }
      scene_musicdisk_scroll_reset();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- per frame

void scene_musicdisk_loop_step() {
  // A wait unit is a fiftieth of a second, so 50 units last 1 s.
  if (musicdisk_waiting && shell_timer_elapsed(timer_a, musicdisk_wait_units * 0.02f)) musicdisk_waiting = 0;
  // About 65 ticks a second; a late pass gives one tick, not several, since the timer is simply
  // restarted.
  if (shell_timer_elapsed(timer_c, 0.015384615f)) {
    ball_tick = 1;
    shell_timer_start(timer_c);
  }
  // 564 units hold the picture for 11.28 s.
  if (picture_hold && shell_timer_elapsed(timer_b, 564 * 0.02f)) picture_hold = 0;
  if (musicdisk_fading) {
    // From volume 32 at a frame_speed of 1, 32 passes bring the fade to 0 and the 33rd switches.
    if (scene_round(musicdisk_fade) <= 0) {
      musicdisk_fading = 0;
      scene_musicdisk_switch_track(musicdisk_fade_target);
    } else {
      musicdisk_fade -= frame_speed;
      musicdisk_volume = (int)musicdisk_fade;
      scene_musicdisk_set_volume(musicdisk_volume);
    }
  }
  // A failed load leaves the module null, so play-all goes no further.
  if (musicdisk_play_all && musicdisk_module) {
    uint32_t position = xm_get_position();
    int order = (int)(position >> 16), row = (int)(position & 0xFFFF);
    if (order == title->tracks[musicdisk_track].end_order && row == 63) {
      // The remainder leads from the last track back to the first.
      musicdisk_track = (musicdisk_track + 1) % title->track_count;
      scene_musicdisk_switch_track(musicdisk_track);
    }
  }
}

}  // namespace musicdisk
