// remake-209 runs headless through its start-up dialog in the 704 x 576
// window: on the purple background (68, 34, 51) the cells (102, 68, 81) of
// the first picture appear four every second frame in the title's order,
// 32 x 32 on the screen from (0, 2); the finished picture stays 8 s and the
// next builds over it; white pages outlined in black fade in over it; a click
// during a fade-in is ignored, one during a page's hold fades colours, text
// and music out and the program ends on its own; Escape and closing end it
// as well.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const unsigned BACKGROUND = 0x442233, CELL = 0x664451;
const int COLUMNS = 22, CELLS = 396;

std::string program() { return std::string(TITLES_BIN) + "/remake-209"; }
std::string built(const std::string& file) { return read_text(std::string(TITLES_BUILD) + "/remake-209/" + file); }

struct Data {
  std::string order = built("order.bin"), pages = built("pages.txt"), font = built("font.bin");
  std::string maps[4] = {built("map0.idx"), built("map1.idx"), built("map2.idx"), built("map3.idx")};
};

// The centre of the cell of order entry i.
unsigned cell_centre(const Picture& p, const Data& d, int i, int dy) {
  const int c = (unsigned char)d.order[2 * i], r = (unsigned char)d.order[2 * i + 1];
  return p.pixel(32 * c + 16, 2 + 32 * r + 16 + dy);
}
bool filled(const Data& d, int map, int i) {
  const int c = (unsigned char)d.order[2 * i], r = (unsigned char)d.order[2 * i + 1];
  return d.maps[map][c + COLUMNS * r] != 0;
}

// Of the order entries [from, to): how many show the colour their picture
// gives them, of those not under a letter.
std::pair<int, int> cells_as(const Picture& p, const Data& d, int from, int to, int map, int dy) {
  int right = 0, seen = 0;
  for (int i = from; i < to; i++) {
    const unsigned c = cell_centre(p, d, i, dy);
    if (c != CELL && c != BACKGROUND) continue;
    seen++;
    right += c == (map >= 0 && filled(d, map, i) ? CELL : BACKGROUND);
  }
  return {right, seen};
}

TEST(MosaicRun, BuildsHoldsBuildsOverAndTheClickFadesOut) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Data d;
  ASSERT_EQ(d.order.size(), 2u * CELLS);
  for (const std::string& m : d.maps) ASSERT_EQ(m.size(), (size_t)CELLS);
  RecordedRun r = run_recorded(program(), "frames=1000;input=20:lclick:300:300,760:lclick:300:300",
                               {100, 250, 740, 800}, 900, "remake-209");
  ASSERT_EQ(r.shots.size(), 4u) << r.run.err;
  const int dy = scene_dy(r.shots[0], 576);
  // Frame 100: 50 ticks of four cells (a tick either way), the rest not yet.
  auto early = cells_as(r.shots[0], d, 0, 196, 0, dy);
  EXPECT_EQ(early.first, early.second);
  EXPECT_GT(early.second, 100);
  auto later = cells_as(r.shots[0], d, 204, CELLS, -1, dy);
  EXPECT_EQ(later.first, later.second) << "not revealed yet";
  EXPECT_EQ(r.shots[0].pixel(700, 570 + dy), BACKGROUND);
  // Frame 250: the whole first picture, the first page held in white and black.
  auto whole = cells_as(r.shots[1], d, 0, CELLS, 0, dy);
  EXPECT_EQ(whole.first, whole.second);
  EXPECT_GT(count_rgb(r.shots[1], Box{0, 100 + dy, 704, 400 + dy}, 0xFFFFFF), 1500) << "the page";
  EXPECT_GT(count_rgb(r.shots[1], Box{0, 100 + dy, 704, 400 + dy}, 0), 1500) << "its outline";
  // Frame 740: 8 s after the first was finished (frame 198), the second picture
  // builds over the first: about 30 ticks in.
  auto second = cells_as(r.shots[2], d, 0, 100, 1, dy);
  EXPECT_EQ(second.first, second.second);
  auto old = cells_as(r.shots[2], d, 150, CELLS, 0, dy);
  EXPECT_EQ(old.first, old.second) << "the first picture's cells still";
  // Frame 800, 40 frames after the click: the background black, the cells nearly.
  EXPECT_EQ(r.shots[3].pixel(700, 570 + dy), 0u);
  EXPECT_FALSE(r.late_shot) << "ended on its own after the text faded out";
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_TRUE(r.wav_loaded);
  const double playing = r.wav.rms_at(8.0, 4.0);
  EXPECT_GT(playing, 200.0) << "the module";
  // The last quarter second: the level has fallen from 64 to about 20.
  const double end = (double)r.wav.frames() / r.wav.rate;
  EXPECT_GT(end, 13.0);
  EXPECT_LT(r.wav.rms_at(end - 0.25, 0.25), playing * 0.6) << "the music fades after the click";
}

