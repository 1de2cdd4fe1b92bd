// remake-011's data: 8 pages, the scroll text (length constant 103),
// the wobble phase goes back to 0 when the text restarts.
#include "r011_data.h"
#include "slidepage.h"

namespace {

const char* line(int n) { return (const char*)(r011_pages + slidepage::LINE_LENGTH * n); }

const char* const text_pages[8] = {line(0), line(1), line(2), line(3), line(4), line(5), line(6), line(7)};

}  // namespace

// The checked texts hold exactly the pages and the scroll text (with its NUL)
// the record names.
static_assert(R011_PAGES_SIZE == slidepage::LINE_LENGTH * 8, "remake-011 has 8 lines of 30 characters");
static_assert(R011_SCROLL_SIZE == 103, "remake-011's scroll text has its length constant with the NUL");

extern const slidepage::SlideTitle slidepage_remake_011;
const slidepage::SlideTitle slidepage_remake_011 = {
    text_pages, 8, (const char*)r011_scroll, 103, 1,
    r011_logo, r011_logo_palette, (int)(R011_LOGO_PALETTE_SIZE / 3),
    r011_page_font, r011_scroll_font,
};
