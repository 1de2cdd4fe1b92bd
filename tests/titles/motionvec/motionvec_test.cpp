// The motion-vector scene's state: the drop-in's length and landing, the star
// levels that start the menu, the phase machine with its end tests and wrap,
// the swing of the figure's tip, the copper lines' glyph spacing and pace,
// the band's cycle, the letters' phase reset, the menu rows and option limits
// of the members, remake-179's blank rows and its pace by the speed factor,
// and the presses, releases and held-button repeats that
// the window procedure and the main loop take.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "motionvec.h"
#include "win32.h"

extern const motionvec::MotionvecData motionvec_remake_087;
extern const motionvec::MotionvecData motionvec_remake_118;
extern const motionvec::MotionvecData motionvec_remake_179;

using namespace motionvec;

namespace {

class MotionvecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    use(&motionvec_remake_087);
  }
  void use(const MotionvecData* d, int full = 0) {
    motionvec_data = d;
    window_width = full ? 640 : 720;
    window_height = full ? 480 : 576;
    fullscreen = full;
    fast_frame = 0;
    frame_speed = 1.0f;
    cursor_x = cursor_y = 0;
    scene_motionvec_setup();
    step = 1.0f;
  }
  // Object frames until the stage changes; their number.
  int drop_in() {
    int n = 0;
    while (scene_part == 0 && n < 1000) scene_motionvec_object(), n++;
    return n;
  }
  std::string value(int row) {
    char t[4];
    scene_motionvec_value_text(row, t);
    return t;
  }
  void press(UINT message, int y) {
    cursor_y = y;
    scene_motionvec_menu_row();
    scene_motionvec_mouse(message);
  }
};

TEST_F(MotionvecTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(copper_y, 430);
  EXPECT_EQ(band_row, 250);
  EXPECT_EQ(menu_top, 108);
  EXPECT_EQ(panel_text_top, 10);
  use(&motionvec_remake_087, 1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, -16);
  EXPECT_EQ(depth_offset, -15.0f);
  EXPECT_EQ(copper_y, 419);
  EXPECT_EQ(band_row, 243);
  EXPECT_EQ(wobble_scale, 240);
  EXPECT_EQ(menu_top, 56);
  EXPECT_EQ(panel_text_top, 8);
  use(&motionvec_remake_118, 1);
  EXPECT_EQ(menu_top, 100);
}

// The word falls 48 a frame from 6240 and lands at 350 after 123 frames
// (365 in full screen), fading in 4 a frame to 255 on the way; it stands at
// row 128, the phase timer stopped and a phase requested.
TEST_F(MotionvecTest, DropInLengthAndLanding) {
  for (int full : {0, 1}) {
    use(&motionvec_remake_087, full);
    EXPECT_EQ(drop_in(), 123) << full;
    EXPECT_EQ(scene_part, 1);
    EXPECT_EQ(object_depth, full ? 365.0f : 350.0f);
    EXPECT_EQ(object_top, 128.0f);
    EXPECT_EQ(object_scale, 308.0f);
    EXPECT_EQ(object_alpha, 255.0f);
    EXPECT_EQ(phase_request, 1);
    EXPECT_EQ(phase_timer_running, 0);
    EXPECT_EQ(motion_phase, 0) << "the phase table is not read before the menu";
  }
  // The landed word is drawn in green at the object's alpha.
  int green = 0;
  for (int i = 0; i < 512 * 257; i++) green += object_buffer[4 * i + 1] == 255 && object_buffer[4 * i + 3] == 255;
  EXPECT_GT(green, 200);
}

// Stage 1 raises the four star levels one a frame to their targets; the
// brightest reaching 238 starts the menu after 238 frames. Classes 1 to 3
// take levels 1 to 3, classes 4 and 5 the brightest.
TEST_F(MotionvecTest, StarLevelsStartTheMenu) {
  scene_part = 1;
  int n = 0;
  while (scene_part == 1 && n < 1000) scene_motionvec_star_levels_step(), n++;
  EXPECT_EQ(n, 238);
  EXPECT_EQ(star_levels[0], 85.0f);
  EXPECT_EQ(star_levels[1], 153.0f);
  EXPECT_EQ(star_levels[3], 238.0f);
  EXPECT_FLOAT_EQ(scene_motionvec_star_grey(1), 153.0f / 256.0f);
  EXPECT_FLOAT_EQ(scene_motionvec_star_grey(3), 238.0f / 256.0f);
  EXPECT_FLOAT_EQ(scene_motionvec_star_grey(4), 238.0f / 256.0f);
  EXPECT_FLOAT_EQ(scene_motionvec_star_grey(5), 238.0f / 256.0f);
  int count[6] = {};
  for (unsigned char c : MV_STAR_CLASSES) count[c]++;
  EXPECT_EQ(count[1], 23);
  EXPECT_EQ(count[2], 23);
  EXPECT_EQ(count[3], 29);
  EXPECT_EQ(count[4], 29);
  EXPECT_EQ(count[5], 21);
  for (int i = 0; i < MV_STARS; i++) {
    EXPECT_GE(star_x[i], 0.0f);
    EXPECT_LT(star_x[i], 640.0f);
    EXPECT_LT(star_y[i], 512.0f);
  }
}

