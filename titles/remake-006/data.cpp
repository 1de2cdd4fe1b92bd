// remake-006's data: 7 pages, the scroll text (length constant 190),
// the wobble phase goes back to 0 when the text restarts.
#include "r006_data.h"
#include "slidepage.h"

namespace {

const char* line(int n) { return (const char*)(r006_pages + slidepage::LINE_LENGTH * n); }

const char* const text_pages[7] = {line(0), line(1), line(2), line(3), line(4), line(5), line(6)};

}  // namespace

// The checked texts hold exactly the pages and the scroll text (with its NUL)
// the record names.
static_assert(R006_PAGES_SIZE == slidepage::LINE_LENGTH * 7, "remake-006 has 7 lines of 30 characters");
static_assert(R006_SCROLL_SIZE == 190, "remake-006's scroll text has its length constant with the NUL");

extern const slidepage::SlideTitle slidepage_remake_006;
const slidepage::SlideTitle slidepage_remake_006 = {
    text_pages, 7, (const char*)r006_scroll, 190, 1,
    r006_logo, r006_logo_palette, (int)(R006_LOGO_PALETTE_SIZE / 3),
    r006_page_font, r006_scroll_font,
};
