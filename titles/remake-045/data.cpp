// remake-045's data: 17 lines of 88 characters, the font and the logo.
#include "info.h"
#include "r045_data.h"

extern const info::InfoData info_remake_045;
const info::InfoData info_remake_045 = {
    &info::INFO_LAYOUT_045, r045_logo, r045_font, (int)(R045_FONT_SIZE / 64), (const char*)r045_text,
};
