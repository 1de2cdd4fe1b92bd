// The timed pager titles run headless: the logo fading in before the typer
// starts, the shadowed page between the bands, the raster scroller, the tune;
// the option page after the fade-out with its option words, the second page,
// and the fade-out before each end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  int pitch;            // option-page rows: glyph height + 3 (+ 2 in remake-026)
  int marks[3];
  int options, second;  // option count, the option that shows the second page
  int scroll_top;       // scroller quad below the page top
};

const Member MEMBERS[] = {
    {"remake-013", 11, {0, 414, 474}, 4, 4, 436},
    {"remake-014", 10, {0, 398, 458}, 8, 8, 420},
    {"remake-026", 10, {0, 414, 474}, 5, 4, 436},
    {"remake-030", 10, {0, 398, 458}, 5, 5, 420},
};

const int WIDTH = 720, HEIGHT = 576, TOP = 40;
int screen_row(int buffer_row) { return 10 + 2 * buffer_row; }
const int MENU_ROW = 20 + 1;
const Box PAGE_AREA{0, screen_row(20 + 91), WIDTH, screen_row(20 + 91 + 100)};
const Box LOGO_AREA{8, TOP + 9, 712, TOP + 175};  // 352 x 83 at double size from row 4

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }

int count(const Picture& p, Box r, unsigned c) {
  const int dy = scene_dy(p, HEIGHT);
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) n += p.pixel(x, y + dy) == c;
  return n;
}
double row_share(const Picture& p, int y, unsigned c) { return count(p, Box{0, y, WIDTH - 2, y + 1}, c) / 718.0; }
int lit(const Picture& p, Box r) { return lit_pixels(p, shifted(r, scene_dy(p, HEIGHT))); }

// The logo over the first band: pixels that are not the band's colour.
int logo_pixels(const Picture& p, Box r) {
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) n += p.pixel(x, y + scene_dy(p, HEIGHT)) != 0x000011;
  return n;
}
int bright_pixels(const Picture& p, Box r) {
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) {
      unsigned c = p.pixel(x, y + scene_dy(p, HEIGHT));
      n += (c >> 16) + (c >> 8 & 255) + (c & 255) > 300;
    }
  return n;
}
Box logo_box(const Picture& p) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = TOP + 3; y < TOP + 182; y++)
    for (int x = 0; x < WIDTH - 2; x++)
      if (p.pixel(x, y + scene_dy(p, HEIGHT)) != 0x000011) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b.x1 < 0 ? Box{} : b;
}

// Set pixels of the third glyph cell (column 65) of an option word.
int third_cell(const Picture& p, const Member& m, int option) {
  const int row = MENU_ROW + (option + 3) * m.pitch;
  return lit(p, Box{65 * 8, screen_row(row), 66 * 8, screen_row(row + 8)});
}

class TimedRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(TimedRun, LogoFadesInThenThePageIsTyped) {
  const Member& m = GetParam();
  std::string early = tmp_path(std::string(m.name) + "-20.png"), later = tmp_path(std::string(m.name) + "-150.png"),
              wav = tmp_path(std::string(m.name) + ".wav");
  remove_files({early, later, wav});
  title_run::Run r = run(program(m), "frames=160;shot=20:" + early + ",150:" + later + ";wav=" + wav, m.name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(early));
  ASSERT_TRUE(b.load(later));

  // Frame 20: the logo at 0.4 of its alpha, no text yet (the typer waits for the fade-in).
  EXPECT_GT(logo_pixels(a, LOGO_AREA), 1000);
  EXPECT_EQ(count(a, PAGE_AREA, 0xCCCCCC), 0);
  // Frame 150: about a hundred characters typed, shadowed: 204 and 170 over (51,51,51).
  EXPECT_GT(count(b, PAGE_AREA, 0xCCCCCC), 100);
  EXPECT_GT(count(b, PAGE_AREA, 0x333333), 100);
  EXPECT_GT(bright_pixels(b, LOGO_AREA), bright_pixels(a, LOGO_AREA) + 1000);
  Box logo = logo_box(b);
  EXPECT_GE(logo.x0, 8);
  EXPECT_LE(logo.x1, 712);
  EXPECT_GE(logo.y0, TOP + 9);
  EXPECT_LE(logo.y1, TOP + 175);

