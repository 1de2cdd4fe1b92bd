// The motion-vector scene's decorations: the drifting star field and its
// fade-in, the six wobbling logo letters with their shadow, the three copper
// scroll lines and the credit band that fades up and down between holds.
#include <cmath>
#include <cstring>

#include "motionvec.h"
#include "scene_lookup.h"
#include "wgl.h"

namespace motionvec {

// Keeps and advances four decorations: a star field drawn straight with GL, three copper scroll
// lines and six letters painted into COPPER, and a credit band painted into OBJECT. The init
// functions set positions and phases and paint the letters and the first band; the step functions
// then move each part on. pace drives the stars and the band, motion_step the letters, while the
// scroll lines choose their timing by fast_frame. In COPPER the lines own rows 0 to 50 and the
// letters rows 51 to 67, so redrawing a line leaves the letters intact. The brightest star level
// reaching its peak moves scene_part from 1 to 2.
const char MV_COPPER_CHARSET[] = "abcdefghijklmnopqrstuvwxyz0123456789:?!@(),-.  ";

float star_x[MV_STARS], star_y[MV_STARS], star_levels[MV_STAR_LEVELS];
float letter_x_phase[MV_LETTERS], letter_y_phase[MV_LETTERS];
int letter_x[MV_LETTERS], letter_y[MV_LETTERS], wobble_scale, letter_lift;
unsigned char x_wave[360], y_wave[360];
unsigned char copper_strip[MV_STRIPS][MV_STRIP_ROWS][MV_STRIP_COLUMNS];
int copper_position[MV_STRIPS], copper_countdown[MV_STRIPS];
int copper_y;
unsigned char band_level;
float band_countdown;
int band_hold, hold_length, band_row;

namespace {

const float STAR_TARGETS[MV_STAR_LEVELS] = {85.0f, 153.0f, 153.0f, 238.0f};
// Indexed by the values in letter_image: 0 empty, 1 letter, 2 shadow alone, 3 shadow falling on a
// letter pixel.
const unsigned char LETTER_PALETTE[4][3] = {{0, 0, 0}, {255, 221, 255}, {85, 51, 85}, {170, 136, 170}};
const int BASE_X[MV_LETTERS] = {0, 20, 40, 60, 80, 100};
const int STRIP_ROW[MV_STRIPS] = {0, 17, 34}, STRIP_COLOUR_OFFSET[MV_STRIPS] = {0, 32, 16};
// Steps a line takes per frame with a fixed step; COPPER_RELOAD is the countdown between steps
// when timed. The two run in opposite directions: a faster line has a bigger speed and a smaller
// reload.
const int COPPER_SPEED[MV_STRIPS] = {2, 3, 4};
const float COPPER_RELOAD[MV_STRIPS] = {3.0f, 2.0f, 1.0f};
float copper_timed[MV_STRIPS];
const unsigned char RAMP[MV_RAMP] = {17,  34,  51,  68,  85,  102, 119, 136, 153, 170, 187, 204, 221, 238, 255, 255,
                                     255, 238, 221, 204, 187, 170, 153, 136, 119, 102, 85,  68,  51,  34,  17,  0};
const unsigned char COPPER_COLOURS[MV_COPPER_COLOURS][3] = {
    {102, 102, 136}, {119, 119, 153}, {136, 136, 170}, {153, 153, 187}, {170, 170, 204}, {187, 187, 221},
    {204, 204, 238}, {221, 221, 255}, {238, 204, 238}, {221, 187, 221}, {204, 170, 204}, {187, 153, 187},
    {170, 136, 170}, {153, 119, 153}, {136, 102, 136}, {119, 85, 119},  {85, 119, 119},  {102, 136, 136},
    {119, 153, 153}, {136, 170, 170}, {153, 187, 187}, {170, 204, 204}, {187, 221, 221}, {204, 238, 238},
    {221, 255, 255}, {255, 255, 221}, {238, 238, 204}, {221, 221, 187}, {204, 204, 170}, {187, 187, 153},
    {170, 170, 136}, {153, 153, 119}, {136, 102, 102}, {153, 119, 119}, {170, 136, 136}, {187, 153, 153},
    {204, 170, 170}, {221, 187, 187}, {238, 204, 204}, {255, 221, 221}, {238, 238, 204}, {204, 204, 170},
    {187, 187, 153}, {170, 170, 136}, {153, 153, 119}, {136, 136, 102}, {119, 119, 85},  {102, 102, 68},
};
unsigned char letter_image[18][96];

// The C run time's generator, from its start value 1.
unsigned rand_state = 1;
int crt_rand() {
  rand_state = rand_state * 214013u + 2531011u;
  return (int)((rand_state >> 16) & 0x7FFF);
}

// The scroll passes column 320, the first one right of the visible part, so a character comes into
// view by the shifts alone. Glyphs have 16 rows, so row 16 of a strip stays zero and parts it from
// the next strip.
void copper_put_glyph(int x, int glyph, int s) {
  if (glyph < 0 || glyph >= MV_LETTER_GLYPHS) return;
  const unsigned char* sheet = motionvec_data->letter_glyphs;
  for (int r = 0; r < 16; r++)
    for (int c = 0; c < 16; c++) {
      int X = x + c;
      if (X < 0 || X > 335) continue;
      copper_strip[s][r][X] = sheet[r * MV_LETTER_PITCH + glyph * 16 + c];
    }
}

void copper_render(int s) {
  for (int r = 0; r < MV_STRIP_ROWS; r++)
    for (int c = 0; c < 320; c++) {
      if (copper_strip[s][r][c]) {
        // The colour goes by row alone, so the shades stand still while the text moves through
        // them. Strip 1, row 16 gives (16 + 32) % 48 = entry 0.
        const unsigned char* k = COPPER_COLOURS[(r + STRIP_COLOUR_OFFSET[s]) % MV_COPPER_COLOURS];
        rgba_put(COPPER, c, STRIP_ROW[s] + r, k[0], k[1], k[2], 255);
      } else {
        rgba_put(COPPER, c, STRIP_ROW[s] + r, 0, 0, 0, 0);
      }
    }
}

}  // namespace

void scene_starfield_init() {
  // Restarting the generator gives the same sky at each call: its first two values are 41 and
  // 18467, so star 0 lands at x 82, y 35.
  rand_state = 1;
  for (int i = 0; i < MV_STARS; i++) {
    star_x[i] = (float)(2 * (crt_rand() % 320));
    star_y[i] = (float)(crt_rand() % 512);
  }
  for (float& l : star_levels) l = 0.0f;
}

float scene_motionvec_star_grey(int star_class) {
  int level = star_class < MV_STAR_LEVELS ? star_class : MV_STAR_LEVELS - 1;
  return star_levels[level < 0 ? 0 : level] / 256.0f;
}

void scene_motionvec_draw_stars(float speed) {
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int i = 0; i < MV_STARS; i++) {
    int c = MV_STAR_CLASSES[i];
    // Higher classes drift faster, from 5 pixels for class 1 to 9 for class 5 at speed 1.0. A star
    // past the right edge restarts at 0 and loses the overshoot.
    star_x[i] += (float)(c + 4) * speed;
    if (star_x[i] >= 640.0f) star_x[i] = 0.0f;
    float g = scene_motionvec_star_grey(c);
    glColor4f(g, g, g, 1.0f);
    glVertex2f((float)centre_x + star_x[i], (float)centre_y + star_y[i]);
  }
  glEnd();
}

