// The page sequence's state: measuring (line starts, vertical centring),
// printing (place, pitch, clipping, glyphs outside the font), the logo in
// its palette, the fade and hold machine at the design rate and with the
// fast flag, Enter, the closing click and when it is refused, the page
// order, and every member's data.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "pageseq.h"
#include "scene_shell.h"
#include "shell.h"
#include "win32.h"

using namespace pageseq;

extern const pageseq::PageSeqData pageseq_remake_252;
extern const pageseq::PageSeqData pageseq_remake_253;
extern const pageseq::PageSeqData pageseq_remake_259;
extern const pageseq::PageSeqData pageseq_remake_261;
extern const pageseq::PageSeqData pageseq_remake_265;
extern const pageseq::PageSeqData pageseq_remake_266;
extern const pageseq::PageSeqData pageseq_remake_268;
extern const pageseq::PageSeqData pageseq_remake_269;
extern const pageseq::PageSeqData pageseq_remake_272;
extern const pageseq::PageSeqData pageseq_remake_273;
extern const pageseq::PageSeqData pageseq_remake_276;
extern const pageseq::PageSeqData pageseq_remake_282;
extern const pageseq::PageSeqData pageseq_remake_284;
extern const pageseq::PageSeqData pageseq_remake_288;
extern const pageseq::PageSeqData pageseq_remake_289;
extern const pageseq::PageSeqData pageseq_remake_291;
extern const pageseq::PageSeqData pageseq_remake_292;
extern const pageseq::PageSeqData pageseq_remake_294;
extern const pageseq::PageSeqData pageseq_remake_295;
extern const pageseq::PageSeqData pageseq_remake_300;
extern const pageseq::PageSeqData pageseq_remake_301;
extern const pageseq::PageSeqData pageseq_remake_303;
extern const pageseq::PageSeqData pageseq_remake_304;
extern const pageseq::PageSeqData pageseq_remake_306;
extern const pageseq::PageSeqData pageseq_remake_309;
extern const pageseq::PageSeqData pageseq_remake_314;
extern const pageseq::PageSeqData pageseq_remake_318;

