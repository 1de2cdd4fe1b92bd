// Still-picture titles: one paletted picture (or three composed into one
// screen), centred and enlarged, while an XM module plays, until the user
// leaves. The members differ in the picture's size (and so the texture's),
// the quad it is shown on in each mode, the background and the module; one
// member composes three pictures with their own palettes, and one rolls its
// picture down like a curtain and starts its module once it is complete.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace stills {

constexpr int STILLS_PICTURE_H = 256;

enum StillsForm {
  STILLS_ONE,      // one picture from row 0
  STILLS_THREE,    // three pictures, their rows placed apart in the buffer
  STILLS_CURTAIN,  // one picture revealed two rows at a time, the module started after
};

// One paletted picture: `rows` rows of the title's width, one index a byte.
struct StillsPicture {
  const unsigned char* pixels;
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
  int rows;
};

// The curtain: the reveal runs while `revealing`; `countdown` falls by the
// speed factor each frame and `shown` (the rows revealed, from -10) grows by
// two each time it has run through its period.
constexpr int CURTAIN_FIRST_ROW = 10, CURTAIN_STRIPS = 10, CURTAIN_START = -10, CURTAIN_END = 233;
constexpr float CURTAIN_COUNTDOWN = 2.0f, CURTAIN_PERIOD = 3.0f;
struct Curtain {
  int revealing;
  float countdown;
  int shown;
};

// One member.
struct StillsTitle {
  const char* name;
  StillsForm form;
  int picture_width;       // 320 (a 512-wide buffer and texture) or 640 (1024)
  StillsPicture pictures[3];  // the second and third only in STILLS_THREE
  int region_rows;         // buffer rows uploaded and mapped onto the quad
  float background;        // the clear colour's grey level (0 black)
  int quad_w, quad_h;      // the shown size in a window
  int full_quad_w, full_quad_h;  // and in full screen
  int quad_dy;             // rows the quad stands below the centred place
  int top_in_full_screen;  // full screen: centre_y 0
  int fullscreen_width, fullscreen_height;
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;   // the start-up dialog's
  int jingle_size;
};

extern const StillsTitle* title;
extern unsigned char buffer_pixels[1024 * 1024 * 4];
extern RgbaBuffer picture_buffer;
extern int texture_dirty;
extern int shown_w, shown_h;
extern Curtain curtain;

void scene_stills_reset(const StillsTitle* t);  // the picture into its buffer (no GL, no music)
// The three pictures into their rows (third 5 rows higher in full screen).
void scene_threepics_to_rgba();
// The quad's place for the window's size and mode.
void scene_stills_centre();
// One frame of the curtain; 1 on the frame it completes (the module starts then).
int scene_curtain_step();
void scene_init();
int scene_draw();
int stills_title_main(const StillsTitle* t);

}  // namespace stills
