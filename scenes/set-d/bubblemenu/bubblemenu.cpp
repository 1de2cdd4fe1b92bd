// The bubble trainer's picture: the slide, the pulse, the row pick, the
// copper bands, the stars, the bubbles, the start and the frame.
#include <cstring>

#include "bubblemenu.h"
#include "gfx_random.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"

namespace bubblemenu {

// Draws a trainer menu over copper bands and moving stars, with bubbles animated from a sprite
// sheet. The page text and the bubble frames share one pixel buffer and one texture: the sheet
// sits in rows 200 to 224, below the menu and info rows. Until scene_started is set, scene_draw
// only clears the screen. After that each frame runs the tick first, because it sets the slide
// position that the stars, the bubbles and the menu are placed by, and draws the bands behind
// them. Sliding titles raise leave once the closing slide is over.
const BubbleMenuTitle* title = nullptr;
unsigned char text_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {text_pixels, 512, 512};
int texture_dirty = 1;
Bubble bubbles[BUBBLES];
Star stars[STARS];
int star_layer = 0;
float y_offset = 74, picture_height = 0;
int margin = 63;
int scene_started = 0, opening = 0, closing = 0, leave = 0, bubbles_on = 0;
float pulse = 255, info_rg = 255, info_blue = 255;
int pulse_rising = 0;
float bubble_timer = 2.0f, bubble_interval = 2.0f, bubble_pacing = 1.0f, respawn_timer = 1.0f;
int respawn_seed = 0;

static const unsigned char STAR_COLOURS[4][3] = {{0, 0, 0}, {0x44, 0x66, 0xCC}, {0xAA, 0xBB, 0xDD}, {0xEE, 0xEE, 0xEE}};

void scene_bubblemenu_reset(const BubbleMenuTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  texture_dirty = 1;
  const char* end = t->text + t->text_size;
  const char* c = t->text;
  for (int k = 0; k < MAX_PAGES; k++) {
    // Pages are pointers into the title's text, so that text has to outlive the scene. With "A@B@"
    // the first two entries point at A and B and the rest are null.
    text_pages[k] = k < t->page_count && c < end ? c : nullptr;
    while (c < end && *c != '@') c++;
    if (c < end) c++;
  }
  menu_reset(t->form, t->option_count, t->max, t->default_value, t->min_value);
  menu_active = 0;
  y_offset = t->slides ? t->slide_from : 74.0f;
  // A height of 0 hides the stars and the menu until the tick raises it.
  picture_height = 0;
  margin = 63;
  scene_started = leave = closing = bubbles_on = 0;
  opening = t->slides;
  pulse = 255;
  pulse_rising = 0;
  info_rg = info_blue = 255;
  holding = fading = paused = 0;
  bubble_timer = 2.0f;
  bubble_interval = 2.0f;
  bubble_pacing = 1.0f;
  respawn_timer = 1.0f;
  respawn_seed = 0;
  for (Bubble& b : bubbles) b = Bubble{144, 67, 0, 0};
}

void scene_bubblemenu_build_sheet() {
  for (int y = 0; y < FRAME_HEIGHT; y++)
    for (int x = 0; x < SHEET_WIDTH; x++) {
      int i = title->sheet[y * SHEET_WIDTH + x];
      // Index 0 and indexes past the palette are left transparent.
      if (i == 0 || i >= title->sheet_colours) continue;
      const unsigned char* c = title->sheet_palette + 3 * i;
      rgba_put(text_buffer, x, SHEET_ROW + y, c[0], c[1], c[2], 255);
    }
}

void scene_bubblemenu_stars_init() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  // The two halves form a count of 100-nanosecond units, so dividing by 10000000 gives a seed that
  // changes once a second.
  unsigned long long ticks = (unsigned long long)now.dwHighDateTime << 32 | now.dwLowDateTime;
  gfx_srand((unsigned)(ticks / 10000000u));  // the current time in seconds
  for (Star& s : stars) {
    s.x = (float)(2 * (gfx_rand() % 320));
    s.y = (float)(2 * (gfx_rand() % 160));
  }
  star_layer = 0;
}

static void stars_draw(float top) {
  glPointSize(2);
  glBegin(GL_POINTS);
  for (Star& s : stars) {
    // The layer is not stored with the star but follows from its place in the array. This holds
    // because 80 is a multiple of 4: the counter is back at 0 after each frame, so a star keeps
    // its speed and colour. The advance must therefore stay ahead of the continue below. Layer 0
    // is black and stands still.
    star_layer = (star_layer + 1) % 4;
    s.x += star_layer * 2 * frame_speed;
    if (scene_round(s.x) > 640) s.x = 0;
    // Stars below the current picture height are not drawn, yet they have already moved.
    if (2 * (int)picture_height <= s.y) continue;
    const unsigned char* c = STAR_COLOURS[star_layer];
    glColor3ub(c[0], c[1], c[2]);
    glVertex2f((float)centre_x + s.x, top + s.y);
  }
  glEnd();
}

void scene_bubblemenu_respawn(Bubble& b) {
  b.x = gfx_rand() % 255;
  // Draws again until y is at most 134. With x at most 254 + 32 = 286, the doubled bubble ends at
  // 572 + 64 = 636, inside the 640-pixel picture.
  do {
    b.y = (gfx_rand() % 255) ^ respawn_seed;
  } while (b.y > 134);
  b.x += (gfx_rand() % 255) % 33;
  // Starts near the end of the cycle, so the bubble shows frame 8 at its new place for a short
  // while before its next turn.
  b.frame = 7;
  b.shown = 8;
  respawn_seed = (respawn_seed + 1) % 255;
}

