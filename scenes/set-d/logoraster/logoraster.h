// Sine-bar titles with the logo raster: set A's sine-bar scene (segment rows,
// dark box, one-bit logo, rising and splitting pages) in which a raster
// recolours the logo's magenta pixels from a colour list whose start column
// wobbles on every row with a sum of three sine phases.
#pragma once

#include "shell.h"
#include "sinebars.h"

namespace logoraster {

constexpr int RASTER_COLOURS = 54;
constexpr int RASTER_ROWS = 79;       // texel rows 63 .. 141
constexpr int RASTER_TOP = 63;        // 156 / 2 - 15
constexpr float RASTER_PRESET = 0.8f;

// How a title steps its raster and its pages.
enum RasterStepping {
  RASTER_EVERY_FRAME,  // both by frame_speed on every frame
  RASTER_FAST_ONLY,    // by frame_speed while fast_frame is set, else by 1.0
  RASTER_SET_A,        // set A's bar field, stepping and start, silent
};

struct LogoRasterTitle {
  sinebars::SinebarsData scene;  // segment colours, logo, font, pages (and set A's bars and sine)
  RasterStepping stepping;
  int stop_line;                 // 64, 65 or 66
  int logo_row;                  // 82 or 87
  const unsigned char* module;   // the XM module it plays; null: none is started
  int module_size;
};
extern const LogoRasterTitle* raster_title;

// The family's colour lists and sine table (the same in every member), filled
// by logoraster_build_lists before the scene starts.
extern unsigned char segment_list[sinebars::SINEBARS_SEGMENT_COLOURS][3];
extern int raster_list[RASTER_COLOURS][3];
extern unsigned char raster_sine[sinebars::SINEBARS_SINE_LENGTH];
void logoraster_build_lists();

extern int raster_rows[RASTER_ROWS][RASTER_COLOURS][3];  // the list, row after row
extern int phase_a, phase_b, phase_c;
extern float raster_countdown;

void scene_init();
int scene_draw();
// Fills the raster rows and sets the logo pointer.
void scene_sinebars_copy_rows();
// The per-frame driver of the raster.
void scene_scroll_advance();
void scene_sinebars_recolour_logo(float step);
// The step of the raster and the pages this frame.
float logoraster_step();
// Back to the start values with the title's data (tests).
void logoraster_reset();

int logoraster_title_main(const LogoRasterTitle* title);

}  // namespace logoraster
