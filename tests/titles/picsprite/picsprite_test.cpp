// The rising-picture screen's state: the rise (in place in the 44th frame,
// the stamp then replaced by the sprite's own quads), the sine table, the
// sprite's path and its angles at any speed, the stamp's shadow cut (teal
// only, none under index 3), the scroller's spacing and charset, and that the
// tune it starts is stopped at exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "picsprite.h"
#include "sc68host.h"
#include "scene_common.h"
#include "scene_lookup.h"
#include "shell.h"

extern const picsprite::PicspriteData picsprite_remake_082, picsprite_remake_177;

using namespace picsprite;

namespace {

const unsigned char* image(int x, int y) { return picsprite_image + 4 * (x + PS_IMAGE_W * y); }

class PicspriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picsprite_data = &picsprite_remake_082;
    window_width = 736;
    window_height = 576;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_picsprite_setup();
  }
};

TEST_F(PicspriteTest, PlacedInTheWindowAndInFullScreen) {
  EXPECT_EQ(centre_x, 48);
  EXPECT_EQ(centre_y, 32);
  fullscreen = 1;
  window_width = 640;
  window_height = 480;
  scene_picsprite_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  fullscreen = 0;
}

// 170, 166, ..., 2, -2: in the 43rd frame the window starts two rows above
// the picture and the sprite is still the stamp; in the 44th it is in place.
TEST_F(PicspriteTest, PictureIsInPlaceInThe44thFrame) {
  EXPECT_EQ(restamp_pending, 1);
  for (int f = 1; f <= 43; f++) EXPECT_EQ(scene_picsprite_picture_step(), 0) << f;
  EXPECT_EQ(scroll_in, -2.0f);
  EXPECT_EQ(restamp_pending, 1);
  EXPECT_EQ(scene_picsprite_picture_step(), 1);
  EXPECT_EQ(scroll_in, 0.0f);
  EXPECT_EQ(restamp_pending, 0);
  EXPECT_EQ(picture_dirty, 1);
  EXPECT_EQ(path_angle_x, 1.5f);
  EXPECT_EQ(path_angle_y, 4.0f);
}

TEST_F(PicspriteTest, SineTableKeepsItsOddEntriesAndItsSecondHalf) {
  EXPECT_EQ(sine_table[90], 180);
  EXPECT_EQ(sine_table[30], 90);
  EXPECT_EQ(sine_table[14], 43);   // 43.5 rounded up, then one less
  EXPECT_EQ(sine_table[166], 43);
  EXPECT_EQ(sine_table[270], -180);
  EXPECT_EQ(sine_table[180 + 14], -43);
}

// Sways by about 50 pixels (period 240 frames), bobs by about 17 rows
// (period 90); the angles stay in 0..360 at any speed.
TEST_F(PicspriteTest, SpritePathAndItsAngles) {
  float x_low = 1e9f, x_high = -1e9f, y_low = 1e9f, y_high = -1e9f;
  for (int f = 0; f < 240; f++) {
    scene_picsprite_path_step();
    x_low = std::min(x_low, sprite_x), x_high = std::max(x_high, sprite_x);
    y_low = std::min(y_low, sprite_y), y_high = std::max(y_high, sprite_y);
  }
  EXPECT_EQ(x_low, 56.0f - 51.0f);
  EXPECT_EQ(x_high, 56.0f + 50.0f);
  EXPECT_EQ(y_low, 32.0f - 17.0f);
  EXPECT_EQ(y_high, 32.0f + 16.0f);
  for (float speed : {0.3f, 90.0f, 1000.0f, 123456.0f}) {
    frame_speed = speed;
    for (int f = 0; f < 50; f++) {
      scene_picsprite_path_step();
      ASSERT_LT(std::lround(path_angle_x), 360) << speed;
      ASSERT_GE(std::lround(path_angle_x), 0) << speed;
      ASSERT_LT(std::lround(path_angle_y), 360) << speed;
    }
  }
}

// The stamp cuts the shadow only into teal (green 119) pixels and not under
// sprite pixels of index 3; the conversion without it restores the picture.
TEST_F(PicspriteTest, StampShadowCutsOnlyTealPixels) {
  const unsigned char* sprite = picsprite_data->sprite;
  int cut = 0, cut_elsewhere = 0, sprite_shadows = 0, index3 = 0;
  for (int y = 0; y < PS_PICTURE_H; y++)
    for (int x = 0; x < PS_PICTURE_W; x++) {
      const unsigned char* p = image(x, PS_PICTURE_ROW + y);
      if (p[0] == 0 && p[1] == 68 && p[2] == 68) {
        cut++;
        int k = picsprite_data->picture[y * PS_PICTURE_W + x];
        cut_elsewhere += k != 4;  // only the teal entry is cut
      }
    }
  EXPECT_GT(cut, 100);
  EXPECT_EQ(cut_elsewhere, 0);
  for (int j = 0; j < PS_SPRITE_H; j++)
    for (int i = 0; i < PS_SPRITE_W; i++) {
      int k = sprite[j * PS_SPRITE_W + i];
      unsigned char a = image(i, PS_SHADOW_ROW + j)[3];
      sprite_shadows += a == 255;
      index3 += k == 3;
      EXPECT_EQ(a, k && k != 3 ? 255 : 0);
    }
  EXPECT_GT(sprite_shadows, 200);
  EXPECT_GT(index3, 0);
  scene_picsprite_convert_picture(0);
  for (int y = 0; y < PS_PICTURE_H; y++)
    for (int x = 0; x < PS_PICTURE_W; x++) {
      const unsigned char* p = image(x, PS_PICTURE_ROW + y);
      ASSERT_FALSE(p[1] == 68 && p[2] == 68);
    }
}

