// The music disk's scene hooks: the four buffers and textures, the set-up, the
// frame with its quads, the top picture's cross-fade and the control panel's
// three pages (track list, volume bar, text list).
#include <cstring>

#include "musicdisk.h"
#include "wgl.h"

namespace musicdisk {

unsigned char main_pixels[512 * 512 * 4], info_pixels[512 * 512 * 4];
unsigned char picture_pixels[512 * 512 * 4], panel_pixels[256 * 256 * 4];
const RgbaBuffer MAIN_BUFFER = {main_pixels, 512, 512};
const RgbaBuffer INFO_BUFFER = {info_pixels, 512, 512};
const RgbaBuffer PICTURE_BUFFER = {picture_pixels, 512, 512};
const RgbaBuffer PANEL_BUFFER = {panel_pixels, 256, 256};
int panel_changed = 1, picture_changed = 1, info_changed = 0;
const ShellTextureSet MUSICDISK_TEXTURES = {4, {{512, 512, 1}, {512, 512, 1}, {512, 512, 1}, {256, 256, 1}}};

int scroll_row = 235;
float picture_level = 0.0f;
int picture_fading_in = 1, picture_fading_out = 0, picture_hold = 0, picture_index = 0;
static int picture_first_row[5];

// Text-list bitmap: 112 pixels a row, 8 rows a listed text.
static unsigned char list_bitmap[MAX_TEXTS * 8][112];
// Page pictures: 128 pixels wide, values 0..3.
static unsigned char page_pictures[3][140][128];

static const unsigned char PAGE_COLOURS[3][4][3] = {
    {{0, 0, 0}, {255, 0, 0}, {0, 0, 0}, {255, 255, 255}},
    {{0, 0, 0}, {255, 0, 0}, {0, 0, 0}, {255, 255, 255}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {255, 0, 0}},
};

void scene_musicdisk_clear_main() { memset(main_pixels, 0, 512 * 256 * 4); }

void scene_musicdisk_draw_picture(const RgbaBuffer& buffer, const MusicdiskPicture& p, int first_row) {
  if (!p.pixels) return;
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width && x < buffer.width; x++) {
      int v = p.pixels[y * p.width + x];
      if (!v) continue;
      const unsigned char* c = p.palette ? p.palette + 3 * v : nullptr;
      if (c)
        rgba_put(buffer, x, first_row + y, c[0], c[1], c[2], 255);
      else
        rgba_put(buffer, x, first_row + y, 255, 255, 255, 255);
    }
}

int scene_musicdisk_small_glyph(char c) {
  if (c == ' ') return 0;
  int g = (unsigned char)c - 42;
  return g >= 0 && g < 50 ? g : -1;
}

// One line of 8 x 7 glyphs into a one-byte picture of `height` rows of W
// pixels, ink as `value`.
template <int W>
static void put_small_text(unsigned char (*rows)[W], int height, int x, int y, const char* text, int length,
                           int value) {
  for (int i = 0; i < length; i++) {
    int g = scene_musicdisk_small_glyph(text[i]);
    if (g < 0) continue;
    for (int r = 0; r < 7; r++)
      for (int j = 0; j < 8; j++) {
        int px = x + 8 * i + j, py = y + r;
        if (px < 0 || px >= W || py < 0 || py >= height) continue;
        if (title->small_font[r * 400 + 8 * g + j]) rows[py][px] = (unsigned char)value;
      }
  }
}

static void frame_page(int page, int height) {
  unsigned char* p = &page_pictures[page][0][0];
  for (int y = 0; y < height; y++)
    for (int x = 0; x < 128; x++) {
      bool edge = x < 2 || x > 125 || y < 2 || y >= height - 2;
      p[y * 128 + x] = edge ? 3 : 2;
    }
}

