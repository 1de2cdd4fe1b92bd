// The page finder of the page-text families: where pages start, the limit,
// a text that ends without its last page end, and an empty text; the pages
// past the last; the centring of lines on a grid, with and without the
// page's last line, within the slots; the page walk and the glyph writer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scene_common.h"
#include "scene_pages.h"

namespace {

TEST(ScenePages, StartsLimitAndEmptyText) {
  const struct {
    const char* text;
    char end;
    int most;
    std::vector<std::string> pages;  // each page from its start up to its end mark
  } cases[] = {
      {"AB~C~@D~@", '@', 8, {"AB~C~", "D~"}},
      {"one#two#three#", '#', 2, {"one", "two"}},
      {"one^two", '^', 8, {"one", "two"}},
      {"", '@', 8, {""}},
  };
  for (const auto& c : cases) {
    const char* starts[8] = {};
    const int n = scene_find_pages(c.text, c.end, c.most, starts);
    ASSERT_EQ(n, (int)c.pages.size()) << c.text;
    for (int i = 0; i < n; i++) {
      std::string page(starts[i]);
      page = page.substr(0, page.find(c.end));
      EXPECT_EQ(page, c.pages[i]) << c.text << " " << i;
    }
  }
}

TEST(ScenePages, StartsPastTheLastPageAreEmpty) {
  const char* pages[4] = {};
  scene_page_starts("A~@B~@", 4, pages);
  EXPECT_EQ(std::string(pages[1]), "B~@");
  EXPECT_STREQ(pages[2], "@");
  EXPECT_STREQ(pages[3], "@");
}

TEST(ScenePages, CentredLinesOnTheGrid) {
  const struct {
    const char* page;
    int slots;
    bool centre_last;
    int lines;
    std::vector<int> x;  // line_x after the call, from all -1
  } cases[] = {
      // 80 columns of 8: (80 - n) x 4; an empty line is centred too.
      {"AB~~ABCD~@", 4, false, 4, {312, 320, 304, -1}},
      {"AB~~ABCD~@", 4, true, 4, {312, 320, 304, 320}},
      // The last line without its '~', closed by '@' or by the text's end.
      {"ABCDEF~AB@", 4, false, 2, {296, -1, -1, -1}},
      {"ABCDEF~AB", 4, true, 2, {296, 312, -1, -1}},
      // Lines past the slots are counted, not stored.
      {"A~B~C~D~@", 2, true, 5, {316, 316, -1, -1}},
      {"@", 4, true, 1, {320, -1, -1, -1}},
  };
  for (const auto& c : cases) {
    int x[4] = {-1, -1, -1, -1};
    EXPECT_EQ(scene_page_centre_lines(c.page, '@', 80, 8, c.slots, x, c.centre_last), c.lines) << c.page;
    EXPECT_EQ(std::vector<int>(x, x + 4), c.x) << c.page << " " << c.centre_last;
  }
}

TEST(ScenePages, WalkGivesLineColumnAndGlyphWithinTheSlots) {
  std::string seen;
  scene_page_walk("AB~~C~D~@E", '@', 3, [&](int line, int column, int glyph) {
    seen += std::to_string(line) + std::to_string(column) + ":" + std::to_string(glyph) + " ";
  });
  EXPECT_EQ(seen, "00:33 01:34 20:35 ");  // 'A' - 32 = 33; line 3 is past the slots
}

TEST(ScenePages, GlyphSetPixelsOnlyClippedToTheArea) {
  // Two glyphs in a strip 16 wide: glyph 1 a diagonal.
  unsigned char font[8 * 16] = {};
  for (int i = 0; i < 8; i++) font[i * 16 + 8 + i] = 1;
  unsigned char pixels[16 * 12 * 4];
  memset(pixels, 7, sizeof pixels);
  const RgbaBuffer buffer = {pixels, 16, 12};
  const PageFont strip = {font, 16, 2};
  scene_page_put_glyph(buffer, strip, 1, 6, 2, 10, 12, 10, 20, 30);
  auto at = [&](int x, int y) { return rgba_pixel(buffer, x, y); };
  EXPECT_EQ(at(6, 2)[0], 10);
  EXPECT_EQ(at(9, 5)[2], 30);
  EXPECT_EQ(at(9, 5)[3], 255);
  EXPECT_EQ(at(10, 6)[0], 7);  // x 10 is outside the area 10 wide
  EXPECT_EQ(at(7, 2)[0], 7);   // a clear pixel is left as it is
  scene_page_put_glyph(buffer, strip, 2, 0, 0, 16, 12, 1, 1, 1);  // past the strip: nothing
  scene_page_put_glyph(buffer, strip, -1, 0, 0, 16, 12, 1, 1, 1);
  EXPECT_EQ(at(0, 0)[0], 7);
}

}  // namespace
