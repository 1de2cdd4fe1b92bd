// remake-487's data: one page of 12 x 40 characters, the 8 x 6 font, the
// picture of 32-bit words and the 33 colours of the gradient.
#include "pageflip.h"
#include "r487_data.h"

static_assert(R487_PICTURE_SIZE == 320u * 88u * 4u, "remake-487's picture has 320 x 88 words");

namespace {

const char* const pages[1] = {(const char*)r487_page};

}  // namespace

extern const pageflip::PageflipData pageflip_remake_487;
const pageflip::PageflipData pageflip_remake_487 = {
    nullptr, nullptr, r487_font, (int)(R487_FONT_SIZE / 48), pages, r487_colours, r487_picture, 1,
};
