// remake-050's data: 17 lines of 88 characters, the font and the logo.
#include "info.h"
#include "r050_data.h"

extern const info::InfoData info_remake_050;
const info::InfoData info_remake_050 = {
    &info::INFO_LAYOUT_045, r050_logo, r050_font, (int)(R050_FONT_SIZE / 64), (const char*)r050_text,
};
