// The pager titles run headless: the typed page below the header between the
// bands, the hold and the next page, the stars, the logo and the tune; the
// option page with its option words and function keys; and each member's
// mouse rules, Escape and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

enum Form { A, B, C, E };

struct Member {
  const char* name;
  unsigned menu_ink, header_ink;
  int options, option_row;  // option i on option-page row i + option_row
  Form form;
  int logo_width;           // of the picture, drawn at double width from x 40
  bool silent = false;      // no tune
  int typer_steps = 3;      // typer steps a frame
  unsigned page_ink = 0xAAAAAA;
  unsigned page_band = 0x110022, strip = 0x770077;
};

const Member MEMBERS[] = {
    {"remake-012", 0xAAAAAA, 0xFFFFFF, 2, 6, A, 320},  {"remake-015", 0xAAAAAA, 0xFFFFFF, 2, 4, B, 176},
    {"remake-016", 0xAAAAAA, 0xFFFFFF, 10, 4, A, 320}, {"remake-024", 0x553399, 0xAAAAAA, 5, 6, C, 176},
    {"remake-044", 0xAAAAAA, 0xFFFFFF, 4, 6, B, 176},  {"remake-048", 0xAAAAAA, 0xFFFFFF, 5, 4, B, 176},
    {"remake-051", 0xAAAAAA, 0xFFFFFF, 3, 4, B, 176},  {"remake-058", 0xAAAAAA, 0xAAAAAA, 1, 6, B, 176},
    {"remake-059", 0xAAAAAA, 0xFFFFFF, 4, 4, B, 176},  {"remake-347", 0xAAAAAA, 0xAAAAAA, 9, 4, B, 176, true},
    {"remake-324", 0x008888, 0xFFFFFF, 1, 6, E, 176, false, 2, 0x008888, 0x000000, 0x777777},
};

// The layout all members share: window 720 x 576, page top 40, band marks,
// text buffer rows drawn at double height from y 10, 8 x 7 glyphs on a
// 10-row pitch, header from buffer row 21, typed page from row 111, the
// option page from row 21.
const int WIDTH = 720, HEIGHT = 576, TOP = 40;
const int MARKS[4] = {0, 180, 396, 490};
int screen_row(int buffer_row) { return 10 + 2 * buffer_row; }
const int PAGE_ROW = 20 + 91, MENU_ROW = 20 + 1;

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }

// Typer steps of the first page: one per character, one for the '~' that
// ends a line early; the page is complete on the step after its last, three
// steps a frame.
int first_page_frames(const Member& m) {
  std::string pages = read_text(std::string(TITLES_BUILD) + "/" + m.name + "/pages.txt");
  int steps = 0;
  for (int line = 0; line < 10; line++) {
    const size_t end = pages.find('~', (size_t)line * 88);
    steps += end < (size_t)(line + 1) * 88 ? (int)(end - (size_t)line * 88) + 1 : 88;
  }
  return (steps + 1 + m.typer_steps - 1) / m.typer_steps;
}

// Pixels of colour c in the scene rectangle.
int count(const Picture& p, Box r, unsigned c) {
  const int dy = scene_dy(p, HEIGHT);
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) n += p.pixel(x, y + dy) == c;
  return n;
}
// The share of a scene row that has colour c (stars and text aside).
double row_share(const Picture& p, int y, unsigned c) { return count(p, Box{0, y, WIDTH - 2, y + 1}, c) / 718.0; }

// The box of the logo's pixels over the lower band (everything below the
// third separator that is neither band nor separator).
Box logo_box(const Picture& p, unsigned strip) {
  const int dy = scene_dy(p, HEIGHT);
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = TOP + MARKS[2] + 3; y < HEIGHT; y++)
    for (int x = 0; x < WIDTH - 2; x++) {
      unsigned c = p.pixel(x, y + dy);
      if (c == 0 || c == 0x000033 || c == strip) continue;
      b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
    }
  return b.x1 < 0 ? Box{} : b;
}

