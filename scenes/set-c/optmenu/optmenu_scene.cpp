// The option menu scene: the logo in the sprite strip and its bounce, the two
// star fields, the start and the frame.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "optmenu.h"
#include "scene_frame.h"
#include "wgl.h"
#include "sc68host.h"
#include "xm.h"

namespace optmenu {

// Builds and draws the menu picture from one title record. scene_optmenu_reset must run first,
// since it sets the title pointer that the other functions read and clears the pixel buffer;
// scene_init then adds the logo, stars and text. Each scene_draw picks the row, moves the logo and
// stars by frame_speed, uploads the buffer if texture_dirty is set, and draws page, pointer and
// logo as quads from that one texture.
const OptMenuTitle* title = nullptr;

LogoBounce logo_bounce;
int logo_bounce_table[256];
Star stars[STARS_MAX];
unsigned char star_x_table[STARS_MAX], star_y_table[STARS_MAX], star_speed_table[STARS_MAX];
int star_wobble = 0, star_wobble_falling = 0;
float star_countdown = 1.0f;

// The run time's generator, for the title's own star tables.
static unsigned next_random(unsigned* state) {
  *state = *state * 214013u + 2531011u;
  // Returns bits 16 to 30, so 0 to 32767, and relies on unsigned wrap-around of the state. Seed 0
  // gives state 2531011 and the value 38.
  return (*state >> 16) & 0x7FFF;
}

const LogoForm LOGO_STANDARD = {LOGO_PALETTE, 1.0f, 215, 1.0f};
const LogoForm LOGO_HALF_214 = {LOGO_PALETTE, 0.5f, 214, 1.0f};
const LogoForm LOGO_RED_GREEN_STANDARD = {LOGO_RED_GREEN, 1.0f, 215, 1.0f};
const LogoForm LOGO_HALF_215 = {LOGO_PALETTE, 0.5f, 215, 1.0f};
const LogoForm LOGO_WHITE_DOUBLE = {LOGO_WHITE, 2.0f, 214, 0.9f};

static const LogoForm& logo_form() { return title->logo_form ? *title->logo_form : LOGO_STANDARD; }

void scene_logo_to_rgba() {
  if (title->logo == nullptr) return;
  const LogoConvert convert = logo_form().convert;
  for (int row = 0; row < LOGO_HEIGHT; row++)
    for (int col = 0; col < LOGO_WIDTH; col++) {
      int b = title->logo[row * LOGO_WIDTH + col];
      // Index 0 leaves the cleared pixel alone, so it stays transparent.
      if (b == 0) continue;
      if (convert == LOGO_WHITE) {
        rgba_put(text_buffer, 8 + col, SPRITE_ROW + row, 255, 255, 255, 255);
        continue;
      }
      // Indices beyond the palette are skipped so that the lookup below stays inside it; the white
      // form reads no palette and has already moved on.
      if (b >= title->logo_colours) continue;
      const unsigned char* c = title->logo_palette + 3 * b;
      rgba_put(text_buffer, 8 + col, SPRITE_ROW + row, c[0], c[1], convert == LOGO_RED_GREEN ? 0 : c[2], 255);
    }
}

// The sweep by the form's step, turning once the rounded travel passes its
// limit; the bounce from the table a step of the phase a frame.
void scene_logo_bounce() {
  LogoBounce& l = logo_bounce;
  const LogoForm& f = logo_form();
  const float s = frame_speed, step = f.travel_step * s;
  l.travel += step;
  // The turn comes before the move. With step 1 and limit 215, x reaches 215 on frame 215; on
  // frame 216 travel becomes 216, the direction flips, and x is already back at 214.
  if (scene_round(l.travel) > f.turn_above) {
    l.reverse = !l.reverse;
    l.travel = 0;
  }
  l.x += l.reverse ? -step : step;
  int i = (int)l.phase;
  // The height is read before the phase advances, so the first frame uses entry 0. The clamp keeps
  // the index inside the table whatever the phase holds.
  l.y = (float)logo_bounce_table[i < 0 ? 0 : i > 255 ? 255 : i];
  l.phase += s;
  if (scene_round(l.phase) >= 256) l.phase = 0;
}

static int star_total() { return title->star_count < STARS_MAX ? title->star_count : STARS_MAX; }

void scene_stars_init() {
  const int n = star_total();
  if (title->stars == STARS_DRIFTING) {
    for (int i = 0; i < n; i++) {
      stars[i].x = (float)(2 * (std::rand() % 320));
      stars[i].y = (float)(2 * (std::rand() % 200));
    }
  } else {
    // The tables of the falling stars: x (x 16 = 16 .. 608), start y, speed.
    unsigned seed = title->star_seed;
    for (int i = 0; i < n; i++) {
      // The draws must stay in the order x, y, speed for each star, or the same seed gives another
      // field. A first value of 38 gives 1 + 38 % 38 = 1, so x starts at 16.
      star_x_table[i] = (unsigned char)(1 + next_random(&seed) % 38);
      star_y_table[i] = (unsigned char)(10 + next_random(&seed) % 181);
      star_speed_table[i] = (unsigned char)(1 + next_random(&seed) % 4);
      stars[i].x = 16.0f * star_x_table[i];
      stars[i].y = (float)star_y_table[i];
    }
  }
  star_wobble = star_wobble_falling = 0;
  star_countdown = 1.0f;
}

// The wobble that sways the falling and rising stars together: a step every
// 12 frame units, up to 5 and back to 0.
static void wobble_step() {
  // At frame_speed 1 the count runs from 12 down to -1 in 13 calls, and the next call takes the
  // wobble step.
  if (scene_round(star_countdown) >= 0) {
    star_countdown -= frame_speed;
    return;
  }
  star_countdown = 12.0f;
  if (!star_wobble_falling) {
    if (++star_wobble >= 5) star_wobble_falling = 1;
  } else if (--star_wobble <= 0) {
    star_wobble_falling = 0;
  }
}

void scene_stars_draw() {
  const int n = star_total();
  const StarForm form = title->stars;
  glPointSize(form == STARS_BIG_FALLING ? 4.0f : 2.0f);
  glBegin(GL_POINTS);
  if (form == STARS_DRIFTING) {
    static const unsigned char GREYS[4] = {85, 119, 170, 170};
    for (int i = 0; i < n; i++) {
      // Every fourth star shares a layer: layers 1 to 4 move 2, 4, 6 and 8 pixels per unit of
      // frame_speed, the faster ones in lighter grey, though the last two share 170.
      int layer = i % 4 + 1;
      stars[i].x -= 2.0f * layer * frame_speed;
      if (scene_round(stars[i].x) < 0) stars[i].x = 640;
      unsigned char g = GREYS[layer - 1];
      glColor3ub(g, g, g);
      glVertex2f((float)centre_x + stars[i].x, (float)centre_y + stars[i].y);
    }
  } else {
    const bool rising = form == STARS_RISING_GREEN || form == STARS_RISING_WHITE;
    if (form != STARS_BIG_FALLING) wobble_step();
    if (form == STARS_RISING_GREEN)
      glColor3ub(0, 255, 68);
    else
      glColor3ub(255, 255, 255);
    // The sway is added only when drawing, 0 to 10 pixels, so it never builds up in the stored x.
    const float sway = form == STARS_BIG_FALLING ? 0.0f : 2.0f * star_wobble;
    for (int i = 0; i < n; i++) {
      Star& st = stars[i];
      if (rising) {
        st.y -= star_speed_table[i] * frame_speed;
        if (scene_round(st.y) < 0) st.y = 400;
      } else {
        st.y += star_speed_table[i] * frame_speed;
        if (scene_round(st.y) > 400) st.y = 0;
      }
      glVertex2f((float)centre_x + st.x + sway, (float)centre_y + st.y);
    }
  }
  glEnd();
}

void scene_optmenu_reset(const OptMenuTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  texture_dirty = 1;
  // The pages: each starts after the '@' of the one before.
  int k = 0;
  const char* end = t->text + t->text_size;
  for (const char* c = t->text; k < MAX_PAGES; k++) {
    // Slots past the end of the text become null, which the page printer takes as an empty page.
    // "A@B@" gives pages at offsets 0 and 2, then nulls.
    text_pages[k] = c < end ? c : nullptr;
    while (c < end && *c != '@') c++;
    if (c < end) c++;
  }
  menu_reset(&OPTMENU_FORM, t->option_count, t->max, t->default_value, nullptr);
  logo_bounce = LogoBounce{0, 0, 0, 0, 0};
  const double PI = 3.14159265358979323846;
  // One full cosine, from 160 at entry 0 through 80 at entry 64 to 0 at entry 128 and back up, so
  // the phase can restart at 0 without a jump.
  for (int i = 0; i < 256; i++) logo_bounce_table[i] = (int)std::lround(80.0 + 80.0 * std::cos(2.0 * PI * i / 256.0));
}

void scene_init() {
  shell_create_textures();
  // The picture is 640 x 512 with doubled texels; a 720 x 576 window gives offsets 40 and 32.
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) centre_x = centre_y = 0;
  // Writing the logo does not mark the texture dirty; the page print inside scene_menu_refresh
  // does, so the first frame uploads both.
  scene_logo_to_rgba();
  scene_stars_init();
  scene_menu_refresh();
  if (title->music == MUSIC_XM) xm_play(title->module, title->module_size, 1);
  if (title->music == MUSIC_SC68) sc68host_start(title->module, title->module_size);
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  const bool logo = title->logo != nullptr;
  scene_menu_pick_row();
  // With the depth test off, drawing order decides what is on top: drifting stars go behind the
  // page, while the other forms are drawn after it, over text and logo.
  if (title->stars == STARS_DRIFTING) scene_stars_draw();
  if (logo) scene_logo_bounce();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, title->upload_rows, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    texture_dirty = 0;
  }
  const float cx = (float)centre_x, cy = (float)centre_y;
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  scene_rect_vertices_512(0, 0, 320, 200, cx, cy, cx + 640, cy + 400);
  if (menu_active) {
    // The same row formula as the state word, doubled for the screen. The pointer's left edge at
    // 512 is texel column 256, just left of the word at 264.
    float y = cy + 2.0f * (title->menu_top + title->row_height * menu_row);
    scene_rect_vertices_512(0, 256, 8, 264, cx + 512, y, cx + 528, y + 16);
  }
  if (logo) {
    glColor4f(1, 1, 1, logo_form().alpha);
    // The casts drop the fraction before doubling, so the logo moves in whole texels, two screen
    // pixels at a time.
    float x = cx + 2.0f * (int)logo_bounce.x, y = cy + 2.0f * (int)logo_bounce.y;
    scene_rect_vertices_512(8, 256, 114, 285, x, y, x + 212, y + 58);
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  if (title->stars != STARS_DRIFTING) scene_stars_draw();
  glFlush();
  return 1;
}

}  // namespace optmenu
