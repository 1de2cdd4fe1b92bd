// One text page for the whole run, in one of two forms: printed once with a
// web of 42 lines drawn over it every frame, their end points running along a
// sine table at four speeds; or printed once in a 16 x 16 font shaded from
// white at the top of each glyph to dark grey at its bottom.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace staticpage {

enum PageForm { PAGE_LINE_WEB, PAGE_SHADED_FONT };

struct StaticPageTitle {
  const char* name;
  PageForm form;
  const char* page;           // line web: 11 lines of 38; shaded: 11 lines of 16
  int page_size;
  const unsigned char* font;  // line web: 60 glyphs in 16-pixel cells, 8 rows, 960 wide;
                              // shaded: 46 glyphs of 16 x 16, 736 wide
  const unsigned char* tune;  // the XM module (line web) or the SC68 tune (shaded)
  int tune_size;
};

extern const StaticPageTitle* title;
extern const char WEB_CHARSET[], SHADED_CHARSET[];
extern unsigned char buffer_pixels[512 * 512 * 4];
extern const RgbaBuffer page_buffer;
extern int texture_dirty;

// The line web.
extern int web_sine[512];
extern float web_phases[4];
void scene_web_step();
// The page of each form.
void scene_print_page();
void scene_staticpage_reset(const StaticPageTitle* t);
void scene_init();
int scene_draw();
int staticpage_title_main(const StaticPageTitle* t);

}  // namespace staticpage
