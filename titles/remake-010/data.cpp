// remake-010's data: 8 pages, the scroll text (length constant 100),
// the wobble phase keeps running when the text restarts.
#include "r010_data.h"
#include "slidepage.h"

namespace {

const char* line(int n) { return (const char*)(r010_pages + slidepage::LINE_LENGTH * n); }

const char* const text_pages[8] = {line(0), line(1), line(2), line(3), line(4), line(5), line(6), line(7)};

}  // namespace

// The checked texts hold exactly the pages and the scroll text (with its NUL)
// the record names.
static_assert(R010_PAGES_SIZE == slidepage::LINE_LENGTH * 8, "remake-010 has 8 lines of 30 characters");
static_assert(R010_SCROLL_SIZE == 100, "remake-010's scroll text has its length constant with the NUL");

extern const slidepage::SlideTitle slidepage_remake_010;
const slidepage::SlideTitle slidepage_remake_010 = {
    text_pages, 8, (const char*)r010_scroll, 100, 0,
    r010_logo, r010_logo_palette, (int)(R010_LOGO_PALETTE_SIZE / 3),
    r010_page_font, r010_scroll_font,
};
