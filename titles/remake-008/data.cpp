// remake-008's data: the page, the scroll text (length constant 549), fonts,
// pictures, and the shared colour table (the logo's 16 entries, then the
// backdrop's from entry 16 on).
#include <cstring>

#include "backdrop.h"
#include "r008_data.h"

namespace {

const char* line(int n) { return (const char*)(r008_page + backdrop::PAGE_COLUMNS * n); }
const char* const text_pages[backdrop::PAGE_LINES] = {line(0), line(1), line(2), line(3),
                                                      line(4), line(5), line(6), line(7)};

unsigned char colours[256 * 3];
int make_colours() {
  memcpy(colours, r008_logo_palette, R008_LOGO_PALETTE_SIZE < 48 ? R008_LOGO_PALETTE_SIZE : 48);
  size_t rest = R008_BACKDROP_PALETTE_SIZE < sizeof colours - 48 ? R008_BACKDROP_PALETTE_SIZE : sizeof colours - 48;
  memcpy(colours + 48, r008_backdrop_palette, rest);
  return 16 + (int)(rest / 3);
}

}  // namespace

// The checked texts hold exactly the page and the scroll text (plus its NUL)
// the record names.
static_assert(R008_PAGE_SIZE == backdrop::PAGE_LINES * backdrop::PAGE_COLUMNS, "remake-008 has 8 lines of 20");
static_assert(R008_SCROLL_SIZE == 549 + 1, "remake-008's scroll text has its length constant");

extern const backdrop::BackdropTitle backdrop_remake_008;
const backdrop::BackdropTitle backdrop_remake_008 = {
    text_pages, (const char*)r008_scroll, 549,
    r008_logo, r008_backdrop, r008_foreground, colours, make_colours(),
    r008_page_font, (int)(R008_PAGE_FONT_SIZE / 256),
    r008_scroll_font, (int)(R008_SCROLL_FONT_SIZE / (48 * 52)),
};
