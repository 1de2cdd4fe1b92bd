// The picture pages' state: the picture's fade-in and 3 s hold, the
// brightening that ends on colour 15's red, the pages' fade in, 5 s hold and
// fade out, the clicks the fades refuse (the page's fade-in too), the music watch on row 61 in any
// order, the fade to black and the end; the page glyphs and their clip.
#include <gtest/gtest.h>

#include <cstring>

#include "pagescroll.h"
#include "../fake_clock.h"

extern const pagescroll::PagescrollData pagescroll_remake_123;

using namespace pagescroll;

namespace {

class PagescrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pagescroll_data = &pagescroll_remake_123;
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    display_ready = 1;
    scene_pagescroll_setup();
    music_on = 1;  // the tests never start the player
  }
  // One frame of the main loop and the scene's state steps, at 60 fps.
  void frame(uint32_t position = 0) {
    fake_clock::step(60);
    scene_pagescroll_before_draw();
    scene_pagescroll_sync(position);
    scene_pagescroll_page_step();
  }
  int frames_until(int* flag, int want, int limit = 5000) {
    int n = 0;
    while (*flag != want && n < limit) frame(), n++;
    return n;
  }
  const unsigned char* picture_px(int x, int y) { return picture_buffer + 4 * (x + 512 * y); }
  const unsigned char* page_px(int x, int y) { return page_buffer + 4 * (x + 256 * y); }
};

int red(AmigaColor c) { return ((c >> 8) & 15) * 17; }

TEST_F(PagescrollTest, PictureBlockInColourZeroWithThePictureCentred) {
  const unsigned char* c0 = picture_px(0, 0);
  EXPECT_EQ(c0[0], red(pagescroll_remake_123.dark[0]));
  EXPECT_EQ(c0[3], 255);
  EXPECT_EQ(picture_px(359, 287)[3], 255);
  EXPECT_EQ(picture_px(360, 10)[3], 0);
  EXPECT_EQ(picture_px(10, 288)[3], 0);
  // Picture pixel (x, y) at block (68 + x, 71 + y) in the dark set.
  for (int y = 0; y < 145; y += 12)
    for (int x = 0; x < 224; x += 9) {
      int index = pagescroll_remake_123.picture[y * 224 + x] & 15;
      ASSERT_EQ(picture_px(68 + x, 71 + y)[0], red(pagescroll_remake_123.dark[index])) << x << "," << y;
    }
  fullscreen = 1;
  scene_pagescroll_setup();
  EXPECT_EQ(block_w, 320);
  EXPECT_EQ(block_h, 240);
  int index = pagescroll_remake_123.picture[0] & 15;
  EXPECT_EQ(picture_px(48, 47)[0], red(pagescroll_remake_123.dark[index]));
  EXPECT_EQ(picture_px(320, 10)[3], 0);
}

TEST_F(PagescrollTest, FadeInHoldBrighteningAndPages) {
  EXPECT_NEAR(frames_until(&picture_fade_in, 0), 50, 1);  // alpha 0.02 a frame (summed in floats)
  EXPECT_EQ(picture_alpha, 1.0f);
  EXPECT_EQ(hold_flag, 1);
  EXPECT_EQ(hold_length, 150);
  // The 3 s hold: strictly more than 180 frames, then the brightening.
  EXPECT_EQ(frames_until(&fade_a, 1), 181);
  // Colour 15's red, one nibble a frame from 0 to C, the first step in the
  // frame the hold ended.
  EXPECT_EQ(frames_until(&page_mode, 1), 11);
  EXPECT_EQ(colour_rgb[15][0], 204);
  EXPECT_EQ(fade_a, 0);
  // The first page is rendered in that frame, fades in over 50 and is held 5 s.
  EXPECT_EQ(page_rendered, 1);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(page_alpha, 0.0f);
  EXPECT_NEAR(frames_until(&page_fade_in, 0), 50, 1);
  EXPECT_EQ(hold_length, 250);
  EXPECT_EQ(frames_until(&page_fade_out, 1), 301);
  EXPECT_NEAR(frames_until(&page_rendered, 0), 50, 1);
  EXPECT_EQ(page_rendered, 0);
  frame();
  EXPECT_EQ(page_rendered, 1);
  EXPECT_EQ(page_index, 2);
}

