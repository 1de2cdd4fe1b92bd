// remake-049's data: 21 lines of 80 characters, the font and the logo.
#include "info.h"
#include "r049_data.h"

extern const info::InfoData info_remake_049;
const info::InfoData info_remake_049 = {
    &info::INFO_LAYOUT_049, r049_logo, r049_font, (int)(R049_FONT_SIZE / 64), (const char*)r049_text,
};