// The three page pictures from the disk's names, in the small font.
static void build_pages() {
  memset(page_pictures, 0, sizeof page_pictures);
  for (int page = 0; page < 3; page++) frame_page(page, title->layout->page_height[page]);
  unsigned char(*p0)[128] = page_pictures[0];
  put_small_text(p0, 140, 20, 5, "TRACKS", 6, 3);
  for (int t = 0; t < title->track_count; t++)
    put_small_text(p0, 140, 8, 17 + 10 * t + 1, title->track_names + t * (NAME_LENGTH + 1), NAME_LENGTH, 1);
  int now = title->layout->playing_row - title->layout->page_row[0] - 10;
  put_small_text(p0, 140, 8, now, "PLAYING:", 8, 3);
  unsigned char(*p1)[128] = page_pictures[1];
  put_small_text(p1, 140, 20, 8, "VOLUME", 6, 3);
  put_small_text(p1, 140, 8, 40, "MOVE POINTER", 12, 1);
  put_small_text(p1, 140, 8, 90, "KEYPAD 7:", 9, 1);
  put_small_text(p1, 140, 8, 100, "EXTRA TEXT", 10, 1);
  unsigned char(*p2)[128] = page_pictures[2];
  put_small_text(p2, 140, 20, 8, "TEXTS", 5, 3);
}

static void build_text_list() {
  memset(list_bitmap, 0, sizeof list_bitmap);
  for (int t = 0; t < title->layout->listed_texts && t < MAX_TEXTS; t++) {
    const char* name = scene_musicdisk_text_at(t) - NAME_LENGTH - 1;
    put_small_text(list_bitmap, MAX_TEXTS * 8, 0, 8 * t, name, NAME_LENGTH, 1);
  }
}

void scene_musicdisk_draw_volume_bar(int volume) {
  const int top = title->layout->page_row[1] + 58;
  for (int r = 0; r < 9; r++)
    for (int c = 0; c < 64; c++) {
      int on = c < volume;
      rgba_put(PANEL_BUFFER, 32 + c, top + r, on ? 255 : 0, on ? 255 : 0, on ? 255 : 0, on ? 255 : 0);
    }
  panel_changed = 1;
}

void scene_musicdisk_draw_playing_line(int track, int page) {
  const unsigned char(*pic)[128] = page_pictures[page];
  const unsigned char* white = PAGE_COLOURS[page][3];
  for (int r = 0; r < 10; r++) {
    int src = 17 + 10 * track + r;
    if (src < 0 || src >= 140) continue;
    for (int x = 0; x < 128; x++) {
      if (pic[src][x] == 1) rgba_put(PANEL_BUFFER, x, title->layout->playing_row + r, white[0], white[1], white[2], 255);
      else if (pic[src][x] == 0) rgba_put(PANEL_BUFFER, x, title->layout->playing_row + r, 0, 0, 0, 0);
    }
  }
  panel_changed = 1;
}

void scene_musicdisk_draw_text_list() {
  const int rows = 8 * title->layout->visible_rows;
  for (int r = 0; r < rows; r++) {
    int src = 8 * musicdisk_list_scroll + r;
    if (src >= MAX_TEXTS * 8) break;
    for (int x = 0; x < 112; x++) {
      if (!list_bitmap[src][x]) continue;
      unsigned char* p = rgba_pixel(PANEL_BUFFER, 8 + x, title->layout->list_row + r);
      p[0] = p[3] = 255;
      if (r / 8 != musicdisk_list_row) p[1] = p[2] = 255;
    }
  }
}

void scene_musicdisk_draw_panel(int page) {
  if (page < 0 || page > 2) return;
  memset(panel_pixels, 0, sizeof panel_pixels);
  const int first = title->layout->page_row[page];
  for (int y = 0; y < title->layout->page_height[page]; y++)
    for (int x = 0; x < 128; x++) {
      int v = page_pictures[page][y][x];
      if (!v) continue;
      if (page == 0 && v == 1 && (y - 17) / 10 != musicdisk_hover_track) v = 3;
      const unsigned char* c = PAGE_COLOURS[page][v];
      rgba_put(PANEL_BUFFER, x, first + y, c[0], c[1], c[2], 255);
    }
  if (page == 0) scene_musicdisk_draw_playing_line(musicdisk_track, 0);
  if (page == 1) scene_musicdisk_draw_volume_bar(musicdisk_volume);
  if (page == 2) scene_musicdisk_draw_text_list();
  panel_changed = 1;
}

void scene_musicdisk_picture_fade() {
  const float step = 0.025f * frame_speed;
  if (picture_hold) return;
  if (picture_fading_in) {
    if (picture_level >= 1.0f) {
      picture_level = 1.0f;
      picture_fading_in = 0;
      picture_fading_out = 1;
      picture_hold = 1;
      shell_timer_start(timer_b);
    } else {
      picture_level += step;
    }
  }
  if (picture_fading_out) {
    if (picture_level > 0.0f) {
      picture_level -= step;
      return;
    }
    picture_level = 0.0f;
    picture_fading_out = 0;
    picture_fading_in = 1;
    picture_index = (picture_index + 1) % title->layout->top_pictures;
  }
}

