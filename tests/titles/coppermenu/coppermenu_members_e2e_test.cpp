// The set-D members of the fading-window and copper-band menus run headless
// once each: the fading window's bands in the member's colours with the leave
// row tinted and a click there ending the program after the fade-out (any
// click in the plain members); the copper members' pointer at their own menu
// top and the information page after the leave row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

// Each test starts one title's program with scripted input, then judges it by its exit code and by
// the coloured pixels in pictures saved at chosen frames. Two tables feed the two suites, so one
// test body serves all rows of its table. Table rows are scene positions; the bodies double them
// and add the scene's place in the picture before reading pixels.
const std::string BIN = std::string(TITLES_BIN) + "/";
// The 640 x 512 scene is centred in a 720 x 576 window: (720 - 640) / 2 = 40 and (576 - 512) / 2 =
// 32.
const int CX = 40, CY = 32;

// p is 0xRRGGBB and must have its top byte clear, since red is not masked. A channel may be off by
// 2: 0x646688 still matches 102, 102, 136.
bool near(unsigned p, int r, int g, int b) {
  return std::abs((int)(p >> 16) - r) <= 2 && std::abs((int)((p >> 8) & 255) - g) <= 2 && std::abs((int)(p & 255) - b) <= 2;
}

struct FadeMember {
  const char* title;
  int leave_row;      // -1: the plain page
  int outer[3], inner[3];
};

void PrintTo(const FadeMember& m, std::ostream* os) { *os << m.title; }

const FadeMember FADE_MEMBERS[] = {
    {"remake-353", 6, {102, 102, 136}, {85, 85, 119}}, {"remake-362", 6, {102, 102, 136}, {85, 85, 119}},
    {"remake-371", 11, {102, 102, 136}, {85, 85, 119}}, {"remake-374", 5, {102, 102, 136}, {85, 85, 119}},
    {"remake-394", 5, {102, 102, 136}, {85, 85, 119}}, {"remake-378", 5, {102, 102, 136}, {85, 85, 119}},
    {"remake-359", -1, {136, 136, 102}, {119, 119, 85}}, {"remake-363", -1, {0, 136, 102}, {0, 119, 85}},
};

class FadeMembers : public ::testing::TestWithParam<FadeMember> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(FadeMembers, BandsLeaveRowAndFadeOut) {
  const FadeMember& m = GetParam();
  std::string shot = tmp_path(std::string(m.title) + "-150.png"), late = tmp_path(std::string(m.title) + "-390.png");
  // A late picture left by an earlier run would fail the check that the program ended before frame
  // 390. Frame 150 lies after the 128-frame fade-in and before the click, so the bands have their
  // full colours.
  remove_files({shot, late});
  // The cursor far down (the leave row in the menu members), a click at 160.
  title_run::Run r = run(BIN + m.title, "frames=400;input=5:move:300:560,160:lclick:300:560;shot=150:" + shot + ",390:" + late,
                         std::string(m.title) + "-run");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(late)) << m.title << ": the fade-out from 161 ends the program by 290";
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int oy = CY + scene_dy(p, 576);
  EXPECT_TRUE(near(p.pixel(2, oy - 20), m.outer[0], m.outer[1], m.outer[2])) << m.title << std::hex << " " << p.pixel(2, oy - 20);
  EXPECT_TRUE(near(p.pixel(2, oy + 300), m.inner[0], m.inner[1], m.inner[2])) << m.title;
  int tinted = 0;
  if (m.leave_row >= 0) {
    int y0 = oy + 2 * (67 + 8 * m.leave_row);
    for (int y = y0; y < y0 + 16; y++)
      for (int x = CX; x < CX + 640; x++) tinted += near(p.pixel(x, y), 187, 187, 221);
    EXPECT_GT(tinted, 50) << m.title << ": the leave row tinted";
  } else {
    for (int y = oy; y < oy + 512; y++)
      for (int x = CX; x < CX + 640; x++) tinted += near(p.pixel(x, y), 187, 187, 221);
    EXPECT_EQ(tinted, 0) << m.title << ": no highlight";
  }
}

// The suffix drops "remake-" and leaves "353": gtest names may not hold a hyphen, and substr
// throws on a title shorter than 7 characters.
INSTANTIATE_TEST_SUITE_P(SetD, FadeMembers, ::testing::ValuesIn(FADE_MEMBERS),
                         [](const ::testing::TestParamInfo<FadeMember>& i) { return std::string(i.param.title).substr(7); });

struct CopperMember {
  const char* title;
  int top, leave;
};

void PrintTo(const CopperMember& m, std::ostream* os) { *os << m.title; }

const CopperMember COPPER_MEMBERS[] = {{"remake-354", 122, 3}, {"remake-372", 138, 1}, {"remake-385", 130, 2}};

class CopperMembers : public ::testing::TestWithParam<CopperMember> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(CopperMembers, PointerAtTheMenuTopLeaveRowAndEnd) {
  const CopperMember& m = GetParam();
  std::string a = tmp_path(std::string(m.title) + "-30.png"), b = tmp_path(std::string(m.title) + "-60.png");
  remove_files({a, b});
  // The cursor on the first row's line, then far down (the leave row), two clicks.
  std::string y0 = std::to_string(m.top), y1 = "560";
  // Frame 30 shows the pointer before the move at 40; frame 60 shows the page opened by the click
  // at 50, before the click at 70.
  title_run::Run r = run(BIN + m.title,
                         "frames=200;input=5:move:300:" + y0 + ",40:move:300:" + y1 + ",50:lclick:300:" + y1 + ",70:lclick:300:" + y1 +
                             ";shot=30:" + a + ",60:" + b,
                         std::string(m.title) + "-run");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture menu, info;
  ASSERT_TRUE(menu.load(a));
  ASSERT_TRUE(info.load(b));
  const int oy = CY + scene_dy(menu, 576);
  // 0x99FF00 counts as the pointer's colour; 0xFFFF00 does not, its red being above 153.
  auto green = [](unsigned p) { return p != 0 && (p & 0xFF) == 0 && ((p >> 8) & 255) >= 187 && (p >> 16) <= 153; };
  int at_top = 0, after = 0;
  for (int y = oy + 2 * m.top; y < oy + 2 * m.top + 10; y++)
    for (int x = CX + 60; x < CX + 76; x++) at_top += green(menu.pixel(x, y));
  // The same columns over rows 100 to 499, which take in the menu top and the leave row: 2 * (122
  // + 8 * 3) = 292 for remake-354, and 292 for the other two as well.
  for (int y = oy + 100; y < oy + 500; y++)
    for (int x = CX + 60; x < CX + 76; x++) after += green(info.pixel(x, y));
  EXPECT_GT(at_top, 15) << m.title << ": the pointer at the menu top";
  EXPECT_EQ(after, 0) << m.title << ": no pointer on the information page";
}

INSTANTIATE_TEST_SUITE_P(SetD, CopperMembers, ::testing::ValuesIn(COPPER_MEMBERS),
                         [](const ::testing::TestParamInfo<CopperMember>& i) { return std::string(i.param.title).substr(7); });

}  // namespace
