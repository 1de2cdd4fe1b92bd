// The equalizer screen's frame: pictures, the voice hook, the bars and the stars.
#include "eqbars.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "sc68host.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "scene_marker.h"
#include "wgl.h"

namespace eqbars {

const char EQ_MARKER[4] = {'E', 'Q', 'U', '2'};
const EqbarsData* eqbars_data = nullptr;

unsigned char scroll_buffer[512 * 512 * 4];
unsigned char picture_buffer[512 * 512 * 4];
Star stars[EQ_STARS];
float class_levels[EQ_CLASSES][3];
float picture_alpha = 0.0f;
int fading = 1, picture_uploaded = 0;
std::atomic<float> bar_length[EQ_VOICES];
int bar_base[EQ_VOICES];
int& big_pause = right_button_down;

namespace {

const RgbaBuffer PICTURE = {picture_buffer, 512, 512};
const int BAR_BASE[EQ_VOICES] = {392, 424, 456, 488};
const float CLASS_TARGETS[EQ_CLASSES][3] = {
    {85, 34, 17}, {68, 17, 0}, {170, 187, 204}, {136, 170, 187}, {119, 136, 170}};
// Brightness of the five lines that make up a bar, strongest in the middle.
const unsigned char BAR_LEVELS[5] = {51, 102, 153, 102, 51};
const unsigned char PICTURE_PALETTE[EQ_PICTURE_COLOURS][3] = {
    {0, 0, 0},        {238, 238, 238}, {238, 204, 187}, {221, 170, 153}, {221, 153, 119}, {187, 119, 85},
    {136, 85, 51},    {102, 51, 34},   {170, 221, 170}, {136, 187, 187}, {102, 170, 102}, {68, 136, 68},
    {51, 102, 51},    {34, 85, 34},    {17, 51, 17},    {119, 68, 34},   {85, 34, 17},    {68, 17, 0},
    {170, 187, 204},  {136, 170, 187}, {119, 136, 170}, {102, 119, 136}, {85, 102, 119},  {68, 85, 102},
    {51, 68, 85},     {34, 51, 68},    {255, 204, 255}, {221, 153, 221}, {187, 119, 187}, {136, 85, 136},
    {102, 51, 102},   {68, 34, 68}};

// Star classes are title data: anything outside the five levels is clamped.
int star_class(unsigned char digit) {
  int c = digit - '0';
  return c < 0 ? 0 : c >= EQ_CLASSES ? EQ_CLASSES - 1 : c;
}


// The picture texture goes up on its first use.
void bind_picture() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  // Only rows 0 to 143, picture and plate, are sent. scene_eqbars_setup clears the flag, so a new
  // setup uploads again.
  if (!picture_uploaded) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, EQ_PLATE_ROW + EQ_PLATE_H, GL_RGBA, GL_UNSIGNED_BYTE, picture_buffer);
    picture_uploaded = 1;
  }
}

}  // namespace

void scene_eqbars_init_pictures() {
  memset(picture_buffer, 0, sizeof picture_buffer);
  const EqbarsData* d = eqbars_data;
  for (int y = 0; y < EQ_PICTURE_H; y++)
    for (int x = 0; x < EQ_PICTURE_W; x++) {
      int i = d->picture[y * EQ_PICTURE_W + x];
      // Index 0 and indices beyond the palette leave the pixel transparent, as the memset made it.
      if (i == 0 || i >= EQ_PICTURE_COLOURS) continue;
      const unsigned char* c = PICTURE_PALETTE[i];
      rgba_put(PICTURE, x, y, c[0], c[1], c[2], 255);
    }
  for (int y = 0; y < EQ_PLATE_H; y++)
    for (int x = 0; x < EQ_PICTURE_W; x++)
      if (d->plate[y * EQ_PICTURE_W + x]) rgba_put(PICTURE, x, EQ_PLATE_ROW + y, 17, 17, 34, 255);
}

