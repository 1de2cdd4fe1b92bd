// The music disk's state on remake-021's data, with input injected: the action
// codes, the pointer formulas and their limits, the fade before a track change,
// play-all's trigger, the small font's range, the balls' depth table, the
// scroller and the typer's codes and hold.
#include <gtest/gtest.h>

#include <cstring>

#include <vector>

#include "gfx_decrunch.h"
#include "musicdisk.h"

extern const musicdisk::MusicdiskTitle musicdisk_remake_021;
extern const musicdisk::MusicdiskTitle musicdisk_remake_027;

namespace {

using namespace musicdisk;

// Tracks that cannot be unpacked: switching leaves the music silent, so the
// state machine runs without a sound device.
const unsigned char BAD_BLOB[16] = {'X', 'X', 'X', 'X'};
MusicdiskTrack silent_tracks[6];
MusicdiskTitle silent_disk;

void reset(int scale = 2) {
  silent_disk = musicdisk_remake_021;
  for (int i = 0; i < 6; i++) silent_tracks[i] = MusicdiskTrack{BAD_BLOB, 16, musicdisk_remake_021.tracks[i].end_order};
  silent_disk.tracks = silent_tracks;
  title = &silent_disk;
  scene_musicdisk_reset();
  musicdisk_scale = scale;
  frame_speed = 1.0f;
  fast_frame = 0;
  window_width = 720;
  window_height = 576;
  scene_musicdisk_build_tables();
  scene_musicdisk_glyph_offsets();
  scene_musicdisk_scroll_reset();
  scene_musicdisk_balls_reset();
  scene_part = 2;
}

TEST(MusicdiskPointer, VolumeTrackAndTextRows) {
  struct Case {
    int scale, x, volume;
  } volumes[] = {{2, 50, 1}, {2, 0, 1}, {2, 50 + 8 * 70, 64}, {2, 50 + 8 * 31, 31}, {1, 25, 1}, {1, 25 + 4 * 10, 10}};
  for (const Case& c : volumes) {
    reset(c.scale);
    pointer_x = c.x;
    scene_musicdisk_volume_from_pointer();
    EXPECT_EQ(musicdisk_volume, c.volume) << "x " << c.x << " scale " << c.scale;
    EXPECT_EQ(musicdisk_saved_volume, c.volume);
  }
  struct Row {
    int y, track;
  } tracks[] = {{0, 0}, {70, 0}, {89, 0}, {90, 1}, {70 + 20 * 5, 5}, {570, 5}};
  for (const Row& r : tracks) {
    reset();
    musicdisk_panel_page = 0;
    pointer_y = r.y;
    scene_musicdisk_hover();
    EXPECT_EQ(musicdisk_hover_track, r.track) << "y " << r.y;
  }
  // Text list: above it scrolls back (not below 0), below it scrolls on (at most 11).
  reset();
  musicdisk_panel_page = 2;
  pointer_y = 70 + 16 * 3;
  scene_musicdisk_hover();
  EXPECT_EQ(musicdisk_list_row, 3);
  for (int i = 0; i < 20; i++) {
    pointer_y = 70 + 16 * 10;
    scene_musicdisk_hover();
  }
  EXPECT_EQ(musicdisk_list_row, 9);
  EXPECT_EQ(musicdisk_list_scroll, 11);
  pointer_y = 70 - 16;
  scene_musicdisk_hover();
  EXPECT_EQ(musicdisk_list_row, 0);
  EXPECT_EQ(musicdisk_list_scroll, 10);
  // A pick takes the row under the pointer plus the scroll, and restarts the scroller.
  musicdisk_list_row = 4;
  scroll_pos = 17;
  scene_musicdisk_pick_text();
  EXPECT_EQ(musicdisk_text, 14);
  EXPECT_EQ(scroll_pos, 0);
}

TEST(MusicdiskActions, PanelPagesAndToggles) {
  reset();
  scene_musicdisk_action(2);
  EXPECT_EQ(musicdisk_panel_open, 1);
  scene_musicdisk_action(2);
  EXPECT_EQ(musicdisk_panel_open, 0);
  scene_musicdisk_action(5);
  EXPECT_EQ(musicdisk_panel_page, 1);
  scene_musicdisk_action(2);  // another page is open: nothing
  EXPECT_EQ(musicdisk_panel_open, 1);
  EXPECT_EQ(musicdisk_panel_page, 1);
  scene_musicdisk_action(3);  // open on page 1: nothing
  EXPECT_EQ(musicdisk_panel_page, 1);
  scene_musicdisk_right_click();
  EXPECT_EQ(musicdisk_panel_open, 0);
  scene_musicdisk_action(3);
  EXPECT_EQ(musicdisk_panel_page, 2);
  // Mini: a right click opens the panel on the track list.
  reset(1);
  musicdisk_mini = 1;
  scene_musicdisk_right_click();
  EXPECT_EQ(musicdisk_panel_open, 1);
  EXPECT_EQ(musicdisk_panel_page, 0);
  musicdisk_mini = 0;

  // F7: speeds 1, 2, 3, 4, 1 with the rate index 0..3, 0.
  reset();
  const int speeds[] = {2, 3, 4, 1, 2};
  for (int s : speeds) {
    scene_musicdisk_action(7);
    EXPECT_EQ(scroll_speed, s);
    EXPECT_EQ(scroll_rate_index, (s + 3) % 4);
  }
  // F4 runs through the ten formations and wraps.
  reset();
  for (int i = 0; i < 10; i++) scene_musicdisk_action(4);
  EXPECT_EQ(ball_formation, 0);
  // Keypad 7: the extra text, then back to the text that showed.
  reset();
  musicdisk_text = 5;
  scene_musicdisk_action(12);
  EXPECT_EQ(musicdisk_text, 21);
  scene_musicdisk_action(12);
  EXPECT_EQ(musicdisk_text, 5);
  // F8 toggles play-all; F1 opens the info screen once.
  scene_musicdisk_action(8);
  EXPECT_EQ(musicdisk_play_all, 1);
  scene_musicdisk_action(1);
  EXPECT_EQ(scene_part, 3);
  typer_pos = 9;
  scene_musicdisk_action(1);
  EXPECT_EQ(typer_pos, 9) << "F1 on the info screen does not restart it";
}

TEST(MusicdiskTracks, FadeSwitchAndFailures) {
  reset();
  musicdisk_volume = 20;
  musicdisk_hover_track = 3;
  musicdisk_panel_open = 1;
  scene_musicdisk_pick_track();
  int frames = 0;
  while (musicdisk_fading && frames < 100) {
    scene_musicdisk_loop_step();
    frames++;
  }
  EXPECT_EQ(frames, 21) << "20 steps down, then the switch";
  EXPECT_EQ(musicdisk_track, 3);
  EXPECT_EQ(musicdisk_volume, 20) << "the new track starts at the saved volume";
  EXPECT_EQ(musicdisk_panel_open, 0);
  EXPECT_EQ(musicdisk_panel_page, 5) << "a blob without the disk's tag gives no length";
  EXPECT_EQ(musicdisk_module, nullptr);

  // A click during a fade restarts it from the lowered level, which becomes the saved volume.
  reset();
  musicdisk_volume = 30;
  musicdisk_hover_track = 1;
  scene_musicdisk_pick_track();
  for (int i = 0; i < 10; i++) scene_musicdisk_loop_step();
  musicdisk_hover_track = 2;
  scene_musicdisk_pick_track();
  EXPECT_EQ(musicdisk_saved_volume, 20);
  while (musicdisk_fading) scene_musicdisk_loop_step();
  EXPECT_EQ(musicdisk_track, 2);
  EXPECT_EQ(musicdisk_volume, 20);

  // A blob with the tag whose stream is damaged unpacks nothing and plays nothing.
  reset();
  std::vector<unsigned char> blob(musicdisk_remake_021.tracks[2].blob,
                                  musicdisk_remake_021.tracks[2].blob + musicdisk_remake_021.tracks[2].size);
  memcpy(gfx_packed_tag, "R021", 5);
  for (size_t i = 8; i < blob.size() - 4; i += 7) blob[i] ^= 0x5A;
  silent_tracks[0] = MusicdiskTrack{blob.data(), (int)blob.size(), 18};
  scene_musicdisk_load_track();
  EXPECT_EQ(musicdisk_module, nullptr);
  EXPECT_EQ(musicdisk_panel_page, 5);
}

TEST(MusicdiskData, TracksTextsAndFont) {
  memcpy(gfx_packed_tag, "R021", 5);
  const int end_orders[6] = {50, 31, 18, 31, 17, 41};
  for (int i = 0; i < 6; i++) {
    const MusicdiskTrack& t = musicdisk_remake_021.tracks[i];
    EXPECT_EQ(t.end_order, end_orders[i]);
    int length = gfx_packed_length((const char*)t.blob, t.size);
    ASSERT_GT(length, 0) << "track " << i + 1;
    std::vector<unsigned char> out((size_t)length);
    ASSERT_EQ(gfx_decrunch(t.blob, out.data(), t.size, length), 1);
    EXPECT_EQ(memcmp(out.data(), "Extended Module: ", 17), 0);
    // The song's order count: one past the end order.
    int song_length = out[64] | out[65] << 8;
    EXPECT_EQ(song_length, end_orders[i] + 1) << "track " << i + 1;
  }
  reset();
  for (int t = 0; t < 22; t++) EXPECT_GT(scene_musicdisk_text_length(t), 50) << "text " << t;
  // Characters below '*' have no glyph in the 8 x 7 sheet.
  for (char c : {'!', '(', ')', '\'', '\0', '\x7f'}) EXPECT_EQ(scene_musicdisk_small_glyph(c), -1) << (int)c;
  EXPECT_EQ(scene_musicdisk_small_glyph(' '), 0);
  EXPECT_EQ(scene_musicdisk_small_glyph('A'), 'A' - 42);
  EXPECT_EQ(scene_musicdisk_small_glyph('['), 49);
}

TEST(MusicdiskEffects, BallsScrollerAndDots) {
  reset();
  // The depth table starts at z = -24: the nearest ball takes its first entry.
  EXPECT_EQ(ball_scale[0], 151);
  EXPECT_EQ(ball_scale[24], 127);
  for (int i = 1; i < 85; i++) EXPECT_LE(ball_scale[i], ball_scale[i - 1]);
  // Balls join every 5 ticks until 22 move; they stay inside the depth range.
  for (int tick = 0; tick < 200; tick++) {
    ball_tick = 1;
    scene_musicdisk_balls_step();
    for (int i = 0; i <= ball_last; i++) {
      EXPECT_GE(ball_live[i].z, -24);
      EXPECT_LE(ball_live[i].z, 60);
    }
  }
  EXPECT_EQ(ball_count, 22);
  for (int i = 0; i < BALLS; i++) EXPECT_EQ(ball_out[i].active, 1);
  // Every formation stays inside the depth table for a long run.
  for (int f = 0; f < 10; f++) {
    ball_formation = f;
    scene_musicdisk_balls_reset();
    for (int tick = 0; tick < 300; tick++) {
      ball_tick = 1;
      scene_musicdisk_balls_step();
      for (int i = 0; i < ball_visible; i++) {
        EXPECT_GE(ball_out[i].frame, 0);
        EXPECT_LE(ball_out[i].frame, 15);
      }
    }
  }
  // The scroller: the first glyph is drawn after 9 steps from a reset; paused
  // it stands still.
  reset();
  int steps = 0;
  while (scroll_pos == 0 && steps < 50) {
    scene_musicdisk_scroll_step();
    steps++;
  }
  EXPECT_EQ(steps, 9);
  scroll_paused = 1;
  unsigned char before[8][329];
  memcpy(before, scroll_strip, sizeof before);
  scene_musicdisk_scroll_step();
  EXPECT_EQ(memcmp(before, scroll_strip, sizeof before), 0);
  // A placement starts a wait of its duration times the factor.
  reset();
  dot_next = 0;
  scene_musicdisk_dots_next();
  EXPECT_EQ(musicdisk_waiting, 1);
  EXPECT_FLOAT_EQ(musicdisk_wait_units, dot_placements[0].duration * dot_duration_factor);
  EXPECT_EQ(dot_next, 1);
  EXPECT_EQ(dot_phase[dot_placements[0].line - 1], 0.0f);
}

TEST(MusicdiskTyper, CodesHoldAndEnd) {
  reset();
  scene_musicdisk_action(1);
  ASSERT_EQ(scene_part, 3);
  // Typing runs one character every 4 frame units plus the frame that types it.
  int frames = 0;
  while (typer_pos < 3 && frames < 100) {
    scene_musicdisk_typer_tick();
    frames++;
  }
  EXPECT_EQ(typer_pos, 3);
  EXPECT_EQ(frames, 15);
  // Holding the right button stops the typing; the pause runs below zero.
  info_hold = 1;
  int pos = typer_pos;
  for (int i = 0; i < 50; i++) scene_musicdisk_typer_tick();
  EXPECT_EQ(typer_pos, pos);
  EXPECT_LT(typer_pause, 0.0f);
  info_hold = 0;
  // A click ends the screen: a fade of 30 frame units, then the main screen.
  scene_musicdisk_info_click();
  frames = 0;
  while (scene_part == 3 && frames < 100) {
    scene_musicdisk_typer_tick();
    frames++;
  }
  EXPECT_EQ(scene_part, 2);
  EXPECT_NEAR(frames, 31, 1);
  EXPECT_EQ(typer_done, 1);
  // The end code holds 600 units before the fade.
  reset();
  scene_musicdisk_action(1);
  frames = 0;
  while (scene_part == 3 && frames < 20000) {
    scene_musicdisk_typer_tick();
    frames++;
  }
  EXPECT_EQ(scene_part, 2);
  EXPECT_GT(frames, 600 + 30);
}

TEST(MusicdiskTyper, WaveModesSwitchWhenPassed) {
  // At a large speed factor the rounded count steps over 339 and 399.
  reset();
  scene_musicdisk_action(1);
  frame_speed = 7.0f;
  int seen = 0;
  for (int i = 0; i < 200; i++) {
    scene_musicdisk_info_grid();
    seen |= 1 << wave_mode;
  }
  EXPECT_EQ(seen, 7) << "all three wave modes ran";
}

void reset_show() {
  title = &musicdisk_remake_027;
  scene_musicdisk_reset();
  musicdisk_scale = 2;
  frame_speed = 1.0f;
  scene_musicdisk_build_tables();
  scene_part = 2;
  scene_musicdisk_action(1);
}

int run_show(int limit = 20000) {
  int frames = 0;
  while (scene_part == 3 && frames < limit) {
    scene_musicdisk_show_step();
    frames++;
  }
  return frames;
}

TEST(MusicdiskShow, FourObjectsHoldAndFade) {
  reset_show();
  ASSERT_EQ(scene_part, 3);
  EXPECT_EQ(show_phase, 0);
  EXPECT_EQ(show_y, -96.0f);
  EXPECT_EQ(band_alpha[0], 0.0f);
  EXPECT_EQ(band_alpha[1], 1.0f);
  EXPECT_EQ(stars_fading_in, 1);
  // The first object flies in for 288 frame units, the bands cover it for 192 of them.
  int frames = 0;
  while (show_phase == 0 && frames < 1000) {
    EXPECT_EQ(bands_behind, frames >= 192 ? 1 : 0) << frames;
    scene_musicdisk_show_step();
    frames++;
  }
  EXPECT_EQ(frames, 288);
  // Four times fly-in, spin, dim and stamp, then the hold of 360 and the fade of 30.
  frames += run_show();
  EXPECT_EQ(scene_part, 2);
  EXPECT_GT(frames, 4 * (288 + 360 + 60) + 360 + 30 - 10);
  EXPECT_LT(frames, 4 * (288 + 360 + 60 + 4) + 360 + 30 + 10);
  EXPECT_EQ(stars_fading_out, 1);
  // The stamps stay in the info buffer: dimmed blue (136) in the scene area.
  int stamped = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 320; x++) stamped += rgba_pixel(INFO_BUFFER, x, y)[2] == 136;
  EXPECT_GT(stamped, 1000);
}

