// The typer and sprite scene's state: the members' data, the control codes of
// the pages, the clipping of glyphs and the cursor to the written corner, the
// page wait, the wipe and the right button, the sprite's states at several
// frame rates, and the fade-out that ends the title.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene_common.h"
#include "shell.h"
#include "../fake_clock.h"
#include "typersprite.h"
#include "win32.h"

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const typersprite::TyperTitle typersprite_remake_040, typersprite_remake_042, typersprite_remake_043,
    typersprite_remake_052, typersprite_remake_053, typersprite_remake_055, typersprite_remake_061;

namespace {

using namespace typersprite;

struct MemberCase {
  const char* name;
  const TyperTitle* data;
  int frame_locked;
  const char* pages_of;  // the member whose pages and sprite it shows
};
const MemberCase MEMBERS[] = {
    {"remake-040", &typersprite_remake_040, 0, "remake-040"}, {"remake-042", &typersprite_remake_042, 0, "remake-042"},
    {"remake-043", &typersprite_remake_043, 0, "remake-040"}, {"remake-052", &typersprite_remake_052, 0, "remake-040"},
    {"remake-053", &typersprite_remake_053, 1, "remake-040"}, {"remake-055", &typersprite_remake_055, 0, "remake-055"},
    {"remake-061", &typersprite_remake_061, 0, "remake-040"},
};

// A member built from another's font and sprite with test pages.
TyperTitle with_pages(const TyperTitle& base, const char* a, const char* b, const char* c) {
  TyperTitle t = base;
  t.pages[0] = a;
  t.pages[1] = b;
  t.pages[2] = c;
  t.page_sizes[0] = (int)strlen(a);
  t.page_sizes[1] = (int)strlen(b);
  t.page_sizes[2] = (int)strlen(c);
  return t;
}

void reset(const TyperTitle* data) {
  title = data;
  fake_clock::install(1);
  display_ready = 1;
  exit_requested = 0;
  right_button_down = 0;
  window_width = 704;
  window_height = 576;
  fullscreen = 0;
  memset(text_buffer, 0, sizeof text_buffer);
  scene_typersprite_reset();
  scene_typersprite_layout();
  shell_timer_start(tick_timer);
  shell_timer_start(blink_timer);
}

// One pass of the title's loop at `fps` without drawing: timers, typer, sprite.
void frame(int fps) {
  fake_clock::step(fps);
  scene_typersprite_loop_timers();
  if (exit_requested) scene_typersprite_fade_bars(title->frame_locked ? 1.0f : frame_speed);
  scene_typersprite_typer();
  if (display_ready) scene_typersprite_move_sprite(title->frame_locked ? 1.0f : frame_speed);
}

const unsigned char* text_pixel(int x, int y) { return &text_buffer[4 * (x + TEXT_BUFFER_WIDTH * y)]; }
bool printed(int x, int y) { return text_pixel(x, y)[3] == 255; }

class TyperMembers : public ::testing::TestWithParam<MemberCase> {};

TEST_P(TyperMembers, DataFollowsTheFamilyTable) {
  const MemberCase& m = GetParam();
  EXPECT_EQ(m.data->frame_locked, m.frame_locked);
  EXPECT_EQ(m.data->start_chars_per_step, m.frame_locked ? 5 : 6);
  EXPECT_GE(m.data->font_glyphs, 95);
  std::string all;
  for (int p = 0; p < PAGE_COUNT; p++) {
    std::string page(m.data->pages[p], (size_t)m.data->page_sizes[p]);
    EXPECT_EQ(page.back(), '^') << p;
    EXPECT_EQ(page.find('^'), page.size() - 1) << p;
    for (char c : page) EXPECT_TRUE(c >= 32 && c <= 126) << p;
    all += page;
  }
  EXPECT_NE(all.find(m.pages_of), std::string::npos);
  for (int a = 0; a < 2; a++) {
    EXPECT_GT(m.data->animation_lengths[a], 0);
    EXPECT_EQ(m.data->animations[a][m.data->animation_lengths[a]], 0);
    for (int i = 0; i < m.data->animation_lengths[a]; i++) {
      EXPECT_GE(m.data->animations[a][i], 1);
      EXPECT_LE(m.data->animations[a][i], SPRITE_FRAMES);
    }
  }
}

// The sprite rises to 200, plays the first string, sinks to 220, plays the
// second and stays, in about the same time at 20, 60 and 600 frames a second.
TEST_P(TyperMembers, SpriteRunsItsStatesOnceAtEveryRate) {
  const MemberCase& m = GetParam();
  int fps_list[] = {20, 60, 600};
  for (int fps : fps_list) {
    if (m.frame_locked && fps != 60) continue;
    reset(m.data);
    vsync = fps == 60;
    int previous = sprite_state, frames = 0;
    while (sprite_state != 0 && frames < 100 * fps) {
      frame(fps);
      frames++;
      if (sprite_state != previous) {
        EXPECT_TRUE(sprite_state == previous + 1 || (previous == 5 && sprite_state == 0)) << fps;
        if (sprite_state == 2) {
          EXPECT_LE(scene_round(sprite_y), 200) << fps;
        }
        previous = sprite_state;
      }
    }
    EXPECT_EQ(sprite_state, 0) << fps;
    EXPECT_GE(scene_round(sprite_y), 220) << fps;
    EXPECT_LE(scene_round(sprite_y), 220 + 4 * 60 / fps) << fps;  // at most one step past
    // Rise 76 + sink 20 pixels at 4 a 60th, two strings at one entry a 60th;
    // each of the five state changes takes a frame of its own.
    double seconds = (double)frames / fps;
    double expect = (19 + 5 + m.data->animation_lengths[0] + m.data->animation_lengths[1]) / 60.0;
    EXPECT_NEAR(seconds, expect, 0.1 + 5.0 / fps) << fps;
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, TyperMembers, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<MemberCase>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

// The members that differ from remake-040 only in their tunes and timing show
// its pages, sprite, colours and animations; remake-042 and remake-055 their own.
TEST(TyperMembersShare, PagesAndSpriteOfRemake040) {
  auto same = [](const TyperTitle& a, const TyperTitle& b) {
    for (int p = 0; p < PAGE_COUNT; p++)
      if (a.page_sizes[p] != b.page_sizes[p] || memcmp(a.pages[p], b.pages[p], (size_t)a.page_sizes[p])) return false;
    return !memcmp(a.sprite, b.sprite, (size_t)SPRITE_FRAMES * 38 * 16) && !memcmp(a.palette, b.palette, sizeof a.palette) &&
           a.animation_lengths[0] == b.animation_lengths[0] && a.animation_lengths[1] == b.animation_lengths[1];
  };
  for (const MemberCase& m : MEMBERS) {
    if (m.data == &typersprite_remake_040) continue;
    EXPECT_EQ(same(*m.data, typersprite_remake_040), std::string(m.pages_of) == "remake-040") << m.name;
  }
}

// '~' starts a line unless '^' follows; '@' toggles inverse printing; the page
// end waits with one character a step, moves the cursor and turns the page.
TEST(TyperControlCodes, LinesInverseAndPageEnd) {
  TyperTitle t = with_pages(typersprite_remake_040, "ab~c@d@~^", "x^", "y^");
  reset(&t);
  scene_typersprite_type_step();  // a
  EXPECT_EQ(column, 1);
  scene_typersprite_type_step();  // b, then '~' follows: the column stays
  EXPECT_EQ(column, 1);
  scene_typersprite_type_step();  // ~
  EXPECT_EQ(column, 0);
  EXPECT_EQ(line, 1);
  scene_typersprite_type_step();  // c
  scene_typersprite_type_step();  // @ and d in one step
  EXPECT_EQ(typer_inverse, 0);
  EXPECT_EQ(column, 2);
  // 'd' printed inverse: its background pixels are set, its ink is not.
  const unsigned char* d = t.font + ('d' - 32) * 64;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) EXPECT_EQ(printed(8 + x, 8 + 1 + y), d[y * 8 + x] == 0) << x << "," << y;
  scene_typersprite_type_step();  // @, then '~' before '^': no new line
  EXPECT_EQ(typer_inverse, 1);
  EXPECT_EQ(line, 1);
  int cx = typer_cursor_x, cy = typer_cursor_y;
  scene_typersprite_type_step();  // ^
  EXPECT_EQ(typer_waiting, 1);
  EXPECT_EQ(typer_chars_per_step, 1);
  EXPECT_EQ(wipe_row, WIPE_START);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(read_position, 0);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(typer_cursor_x, cx - 22);
  EXPECT_EQ(typer_cursor_y, cy - 2);
}

// Glyphs whose cells lie at row 240 or beyond, or right of the 640-pixel
// corner, are not printed; the cursor far right is clipped too.
TEST(TyperClipping, NothingOutsideTheWrittenCorner) {
  TyperTitle t = with_pages(typersprite_remake_040, "^", "^", "^");
  reset(&t);
  memset(text_buffer, 0, sizeof text_buffer);
  scene_typersprite_draw_glyph(0, 1, 10, 30, 'W' - 32, 255, 255, 255, 1);  // rows 241..248
  scene_typersprite_draw_glyph(0, 1, 80, 3, 'W' - 32, 255, 255, 255, 1);   // x 640..647
  scene_typersprite_draw_glyph(0, 1, 79, 29, -1, 255, 255, 255, 1);
  scene_typersprite_draw_glyph(0, 1, 79, 29, 200, 255, 255, 255, 1);
  column = 95;
  line = 29;
  typer_chars_per_step = 20;
  scene_typersprite_draw_cursor();
  for (int y = 0; y < 1024; y++)
    for (int x = 0; x < TEXT_BUFFER_WIDTH; x++)
      if (x >= TEXT_WIDTH || y >= TEXT_ROWS) {
        ASSERT_EQ(text_pixel(x, y)[3], 0) << x << "," << y;
      }
  // The last cell of the corner prints.
  scene_typersprite_draw_glyph(0, 1, 79, 28, 'W' - 32, 255, 255, 255, 1);
  int n = 0;
  for (int y = 225; y < 233; y++)
    for (int x = 632; x < 640; x++) n += printed(x, y);
  EXPECT_GT(n, 0);
}

// A finished page waits 15 s, then the wipe clears it bottom up in 118 steps
// and typing goes on at 5 characters a step; the right button skips the wait
// and wipes 5 steps (10 rows) a typer step.
TEST(TyperPages, WaitWipeAndRightButton) {
  TyperTitle t = with_pages(typersprite_remake_040, "hello~world~^", "page two^", "three^");
  reset(&t);
  int frames = 0;
  while (!typer_waiting && frames < 100) {
    frame(60);
    frames++;
  }
  ASSERT_EQ(typer_waiting, 1);
  int waited = 0;
  while (typer_waiting) {
    frame(60);
    waited++;
  }
  EXPECT_EQ(waited, 15 * 60 + 1);
  EXPECT_EQ(typer_wiping, 1);
  int steps = 0;
  while (typer_wiping) {
    int before = wipe_row;
    frame(60);
    steps += (before - wipe_row) / 2;
    if (steps > 200) break;
  }
  EXPECT_EQ(steps, 118);
  EXPECT_EQ(typer_chars_per_step, 5);
  for (int y = 0; y < TEXT_ROWS; y++)
    for (int x = 0; x < 100; x++)
      if (printed(x, y)) {
        // Only the new page's first letters and the cursor may be there.
        ASSERT_LT(y, 20) << x << "," << y;
      }

  reset(&t);
  while (!typer_waiting) frame(60);
  right_button_down = 1;
  scene_typersprite_message(WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(typer_chars_per_step, 5);
  frame(60);
  EXPECT_EQ(typer_wiping, 1);
  int rows = wipe_row;
  while (wipe_row == rows) frame(60);
  EXPECT_EQ(rows - wipe_row, 10);
  // While typing the right button types 20 a step; its release sets 5.
  while (typer_wiping) frame(60);
  scene_typersprite_message(WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(typer_chars_per_step, 20);
  scene_typersprite_message(WM_RBUTTONUP, 0, 0);
  EXPECT_EQ(typer_chars_per_step, 5);
  EXPECT_EQ(skip_flag, 0);
}

// After a left click the scene's alpha falls by 0.02 a 20 ms step and the
// title ends when it reaches 0; the bars fade to black.
TEST(TyperFade, LeftClickFadesOutAndEnds) {
  reset(&typersprite_remake_040);
  for (int f = 0; f < 30; f++) frame(60);
  exit_requested = 1;
  int frames = 0;
  while (!scene_typersprite_end_test() && frames < 1000) {
    frame(60);
    frames++;
  }
  // 50 or 51 steps of 0.02, one every second frame at 60 (a step needs more than 20 ms).
  EXPECT_GE(frames, 99);
  EXPECT_LE(frames, 103);
  EXPECT_EQ(line_grey, 0.0f);
  EXPECT_EQ(band_rg, 0.0f);
  EXPECT_EQ(band_blue, 0.0f);
}

}  // namespace

namespace {

// The frame-locked member types every frame, prints each glyph over its grey
// shadow two pixels down and right, and fades by 0.02 every frame.
TEST(TyperFrameLocked, ShadowedGlyphsAndFrameFade) {
  TyperTitle t = with_pages(typersprite_remake_053, "W^", "^", "^");
  reset(&t);
  scene_typersprite_type_step();
  const unsigned char* w = t.font + ('W' - 32) * 64;
  int shadow = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      EXPECT_EQ(printed(x, y + 1) && text_pixel(x, y + 1)[0] == 255, w[y * 8 + x] == 1) << x << "," << y;
      const unsigned char* s = text_pixel(x + 2, y + 2);
      if (w[y * 8 + x] && s[0] == 34) shadow++;
    }
  EXPECT_GT(shadow, 0);

  reset(&typersprite_remake_053);
  frame(60);
  EXPECT_GT(read_position, 0);  // typed in the first frame, no 20 ms gate
  exit_requested = 1;
  int frames = 0;
  while (!scene_typersprite_end_test() && frames < 1000) {
    frame(60);
    frames++;
  }
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 51);
}

}  // namespace
