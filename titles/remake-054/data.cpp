// remake-054's data: the sine table, five pages and the title's record.
#include "r054_data.h"
#include "sinebars.h"

namespace {

// Two periods of 128 steps of the bounce curve, read mod 255.
const unsigned char sine_table[255] = {
    48, 45, 42, 39, 37, 34, 32, 29, 27, 25, 23, 21, 19, 17, 15, 14,
    12, 11, 9, 8, 7, 6, 5, 4, 3, 2, 2, 1, 1, 0, 0, 0,
    0, 2, 5, 7, 9, 11, 13, 16, 18, 20, 22, 25, 27, 29, 31, 33,
    35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 58, 60, 62, 63,
    65, 67, 68, 70, 71, 73, 74, 75, 76, 78, 79, 80, 81, 82, 83, 84,
    85, 86, 87, 87, 88, 89, 89, 90, 90, 91, 91, 91, 92, 92, 92, 92,
    92, 92, 92, 91, 90, 89, 88, 87, 86, 84, 82, 80, 78, 76, 74, 72,
    70, 68, 66, 64, 62, 60, 58, 56, 54, 53, 52, 51, 50, 49, 48, 48,
    48, 45, 42, 39, 37, 34, 32, 29, 27, 25, 23, 21, 19, 17, 15, 14,
    12, 11, 9, 8, 7, 6, 5, 4, 3, 2, 2, 1, 1, 0, 0, 0,
    0, 2, 5, 7, 9, 11, 13, 16, 18, 20, 22, 25, 27, 29, 31, 33,
    35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 58, 60, 62, 63,
    65, 67, 68, 70, 71, 73, 74, 75, 76, 78, 79, 80, 81, 82, 83, 84,
    85, 86, 87, 87, 88, 89, 89, 90, 90, 91, 91, 91, 92, 92, 92, 92,
    92, 92, 92, 91, 90, 89, 88, 87, 86, 84, 82, 80, 78, 76, 74, 72,
    70, 68, 66, 64, 62, 60, 58, 56, 54, 53, 52, 51, 50, 49, 48,
};
const char* page(int n) { return (const char*)(r054_pages + sinebars::SINEBARS_PAGE_LINES * sinebars::SINEBARS_PAGE_COLUMNS * n); }

const char* const pages[6] = {page(0), page(1), page(2), page(3), page(4), nullptr};

}  // namespace

extern const sinebars::SinebarsData sinebars_remake_054;
const sinebars::SinebarsData sinebars_remake_054 = {
    r054_segments, r054_logo, r054_bars_a, r054_bars_b, sine_table,
    r054_font, (int)(R054_FONT_SIZE / 64), pages,
};