// The first request starts phase 1 at once; later requests wait for the
// governing angle to read 360; after phase 7 the cycle wraps to 1 and the
// object fades out, the other one fading in.
TEST_F(MotionvecTest, PhasesAdvanceOnTheirEndTestsAndWrap) {
  drop_in();
  scene_part = 2;
  scene_motionvec_object();
  EXPECT_EQ(motion_phase, 1);
  EXPECT_EQ(phase_request, 0);
  EXPECT_EQ(spin_y, 2.0f) << "phase 1 turns y and x by 2 a frame";
  // Phase 1 ends when spin_y or spin_x reads 360: frame 180 of the phase.
  for (int f = 0; f < 100; f++) scene_motionvec_object();
  phase_request = 1;
  int frames = 0;
  while (motion_phase == 1 && frames < 1000) scene_motionvec_object(), frames++;
  EXPECT_EQ(motion_phase, 2);
  EXPECT_EQ(frames, 80);
  EXPECT_EQ(spin_y, 2.0f);
  EXPECT_EQ(spin_x, 0.0f);
  EXPECT_EQ(object_depth, 350.0f);
  // A governing angle that steps over the 360 band is not taken.
  spin_y = 359.0f;
  EXPECT_FALSE(scene_motionvec_phase_done(2));
  spin_y = 359.6f;
  EXPECT_TRUE(scene_motionvec_phase_done(2));
  spin_y = 360.4f;
  EXPECT_TRUE(scene_motionvec_phase_done(2));
  spin_y = 360.5f;
  EXPECT_FALSE(scene_motionvec_phase_done(2));
  // Phases 2 to 7 and the wrap.
  for (int expected = 3; expected <= 8; expected++) {
    phase_request = 1;
    frames = 0;
    int from = motion_phase;
    while (motion_phase == from && frames < 2000) scene_motionvec_object(), frames++;
    ASSERT_LT(frames, 2000) << "phase " << from;
    EXPECT_EQ(motion_phase, expected == 8 ? 1 : expected);
  }
  EXPECT_EQ(alpha_fade_out, 1);
  for (int f = 0; f < 64; f++) scene_motionvec_object();
  EXPECT_EQ(object_index, 1);
  EXPECT_EQ(alpha_fade_in, 1);
}

// The figure's doubled tip falls from 60 to -90, rises to 120 and falls again.
TEST_F(MotionvecTest, TheTipSwingsBetweenItsTurns) {
  float lowest = 1000.0f, highest = -1000.0f;
  for (int f = 0; f < 150; f++) scene_motionvec_swing(1.0f);
  EXPECT_EQ(object_vertices[1][14].z, -90.0f);
  EXPECT_EQ(swing_up, 1);
  for (int f = 0; f < 600; f++) {
    scene_motionvec_swing(1.0f);
    lowest = std::min(lowest, object_vertices[1][14].z);
    highest = std::max(highest, object_vertices[1][14].z);
    EXPECT_EQ(object_vertices[1][14].z, object_vertices[1][16].z);
  }
  EXPECT_EQ(lowest, -90.0f);
  EXPECT_EQ(highest, 120.0f);
  // A step that skips the turning value keeps going.
  object_vertices[1][14].z = 0.7f;
  swing_up = 0;
  for (int f = 0; f < 100; f++) scene_motionvec_swing(2.0f);
  EXPECT_LT(object_vertices[1][14].z, -150.0f);
}

