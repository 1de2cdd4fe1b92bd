// remake-018's data: fonts, pictures, texts, the gradient and the module, all
// drawn and written at build time.
#include "demo.h"
#include "r018_data.h"

static const char* page(int k) { return (const char*)r018_end_pages + k * demo::END_LINES * demo::END_COLUMNS; }

extern const demo::DemoTitle demo_remake_018;
const demo::DemoTitle demo_remake_018 = {
    .boot_font = {r018_boot_font, 1536, 8, 8},
    .boot_gadget = r018_gadget,
    .boot_sizer = r018_sizer,
    .boot_title = (const char*)r018_boot_title,
    .boot_lines = (const char*)r018_boot_text,
    .page_font = {r018_page_font, 776, 8, 8},
    .tall_font = {r018_tall_font, 480, 8, 16},
    .white_font = {r018_white_font, 760, 16, 16},
    .gradient = r018_gradient,
    .greetings = (const char*)r018_greetings,
    .reveal_picture = {r018_reveal, r018_reveal_palette, 148, 148, 32},
    .reveal_pages = (const char*)r018_reveal_text,
    .end_logo = {r018_end_logo, r018_end_palette, 320, 81, 32},
    .end_pages = {page(0), page(1), page(2), page(3), page(4), page(5), page(5)},
    .spin_pages = (const char*)r018_spin_pages,
    .coloured_font = {r018_coloured_font, 944, 16, 16},
    .text_pages = (const char*)r018_text_pages,
    .page_logo = {r018_page_logo, r018_page_logo_palette, 320, 58, 32},
    .wave_pages = (const char*)r018_wave_pages,
    .wave_logo = {r018_wave_logo, r018_wave_logo_palette, 320, 87, 32},
    .wave_colours = r018_wave_colours,
    .vector_pages = (const char*)r018_vector_pages,
    .hex_scroll = (const char*)r018_hex_scroll,
    .hex_font = {r018_hex_font, 480, 8, 9},
    .hex_font_palette = r018_hex_font_palette,
    .hex_font_colours = 4,
    .sprite_picture = {r018_sprite_picture, r018_sprite_palette, 320, 247, (int)R018_SPRITE_PALETTE_SIZE / 3},
    .sprite_sheets = {{r018_sprite_a, r018_sprite_palette, 160, 155, (int)R018_SPRITE_PALETTE_SIZE / 3},
                      {r018_sprite_b, r018_sprite_palette, 384, 40, (int)R018_SPRITE_PALETTE_SIZE / 3},
                      {r018_sprite_c, r018_sprite_palette, 16, 384, (int)R018_SPRITE_PALETTE_SIZE / 3}},
    .scroll_font = {r018_scroll_font, 760, 16, 9},
    .sprite_scroll = (const char*)r018_sprite_scroll,
    .sprite_scroll_length = (int)R018_SPRITE_SCROLL_SIZE,
    // x, y, frame row, horizontal and vertical index, their steps, the horizontal
    // limit and restart x, the vertical limit and restart y, the x and y addends.
    .ball_records = {{0, 0, 0, 0, 0, 1, 2, 606, 0, 91, 50, 0, 0},
                     {0, 0, 1, 60, 30, 2, 1, 606, 0, 91, 50, 16, 0},
                     {0, 0, 2, 120, 60, 1, 1, 606, 0, 91, 50, 8, 0},
                     {0, 0, 0, 200, 10, 2, 2, 606, 0, 91, 50, 24, 58},
                     {0, 0, 1, 300, 45, 1, 2, 606, 0, 91, 50, 32, 58}},
    .zoom_picture = {r018_zoom, r018_zoom_palette, 240, 112, 32},
    .star_classes = r018_star_classes,
    .module = r018_module,
    .module_size = (int)R018_MODULE_SIZE,
};

static_assert(R018_BOOT_FONT_SIZE == 1536 * 8, "the boot font is 192 glyphs of 8 x 8 side by side");
static_assert(R018_PAGE_FONT_SIZE == 776 * 8, "the page font is 97 glyphs of 8 x 8 side by side");
static_assert(R018_TALL_FONT_SIZE == 480 * 16, "the tall font is 60 glyphs of 8 x 16 side by side");
static_assert(R018_WHITE_FONT_SIZE == 760 * 16, "the white font sheet is 760 pixels wide");
static_assert(R018_GADGET_SIZE == 51 * 20 && R018_SIZER_SIZE == 14 * 16, "gadget sizes");
static_assert(R018_GREETINGS_SIZE == 28 * 40, "28 lines of 40");
static_assert(R018_REVEAL_SIZE == 148 * 148 && R018_REVEAL_TEXT_SIZE == 2 * 4 * 26, "part 10 data");
static_assert(R018_END_LOGO_SIZE == 320 * 81 && R018_END_PAGES_SIZE == 6 * 5 * 15, "part 11 data");
static_assert(R018_COLOURED_FONT_SIZE == 944 * 16 && R018_SPIN_PAGES_SIZE == 5 * 30, "part 0 data");
static_assert(R018_STAR_CLASSES_SIZE == demo::STARS, "one speed class a star");
static_assert(R018_TEXT_PAGES_SIZE == 3 * 5 * 20 && R018_PAGE_LOGO_SIZE == 320 * 58, "parts 1, 5, 9 data");
static_assert(R018_WAVE_PAGES_SIZE == 4 * 2 * 16 && R018_WAVE_LOGO_SIZE == 320 * 87, "part 3 data");
static_assert(R018_WAVE_COLOURS_SIZE == 2 * demo::WAVE_COLOURS, "135 wave colour words");
static_assert(R018_HEX_FONT_SIZE == 480 * 9 && R018_HEX_FONT_PALETTE_SIZE == 4 * 3, "part 6 font");
static_assert(R018_ZOOM_SIZE == 240 * 112, "part 8 picture");
static_assert(R018_SPRITE_PICTURE_SIZE == 320 * 247 && R018_SPRITE_PALETTE_SIZE % 3 == 0 &&
                  R018_SPRITE_PALETTE_SIZE <= 32 * 3, "part 4 picture of up to 32 colours");
static_assert(R018_SPRITE_A_SIZE == 160 * 155 && R018_SPRITE_B_SIZE == 384 * 40 && R018_SPRITE_C_SIZE == 16 * 384,
              "part 4 sprite sheets");
static_assert(R018_SCROLL_FONT_SIZE == 760 * 9 && R018_SPRITE_SCROLL_SIZE == 1618, "part 4 font and scroll text");
static_assert(R018_GRADIENT_SIZE == 2 * demo::GRADIENT_ENTRIES, "225 gradient words");