// A glyph every 33 steps; a character outside the charset scrolls as a
// space; after the last character the text starts again.
TEST_F(PicspriteTest, ScrollerSpacingAndCharset) {
  for (int s = 0; s < 32; s++) scene_scroll_step();
  EXPECT_EQ(scroll_pos, 0);
  scene_scroll_step();
  EXPECT_EQ(scroll_pos, 1);
  for (int s = 0; s < 33; s++) scene_scroll_step();
  EXPECT_EQ(scroll_pos, 2);
  for (int s = 0; s < 33 * 257; s++) scene_scroll_step();
  EXPECT_EQ(scroll_pos, 0);
  EXPECT_EQ(scene_charset_index('a', PS_CHARSET, PS_SPACE), PS_SPACE);
  EXPECT_EQ(scene_charset_index(' ', PS_CHARSET, PS_SPACE), PS_SPACE);
  EXPECT_EQ(scene_charset_index('^', PS_CHARSET, PS_SPACE), 50);
  // Mask colours: 1 light grey, 3 mid grey, 2 by the row's shade, 0 clear.
  memset(scroll_mask, 2, sizeof scroll_mask);
  scroll_mask[0][0] = 1;
  scroll_mask[0][1] = 3;
  scroll_mask[0][2] = 0;
  scene_picsprite_convert_strip();
  auto at = [](int c, int r) { return scroll_image + 4 * (c + PS_SHOWN * r); };
  EXPECT_EQ(at(0, 0)[0], 204);
  EXPECT_EQ(at(1, 0)[0], 136);
  EXPECT_EQ(at(2, 0)[3], 0);
  EXPECT_EQ(at(5, 0)[0], 0);
  EXPECT_EQ(at(5, 0)[3], 255);
  EXPECT_EQ(at(5, 19)[0], 204);
  EXPECT_EQ(at(5, 12)[0], 85);
  EXPECT_EQ(at(5, 20)[0], 0);
}

// remake-177 scrolls its own 295 characters, naming it, with the picture,
// sprite and tune of remake-082: position 294 is the last before the text
// starts again.
TEST_F(PicspriteTest, SecondScrollTextRestartsAfterItsLastCharacter) {
  picsprite_data = &picsprite_remake_177;
  scene_picsprite_setup();
  EXPECT_EQ(picsprite_remake_177.scroll_length, 296);
  std::string text(picsprite_remake_177.scroll_text, 295);
  EXPECT_NE(text.find("REMAKE-177"), std::string::npos);
  EXPECT_NE(text, std::string(picsprite_remake_082.scroll_text, 259).substr(0, 295));
  EXPECT_EQ(memcmp(picsprite_remake_177.picture, picsprite_remake_082.picture, PS_PICTURE_W * PS_PICTURE_H), 0);
  EXPECT_EQ(memcmp(picsprite_remake_177.sprite, picsprite_remake_082.sprite, PS_SPRITE_W * PS_SPRITE_H), 0);
  ASSERT_EQ(picsprite_remake_177.tune_size, picsprite_remake_082.tune_size);
  EXPECT_EQ(memcmp(picsprite_remake_177.tune, picsprite_remake_082.tune, 11305), 0);
  for (int s = 0; s < 33 * 294; s++) scene_scroll_step();
  EXPECT_EQ(scroll_pos, 294);
  for (int s = 0; s < 33; s++) scene_scroll_step();
  EXPECT_EQ(scroll_pos, 0);
  picsprite_data = &picsprite_remake_082;
}

// Retro! clears the music flag, so the dialog-dependent stop would never stop
// the tune that scene_init started in every run: the exit stops it always.
TEST_F(PicspriteTest, ExitStopsTheTuneThatWasStarted) {
  EXPECT_EQ(picsprite_title.music_exit, &sc68host_stop_at_exit);
  EXPECT_EQ(picsprite_title.dialog_music_flag, &no_music);
}

TEST_F(PicspriteTest, FramesAtManySpeedsStayInsideTheBuffers) {
  for (float speed : {0.1f, 3.0f, 57.0f, 1000.0f}) {
    fast_frame = 1;
    frame_speed = speed;
    for (int f = 0; f < 200; f++) {
      scene_picsprite_picture_step();
      scene_scroll_timed_step(scroll_pacing, speed);
    }
  }
  fast_frame = 0;
}

}  // namespace
