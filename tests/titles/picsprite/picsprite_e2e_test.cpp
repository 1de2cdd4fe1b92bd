// remake-082 runs headless through its picture dialog in the 736 x 576
// window: the picture comes into place 4 rows a frame (its last rows first),
// stamped with the sprite until the 44th frame; then the sprite floats on its
// own along the sine path; the shaded scroller comes in 3 columns a frame;
// the tune plays from the start; closing, Escape and a click end it with
// their exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_endings.h"

using namespace title_run;

namespace {

const int CX = 48, CY = 32;
std::string program() { return std::string(TITLES_BIN) + "/remake-082"; }

// Colours only the sprite has: (153,153,153), (136,136,136), (102,102,102).
bool sprite_grey(unsigned c) { return c == 0x999999u || c == 0x888888u || c == 0x666666u; }

struct Bounds {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, n = 0;
};

Bounds bounds(const Picture& p, Box b, bool (*match)(unsigned)) {
  Bounds r;
  for (int y = std::max(0, b.y0); y < std::min(p.height, b.y1); y++)
    for (int x = std::max(0, b.x0); x < std::min(p.width, b.x1); x++)
      if (match(p.pixel(x, y))) {
        r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x), r.y1 = std::max(r.y1, y), r.n++;
      }
  return r;
}

// The sprite's own first column and row of those colours (indices 2, 4, 5).
void sprite_corner(int* i0, int* j0) {
  std::string data = read_text(std::string(TITLES_BUILD) + "/remake-082/sprite.idx");
  *i0 = 224, *j0 = 60;
  for (int j = 0; j < 60; j++)
    for (int i = 0; i < 224; i++) {
      int k = (unsigned char)data[(size_t)j * 224 + i];
      if (k == 2 || k == 4 || k == 5) *i0 = std::min(*i0, i), *j0 = std::min(*j0, j);
    }
}

TEST(PicspriteRun, PictureRisesSpriteFloatsAndTextScrolls) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s20 = tmp_path("r082-20.png"), s43 = tmp_path("r082-43.png"), s60 = tmp_path("r082-60.png"),
              s120 = tmp_path("r082-120.png"), wav = tmp_path("r082.wav");
  remove_files({s20, s43, s60, s120, wav});
  title_run::Run r = run(program(), "frames=120;wav=" + wav + ";shot=20:" + s20 + ",43:" + s43 + ",60:" + s60 +
                                        ",120:" + s120, "r082-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p20, p43, p60, p120;
  ASSERT_TRUE(p20.load(s20));
  ASSERT_TRUE(p43.load(s43));
  ASSERT_TRUE(p60.load(s60));
  ASSERT_TRUE(p120.load(s120));
  int dy = scene_dy(p20, 576);
  auto shown = [](unsigned c) { return c != 0; };

  // Frame 20: 90 rows still to come; picture rows 90..169 fill the top 160
  // screen rows, nothing below them down to the picture quad's end.
  Bounds top = bounds(p20, Box{CX, CY + dy, CX + 640, CY + 340 + dy}, shown);
  EXPECT_GT(top.n, 640 * 150);
  EXPECT_LE(top.y1, CY + 160 + dy);
  EXPECT_GE(top.y1, CY + 150 + dy);

  // Frame 43: two rows above the picture, the sprite still the stamp at
  // (56, 32) of the picture.
  int i0, j0;
  sprite_corner(&i0, &j0);
  ASSERT_LT(i0, 224);
  Bounds stamp = bounds(p43, Box{CX, CY + dy, CX + 640, CY + 340 + dy}, sprite_grey);
  EXPECT_EQ(stamp.x0, CX + 2 * (56 + i0));
  EXPECT_EQ(stamp.y0, CY + 2 * (34 + j0) + dy);

  // Frame 120: 77 path steps later the sprite stands near (101, 18): its own
  // quad at twice those picture pixels, over its half-transparent shadow.
  Bounds sprite = bounds(p120, Box{0, 0, p120.width, p120.height}, sprite_grey);
  EXPECT_NEAR(sprite.x0, CX + 2 * (101 + i0), 6);
  EXPECT_NEAR(sprite.y0, CY + 2 * (18 + j0) + dy, 10);
  Bounds shade = bounds(p120, Box{CX, CY + dy, CX + 640, CY + 340 + dy},
                        [](unsigned c) { return (c >> 16) == 0 && (c & 255) >= 60 && (c & 255) <= 72; });
  EXPECT_GT(shade.n, 500);

  // The scroller: 180 steps by frame 60, the first glyph put at step 33 at
  // column 640 of the strip, drawn at its own width and twice its height.
  Bounds text = bounds(p60, Box{CX, CY + 382 + dy, CX + 640, CY + 424 + dy}, shown);
  EXPECT_GE(text.x0, CX + 640 - (180 - 33) - 1);
  EXPECT_LE(text.x0, CX + 640 - (180 - 33) + 12);
  EXPECT_EQ(bounds(p60, Box{CX + 640, CY + 382 + dy, p60.width, CY + 424 + dy}, shown).n, 0);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.2, 0.5), 100.0);
  EXPECT_GT(w.rms_at(1.2, 0.6), 100.0);
}

