// The bands scene's tables: the font's alphabet and widths, the bands'
// speeds and greys, and the gradient band's runs of rows.
#include "ddbands.h"

namespace ddbands {

// Holds constant data that the scene looks up by index. A character's place in the alphabet is
// also its index into the widths, and adding up the widths before it gives its first column in the
// font picture, so both tables must keep the same order. The band rows are used in drawing order,
// and the gradient runs are unrolled into one colour a row at start-up.
const char PROP_ALPHABET[FONT_GLYPHS + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 1234567890#$.!'@";

const int PROP_WIDTHS[FONT_GLYPHS] = {
    16, 16, 16, 16, 16, 16, 16, 16, 8,  16, 16, 16, 24, 16, 15, 16, 20, 16, 16, 16, 16, 16,  // A to V
    24, 16, 16, 16,                                                                          // W to Z
    24,                                                                                      // space
    12, 16, 16, 16, 17, 16, 15, 16, 16, 16,                                                  // 1 to 0
    37, 37, 10, 12, 17, 0};                                                                  // # $ . ! ' @

// Later bands are drawn over earlier ones, so the fastest and brightest lies in front. Each
// reflection is 51 darker than its band.
const BandRow BAND_TABLE[BANDS] = {{1, 68, 17}, {2, 85, 34}, {3, 102, 51}, {4, 119, 68}, {5, 136, 85}, {6, 153, 102}};

constexpr uint32_t rgb(int r, int g, int b) { return (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b; }

// The rows add up to 126, which fills GRADIENT_ROWS exactly; the unrolling stops there, so longer
// runs would be cut off.
const GradientRun GRADIENT_RUNS[GRADIENT_RUN_COUNT] = {
    {rgb(0, 0, 17), 5},    {rgb(0, 0, 34), 5},      {rgb(0, 0, 51), 5},      {rgb(0, 0, 68), 4},
    {rgb(0, 0, 85), 4},    {rgb(0, 0, 102), 4},     {rgb(0, 0, 119), 3},     {rgb(0, 0, 136), 3},
    {rgb(0, 0, 153), 3},   {rgb(0, 0, 170), 2},     {rgb(0, 0, 187), 2},     {rgb(0, 0, 204), 1},
    {rgb(0, 0, 221), 1},   {rgb(0, 0, 238), 1},     {rgb(0, 0, 255), 1},     {rgb(0, 17, 255), 1},
    {rgb(0, 34, 255), 1},  {rgb(0, 51, 255), 1},    {rgb(0, 68, 255), 1},    {rgb(0, 85, 255), 1},
    {rgb(0, 102, 255), 1}, {rgb(0, 119, 255), 1},   {rgb(0, 136, 255), 1},   {rgb(0, 153, 255), 1},
    {rgb(0, 170, 255), 1}, {rgb(0, 187, 255), 1},   {rgb(0, 204, 255), 1},   {rgb(0, 221, 255), 1},
    {rgb(0, 238, 255), 1}, {rgb(0, 255, 255), 22},  {rgb(136, 136, 136), 1}, {rgb(119, 119, 119), 1},
    {rgb(0, 153, 153), 1}, {rgb(0, 136, 136), 2},   {rgb(0, 119, 136), 2},   {rgb(0, 102, 136), 2},
    {rgb(0, 85, 136), 2},  {rgb(0, 68, 136), 2},    {rgb(0, 51, 136), 2},    {rgb(0, 34, 136), 2},
    {rgb(0, 17, 136), 2},  {rgb(0, 0, 136), 2},     {rgb(0, 0, 119), 2},     {rgb(0, 0, 102), 2},
    {rgb(0, 0, 85), 3},    {rgb(0, 0, 68), 3},      {rgb(0, 0, 51), 3},      {rgb(0, 0, 34), 3},
    {rgb(0, 0, 17), 9},
};

}  // namespace ddbands
