// The shaded cube trainer: on a white ground a flat-shaded cube flies in
// from the distance, tumbles through six rotation phases and flies out
// again, endlessly; over it a fixed 40 x 25 menu page in one blue-grey, four
// blue-grey lines across the window, and two options that F1 and F2 toggle
// ("yes" / "no " beside their lines).
#pragma once

#include "litcube.h"
#include "scene_common.h"
#include "shell.h"

namespace cubemenu {

using namespace litcube;

constexpr int MENU_CHARS = 1000, MENU_COLUMNS = 40, MENU_TOP = 258, MENU_ROW_PITCH = 9;
constexpr int PHASES = 8;
extern const char MENU_CHARSET[];  // 60 characters, '@' twice (the first counts)
extern const unsigned char MENU_COLOUR[3];

struct CubeMenuTitle {
  const char* menu;           // 1000 characters, 25 rows of 40
  const unsigned char* font;  // 60 glyphs of 8 x 8 side by side (480 bytes a row), 1 = set
  const unsigned char* module;  // Future Composer "SMOD"
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};
extern const CubeMenuTitle* title;

struct MotionPhase {
  float rate_a, rate_b, rate_c, distance_step;
  int length;
};
extern const MotionPhase PHASE_TABLE[PHASES];

extern unsigned char scene_buffer[512 * 512 * 4];
extern const RgbaBuffer BUFFER;
extern Cube cube;
extern const CubeView VIEW;
extern unsigned char cube_shades[16][3];
extern int phase_index;
extern float phase_counter;
extern int trainer_options[2];  // the F1 and F2 options

void scene_cubemenu_plot(int x, int y, int r, int g, int b, int span_mode);
void scene_cubemenu_init_object();
void scene_cubemenu_print_menu();
void scene_cubemenu_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
void scene_cubemenu_toggle_option(int option);
void scene_cubemenu_draw_object();
void scene_cubemenu_draw_lines();

// Everything scene_init does after the music and the texture.
void scene_cubemenu_setup(const CubeMenuTitle* t);
void scene_init();
int scene_draw();
LRESULT CALLBACK scene_cubemenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int cubemenu_title_main(const CubeMenuTitle* t);

}  // namespace cubemenu