// At a frame speed and pacing of 1, two calls count the timer from 2 to 0 and the third steps the
// bubbles.
void scene_bubblemenu_animate() {
  if (scene_round(bubble_timer) > 0) {
    bubble_timer -= frame_speed * bubble_pacing;
    return;
  }
  bubble_timer = bubble_interval;
  for (Bubble& b : bubbles) {
    if (b.frame + 1 != 9) {
      // The respawn timer is shared by all bubbles and drops once for each respawn. At speed 1
      // about 15 bubbles in a row get a new place, then one starts over at frame 0 where it is,
      // which breaks up their common start.
      b.shown = ++b.frame;
    } else if (scene_round(respawn_timer) > 0) {
      respawn_timer -= frame_speed * bubble_pacing;
      scene_bubblemenu_respawn(b);
    } else {
      b.frame = b.shown = 0;
      respawn_timer = 15.0f;
    }
  }
}

void scene_bubblemenu_tick() {
  const float s = frame_speed;
  if (!title->slides) {
    y_offset = 74.0f;
    picture_height = 200.0f;
    margin = 63;
    menu_active = bubbles_on = 1;
  } else {
    if (opening) {
      // The height grows by half a row for each pixel the picture rises, and rows are doubled, so
      // the lower edge stays put while the upper edge climbs. From 400 the slide yields a height
      // of about 163; the end values then snap it to 200.
      if (scene_round(y_offset) > 74) {
        picture_height += 0.5f * s;
        y_offset -= s;
      } else {
        picture_height = 200;
        margin = 63;
        y_offset = 74;
        opening = 0;
        menu_active = bubbles_on = 1;
      }
    }
    if (closing) {
      if (scene_round(y_offset) < 400) {
        picture_height -= 0.5f * s;
        y_offset += s;
      } else {
        y_offset = 400;
        picture_height = 0;
        leave = 1;
      }
    }
  }
  // The pulse falls by 2 and rises by 8 per unit of frame speed, about 102 frames down and 26 up
  // at speed 1.
  if (pulse_rising) {
    pulse += 8 * s;
    if (scene_round(pulse) >= 255) pulse = 255, pulse_rising = 0;
  } else {
    pulse -= 2 * s;
    if (scene_round(pulse) <= 51) pulse = 51, pulse_rising = 1;
  }
  menu_row = menu_pick_row(cursor_y, title->row_origin, 10, title->last_row);
  menukit::scene_draw_copper_list(menukit::CopperList{title->copper, COPPER_ENTRIES}, window_width, centre_y, 2);
}

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 476) / 2;
  if (fullscreen) centre_x = centre_y = 0;
  scene_bubblemenu_build_sheet();
  scene_bubblemenu_stars_init();
  scene_bubblemenu_first_page();
  picture_height = 0;
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!scene_started) return 1;
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_bubblemenu_tick();
  // The slide is cut to whole pixels, so the texture rows stay aligned with the screen.
  const float cx = (float)centre_x, top = (float)centre_y + (int)y_offset;
  stars_draw(top);
  scene_bubblemenu_animate();
  scene_bubblemenu_page_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 225, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    texture_dirty = 0;
  }
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 1);
  if (bubbles_on)
    for (const Bubble& b : bubbles) {
      float x = cx + 2 * b.x, y = top + 2 * b.y;
      scene_rect_vertices_512((float)(32 * b.shown), SHEET_ROW, (float)(32 * (b.shown + 1)), SHEET_ROW + FRAME_HEIGHT, x, y, x + 64, y + 50);
    }
  // With the full height of 200 and a margin of 63 this gives 137 rows, or 274 pixels. Early in a
  // slide it is negative and the menu is left out.
  const int shown = (int)(picture_height - margin);
  if (shown > 0) scene_rect_vertices_512(0, 0, 320, picture_height - margin, cx, top, cx + 640, top + 2 * shown);
  if (menu_active) {
    glColor4f(info_rg / 255, info_rg / 255, info_blue / 255, 1);
    // The info rows 137 to 159 are placed from centre_y alone, so they do not travel with the
    // slide.
    scene_rect_vertices_512(0, 137, 320, 160, cx, (float)centre_y + 348, cx + 640, (float)centre_y + 394);
    glColor4f(pulse / 255, pulse / 255, 1, 1);
    // The picked row is drawn again over itself with a tint. Row 2 with an origin of 60 covers
    // texture rows 80 to 89, at 160 to 180 pixels below the picture's top.
    float v0 = (float)(10 * menu_row + title->row_origin), v1 = v0 + 10;
    scene_rect_vertices_512(0, v0, 320, v1, cx, top + 2 * v0, cx + 640, top + 2 * v1);
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  // Black covers everything from 390 down, including the bands. A picture slid out to 400 lies
  // wholly beneath it.
  glColor3ub(0, 0, 0);
  glBegin(GL_QUADS);
  glVertex2f(0, (float)centre_y + 390);
  glVertex2f((float)window_width, (float)centre_y + 390);
  glVertex2f((float)window_width, (float)window_height);
  glVertex2f(0, (float)window_height);
  glEnd();
  glFlush();
  return 1;
}

int bubblemenu_title_main(const BubbleMenuTitle* t) {
  // Has to come before the shell runs, since scene_init and scene_draw read title without a check.
  scene_bubblemenu_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {text_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_noop,
      .before_draw = scene_bubblemenu_loop_step,
      .end_test = scene_bubblemenu_leave_test,
      .window_proc = scene_bubblemenu_window_proc,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace bubblemenu
