// remake-003's data: 9 pages, the scroll text (length constant 121),
// the wobble phase goes back to 0 when the text restarts.
#include "r003_data.h"
#include "slidepage.h"

namespace {

const char* line(int n) { return (const char*)(r003_pages + slidepage::LINE_LENGTH * n); }

const char* const text_pages[9] = {line(0), line(1), line(2), line(3), line(4), line(5), line(6), line(7), line(8)};

}  // namespace

// The checked texts hold exactly the pages and the scroll text (with its NUL)
// the record names.
static_assert(R003_PAGES_SIZE == slidepage::LINE_LENGTH * 9, "remake-003 has 9 lines of 30 characters");
static_assert(R003_SCROLL_SIZE == 121, "remake-003's scroll text has its length constant with the NUL");

extern const slidepage::SlideTitle slidepage_remake_003;
const slidepage::SlideTitle slidepage_remake_003 = {
    text_pages, 9, (const char*)r003_scroll, 121, 1,
    r003_logo, r003_logo_palette, (int)(R003_LOGO_PALETTE_SIZE / 3),
    r003_page_font, r003_scroll_font,
};
