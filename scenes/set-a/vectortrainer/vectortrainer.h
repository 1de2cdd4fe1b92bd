// The vector trainer: two yellow lines brighten and part to open a dark blue
// band; then an animated logo (six frames of one picture) sways from side to
// side, a red cube rotates and moves toward and away from the viewer, colour
// lines run along the band and a trainer page shows three options that F1,
// F2 and F3 switch between "YEP" and "NOP".
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "shell.h"

namespace vectortrainer {

constexpr int PAGE_COLUMNS = 40, PAGE_LINES = 16, PAGE_CHARS = PAGE_COLUMNS * PAGE_LINES;
constexpr int OPTION_COLUMN = 32, OPTION_FIRST_LINE = 6, OPTION_COUNT = 3;
constexpr int FONT_SHEET_WIDTH = 944, FONT_GLYPHS = 59;
constexpr int SMALL_LOGO_WIDTH = 128, SMALL_LOGO_HEIGHT = 45, SMALL_LOGO_FLASH_ENTRY = 7;
constexpr int LINES_1 = 232, LINES_2 = 174;
constexpr int PICTURE_WIDTH = 896, PICTURE_HEIGHT = 576;

struct VectorTrainerTitle {
  const unsigned char* picture;  // the PNG
  int picture_size;
  const char* page;              // 640 characters
  const unsigned char* font;     // sheet 944 x 8 of colour indices, glyph = character - 32
  const unsigned char* font_palette;
  int font_colours;
  const unsigned char* small_logo;  // 128 x 45 colour indices
  const unsigned char* small_palette;
  int small_colours;
  const unsigned char* lines_1;  // 232 colours as big-endian 0x0RGB words
  const unsigned char* lines_2;  // 174 colours
};
extern const VectorTrainerTitle* title;

extern unsigned char object_buffer[512 * 512 * 4];
extern unsigned char text_buffer[512 * 512 * 4];
extern unsigned char logo_buffer[1024 * 1024 * 4];

extern int aga;                    // the start-up dialog's "AGA" box
extern HWND trainer_window;        // the title's window, as its procedure last saw it
extern int scene_ready;
extern int opening;
extern float line_countdown;
extern int line_brightness;
extern float top_line, bottom_line;
extern float phase_1, phase_2;
extern int options[OPTION_COUNT];
extern int panel_height;
extern int text_dirty, page_printed, logo_uploaded;
extern int scene_x;

// Cube.
extern Vertex3 cube_vertices[8];
extern ProjectedPoint cube_projected[8];
extern FaceRecord cube_faces[6];
extern float rotated_z[8];
extern float angles[3];
extern float distance, minimum_distance, distance_step;
extern int object_x, object_y;
extern unsigned char shade_table[16][3];

// Logo animation.
extern float logo_alpha, flash_counter, frame_countdown;
extern int flashing, flash_rising, logo_frame, logo_column, logo_row, sway, sway_step;
extern unsigned char small_palette[16][3];

void scene_init();
int scene_draw();

void scene_vectrainer_reset();
void scene_vectrainer_layout();
void scene_vectrainer_opening(float step);
void scene_vectrainer_print_page();
void scene_vectrainer_toggle_option(int index);
void scene_vectrainer_draw_small_logo();
void scene_vectrainer_animate(float step);
void scene_vectrainer_cube(float step);
int scene_vectrainer_face_red(int shade_red);  // after the distance darkening

LRESULT CALLBACK scene_vectrainer_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK scene_vectrainer_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

int vectortrainer_title_main(const VectorTrainerTitle* data);

}  // namespace vectortrainer