// The rise and the path go by frame_speed at any rate: after one second of
// virtual time the sprite floats near the same place at 20, 60 and 600
// frames a second (vertical sync off), within the path's steps of two frames
// at 20 (the rise ends on a whole frame there).
TEST(PicspriteRun, SpriteKeepsInStepAtOtherRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int rates[] = {60, 20, 600};
  Bounds at[3];
  for (int i = 0; i < 3; i++) {
    std::string fps = std::to_string(rates[i]), shot = tmp_path("r082-rate-" + fps + ".png");
    remove_files({shot});
    std::string dialog = rates[i] == 60 ? "500" : "502,500";
    title_run::Run r = run(program(), "fps=" + fps + ";dialog=" + dialog + ";frames=" + fps + ";shot=" + fps + ":" + shot,
                           "r082-rate");
    ASSERT_EQ(r.exit_code, 0) << fps << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot));
    at[i] = bounds(p, Box{0, 0, p.width, p.height}, sprite_grey);
    ASSERT_GT(at[i].n, 100) << fps;
  }
  for (int i = 1; i < 3; i++) {
    EXPECT_NEAR(at[i].x0, at[0].x0, 16) << rates[i];
    EXPECT_NEAR(at[i].y0, at[0].y0, 12) << rates[i];
  }
}

// remake-177: the same picture, sprite path and tune as remake-082 with its
// own scroll text: at frame 120 the sprite floats where remake-082 has it, the
// scroller runs under the picture, the tune plays, and the left press of
// frame 130 ends the program with the press's wParam.
TEST(PicspriteRun, SecondScrollTextMember) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-177", "frames=150;input=130:lclick:300:300",
                               {60, 120}, 140, "r177");
  EXPECT_EQ(r.run.exit_code, 1) << r.run.err;
  EXPECT_FALSE(r.late_shot);
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture &p60 = r.shots[0], &p120 = r.shots[1];
  int dy = scene_dy(p60, 576);
  int i0, j0;
  sprite_corner(&i0, &j0);
  Bounds sprite = bounds(p120, Box{0, 0, p120.width, p120.height}, sprite_grey);
  EXPECT_NEAR(sprite.x0, CX + 2 * (101 + i0), 6);
  EXPECT_NEAR(sprite.y0, CY + 2 * (18 + j0) + dy, 10);
  auto shown = [](unsigned c) { return c != 0; };
  Bounds text = bounds(p60, Box{CX, CY + 382 + dy, CX + 640, CY + 424 + dy}, shown);
  EXPECT_GE(text.x0, CX + 640 - (180 - 33) - 1);
  EXPECT_LE(text.x0, CX + 640 - (180 - 33) + 12);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.2, 0.5), 100.0);
  EXPECT_GT(r.wav.rms_at(1.2, 0.6), 100.0);
}

TEST(PicspriteRun, EndsOnCloseEscapeAndALeftClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), "r082");
}

}  // namespace