TEST_F(PagescrollTest, ClicksDuringFadesOrBeforeThePagesDoNothing) {
  for (int f = 0; f < 40; f++) frame();
  scene_pagescroll_click();  // picture fading in
  EXPECT_EQ(fade_b, 0);
  frames_until(&fade_a, 1);
  scene_pagescroll_click();  // brightening
  EXPECT_EQ(fade_b, 0);
  frames_until(&page_mode, 1);
  frame();
  ASSERT_EQ(page_fade_in, 1);
  scene_pagescroll_click();  // the page fading in
  EXPECT_EQ(fade_b, 0);
  EXPECT_EQ(page_fade_out, 0);
  frames_until(&page_fade_in, 0);
  // A click while the page is held starts the exit: page out, colours back.
  scene_pagescroll_click();
  EXPECT_EQ(page_fade_out, 1);
  EXPECT_EQ(fade_b, 1);
  EXPECT_EQ(hold_flag, 0);
  // Refused again while those run.
  scene_pagescroll_click();
  EXPECT_EQ(fade_b, 1);
  int n = frames_until(&music_watch, 1);
  EXPECT_EQ(n, 12);  // colour 15's red back from C to 0, a nibble a frame
  EXPECT_EQ(colour_rgb[15][0], 0);
  // The page fades out to the end and stays rendered: no next page.
  frames_until(&page_fade_out, 0);
  EXPECT_EQ(page_alpha, 0.0f);
  EXPECT_EQ(page_rendered, 1);
  for (int f = 0; f < 400; f++) frame(0x00020000 | 60);
  EXPECT_EQ(page_rendered, 1);
  EXPECT_EQ(page_alpha, 0.0f);
  EXPECT_EQ(music_watch, 1);
}

TEST_F(PagescrollTest, RowSixtyOneInAnyOrderEndsTheMusicAndFadesToBlack) {
  struct {
    uint32_t position;
    bool ends;
  } cases[] = {{0x00020000 | 60, false}, {0x00070000 | 0, false}, {0x00050000 | 63, true}, {0x00000000 | 61, true},
               {0x00020000 | 61, true}};
  for (auto& c : cases) {
    scene_pagescroll_setup();
    music_watch = 1;
    scene_pagescroll_sync(c.position);
    EXPECT_EQ(fade_c, c.ends ? 1 : 0) << std::hex << c.position;
    EXPECT_EQ(music_watch, c.ends ? 0 : 1) << std::hex << c.position;
  }
  // The fade to black ends when colour 0's red is 0: 5 steps from the dark
  // set, the first in the frame that saw the row.
  int n = 0;
  while (!end_flag && n < 100) scene_pagescroll_sync(0), n++;
  EXPECT_EQ(n, 4);
  EXPECT_EQ(scene_pagescroll_end_test(), 1);
  for (int i = 0; i < 16; i++) EXPECT_EQ(colours[i], 0) << i;
}

TEST_F(PagescrollTest, PageGlyphsInBlackWithGlyphZeroForOthersAndTheClip) {
  page_index = 0;
  scene_pagescroll_render_page();
  const char* text = pagescroll_remake_123.pages;
  const unsigned char* font = pagescroll_remake_123.font;
  int wrong = 0, set = 0;
  for (int line = 0; line < 10; line++)
    for (int col = 0; col < 28; col++) {
      char c = text[line * 28 + col];
      const char* at = c == ' ' ? nullptr : strchr(PAGESCROLL_CHARSET, c);
      int glyph = at && at[1] ? (int)(at - PAGESCROLL_CHARSET) : 0;
      for (int y = 0; y < 5; y++)
        for (int x = 0; x < 8; x++) {
          bool on = c != ' ' && font[y * 400 + glyph * 8 + x];
          const unsigned char* p = page_px(8 * col + x, 12 * line + y);
          wrong += on ? !(p[0] == 0 && p[3] == 255) : p[3] != 0;
          set += on;
        }
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(set, 300);
  // A character outside the charset draws glyph 0 ("A"); nothing beyond 224 x 145.
  static char custom[2240];
  memset(custom, ' ', sizeof custom);
  custom[0] = '#';
  PagescrollData d = pagescroll_remake_123;
  d.pages = custom;
  pagescroll_data = &d;
  page_index = 0;
  scene_pagescroll_render_page();
  for (int y = 0; y < 5; y++)
    for (int x = 0; x < 8; x++) EXPECT_EQ(page_px(x, y)[3], font[y * 400 + x] ? 255 : 0);
  for (int y = 0; y < 145; y++)
    for (int x = 224; x < 256; x++) ASSERT_EQ(page_px(x, y)[3], 0);
  pagescroll_data = &pagescroll_remake_123;
}

}  // namespace