void scene_motionvec_stars_fade() {
  scene_motionvec_draw_stars(pace);
  if (scene_part == 1) scene_motionvec_star_levels_step();
}

void scene_motionvec_star_levels_step() {
  for (int i = 0; i < MV_STAR_LEVELS; i++) {
    // A level may overshoot its target and is cut back on the next call. All rise from 0 by equal
    // amounts, so the last level, with the highest target, has the furthest to go and its arrival
    // can end the stage.
    if (star_levels[i] < STAR_TARGETS[i])
      star_levels[i] += motionvec_data->pacing.star_rise * pace;
    else
      star_levels[i] = STAR_TARGETS[i];
  }
  if (star_levels[MV_STAR_LEVELS - 1] >= 238.0f) {
    star_levels[MV_STAR_LEVELS - 1] = 238.0f;
    scene_part = 2;
  }
}

void scene_motionvec_stamp_letter(int x, int y, int glyph, int value) {
  if (glyph < 0 || glyph >= MV_LETTER_GLYPHS) return;
  const unsigned char* sheet = motionvec_data->letter_glyphs;
  for (int r = 0; r < 16; r++)
    for (int c = 0; c < 16; c++) {
      if (!sheet[r * MV_LETTER_PITCH + glyph * 16 + c]) continue;
      int X = x + c, Y = y + r;
      if (X < 0 || X >= 96 || Y < 0 || Y >= 18) continue;
      unsigned char& b = letter_image[Y][X];
      // A shadow pixel (2) on an occupied one becomes 3, while value 1 simply overwrites, so a
      // letter has to be stamped before its shadow.
      b = (value == 2 && b) ? 3 : (unsigned char)value;
    }
}

void scene_motionvec_letters_init() {
  band_level = 31;
  band_countdown = 5.0f;
  band_hold = 1;
  hold_length = 255;
  band_row = fullscreen ? 243 : 250;
  wobble_scale = fullscreen ? 240 : 256;
  letter_lift = fullscreen ? 8 : 12;
  // The waves span 0 to 200 and 0 to 236, which keeps them within a byte.
  for (int i = 0; i < 360; i++) {
    double s = std::sin(i * 3.14159265358979323846 / 180.0);
    x_wave[i] = (unsigned char)scene_round((float)(100.0 + 100.0 * s));
    y_wave[i] = (unsigned char)scene_round((float)(118.0 + 118.0 * s));
  }
  // Needs band_level and band_row from above. Level 31 is the ramp's closing 0, so the band starts
  // black.
  scene_motionvec_draw_logo();
  std::memset(letter_image, 0, sizeof letter_image);
  for (int k = 0; k < MV_LETTERS; k++) {
    int glyph = scene_charset_index(motionvec_data->letter_word[k], MV_COPPER_CHARSET);
    scene_motionvec_stamp_letter(16 * k, 0, glyph, 1);
    scene_motionvec_stamp_letter(16 * k + 1, 1, glyph, 2);
    letter_x_phase[k] = 6.0f * k;
    letter_y_phase[k] = 5.0f * k;
    letter_x[k] = letter_y[k] = 0;
    // 17 rows take in the letter's 16 and the shadow's drop of one.
    for (int r = 0; r < 17; r++)
      for (int c = 16 * k; c < 16 * k + 16; c++) {
        int v = letter_image[r][c];
        if (v) rgba_put(COPPER, c, 51 + r, LETTER_PALETTE[v][0], LETTER_PALETTE[v][1], LETTER_PALETTE[v][2], 255);
      }
  }
}

