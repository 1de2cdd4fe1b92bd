// The faded-page titles run headless: each page fades in from level 17 to 255
// in steps two frames apart through the AND mask over the row colours, under
// the picture, in the 640 x 512 quad centred in the 720 x 576 window; the
// hold-timer members fade in again (the two-page ones with the other page)
// 7 s after reaching full brightness; the others stay; the WAV is silence.
// They end on closing, Escape and a left click (remake-471 only on its menu page).
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  int lines, base_row, full_base_row;
  int picture_top, picture_bottom;  // buffer rows the picture covers (0, 0: none)
  bool hold_timer;
  bool other_page;  // the page after the hold differs from the first
};

const Member MEMBERS[] = {
    {"remake-468", 19, 59, 59, 0, 50, true, false},  {"remake-471", 18, 69, 60, 0, 60, true, true},
    {"remake-472", 19, 70, 70, 12, 65, false, false}, {"remake-475", 16, 34, 34, 0, 0, false, false},
    {"remake-479", 19, 59, 59, 0, 50, true, false},  {"remake-480", 19, 59, 59, 0, 50, true, true},
    {"remake-481", 19, 59, 59, 0, 50, true, true},   {"remake-483", 19, 59, 51, 0, 50, true, false},
    {"remake-484", 19, 59, 59, 0, 50, true, true},   {"remake-486", 19, 59, 59, 0, 50, false, false},
    {"remake-489", 19, 69, 69, 0, 60, true, true},   {"remake-492", 18, 60, 60, 0, 56, true, false},
    {"remake-493", 19, 34, 34, 0, 0, false, false},
};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }

// The grey level after print step k (one step every second frame from frame 2):
// 17 k up to 255, where the page is held.
int level_at_frame(int frame) {
  int k = frame / 2;
  return k >= 15 ? 255 : 17 * k;
}

// The text area of a shot: every coloured pixel in it, with the brightest channel.
struct TextArea {
  int coloured = 0, outside_mask = 0, brightest = 0;
  Box lit;
  std::vector<unsigned> pixels;
};

bool background(unsigned c) { return c == 0 || c == 0x000011 || c == 0x000022; }

// Pixels in the rectangle that are not one of the backgrounds, and their bounding box.
int ink_pixels(const Picture& p, Box r) {
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) n += !background(p.pixel(x, y));
  return n;
}
Box ink_box(const Picture& p, Box r) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++)
      if (!background(p.pixel(x, y))) b = Box{std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
  return b.x1 < 0 ? Box{} : b;
}

TextArea text_area(const Picture& p, int window_height, int centre_x, int centre_y, int base_row, int lines,
                   int level) {
  const int dy = scene_dy(p, window_height);
  TextArea t;
  t.lit = Box{1 << 30, 1 << 30, -1, -1};
  for (int y = centre_y + 2 * base_row; y < centre_y + 2 * (base_row + 10 * lines); y++)
    for (int x = centre_x; x < centre_x + 640; x++) {
      unsigned c = p.pixel(x, y + dy);
      t.pixels.push_back(c);
      if (background(c)) continue;
      t.coloured++;
      unsigned r = c >> 16, g = (c >> 8) & 255, b = c & 255;
      t.outside_mask += (r & ~level) || (g & ~level) || (b & ~level);
      t.brightest = std::max(t.brightest, (int)std::max(r, std::max(g, b)));
      t.lit.x0 = std::min(t.lit.x0, x);
      t.lit.x1 = std::max(t.lit.x1, x + 1);
    }
  return t;
}

class FadePageRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(FadePageRun, FadesHoldsAndFadesAgainSilently) {
  const Member& m = GetParam();
  const std::vector<int> frames = {10, 29, 30, 460, 490};
  std::vector<std::string> files;
  std::string items = "frames=490;shot=";
  for (size_t i = 0; i < frames.size(); i++) {
    files.push_back(tmp_path(std::string(m.name) + "-" + std::to_string(frames[i]) + ".png"));
    items += (i ? "," : "") + std::to_string(frames[i]) + ":" + files.back();
  }
  std::string wav = tmp_path(std::string(m.name) + ".wav");
  files.push_back(wav);
  remove_files(files);
  title_run::Run r = run(program(m), items + ";wav=" + wav, m.name);
  ASSERT_EQ(r.exit_code, 0) << r.err;

