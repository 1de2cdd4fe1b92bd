// The bob patterns' state: the pattern machine, the ball motion, the streaks
// and the two scrollers.
#include <cstring>

#include "bobpatterns.h"
#include "gfx_random.h"
#include "scene_common.h"

namespace bobpatterns {

// Keeps the state of a bob display: ball positions from a wave table, a machine that changes their
// pattern, streak positions and two scrolling text strips. scene_bobs_reset comes first, then
// scene_bobs_layout, since the reset clears the centres that the layout sets and
// scene_bobs_init_streaks needs its streak_height. In the running scene scene_bobs_timers releases
// the holds, scene_bobs_pattern_step moves the frames and swaps patterns, and scene_bobs_move
// turns phases into positions. The scrollers share none of the pattern state.
const char BOB_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !?()+-/:=,.'^";
const BobTitle* bob_title = nullptr;
unsigned char strips[2][STRIP_ROWS][STRIP_WIDTH];
BobRecord bobs[BOBS];
StreakRecord streaks[STREAKS];
ScrollState scrolls[2];
PatternMachine machine;
int bob_move_gate = 0, move_toggle = 0, logo_uploaded = 0, bobs_dirty = 0, scrolls_dirty = 0;
int top_row = 32, bottom_row = 430, logo_row = 158, streak_height = 512, bob_base = 256;
FrameTimer timer_a, timer_b;

void scene_bobs_reset(const BobTitle* title) {
  bob_title = title;
  memset(strips, 0, sizeof strips);
  memset(bobs, 0, sizeof bobs);
  memset(scrolls, 0, sizeof scrolls);
  scrolls[0].timed_countdown = 1.0f;
  scrolls[1].timed_countdown = 2.0f;
  memset(&machine, 0, sizeof machine);
  machine.pattern_hold = 1;
  machine.current_pause = 350;
  machine.hold_count = 25;
  bob_move_gate = move_toggle = logo_uploaded = 0;
  bobs_dirty = scrolls_dirty = 1;
}

int scene_bobs_glyph(char c) {
  const int i = scene_charset_index(c, BOB_CHARSET);
  // The size counts the closing NUL, so size - 2 is the index of '^'. The -1 makes put_glyph leave
  // the strip untouched.
  return i == (int)sizeof BOB_CHARSET - 2 ? -1 : i;  // the last character has no glyph
}

void scene_bobs_layout() {
  top_row = fullscreen ? 16 : 32;
  bottom_row = fullscreen ? 414 : 430;
  streak_height = fullscreen ? 480 : 512;
  bob_base = fullscreen ? 240 : 256;
  logo_row = 158 + centre_y;
  machine.centre_x = 152;
  machine.centre_y = (bob_base - 16) / 2;
}

void scene_bobs_init_streaks() {
  for (StreakRecord& s : streaks) {
    s.x = (float)(gfx_rand() % 640);
    s.y = (float)(gfx_rand() % streak_height);
    s.speed = gfx_rand() % 3 + (bob_title->timing == BOB_TIMING_FIXED ? 1 : 0);
  }
}

void scene_bobs_init() {
  for (BobRecord& b : bobs) b.frame = 0;
  scene_bobs_reset_phases();
}

void scene_bobs_reset_phases() {
  for (int k = 0; k < BOBS; k++) {
    // Bob k starts k offsets along the wave, which spreads the bobs into a chain; zero offsets put
    // them all on one spot. A negative offset leaves a negative phase, which scene_bobs_move
    // corrects before it reads the wave.
    for (int i = 0; i < 6; i++) bobs[k].phase[i] = k * machine.offsets[i] % BOB_PHASES;
    bobs[k].frame = 0;
  }
}

static void set_frames(int f) {
  for (BobRecord& b : bobs) b.frame = f;
}

void scene_bobs_pattern_step() {
  PatternMachine& m = machine;
  if (m.pattern_hold) return;
  // The two bits let one call in four through: from zero, calls 1, 5 and 9 act.
  m.bit_a ^= 1;
  if (!m.bit_a) return;
  m.bit_b ^= 1;
  if (!m.bit_b) return;
  if (m.stage == 0) {
    m.level += 1;
    if (m.level < BOB_FRAMES) {
      set_frames(m.level);
      return;
    }
    // The frames are at their last value here, and this is where the next pattern's offsets and
    // steps replace the old ones.
    m.stage = 1;
    const BobPattern& p = bob_title->patterns[m.next_pattern];
    memcpy(m.offsets, p.offsets, sizeof m.offsets);
    memcpy(m.steps, p.steps, sizeof m.steps);
    m.next_pause = p.pause;
    m.next_pattern = (m.next_pattern + 1) % BOB_PATTERNS;
    scene_bobs_reset_phases();
    // Has to follow scene_bobs_reset_phases, which sets the frames to 0.
    set_frames(BOB_FRAMES - 1);
    return;
  }
  // A hold_count of 25 lets 25 acting calls pass, and the 26th starts lowering level. From then on
  // it is put back to 0 each time, so every acting call lowers level by one.
  m.hold_count -= 1;
  if (m.hold_count >= 0) return;
  m.hold_count = 0;
  m.level -= 1;
  if (m.level != 0) {
    set_frames(m.level);
    return;
  }
  // The pause read with the pattern takes effect only now, once level is back at 0, and is timed
  // from the timer started below.
  m.current_pause = m.next_pause;
  m.hold_count = 10;
  m.stage = 0;
  set_frames(0);
  m.pattern_hold = 1;
  shell_timer_start(timer_a);
}

void scene_bobs_move() {
  const int* wave = bob_title->wave;
  const int X = machine.centre_x, Y = machine.centre_y;
  for (BobRecord& b : bobs) {
    int s[6];
    for (int i = 0; i < 6; i++) {
      b.phase[i] = (b.phase[i] + machine.steps[i]) % BOB_PHASES;
      if (b.phase[i] < 0) b.phase[i] += BOB_PHASES;
      s[i] = wave[b.phase[i]];
    }
    // s[4] counts for a half and s[0] and s[2] for a quarter each. With X = 152 and waves 40, 20
    // and 10 the inner part is 167 and x is (192 + 167) / 2 = 179.
    b.x = (X + s[4] + (2 * X + s[0] + s[2]) / 2) / 2;
    b.y = (Y + s[5] + (2 * Y + s[1] + s[3]) / 2) / 2;
  }
}

// ---------------------------------------------------------------- scrollers

static void put_glyph(unsigned char (*strip)[STRIP_WIDTH], int x, int glyph) {
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  for (int r = 0; r < STRIP_ROWS; r++)
    for (int c = 0; c < GLYPH_WIDTH; c++)
      if (x + c >= 0 && x + c < STRIP_WIDTH) strip[r][x + c] = bob_title->font[r * FONT_SHEET_WIDTH + glyph * GLYPH_WIDTH + c];
}

void scene_bobs_strip_to_rgba(int which) {
  unsigned char* buffer = which == 0 ? top_buffer : bottom_buffer;
  for (int r = 0; r < STRIP_ROWS; r++)
    for (int c = 0; c < STRIP_SHOWN; c++) {
      unsigned char* p = buffer + 4 * (r * 512 + c);
      const int v = strips[which][r][c];
      // Only values 1 to 3 have a shade; the rest become transparent. The top strip is grey and
      // the bottom one red.
      if (v <= 0 || v > 3) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      const unsigned char s = bob_title->shades[r][v];
      p[0] = s, p[1] = which == 0 ? s : 0, p[2] = which == 0 ? s : 0, p[3] = 255;
    }
}

void scene_bobs_scroll_step(int which) {
  ScrollState& s = scrolls[which];
  s.countdown -= 1;
  // The first glyph enters after GLYPH_WIDTH + 1 steps and later ones every GLYPH_WIDTH steps. The
  // countdown is kept when the text wraps, so its end and start join without a gap.
  if (s.countdown < -GLYPH_WIDTH) {
    put_glyph(strips[which], STRIP_SHOWN, scene_bobs_glyph(bob_title->scroll_text[which][s.position]));
    s.countdown += GLYPH_WIDTH;
    s.position += 1;
    if (s.position >= bob_title->scroll_length[which] - 1) s.position = 0;
  }
  for (int r = 0; r < STRIP_ROWS; r++) memmove(strips[which][r], strips[which][r] + 1, STRIP_WIDTH - 1);
  scene_bobs_strip_to_rgba(which);
}

void scene_bobs_update_scrollers() {
  const int fixed = bob_title->timing == BOB_TIMING_FIXED;
  if (!fixed && fast_frame) {
    static const float RELOAD[2] = {1.0f, 2.0f};
    for (int k = 0; k < 2; k++) {
      // At a frame_speed of 0.5 each loses 0.75 a frame, so the top strip steps every second frame
      // and the bottom one every third.
      scrolls[k].timed_countdown -= 1.5f * frame_speed;
      if (scrolls[k].timed_countdown < 0.0f) {
        scrolls[k].timed_countdown = RELOAD[k];
        scene_bobs_scroll_step(k);
      }
    }
  } else {
    for (int i = 0; i < 2; i++) {
      // Both clears come before the bottom strip is converted, so they cannot wipe its pixels.
      if (fixed) scene_clear_work_buffer();
      scene_bobs_scroll_step(0);
    }
    scene_bobs_scroll_step(1);
  }
  scrolls_dirty = 1;
}

void scene_bobs_timers() {
  // The timer is asked only while the hold is on. A pause of 350 gives a limit of 7.0.
  if (machine.pattern_hold && shell_timer_elapsed(timer_a, machine.current_pause * 0.02f)) machine.pattern_hold = 0;
  if (bob_move_gate && shell_timer_elapsed(timer_b, 0.016666668f)) bob_move_gate = 0;
}

}  // namespace bobpatterns