TEST(MusicdiskShow, ClickSkipsToTheFadeAndFastFlightsStayInTheTable) {
  reset_show();
  for (int i = 0; i < 50; i++) scene_musicdisk_show_step();
  scene_musicdisk_info_click();
  EXPECT_EQ(show_phase, 5);
  int frames = run_show();
  EXPECT_EQ(scene_part, 2);
  EXPECT_NEAR(frames, 32, 2);
  // A large speed factor carries the fly-in counter past the end of its table.
  reset_show();
  frame_speed = 40.0f;
  for (int i = 0; i < 7 && show_phase == 0; i++) scene_musicdisk_show_step();
  EXPECT_GE(show_y, -96.0f);
  EXPECT_LE(show_y, 0.0f);
}

}  // namespace

namespace {

using namespace musicdisk;

// The time-scaled effects take the same frame units at any speed factor:
// the picture's fade-in, the typer's click fade and the show's hold.
TEST(MusicdiskTiming, SpeedFactorsKeepFrameUnits) {
  for (float speed : {0.1f, 1.0f, 3.0f}) {
    title = &musicdisk_remake_021;
    frame_speed = speed;
    picture_level = 0;
    picture_fading_in = 1;
    picture_fading_out = picture_hold = 0;
    int frames = 0;
    while (picture_fading_in && frames < 10000) {
      scene_musicdisk_picture_fade();
      frames++;
    }
    EXPECT_NEAR(frames * speed, 41.0f, 2.0f * speed + 1.0f) << speed;

    title = &musicdisk_remake_027;
    scene_musicdisk_reset();
    scene_part = 2;
    frame_speed = 1.0f;
    scene_musicdisk_action(1);
    frame_speed = speed;
    for (int i = 0; i < (int)(50 / speed); i++) scene_musicdisk_show_step();  // band 0 is up
    scene_musicdisk_info_click();
    frames = 0;
    while (scene_part == 3 && frames < 10000) {
      scene_musicdisk_show_step();
      frames++;
    }
    EXPECT_NEAR(frames * speed, 31.0f, 2.0f * speed + 1.0f) << speed;
  }
}

}  // namespace