// In full screen the 640 x 480 frame holds 17 rows of cells 320 / 22 x
// 240 / 17 pixels, doubled from (0, 2); of the eighteenth row only the cell
// (18, 17) of a finished picture is drawn.
TEST(MosaicRun, FullScreenGrid) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Data d;
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=252", {250}, 0, "remake-209-full");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  const double w = 2 * 320.0 / 22, h = 2 * 240.0 / 17;
  int right = 0, seen = 0;
  for (int row = 0; row < 18; row++)
    for (int c = 0; c < COLUMNS; c++) {
      const int y = (int)(2 + h * row + h / 2);
      if (y >= 480) continue;
      const unsigned got = p.pixel((int)(w * c + w / 2), y);
      if (got != CELL && got != BACKGROUND) continue;
      const bool drawn = d.maps[0][(size_t)(c + COLUMNS * row)] && (row < 17 || c == 18);
      seen++;
      right += got == (drawn ? CELL : BACKGROUND);
    }
  EXPECT_GT(seen, 300);
  EXPECT_EQ(right, seen);
}

TEST(MosaicRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (auto e : {std::pair<const char*, int>{"input=10:key:27:down;", 27}, {"", 0}}) {
    const std::string tag = std::string("remake-209-") + (e.second ? "escape" : "close");
    const std::string late = tmp_path(tag + ".png");
    remove_files({late});
    title_run::Run ended = run(program(), std::string("frames=30;") + e.first + "shot=20:" + late, tag);
    EXPECT_EQ(ended.exit_code, e.second) << tag << ended.err;
    EXPECT_EQ(file_exists(late), e.second == 0) << tag;
  }
}

// With vertical sync off the page fade moves by the speed factor: half a
// second in, a letter pixel over the background has the same level at 600
// and at 20 frames a second as at 60.
TEST(MosaicTiming, PageFadeInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Data d;
  // A set pixel of the first page's letters whose cell the first picture leaves empty.
  int sx = -1, sy = -1;
  int line = 0, k = 0;
  for (size_t i = 0; i < d.pages.size() && d.pages[i] != '@' && sx < 0; i++) {
    const char ch = d.pages[i];
    if (ch == '~') {
      line++;
      k = 0;
      continue;
    }
    const int glyph = (unsigned char)ch - 32;
    for (int y = 0; y < 8 && sx < 0; y++)
      for (int x = 0; x < 8 && sx < 0; x++) {
        const int tx = 4 + 8 * k + x, ty = 8 * line + y;
        const int cell = tx / 16 + COLUMNS * ((2 * ty - 2) / 32);
        if (d.font[(size_t)(y * 480 + glyph * 8 + x)] && (2 * ty - 2) % 32 > 2 && !d.maps[0][(size_t)cell]) {
          sx = 2 * tx + 1;
          sy = 2 * ty + 1;
        }
      }
    k++;
  }
  ASSERT_GE(sx, 0);
  const std::vector<RateRun> runs = {
      {"60", "dialog=502,500;", 30}, {"600", "fps=600;dialog=502,500;", 300}, {"20", "fps=20;dialog=502,500;", 10}};
  std::vector<Picture> shots = shots_at_rates(program(), "remake-209", runs);
  int red[3];
  for (int i = 0; i < 3; i++) {
    ASSERT_GT(shots[(size_t)i].width, 0) << runs[(size_t)i].tag;
    red[i] = (int)(shots[(size_t)i].pixel(sx, sy + scene_dy(shots[(size_t)i], 576)) >> 16);
  }
  // 29 or 30 steps of 0.02 at 60, within one step of the slower rate at the others.
  EXPECT_NEAR(red[0], 68 + 187 * 0.59, 3) << "0.02 a frame";
  EXPECT_NEAR(red[1], red[0], 187 * 0.02 + 1);
  EXPECT_NEAR(red[2], red[0], 187 * 0.06 + 1);
}

}  // namespace
