// Still-picture titles: one paletted picture, centred and enlarged, while an
// XM module plays, until the user leaves. The members differ in the
// picture's width (and so the texture's size), the background and the module.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace stills {

constexpr int STILLS_PICTURE_H = 256;

// One member.
struct StillsTitle {
  const char* name;
  int picture_width;             // 320 (a 512-wide buffer and texture) or 640 (1024)
  const unsigned char* picture;  // picture_width x 256 palette indices, 0 transparent
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
  float background;              // the clear colour's grey level (0 black)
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

void scene_stills_reset(const StillsTitle* t);  // the picture into its buffer (no GL, no music)
void scene_init();
int scene_draw();
int stills_title_main(const StillsTitle* t);

}  // namespace stills
