// The XOR-layer titles run headless through their start-up dialog in the
// 720 x 576 window: the dark blue ground altered by the XOR of the fixed shape
// and the animation frame (upright above, mirrored below) exactly where one of
// the two masks the build drew is set and not both; the object in its three
// purples, the picture near the top, the typer at a character every 4th frame
// (every 3rd in remake-077); the module; closing, a left press and Escape end
// them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 8, CY = 6;  // (720 - 704) / 2, (576 - 564) / 2
const unsigned GROUND = 0x000022, ALTERED = 0x000044, TEXT = 0x006655;

struct Member {
  const char* number;
  int frames_per_char;
};
const Member MEMBERS[] = {{"074", 4}, {"077", 3}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

std::vector<unsigned char> built(const Member& m, const std::string& file) {
  std::ifstream in(std::string(TITLES_BUILD) + "/remake-" + m.number + "/" + file, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool is_object(unsigned c) { return c == 0x660044 || c == 0x880066 || c == 0xAA0088; }


TEST(XorpagesRun, XorLayersObjectPictureTyperAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) {
    std::string tag = std::string("remake-") + m.number, wav = tmp_path(tag + ".wav");
    remove_files({wav});
    title_run::Run r;
    std::vector<Picture> p = run_shots(program(m), tag, "frames=110;wav=" + wav + ";", {1, 100}, r);
    ASSERT_EQ(r.exit_code, 0) << m.number << r.err;
    ASSERT_EQ(p.size(), 2u) << m.number;
    int dy = scene_dy(p[0], 576);

    // Frame one shows animation frame 1 (the timer ran out on the first step).
    std::vector<unsigned char> shape = built(m, "shape.idx"), frame = built(m, "frame1.idx");
    ASSERT_EQ(shape.size(), 352u * 282u);
    ASSERT_EQ(frame.size(), 352u * 141u);
    int checked = 0, wrong = 0, altered = 0;
    for (int y = 0; y < 564; y++) {
      if (y >= 38 && y < 136) continue;   // the picture
      if (y >= 176 && y < 396) continue;  // the text
      for (int x = 0; x < 704; x++) {
        unsigned c = p[0].pixel(CX + x, CY + y + dy);
        if (is_object(c) || CY + y + dy < 0) continue;
        int row = y < 282 ? y / 2 : 140 - (y - 282) / 2;  // the lower half mirrored
        bool one = (shape[(y / 2) * 352 + x / 2] != 0) != (frame[row * 352 + x / 2] != 0);
        checked++;
        wrong += c != (one ? ALTERED : GROUND);
        altered += one;
      }
    }
    EXPECT_GT(checked, 150000) << m.number;
    EXPECT_GT(altered, 10000) << m.number;
    EXPECT_EQ(wrong, 0) << m.number;

    // The object: its purples, inside the scene's 704 x 564.
    int purple = 0;
    for (int y = 0; y < p[0].height; y++)
      for (int x = 0; x < p[0].width; x++)
        if (is_object(p[0].pixel(x, y))) {
          purple++;
          EXPECT_TRUE(x >= CX && x < CX + 704 && y - dy >= CY && y - dy < CY + 564) << x << "," << y;
        }
    EXPECT_GT(purple, 300) << m.number;

    // The picture: rows 38 to 136, not the ground's blues.
    int picture = 0;
    for (int y = CY + 38; y < CY + 136; y++)
      for (int x = CX; x < CX + 704; x++) picture += (p[0].pixel(x, y + dy) >> 16) > 0x40;
    EXPECT_GT(picture, 3000) << m.number;

    // The typer: nothing at first; by frame 100 the first line's first
    // 100 / frames_per_char characters (8 texels each, drawn doubled).
    int chars = 100 / m.frames_per_char, first = 0, beyond = 0;
    for (int y = CY + 176; y < CY + 176 + 20; y++)
      for (int x = CX; x < CX + 704; x++) {
        bool t = p[1].pixel(x, y + dy) == TEXT;
        (x < CX + 16 * chars ? first : beyond) += t;
      }
    EXPECT_GT(first, 100) << m.number;
    EXPECT_EQ(beyond, 0) << m.number;
    int text0 = 0;
    for (int y = CY + 176; y < CY + 396; y++)
      for (int x = CX; x < CX + 704; x++) text0 += p[0].pixel(x, y + dy) == TEXT;
    EXPECT_EQ(text0, 0) << m.number;

    Wav w;
    ASSERT_TRUE(w.load(wav)) << m.number;
    EXPECT_GT(w.rms_at(0.2, 1.0), 100.0) << m.number;
    EXPECT_GT(w.rms_at(1.2, 0.5), 100.0) << m.number;
  }
}

// The object's path and turn step by the speed factor: 2 s at 600 and at 20
// frames a second (vertical sync off) show it where the 60 fps run does at
// frame 121 (at 20 frames a second without the speed factor it would stand
// 40 entries, some 300 pixels, short).
TEST(XorpagesTiming, TheObjectStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  auto centre = [](const Picture& p, double* x, double* y) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int j = 0; j < p.height; j++)
      for (int i = 0; i < p.width; i++)
        if (is_object(p.pixel(i, j))) sx += i, sy += j, n++;
    *x = n ? sx / n : -1;
    *y = n ? sy / n : -1;
    return n;
  };
  title_run::Run r;
  std::vector<Picture> ref = run_shots(program(MEMBERS[0]), "remake-074-fps60", "frames=121;", {121}, r);
  ASSERT_EQ(ref.size(), 1u) << r.err;
  double ax, ay;
  ASSERT_GT(centre(ref[0], &ax, &ay), 300);
  for (const char* rate : {"600", "20"}) {
    int frame = std::string(rate) == "600" ? 1201 : 41;
    std::vector<Picture> p = run_shots(program(MEMBERS[0]), std::string("remake-074-fps") + rate,
                                      std::string("fps=") + rate + ";dialog=502,500;frames=" + std::to_string(frame) + ";",
                                      {frame}, r);
    ASSERT_EQ(p.size(), 1u) << rate << r.err;
    double bx, by;
    ASSERT_GT(centre(p[0], &bx, &by), 300) << rate;
    // The path moves an entry (about 12 pixels here) every second 60 fps
    // frame; the first frame without vertical sync takes no time, so these
    // runs may stand up to two entries behind.
    EXPECT_NEAR(bx, ax, 26) << rate;
    EXPECT_NEAR(by, ay, 26) << rate;
  }
}

TEST(XorpagesRun, FullScreenAndTheEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(MEMBERS[1]), "remake-077-fullscreen", "dialog=503,500;frames=1;", {1}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 800);
  ASSERT_EQ(p[0].height, 600);
  // The scene from (48, 18): the ground outside it untouched by the layers.
  for (int y = 0; y < 600; y += 7) {
    EXPECT_EQ(p[0].pixel(20, y), GROUND) << y;
    EXPECT_EQ(p[0].pixel(780, y), GROUND) << y;
  }
  int altered = 0;
  for (int y = 18; y < 18 + 564; y++)
    for (int x = 48; x < 48 + 704; x++) altered += p[0].pixel(x, y) == ALTERED;
  EXPECT_GT(altered, 10000);
  expect_escape_click_close_endings(program(MEMBERS[0]), "remake-074");
}

}  // namespace
