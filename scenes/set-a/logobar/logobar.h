// The logo bar: one band across the middle of a black screen, a dark blue box
// between two light bars, and a small one-colour logo line in a green gradient
// over a bluish drop shadow, shown at double size. Nothing moves.
#pragma once

#include "shell.h"

namespace logobar {

constexpr int LOGOBAR_BUFFER_WIDTH = 512;
constexpr int LOGOBAR_LOGO_WIDTH = 80, LOGOBAR_LOGO_HEIGHT = 11;
constexpr int LOGOBAR_ROWS = 12;  // buffer rows uploaded

extern const unsigned char* logobar_logo;  // 80 x 11, nonzero = set (title data)
extern const unsigned char LOGOBAR_ROW_COLOURS[LOGOBAR_LOGO_HEIGHT][3];

extern unsigned char logobar_buffer[LOGOBAR_BUFFER_WIDTH * 512 * 4];
extern int logobar_changed;
extern int quad_x, quad_y, quad_width, quad_height, bar_row_1, bar_row_2;

void scene_init();
int scene_draw();
void scene_logobar_draw_logo();
void scene_logobar_layout(int width, int height);

}  // namespace logobar
