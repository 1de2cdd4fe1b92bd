// The slide-page scene's state, title by title: the slide machine and its
// sums, the hold timing in frames, the page cycle, the scroller's text restart
// and wobble reset, and the shared strip and charset helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene_common.h"
#include "shell_internal.h"
#include "slidepage.h"

// The scene links the sc68 host; the scene state tests never start it.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const slidepage::SlideTitle slidepage_remake_001, slidepage_remake_002, slidepage_remake_003,
    slidepage_remake_004, slidepage_remake_006, slidepage_remake_010, slidepage_remake_011;

namespace {

struct TitleCase {
  const char* name;
  const slidepage::SlideTitle* data;
  int pages, length, wobble_reset;
};

// The values of the family table, checked against each title's data.
const TitleCase TITLES[] = {
    {"remake-001", &slidepage_remake_001, 8, 103, 1}, {"remake-002", &slidepage_remake_002, 9, 216, 0},
    {"remake-003", &slidepage_remake_003, 9, 121, 1}, {"remake-004", &slidepage_remake_004, 7, 121, 1},
    {"remake-006", &slidepage_remake_006, 7, 190, 1}, {"remake-010", &slidepage_remake_010, 8, 100, 0},
    {"remake-011", &slidepage_remake_011, 8, 103, 1},
};

// A fake performance counter the shell's timers and frame step read.
LONGLONG fake_now = 0;
const LONGLONG FAKE_FREQUENCY = 600000;
BOOL fake_frequency(LARGE_INTEGER* f) {
  f->QuadPart = FAKE_FREQUENCY;
  return TRUE;
}
BOOL fake_counter(LARGE_INTEGER* c) {
  c->QuadPart = fake_now;
  return TRUE;
}
DWORD fake_ticks() { return (DWORD)(fake_now * 1000 / FAKE_FREQUENCY); }

// Sets the scene and the shell's wait machine to their start values, as a
// fresh program has them.
void reset_scene(const slidepage::SlideTitle* title) {
  using namespace slidepage;
  slidepage::title = title;
  slide_state = 0;
  position_sum = 0.0f;
  target_sum = 0;
  page_index = 0;
  advance_flag = 0;
  wobble_phase = 0.0f;
  logo_h = (float)LOGO_HEIGHT;
  logo_top = 20.0f;
  logo_direction = 1;
  memset(strip_pixels, 0, sizeof strip_pixels);
  strip.pixel_countdown = 0.0f;
  strip.text_position = 0;
  strip.timed_countdown = 1.0f;
  memset(page_buffer, 0, sizeof page_buffer);
  scene_slidepage_init_tables();
  scene_slidepage_init_scroller();

  shell_state.clock.query_frequency = fake_frequency;
  shell_state.clock.query_counter = fake_counter;
  shell_state.clock.tick_count = fake_ticks;
  fake_now = 0;
  display_refresh = 60;
  refresh_ratio = 1.0f;
  vsync = 1;
  shell_loop_reset();
  waiting = 0;
  scene_go = 1;
  wait_state = 0;
  frame_speed = 1.0f;
  fast_frame = 0;
}

// One main-loop frame at `fps`: the shell's frame step (timing and the wait
// machine), then the sliding line.
void frame(int fps) {
  fake_now += FAKE_FREQUENCY / fps;
  shell_frame_step();
  slidepage::scene_slidepage_update_line();
}

class SlidePageTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(SlidePageTitles, DataFollowsTheFamilyTable) {
  const TitleCase& t = GetParam();
  EXPECT_EQ(t.data->page_count, t.pages);
  EXPECT_EQ(t.data->scroll_length, t.length);
  EXPECT_EQ(t.data->wobble_reset, t.wobble_reset);
  EXPECT_EQ((int)strlen(t.data->scroll_text) + 1, t.length);
  EXPECT_NE(std::string(t.data->scroll_text).find(t.name), std::string::npos) << "the scroll text names the title";
  bool named = false;
  for (int p = 0; p < t.pages; p++) {
    std::string line(t.data->text_pages[p], slidepage::LINE_LENGTH);
    for (char c : line) EXPECT_GE(scene_charset_index(c, slidepage::page_charset), 0) << line;
    named = named || line.find(t.name) != std::string::npos;
  }
  EXPECT_TRUE(named) << "a page names the title";
  EXPECT_EQ(t.data->palette_entries > 1, true);
}

// The fonts follow their charsets: the blank places (the page charset's
// space, the scroll charset's gaps at 36-40 and 57-59) are empty glyphs, every
// other glyph draws something.
TEST_P(SlidePageTitles, FontsFollowTheirCharsets) {
  const TitleCase& t = GetParam();
  auto lit = [](const unsigned char* glyph, int bytes) {
    int n = 0;
    for (int i = 0; i < bytes; i++) n += glyph[i] != 0;
    return n;
  };
  for (int g = 0; g < slidepage::PAGE_GLYPHS; g++) {
    int n = lit(t.data->page_font + 64 * g, 64);
    if (slidepage::page_charset[g] == ' ') EXPECT_EQ(n, 0) << "page glyph " << g;
    else EXPECT_GT(n, 0) << "page glyph " << g;
  }
  EXPECT_EQ(slidepage::page_charset[49], ' ');
  for (int g = 0; g < slidepage::SCROLL_GLYPHS; g++) {
    int n = lit(t.data->scroll_font + 16 * 12 * g, 16 * 12);
    bool blank = (g >= 36 && g <= 40) || g >= 57;
    EXPECT_EQ(slidepage::scroll_charset[g] == ' ', blank) << g;
    if (blank) EXPECT_EQ(n, 0) << "scroll glyph " << g;
    else EXPECT_GT(n, 0) << "scroll glyph " << g;
  }
}

// The titles differ in their texts only: the logo, its palette and both fonts
// are the family's, byte for byte the reference title's.
TEST_P(SlidePageTitles, SharesTheFamilysLogoAndFonts) {
  const slidepage::SlideTitle& t = *GetParam().data;
  const slidepage::SlideTitle& r = slidepage_remake_001;
  ASSERT_EQ(t.palette_entries, r.palette_entries);
  EXPECT_EQ(memcmp(t.logo_palette, r.logo_palette, 3 * (size_t)r.palette_entries), 0);
  EXPECT_EQ(memcmp(t.logo, r.logo, slidepage::LOGO_WIDTH * slidepage::LOGO_HEIGHT), 0);
  EXPECT_EQ(memcmp(t.page_font, r.page_font, 64 * slidepage::PAGE_GLYPHS), 0);
  EXPECT_EQ(memcmp(t.scroll_font, r.scroll_font, 16 * 12 * slidepage::SCROLL_GLYPHS), 0);
}

// Every title's own texts name it by its window caption too, and its scroll
// text is written out rather than padded with blanks up to its length.
TEST_P(SlidePageTitles, TextsNameTheCaption) {
  const TitleCase& t = GetParam();
  const std::string caption = "darid iverorad edered";
  const std::string scroll = t.data->scroll_text;
  EXPECT_NE(scroll.find(caption), std::string::npos) << scroll;
  bool named = false;
  for (int p = 0; p < t.pages; p++)
    named = named || std::string(t.data->text_pages[p], slidepage::LINE_LENGTH).find(caption) != std::string::npos;
  EXPECT_TRUE(named) << "a page names the caption";
  size_t last = scroll.find_last_not_of(' ');
  ASSERT_NE(last, std::string::npos);
  EXPECT_LE(scroll.size() - 1 - last, 12u) << "trailing blanks";
  EXPECT_EQ(scroll.find("             "), std::string::npos) << "a long run of blanks";
  for (const TitleCase& other : TITLES)
    if (other.data != t.data) {
      EXPECT_NE(scroll, std::string(other.data->scroll_text)) << other.name;
    }
}

// Two full cycles of the slide machine: in from the left, hold, out to the
// right, hold (next page), in from the right, hold, out to the left, hold
// (next page). Each hold starts on the frame the rounded sum reaches its mark
// and lasts 3.0 s on the wait timer: 181 frames at 60 fps ("more than" 3 s).
TEST_P(SlidePageTitles, SlideCycleHoldsAndPages) {
  const TitleCase& t = GetParam();
  reset_scene(t.data);
  const int expected_next[4] = {1, 2, 3, 0};
  const int marks[4] = {3480, 30 * 245, 3480, 30 * -10};
  int page = 0;
  for (int hold = 0; hold < 8; hold++) {
    int state = slidepage::slide_state;
    int frames = 0;
    while (slidepage::slide_state == state && frames < 400) {
      frame(60);
      frames++;
    }
    ASSERT_LT(frames, 400) << "hold " << hold;
    // Every slide takes about ten frames at 60 fps.
    EXPECT_LE(frames, 14) << "hold " << hold;
    EXPECT_EQ(slidepage::slide_state, expected_next[state]);
    // The hold starts on the frame where the sum of the positions before the
    // move reached the mark; the positions themselves are all at their ends.
    EXPECT_EQ(scene_round(slidepage::position_sum), marks[state]);
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(scene_go, 0);
    EXPECT_FLOAT_EQ(wait_seconds, 3.0f);
    if (state == 1 || state == 3) page = (page + 1) % t.pages;
    EXPECT_EQ(slidepage::page_index, page);
    EXPECT_EQ(slidepage::advance_flag, 0);

    // Nothing moves while the hold runs.
    float before = slidepage::position_sum;
    int held = 0;
    while (!scene_go && held < 400) {
      frame(60);
      held++;
      if (!scene_go) {
        EXPECT_EQ(slidepage::position_sum, before);
      }
    }
    EXPECT_EQ(held, 181) << "hold " << hold;
  }
}

// The page index cycles through all the title's pages and wraps.
TEST_P(SlidePageTitles, PageIndexWrapsAtThePageCount) {
  const TitleCase& t = GetParam();
  reset_scene(t.data);
  int advances = 0;
  for (int n = 0; n < 2 * t.pages * 20 * 4 && advances < t.pages; n++) {
    int before = slidepage::page_index;
    frame(60);
    if (waiting) {  // skip the hold
      waiting = 0;
      scene_go = 1;
      wait_state = 0;
    }
    if (slidepage::page_index != before) {
      advances++;
      EXPECT_EQ(slidepage::page_index, (before + 1) % t.pages);
    }
  }
  EXPECT_EQ(advances, t.pages);
  EXPECT_EQ(slidepage::page_index, 0);
}

// The scroller writes its first glyph at the 17th step, then one every 16
// steps, and restarts its text after the last character; the wobble phase goes
// back to 0 there or keeps running, by title.
TEST_P(SlidePageTitles, ScrollTextRestartAndWobbleReset) {
  const TitleCase& t = GetParam();
  reset_scene(t.data);
  using slidepage::strip;
  for (int i = 0; i < 16; i++) scene_scroll_step(strip);
  EXPECT_EQ(strip.text_position, 0);
  scene_scroll_step(strip);
  EXPECT_EQ(strip.text_position, 1);
  int steps = 17;
  while (strip.text_position != t.length - 2) {
    scene_scroll_step(strip);
    steps++;
  }
  EXPECT_EQ(steps, 17 + 16 * (t.length - 3));
  slidepage::wobble_phase = 100.0f;
  for (int i = 0; i < 15; i++) scene_scroll_step(strip);
  EXPECT_EQ(strip.text_position, t.length - 2);
  scene_scroll_step(strip);
  EXPECT_EQ(strip.text_position, 0);
  EXPECT_EQ(slidepage::wobble_phase, t.wobble_reset ? 0.0f : 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Family, SlidePageTitles, ::testing::ValuesIn(TITLES),
                         [](const ::testing::TestParamInfo<TitleCase>& info) {
                           std::string n = info.param.name;
                           return "remake_" + n.substr(7);
                         });

TEST(SlidePage, StartTables) {
  reset_scene(&slidepage_remake_001);
  using namespace slidepage;
  EXPECT_EQ(target_sum, 3480);
  EXPECT_EQ(slide_speed[0], 1);
  EXPECT_EQ(slide_speed[1], 2);
  EXPECT_EQ(slide_speed[29], 26);
  for (int i = 0; i < 256; i++) {
    EXPECT_GE(wobble[i], 1);
    EXPECT_LE(wobble[i], 64);
  }
  EXPECT_EQ(wobble[0], 32);
  EXPECT_EQ(wobble[64], 64);
  EXPECT_EQ(wobble[192], 1);
  for (int k = 0; k < 30; k++) EXPECT_FLOAT_EQ(slide_position[k], -10.0f);
  // The grey ramp is mirrored; the last three groups are dark.
  EXPECT_EQ(line_colours[0][0][0], 0x22);
  EXPECT_EQ(line_colours[7][15][1], 0xFF);
  EXPECT_EQ(line_colours[3][34][2], 0);
  // Raster entries 2i and 2i + 1 share source colour i mod 41.
  for (int i = 0; i < 48; i++) EXPECT_EQ(raster_table[2 * i][0], raster_table[2 * i + 1][0]);
  EXPECT_EQ(raster_table[82][1], raster_table[0][1]);
}

// The move of the frame that starts a hold still uses the old state; in state
// 1 a character may pass 245 by one step and is set to 245 on the next frame.
TEST(SlidePage, HoldFrameMovesWithTheOldState) {
  reset_scene(&slidepage_remake_001);
  using namespace slidepage;
  for (int k = 0; k < 30; k++) slide_position[k] = (float)(8 * k);
  position_sum = 3480.0f;
  frame(60);
  EXPECT_EQ(slide_state, 1);
  for (int k = 0; k < 30; k++) EXPECT_FLOAT_EQ(slide_position[k], (float)(8 * k));
  waiting = 0;
  scene_go = 1;
  wait_state = 0;
  frame(60);
  EXPECT_FLOAT_EQ(slide_position[0], 0.0f + slide_speed[29]);
  int frames = 1;
  while (slide_state == 1 && frames < 100) {
    frame(60);
    frames++;
    for (int k = 0; k < 30; k++) EXPECT_LE(slide_position[k], 245.0f + slide_speed[29 - k]);
  }
  EXPECT_EQ(slide_state, 2);
  for (int k = 0; k < 30; k++) EXPECT_FLOAT_EQ(slide_position[k], 245.0f);
}

// The line is coloured by screen column group, and only inside the 240-pixel
// clip; the space draws nothing; glyph numbers outside the font draw nothing.
TEST(SlidePage, LineDrawingIsClipped) {
  reset_scene(&slidepage_remake_001);
  using namespace slidepage;
  scene_put_glyph(40, 96, 236, 0, scene_charset_index('m', page_charset));
  for (int y = 0; y < 240; y++)
    for (int x = 280; x < 512; x++) ASSERT_EQ(page_buffer[4 * (x + y * 512) + 3], 0) << x << "," << y;
  scene_put_glyph(40, 96, -6, 0, scene_charset_index('m', page_charset));
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 40; x++) ASSERT_EQ(page_buffer[4 * (x + y * 512) + 3], 0) << x << "," << y;
  memset(page_buffer, 0, sizeof page_buffer);
  scene_put_glyph(40, 96, 0, 0, scene_charset_index(' ', page_charset));
  scene_put_glyph(40, 96, 0, 0, PAGE_GLYPHS);
  scene_put_glyph(40, 96, 0, 0, 100000);
  for (size_t i = 0; i < sizeof page_buffer; i++) ASSERT_EQ(page_buffer[i], 0);
}

// The phase of the titles that keep it grows without bound; the lookup runs
// modulo 255, so the scene keeps it wrapped below 255 and the picture does not
// change.
TEST(SlidePage, UnboundedWobblePhaseStaysWrapped) {
  reset_scene(&slidepage_remake_002);
  using namespace slidepage;
  for (int i = 0; i < 20000; i++) scene_slidepage_update_scroller();
  EXPECT_GE(wobble_phase, 0.0f);
  EXPECT_LT(wobble_phase, 255.0f);
  // Row 0 is never written; the rows past 95 stay empty.
  for (int x = 0; x < 512; x++) EXPECT_EQ(scene_work_buffer[4 * x + 3], 0);
  int lit = 0;
  for (int y = 1; y < 96; y++)
    for (int x = 0; x < 512; x++) lit += scene_work_buffer[4 * (x + y * 512) + 3] != 0;
  EXPECT_GT(lit, 0);
  for (int y = 96; y < 512; y++)
    for (int x = 0; x < 512; x++) ASSERT_EQ(scene_work_buffer[4 * (x + y * 512) + 3], 0);
}

// The logo squashes to a line about its centre and grows to twice its height.
TEST(SlidePage, LogoBouncesAboutItsCentreLine) {
  reset_scene(&slidepage_remake_001);
  using namespace slidepage;
  int least = 1000, most = 0;
  for (int i = 0; i < 200; i++) {
    scene_slidepage_step_logo();
    EXPECT_FLOAT_EQ(logo_h + logo_top, 76.0f);
    least = std::min(least, scene_round(logo_h));
    most = std::max(most, scene_round(logo_h));
  }
  EXPECT_LE(least, 1);
  EXPECT_EQ(most, 112);
}

// ---- the shared helpers ----

TEST(SceneCommon, CharsetIndex) {
  EXPECT_EQ(scene_charset_index('a', slidepage::page_charset), 0);
  EXPECT_EQ(scene_charset_index(' ', slidepage::page_charset), 49);  // the last character
  EXPECT_EQ(scene_charset_index('-', slidepage::page_charset), 48);
  EXPECT_EQ(scene_charset_index('A', slidepage::page_charset), -1);
  EXPECT_EQ(scene_charset_index(' ', slidepage::scroll_charset), 36);  // its first occurrence
  EXPECT_EQ(scene_charset_index('?', slidepage::scroll_charset), 56);
  EXPECT_EQ(scene_charset_index('\0', "abc"), -1);
}

TEST(SceneCommon, RoundAndWrap) {
  EXPECT_EQ(scene_round(2.5f), 3);
  EXPECT_EQ(scene_round(-2.5f), -3);
  EXPECT_EQ(scene_round(-0.4f), 0);
  EXPECT_EQ(scene_wrap(-1, 122), 121);
  EXPECT_EQ(scene_wrap(-244, 122), 0);
  EXPECT_EQ(scene_wrap(130, 122), 8);
}

TEST(SceneCommon, WorkBufferClear) {
  memset(scene_work_buffer, 7, sizeof scene_work_buffer);
  EXPECT_EQ(scene_clear_work_buffer(), 0);
  for (int i = 0; i < SCENE_WORK_BUFFER_BYTES; i++) ASSERT_EQ(scene_work_buffer[i], 0);
}

// A small strip: glyphs are written at the right end, clipped to the strip;
// the rows shift left one pixel a step and the last column keeps its value.
TEST(SceneCommon, StripScroller) {
  static const unsigned char font[2 * 4 * 2] = {1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0};
  unsigned char pixels[2 * 10];
  memset(pixels, 9, sizeof pixels);
  static int restarts;
  restarts = 0;
  ScrollStrip s = {pixels, 10, 2, {font, 4, 2, 2}, 6, "ab", 1,
                   [](char c) { return c == 'a' ? 0 : c == 'b' ? 1 : -1; }, [] { restarts++; },
                   0.0f, 0, 1.0f, 1.0f, 2};
  scene_scroll_put_glyph(s, 0, 8, 0);  // columns 10 and 11 are outside the strip
  EXPECT_EQ(pixels[8], 1);
  EXPECT_EQ(pixels[9], 0);
  EXPECT_EQ(pixels[18], 1);
  EXPECT_EQ(pixels[19], 1);
  memset(pixels, 0, sizeof pixels);
  scene_scroll_put_glyph(s, 0, 0, -1);
  scene_scroll_put_glyph(s, 0, 0, 2);
  for (unsigned char p : pixels) EXPECT_EQ(p, 0);

  for (int i = 0; i < 4; i++) scene_scroll_step(s);
  EXPECT_EQ(s.text_position, 0);
  scene_scroll_step(s);  // the fifth step writes 'a' at column 6, then shifts
  EXPECT_EQ(s.text_position, 1);
  EXPECT_EQ(pixels[5], 1);
  EXPECT_EQ(pixels[8], 1);
  EXPECT_EQ(pixels[9], 1);  // the last column keeps its value
  for (int i = 0; i < 4; i++) scene_scroll_step(s);
  EXPECT_EQ(s.text_position, 0);  // past restart_after: back to the start
  EXPECT_EQ(restarts, 1);

  // Paced steps: as many as the scroll speed, or one per countdown run-out.
  s.pixel_countdown = 0.0f;
  s.text_position = 0;
  scene_scroll_steps(s, 1.0f);
  EXPECT_FLOAT_EQ(s.pixel_countdown, -2.0f);
  scene_scroll_steps(s, 0.0f);  // never reaches the speed: one step only
  EXPECT_FLOAT_EQ(s.pixel_countdown, -3.0f);
  s.timed_countdown = 1.0f;
  scene_scroll_timed_step(s, 0.5f);
  EXPECT_FLOAT_EQ(s.timed_countdown, 0.25f);
  EXPECT_FLOAT_EQ(s.pixel_countdown, -3.0f);
  scene_scroll_timed_step(s, 0.5f);
  EXPECT_FLOAT_EQ(s.timed_countdown, 1.0f);
  EXPECT_FLOAT_EQ(s.pixel_countdown, -4.0f);
  s.scroll_speed = 0;
  scene_scroll_steps(s, 1.0f);
  EXPECT_FLOAT_EQ(s.pixel_countdown, -4.0f);
}

}  // namespace