namespace {

struct Member {
  int number;
  const PageSeqData* data;
  std::vector<float> holds;
};
const Member MEMBERS[] = {
    {252, &pageseq_remake_252, {500,1000,875,500,875,250}},
    {253, &pageseq_remake_253, {300,625,300,625,250}},
    {259, &pageseq_remake_259, {625,300,625,1250,250}},
    {261, &pageseq_remake_261, {300,625,1250,250}},
    {265, &pageseq_remake_265, {300,625,300,1250,250}},
    {266, &pageseq_remake_266, {500,1000,875,500,875,250}},
    {268, &pageseq_remake_268, {300,625,625}},
    {269, &pageseq_remake_269, {625,625,625}},
    {272, &pageseq_remake_272, {300,625,1250,250}},
    {273, &pageseq_remake_273, {1000,1000,875,500,250}},
    {276, &pageseq_remake_276, {1000,1000,875,500,875,250}},
    {282, &pageseq_remake_282, {875,625,250}},
    {284, &pageseq_remake_284, {300,625,300,1250,250}},
    {288, &pageseq_remake_288, {375,300,625,1250,250}},
    {289, &pageseq_remake_289, {1260,300,625,300,1250,250}},
    {291, &pageseq_remake_291, {300,625,1250,250}},
    {292, &pageseq_remake_292, {1000,1000,875,500,250}},
    {294, &pageseq_remake_294, {300,625,1250,250}},
    {295, &pageseq_remake_295, {625,300,625,1250,250}},
    {300, &pageseq_remake_300, {300,625,300,625,250}},
    {301, &pageseq_remake_301, {625,300,625,1250,250}},
    {303, &pageseq_remake_303, {750,875,250}},
    {304, &pageseq_remake_304, {1000,1000,875,500,875,250}},
    {306, &pageseq_remake_306, {400,750}},
    {309, &pageseq_remake_309, {1260,300,625,300,1250,250}},
    {314, &pageseq_remake_314, {300,625,300,625,250}},
    {318, &pageseq_remake_318, {300,300,625,1250,1250,250}},
};

// A font of solid 8 x 8 cells: every glyph fills its cell.
unsigned char solid_font[SEQ_FONT_W * SEQ_GLYPH];
// A logo of palette index (x + y) mod 4 and a palette of three colours.
unsigned char stripes[SEQ_LOGO_W * SEQ_LOGO_H];
const unsigned char PALETTE[] = {0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90};

PageSeqData test_data(const char* pages, int count, std::vector<float> holds = {}) {
  memset(solid_font, 1, sizeof solid_font);
  for (int y = 0; y < SEQ_LOGO_H; y++)
    for (int x = 0; x < SEQ_LOGO_W; x++) stripes[y * SEQ_LOGO_W + x] = (unsigned char)((x + y) % 4);
  PageSeqData d{solid_font, stripes, PALETTE, 4, pages, count, {}, nullptr, 0};
  for (size_t i = 0; i < holds.size() && i < SEQ_MAX_PAGES; i++) d.hold_times[i] = holds[i];
  return d;
}

PageSeqData current;

void start_with(const PageSeqData& d) {
  current = d;
  pageseq_data = &current;
  start_scene_shell();
  memset(key_down, 0, sizeof key_down);
  exit_requested = 0;
  scene_seq_setup();
}

const unsigned char* pixel(int x, int y) { return text_buffer + 4 * (x + SEQ_BUFFER_W * y); }
bool lit(int x, int y) { return pixel(x, y)[3] != 0; }
int lit_in_row(int y) {
  int n = 0;
  for (int x = 0; x < SEQ_BUFFER_W; x++) n += lit(x, y);
  return n;
}

// Frames until the machine leaves its fades and shows the page (at most `most`).
int frames_until_shown(int most = 10000) {
  for (int f = 1; f <= most; f++) {
    scene_seq_step();
    if (!seq.fading_in && !seq.fading_out) return f;
  }
  return -1;
}
int frames_until_fading_out(int most = 10000) {
  for (int f = 1; f <= most; f++) {
    scene_seq_step();
    if (seq.fading_out) return f;
  }
  return -1;
}

class PageSeqTest : public ::testing::Test {
 protected:
  void TearDown() override { memset(key_down, 0, sizeof key_down); }
};

// (80 - characters) x 4 for each line; the '@' line counts for the centring:
// (22 - min(lines, 22)) / 2 x 10 in whole numbers.
TEST_F(PageSeqTest, MeasuresLineStartsAndCentresPages) {
  std::string eighty(80, 'X'), many;
  for (int i = 0; i < 23; i++) many += "A~";
  std::string pages = "AB~~" + eighty + "~@" + "ONE~@" + many + "@" + "~~~~~~~~~~~~~~~~~~~~~@";
  start_with(test_data(pages.c_str(), 4));
  EXPECT_EQ(page_line_x[0], 312);
  EXPECT_EQ(page_line_x[1], 320);  // an empty line
  EXPECT_EQ(page_line_x[2], 0);    // 80 characters
  EXPECT_EQ(page_y[0], (22 - 4) / 2 * 10);
  EXPECT_EQ(page_line_x[30], 308);
  EXPECT_EQ(page_y[1], 100);  // one line and the '@' line
  EXPECT_EQ(page_y[2], 0);    // 24 lines
  EXPECT_EQ(page_y[3], 0);    // 21 empty lines and the '@' line: 22
  for (int l = 0; l < 23; l++) EXPECT_EQ(page_line_x[60 + l], 316) << l;
}

// Line l of page p at column page_line_x, row 20 + page_y + 10 l; characters
// 8 pixels apart in white; nothing in the logo rows from the page.
TEST_F(PageSeqTest, PrintsThePageInWhiteOnTheGrid) {
  start_with(test_data("AB~~C~@", 2));
  const int top = 20 + (22 - 4) / 2 * 10;  // 110
  EXPECT_EQ(lit_in_row(top - 1), 0);
  EXPECT_EQ(lit_in_row(top), 16);
  EXPECT_EQ(lit_in_row(top + 7), 16);
  EXPECT_EQ(lit_in_row(top + 8), 0);
  EXPECT_EQ(lit_in_row(top + 10), 0);  // the empty line
  EXPECT_EQ(lit_in_row(top + 20), 8);
  EXPECT_TRUE(lit(312, top));
  EXPECT_TRUE(lit(327, top));
  EXPECT_FALSE(lit(311, top));
  EXPECT_FALSE(lit(328, top));
  EXPECT_TRUE(lit(316, top + 20));
  EXPECT_EQ(0, memcmp(pixel(312, top), "\xff\xff\xff\xff", 4));
  for (int y = SEQ_PAGE_ROWS; y < SEQ_LOGO_ROW; y++) EXPECT_EQ(lit_in_row(y), 0);
}

// The page area is 256 rows: line 24 (row 260) is cut, line 23 half shown;
// glyphs past column 639 are not drawn; characters outside the font's 94
// glyphs draw nothing, and lines past the 30 slots a page neither print nor
// spill into the next page's slots.
TEST_F(PageSeqTest, ClipsRowsColumnsAndUnknownGlyphs) {
  std::string page;
  for (int i = 0; i < 40; i++) page += std::string(84, 'W') + "~";
  page += "@X~@";
  PageSeqData d = test_data(page.c_str(), 2);
  d.palette_entries = 1;  // no logo below the page rows
  start_with(d);
  EXPECT_EQ(page_y[0], 0);
  EXPECT_EQ(page_line_x[0], -16);
  EXPECT_EQ(lit_in_row(20), 640);
  EXPECT_EQ(lit_in_row(20 + 23 * 10 + 5), 640);  // row 255, the last
  EXPECT_EQ(lit_in_row(SEQ_PAGE_ROWS), 0);
  EXPECT_EQ(page_line_x[30], 316);  // page 1 kept its own first slot
  start_with(test_data("\x7f\x80 ~@A~@", 2));
  EXPECT_EQ(lit_in_row(120), 8);  // only the space's solid cell
}

// Non-zero indices become their palette colour, opaque, from row 256; index 0
// and indices past the palette leave the buffer clear.
TEST_F(PageSeqTest, LogoInItsPalette) {
  PageSeqData d = test_data("A~@B~@", 2);
  start_with(d);
  EXPECT_EQ(0, memcmp(pixel(1, SEQ_LOGO_ROW), "\x0a\x14\x1e\xff", 4));
  EXPECT_EQ(0, memcmp(pixel(2, SEQ_LOGO_ROW), "\x28\x32\x3c\xff", 4));
  EXPECT_EQ(0, memcmp(pixel(3, SEQ_LOGO_ROW), "\x46\x50\x5a\xff", 4));
  EXPECT_EQ(0, memcmp(pixel(0, SEQ_LOGO_ROW + 1), "\x0a\x14\x1e\xff", 4));
  EXPECT_FALSE(lit(0, SEQ_LOGO_ROW));
  EXPECT_FALSE(lit(4, SEQ_LOGO_ROW));
  d.palette_entries = 3;  // index 3 past the palette
  start_with(d);
  EXPECT_FALSE(lit(3, SEQ_LOGO_ROW));
  EXPECT_FALSE(lit(2, SEQ_LOGO_ROW + 1));
  EXPECT_TRUE(lit(2, SEQ_LOGO_ROW));
  EXPECT_FALSE(lit(SEQ_LOGO_W, SEQ_LOGO_ROW + 3));
  EXPECT_EQ(lit_in_row(SEQ_LOGO_ROW + SEQ_LOGO_H), 0);
}

TEST_F(PageSeqTest, PlacedInTheWindowAndInFullScreen) {
  start_with(test_data("A~@B~@", 2));
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_seq_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  fullscreen = 0;
}

// At the design rate (step 2): the logo fades in over 25 frames, then the
// page over 25; a hold of 500 lasts 625 frames, counted from the frame the
// page is shown (the float sum of 0.8s may reach it a frame either side); the
// fade-out 25 frames, and the next page is printed on the cleared rows with
// the texture marked.
TEST_F(PageSeqTest, FadesHoldsAndTurnsPagesAtTheDesignRate) {
  start_with(test_data("AAAA~@B~@", 2, {500, 300}));
  EXPECT_EQ(seq.logo_alpha, 0.0f);
  EXPECT_EQ(seq.page_alpha, 0.0f);
  EXPECT_EQ(texture_dirty, 1);
  texture_dirty = 0;
  for (int f = 1; f <= 25; f++) {
    scene_seq_step();
    if (f == 24) {
      EXPECT_LT(seq.logo_alpha, 1.0f);
    }
  }
  EXPECT_EQ(seq.logo_alpha, 1.0f);
  EXPECT_EQ(seq.logo_fading_in, 0);
  EXPECT_EQ(seq.page_alpha, 0.0f);
  EXPECT_EQ(frames_until_shown(), 25);
  EXPECT_EQ(seq.page_alpha, 1.0f);
  EXPECT_NEAR(frames_until_fading_out() + 1, 625, 1);
  EXPECT_EQ(seq.page_index, 0);
  EXPECT_EQ(texture_dirty, 0);
  int fade = 0;
  while (seq.fading_out && fade < 100) scene_seq_step(), fade++;
  EXPECT_GE(fade, 25);
  EXPECT_LE(fade, 26);  // the float alpha reaches 0 on the 25th step or just after
  EXPECT_EQ(seq.page_index, 1);
  EXPECT_EQ(seq.fading_in, 1);
  EXPECT_EQ(seq.page_alpha, 0.0f);
  EXPECT_EQ(seq.logo_alpha, 1.0f);
  EXPECT_EQ(texture_dirty, 1);
  EXPECT_FALSE(lit(304, 120));  // page 0's "AAAA" is gone
  EXPECT_TRUE(lit(316, 120));   // page 1's "B"
  EXPECT_EQ(frames_until_shown(), 25);
  EXPECT_NEAR(frames_until_fading_out() + 1, 375, 1);  // 300 / 0.8
}

// With the fast flag the step is 2 x frame_speed: at a tenth, everything
// takes ten times the frames; without it the speed factor is not read.
TEST_F(PageSeqTest, StepsByTheSpeedFactorOnlyWithTheFastFlag) {
  start_with(test_data("A~@B~@", 2, {100, 100}));
  fast_frame = 1;
  frame_speed = 0.1f;
  int logo = 0;
  while (seq.logo_fading_in && logo < 1000) scene_seq_step(), logo++;
  EXPECT_GE(logo, 249);
  EXPECT_LE(logo, 251);
  start_with(test_data("A~@B~@", 2, {100, 100}));
  fast_frame = 0;
  frame_speed = 3.0f;
  EXPECT_EQ(frames_until_shown(), 50);
  EXPECT_NEAR(frames_until_fading_out() + 1, 125, 1);
}

// Enter, read only while a page is shown, starts its fade-out at once and
// resets the hold: held down it pages as fast as the fades allow, one page
// each 50 frames, in order, the first after the last.
TEST_F(PageSeqTest, EnterPagesThroughInOrder) {
  start_with(test_data("A~@B~@C~@", 3, {5000, 5000, 5000}));
  key_down[SEQ_KEY_ENTER] = 1;
  for (int f = 1; f < 50; f++) {
    scene_seq_step();
    EXPECT_EQ(seq.fading_out, 0) << f;  // the logo and the first page fade in undisturbed
  }
  scene_seq_step();  // the page is shown, and Enter read in the same step
  EXPECT_EQ(seq.fading_in, 0);
  EXPECT_EQ(seq.fading_out, 1);
  EXPECT_EQ(seq.hold_timer, 0.0f);
  std::vector<int> order;
  int last = seq.page_index, turns = 0;
  for (int f = 0; f < 400; f++) {
    scene_seq_step();
    if (seq.page_index != last) order.push_back(last = seq.page_index), turns++;
  }
  EXPECT_GE(turns, 7);
  EXPECT_LE(turns, 8);
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 0);
  EXPECT_EQ(order[3], 1);
}

