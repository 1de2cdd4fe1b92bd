// The option-menu titles run headless: the menu page doubled at the centring
// offset, the pointer beside the row under the mouse, state fields changed by
// the right button (once a press, again every 0.3 s while held), the logo's
// sweep in step at 20, 60 and 600 frames a second, the pages and the end on the
// last one, remake-348's red counter with Delete, remake-349 in full screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string BIN = std::string(TITLES_BIN) + "/";
const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2

class OptMenuRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// Text colours: everything the pages print is neither black nor the stars' white.
bool text_colour(unsigned p) { return p != 0 && p != 0xFFFFFF && !(p >> 16 == (p & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF) && (p & 0xFF) != 0xAA); }
bool logo_grey(unsigned p) { return p == 0x404040 || p == 0x808080 || p == 0xB0B0B0 || p == 0xF0F0F0; }

int count(const Picture& pic, Box b, bool (*what)(unsigned)) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += what(pic.pixel(x, y));
  return n;
}

Box logo_box(const Picture& pic) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < pic.height; y++)
    for (int x = 0; x < pic.width; x++)
      if (logo_grey(pic.pixel(x, y))) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

// The pointer of row r and the third character cell of row r's state field,
// on screen (texel x 281..287 beyond the second character's shadow).
Box pointer_box(int ox, int oy, int r) { return Box{ox + 512, oy + 2 * (56 + 8 * r), ox + 528, oy + 2 * (56 + 8 * r) + 16}; }
Box third_cell(int ox, int oy, int r) { return Box{ox + 2 * 281, oy + 2 * (56 + 8 * r), ox + 2 * 288, oy + 2 * (56 + 8 * r) + 14}; }

TEST_F(OptMenuRun, Remake346MenuOptionsPagesAndEnd) {
  const int shots[] = {30, 85, 95, 105};
  std::vector<std::string> files;
  std::string wav = tmp_path("m346.wav");
  // Row 1 under the mouse (client y 66), a right click; row 0 (y 60) held from
  // frame 41 to 80; three left clicks page on and end the program.
  std::string a = "frames=200;input=5:move:300:66,20:rdown:300:66,21:rup:300:66,40:move:300:60,41:rdown:300:60,"
                  "80:rup:300:60,90:lclick:300:60,100:lclick:300:60,110:lclick:300:60;wav=" + wav + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path("m346-" + std::to_string(k) + ".png"));
    a += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  remove_files(files);
  title_run::Run r = run(BIN + "remake-346", a, "m346");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture menu, held, page1, page2;
  ASSERT_TRUE(menu.load(files[0]));
  ASSERT_TRUE(held.load(files[1]));
  ASSERT_TRUE(page1.load(files[2]));
  ASSERT_TRUE(page2.load(files[3]));
  const int oy = CY + scene_dy(menu, 576);
  // Frame 30: the pointer beside row 1 only; row 1 reads ON (its third cell
  // blank), rows 0, 2 and 3 OFF.
  for (int row = 0; row < 4; row++) {
    EXPECT_EQ(count(menu, pointer_box(CX, oy, row), text_colour) > 20, row == 1) << "pointer at row " << row;
    EXPECT_EQ(count(menu, third_cell(CX, oy, row), text_colour) > 10, row != 1) << "state of row " << row;
  }
  // Text only in the 640 x 400 quad.
  EXPECT_EQ(count(menu, Box{0, oy + 400, 720, oy + 544}, text_colour), 0);
  EXPECT_GT(count(menu, Box{CX, oy, CX + 640, oy + 400}, text_colour), 3000);
  // The logo after 30 steps: 30 texels right, at the bounce table's entry 29.
  Box logo = logo_box(menu);
  int y29 = (int)std::lround(80 + 80 * std::cos(2 * M_PI * 29 / 256));
  EXPECT_GE(logo.x0, CX + 60);
  EXPECT_LE(logo.x1, CX + 60 + 212);
  EXPECT_GE(logo.y0, oy + 2 * y29);
  EXPECT_LE(logo.y1, oy + 2 * y29 + 58);
  EXPECT_GT(logo.x1 - logo.x0, 100);
  // Frame 85: row 0 flipped at the press (41) and at 0.3 s (60) and 0.6 s (79): ON.
  EXPECT_EQ(count(held, third_cell(CX, oy, 0), text_colour), 0) << "row 0 ON after three flips";
  EXPECT_EQ(count(held, third_cell(CX, oy, 1), text_colour), 0) << "row 1 still ON";
  EXPECT_GT(count(held, pointer_box(CX, oy, 0), text_colour), 20);
  // Frames 95 and 105: the information pages, no pointer.
  for (const Picture* p : {&page1, &page2}) {
    for (int row = 0; row < 4; row++) EXPECT_LT(count(*p, pointer_box(CX, oy, row), text_colour), 3);
    EXPECT_GT(count(*p, Box{CX, oy, CX + 640, oy + 400}, text_colour), 1500);
  }
  int differ = 0;
  for (int y = oy; y < oy + 400; y += 2)
    for (int x = CX; x < CX + 640; x += 2) differ += text_colour(page1.pixel(x, y)) != text_colour(page2.pixel(x, y));
  EXPECT_GT(differ, 500) << "two different pages";
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.5, 1.0), 300.0) << "the module plays";
}

