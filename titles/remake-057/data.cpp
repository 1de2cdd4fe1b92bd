// remake-057's data: 20 lines of 80 characters, the font and the logo.
#include "info.h"
#include "r057_data.h"

extern const info::InfoData info_remake_057;
const info::InfoData info_remake_057 = {
    &info::INFO_LAYOUT_047, r057_logo, r057_font, (int)(R057_FONT_SIZE / 64), (const char*)r057_text,
};
