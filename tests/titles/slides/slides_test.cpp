// The title slide's state: the bar colours, the shadowed strip, the flyer
// slots with their path, frames and characters, the colour rotation, the
// placement, and the exit hook stopping the tune that was started.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "sc68host.h"
#include "slides.h"

extern const slides::SlidesData slides_remake_110, slides_remake_138;

using namespace slides;

namespace {

// The music of the exit-hook test plays on the automation mode's device.
const bool automation_set = [] {
  setenv("REMAKE_AUTOMATION", "fps=50", 1);
  return true;
}();

struct Flyer {
  int x, y, size, glyph;
};
std::vector<Flyer> flyers;
void record(int x, int y, int size, int glyph) { flyers.push_back({x, y, size, glyph}); }

class SlidesTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&slides_remake_110); }
  void use(const SlidesData* d, int full = 0) {
    slides_data = d;
    fullscreen = full;
    window_width = full ? 640 : 720;
    window_height = full ? 480 : 576;
    frame_speed = 1.0f;
    scene_slides_setup();
  }
  void tick() {
    flyer_ticks = 1.0f;
    flyers.clear();
    scene_slides_flyers_step(record);
  }
};

TEST_F(SlidesTest, PlacementAndBarColours) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(band_bottom, 251);
  EXPECT_EQ(line_offset, 4);
  const struct {
    int i, g, b;
  } bars[] = {{0, 0, 1}, {14, 0, 15}, {15, 1, 15}, {29, 15, 15}, {30, 14, 15}, {44, 0, 15}, {45, 0, 14}, {58, 0, 1}};
  for (const auto& c : bars) {
    EXPECT_EQ(bar_colours[c.i][0], 0) << c.i;
    EXPECT_EQ(bar_colours[c.i][1], c.g) << c.i;
    EXPECT_EQ(bar_colours[c.i][2], c.b) << c.i;
  }
  use(&slides_remake_110, 1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(band_bottom, 239);
  EXPECT_EQ(line_offset, 1);
}

// One set mask pixel gives the face (2) on itself, the dark shadow (3) one
// pixel down and right and the edge (1) two down and right.
TEST_F(SlidesTest, TheShadowedStrip) {
  static unsigned char mask[SLIDES_STRIP_W * SLIDES_STRIP_H];
  memset(mask, 0, sizeof mask);
  mask[3 * SLIDES_STRIP_W + 5] = 1;
  mask[4 * SLIDES_STRIP_W + 6] = 1;  // on (5, 3)'s shadow, and its own shadow under (5, 3)'s edge
  SlidesData d = slides_remake_110;
  d.strip_mask = mask;
  slides_data = &d;
  memset(strip_buffer, 0, sizeof strip_buffer);
  scene_slides_build_strip();
  auto at = [](int x, int y) {
    const unsigned char* p = strip_buffer + 4 * (y * SLIDES_STRIP_W + x);
    return (unsigned)p[0] << 16 | (unsigned)p[1] << 8 | p[2];
  };
  EXPECT_EQ(at(5, 3), 0xCC99FFu);  // face
  EXPECT_EQ(at(6, 4), 0x9966CCu);  // shadow of (5, 3): the face of (6, 4) does not cover it
  EXPECT_EQ(at(7, 5), 0x9966CCu);  // edge of (5, 3) on the shadow of (6, 4)
  EXPECT_EQ(at(8, 6), 0x663399u);  // edge of (6, 4)
  EXPECT_EQ(at(4, 3), 0u);
  slides_data = &slides_remake_110;
}

TEST_F(SlidesTest, FlyerSizes) {
  EXPECT_EQ(scene_slides_flyer_size(0), 16);
  for (int f = 1; f <= 12; f++) EXPECT_EQ(scene_slides_flyer_size(f), 15 - f);
  EXPECT_EQ(scene_slides_flyer_size(13), 0);
}