TEST_F(PageSeqTest, TwoPagesAlternate) {
  start_with(test_data("A~@B~@", 2, {10, 10}));
  std::vector<int> order;
  int last = 0;
  for (int f = 0; f < 2000 && order.size() < 5; f++) {
    scene_seq_step();
    if (seq.page_index != last) order.push_back(last = seq.page_index);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 0, 1, 0, 1}));
}

// A click during a fade is refused; on a shown page it fades the page out,
// then the logo (25 frames each at the design rate), then the machine stops
// with both alphas spent and the title closed; Enter pressed during the fades
// is not read; held on after them it starts the fade-out again, which keeps
// the title open (no page turns) until it is let go.
TEST_F(PageSeqTest, ClosingClickFadesPageThenLogo) {
  start_with(test_data("A~@B~@", 2, {1000, 1000}));
  for (int f = 0; f < 60; f++) {
    if (f == 3 || f == 30) {
      scene_seq_left_click();
      EXPECT_EQ(seq.quit_request, 0) << f;
      EXPECT_EQ(exit_requested, 0) << f;
    }
    scene_seq_step();
  }
  EXPECT_EQ(seq.fading_in, 0);
  scene_seq_left_click();
  EXPECT_EQ(seq.quit_request, 1);
  EXPECT_EQ(seq.fading_out, 1);
  EXPECT_EQ(exit_requested, 1);
  EXPECT_EQ(scene_seq_closed(), 0);
  scene_seq_left_click();  // a second click changes nothing
  int page_frames = 0, logo_frames = 0;
  while (seq.fading_out && page_frames + logo_frames < 200) {
    key_down[SEQ_KEY_ENTER] = page_frames == 10;
    scene_seq_step();
    if (seq.logo_alpha < 1.0f) {
      logo_frames++;
    } else {
      page_frames++;
    }
    EXPECT_EQ(scene_seq_closed(), seq.fading_out ? 0 : 1);
  }
  EXPECT_GE(page_frames, 24);
  EXPECT_LE(page_frames, 25);
  EXPECT_GE(logo_frames, 25);
  EXPECT_LE(logo_frames, 26);
  EXPECT_EQ(seq.logo_alpha, 0.0f);
  EXPECT_LT(seq.page_alpha, 0.0f);
  EXPECT_EQ(seq.page_index, 0);
  EXPECT_EQ(scene_seq_closed(), 1);
  key_down[SEQ_KEY_ENTER] = 1;
  for (int f = 0; f < 100; f++) {
    scene_seq_step();
    EXPECT_EQ(scene_seq_closed(), 0) << f;
  }
  EXPECT_EQ(seq.page_index, 0);
  key_down[SEQ_KEY_ENTER] = 0;
  scene_seq_step();
  EXPECT_EQ(scene_seq_closed(), 1);
  EXPECT_EQ(seq.logo_alpha, 0.0f);
}