const Box PAGE_AREA{0, screen_row(PAGE_ROW), WIDTH, screen_row(PAGE_ROW + 100)};

using PagerRun = DisplayRun<Member>;

// Typed pages: bands and separators, header, the page typed three steps a
// frame, held 5.376 s after it completes, then cleared for the next page.
TEST_P(PagerRun, TypesHoldsAndChangesPages) {
  const Member& m = GetParam();
  const int done = first_page_frames(m);
  const int shots[] = {30, done + 5, done + 300, done + 345};
  std::string automation = "frames=" + std::to_string(done + 346) + ";wav=" + tmp_path(std::string(m.name) + ".wav") + ";shot=";
  std::vector<std::string> files;
  for (int k : shots) {
    files.push_back(tmp_path(std::string(m.name) + "-" + std::to_string(k) + ".png"));
    automation += (files.size() == 1 ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path(std::string(m.name) + ".wav"));
  remove_files(files);
  title_run::Run r = run(program(m), automation, m.name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];

  // Separator lines two rows high below each mark; the bands between them.
  for (int mark : MARKS) {
    EXPECT_GT(row_share(p[1], TOP + mark + 1, m.strip), 0.98) << mark;
    EXPECT_GT(row_share(p[1], TOP + mark + 2, m.strip), 0.98) << mark;
  }
  EXPECT_GT(row_share(p[1], TOP + 170, 0x000033), 0.97);   // first band, below the header
  EXPECT_GT(row_share(p[1], TOP + 186, m.page_band), 0.9);    // page band above the page (stars)
  EXPECT_GT(row_share(p[1], TOP + 486, 0x000033), 0.97);   // lower band, below the logo
  // The header in its ink from buffer row 21 on; none of it in the page band.
  EXPECT_GT(count(p[1], Box{0, screen_row(21), WIDTH, screen_row(21 + 90)}, m.header_ink), 1000);
  // Stars only in the page band (y 180..393 below the page top) in the page view.
  EXPECT_GT(count(p[1], Box{0, TOP + 182, WIDTH, TOP + 396}, 0x555555) +
                count(p[1], Box{0, TOP + 182, WIDTH, TOP + 396}, 0x666666), 20);
  EXPECT_EQ(count(p[1], Box{0, TOP + 2, WIDTH, TOP + 180}, 0x555555), 0);

  // The page: partly typed at frame 30, complete after `done`, the same
  // through the hold, then a new page being typed.
  int typing = count(p[0], PAGE_AREA, m.page_ink), full = count(p[1], PAGE_AREA, m.page_ink);
  EXPECT_GT(typing, 50);
  EXPECT_LT(typing, full);
  EXPECT_EQ(count(p[2], PAGE_AREA, m.page_ink), full);
  int next = count(p[3], PAGE_AREA, m.page_ink);
  EXPECT_GT(next, 0);
  EXPECT_LT(next, full);
  // Every line of the complete page that holds a letter shows it, down to the
  // last: a '~' skips only the rest of its own line's slot.
  const std::string pages = read_text(std::string(TITLES_BUILD) + "/" + m.name + "/pages.txt");
  const int first_down = pages.find('~') < 88 ? 1 : 0;
  for (int line = 0; line < 10; line++) {
    const std::string slot = pages.substr((size_t)line * 88, 88);
    const std::string text = slot.substr(0, slot.find('~'));
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    const int row = PAGE_ROW + 10 * line + (line > 0 ? first_down : 0);
    EXPECT_GT(count(p[1], Box{0, screen_row(row), WIDTH, screen_row(row + 7)}, m.page_ink), 10) << line;
  }

  // The logo: its picture at double size from (40, 451).
  Box logo = logo_box(p[1], m.strip);
  ASSERT_FALSE(logo.empty());
  EXPECT_GE(logo.x0, 40);
  EXPECT_LE(logo.x1, 40 + 2 * m.logo_width);
  EXPECT_GE(logo.y0, TOP + 410 + 1);
  EXPECT_GT(logo.x1 - logo.x0, m.logo_width);

  Wav w;
  ASSERT_TRUE(w.load(files.back()));
  EXPECT_EQ(w.rate, 44100);
  if (m.silent) {
    EXPECT_LT(w.rms_at(0.02, 5.0), 1.0);
  } else {
    EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
    EXPECT_GT(w.rms_at(4.0, 2.0), 100.0);
  }
}

// Pixels of the option word cell of option-page row `row`, columns 62..64.
int word_pixels(const Picture& p, int row, int first_column, int columns, unsigned ink) {
  return count(p, Box{8 * first_column, screen_row(MENU_ROW + 10 * row), 8 * (first_column + columns),
                      screen_row(MENU_ROW + 10 * row + 7)}, ink);
}

// The option page: opened by the right button over black, its option words
// switched by F1, then the member's mouse rules to the end.
TEST_P(PagerRun, OptionPageAndMouseRules) {
  const Member& m = GetParam();
  std::string menu = tmp_path(std::string(m.name) + "-menu.png"), second = tmp_path(std::string(m.name) + "-second.png"),
              late = tmp_path(std::string(m.name) + "-late.png");
  remove_files({menu, second, late});
  std::string input = "input=20:rdown:300:300,21:rup:300:300,60:key:112:down,61:key:112:up,100:lclick:300:300";
  if (m.form == C) input += ",130:lclick:300:300,150:rdown:300:300";
  if (m.form == A) input += ",140:lclick:300:300";
  if (m.form == E) input += ",140:rdown:300:300";
  title_run::Run r = run(program(m), "frames=300;" + input + ";shot=80:" + menu + ",120:" + second + ",170:" + late,
              std::string(m.name) + "-menu");
  // Form B ends on the first left click; A on the second; C on the right
  // click after option page 1 (the left click there does nothing); E on the
  // right click on option page 1.
  EXPECT_EQ(r.exit_code, m.form == C || m.form == E ? 2 : 1) << r.err;
  EXPECT_FALSE(file_exists(late));
  EXPECT_EQ(file_exists(second), m.form != B);

  Picture p;
  ASSERT_TRUE(p.load(menu));
  // One black band from mark 0 to mark 2 with stars all over it, no middle separator.
  EXPECT_LT(row_share(p, TOP + MARKS[1] + 1, m.strip), 0.1);
  EXPECT_GT(count(p, Box{0, TOP + 2, WIDTH, TOP + 180}, 0x555555) + count(p, Box{0, TOP + 2, WIDTH, TOP + 180}, 0x666666),
            2);
  EXPECT_GT(count(p, Box{0, screen_row(MENU_ROW), WIDTH, screen_row(MENU_ROW + 190)}, m.menu_ink), 500);
  // Option 1 switched on by F1: " ON" (its first cell blank); the others "OFF".
  EXPECT_EQ(word_pixels(p, 1 + m.option_row, 62, 1, m.menu_ink), 0);
  EXPECT_GT(word_pixels(p, 1 + m.option_row, 63, 2, m.menu_ink), 10);
  for (int i = 2; i <= m.options; i++) EXPECT_GT(word_pixels(p, i + m.option_row, 62, 1, m.menu_ink), 5) << i;

  if (m.form != B) {
    // Option page 1 after the first left click: no option words.
    Picture q;
    ASSERT_TRUE(q.load(second));
    for (int i = 1; i <= m.options; i++) EXPECT_EQ(word_pixels(q, i + m.option_row, 62, 3, m.menu_ink), 0) << i;
  }
}

// Escape ends with its wParam, a left click on the typed pages with MK_LBUTTON.
TEST_P(PagerRun, EndsOnEscapeAndClick) {
  const Member& m = GetParam();
  std::string late = tmp_path(std::string(m.name) + "-end.png");
  remove_files({late});
  title_run::Run escape = run(program(m), "frames=60;input=10:key:27:down;shot=30:" + late, std::string(m.name) + "-escape");
  EXPECT_EQ(escape.exit_code, 27) << escape.err;
  title_run::Run click = run(program(m), "frames=60;input=10:lclick:300:300;shot=30:" + late, std::string(m.name) + "-click");
  EXPECT_EQ(click.exit_code, 1) << click.err;
  EXPECT_FALSE(file_exists(late));
}

// At 600 frames a second without vertical sync the typer keeps the pace of
// the 60 fps run (the member's steps per 1/60 s); at 20 it types frame for
// frame. In full screen (800 x 600, taken
// without asking, no start delay) the 60 fps frame is the windowed one with
// the text and logo 40 pixels to the right and the bands and separators
// across the whole width; only the stars, which wrap at the screen width,
// differ.
TEST(PagerPace, SixHundredFramesASecondAndFullScreenTypeInStep) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // remake-012 reads the dialog's copy of the vertical-sync choice, remake-324
  // (plain dialog) the choice itself.
  for (const Member& m : {MEMBERS[0], MEMBERS[std::size(MEMBERS) - 1]}) {
    SCOPED_TRACE(m.name);
    const std::string n = m.name;
    std::string slow = tmp_path(n + "-pace60.png"), fast = tmp_path(n + "-pace600.png"), full = tmp_path(n + "-full60.png"),
                late = tmp_path(n + "-pace20.png");
    remove_files({slow, fast, full, late});
    title_run::Run a = run(program(m), "frames=60;shot=60:" + slow, n + "-pace60");
    title_run::Run b = run(program(m), "dialog=503,500;fps=600;frames=600;shot=600:" + fast, n + "-pace600");
    title_run::Run c = run(program(m), "dialog=505,500;frames=60;shot=60:" + full, n + "-full60");
    title_run::Run d = run(program(m), "fps=20;frames=60;shot=60:" + late, n + "-pace20");
    ASSERT_EQ(a.exit_code, 0) << a.err;
    ASSERT_EQ(b.exit_code, 0) << b.err;
    ASSERT_EQ(c.exit_code, 0) << c.err;
    ASSERT_EQ(d.exit_code, 0) << d.err;
    Picture p, q, f, g;
    ASSERT_TRUE(g.load(late));
    ASSERT_TRUE(p.load(slow));
    ASSERT_TRUE(q.load(fast));
    ASSERT_TRUE(f.load(full));
    int at60 = count(p, PAGE_AREA, m.page_ink), at600 = count(q, PAGE_AREA, m.page_ink);
    EXPECT_GT(at60, 200);
    EXPECT_NEAR(at600, at60, at60 * 0.15);
    // Slow frames are not scaled: at 20 fps the typer keeps its steps a frame.
    EXPECT_EQ(count(g, PAGE_AREA, m.page_ink), at60);

    EXPECT_EQ(c.err.find("Use Windowed Mode Instead?"), std::string::npos) << c.err;
    ASSERT_EQ(f.width, 800);
    ASSERT_EQ(f.height, 600);
    const int dy = scene_dy(p, HEIGHT);
    int moved = 0, edges = 0;
    for (int y = std::max(0, -dy); y < HEIGHT && y + dy < p.height; y++) {
      if (y >= TOP + 182 && y < TOP + 396) continue;  // the star band
      for (int x = 0; x < p.width; x++) moved += f.pixel(x + 40, y) != p.pixel(x, y + dy);
      for (int x : {0, 39, 760, 799}) edges += f.pixel(x, y) != p.pixel(p.width - 1, y + dy);  // bands only
    }
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(edges, 0);
    for (int mark : MARKS) EXPECT_EQ(f.pixel(0, TOP + mark + 1), m.strip) << mark;
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, PagerRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
