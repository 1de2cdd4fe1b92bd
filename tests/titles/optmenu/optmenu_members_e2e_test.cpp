// Every member of the option-menu family runs headless once: the pointer
// beside the row under the mouse, a right click switching the option of that
// row, the text in its writer's colours, the logo in its form or none, the
// stars in theirs, music or silence, and the end after the frames.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string BIN = std::string(TITLES_BIN) + "/";
const int CX = 40, CY = 32;

enum Writer { BLUE, RED, GREY, YELLOW, GREEN };
enum Logo { NO_LOGO, GREYS, RED_GREEN, WHITE_90 };
enum Stars { UNDER_GREY, RISING_GREEN, RISING_WHITE, BIG_WHITE };

struct Member {
  const char* title;
  Writer writer;
  Logo logo;
  Stars stars;
  int last_row;
  bool music;
  unsigned logo_colours[4];  // the member's logo palette, dark to light
};

// The text colours each writer can give (a stroke's edges and its gradient).
bool writer_colour(Writer w, unsigned v) {
  int r = v >> 16, g = (v >> 8) & 255, b = v & 255;
  switch (w) {
    case BLUE: return r == 0 && b >= 170 && g >= 34 && v != 0;
    case RED: return g == 0 && b == 0 && r >= 51;
    case GREY: return r == g && g == b && (r == 204 || r == 102 || r == 187 || r == 170 || r == 153);
    case YELLOW: return r == g && b == 0 && r >= 51;
    case GREEN: return r == 0 && b == 0 && (g == 68 || g == 170 || g == 204);
  }
  return false;
}

const Member MEMBERS[] = {
    {"remake-355", RED, GREYS, UNDER_GREY, 4, true, {0x402010, 0x805030, 0xC09060, 0xF0D0A0}},
    {"remake-390", RED, GREYS, UNDER_GREY, 2, true, {0x302838, 0x605070, 0xA090B0, 0xF0E0FF}},
    {"remake-356", GREY, GREYS, UNDER_GREY, 3, true, {0x203020, 0x406040, 0x70A070, 0xB0F0B0}},
    {"remake-364", GREY, GREYS, UNDER_GREY, 2, true, {0x302010, 0x705020, 0xB09040, 0xF0E080}},
    {"remake-366", GREY, GREYS, UNDER_GREY, 4, true, {0x203040, 0x406080, 0x7090C0, 0xC0E0FF}},
    {"remake-383", GREY, GREYS, UNDER_GREY, 2, true, {0x303838, 0x607070, 0x90A8A8, 0xD0F0F0}},
    {"remake-393", GREY, GREYS, UNDER_GREY, 2, true, {0x202020, 0x505050, 0x909090, 0xD8D8D8}},
    {"remake-400", GREY, GREYS, UNDER_GREY, 13, false, {0x401000, 0x803000, 0xC06010, 0xFFB040}},
    {"remake-361", YELLOW, RED_GREEN, RISING_GREEN, 4, true, {0x404020, 0x808040, 0xB0B060, 0xF0F080}},
    {"remake-368", GREEN, GREYS, RISING_WHITE, 4, true, {0x282820, 0x585848, 0x9898A0, 0xE0E0F0}},
    {"remake-367", RED, GREYS, UNDER_GREY, 3, true, {0x301818, 0x603030, 0xA05050, 0xF09090}},
    {"remake-380", RED, GREYS, UNDER_GREY, 3, true, {0x282828, 0x585050, 0x989090, 0xE8E0D8}},
    {"remake-388", BLUE, GREYS, BIG_WHITE, 2, true, {0x102030, 0x305070, 0x6090B0, 0xA0D0F0}},
    {"remake-392", RED, GREYS, UNDER_GREY, 0, true, {0x383020, 0x706040, 0xA89870, 0xF0E8C0}},
    {"remake-401", RED, GREYS, UNDER_GREY, 4, false, {0x301000, 0x702010, 0xB05020, 0xF09050}},
    {"remake-403", RED, GREYS, UNDER_GREY, 2, false, {0x283040, 0x506078, 0x8898B0, 0xD0E0F8}},
    {"remake-376", RED, WHITE_90, UNDER_GREY, 2, true, {0x383830, 0x707060, 0xA8A898, 0xE8E8E0}},
    {"remake-375", RED, NO_LOGO, UNDER_GREY, 7, true, {}},
    {"remake-384", RED, NO_LOGO, UNDER_GREY, 3, true, {}},
    {"remake-369", RED, NO_LOGO, UNDER_GREY, 1, true, {}},
};

