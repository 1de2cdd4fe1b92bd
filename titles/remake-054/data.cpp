// remake-054's data: the sine table, five pages and the title's record.
#include "r054_data.h"
#include "sinebars.h"

namespace {

// Two periods of 128 steps of the bounce curve, read mod 255.
const unsigned char sine_table[255] = {
    62, 59, 56, 53, 50, 47, 45, 42, 40, 37, 35, 33, 30, 28, 26, 24,
    22, 20, 19, 17, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3,
    2, 2, 1, 1, 1, 0, 0, 0, 0, 2, 4, 6, 7, 9, 11, 13,
    15, 16, 18, 20, 22, 24, 25, 27, 29, 30, 32, 34, 35, 37, 39, 40,
    42, 43, 45, 46, 48, 49, 50, 52, 53, 54, 56, 57, 58, 59, 60, 61,
    62, 63, 64, 65, 66, 67, 68, 69, 69, 70, 71, 71, 72, 72, 73, 73,
    74, 74, 74, 74, 75, 75, 75, 75, 75, 75, 75, 75, 74, 74, 73, 72,
    72, 71, 70, 69, 68, 68, 67, 66, 65, 65, 64, 63, 63, 62, 62, 62,
    62, 59, 56, 53, 50, 47, 45, 42, 40, 37, 35, 33, 30, 28, 26, 24,
    22, 20, 19, 17, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3,
    2, 2, 1, 1, 1, 0, 0, 0, 0, 2, 4, 6, 7, 9, 11, 13,
    15, 16, 18, 20, 22, 24, 25, 27, 29, 30, 32, 34, 35, 37, 39, 40,
    42, 43, 45, 46, 48, 49, 50, 52, 53, 54, 56, 57, 58, 59, 60, 61,
    62, 63, 64, 65, 66, 67, 68, 69, 69, 70, 71, 71, 72, 72, 73, 73,
    74, 74, 74, 74, 75, 75, 75, 75, 75, 75, 75, 75, 74, 74, 73, 72,
    72, 71, 70, 69, 68, 68, 67, 66, 65, 65, 64, 63, 63, 62, 62,
};
const char* page(int n) { return (const char*)(r054_pages + sinebars::SINEBARS_PAGE_LINES * sinebars::SINEBARS_PAGE_COLUMNS * n); }

const char* const pages[6] = {page(0), page(1), page(2), page(3), page(4), nullptr};

}  // namespace

extern const sinebars::SinebarsData sinebars_remake_054;
const sinebars::SinebarsData sinebars_remake_054 = {
    r054_segments, r054_logo, r054_bars_a, r054_bars_b, sine_table,
    r054_font, (int)(R054_FONT_SIZE / 64), pages,
};