void scene_init() {
  shell_create_textures();
  scene_musicdisk_info_init();
  const int s = musicdisk_scale;
  centre_x = (window_width - 320 * s) / 2;
  centre_y = (window_height - 256 * s) / 2;
  scroll_row = 235;
  if (fullscreen) {
    centre_y = 0;
    scroll_row = 232;
  }
  scene_musicdisk_build_tables();
  scene_musicdisk_glyph_offsets();
  int row = 0;
  for (int i = 0; i < 5; i++) {
    picture_first_row[i] = row;
    scene_musicdisk_draw_picture(PICTURE_BUFFER, title->pictures[i], row);
    row += title->pictures[i].height;
  }
  picture_changed = 1;
  build_pages();
  build_text_list();
  scene_musicdisk_draw_panel(0);
  if (title->layout->info == INFO_SHOW) scene_musicdisk_seed_stars();
  scene_musicdisk_scroll_reset();
  scene_musicdisk_balls_reset();
}

static void quad(float s0, float t0, float s1, float t1, float x0, float y0, float x1, float y1) {
  const float s = (float)musicdisk_scale;
  float wx0 = centre_x + s * x0, wy0 = centre_y + s * y0, wx1 = centre_x + s * x1, wy1 = centre_y + s * y1;
  glTexCoord2f(s0, t0);
  glVertex2f(wx0, wy0);
  glTexCoord2f(s1, t0);
  glVertex2f(wx1, wy0);
  glTexCoord2f(s1, t1);
  glVertex2f(wx1, wy1);
  glTexCoord2f(s0, t1);
  glVertex2f(wx0, wy1);
}

static void picture_quad(int i, float x0, float y) {
  const float r = (float)picture_first_row[i], h = (float)title->pictures[i].height;
  quad(0.0f, r / 512.0f, 0.625f, (r + h) / 512.0f, x0, y, x0 + 320.0f, y + h);
}

int scene_draw() {
  if (scene_part == 0 || scene_part == 1) scene_musicdisk_intro_step();
  const float grey = musicdisk_grey / 255.0f;
  glClearColor(grey, grey, grey, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (scene_part == 3) scene_musicdisk_info_step();
  if (scene_part == 2) {
    scene_musicdisk_dots_step();
    scene_musicdisk_balls_step();
    scene_musicdisk_scroll_tick();
    scene_musicdisk_picture_fade();
  }
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  if (scene_part == 2) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
    if (picture_changed) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
      picture_changed = 0;
    }
    glBegin(GL_QUADS);
    glColor4f(1.0f, 1.0f, 1.0f, picture_level);
    picture_quad(picture_index, 0.0f, 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    picture_quad(3, (float)title->layout->picture3_x, 155.0f);
    picture_quad(4, 0.0f, 194.0f);
    glEnd();
  }
  if (scene_part == 3) scene_musicdisk_info_under();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 264, GL_RGBA, GL_UNSIGNED_BYTE, main_pixels);
  glBegin(GL_QUADS);
  glColor4f(1.0f, 1.0f, 1.0f, scene_part == 3 ? scene_musicdisk_info_alpha() : 1.0f);
  quad(0.0f, 0.0f, 0.625f, 0.5f, 0.0f, 0.0f, 320.0f, 256.0f);
  if (scene_part == 2) {
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    quad(0.0f, 0.5f, 0.625f, 0.515625f, 0.0f, (float)scroll_row, 320.0f, (float)scroll_row + 8.0f);
  }
  glEnd();
  if (scene_part == 3) scene_musicdisk_info_quads();
  if (scene_part == 2 && musicdisk_panel_open) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[3]);
    if (panel_changed) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 140, GL_RGBA, GL_UNSIGNED_BYTE, panel_pixels);
      panel_changed = 0;
    }
    glBegin(GL_QUADS);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    quad(0.0f, 0.0f, 0.5f, 134.0f / 256.0f, 96.0f, 56.0f, 224.0f, 190.0f);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  if (title->layout->info == INFO_SHOW) glFlush();
  return 1;
}

}  // namespace musicdisk
