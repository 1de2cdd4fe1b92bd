// The checkerboard scene's frame: the text band in its blue copper ramp, the
// filled board, the logo, the bars with their coloured segment rows and the
// three-layer stars; the start and the window procedure with its 3 s
// full-screen start.
#include "xorfill.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"

namespace xorfill {

// Builds the scene's picture in two CPU buffers and puts it on screen with OpenGL quads, lines and
// points. TEXT holds the logo in its top rows and the rolling text below, so both share texture 0;
// FILL holds the board and goes to texture 1. Each frame moves the roll and redraws the board
// first, then paints bars, stars, text, board and logo, later layers covering earlier ones.
// scene_xorfill_reset has to run before scene_init, which reads title, and the window procedure
// decides when drawing may begin.
const char TEXT_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!()  ";
const XorFillTitle* title = nullptr;
const RgbaBuffer TEXT = {scene_work_buffer, 512, 512};
unsigned char fill_pixels[512 * 512 * 4];
const RgbaBuffer FILL = {fill_pixels, 512, 512};
int text_dirty = 1, logo_dirty = 1;
unsigned char bar_colours[BAR_COLOURS];

// The blue copper ramp of the text rows: each colour two rows, the last for the rest.
const int BAND_RGB[TEXT_BAND_ROWS][3] = {
    {0, 0, 34},    {0, 0, 34},     {0, 17, 102},   {0, 17, 102},   {17, 51, 136},  {17, 51, 136},
    {68, 102, 187}, {68, 102, 187}, {119, 170, 238}, {119, 170, 238}, {136, 187, 255}, {136, 187, 255},
    {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255},
    {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255},
    {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255},
    {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255},
    {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}, {136, 187, 255}};

namespace {
const float STAR_RGB[3][3] = {{17 / 255.0f, 34 / 255.0f, 102 / 255.0f},
                              {68 / 255.0f, 85 / 255.0f, 153 / 255.0f},
                              {102 / 255.0f, 119 / 255.0f, 187 / 255.0f}};

// Fills the table as 8 black entries, a rise from 17 to 255 in 15 steps, a fall from 238 to 17 in
// 14, and 9 black entries to reach 46. The fall starts at 238 so that the peak, at index 22,
// occurs once.
void scene_xorfill_bar_table() {
  int n = 0;
  for (int i = 0; i < 8; i++) bar_colours[n++] = 0;
  for (int v = 17; v <= 255; v += 17) bar_colours[n++] = (unsigned char)v;
  for (int v = 238; v >= 17; v -= 17) bar_colours[n++] = (unsigned char)v;
  while (n < BAR_COLOURS) bar_colours[n++] = 0;
}
}  // namespace

// The title comes first because the star setup reads it. The buffer is cleared before the logo is
// drawn, since palette index 0 leaves a pixel as it was and old contents would show through.
void scene_xorfill_reset(const XorFillTitle* t) {
  title = t;
  scene_clear_work_buffer();
  scene_logo_to_rgba(TEXT, t->logo, t->palette, t->colours, LOGO_W, LOGO_H, 0);
  text_dirty = logo_dirty = 1;
  column_counter = line_index = char_index = roll_waiting = 0;
  roll_countdown = 4.0f;
  angles[0] = angles[1] = 0.0f;
  angles[2] = 90.0f;
  scene_xorfill_bar_table();
  scene_xorfill_init_grid();
  scene_xorfill_init_stars();
  scene_xorfill_clear();
}

static void scene_xorfill_draw_bars() {
  glColor3f(17 / 255.0f, 17 / 255.0f, 17 / 255.0f);
  scene_flat_quad(0, (float)(centre_y + 4), (float)window_width, (float)(centre_y + 406));
  glLineWidth(2);
  glBegin(GL_LINES);
  // 46 segments of 17 pixels span 782, enough for the 720-pixel window. Both ends of a segment
  // share one colour, so it does not shade into its neighbour.
  for (int i = 0; i < BAR_COLOURS; i++) {
    const float c = bar_colours[i] / 255.0f;
    glColor3f(0, 0, c);
    glVertex2f(17.0f * i, (float)(centre_y + 4));
    glVertex2f(17.0f * i + 17, (float)(centre_y + 4));
    glColor3f(c, 0, c);
    glVertex2f(17.0f * i, (float)(centre_y + 406));
    glVertex2f(17.0f * i + 17, (float)(centre_y + 406));
  }
  glEnd();
}

static void scene_xorfill_draw_stars() {
  scene_xorfill_move_stars(fast_frame ? frame_speed : 1.0f);
  glPointSize(2);
  glBegin(GL_POINTS);
  // A star of layer n is n points, 2 pixels apart and brighter to the right, so the brightest one
  // leads the motion. Layer 3 draws at +0, +2 and +4.
  for (const StarRecord& s : stars)
    for (int k = 0; k < s.layer; k++) {
      glColor3fv(STAR_RGB[k]);
      glVertex2f(centre_x + s.x + 2 * k, centre_y + 4 + s.y);
    }
  glEnd();
}

void scene_init() {
  sc68host_start(title->tune, title->tune_size);
  shell_create_textures();
  scene_xorfill_init_stars();
  scene_xorfill_init_grid();
  centre_x = (window_width - 640) / 2;
  // Full screen is 480 high, where centring 512 rows would give -16 and cut the top; from 0 the
  // bars still end at 406.
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  scene_logo_to_rgba(TEXT, title->logo, title->palette, title->colours, LOGO_W, LOGO_H, 0);
  logo_dirty = 1;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_roll_tick();
  scene_xorfill_draw_object();
  scene_xorfill_draw_bars();
  scene_xorfill_draw_stars();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The upload starts at row 0 and so carries the logo rows along with the text.
  if (text_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
    text_dirty = 0;
  }
  glBegin(GL_QUADS);
  for (int i = 0; i < TEXT_BAND_ROWS; i++) {
    glColor3ub((GLubyte)BAND_RGB[i][0], (GLubyte)BAND_RGB[i][1], (GLubyte)BAND_RGB[i][2]);
    // The 41 text rows are drawn 2 pixels high, each as its own quad to take its own ramp colour;
    // 82 pixels end exactly at the lower bar, 406.
    const float y = (float)(centre_y + 406 - 82 + 2 * i);
    scene_rect_vertices(0, (TEXT_TOP + i) / 512.0f, 0.625f, (TEXT_TOP + i + 1) / 512.0f, (float)centre_x, y,
                        (float)(centre_x + 640), y + 2);
  }
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, FILL_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, fill_pixels);
  // Back to white, or the last ramp colour would tint the board and the logo.
  glColor4f(1, 1, 1, 1);
  // Columns 20 to 339 of the 360 are shown, doubled to 640 pixels, which puts the board's centre
  // column 180 in the middle.
  scene_textured_rect(20 / 512.0f, 0, 340 / 512.0f, FILL_ROWS / 512.0f, (float)centre_x, (float)(centre_y + 5),
                      (float)(centre_x + 640), (float)(centre_y + 405));
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (logo_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, LOGO_H, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
    logo_dirty = 0;
  }
  scene_textured_rect(0, 0, 0.625f, LOGO_H / 512.0f, (float)centre_x, (float)(centre_y + 136), (float)(centre_x + 640),
                      (float)(centre_y + 218));
  scene_blend_off();
  glFlush();
  return 1;
}

void scene_xorfill_resume_when_windowed() {
  if (!fullscreen) sc68host_resume();
}

// The window procedure: windowed, the draw gate opens at the window's
// creation; in full screen 3 s later, when the tune also starts. Mouse moves,
// the left release and the right button are swallowed; the rest is the shell's.
LRESULT CALLBACK scene_xorfill_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      if (fullscreen)
        SetTimer(window, 1, 3000, NULL);
      else
        display_ready = 1;
      return 0;
    case WM_TIMER:
      if (fullscreen) {
        // A Windows timer repeats until killed; without this the tune would be resumed every 3 s.
        KillTimer(window, 1);
        display_ready = 1;
        sc68host_resume();
      }
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

}  // namespace xorfill
