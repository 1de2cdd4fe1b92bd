// The staged picture show: the intro and end pictures, the side pictures with
// their drop-in, the panel and the frame.
#include "stageshow.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace stageshow {

// Two drop-in sequences, each ended by -1.
const int DROP_IN[DROP_ENTRIES] = {2,   2,   3,   4,   5,   7,   9,   12,  14,  18,  21,  25,  30,  35,  40,  45,
                                   51,  57,  63,  70,  77,  84,  91,  99,  107, 115, 124, 132, 141, 150, 159, 169,
                                   178, 188, 197, 207, 217, 227, 237, 247, 256, -1,  2,   2,   3,   5,   7,   10,
                                   13,  17,  21,  26,  32,  38,  45,  52,  60,  68,  77,  86,  95,  105, 115, 126,
                                   137, 148, 159, 171, 183, 195, 207, 220, 232, 244, 256, -1};
// Indices of the two -1 markers in DROP_IN; they must move with the table if entries are added or
// removed.
static const int FIRST_END = 41, SECOND_END = 75;

const StageShowTitle* title = nullptr;
// CPU copies of textures 0 and 1. The text copy serves twice: its top 170 rows hold the page, rows
// 256 to 511 the black area used by the exit fade.
unsigned char picture_pixels[512 * 512 * 4], text_pixels[512 * 512 * 4];
const RgbaBuffer picture_buffer = {picture_pixels, 512, 512};
const RgbaBuffer text_buffer = {text_pixels, 512, 512};
ShowState show;
FrameTimer wait_timer;

// Must run before scene_init, which already reads the pictures through title. Everything not set
// here starts at zero.
void scene_stageshow_reset(const StageShowTitle* t) {
  title = t;
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(text_bitmap, 0, sizeof text_bitmap);
  show = ShowState{};
  show.reload_request = show.picture_upload = show.text_upload = 1;
  show.wait_armed = 1;
  // 50 units of 0.02 s make the one-second wait before the intro fades in.
  show.wait_length = 50;
  show.panel_init = show.colour_stage = show.slide = 1;
  show.direction = 1;
  show.drop_index = 1.0f;
  const float xs[3] = {384, 0, 384};
  // Row 256 is the first one below the side pictures, so each starts out of sight.
  for (int k = 0; k < 3; k++) show.side_x[k] = xs[k], show.side_y[k] = 256.0f;
  show.text_x = 40;
  show.text_y = 32;
}

// Converts palette numbers to opaque pixels from column x0 on; a number beyond the palette takes
// colour 0. With skip_zero, pixels numbered 0 leave the buffer as it was, so the caller has to
// clear it first to get transparency.
static void copy_picture(const Picture& p, int width, int x0, int skip_zero) {
  for (int y = 0; y < PICTURE_ROWS; y++)
    for (int x = 0; x < width; x++) {
      int v = p.pixels[y * width + x];
      if (skip_zero && v == 0) continue;
      const unsigned char* c = v < p.colours ? p.palette + 3 * v : p.palette;
      rgba_put(picture_buffer, x0 + x, y, c[0], c[1], c[2], 255);
    }
}

void scene_stageshow_load_picture() {
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  std::memset(text_pixels, 0, sizeof text_pixels);
  copy_picture(show.stage == 0 ? title->intro : title->end, PICTURE_WIDTH, 0, 0);
  // Opaque black for the exit fade, which scene_draw stretches over the whole show area.
  for (int y = 256; y < 512; y++)
    for (int x = 0; x < PICTURE_WIDTH; x++) rgba_put(text_buffer, x, y, 0, 0, 0, 255);
  show.reload_request = 0;
  show.picture_upload = 1;
}

void scene_stageshow_load_side_pictures() {
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  for (int k = 0; k < 3; k++) copy_picture(title->side[k], SIDE_WIDTH, SIDE_WIDTH * k, 1);
  show.picture_upload = 1;
}

