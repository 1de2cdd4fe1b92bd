// The pager's start and frame: music, textures, logo and stars at start; per
// frame the bands, stars, header, typer, the text quad and the logo.
#include <cstring>

#include "pager.h"
#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace pager {

const PagerData* pager_data = nullptr;

// Needs pager_data set. It puts back the typed page's layout values that the option page
// overwrites, keeps number_value and its text in step at 1, and marks the logo for upload; the
// pixels of text_buffer are left as they are.
void scene_pager_reset() {
  const PagerLayout* l = pager_data->layout;
  memset(&page_cursor, 0, sizeof page_cursor);
  memset(&menu_option, 0, sizeof menu_option);
  menu_option.number_value = 1;
  memcpy(menu_option.number_text, "001", 4);
  lines_per_page = l->lines_per_page;
  page_base_row = l->page_base_row;
  star_field_top = l->star_field_top;
  texture_dirty = 0;
  logo_changed = 1;
}

void scene_init() {
  if (!pager_data->member->silent) {
    sc68host_load_tune();
    sc68host_open_output();
    sc68host_resume();
  }
  scene_pager_reset();
  shell_create_textures();
  scene_logo_to_rgba();
  scene_stars_init();
  if (fullscreen) centre_x = pager_data->layout->full_centre_x;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO);

  scene_pager_draw_bands();
  scene_stars_draw();
  // The header and the option page both start at buffer row 20 + 1 = 21, so they share rows and
  // only one of them is printed.
  if (!menu_option.menu_shown) scene_print_page();
  // The tick runs ahead of the upload below, so that characters typed in this frame can be shown
  // in it.
  scene_pager_tick();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PAGER_TEXT_BUFFER_WIDTH, pager_data->layout->text_rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, text_buffer);
    texture_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_draw_text_quad();
  scene_draw_logo();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace pager