// The members' shell table: picture dialog 0x68 clearing the music flag,
// "Rozad Oreru-Zezoda" at 720 x 576 (640 x 480 in full screen), form B with
// the left press handed to the scene, one 1024 x 1024 texture from the text
// buffer, no music to stop. The loop's end is noted before the draw: the
// frame on which the fades finish is followed by one more, then the end.
TEST_F(PageSeqTest, ShellTableAndTheLoopsEnd) {
  const ShellTitle& t = pageseq_title;
  EXPECT_STREQ(t.window_caption, "Rozad Oreru-Zezoda");
  EXPECT_EQ(t.windowed_width, 720);
  EXPECT_EQ(t.windowed_height, 576);
  EXPECT_EQ(t.fullscreen_width, 640);
  EXPECT_EQ(t.fullscreen_height, 480);
  EXPECT_EQ(t.loop_form, SHELL_LOOP_B);
  EXPECT_EQ(t.loop_flags, 0u);
  EXPECT_EQ(t.proc_variant, SHELL_PROC_LEFT_CLICK_ENDS_ONCE);
  EXPECT_EQ(t.dialog_proc, shell_retro_dialog_proc);
  EXPECT_EQ(t.dialog_picture, 0x68);
  EXPECT_EQ(t.dialog_music_flag, &music_flag);
  EXPECT_EQ(t.textures, &SHELL_TEXTURES_1X1024);
  EXPECT_EQ(t.texture_buffers[0], text_buffer);
  EXPECT_EQ(t.music_exit, scene_noop);
  ASSERT_TRUE(t.before_draw && t.end_test && t.message_hook && t.before_loop);

  start_with(test_data("A~@B~@", 2, {1000, 1000}));
  for (int f = 0; f < 60; f++) scene_seq_step();
  t.message_hook(WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(seq.quit_request, 0);
  t.message_hook(WM_LBUTTONDOWN, 1, 0);
  EXPECT_EQ(seq.quit_request, 1);
  int frames = 0, ended = 0;
  while (!ended && frames < 200) {
    t.before_draw();
    int was_fading = seq.fading_out;
    scene_seq_step();
    frames++;
    ended = t.end_test();
    if (ended) {
      EXPECT_EQ(was_fading, 0);
    }
  }
  EXPECT_EQ(ended, 1);
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 52);
}

