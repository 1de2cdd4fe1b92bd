// remake-001's data: 8 pages, the scroll text (length constant 103),
// the wobble phase goes back to 0 when the text restarts.
#include "r001_data.h"
#include "slidepage.h"

namespace {

const char* line(int n) { return (const char*)(r001_pages + slidepage::LINE_LENGTH * n); }

const char* const text_pages[8] = {line(0), line(1), line(2), line(3), line(4), line(5), line(6), line(7)};

}  // namespace

// The checked texts hold exactly the pages and the scroll text (with its NUL)
// the record names.
static_assert(R001_PAGES_SIZE == slidepage::LINE_LENGTH * 8, "remake-001 has 8 lines of 30 characters");
static_assert(R001_SCROLL_SIZE == 103, "remake-001's scroll text has its length constant with the NUL");

extern const slidepage::SlideTitle slidepage_remake_001;
const slidepage::SlideTitle slidepage_remake_001 = {
    text_pages, 8, (const char*)r001_scroll, 103, 1,
    r001_logo, r001_logo_palette, (int)(R001_LOGO_PALETTE_SIZE / 3),
    r001_page_font, r001_scroll_font,
};
