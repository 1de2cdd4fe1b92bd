// remake-039's data: one page of 12 x 40 characters, the 8 x 6 font, the logo
// with its palette and the 33 colours of the gradient.
#include "pageflip.h"
#include "r039_data.h"

namespace {

const char* const pages[1] = {(const char*)r039_page};

}  // namespace

extern const pageflip::PageflipData pageflip_remake_039;
const pageflip::PageflipData pageflip_remake_039 = {
    r039_logo, r039_logo_palette, r039_font, (int)(R039_FONT_SIZE / 48), pages, r039_colours, nullptr, 0,
};