// Copper lines: the first glyph after 17 columns, then every 16, and again
// 17 after the text restarts; slow frames move the strips 2, 3 and 4
// columns, fast frames at most one.
TEST_F(MotionvecTest, CopperLinesSpacingAndPace) {
  int written[4] = {}, n = 0, previous = copper_position[0];
  for (int s = 1; s <= 49 && n < 4; s++) {
    scene_motionvec_copper_step(0);
    if (copper_position[0] != previous) written[n++] = s;
    previous = copper_position[0];
  }
  EXPECT_EQ(written[0], 17);
  EXPECT_EQ(written[1], 33);
  EXPECT_EQ(written[2], 49);
  copper_position[0] = motionvec_data->copper_lengths[0] - 2;
  copper_countdown[0] = -16;
  scene_motionvec_copper_step(0);
  EXPECT_EQ(copper_position[0], 0);
  EXPECT_EQ(copper_countdown[0], 0);

  scene_motionvec_copper_init();
  scene_motionvec_copper_steps(1.0f);
  EXPECT_EQ(copper_countdown[0], -2);
  EXPECT_EQ(copper_countdown[1], -3);
  EXPECT_EQ(copper_countdown[2], -4);
  scene_motionvec_copper_init();
  for (int f = 0; f < 10; f++) {
    int before[3] = {copper_countdown[0], copper_countdown[1], copper_countdown[2]};
    scene_motionvec_copper_timed(5.0f);
    for (int s = 0; s < 3; s++) EXPECT_GE(copper_countdown[s], before[s] - 1);
  }
}

// The band is hidden while held; once released it climbs the ramp one level
// every six frames and, past 31, holds again at level 0.
TEST_F(MotionvecTest, BandCycle) {
  EXPECT_EQ(band_hold, 1);
  EXPECT_EQ(band_level, 31);
  band_hold = 0;
  int frames = 0;
  while (!band_hold && frames < 100) scene_motionvec_band_fade(), frames++;
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(band_level, 0);
  band_hold = 0;
  frames = 0;
  while (!band_hold && frames < 1000) scene_motionvec_band_fade(), frames++;
  EXPECT_EQ(frames, 32 * 7);
}

// A letter phase that rounds to 360 starts again at 0 before it indexes the
// wave tables.
TEST_F(MotionvecTest, LetterPhaseResetsAtThreeSixty) {
  letter_x_phase[0] = 359.6f;
  letter_y_phase[0] = 359.4f;
  scene_motionvec_wobble();
  EXPECT_EQ(letter_x[0], 2 * x_wave[0]);
  EXPECT_EQ(letter_y[0], 2 * (y_wave[359] - 12));
  EXPECT_EQ(x_wave[90], 200);
  EXPECT_EQ(y_wave[270], 0);
}

// The pointer's client y picks the row, 14 pixels a row from the menu's top,
// the last one the leave line.
TEST_F(MotionvecTest, PointerPicksTheMenuRow) {
  struct {
    const MotionvecData* data;
    int y, row;
  } cases[] = {{&motionvec_remake_087, 0, 0},    {&motionvec_remake_087, 121, 0},  {&motionvec_remake_087, 122, 1},
               {&motionvec_remake_087, 415, 21}, {&motionvec_remake_087, 416, 22}, {&motionvec_remake_087, 575, 22},
               {&motionvec_remake_118, 165, 0},  {&motionvec_remake_118, 250, 7},  {&motionvec_remake_118, 575, 7},
               {&motionvec_remake_179, 0, 0},    {&motionvec_remake_179, 206, 0},  {&motionvec_remake_179, 207, 1},
               {&motionvec_remake_179, 318, 8},  {&motionvec_remake_179, 319, 9},  {&motionvec_remake_179, 575, 9}};
  for (auto& c : cases) {
    use(c.data);
    cursor_y = c.y;
    scene_motionvec_menu_row();
    EXPECT_EQ(menu_row, c.row) << c.y;
  }
}

// The left button switches an option on or raises it, the right one switches
// it off or lowers it, within its limits.
TEST_F(MotionvecTest, OptionLimits) {
  EXPECT_EQ(value(0), "off");
  scene_motionvec_option_up(0);
  scene_motionvec_option_up(0);
  EXPECT_EQ(value(0), "on ");
  scene_motionvec_option_down(0);
  EXPECT_EQ(value(0), "off");
  struct {
    int row;
    const char* start;
  } numeric[] = {{11, "01 "}, {12, "03 "}, {13, "50 "}, {14, "25 "}, {21, "01 "}};
  for (auto& n : numeric) EXPECT_EQ(value(n.row), n.start) << n.row;
  for (int i = 0; i < 120; i++) scene_motionvec_option_up(13);
  EXPECT_EQ(value(13), "99 ");
  scene_motionvec_option_up(13);
  EXPECT_EQ(value(13), "99 ") << "reprinted unchanged at its maximum";
  for (int i = 0; i < 5; i++) scene_motionvec_option_up(21);
  EXPECT_EQ(value(21), "03 ");
  for (int i = 0; i < 120; i++) scene_motionvec_option_down(12);
  EXPECT_EQ(value(12), "01 ");
  EXPECT_EQ(last_option, 12);
  use(&motionvec_remake_118);
  EXPECT_EQ(value(3), "50 ");
  scene_motionvec_option_down(3);
  EXPECT_EQ(value(3), "49 ");
  scene_motionvec_option_up(6);
  EXPECT_EQ(value(6), "on ");
}

