// remake-007's data: the page, the scroll text (length constant 656), fonts,
// pictures, and the shared colour table (the logo's 16 entries, then the
// backdrop's from entry 16 on).
#include <cstring>

#include "backdrop.h"
#include "r007_data.h"

namespace {

const char* line(int n) { return (const char*)(r007_page + backdrop::PAGE_COLUMNS * n); }
const char* const text_pages[backdrop::PAGE_LINES] = {line(0), line(1), line(2), line(3),
                                                      line(4), line(5), line(6), line(7)};

unsigned char colours[256 * 3];
int make_colours() {
  memcpy(colours, r007_logo_palette, R007_LOGO_PALETTE_SIZE < 48 ? R007_LOGO_PALETTE_SIZE : 48);
  size_t rest = R007_BACKDROP_PALETTE_SIZE < sizeof colours - 48 ? R007_BACKDROP_PALETTE_SIZE : sizeof colours - 48;
  memcpy(colours + 48, r007_backdrop_palette, rest);
  return 16 + (int)(rest / 3);
}

}  // namespace

// The checked texts hold exactly the page and the scroll text (plus its NUL)
// the record names.
static_assert(R007_PAGE_SIZE == backdrop::PAGE_LINES * backdrop::PAGE_COLUMNS, "remake-007 has 8 lines of 20");
static_assert(R007_SCROLL_SIZE == 656 + 1, "remake-007's scroll text has its length constant");

extern const backdrop::BackdropTitle backdrop_remake_007;
const backdrop::BackdropTitle backdrop_remake_007 = {
    text_pages, (const char*)r007_scroll, 656,
    r007_logo, r007_backdrop, r007_foreground, colours, make_colours(),
    r007_page_font, (int)(R007_PAGE_FONT_SIZE / 256),
    r007_scroll_font, (int)(R007_SCROLL_FONT_SIZE / (48 * 52)),
};