void scene_eqbars_read_voices(const unsigned char* memory, int size) {
  int record = scene_find_marker(memory, size, EQ_MARKER, EQ_RECORD_BYTES);
  // Without a complete record the bars are left as they are and simply go on falling.
  if (record < 0) return;
  // Voice 3 reads byte 1 + 28 * 3 = 85, the last of the 86 bytes that the search guarantees.
  for (int v = 0; v < EQ_VOICES; v++)
    if (memory[record + 1 + 28 * v]) bar_length[v].store(EQ_BAR_FULL);
}

// Called from the audio thread while the frame runs, so the bars it sets are atomics.
int scene_eqbars_voice_hook(int) {
  int size = 0;
  const unsigned char* memory = sc68host_get_replay_memory(&size);
  scene_eqbars_read_voices(memory, size);
  return 0;
}

void scene_eqbars_setup() {
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 480) / 2;
  small_row = fullscreen ? EQ_SMALL_ROW_FULL : EQ_SMALL_ROW;
  for (int b = 0; b < EQ_VOICES; b++) {
    bar_base[b] = BAR_BASE[b] - (fullscreen ? 14 : 0);
    bar_length[b].store(0.0f);
  }
  memset(scroll_buffer, 0, sizeof scroll_buffer);
  memset(big_strip, 0, sizeof big_strip);
  memset(small_strip, 0, sizeof small_strip);
  scene_eqbars_init_pictures();
  for (Star& s : stars) {
    // Star columns are even, 0 to 638, matching the doubled pixels of the pictures.
    s.x = (float)(2 * (rand() % 320));
    s.y = (float)(rand() % 480);
  }
  for (int i = 0; i < EQ_STARS; i++) stars[i].star_class = star_class(eqbars_data->star_classes[i]);
  memset(class_levels, 0, sizeof class_levels);
  picture_alpha = 0.0f;
  fading = 1;
  picture_uploaded = 0;
  big_countdown = 0.0f;
  big_pos = small_countdown = small_pos = 0;
  sine_phase = 2047.0f;
  // One step in a fixed-rate frame. On fast frames at frame_speed 0.5 the countdown goes 1.0,
  // 0.25, -0.5, so every second call steps.
  big_pacing = ScrollPacing{1, 1.5f, 1.0f, 1.0f, scene_eqbars_big_step};
  small_pacing = ScrollPacing{1, 1.5f, 1.0f, 1.0f, scene_eqbars_small_step};
  // One period takes 256 entries, so the table holds two, with values from 256 down to -256.
  for (int i = 0; i < EQ_SINE; i++) sine_table[i] = (short)scene_round(256.0f * (float)cos(2.0 * M_PI * i / 256.0));
  // The computed values here lie almost exactly between two integers (entry 90 is about -152.499),
  // so the results are fixed instead of hanging on the rounding. 346 is entry 90 one period later.
  for (int i : {90, 346}) sine_table[i] = -153, sine_table[i + 1] = -158;
  for (int i : {218, 474}) sine_table[i] = 153, sine_table[i + 1] = 158;
}

void scene_init() {
  // The hook is registered before the tune starts, so it is in place from the first replay frame.
  sc68host_set_frame_callback(scene_eqbars_voice_hook, 0);
  sc68host_start(eqbars_data->tune, eqbars_data->tune_size);
  shell_create_textures();
  scene_eqbars_setup();
}

// Each bar falls by 4 x frame_speed; the hook's jump back to full length is
// never lost to a fall computed from the older length.
void scene_eqbars_lower_bars() {
  for (auto& bar : bar_length) {
    float length = bar.load();
    if (length <= 0.0f) continue;
    // At frame_speed 1 a full bar of 284 needs 71 frames to reach 0.
    float lower = length - 4.0f * frame_speed;
    // If the hook has changed the bar since the load, the exchange fails and is not retried; the
    // fall resumes from the new length in the next frame.
    bar.compare_exchange_strong(length, lower < 0.0f ? 0.0f : lower);
  }
}