  std::vector<TextArea> areas;
  for (size_t i = 0; i < frames.size(); i++) {
    Picture p;
    ASSERT_TRUE(p.load(files[i])) << frames[i];
    ASSERT_EQ(p.width, 718);  // the client area of the bordered 720 x 576 window
    int level = level_at_frame(frames[i]);
    if (frames[i] >= 460 && m.hold_timer) level = frames[i] == 460 ? 85 : 255;  // faded in again
    areas.push_back(text_area(p, 576, 40, 32, m.base_row, m.lines, level));
    const TextArea& t = areas.back();
    EXPECT_GT(t.coloured, 1000) << frames[i];
    EXPECT_EQ(t.outside_mask, 0) << frames[i] << " level " << level;
    EXPECT_EQ(t.brightest, level) << frames[i];
    // 40 columns of 8 pixels at double size from centre_x.
    EXPECT_GE(t.lit.x0, 40) << frames[i];
    EXPECT_LE(t.lit.x1, 40 + 640) << frames[i];

    // The picture over its rows, nothing lit above the text outside them.
    const int dy = scene_dy(p, 576);
    if (m.picture_bottom) {
      EXPECT_GT(ink_pixels(p, shifted(Box{40, 32 + 2 * m.picture_top, 680, 32 + 2 * m.picture_bottom}, dy)), 5000);
      EXPECT_EQ(ink_pixels(p, shifted(Box{0, 0, 718, 32 + 2 * m.picture_top}, dy)), 0);
    }
    // Nothing between the picture and the text, nor around the quad.
    EXPECT_EQ(ink_pixels(p, shifted(Box{0, 32 + 2 * m.picture_bottom, 718, 32 + 2 * m.base_row}, dy)), 0);
    EXPECT_EQ(ink_pixels(p, shifted(Box{0, 0, 40, 576}, dy)), 0);
    EXPECT_EQ(ink_pixels(p, shifted(Box{680, 0, 718, 576}, dy)), 0);
  }
  // After the hold the hold-timer members show their next page, the others the same.
  EXPECT_EQ(areas[4].pixels == areas[2].pixels, !m.other_page);

  Wav w;
  if (w.load(wav)) {
    EXPECT_EQ(w.rms(0, w.frames()), 0.0);
  }
}

TEST_P(FadePageRun, EndsOnEscapeAndOnALeftClick) {
  const Member& m = GetParam();
  const bool menu = m.name == std::string("remake-471");
  struct {
    const char* tag;
    std::string input;
    int exit_code;
  } endings[] = {
      {"escape", "input=5:key:27:down", 27},
      {"click", menu ? "input=5:key:32:down,6:key:32:up,8:lclick:300:300" : "input=5:lclick:300:300", 1},
  };
  for (auto& e : endings) {
    std::string late = tmp_path(std::string(m.name) + "-" + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(program(m), "frames=40;" + e.input + ";shot=20:" + late, std::string(m.name) + "-" + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, FadePageRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

// remake-471: a click on a text page does not end it; Space shows the menu
// page with its values, F1 turns the first to "ON " and F4 steps the number.
TEST(FadePageMenu, ClickEndsOnlyOnTheMenuPage) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string menu = tmp_path("remake-471-menu.png"), toggled = tmp_path("remake-471-toggled.png");
  remove_files({menu, toggled});
  title_run::Run r = run(program(MEMBERS[1]),
              "frames=80;input=5:lclick:300:300,40:key:32:down,41:key:32:up,60:key:0x70:down,61:key:0x70:up,"
              "62:key:0x73:down,63:key:0x73:up;shot=50:" + menu + ",80:" + toggled,
              "remake-471-menu");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture b, c;
  ASSERT_TRUE(b.load(menu) && c.load(toggled));
  const int dy = scene_dy(b, 576);
  // The value cells: line j + 6 of the menu page, three characters from column 26 (28 for the number).
  auto cells = [&](const Picture& p, int j) {
    int col = j < 4 ? 26 : 28;
    return ink_box(p, shifted(Box{40 + 16 * col, 32 + 2 * (69 + 10 * (j + 6)), 40 + 16 * (col + 3),
                                  32 + 2 * (69 + 10 * (j + 6) + 8)}, dy));
  };
  for (int j = 1; j <= 4; j++) EXPECT_FALSE(cells(b, j).empty()) << j;
  // "ON " is narrower than "OFF"; "02 " differs from "01 ".
  EXPECT_LT(cells(c, 1).x1, cells(b, 1).x1);
  EXPECT_EQ(cells(c, 2).x1, cells(b, 2).x1);
  std::vector<unsigned> n1, n2;
  Box nb = cells(b, 4);
  for (int y = nb.y0; y < nb.y1; y++)
    for (int x = nb.x0; x < nb.x1; x++) {
      n1.push_back(b.pixel(x, y));
      n2.push_back(c.pixel(x, y));
    }
  EXPECT_NE(n1, n2);
}

// Full screen: 640 x 480 from the top, no text during the 1280 ms start
// delay, then the fade; remake-483 moves its text up to row 51.
TEST(FadePageFullScreen, StartDelayThenTextAtTheFullScreenRow) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (int i : {0, 7}) {
    const Member& m = MEMBERS[i];
    std::string early = tmp_path(std::string(m.name) + "-full-early.png"),
                late = tmp_path(std::string(m.name) + "-full-late.png");
    remove_files({early, late});
    // 1.28 s is frame 76.8; the text steps run from the following frames.
    title_run::Run r = run(program(m), "dialog=505,500;frames=130;shot=76:" + early + ",130:" + late,
                std::string(m.name) + "-full");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    Picture a, b;
    ASSERT_TRUE(a.load(early) && b.load(late));
    EXPECT_EQ(b.width, 640);
    EXPECT_EQ(b.height, 480);
    EXPECT_EQ(text_area(a, 480, 0, 0, m.full_base_row, m.lines, 255).coloured, 0);
    TextArea t = text_area(b, 480, 0, 0, m.full_base_row, m.lines, 255);
    EXPECT_GT(t.coloured, 1000);
    EXPECT_EQ(t.brightest, 255);
    // Nothing between the picture and the full-screen text row.
    EXPECT_EQ(text_area(b, 480, 0, 0, m.picture_bottom, (m.full_base_row - m.picture_bottom) / 10, 255).coloured, 0);
  }
}

}  // namespace
