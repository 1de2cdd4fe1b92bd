#include <gtest/gtest.h>

#include "gfx_fade.h"

TEST(AmigaFade, OneStepPerComponent) {
  EXPECT_EQ(gfx_fade_amiga_color(0xFFF, 0x000), 0x111);
  EXPECT_EQ(gfx_fade_amiga_color(0x000, 0xFFF), 0xEEE);
  EXPECT_EQ(gfx_fade_amiga_color(0x5A3, 0x5A3), 0x5A3);
  EXPECT_EQ(gfx_fade_amiga_color(0x0F0, 0xF0F), 0xE1E);
  EXPECT_EQ(gfx_fade_amiga_color(0x123, 0x1234) & ~0xFFF, 0);
}

TEST(AmigaFade, BlackToOrangeTakesFifteenSteps) {
  AmigaColor c = 0x000;
  int steps = 0;
  while (c != 0xF80) {
    c = gfx_fade_amiga_color(0xF80, c);
    ++steps;
    if (steps == 8) {
      EXPECT_EQ(c, 0x880);
    }
    ASSERT_LE(steps, 15);
  }
  EXPECT_EQ(steps, 15);
}