// Presses in the menu change the row under the pointer; either button on
// the leave line opens the page (the page ignores a click while it fades
// in); held buttons repeat every half second, both together cancelling out,
// and never on the leave line.
TEST_F(MotionvecTest, PressesRepeatsAndTheLeaveLine) {
  scene_part = 2;
  const int row13 = 108 + 14 * 13 + 3;
  press(WM_LBUTTONDOWN, row13);
  EXPECT_EQ(value(13), "51 ");
  scene_motionvec_timers();
  EXPECT_EQ(value(13), "51 ") << "not before half a second";
  fake_ms_clock::now += 501;
  scene_motionvec_timers();
  EXPECT_EQ(value(13), "52 ");
  fake_ms_clock::now += 501;
  scene_motionvec_mouse(WM_RBUTTONDOWN);
  EXPECT_EQ(value(13), "51 ");
  fake_ms_clock::now += 501;
  scene_motionvec_timers();
  EXPECT_EQ(value(13), "51 ") << "both held: up and down in one pass";
  scene_motionvec_mouse(WM_LBUTTONUP);
  scene_motionvec_mouse(WM_RBUTTONUP);
  fake_ms_clock::now += 501;
  scene_motionvec_timers();
  EXPECT_EQ(value(13), "51 ");

  press(WM_RBUTTONDOWN, 500);
  EXPECT_EQ(scene_part, 3);
  fake_ms_clock::now += 501;
  scene_motionvec_timers();
  for (int r = 0; r < 22; r++) EXPECT_EQ(option_on[r], 0);
  scene_motionvec_mouse(WM_RBUTTONUP);

  // The page: fade-in of 128 frames at 2 a frame; a click meanwhile is
  // ignored, one after it fades the page out and asks to end.
  scene_motionvec_info_page();
  EXPECT_EQ(panel_width[0], 416);
  EXPECT_EQ(centre_x, (720 - 416) / 2);
  scene_motionvec_mouse(WM_LBUTTONDOWN);
  EXPECT_EQ(page_fade_out, 0);
  for (int f = 1; f < 128; f++) scene_motionvec_info_page();
  EXPECT_EQ(object_alpha, 255.0f);
  EXPECT_EQ(page_fade_in, 0);
  scene_motionvec_mouse(WM_LBUTTONDOWN);
  EXPECT_EQ(page_fade_out, 1);
  int frames = 0;
  while (!scene_motionvec_finished() && frames < 1000) scene_motionvec_info_page(), frames++;
  EXPECT_EQ(frames, 128);
}

// The pointer is followed only in the menu.
TEST_F(MotionvecTest, MovesAreTakenInTheMenuOnly) {
  cursor_y = 5;
  scene_part = 1;
  scene_motionvec_mouse(WM_MOUSEMOVE);
  EXPECT_EQ(cursor_y, 5);
}

}  // namespace