// The drop-in of the current side picture: one entry a step until its
// sequence's end marker, however far a step goes.
static void drop_in_step(float step) {
  int i = (int)show.drop_index;
  // The index itself tells which sequence is running: up to 41 it is the first, beyond that the
  // second.
  int end = i <= FIRST_END ? FIRST_END : SECOND_END;
  if (i < 0 || i >= end || DROP_IN[i] == -1) {
    show.dropping = 0;
    show.text_on = 1;
    // A step longer than one entry can jump over the final 256, so the resting place is set
    // outright.
    show.side_y[show.current] = 0.0f;
    return;
  }
  // side_y is the first texture row shown. Entry 2 gives row 254, so just the picture's last two
  // rows show at the top edge; entry 256 gives row 0, the whole picture.
  show.side_y[show.current] = (float)(256 - DROP_IN[i]);
  show.drop_index += step;
}

// Advances the fades of stages 0, 2, 6 and 7 and the drop-in of stage 4, then draws the result.
// The waits and cues between them belong to scene_stageshow_loop_step, which sets fade to let a
// stage begin.
void scene_stageshow_update_picture() {
  const float step = frame_speed;
  if (show.reload_request && (show.stage == 0 || show.stage == 6)) scene_stageshow_load_picture();
  if ((show.stage == 0 || show.stage == 6) && show.fade) {
    if (show.picture_alpha < 1.0f) {
      show.picture_alpha += 0.05f * step;
    } else {
      show.picture_alpha = 1.0f;
      show.fade = 0;
      if (show.stage == 0) {
        show.stage = 1;
      } else {
        // The end picture is held for 150 units of 0.02 s, three seconds; the timer starts only
        // now that it is fully visible.
        show.wait_length = 150;
        show.wait_armed = 1;
        shell_timer_start(wait_timer);
      }
    }
  }
  if (show.stage == 2 && show.fade) {
    if (show.red < 17.0f) show.red += step;
    else show.red = 17.0f;
    // Blue needs 51 units of step and alpha loses 0.02 in each, 1.02 in all, so the intro is
    // invisible by the time the side pictures overwrite its pixels.
    if (show.blue < 51.0f) {
      show.blue += step;
      show.picture_alpha -= 0.02f * step;
      if (show.picture_alpha < 0.0f) show.picture_alpha = 0.0f;
    } else {
      show.blue = 51.0f;
      show.stage = 3;
      show.fade = 0;
      show.wait_armed = 1;
      scene_stageshow_load_side_pictures();
      shell_timer_start(wait_timer);
    }
  }
  if (show.stage == 7 && show.fade) {
    if (show.picture_alpha > 0.0f) {
      show.picture_alpha -= 0.02f * step;
    } else {
      show.picture_alpha = 0.0f;
      show.fade = 0;
      // Stage 8 is the signal on which the loop step ends the show.
      show.stage = 8;
    }
  }
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  const float ox = (float)centre_x, oy = (float)centre_y;
  glColor4f(1, 1, 1, show.picture_alpha);
  if (show.stage == 4) {
    if (show.dropping) drop_in_step(step);
    if (show.picture_upload) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 512, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
      show.picture_upload = 0;
    }
    const int p = show.current;
    const float y = show.side_y[p], x = ox + (float)(int)show.side_x[p];
    // The pictures lie side by side, 128 texels each: picture 1 spans u 0.25 to 0.5. The 128 x 256
    // window is drawn at double size.
    scene_textured_rect(128.0f * p / 512, y / 512, (128.0f * p + 128) / 512, (y + 256) / 512, x, oy, x + 256, oy + 512);
  } else {
    if (show.picture_upload) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
      show.picture_upload = 0;
    }
    scene_textured_rect(0, 0, 0.625f, 0.5f, ox, oy, ox + 640, oy + 512);
  }
}

// A value below its limit grows by the step; once it has reached it, it is set to it.
static int rise(float& value, float limit, float step) {
  if (value < limit) {
    value += step;
    return 0;
  }
  value = limit;
  return 1;
}

