// remake-005's page (19 lines, '_' after each) and font.
#include <cstring>

#include "copper.h"
#include "r005_data.h"

namespace {

char lines[copper::PAGE_LINES][48];
const char* text_pages[copper::PAGE_LINES];

// Splits the checked page into its NUL-terminated lines.
bool split_page() {
  const char* at = (const char*)r005_page;
  for (int i = 0; i < copper::PAGE_LINES; i++) {
    const char* end = strchr(at, '_');
    size_t n = end ? (size_t)(end - at) : strlen(at);
    if (n >= sizeof lines[i]) n = sizeof lines[i] - 1;
    memcpy(lines[i], at, n);
    lines[i][n] = 0;
    text_pages[i] = lines[i];
    at = end ? end + 1 : at + n;
  }
  return true;
}
const bool page_split = split_page();

}  // namespace

extern const copper::CopperTitle copper_remake_005;
const copper::CopperTitle copper_remake_005 = {text_pages, r005_font};
