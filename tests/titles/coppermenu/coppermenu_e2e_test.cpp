// remake-350 and remake-351 run headless: the copper bands and segment lines
// at their rows, the pointer following the mouse, an option switched by a
// click, the information page and the end; the fading window's fade-in, its
// bands and lines, the tinted row, and the fade-out that ends the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string BIN = std::string(TITLES_BIN) + "/";
const int CX = 40, CY = 32;

class CopperMenuRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

bool near(unsigned p, int r, int g, int b, int slack = 2) {
  return std::abs((int)(p >> 16) - r) <= slack && std::abs((int)((p >> 8) & 255) - g) <= slack &&
         std::abs((int)(p & 255) - b) <= slack;
}
bool green_pointer(unsigned p) { return (p >> 16) <= 153 && ((p >> 8) & 255) >= 187 && (p & 255) == 0 && p != 0; }

int count(const Picture& pic, Box b, bool (*what)(unsigned)) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += what(pic.pixel(x, y));
  return n;
}
bool white(unsigned p) { return p == 0xFFFFFF; }

std::string shots(const std::vector<int>& frames, const std::string& tag, std::vector<std::string>& files) {
  std::string a = "shot=";
  for (size_t i = 0; i < frames.size(); i++) {
    files.push_back(tmp_path(tag + "-" + std::to_string(frames[i]) + ".png"));
    a += (i ? "," : "") + std::to_string(frames[i]) + ":" + files.back();
  }
  remove_files(files);
  return a;
}

TEST_F(CopperMenuRun, Remake350BandsPointerOptionsPagesAndEnd) {
  std::vector<std::string> files;
  std::string wav = tmp_path("m350.wav");
  // Row 2 (client y 106: offset 16), a click; the leave row (y 165); two clicks.
  std::string a = "frames=200;input=5:move:300:106,20:lclick:300:106,40:move:300:165,50:lclick:300:165,"
                  "70:lclick:300:165;wav=" + wav + ";" + shots({30, 60}, "m350", files);
  title_run::Run r = run(BIN + "remake-350", a, "m350");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("messagebox"), std::string::npos) << r.err;
  Picture menu, info;
  ASSERT_TRUE(menu.load(files[0]));
  ASSERT_TRUE(info.load(files[1]));
  const int oy = CY + scene_dy(menu, 576);
  // The first band (170, 68, 85) across the whole window from 92 to 348,
  // darker bands below down to 430, black above and below.
  for (int x : {2, 360, 717}) {
    EXPECT_TRUE(near(menu.pixel(x, oy + 200), 169, 67, 84)) << std::hex << menu.pixel(x, oy + 200);
    EXPECT_EQ(menu.pixel(x, oy + 60), 0u);
    EXPECT_EQ(menu.pixel(x, oy + 440), 0u);
  }
  unsigned below = menu.pixel(2, oy + 352);
  EXPECT_LT(below >> 16, 169u);
  EXPECT_GT(below >> 16, 0u);
  // The segment lines: the first segment in (14, 3, 3) / 15 on rows 92 and 348.
  for (int y : {oy + 92, oy + 348}) {
    bool found = false;
    for (int dy = -1; dy <= 1; dy++) found = found || near(menu.pixel(4, y + dy), 238, 51, 51, 3);
    EXPECT_TRUE(found) << "segment at " << y;
  }
  // The pointer at the row pick's offset: y 2 x (16 + 90) below the top, x 60..76.
  EXPECT_GT(count(menu, Box{CX + 60, oy + 212, CX + 76, oy + 222}, green_pointer), 20);
  EXPECT_EQ(count(menu, Box{CX + 60, oy + 180, CX + 76, oy + 210}, green_pointer), 0);
  // Row 2 switched: its field differs from row 1's, which still reads NO.
  auto field = [&](const Picture& p, int row, int x, int y) { return p.pixel(CX + 528 + x, oy + 180 + 16 * row + y); };
  int differ = 0;
  for (int y = 0; y < 14; y++)
    for (int x = 0; x < 16; x++) differ += field(menu, 2, x, y) != field(menu, 1, x, y);
  EXPECT_GT(differ, 10) << "YO on row 2, NO on row 1";
  // The scroller's letters in white on its row.
  EXPECT_GT(count(menu, Box{CX, oy + 384, CX + 640, oy + 398}, white), 30);
  // Frame 60: the information page, no pointer.
  EXPECT_EQ(count(info, Box{CX + 60, oy + 170, CX + 76, oy + 340}, green_pointer), 0);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.5, 1.0), 300.0);
}

TEST_F(CopperMenuRun, Remake351FadesInTintsTheRowAndFadesOutToTheEnd) {
  std::vector<std::string> files;
  // Row 0 (client y 70) switched at 150; the last row (y 150) at 170: the fade-out.
  std::string a = "frames=400;input=5:move:300:70,150:lclick:300:70,165:move:300:150,170:lclick:300:150;" +
                  shots({10, 160, 360}, "m351", files);
  title_run::Run r = run(BIN + "remake-351", a, "m351");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(files[2])) << "the fade-out (128 frames from 171) ended the program";
  Picture early, full;
  ASSERT_TRUE(early.load(files[0]));
  ASSERT_TRUE(full.load(files[1]));
  const int oy = CY + scene_dy(full, 576);
  // Frame 10: the levels at 20 of their way; frame 160 at their targets.
  EXPECT_TRUE(near(early.pixel(2, 2 + scene_dy(early, 576)), 20, 20, 20, 2)) << std::hex << early.pixel(2, 2);
  EXPECT_TRUE(near(full.pixel(2, scene_dy(full, 576) + 2), 102, 102, 136)) << "outer band";
  EXPECT_TRUE(near(full.pixel(2, oy + 300), 85, 85, 119)) << "inner band";
  bool line = false;
  for (int d = -1; d <= 1; d++) line = line || full.pixel(2, oy + 42 + d) == 0xFFFFFF;
  EXPECT_TRUE(line) << "the grey line at its full level";
  // The row under the mouse (row 0 at texel 67) shows tinted (187, 187, 221).
  int tinted = 0, plain = 0;
  for (int y = oy + 134; y < oy + 150; y++)
    for (int x = CX; x < CX + 640; x++) tinted += near(full.pixel(x, y), 187, 187, 221, 3);
  for (int y = oy + 150; y < oy + 166; y++)
    for (int x = CX; x < CX + 640; x++) plain += near(full.pixel(x, y), 187, 187, 221, 3);
  EXPECT_GT(tinted, 100);
  EXPECT_EQ(plain, 0);
}

}  // namespace