// Runs in two phases: the colours settle first, then the panel slides to the side away from the
// current picture and starts its drop-in. After that it stays idle until the text code sets slide
// again for the next picture.
void scene_stageshow_panel_step() {
  if (show.panel_init) {
    show.left_stop = 34;
    show.right_stop = 196;
    show.panel_x = 224.0f;
    show.panel_init = 0;
  }
  if (show.dropping) return;
  const float step = frame_speed;
  if (show.colour_stage) {
    if (show.red > 0.0f) show.red -= step;
    else show.red = 0.0f;
    if (show.blue > 0.0f) show.blue -= step;
    else show.blue = 0.0f;
    rise(show.backdrop_green, 85.0f, 3.0f * step);
    rise(show.panel_blue, 51.0f, 3.0f * step);
    rise(show.panel_grey, 17.0f, 3.0f * step);
    // The edge takes the longest, 255 / 3 = 85 units of step against 51 for the background's blue,
    // so its arrival means the other colours have settled too.
    if (rise(show.edge_grey, 255.0f, 3.0f * step)) show.colour_stage = 0;
  } else if (show.slide) {
    const int x = scene_round(show.panel_x);
    if (show.current == 1) {
      if (x < show.right_stop) {
        // From 34 to 196 at a step of 1 takes 11 moves, ending at 210; the next call pulls the
        // panel back to the stop.
        show.panel_x += 16.0f * step;
      } else {
        show.panel_x = (float)show.right_stop;
        show.slide = 0;
        show.dropping = 1;
        // At a step of 1 the first sequence leaves the index on its marker, 41; adding one moves
        // it to 42, where the second sequence begins. Pictures 0 and 2 restart the first sequence
        // instead.
        show.drop_index += 1.0f;
      }
    } else if (x > show.left_stop) {
      show.panel_x -= 16.0f * step;
    } else {
      show.panel_x = (float)show.left_stop;
      show.drop_index = 1.0f;
      show.slide = 0;
      show.dropping = 1;
    }
  }
}

static void draw_panel() {
  if (show.stage != 4) return;
  // Stepping before drawing lets this frame show the new position and colours.
  scene_stageshow_panel_step();
  const float ox = (float)centre_x, oy = (float)centre_y, xi = (float)(int)show.panel_x;
  glColor3f(0, show.backdrop_green / 255.0f, show.panel_blue / 255.0f);
  scene_flat_quad(ox, oy, ox + 640, oy + 512);
  glColor3f(show.panel_grey / 255.0f, show.panel_grey / 255.0f, show.panel_blue / 255.0f);
  glBegin(GL_QUADS);
  glVertex2f(ox + xi + 4, oy);
  glVertex2f(ox + xi + 402, oy);
  glVertex2f(ox + xi + 402, oy + 512);
  glVertex2f(ox + xi, oy + 512);
  glEnd();
  const float g = show.edge_grey / 255.0f;
  glColor3f(g, g, g);
  glLineWidth(4.0f);
  glBegin(GL_LINES);
  glVertex2f(ox + xi, oy);
  glVertex2f(ox + xi, oy + 512);
  glVertex2f(ox + xi + 402, oy);
  glVertex2f(ox + xi + 402, oy + 512);
  glEnd();
}

void scene_init() {
  shell_create_textures();
  show.panel_init = 1;
  // The show area is 640 x 512: a 720 x 576 window gives offsets 40 and 32.
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  scene_stageshow_load_picture();
}

int scene_draw() {
  // Red is passed for green as well, so the full background is 17, 17, 51.
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, show.red / 255.0f, show.red / 255.0f, show.blue / 255.0f);
  scene_stageshow_text_tick(show.text_on ? xm_get_position() : 0);
  // The drawing order is the layering: panel, text, picture, then the exit fade over all of them.
  // The panel is untextured and so comes before texturing is switched on.
  draw_panel();
  scene_blended_textures_on();
  const float ox = (float)centre_x, oy = (float)centre_y;
  if (show.stage < 5) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
    if (show.text_upload) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
      show.text_upload = 0;
    }
    glColor4f(1, 1, 1, show.picture_alpha);
    // text_x counts in picture pixels, drawn doubled: 40 becomes 80 on screen and 136 becomes 272.
    const float x = ox + 2.0f * (float)show.text_x, y = oy + 64;
    scene_textured_rect(0, 0, 0.25f, 0.33203125f, x, y, x + 256, y + 340);
  }
  scene_stageshow_update_picture();
  if (show.exit_fade) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
    // The upload above covers just the text rows, so the black lower half has to be sent here
    // before it is drawn.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 512, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    glColor4f(1, 1, 1, show.exit_alpha);
    scene_textured_rect(0, 0.5f, 0.625f, 1.0f, ox, oy, ox + 640, oy + 512);
  }
  scene_blended_textures_off();
  glFlush();
  return 1;
}

}  // namespace stageshow