  // Bands and grey separator lines.
  for (int mark : m.marks) {
    EXPECT_GT(row_share(b, TOP + mark + 1, 0xAAAAAA), 0.98) << mark;
    EXPECT_GT(row_share(b, TOP + mark + 2, 0xAAAAAA), 0.98) << mark;
  }
  EXPECT_GT(row_share(b, TOP + m.marks[1] - 4, 0x000011), 0.9);
  EXPECT_GT(row_share(b, TOP + m.marks[1] + 4, 0x000033), 0.97);
  // The scroller: 704 x 10 drawn 20 high, its raster colours from the first red row.
  Box scroller{8, TOP + m.scroll_top, 712, TOP + m.scroll_top + 20};
  EXPECT_GT(count(b, scroller, 0xAA4444) + count(b, scroller, 0xAA5555), 20);
  EXPECT_EQ(lit(b, Box{0, TOP + m.scroll_top + 22, WIDTH, TOP + m.marks[2]}) -
                count(b, Box{0, TOP + m.scroll_top + 22, WIDTH, TOP + m.marks[2]}, 0x000033), 0);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
  EXPECT_GT(w.rms_at(1.5, 1.0), 100.0);
}

TEST_P(TimedRun, OptionPageSecondPageAndEnd) {
  const Member& m = GetParam();
  std::string menu = tmp_path(std::string(m.name) + "-menu.png"), second = tmp_path(std::string(m.name) + "-second.png"),
              late = tmp_path(std::string(m.name) + "-late.png");
  remove_files({menu, second, late});
  const std::string f1 = std::to_string(0x70), fs = std::to_string(0x70 + m.second - 1);
  // A right click while the logo fades in (frame 20) is ignored; the one at
  // frame 70 opens the option page after the stars' fade-out.
  std::string input = "input=20:rdown:300:300,21:rup:300:300,70:rdown:300:300,71:rup:300:300,170:key:" + f1 +
                      ":down,171:key:" + f1 + ":up,172:key:" + fs + ":down,173:key:" + fs +
                      ":up,200:lclick:300:300,310:lclick:300:300";
  title_run::Run r = run(program(m), "frames=500;" + input + ";shot=190:" + menu + ",300:" + second + ",420:" + late,
                         std::string(m.name) + "-menu");
  EXPECT_EQ(r.exit_code, 0) << r.err;  // the wParam of the last button release
  EXPECT_FALSE(file_exists(late));      // ended after the fade-out of the second page

  Picture p;
  ASSERT_TRUE(p.load(menu));
  EXPECT_GT(row_share(p, TOP + 60, 0x000000), 0.9);  // the first band turns black (a blank line)
  EXPECT_GT(lit(p, Box{0, TOP + 2, WIDTH, TOP + 180}), 30);  // stars everywhere now, text too
  EXPECT_EQ(third_cell(p, m, 1), 0);  // switched on
  EXPECT_GT(third_cell(p, m, 2), 5);  // "Off"
  EXPECT_EQ(third_cell(p, m, m.second), 0);
  Picture q;
  ASSERT_TRUE(q.load(second));
  for (int i = 1; i <= m.options; i++) EXPECT_EQ(third_cell(q, m, i), 0) << i;
  // Its text, at the page alpha of 0.98 that every page after a fade keeps.
  EXPECT_GT(bright_pixels(q, Box{0, screen_row(MENU_ROW), WIDTH, screen_row(MENU_ROW + 190)}), 300);
}

TEST_P(TimedRun, EndsOnEscapeAndAfterTheFadeOfALeftClick) {
  const Member& m = GetParam();
  std::string fading = tmp_path(std::string(m.name) + "-fading.png"), late = tmp_path(std::string(m.name) + "-gone.png");
  remove_files({fading, late});
  title_run::Run escape = run(program(m), "frames=60;input=10:key:27:down;shot=30:" + late, std::string(m.name) + "-escape");
  EXPECT_EQ(escape.exit_code, 27) << escape.err;
  EXPECT_FALSE(file_exists(late));
  title_run::Run click = run(program(m), "frames=200;input=10:lclick:300:300;shot=15:" + fading + ",120:" + late,
                             std::string(m.name) + "-click");
  EXPECT_EQ(click.exit_code, 0) << click.err;
  EXPECT_TRUE(file_exists(fading));  // the click does not end it at once
  EXPECT_FALSE(file_exists(late));   // but once the stars have faded out
}

// Pixels of the frame at (x + dx, y) that differ from the windowed picture's
// scene pixel (x, y) in the rectangle.
int moved_differ(const Picture& full, const Picture& windowed, Box r, int dx) {
  const int dy = scene_dy(windowed, HEIGHT);
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) n += full.pixel(x + dx, y) != windowed.pixel(x, y + dy);
  return n;
}

