// The path-letter scene's scrollers: A, a 32 x 32 font through fixed row
// colours at the speed its text sets; B, its text written twice into a band
// of 160 rows that rolls up a row each step while it moves left, drawn
// through a back and a front row map that a bouncing scale squeezes, the
// front white where it crosses the back.
#include <cstring>

#include "pathtext.h"

namespace pathtext {

// Keeps two masks of font pixels and paints them into texture_a, A into rows 0 to 31 and B into
// rows 32 to 111. The pacing decides whether a frame takes a step, or how many. A step first puts
// the next glyph just right of the visible half_width columns if its countdown has run out, then
// moves the mask one column left and redraws its rows. Control letters in the texts change the
// speeds as they are read. The bounce entry read at the end of B's step sets the scale that its
// next step draws with.
unsigned char strip_a[32 * STRIP_W], strip_b[(BAND_ROWS + 1) * STRIP_W];
int countdown_a = 0, position_a = 0, countdown_b = 0, position_b = 0;
float limit_a = 1.0f, timed_a = 1.0f, reload_a = 1.0f, limit_b = 1.0f, timed_b = 1.0f, reload_b = 1.0f;
float bounce_phase = 0.0f, scale_b = 0.0f;
int bounce_speed = 4, y_position_b = 180;
float open_speed = 1.2f, closed_speed = 1.0f;

namespace {

const char CHARSET_A[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;:?! ";
const char CHARSET_B[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:;!?+-()*&$ ";
const int SPACE_A = 42, SPACE_B = 49;

const unsigned char ROWS_A[32][3] = {
    {0, 0, 34},    {17, 0, 68},   {34, 17, 102}, {51, 34, 119}, {68, 85, 153}, {85, 68, 170}, {102, 102, 187},
    {85, 68, 170}, {68, 51, 153}, {51, 34, 119}, {34, 17, 102}, {17, 0, 68},   {0, 0, 34},    {0, 0, 34},
    {0, 0, 34},    {0, 0, 34},    {0, 0, 34},    {17, 0, 68},   {34, 17, 85},  {51, 34, 102}, {68, 0, 119},
    {85, 0, 119},  {68, 0, 102},  {51, 0, 85},   {34, 0, 68},   {17, 0, 51},   {0, 0, 34},    {0, 0, 34},
    {0, 0, 0},     {0, 0, 0},     {0, 0, 0},     {0, 0, 0},
};

// The values fall slowly at both ends and by about 5 a row in the middle, so rows crowd together
// at the top and bottom edges as on a turning drum.
const unsigned char BACK_DEPTHS[79] = {
    255, 255, 255, 254, 253, 253, 251, 250, 249, 247, 245, 243, 241, 239, 236, 234, 231, 228, 224, 221,
    218, 214, 210, 206, 202, 198, 194, 190, 185, 181, 176, 172, 167, 162, 157, 152, 147, 142, 138, 133,
    127, 122, 117, 113, 108, 103, 98,  93,  88,  83,  79,  74,  70,  65,  61,  57,  53,  49,  45,  41,
    37,  34,  31,  27,  24,  21,  19,  16,  14,  12,  10,  8,   6,   5,   4,   2,   2,   1,   0,
};

unsigned char coverage[80][400];

// The depth of band row s in its map: the back rows 0..78, then the front
// rows 79..159 (three at depth 0, then the back's depths from the end).
int depth_of(int s) {
  if (s < 79) return BACK_DEPTHS[s];
  if (s < 82) return 0;
  // Row 82 reads entry 78 and row 159 entry 1, so the front runs back up over the rows the back
  // came down.
  return BACK_DEPTHS[78 - (s - 82)];
}

int glyph_of(char c, const char* charset, int space) {
  if (c == ' ') return space;
  const int g = scene_charset_index(c, charset);
  return g < 0 ? space : g;
}

void put_glyph(unsigned char* strip, int top, const unsigned char* font, int font_w, int rows, int glyph) {
  for (int y = 0; y < rows; y++)
    for (int x = 0; x < 32; x++) {
      const int column = half_width + x;
      if (column < 0 || column > half_width + 31) continue;
      strip[(top + y) * STRIP_W + column] = font[y * font_w + 32 * glyph + x];
    }
}

void shift_rows(unsigned char* strip, int rows) {
  // The last column, half_width + 31, keeps its value. Glyphs come 33 steps apart but are 32 wide,
  // so the column between two glyphs repeats the last column of the first.
  for (int r = 0; r < rows; r++) memmove(strip + r * STRIP_W, strip + r * STRIP_W + 1, (size_t)half_width + 31);
}

// Steps by the pacing of fast frames (a countdown by frame_speed x k) or of
// fixed frames (ceil(limit) steps).
void pace(float& timed, float reload, float limit, float k, void (*step)()) {
  if (fast_frame) {
    timed -= frame_speed * k;
    if (timed < 0.0f) {
      // The reload comes before the step because a step may set timed to a new speed through the
      // reference; the other order would overwrite that with the old reload.
      timed = reload;
      step();
    }
    return;
  }
  // A limit of 0.5 or 1.0 gives one step, 1.5 gives two and 2.5 three. The limit is a copy, so a
  // speed letter met in a step acts from the next frame.
  for (float sum = 0.0f; sum < limit; sum += 1.0f) step();
}

int f_row(int d) {
  // With scale 5.0, depth 255 gives 1275 >> 4 = 79 and so row 0, depth 127 gives row 40, and depth
  // 0 stays on row 79. A small scale squeezes the band towards row 79.
  int f = 79 - ((int)((float)d * scale_b) >> 4);
  return f < 0 ? 0 : f > 79 ? 79 : f;
}

}  // namespace

void scene_pathtext_step_a() {
  if (--countdown_a < -32) {
    char c = data->text_a[position_a];
    // The letters 'a' to 'e' set 0.5 to 2.5 and are not drawn. One letter is taken for a glyph, so
    // a drawable character must follow it.
    if (c >= 'a' && c <= 'e') {
      limit_a = timed_a = reload_a = 0.5f * (float)(c - 'a' + 1);
      position_a++;
      c = data->text_a[position_a];
    }
    put_glyph(strip_a, 0, data->font_a, FONT_A_W, 32, glyph_of(c, CHARSET_A, SPACE_A));
    if (++position_a >= TEXT_A_LENGTH - 1) position_a = 0;
    countdown_a = 0;
  }
  shift_rows(strip_a, 32);
  for (int r = 0; r < 32; r++)
    for (int j = 0; j < half_width; j++) {
      unsigned char* p = texture_a + 4 * (r * 512 + j);
      if (strip_a[r * STRIP_W + j]) {
        p[0] = ROWS_A[r][0];
        p[1] = ROWS_A[r][1];
        p[2] = ROWS_A[r][2];
        p[3] = 255;
      } else {
        p[0] = p[1] = p[2] = p[3] = 0;
      }
    }
}

void scene_pathtext_step_b() {
  if (--countdown_b < -32) {
    char c = data->text_b[position_b];
    // Several control letters may follow one another. The position is not wrapped inside this
    // loop, so the text must not end on one of them.
    for (;;) {
      if (c == 'a' || c == 'b' || c == 'c') {
        bounce_speed = 4 + 2 * (c - 'a');
      } else if (c == 'p') {
        bottom_up = 1;
        bottom_down = 0;
        limit_b = timed_b = reload_b = closed_speed;
      } else if (c == 'q') {
        bottom_up = 0;
        bottom_down = 1;
        limit_b = timed_b = reload_b = open_speed;
      } else {
        break;
      }
      position_b++;
      c = data->text_b[position_b];
    }
    const int glyph = glyph_of(c, CHARSET_B, SPACE_B);
    put_glyph(strip_b, 0, data->font_b, FONT_B_W, FONT_B_H, glyph);
    put_glyph(strip_b, data->second_copy_row, data->font_b, FONT_B_W, FONT_B_H, glyph);
    if (++position_b >= TEXT_B_LENGTH - 1) {
      position_b = 0;
      limit_b = timed_b = reload_b = open_speed;
    }
    countdown_b = 0;
  }
  shift_rows(strip_b, BAND_ROWS);
  memmove(strip_b, strip_b + STRIP_W, (size_t)BAND_ROWS * STRIP_W);
  // The spare row past the band holds a copy of row 0, and the next step's upward move brings it
  // into row 159, which closes the band into a ring.
  memcpy(strip_b + BAND_ROWS * STRIP_W, strip_b, STRIP_W);

  for (int r = 32; r < 112; r++) memset(texture_a + 4 * r * 512, 0, (size_t)4 * half_width);
  memset(coverage, 0, sizeof coverage);
  for (int s = 0; s < BAND_ROWS; s++) {
    const int f = f_row(depth_of(s));
    const unsigned char* row = strip_b + s * STRIP_W;
    for (int j = 0; j < half_width; j++) {
      if (!row[j]) continue;
      // Rows 0 to 78 come first in the loop and mark their pixels in coverage, so the front rows
      // can tell where they cross them. Coverage has 400 columns, which half_width must not
      // exceed.
      const unsigned char g = (s >= 79 && coverage[f][j]) ? 255 : 136;
      if (s < 79) coverage[f][j] = 1;
      unsigned char* p = texture_a + 4 * ((32 + f) * 512 + j);
      p[0] = p[1] = p[2] = g;
      p[3] = 255;
    }
  }

  // The bounce table holds pairs, a y position and a scale. The clamp keeps the index inside it
  // whatever the phase was left at.
  int k = (int)bounce_phase;
  if (k < 0) k = 0;
  if (k > BOUNCE_STEPS - 1) k = BOUNCE_STEPS - 1;
  y_position_b = data->bounce[2 * k] + 137;
  scale_b = (float)(data->bounce[2 * k + 1] - 19) * 0.1f;
  bounce_phase += (float)bounce_speed;
  if (scene_round(bounce_phase) > BOUNCE_STEPS - 1) bounce_phase = 0.0f;
}

void scene_pathtext_scroll_a() { pace(timed_a, reload_a, limit_a, 2.0f, scene_pathtext_step_a); }

void scene_pathtext_scroll_b() { pace(timed_b, reload_b, limit_b, 1.0f, scene_pathtext_step_b); }

}  // namespace pathtext
