// remake-047's data: 20 lines of 80 characters, the font and the logo.
#include "info.h"
#include "r047_data.h"

extern const info::InfoData info_remake_047;
const info::InfoData info_remake_047 = {
    &info::INFO_LAYOUT_047, r047_logo, r047_font, (int)(R047_FONT_SIZE / 64), (const char*)r047_text,
};