namespace {

// remake-179's ten rows: four switches, a blank row, the level (1 to 18) and
// the lives (1 to 9), two blank rows and the leave line. A press on a blank
// row changes nothing, marks nothing for redrawing and stays in the menu; the
// value pass never writes onto a blank line.
TEST_F(MotionvecTest, TheTenRowMenuWithBlankRows) {
  use(&motionvec_remake_179);
  scene_part = 2;
  EXPECT_EQ(menu_top, 193);
  const char* starts[9] = {"off", "off", "off", "off", nullptr, "01 ", "01 ", nullptr, nullptr};
  for (int r = 0; r < 9; r++)
    if (starts[r]) { EXPECT_EQ(value(r), starts[r]) << r; }
  for (int i = 0; i < 30; i++) scene_motionvec_option_up(5), scene_motionvec_option_up(6);
  EXPECT_EQ(value(5), "18 ");
  EXPECT_EQ(value(6), "09 ");
  for (int i = 0; i < 30; i++) scene_motionvec_option_down(5), scene_motionvec_option_down(6);
  EXPECT_EQ(value(5), "01 ");
  EXPECT_EQ(value(6), "01 ");
  scene_motionvec_menu_text();  // the panel and the last value printed
  panel_dirty = 0;
  static unsigned char before[sizeof panel_buffer];
  std::memcpy(before, panel_buffer, sizeof before);
  for (int row : {4, 7, 8}) {
    for (UINT m : {(UINT)WM_LBUTTONDOWN, (UINT)WM_RBUTTONDOWN}) {
      press(m, 193 + 14 * row + 5);
      EXPECT_EQ(menu_row, row);
      EXPECT_EQ(scene_part, 2) << row;
      EXPECT_EQ(panel_dirty, 0) << row;
      scene_motionvec_mouse(m == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP);
    }
    panel_dirty = 1;  // whatever redraws the panel: the blank line stays blank
    scene_motionvec_menu_text();
    EXPECT_EQ(0, std::memcmp(before, panel_buffer, sizeof before)) << row;
    panel_dirty = 0;
  }
  for (int r = 0; r < 4; r++) EXPECT_EQ(option_on[r], 0);
  press(WM_LBUTTONDOWN, 193 + 14 * 9 + 5);
  EXPECT_EQ(scene_part, 3) << "row 9 leaves the menu";
}

// remake-179 moves by the speed factor even without the fast flag: the drop-in
// and the credit band by it, the object's turns and fades by 1.5 times it (a
// phase step of 2 turns 3 degrees a frame), the letters' wobble by 3 and 1.5
// times it, the star levels by twice it; its page fades 2.5 a step.
TEST_F(MotionvecTest, TheFastMemberFollowsTheSpeedFactor) {
  struct {
    const MotionvecData* data;
    float speed;
    float pace, motion;
  } cases[] = {{&motionvec_remake_087, 2.0f, 1.0f, 1.0f}, {&motionvec_remake_179, 1.0f, 1.0f, 1.5f},
               {&motionvec_remake_179, 2.0f, 2.0f, 3.0f}, {&motionvec_remake_179, 0.1f, 0.1f, 0.15f}};
  for (auto& c : cases) {
    use(c.data);
    frame_speed = c.speed;
    scene_motionvec_frame_steps();
    EXPECT_FLOAT_EQ(step, 1.0f);
    EXPECT_FLOAT_EQ(pace, c.pace);
    EXPECT_FLOAT_EQ(motion_step, c.motion);
  }
  // The drop-in at the design rate lands after 123 frames as in remake-087.
  use(&motionvec_remake_179);
  scene_motionvec_frame_steps();
  EXPECT_EQ(drop_in(), 123);
  // At frame_speed 2.0 without the fast flag in half as many.
  use(&motionvec_remake_179);
  frame_speed = 2.0f;
  scene_motionvec_frame_steps();
  EXPECT_EQ(drop_in(), 62);
  // The star levels reach 238 in 119 frames.
  use(&motionvec_remake_179);
  scene_motionvec_frame_steps();
  scene_part = 1;
  int n = 0;
  while (scene_part == 1 && n < 1000) scene_motionvec_star_levels_step(), n++;
  EXPECT_EQ(n, 119);
  // Phase 1 turns y and x by 2 x 1.5 a frame.
  use(&motionvec_remake_179);
  scene_motionvec_frame_steps();
  drop_in();
  scene_part = 2;
  scene_motionvec_object();
  EXPECT_EQ(motion_phase, 1);
  EXPECT_FLOAT_EQ(spin_y, 3.0f);
  scene_motionvec_object();
  EXPECT_FLOAT_EQ(spin_y, 6.0f);
  // The letters' phases: 3 and 1.5 a frame.
  letter_x_phase[0] = letter_y_phase[0] = 0.0f;
  scene_motionvec_wobble();
  EXPECT_FLOAT_EQ(letter_x_phase[0], 3.0f);
  EXPECT_FLOAT_EQ(letter_y_phase[0], 1.5f);
  // The page fades in 2.5 a step: full after 102 frames.
  scene_part = 3;
  int frames = 0;
  do scene_motionvec_info_page(), frames++;
  while (page_fade_in && frames < 1000);
  EXPECT_EQ(frames, 102);
  EXPECT_EQ(object_alpha, 255.0f);
}

}  // namespace
