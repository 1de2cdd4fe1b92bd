// The timed pager's start and frame.
#include <cstdio>
#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "timedpager.h"
#include "wgl.h"
#include "xm.h"

namespace timedpager {

const TimedData* timed_data = nullptr;

// Clears all state first and then sets the values that must not be zero. timed_data and its layout
// and member must be set before the call.
void scene_timed_reset() {
  const PagerLayout* l = timed_data->layout;
  memset(&timed, 0, sizeof timed);
  memset(&timed_scroll, 0, sizeof timed_scroll);
  memset(&timed_menu, 0, sizeof timed_menu);
  memset(scroll_strip, 0, sizeof scroll_strip);
  timed.page_alpha = 1.0f;
  timed.hold_time = TIMED_FIRST_HOLD;
  timed.char_delay = 0.001f;
  timed_menu.number_value = 1;
  // Cuts a start text longer than 7 characters to fit, and the "%s" keeps a percent sign in it
  // from being read as a format.
  snprintf(timed_menu.number_text, sizeof timed_menu.number_text, "%s", timed_data->member->number_start);
  timed_scroll.steps_per_frame = timed_data->member->steps_per_frame;
  timed.wipe = timed_data->member->logo_form == TIMED_LOGO_WIPE;
  // Both edges start at the middle column, 352 / 2 = 176, so the wipe begins with nothing open.
  timed.wipe_left = timed.wipe_right = TIMED_LOGO_WIDTH / 2;
  lines_per_page = l->lines_per_page;
  page_base_row = l->page_base_row;
  star_field_top = l->star_field_top;
  texture_dirty = 1;  // set at start: the first frames upload the text buffer
}

void scene_init() {
  switch (timed_data->member->music) {
    case TIMED_MUSIC_SC68:
      sc68host_load_tune();
      sc68host_open_output();
      sc68host_resume();
      break;
    case TIMED_MUSIC_XM:
      xm_play(timed_data->module, timed_data->module_size, 1);
      break;
    case TIMED_MUSIC_NONE:
      break;
  }
  shell_create_textures();
  // The wipe form skips this, so its logo buffer is not filled at start.
  if (timed_data->member->logo_form == TIMED_LOGO_FADE) scene_logo_to_rgba();
  scene_stars_init();
  if (fullscreen) centre_x = timed_data->layout->full_centre_x;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO);

  scene_pager_draw_bands();
  scene_stars_draw();
  scene_pager_scroll();
  // Typing waits until the logo has finished its fade or wipe. The tick comes before the upload
  // below, so text written in this frame can be shown in it.
  if (!timed.start_flag && !timed.wipe) scene_pager_tick();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  const TimedUpload upload = timed_data->member->upload;
  // A fading page is uploaded even with texture_dirty at 0, but only for members with the
  // dirty-or-fade form.
  if (texture_dirty || upload == TIMED_UPLOAD_EVERY_FRAME || (upload == TIMED_UPLOAD_DIRTY_OR_FADE && timed.page_fade)) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TIMED_TEXT_BUFFER_WIDTH, timed_data->layout->text_rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, text_buffer);
    // The shadowed trainers keep the flag until a page completes.
    if (upload != TIMED_UPLOAD_DIRTY_OR_FADE) texture_dirty = 0;
  }
  // Drawn after the bands and stars, so the text blends over them.
  scene_draw_text_quads();
  // The option page is shown without the logo.
  if (!timed_menu.menu_shown) scene_draw_logo();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace timedpager
