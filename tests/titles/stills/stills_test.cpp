// Each still picture goes into a buffer (and texture) of its width's size:
// index 0 transparent, every other index its palette colour with alpha 255;
// three pictures into their own rows; nothing beside or below. The quad's
// place in each mode, and the curtain's pace at three frame rates.
#include <gtest/gtest.h>

#include <string>

#include "stills.h"

#define MEMBER(n) extern const stills::StillsTitle stills_remake_##n;
MEMBER(192) MEMBER(193) MEMBER(201) MEMBER(214) MEMBER(230) MEMBER(232) MEMBER(238)
#undef MEMBER

namespace stills {
namespace {

const StillsTitle* const MEMBERS[] = {&stills_remake_192, &stills_remake_193, &stills_remake_201, &stills_remake_214,
                                      &stills_remake_230, &stills_remake_232, &stills_remake_238};

std::string member_name(const ::testing::TestParamInfo<const StillsTitle*>& i) {
  return std::string("remake") + (i.param->name + 7);
}

class StillsTest : public ::testing::TestWithParam<const StillsTitle*> {
 protected:
  void TearDown() override { fullscreen = 0; }
};

// The picture and its first buffer row for every buffer row that holds one
// (null elsewhere).
const StillsPicture* picture_at(const StillsTitle* t, int y, int* first) {
  int starts[3] = {0, 0, 0};
  int count = 1;
  if (t->form == STILLS_THREE) {
    starts[1] = t->pictures[0].rows;
    starts[2] = fullscreen ? 205 : 210;
    count = 3;
  }
  for (int k = 0; k < count; k++)
    if (y >= starts[k] && y < starts[k] + t->pictures[k].rows) {
      *first = starts[k];
      return &t->pictures[k];
    }
  return nullptr;
}

void expect_buffer_holds_pictures(const StillsTitle* t) {
  int transparent = 0, coloured = 0;
  for (int y = 0; y < picture_buffer.width; y++)
    for (int x = 0; x < picture_buffer.width; x++) {
      const unsigned char* p = rgba_pixel(picture_buffer, x, y);
      int first = 0;
      const StillsPicture* pic = x < t->picture_width ? picture_at(t, y, &first) : nullptr;
      if (!pic) {
        ASSERT_EQ(p[3], 0) << x << "," << y;
        continue;
      }
      const int v = pic->pixels[(y - first) * t->picture_width + x];
      ASSERT_LT(v, pic->colours);
      if (v == 0) {
        ASSERT_EQ(p[3], 0);
        transparent++;
        continue;
      }
      ASSERT_EQ(p[3], 255);
      ASSERT_EQ(p[0], pic->palette[3 * v]);
      ASSERT_EQ(p[1], pic->palette[3 * v + 1]);
      ASSERT_EQ(p[2], pic->palette[3 * v + 2]);
      coloured++;
    }
  EXPECT_GT(transparent, 1000) << "the background shows through";
  EXPECT_GT(coloured, 5000);
}

TEST_P(StillsTest, PicturesIntoTheirRows) {
  const StillsTitle* t = GetParam();
  for (int full : {0, 1}) {
    fullscreen = full;
    scene_stills_reset(t);
    EXPECT_EQ(picture_buffer.width, t->picture_width == 320 ? 512 : 1024);
    expect_buffer_holds_pictures(t);
    EXPECT_EQ(texture_dirty, 1) << "uploaded on the first drawn frame";
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, StillsTest, ::testing::ValuesIn(MEMBERS), member_name);

// Where each member's quad stands in a 720 x 576 window and on its screen.
TEST(StillsPlace, QuadInEachMode) {
  struct Case {
    const StillsTitle* t;
    int full_w, full_h;
    int x, y, w, h, dy;                  // windowed
    int full_x, full_y, full_qw, full_qh;  // full screen
  } cases[] = {
      {&stills_remake_192, 800, 600, 40, 32, 640, 512, 0, 25, 0, 750, 600},
      {&stills_remake_193, 800, 600, 40, 32, 640, 512, 0, 25, 0, 750, 600},
      {&stills_remake_201, 800, 600, 40, 32, 640, 512, 0, 25, 0, 750, 600},
      {&stills_remake_230, 800, 600, 40, 32, 640, 512, 0, 25, 0, 750, 600},
      {&stills_remake_214, 640, 480, 200, 178, 320, 220, 8, 160, 130, 320, 220},
      {&stills_remake_232, 640, 480, 40, 32, 640, 512, 0, 0, 0, 640, 512},
      {&stills_remake_238, 640, 480, 40, 32, 640, 512, 0, 0, -16, 640, 512},
  };
  for (const Case& c : cases) {
    scene_stills_reset(c.t);
    EXPECT_EQ(c.t->fullscreen_width, c.full_w) << c.t->name;
    EXPECT_EQ(c.t->fullscreen_height, c.full_h) << c.t->name;
    EXPECT_EQ(c.t->quad_dy, c.dy) << c.t->name;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    scene_stills_centre();
    EXPECT_EQ(centre_x, c.x) << c.t->name;
    EXPECT_EQ(centre_y, c.y) << c.t->name;
    EXPECT_EQ(shown_w, c.w) << c.t->name;
    EXPECT_EQ(shown_h, c.h) << c.t->name;
    window_width = c.full_w;
    window_height = c.full_h;
    fullscreen = 1;
    scene_stills_centre();
    EXPECT_EQ(centre_x, c.full_x) << c.t->name;
    EXPECT_EQ(centre_y, c.full_y) << c.t->name;
    EXPECT_EQ(shown_w, c.full_qw) << c.t->name;
    EXPECT_EQ(shown_h, c.full_qh) << c.t->name;
  }
  fullscreen = 0;
}

// At the design rate the curtain grows two rows every third frame from -10:
// -10, -8, ... 232 by frame 363. At ten times the rate (a tenth of the speed
// factor) and a third of it (three times) it has grown as much after the
// same time. A curtain that is no longer revealing stays as it is.
TEST(StillsCurtain, TwoRowsEveryThirdFrameAtEveryRate) {
  scene_stills_reset(&stills_remake_238);
  EXPECT_EQ(curtain.revealing, 1);
  EXPECT_EQ(curtain.shown, -10);
  frame_speed = 1.0f;
  for (int f = 1; f <= 363; f++) {
    EXPECT_EQ(scene_curtain_step(), 0);
    ASSERT_EQ(curtain.shown, -10 + 2 * (f / 3)) << "frame " << f;
  }
  EXPECT_EQ(curtain.shown, 232);
  EXPECT_EQ(curtain.revealing, 1);

  struct Rate {
    float speed;
    int frames_per_20th;  // frames in 1/20 s
  } rates[] = {{0.1f, 30}, {3.0f, 1}};
  for (const Rate& r : rates) {
    scene_stills_reset(&stills_remake_238);
    frame_speed = r.speed;
    for (int twentieth = 1; twentieth <= 121; twentieth++) {
      for (int k = 0; k < r.frames_per_20th; k++) scene_curtain_step();
      ASSERT_EQ(curtain.shown, -10 + 2 * twentieth) << "speed " << r.speed << " at " << twentieth << "/20 s";
    }
  }

  curtain.revealing = 0;
  curtain.shown = 233;
  frame_speed = 1.0f;
  EXPECT_EQ(scene_curtain_step(), 0);
  EXPECT_EQ(curtain.shown, 233);
}

}  // namespace
}  // namespace stills