// Every member: the page count and the hold times of its row; pages of at
// most 80 characters a line and 22 lines, naming the title; its own texts,
// logo and jingle; a logo that uses its palette and fills its picture.
TEST_F(PageSeqTest, EveryMembersData) {
  std::set<std::string> texts, logos, jingles;
  for (const Member& m : MEMBERS) {
    const PageSeqData& d = *m.data;
    const std::string n = std::to_string(m.number);
    ASSERT_EQ(d.page_count, (int)m.holds.size()) << n;
    for (int p = 0; p < d.page_count; p++) EXPECT_EQ(d.hold_times[p], m.holds[(size_t)p]) << n << " page " << p;
    std::string text = d.pages;
    EXPECT_NE(text.find("REMAKE-" + n), std::string::npos) << n;
    int pages = 0, lines = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); i++) {
      if (text[i] == '~') {
        EXPECT_LE(i - start, 80u) << n;
        lines++;
        start = i + 1;
      } else if (text[i] == '@') {
        EXPECT_EQ(start, i) << n << ": '@' right after a line's '~'";
        EXPECT_LE(lines + 1, 22) << n;
        pages++, lines = 0, start = i + 1;
      }
    }
    EXPECT_EQ(pages, d.page_count) << n;
    EXPECT_EQ(start, text.size()) << n;
    EXPECT_TRUE(texts.insert(text).second) << n;
    EXPECT_TRUE(logos.insert(std::string((const char*)d.logo, SEQ_LOGO_W * SEQ_LOGO_H)).second) << n;
    EXPECT_TRUE(jingles.insert(std::string((const char*)d.jingle, (size_t)d.jingle_size)).second) << n;
    int used = 0, top = SEQ_LOGO_H, bottom = 0;
    for (int i = 0; i < SEQ_LOGO_W * SEQ_LOGO_H; i++) {
      ASSERT_LT(d.logo[i], d.palette_entries) << n;
      if (d.logo[i]) used++, top = std::min(top, i / SEQ_LOGO_W), bottom = std::max(bottom, i / SEQ_LOGO_W);
    }
    EXPECT_GT(used, 10000) << n;
    EXPECT_GT(bottom - top, 90) << n;  // two lines of lettering
    EXPECT_EQ(d.jingle_size, 601) << n;

    // Each page prints inside the page rows.
    start_with(d);
    for (int p = 0; p < d.page_count; p++) {
      EXPECT_GT(page_y[p], 0) << n << " page " << p;
      int ink = 0;
      for (int y = 0; y < SEQ_PAGE_ROWS; y++) ink += lit_in_row(y);
      EXPECT_GT(ink, 300) << n << " page " << p;
      seq.page_index = (p + 1) % d.page_count;
      memset(text_buffer, 0, (size_t)SEQ_BUFFER_W * SEQ_PAGE_ROWS * 4);
      scene_seq_print();
    }
  }
}

}  // namespace
