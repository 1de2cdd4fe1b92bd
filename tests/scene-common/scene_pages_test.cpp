// The page finder of the page-text families: where pages start, the limit,
// a text that ends without its last page end, and an empty text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_common.h"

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

}  // namespace