// At start every slot shows the blank glyph; the first character enters
// after 5 ticks in slot 77, the next 5 ticks later in slot 76; a frame takes
// at most one tick.
TEST_F(SlidesTest, TheStreamFillsIn) {
  for (int k = 0; k < SLIDES_SLOTS; k++) EXPECT_EQ(slots[k].glyph, SLIDES_BLANK_FLYER);
  flyer_ticks = 3.0f;
  scene_slides_flyers_step(nullptr);
  EXPECT_EQ(flyer_ticks, 0.0f);
  EXPECT_EQ(slots[0].x_index, 11.0f);
  scene_slides_flyers_step(nullptr);
  EXPECT_EQ(slots[0].x_index, 11.0f);
  for (int t = 1; t < 4; t++) tick();
  EXPECT_EQ(slots[77].glyph, SLIDES_BLANK_FLYER);
  tick();
  EXPECT_EQ(slots[77].glyph, 'h' - 'a');  // "hello ..."
  EXPECT_EQ(slots[77].x_index, 0.0f);
  for (int t = 0; t < 5; t++) tick();
  EXPECT_EQ(slots[76].glyph, 'e' - 'a');
  // Every slot is drawn at the path's place: 144 + 2 x path, 181 + 2 x path.
  for (const Flyer& f : flyers) {
    EXPECT_GE(f.x, centre_x + 144 - 2);
    EXPECT_LE(f.x, centre_x + 144 + 2 * 255);
    EXPECT_EQ(f.size, 16);
  }
}

// A slot's frame grows every 28 ticks, the flyer shrinking until frame 13,
// where it is no longer drawn; the slot takes its next character when its x
// runs off the path's 400 steps.
TEST_F(SlidesTest, AFlyerShrinksAndTheSlotRestarts) {
  for (int t = 0; t < 5; t++) tick();
  ASSERT_EQ(slots[77].frame, 0);
  const int first = slots[77].glyph;
  for (int t = 0; t < 28; t++) tick();
  EXPECT_EQ(slots[77].frame, 1);
  for (int t = 0; t < 28 * 12; t++) tick();
  EXPECT_EQ(slots[77].frame, 13);
  for (int t = 0; t < 28; t++) tick();
  EXPECT_EQ(slots[77].frame, 13);
  const int after = 5 + 28 * 14;
  for (int t = after; t < 405; t++) tick();
  EXPECT_EQ(slots[77].frame, 0);
  EXPECT_NE(slots[77].glyph, first);
}

// Spaces and characters outside the charset (capitals too) take the blank
// glyph 53; the text wraps at its length.
TEST_F(SlidesTest, FlyerCharacters) {
  static const char text[] = "a Zb ";
  SlidesData d = slides_remake_110;
  d.flyer_text = text;
  d.flyer_length = 5;
  slides_data = &d;
  flyer_position = 0;
  const int expected[] = {0, SLIDES_SPACE_FLYER, SLIDES_SPACE_FLYER, 1, SLIDES_SPACE_FLYER, 0};
  for (int e : expected) EXPECT_EQ(scene_slides_next_char(), e);
  slides_data = &slides_remake_110;
}

// The colours rotate by one place when the countdown (2.0, less 0.5 a frame)
// reaches 0: after 4 frames, then every 8.
TEST_F(SlidesTest, TheLineColoursRotate) {
  scene_slides_convert_colours();
  unsigned char first[3], second[3];
  memcpy(first, line_rgb[0], 3);
  memcpy(second, line_rgb[1], 3);
  for (int f = 0; f < 3; f++) scene_slides_rotate_colours();
  EXPECT_EQ(memcmp(line_rgb[0], first, 3), 0);
  scene_slides_rotate_colours();
  EXPECT_EQ(memcmp(line_rgb[0], second, 3), 0);
  EXPECT_EQ(memcmp(line_rgb[SLIDES_LINE_COLOURS - 1], first, 3), 0);
  for (int f = 0; f < 7; f++) scene_slides_rotate_colours();
  EXPECT_EQ(memcmp(line_rgb[0], second, 3), 0);
  scene_slides_rotate_colours();
  EXPECT_NE(memcmp(line_rgb[0], second, 3), 0);
  // 12-bit colours: each nibble times 17.
  EXPECT_EQ(line_rgb[SLIDES_LINE_COLOURS - 2][0], 0xF * 17);
}

// The SC68 member's tune starts whatever the dialog's music choice; its exit
// hook stops it, also after a normal start (music flag 0).
TEST_F(SlidesTest, TheExitHookStopsTheTuneThatWasStarted) {
  use(&slides_remake_138);
  no_music = 0;
  sc68host_start(slides_remake_138.tune, slides_remake_138.tune_size);
  ASSERT_NE(sc68_device, nullptr);
  scene_slides_stop_music();
  EXPECT_EQ(sc68_device, nullptr);
}

}  // namespace