void PrintTo(const Member& m, std::ostream* os) { *os << m.title; }

class Members : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(Members, PointerOptionColoursLogoStarsAndMusic) {
  const Member& m = GetParam();
  std::string tag = std::string(m.title) + "-run";
  std::string before = tmp_path(tag + "-15.png"), after = tmp_path(tag + "-40.png"), wav = tmp_path(tag + ".wav");
  remove_files({before, after, wav});
  // The mouse on row 1 (client y 66), a right click at frame 20.
  title_run::Run r = run(BIN + m.title, "frames=45;input=5:move:300:66,20:rdown:300:66,21:rup:300:66;shot=15:" + before + ",40:" +
                                            after + ";wav=" + wav, tag);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(before));
  ASSERT_TRUE(b.load(after));
  const int oy = CY + scene_dy(a, 576);
  const int row = m.last_row < 1 ? m.last_row : 1;
  auto in = [&](const Picture& p, int x0, int y0, int x1, int y1, auto what) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) n += what(p.pixel(x, y));
    return n;
  };
  auto text = [&](unsigned v) { return writer_colour(m.writer, v); };
  // The pointer beside the picked row (texel 256 on, doubled: x 512..528).
  const int py = oy + 2 * (56 + 8 * row);
  EXPECT_GT(in(b, CX + 512, py, CX + 528, py + 14, text), 15) << m.title << " pointer";
  // The text in the writer's colours only; its state field changed by the click.
  EXPECT_GT(in(b, CX, oy, CX + 640, oy + 400, text), 2000) << m.title;
  int field = 0;
  for (int y = py; y < py + 14; y++)
    for (int x = CX + 528; x < CX + 580; x++) field += a.pixel(x, y) != b.pixel(x, y) && (text(a.pixel(x, y)) || text(b.pixel(x, y)));
  EXPECT_GT(field, 10) << m.title << ": the row's state field changed";
  // The logo in its quad's colours (its palette; the red-green form drops the
  // blue), or no logo.
  auto logo_colour = [&](unsigned v) {
    auto of_palette = [&](unsigned mask) {
      for (unsigned c : m.logo_colours)
        if (v == (c & mask)) return true;
      return false;
    };
    switch (m.logo) {
      case GREYS: return of_palette(0xFFFFFF);
      case RED_GREEN: return of_palette(0xFFFF00);
      case WHITE_90: return v == 0xE5E5E5 || v == 0xE6E6E6;
      case NO_LOGO: return v == 0x404040 || v == 0x808080 || v == 0xB0B0B0 || v == 0xF0F0F0 || v == 0xE6E6E6;
    }
    return false;
  };
  int logo = in(b, 0, 0, b.width, b.height, logo_colour);
  if (m.logo == NO_LOGO)
    EXPECT_EQ(logo, 0) << m.title;
  else
    EXPECT_GT(logo, 200) << m.title;
  // The stars.
  auto star = [&](unsigned v) {
    switch (m.stars) {
      case UNDER_GREY: return v == 0x555555 || v == 0x777777 || v == 0xAAAAAA;
      case RISING_GREEN: return v == 0x00FF44;
      case RISING_WHITE:
      case BIG_WHITE: return v == 0xFFFFFF;
    }
    return false;
  };
  EXPECT_GT(in(b, 0, 0, b.width, b.height, star), m.stars == BIG_WHITE ? 38 * 8 : 40) << m.title;
  Wav w;
  ASSERT_TRUE(w.load(wav));
  if (m.music)
    EXPECT_GT(w.rms_at(0.4, 0.3), 100.0) << m.title;
  else
    EXPECT_LT(w.rms_at(0.4, 0.3), 1.0) << m.title << " is silent after the dialog";
}

INSTANTIATE_TEST_SUITE_P(SetD, Members, ::testing::ValuesIn(MEMBERS), [](const ::testing::TestParamInfo<Member>& i) {
  std::string n = i.param.title;
  return n.substr(7);
});

}  // namespace