void scene_motionvec_copper_init() {
  std::memset(copper_strip, 0, sizeof copper_strip);
  for (int s = 0; s < MV_STRIPS; s++) {
    copper_position[s] = copper_countdown[s] = 0;
    copper_timed[s] = COPPER_RELOAD[s];
  }
  copper_y = fullscreen ? 419 : 430;
}

void scene_motionvec_wobble() {
  for (int k = MV_LETTERS - 1; k >= 0; k--) {
    // Testing the rounded phase keeps the truncated index below at 359 or less: 359.6 rounds to
    // 360 and resets, 359.4 still reads entry 359.
    if (scene_round(letter_x_phase[k]) > 359) letter_x_phase[k] = 0.0f;
    if (scene_round(letter_y_phase[k]) > 359) letter_y_phase[k] = 0.0f;
    letter_x[k] = x_wave[(int)letter_x_phase[k]] + BASE_X[k];
    // Positions are worked out at half size and doubled below. At phase 90 in a window, y is 236 *
    // 256 / 256 - 12 = 224, then 448; in full screen 236 * 240 / 256 = 221, less 8 is 213, then
    // 426.
    letter_y[k] = (y_wave[(int)letter_y_phase[k]] * wobble_scale) / 256 - letter_lift;
    letter_x_phase[k] += 2.0f * motion_step;
    letter_y_phase[k] += motion_step;
    letter_x[k] *= 2;
    letter_y[k] *= 2;
  }
}

void scene_motionvec_copper_step(int s) {
  copper_countdown[s]--;
  // The countdown runs from 0 to -17 before the first character and then resumes at -1, so the
  // following ones come 16 steps apart, one glyph width.
  if (copper_countdown[s] < -16) {
    char c = motionvec_data->copper_texts[s][copper_position[s]];
    copper_put_glyph(320, scene_charset_index(c, MV_COPPER_CHARSET), s);
    copper_countdown[s] += 16;
    copper_position[s]++;
    // The stored length counts the NUL, so the text starts over before the NUL would be drawn.
    if (copper_position[s] >= motionvec_data->copper_lengths[s] - 1) copper_position[s] = copper_countdown[s] = 0;
  }
  // The move leaves column 335 as it was, so a glyph's last column repeats behind it until the
  // next glyph is stamped over columns 320 to 335.
  for (auto& row : copper_strip[s]) std::memmove(row, row + 1, 335);
  copper_render(s);
}

void scene_motionvec_copper_steps(float increment) {
  for (int s = 0; s < MV_STRIPS; s++) {
    float counter = 0.0f;
    do {
      scene_motionvec_copper_step(s);
      counter += increment;
    } while (counter < (float)COPPER_SPEED[s]);
  }
}

void scene_motionvec_copper_timed(float speed) {
  for (int s = 0; s < MV_STRIPS; s++) {
    copper_timed[s] -= speed * 3.5f;
    if (copper_timed[s] < 0.0f) {
      copper_timed[s] = COPPER_RELOAD[s];
      scene_motionvec_copper_step(s);
    }
  }
}

void scene_motionvec_copper_advance() {
  if (fast_frame)
    scene_motionvec_copper_timed(frame_speed);
  else
    scene_motionvec_copper_steps(1.0f);
  copper_dirty = 1;
}

void scene_motionvec_band_fade() {
  if (band_hold) return;
  // At pace 1.0 the countdown goes from 5 to -1 in six calls and the seventh changes the level.
  // Past level 31 the band wraps to 0 and sets band_hold, which keeps this function idle until the
  // flag is cleared.
  if (band_countdown >= 0.0f) {
    band_countdown -= pace;
  } else {
    band_countdown = 5.0f;
    band_level++;
    if (band_level > 31) {
      band_level = 0;
      hold_length = 255;
      band_hold = 1;
      shell_timer_start(hold_timer);
    }
  }
  scene_motionvec_draw_logo();
}

void scene_motionvec_draw_logo() {
  const unsigned char* mask = motionvec_data->band_mask;
  unsigned char g = RAMP[band_level % MV_RAMP];
  for (int y = 0; y < MV_BAND_H; y++)
    for (int x = 0; x < MV_BAND_W; x++)
      if (mask[y * MV_BAND_W + x]) rgba_put(OBJECT, x, band_row + y, g, g, g, 255);
}

}  // namespace motionvec