// The logo steps by the speed factor: after one second it stands in the same
// place at 20, 60 and 600 frames a second (vertical sync off for 20 and 600).
TEST_F(OptMenuRun, Remake346LogoKeepsTimeAtAnyFrameRate) {
  // The first frame after the dialog takes no time, so a run is at most one
  // frame of its own rate behind: 3 texels at 20 frames a second.
  struct Rate {
    const char* items;
    int frame, slack_x, slack_y;
  } rates[] = {{"", 60, 0, 0}, {"dialog=502,500;fps=20;", 20, 6, 20}, {"dialog=502,500;fps=600;", 601, 2, 2}};
  std::vector<Box> boxes;
  for (const Rate& rt : rates) {
    std::string shot = tmp_path("m346-rate-" + std::to_string(rt.frame) + ".png");
    remove_files({shot});
    title_run::Run r = run(BIN + "remake-346", std::string(rt.items) + "frames=" + std::to_string(rt.frame) + ";shot=" +
                                        std::to_string(rt.frame) + ":" + shot, "m346-rate");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot));
    boxes.push_back(logo_box(p));
  }
  for (size_t i = 1; i < boxes.size(); i++) {
    EXPECT_NEAR(boxes[i].x0, boxes[0].x0, rates[i].slack_x) << rates[i].items;
    EXPECT_NEAR(boxes[i].y0, boxes[0].y0, rates[i].slack_y) << rates[i].items;
  }
}

TEST_F(OptMenuRun, Remake348RedCounterUpToFiveAndDeleteBackToOne) {
  const int shots[] = {5, 15, 45, 55, 65};
  std::vector<std::string> files;
  // Row 2 (client y 74); five right clicks; Delete; Escape.
  std::string a = "frames=200;input=2:move:300:74";
  for (int k : {10, 20, 30, 40, 50}) a += "," + std::to_string(k) + ":rdown:300:74," + std::to_string(k + 1) + ":rup:300:74";
  a += ",60:key:0x2E:down,61:key:0x2E:up,70:key:0x1B:down;shot=";
  for (int k : shots) {
    files.push_back(tmp_path("m348-" + std::to_string(k) + ".png"));
    a += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  remove_files(files);
  title_run::Run r = run(BIN + "remake-348", a, "m348");
  EXPECT_EQ(r.exit_code, 27) << r.err;
  std::vector<Picture> p(5);
  for (int i = 0; i < 5; i++) ASSERT_TRUE(p[i].load(files[i]));
  const int oy = CY + scene_dy(p[0], 576);
  Box field{CX + 2 * 264, oy + 2 * (56 + 16), CX + 2 * 289, oy + 2 * (56 + 16) + 14};
  auto same = [&](const Picture& a, const Picture& b) {
    int d = 0;
    for (int y = field.y0; y < field.y1; y++)
      for (int x = field.x0; x < field.x1; x++) d += text_colour(a.pixel(x, y)) != text_colour(b.pixel(x, y));
    return d == 0;
  };
  EXPECT_FALSE(same(p[0], p[1])) << "001 then 002";
  EXPECT_FALSE(same(p[1], p[2])) << "002 then 005";
  EXPECT_TRUE(same(p[2], p[3])) << "the counter stays at 5";
  EXPECT_TRUE(same(p[0], p[4])) << "Delete: 001 again";
  // The red form: text pixels have only red.
  int red = 0, other = 0;
  for (int y = oy; y < oy + 400; y++)
    for (int x = CX; x < CX + 640; x++) {
      unsigned v = p[0].pixel(x, y);
      bool grey = v >> 16 == (v & 0xFF) && ((v >> 8) & 0xFF) == (v & 0xFF);
      if (v == 0 || grey) continue;  // black and the grey stars under the text
      if ((v & 0xFFFF) == 0) red++;
      else other++;
    }
  EXPECT_GT(red, 2000);
  EXPECT_EQ(other, 0);
  EXPECT_GT(count(p[0], pointer_box(CX, oy, 2), text_colour), 20);
  EXPECT_EQ(count(p[0], logo_box(p[0]), logo_grey), 0) << "no logo";
}

TEST_F(OptMenuRun, Remake349InFullScreenFromTheTopLeft) {
  std::string shot = tmp_path("m349-full.png");
  remove_files({shot});
  title_run::Run r = run(BIN + "remake-349", "dialog=503,500;frames=40;input=5:move:300:300,20:rdown:300:300,21:rup:300:300;shot=30:" + shot,
              "m349");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  // The fifth row is the last the mouse selects: the pointer and ON there.
  EXPECT_GT(count(p, pointer_box(0, 0, 4), text_colour), 20);
  EXPECT_EQ(count(p, third_cell(0, 0, 4), text_colour), 0);
  EXPECT_GT(count(p, third_cell(0, 0, 3), text_colour), 10);
  EXPECT_GT(count(p, Box{0, 0, 640, 400}, text_colour), 3000);
  EXPECT_EQ(count(p, Box{0, 400, 640, 480}, text_colour), 0);
}

}  // namespace
