// remake-004's data: 7 pages, the scroll text (length constant 121),
// the wobble phase goes back to 0 when the text restarts.
#include "r004_data.h"
#include "slidepage.h"

namespace {

const char* line(int n) { return (const char*)(r004_pages + slidepage::LINE_LENGTH * n); }

const char* const text_pages[7] = {line(0), line(1), line(2), line(3), line(4), line(5), line(6)};

}  // namespace

// The checked texts hold exactly the pages and the scroll text (with its NUL)
// the record names.
static_assert(R004_PAGES_SIZE == slidepage::LINE_LENGTH * 7, "remake-004 has 7 lines of 30 characters");
static_assert(R004_SCROLL_SIZE == 121, "remake-004's scroll text has its length constant with the NUL");

extern const slidepage::SlideTitle slidepage_remake_004;
const slidepage::SlideTitle slidepage_remake_004 = {
    text_pages, 7, (const char*)r004_scroll, 121, 1,
    r004_logo, r004_logo_palette, (int)(R004_LOGO_PALETTE_SIZE / 3),
    r004_page_font, r004_scroll_font,
};