void scene_eqbars_draw_bars() {
  scene_eqbars_lower_bars();
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  for (int b = 0; b < EQ_VOICES; b++) {
    int length = (int)bar_length[b].load();
    // Five lines, each 2 pixels thick and 2 rows apart, join into a bar 10 rows high.
    for (int k = 0; k < 5; k++) {
      unsigned char v = BAR_LEVELS[k];
      const unsigned char rgb[4][3] = {{0, v, v}, {0, v, 0}, {v, 0, 0}, {v, 0, v}};
      glColor3ub(rgb[b][0], rgb[b][1], rgb[b][2]);
      int y = centre_y + bar_base[b] + 2 * k;
      glVertex2i(0, y);
      // Bars start at the window's left edge, not at centre_x, and a full one is 568 pixels long.
      glVertex2i(2 * length, y);
    }
  }
  glEnd();
}

void scene_eqbars_move_stars(float step) {
  for (Star& s : stars) {
    // The class sets the speed as well as the colour: class 0 moves 4 pixels a step, class 4 moves
    // 8. A star past the right edge re-enters at 0 in its own row.
    s.x += (float)(s.star_class + 4) * step;
    if (s.x >= 640.0f) s.x = 0.0f;
  }
}

void scene_eqbars_fade_step(float step) {
  if (!fading) return;
  picture_alpha += 0.01f * step;
  if (picture_alpha > 1.0f) picture_alpha = 1.0f;
  // All levels climb from 0 at the same rate, and one that has reached or passed its target is set
  // to it on the next call.
  for (int k = 0; k < EQ_CLASSES; k++)
    for (int c = 0; c < 3; c++)
      class_levels[k][c] = class_levels[k][c] < CLASS_TARGETS[k][c] ? class_levels[k][c] + step : CLASS_TARGETS[k][c];
  // 204 is the largest target, so when this level arrives the others have reached theirs, and the
  // alpha, full after a summed step of 100, is complete too.
  if (class_levels[2][2] >= CLASS_TARGETS[2][2]) fading = 0;
}

void scene_eqbars_stars_fade(float step) {
  scene_eqbars_move_stars(step);
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (const Star& s : stars) {
    const float* c = class_levels[s.star_class];
    glColor4f(c[0] / 256.0f, c[1] / 256.0f, c[2] / 256.0f, 1.0f);
    glVertex2f((float)centre_x + s.x, (float)centre_y + s.y);
  }
  glEnd();
  // The fade comes after drawing, so the stars show the levels left by the previous frame.
  scene_eqbars_fade_step(step);
}

int scene_draw() {
  float step = fast_frame ? frame_speed : 1.0f;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  bind_picture();
  glColor4f(1.0f, 1.0f, 1.0f, picture_alpha);
  // Rows 90 to 144 of the texture are the plate, drawn at double size. It goes first so that the
  // bars, the stars and the scroll layer lie over it.
  scene_textured_rect(0.0f, 90.0f / 512.0f, 0.625f, 144.0f / 512.0f, centre_x + 32, centre_y + 242, centre_x + 672, centre_y + 350);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);

  scene_scroll_advance(small_pacing);
  scene_eqbars_draw_bars();
  scene_eqbars_stars_fade(step);
  scene_eqbars_sine_frame(step);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  bind_picture();
  // This colour also applies to the scroll layer below, which therefore fades in together with the
  // picture.
  glColor4f(1.0f, 1.0f, 1.0f, picture_alpha);
  scene_textured_rect(0.0f, 0.0f, 0.625f, 90.0f / 512.0f, centre_x, centre_y, centre_x + 640, centre_y + 180);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, EQ_UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, scroll_buffer);
  // 0.625 and 0.46875 are 320 / 512 and 240 / 512: the used corner of the buffer, doubled to 640 x
  // 480.
  scene_textured_rect(0.0f, 0.0f, 0.625f, 0.46875f, centre_x, centre_y, centre_x + 640, centre_y + 480);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace eqbars