// At 20 frames a second without vertical sync the speed factor is 3: the fades keep their time
// (the logo is in after 50 sixtieths of a second either way) and the typer,
// whose sum then passes 1.5 every frame, goes on typing. In full screen
// (800 x 600, taken without asking) the logo's fade waits for the 1280 ms
// start timer (it fires in frame 77) while the typer already types; the fade
// then takes its 50 frames with the typer held, and the logo ends up as in
// the window, 40 pixels to the right, over bands across the whole width.
TEST(TimedPace, TwentyFramesASecondAndFullScreenKeepTheFadesAndTheTyper) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[0];
  std::string fade = tmp_path("remake-013-fps20-fade.png"), typed = tmp_path("remake-013-fps20-typed.png"),
              ref = tmp_path("remake-013-fps60-fade.png");
  const int full_frames[] = {77, 78, 127};
  std::string full[3], shots;
  for (int i = 0; i < 3; i++) {
    full[i] = tmp_path("remake-013-full-" + std::to_string(full_frames[i]) + ".png");
    shots += (i ? "," : "") + std::to_string(full_frames[i]) + ":" + full[i];
  }
  remove_files({fade, typed, ref, full[0], full[1], full[2]});
  title_run::Run a = run(program(m), "dialog=503,500;fps=20;frames=80;shot=18:" + fade + ",80:" + typed, "remake-013-fps20");
  title_run::Run b = run(program(m), "frames=54;shot=54:" + ref, "remake-013-fps60");
  title_run::Run c = run(program(m), "dialog=505,500;frames=127;shot=" + shots, "remake-013-full");
  ASSERT_EQ(a.exit_code, 0) << a.err;
  ASSERT_EQ(b.exit_code, 0) << b.err;
  ASSERT_EQ(c.exit_code, 0) << c.err;
  Picture p, q, r;
  ASSERT_TRUE(p.load(fade));
  ASSERT_TRUE(q.load(typed));
  ASSERT_TRUE(r.load(ref));
  EXPECT_NEAR(bright_pixels(p, LOGO_AREA), bright_pixels(r, LOGO_AREA), bright_pixels(r, LOGO_AREA) * 0.05);
  EXPECT_GT(count(q, PAGE_AREA, 0xCCCCCC), 50);  // about sixty characters in three seconds

  EXPECT_EQ(c.err.find("Use Windowed Mode Instead?"), std::string::npos) << c.err;
  Picture f[3];
  for (int i = 0; i < 3; i++) ASSERT_TRUE(f[i].load(full[i])) << full_frames[i];
  ASSERT_EQ(f[0].width, 800);
  ASSERT_EQ(f[0].height, 600);
  auto band_off = [](const Picture& pic, Box box) {  // logo pixels over the first band
    int n = 0;
    for (int y = box.y0; y < box.y1; y++)
      for (int x = box.x0; x < box.x1; x++) n += pic.pixel(x, y) != 0x000011;
    return n;
  };
  const Box logo{LOGO_AREA.x0 + 40, LOGO_AREA.y0, LOGO_AREA.x1 + 40, LOGO_AREA.y1};
  auto page_text = [](const Picture& pic) {
    int n = 0;
    for (int y = PAGE_AREA.y0; y < PAGE_AREA.y1; y++)
      for (int x = 0; x < pic.width; x++) n += pic.pixel(x, y) == 0xCCCCCC;
    return n;
  };
  EXPECT_EQ(band_off(f[0], Box{0, LOGO_AREA.y0, 800, LOGO_AREA.y1}), 0);  // frame 77: no logo yet
  EXPECT_GT(page_text(f[0]), 0);                                           // but typing
  EXPECT_GT(band_off(f[1], logo), 1000);                                   // frame 78: the fade begins
  EXPECT_EQ(band_off(f[1], Box{0, LOGO_AREA.y0, logo.x0, LOGO_AREA.y1}), 0);
  EXPECT_EQ(band_off(f[1], Box{logo.x1, LOGO_AREA.y0, 800, LOGO_AREA.y1}), 0);
  EXPECT_LT(bright_pixels(f[1], Box{0, LOGO_AREA.y0 - 24, 800, LOGO_AREA.y1 - 24}), bright_pixels(r, LOGO_AREA) / 10);
  EXPECT_EQ(page_text(f[2]), page_text(f[0]));  // held through the fade
  // Frame 127: the logo fully in, the windowed one moved 40 right.
  EXPECT_EQ(moved_differ(f[2], r, LOGO_AREA, 40), 0);
  for (int mark : m.marks)
    for (int x : {0, 799}) EXPECT_EQ(f[2].pixel(x, TOP + mark + 1), 0xAAAAAAu) << mark << " " << x;
}

INSTANTIATE_TEST_SUITE_P(Titles, TimedRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
