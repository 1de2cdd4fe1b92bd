// Parsing of the REMAKE_AUTOMATION value.
#include "remake_automation.h"

#include <gtest/gtest.h>

namespace {

TEST(AutomationConfig, FullValue) {
  AutomationConfig c;
  std::string err;
  ASSERT_TRUE(automation_parse(
      "fps=600;dialog=505,500;msgbox=no;frames=120;shot=10:a.png,20:b.png;wav=out.wav;"
      "input=30:key:0x1B:down,5:lclick:100:200,7:char:x,8:minimise,9:key:27:up",
      &c, &err))
      << err;
  EXPECT_EQ(c.fps, 600);
  EXPECT_EQ(c.dialog, (std::vector<int>{505, 500}));
  EXPECT_EQ(c.msgbox, "no");
  EXPECT_EQ(c.frames, 120);
  ASSERT_EQ(c.shots.size(), 2u);
  EXPECT_EQ(c.shots[1].frame, 20);
  EXPECT_EQ(c.shots[1].path, "b.png");
  EXPECT_EQ(c.wav, "out.wav");
  ASSERT_EQ(c.inputs.size(), 5u);
  // Sorted by frame, stable within a frame.
  EXPECT_EQ(c.inputs[0].frame, 5);
  EXPECT_EQ(c.inputs[0].kind, AutomationInput::LCLICK);
  EXPECT_EQ(c.inputs[0].a, 100);
  EXPECT_EQ(c.inputs[0].b, 200);
  EXPECT_EQ(c.inputs[1].kind, AutomationInput::CHAR);
  EXPECT_EQ(c.inputs[1].a, 'x');
  EXPECT_EQ(c.inputs[2].kind, AutomationInput::MINIMISE);
  EXPECT_EQ(c.inputs[4].kind, AutomationInput::KEY_DOWN);
  EXPECT_EQ(c.inputs[4].a, 27);
}

TEST(AutomationConfig, Defaults) {
  AutomationConfig c;
  std::string err;
  ASSERT_TRUE(automation_parse("", &c, &err));
  EXPECT_EQ(c.fps, 60);
  EXPECT_EQ(c.dialog, (std::vector<int>{500}));
  EXPECT_EQ(c.frames, 0);
  EXPECT_TRUE(c.msgbox.empty());
  EXPECT_TRUE(c.wav.empty());
}

TEST(AutomationConfig, MalformedValuesAreRefused) {
  const char* bad[] = {"colour=red", "fps=0",           "fps=x",          "frames=-1",
                       "msgbox=maybe", "shot=10",       "shot=x:a.png",   "dialog=5x",
                       "input=3:key:27:sideways", "input=3:lclick:1", "input=0:minimise",
                       "input=3:jump", "wav=",   "noequals",
                       // Coordinates beyond a mouse message's 16 bits, and a picture after the close.
                       "input=5:move:2147483647:-2147483647", "input=5:lclick:32768:0", "input=5:rdown:0:-32769",
                       "input=5:rup:99999999999:1", "frames=10;shot=11:a.png", "shot=5:a.png,11:b.png;frames=10",
                       // Blanks around a number, on either side.
                       "frames=60 ", "frames= 60", "fps=\t30", "input= 5:minimise", "input=5:move: 1:2",
                       "input=5:key: 27:down", "dialog=500, 501"};
  for (const char* text : bad) {
    AutomationConfig c;
    std::string err;
    EXPECT_FALSE(automation_parse(text, &c, &err)) << text;
    EXPECT_FALSE(err.empty()) << text;
  }
}

TEST(AutomationConfig, EdgesOfTheRangesAreTaken) {
  AutomationConfig c;
  std::string err;
  ASSERT_TRUE(automation_parse("shot=10:a.png;frames=10;input=1:move:-32768:32767,2:lclick:32767:-32768", &c, &err))
      << err;
  EXPECT_EQ(c.inputs[0].a, -32768);
  EXPECT_EQ(c.inputs[1].a, 32767);
  // Without frames= the program ends by itself, and any frame may be pictured.
  EXPECT_TRUE(automation_parse("shot=100000:a.png", &c, &err)) << err;
}

}  // namespace

TEST(AutomationConfig, ButtonHalves) {
  AutomationConfig c;
  std::string error;
  ASSERT_TRUE(automation_parse("input=3:ldown:10:20,4:lup:11:21,5:rdown:1:2,6:rup:1:2", &c, &error)) << error;
  ASSERT_EQ(c.inputs.size(), 4u);
  const AutomationInput::Kind kinds[] = {AutomationInput::LDOWN, AutomationInput::LUP, AutomationInput::RDOWN,
                                         AutomationInput::RUP};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(c.inputs[i].frame, 3 + i);
    EXPECT_EQ(c.inputs[i].kind, kinds[i]);
  }
  EXPECT_EQ(c.inputs[1].a, 11);
  EXPECT_EQ(c.inputs[1].b, 21);
  EXPECT_FALSE(automation_parse("input=3:ldown:10", &c, &error));
}
