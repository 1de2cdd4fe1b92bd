// The music-synchronised scene: cues, pictures, the cube's flight and the scroller.
#include "synccube.h"

#include <cstring>

#include "sc68host.h"
#include "scene_common.h"
#include "scene_lines.h"
#include "scene_marker.h"
#include "wgl.h"

namespace synccube {

// Lets the tune drive the picture: a callback on the replay searches the player's memory for a
// marker and the cue byte after it, and raises flags that the drawing code reads. Cue 1 fades in
// an animation with its mirror image, and cue 2 releases the cube. Each frame scene_draw clears
// the picture rows, draws the pictures, then the outlines and cube, then the scroller, all into
// one buffer that is uploaded and shown as two doubled quads. scene_synccube_setup puts the shared
// state back to its start values.
const unsigned char SYNC_MARKER[4] = {0x45, 0x51, 0x55, 0x32};
const SynccubeData* synccube_data = nullptr;

unsigned char synccube_buffer[512 * 512 * 4];
// Atomic because the replay's callback writes them while the drawing code reads them.
std::atomic<int> sync_pictures{0}, sync_cube{0}, picture_fade{0};
int upright_alpha = 0, reflection_alpha = 0;
// fade_tick counts down by the frame step, and work is done on the first call that finds it below
// 0.
float fade_tick = 1.5f, anim_a_position = 0.0f, anim_b_position = 0.0f;
Cube sync_cube_object;
CubeView sync_view = {308.0f, 0, 0.0f, {0.0f, 0.0f, -1.0f}};
int cube_path_pos = 0, depth_phase = 20, depth_rate = 0, depth_counter = 3;
float path_tick = 2.5f;
unsigned char scroll_strip[SYNC_STRIP_ROWS][SYNC_STRIP_WIDTH];
int text_position = 0, glyph_countdown = 0, scroll_paused = 0;
ScrollPacing scroll_pacing = {3, 3.5f, 2.0f, 2.0f, scene_scroll_step};
FrameTimer pause_timer;
int picture_x = 0, scroller_x = 0;

namespace {

const RgbaBuffer BUFFER = {synccube_buffer, 512, 512};
// Faces share a colour in pairs: 0 and 1, 2 and 3, 4 and 5.
const int FACE_GROUPS[SCENE_CUBE_FACES] = {0, 0, 1, 1, 2, 2};
const unsigned char FACE_COLOURS[3][3] = {{255, 0, 136}, {170, 0, 85}, {85, 0, 51}};
const float TURN[3] = {0.0f, -2.0f, -2.0f};
const unsigned char OUTLINE[3] = {0, 0, 68};
// Each entry is x0, y0, x1, y1. The second four mirror the first four about x = 160, so 5 becomes
// 315 and 77 becomes 243.
const int OUTLINES[8][4] = {{5, 66, 77, 88},     {5, 156, 77, 134},   {5, 66, 5, 156},     {77, 88, 77, 134},
                            {315, 66, 243, 88}, {315, 156, 243, 134}, {315, 66, 315, 156}, {243, 88, 243, 134}};
// Strip rows' raster colour of index 1, in runs.
const struct {
  // Last row of the run, inclusive. The entries must stay in ascending order, since the lookup
  // takes the first one that reaches the row.
  int last_row;
  unsigned char rgb[3];
} RASTER[] = {{1, {68, 0, 51}},   {4, {102, 0, 68}}, {7, {119, 0, 85}},  {10, {136, 0, 85}}, {15, {153, 0, 102}},
              {18, {102, 0, 68}}, {21, {119, 0, 85}}, {24, {136, 0, 85}}, {31, {153, 0, 102}}};
const unsigned char SCROLL_PALETTE[8][3] = {{0, 0, 17},     {0, 255, 0},    {85, 51, 85},   {119, 68, 119},
                                            {153, 85, 153}, {187, 102, 187}, {221, 119, 221}, {255, 136, 255}};

const unsigned char* face_colour(const LitFace& f) { return FACE_COLOURS[f.group]; }

// Joins four bytes, lowest first, so the table needs no alignment. The bytes 0, 1, 0, 0 give 256.
int table_int(const unsigned char* table, int i) {
  const unsigned char* p = table + 4 * (size_t)i;
  return (int)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}

const unsigned char* raster_colour(int row) {
  for (const auto& r : RASTER)
    if (row <= r.last_row) return r.rgb;
  // Rows past the last run keep its colour.
  return RASTER[8].rgb;
}

}  // namespace

// Returns the cue byte, or -1 when no marker is found, which matches neither cue.
int scene_synccube_find_cue(const unsigned char* memory, int size) {
  // The cue byte follows the marker: a marker in the image's last four bytes has none.
  int record = scene_find_marker(memory, size, (const char*)SYNC_MARKER, 1);
  return record < 0 ? -1 : memory[record];
}

int scene_synccube_sync_hook(int) {
  // Once both cues have been seen there is nothing left to find, so the memory search is skipped.
  if (sync_pictures && sync_cube) return 0;
  int size = 0;
  unsigned char* memory = sc68host_get_replay_memory(&size);
  int cue = scene_synccube_find_cue(memory, size);
  if (cue == 1 && !sync_pictures) {
    // Raised before sync_pictures, so a frame that sees the pictures switched on also finds the
    // fade ready to run. The test on sync_pictures keeps a cue that stays in memory from starting
    // the fade again.
    picture_fade = 1;
    sync_pictures = 1;
  } else if (cue == 2) {
    sync_cube = 1;
  }
  return 0;
}

void scene_synccube_init_object() {
  gfx_vector_use_title(80);
  gfx_buffer_a = synccube_buffer;
  gfx_buffer_b = nullptr;
  // The cube is built after the target buffer is chosen. Its distance is replaced on the first
  // path tick.
  cube_init(sync_cube_object, FACE_GROUPS, 1400.0f);
}

void scene_synccube_setup() {
  memset(synccube_buffer, 0, sizeof synccube_buffer);
  memset(scroll_strip, 0, sizeof scroll_strip);
  sync_pictures = sync_cube = picture_fade = 0;
  upright_alpha = reflection_alpha = 0;
  fade_tick = 1.5f;
  anim_a_position = anim_b_position = 0.0f;
  cube_path_pos = 0;
  depth_phase = 20;
  depth_rate = 0;
  depth_counter = 3;
  path_tick = 2.5f;
  text_position = glyph_countdown = scroll_paused = 0;
  scroll_pacing = ScrollPacing{3, 3.5f, 2.0f, 2.0f, scene_scroll_step};
  scene_synccube_init_object();
  // The widths are those of the doubled quads, 640 and 704. In a 720-wide window the picture
  // starts at 40 and the scroller at 8.
  picture_x = (window_width - 640) / 2;
  scroller_x = (window_width - 704) / 2;
  centre_y = (window_height - 512) / 2;
}

void scene_init() {
  sc68host_set_frame_callback(scene_synccube_sync_hook, 0);
  sc68host_start(synccube_data->tune, synccube_data->tune_size);
  shell_create_textures();
  scene_synccube_setup();
}

void scene_synccube_update_pictures(float step) {
  if (sync_pictures && picture_fade) {
    // From 1.0 with a step of 1 the counter goes to 0, then to -1, and the third call does the
    // work, so the alphas rise every third frame.
    if (fade_tick >= 0.0f) {
      fade_tick -= step;
    } else {
      fade_tick = 1.0f;
      // 255 / 3 = 85 ticks reach full opacity, and the tick after that ends the fade.
      if (upright_alpha >= 255) {
        upright_alpha = 255;
        picture_fade = 0;
      } else {
        upright_alpha += 3;
      }
      // The mirror image settles at 127, about half as opaque as the upright one.
      reflection_alpha = reflection_alpha >= 127 ? 127 : reflection_alpha + 3;
    }
  }
  // Both animations run from the start, even while the first is hidden, so it can appear in the
  // middle of its cycle. At a step of 1 a picture lasts three or four frames.
  anim_a_position += 0.3f * step;
  if (anim_a_position >= (float)SYNC_A_FRAMES) anim_a_position = 0.0f;
  anim_b_position += 0.3f * step;
  if (anim_b_position >= (float)SYNC_B_FRAMES) anim_b_position = 0.0f;
  scene_synccube_draw_pictures();
}

void scene_synccube_draw_pictures() {
  const SynccubeData* d = synccube_data;
  if (sync_pictures) {
    const unsigned char* frame = d->anim_a + (size_t)(int)anim_a_position * SYNC_A_WIDTH * SYNC_A_HEIGHT;
    unsigned char up = (unsigned char)upright_alpha, mirror = (unsigned char)reflection_alpha;
    for (int r = 0; r < SYNC_A_HEIGHT; r++) {
      const unsigned char* row = frame + r * SYNC_A_WIDTH;
      unsigned char* p = rgba_pixel(BUFFER, 0, 161 + r);  // rows 161..220 and 60..1 of the buffer
      unsigned char* q = rgba_pixel(BUFFER, 0, 60 - r);
      for (int x = 0; x < SYNC_A_WIDTH; x++, p += 4, q += 4) {
        int i = row[x];
        // Index 0 and indices beyond the palette leave the cleared pixel alone, so those parts
        // stay transparent.
        if (!i || i >= d->anim_a_colours) continue;
        const unsigned char* c = d->anim_a_palette + 3 * i;
        p[0] = q[0] = c[0], p[1] = q[1] = c[1], p[2] = q[2] = c[2];
        // The fade lives in the alpha bytes alone; blending at the final quad does the rest.
        p[3] = up, q[3] = mirror;
      }
    }
  }
  // This animation fills rows 61 to 160, exactly between the mirror image and the upright one, so
  // the two never overwrite each other.
  const unsigned char* frame = d->anim_b + (size_t)(int)anim_b_position * SYNC_B_WIDTH * SYNC_B_HEIGHT * 4;
  for (int r = 0; r < SYNC_B_HEIGHT; r++) {
    const unsigned char* w = frame + 4 * r * SYNC_B_WIDTH;
    unsigned char* p = rgba_pixel(BUFFER, 80, 61 + r);  // inside the buffer: (80..239, 61..160)
    for (int x = 0; x < SYNC_B_WIDTH; x++, w += 4, p += 4) p[0] = w[0], p[1] = w[1], p[2] = w[2], p[3] = 255;
  }
}

// The table gives a size and the index gives the sign. An entry of 65536 becomes 32768 * 500 >> 16
// = 250, so the distance is 1450, or 950 for an index above 127. The phase can run below 0, so it
// is wrapped before the lookup.
float scene_synccube_distance(int phase) {
  int i = scene_wrap(phase, SYNC_DEPTHS);
  unsigned d = ((unsigned)(table_int(synccube_data->depths, i) >> 1) * 500u) >> 16;
  return (float)(i > 127 ? -(int)d : (int)d) + 1200.0f;
}

void scene_synccube_draw_object(float step) {
  gfx_reset_spans(1);
  for (const auto& s : OUTLINES) gfx_draw_line_spans(s[0], s[1], s[2], s[3], OUTLINE[0], OUTLINE[1], OUTLINE[2], 0);
  // The outlines above are drawn from the first frame; the cube and its path wait for cue 2.
  if (!sync_cube) return;
  // Read before the path moves on, so a new point takes effect one frame after its tick, while a
  // new distance applies at once.
  int px = table_int(synccube_data->path, 2 * cube_path_pos), py = table_int(synccube_data->path, 2 * cube_path_pos + 1);
  if (path_tick >= 0.0f) {
    path_tick -= step;
  } else {
    // At a step of 1 the counter passes 1.5, 0.5 and -0.5, so the path moves every fourth frame.
    path_tick = 2.5f;
    cube_path_pos = (cube_path_pos + 1) % SYNC_PATH_STEPS;
    // depth_rate runs from 0 to 6, so the phase changes by -2 to +4 a tick and stands still at
    // rate 2.
    depth_phase += depth_rate - 2;
    // The counter starts at 3, so the first rate lasts 37 ticks and later ones 40.
    if (++depth_counter == 40) {
      depth_counter = 0;
      depth_rate = (depth_rate + 1) % 7;
    }
    sync_cube_object.distance = scene_synccube_distance(depth_phase);
  }
  sync_view.x_offset = px + 64;
  sync_view.y_offset = (float)py / 2.0f + 64.0f;
  cube_project(sync_cube_object, sync_view);
  cube_draw_faces(sync_cube_object, sync_view, face_colour);
  // Turned after drawing, so the new angles show on the next frame.
  cube_turn(sync_cube_object, TURN, step);
}

void scene_synccube_fill_spans(int r, int g, int b) { scene_fill_spans_rgb(r, g, b); }

void scene_synccube_put_scroll_glyph(int x, int x_offset, int y, int glyph) {
  if (glyph < 0 || glyph >= SYNC_GLYPHS) return;  // no glyph in the sheet: nothing drawn
  for (int r = 0; r < SYNC_GLYPH && y + r < SYNC_STRIP_ROWS; r++)
    for (int k = 0; k < SYNC_GLYPH; k++) {
      int c = x + x_offset + k;
      // The last column is never written and stays 0 from setup. The shift in scene_scroll_step
      // copies it leftwards, which feeds blank columns in behind each glyph.
      if (c < 0 || c > SYNC_STRIP_WIDTH - 2) continue;
      scroll_strip[y + r][c] = synccube_data->font[r * SYNC_FONT_PITCH + glyph * SYNC_GLYPH + k];
    }
}

void scene_scroll_step() {
  if (!scroll_paused) {
    glyph_countdown -= 1;
    // The next character is read after SYNC_GLYPH + 1 steps, one more than a cell is wide, which
    // leaves a column between glyphs.
    if (glyph_countdown < -SYNC_GLYPH) {
      char c = synccube_data->scroll_text[text_position];
      if (c == SYNC_PAUSE) {
        // A pause character draws nothing but still takes up a full cell's steps once the scroller
        // moves again.
        scroll_paused = 1;
        shell_timer_start(pause_timer);
      } else {
        // The sheet starts at code 32, so 'A' (65) is glyph 33. Codes without a glyph leave a
        // blank cell.
        scene_synccube_put_scroll_glyph(0, SYNC_STRIP_SHOWN, 0, (unsigned char)c - 32);
      }
      text_position += 1;
      if (text_position >= synccube_data->scroll_length - 1) text_position = 0;
      glyph_countdown = 0;
    }
    for (auto& row : scroll_strip) memmove(row, row + 1, SYNC_STRIP_WIDTH - 1);
  }
  // Runs during a pause too, so the strip is still copied to the buffer while it stands still.
  scene_synccube_draw_scroll_strip(0, SYNC_STRIP_ROW);
}

void scene_synccube_draw_scroll_strip(int x, int y) {
  for (int r = 0; r < SYNC_STRIP_ROWS; r++) {
    if (y + r < 0 || y + r >= 512) continue;
    const unsigned char* raster = raster_colour(r);
    for (int c = 0; c < SYNC_STRIP_SHOWN; c++) {
      if (x + c < 0 || x + c >= 512) continue;
      int i = scroll_strip[r][c];
      // Index 1 takes its colour from the row, which gives the letters horizontal bands. Index 0
      // is opaque and has the same dark blue as the frame's clear colour.
      const unsigned char* rgb = i == 1 ? raster : SCROLL_PALETTE[i & 7];
      unsigned char* p = rgba_pixel(BUFFER, x + c, y + r);
      p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
    }
  }
}

void scene_synccube_pause_timer() {
  // This is what ends a pause; the scroll step itself never clears the flag.
  if (scroll_paused && shell_timer_elapsed(pause_timer, SYNC_PAUSE_SECONDS)) scroll_paused = 0;
}

void scene_synccube_resume() {
  sc68host_resume();
  // Restarts the timer, so time that passed before the resume does not count towards a pause.
  shell_timer_start(pause_timer);
}

static void quad(float u1, float v0, float v1, int x0, int y0, int x1, int y1) {
  glTexCoord2f(0.0f, v0);
  glVertex2i(x0, y0);
  glTexCoord2f(u1, v0);
  glVertex2i(x1, y0);
  glTexCoord2f(u1, v1);
  glVertex2i(x1, y1);
  glTexCoord2f(0.0f, v1);
  glVertex2i(x0, y1);
}

int scene_draw() {
  float step = fast_frame ? frame_speed : 1.0f;
  glClearColor(0.0f, 0.0f, 17.0f / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Wipes last frame's pictures, outlines and cube, which are redrawn below; the pixels they skip
  // must be transparent.
  rgba_clear_rect(BUFFER, 0, 0, 512, SYNC_PICTURE_ROWS);

  scene_synccube_update_pictures(step);
  scene_synccube_draw_object(step);
  scene_scroll_advance(scroll_pacing);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, synccube_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  // Shows 320 x 224 texels as 640 x 448 pixels.
  quad(0.625f, 0.0f, 0.4375f, picture_x, centre_y, picture_x + 640, centre_y + 448);
  // Shows 352 x 32 texels as 704 x 64. It starts 4 pixels above the picture's lower edge and is
  // drawn second, so the opaque strip covers the picture's last two rows.
  quad(0.6875f, 0.4375f, 0.5f, scroller_x, centre_y + 444, scroller_x + 704, centre_y + 508);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace synccube
