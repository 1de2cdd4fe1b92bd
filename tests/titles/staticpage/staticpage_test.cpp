// The line web's sine table and its first frame (all phases 0: the first line
// a single point at (125, 125)), the phases' wrap; the page of each form.
#include <gtest/gtest.h>

#include "staticpage.h"

// Calls the scene functions directly and reads back the globals they share: the sine table, the
// phases and the RGBA page buffer. Each test first resets with its own title, since the later
// calls take no title themselves.
extern const staticpage::StaticPageTitle staticpage_remake_386;
extern const staticpage::StaticPageTitle staticpage_remake_398;

namespace staticpage {
namespace {

TEST(StaticPage, WebTableFirstFrameAndPhases) {
  scene_staticpage_reset(&staticpage_remake_386);
  EXPECT_EQ(web_sine[0], 125);
  EXPECT_EQ(web_sine[128], 250);
  // A full turn is 512 entries around 125: a quarter, 128, gives 125 + 125 and three quarters,
  // 384, gives 125 - 125.
  EXPECT_EQ(web_sine[384], 0);
  frame_speed = 1.0f;
  scene_web_step();
  const unsigned char* p = rgba_pixel(page_buffer, 125, 125);
  EXPECT_EQ(p[0], 68);
  EXPECT_EQ(p[1], 85);
  EXPECT_EQ(p[2], 102);
  EXPECT_EQ(web_phases[0], 3.0f);
  EXPECT_EQ(web_phases[2], 1.0f);
  // At 3 a step the first phase passes 511 after 171 steps, so 2000 steps take it through several
  // wraps.
  for (int k = 0; k < 2000; k++) {
    scene_web_step();
    for (float ph : web_phases) EXPECT_LE(scene_round(ph), 511);
  }
  int lit = 0;
  for (int y = 256; y < 512; y++)
    for (int x = 320; x < 512; x++) lit += rgba_pixel(page_buffer, x, y)[3] != 0;
  EXPECT_EQ(lit, 0) << "nothing right of column 319";
}

TEST(StaticPage, ShadedPageRowsTakeTheirShades) {
  scene_staticpage_reset(&staticpage_remake_398);
  scene_print_page();
  static const int SHADES[16] = {255, 238, 221, 204, 187, 170, 153, 136, 119, 102, 85, 68, 51, 34, 17, 17};
  int checked = 0;
  for (int line = 0; line < 11; line++)
    for (int r = 0; r < 16; r++)
      for (int x = 0; x < 320; x++) {
        const unsigned char* p = rgba_pixel(page_buffer, x, 17 * line + r);
        if (!p[3]) continue;
        EXPECT_EQ(p[0], SHADES[r]) << "line " << line << " row " << r;
        checked++;
      }
  // Transparent pixels are skipped above, so without this count an empty page would pass.
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace staticpage
