// remake-002's data: 9 pages, the scroll text (length constant 216),
// the wobble phase keeps running when the text restarts.
#include "r002_data.h"
#include "slidepage.h"

namespace {

const char* line(int n) { return (const char*)(r002_pages + slidepage::LINE_LENGTH * n); }

const char* const text_pages[9] = {line(0), line(1), line(2), line(3), line(4), line(5), line(6), line(7), line(8)};

}  // namespace

// The checked texts hold exactly the pages and the scroll text (with its NUL)
// the record names.
static_assert(R002_PAGES_SIZE == slidepage::LINE_LENGTH * 9, "remake-002 has 9 lines of 30 characters");
static_assert(R002_SCROLL_SIZE == 216, "remake-002's scroll text has its length constant with the NUL");

extern const slidepage::SlideTitle slidepage_remake_002;
const slidepage::SlideTitle slidepage_remake_002 = {
    text_pages, 9, (const char*)r002_scroll, 216, 0,
    r002_logo, r002_logo_palette, (int)(R002_LOGO_PALETTE_SIZE / 3),
    r002_page_font, r002_scroll_font,
};
