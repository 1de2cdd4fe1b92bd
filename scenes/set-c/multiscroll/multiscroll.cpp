// The line routines the multi-line scrollers share: the forms, the glyph
// lookup, the glyph put, the line drawing, the one-pixel step and its two
// pacings.
#include "multiscroll.h"

#include <cstdint>
#include <cstring>

#include "scene_lookup.h"

namespace multiscroll {

// Runs a stack of one-line scrollers held as one byte a pixel in `mask`, which moves left a column
// at a time and is then coloured into the 512 x 512 RGBA buffer. scene_multiscroll_reset has to
// come first: it picks the form, cuts the texts and loads the counters of each line, which a
// member's own setup may then adjust. In a frame scene_multiscroll_advance picks one of two
// pacings, and that pacing shifts and redraws the lines. `spacing` places a line in both the mask
// and the buffer, so changing it while the mask holds pixels would tear the lines apart.
const MultiScrollTitle* title = nullptr;
const MultiScrollForm* form = nullptr;
unsigned char mask[MASK_BYTES];
const char* line_text[MAX_LINES];
int line_length[MAX_LINES];
int text_position[MAX_LINES];
int glyph_countdown[MAX_LINES];
int steps_per_frame[MAX_LINES];
float timed_countdown[MAX_LINES], timed_reload[MAX_LINES];
int spacing = 10, shift_last = 328, glyph_column = 320;
const RgbaBuffer BUFFER = {scene_work_buffer, 512, 512};
int offsets_off = 1;
float colour_phase = 0.0f;
unsigned char cycle[2 * CYCLE_COLOURS][3];

namespace {

MultiScrollForm forms[3];
int forms_built = 0;

void build_forms() {
  // LINES: 2, 4, 1 steps with reloads 2, 1, 4; the first five countdowns 0,
  // then 1, 4, 2; the yellow-to-pink ramp.
  MultiScrollForm& a = forms[KIND_LINES];
  // Assigning the whole struct zeroes the arrays at its end, so this has to stand before the loop
  // that fills them. The 1 << 20 in skip_from is above every glyph number of this form, so
  // skip_bytes never applies.
  a = MultiScrollForm{25, 8, 329, 8, 6, -8, 320, 1, 320, 0, 256, 3.5f, 49, 8, 400, 1 << 20, 0, 50,
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6"
                      "1234567890.,!?_()/':;",
                      {}, {}, {}, {}};
  static const unsigned char RAMP[25][3] = {
      {204, 204, 34},  {221, 221, 51},  {221, 221, 68},  {238, 238, 85},  {238, 238, 102},
      {255, 255, 119}, {255, 255, 136}, {255, 255, 153}, {255, 255, 170}, {255, 255, 187},
      {255, 255, 204}, {255, 255, 221}, {255, 255, 255}, {255, 238, 255}, {255, 221, 255},
      {255, 204, 255}, {255, 187, 238}, {255, 170, 221}, {255, 153, 204}, {255, 136, 187},
      {238, 119, 170}, {221, 102, 153}, {204, 85, 136},  {187, 68, 119},  {187, 68, 119}};
  for (int n = 0; n < 25; n++) {
    static const int STEPS[3] = {2, 4, 1};
    static const float RELOADS[3] = {2.0f, 1.0f, 4.0f}, LATER[3] = {1.0f, 4.0f, 2.0f};
    a.steps[n] = STEPS[n % 3];
    a.reloads[n] = RELOADS[n % 3];
    a.countdowns[n] = n < 5 ? 0.0f : LATER[(n - 5) % 3];
    std::memcpy(a.colours[n], RAMP[n], 3);
  }

  // RED: steps 1..10..1 and 2..9..1; countdowns and reloads stored as the
  // steps (the init turns them into 11 minus themselves); the red ramp.
  MultiScrollForm& b = forms[KIND_RED];
  b = MultiScrollForm{35, 8, 369, 8, 8, -8, 320, 2, 320, 1, 0, 6.5f, 46, 8, 376, 1 << 20, 0, 47,
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ!'(),-.0123456789:;? ", {}, {}, {}, {}};
  int k = 0;
  for (int v = 1; v <= 10; v++) b.steps[k++] = v;
  for (int v = 9; v >= 1; v--) b.steps[k++] = v;
  for (int v = 2; v <= 9; v++) b.steps[k++] = v;
  for (int v = 8; v >= 1; v--) b.steps[k++] = v;
  for (int n = 0; n < 35; n++) {
    b.countdowns[n] = b.reloads[n] = (float)b.steps[n];
    int level = n == 0 ? 0 : n <= 16 ? 17 * (n - 1) : n <= 31 ? 255 - 17 * (n - 16) : 0;
    int red = n == 0 ? 238 : n <= 31 ? 255 : 238 - 17 * (n - 32);
    b.colours[n][0] = (unsigned char)red;
    b.colours[n][1] = b.colours[n][2] = (unsigned char)level;
  }

  // CYCLE: the 1..7 triangle, then 2..7..1 repeated, ending with 3; stored
  // countdowns and reloads as the steps (the init turns them into 8 minus
  // themselves).
  MultiScrollForm& c = forms[KIND_CYCLE];
  c = MultiScrollForm{61, 6, 377, 6, 5, -6, 368, 1, 368, 1, 0, 6.5f, 47, 40, 8, 42, 8, 48,
                      "abcdefghijklmnopqrstuvwxyz0123456789!',./?>AO() ", {}, {}, {}, {}};
  static const int HEAD[15] = {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 5, 4, 3, 2, 1};
  static const int WAVE[12] = {2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1};
  for (int n = 0; n < 61; n++) {
    c.steps[n] = n < 15 ? HEAD[n] : WAVE[(n - 15) % 12];
    c.countdowns[n] = c.reloads[n] = (float)c.steps[n];
  }
  forms_built = 1;
}

// The colour cycle: white through blue shades, purple to red (one entry
// twice), red to green, green to cyan and cyan back to white, 17 a step;
// stored twice in a row.
void build_cycle() {
  unsigned char list[80][3];
  int k = 0;
  auto put = [&](int r, int g, int b) {
    list[k][0] = (unsigned char)r;
    list[k][1] = (unsigned char)g;
    list[k][2] = (unsigned char)b;
    k++;
  };
  for (int i = 0; i <= 15; i++) put(255 - 17 * i, 255 - 17 * i, 255);
  for (int i = 1; i <= 15; i++) {
    put(17 * i, 0, 255 - 17 * i);
    if (i == 7) put(17 * i, 0, 255 - 17 * i);
  }
  for (int i = 1; i <= 15; i++) put(255 - 17 * i, 17 * i, 0);
  for (int i = 1; i <= 15; i++) put(0, 255, 17 * i);
  // 62 entries stand before this loop, so the test on k ends it after 13 of them, at (221, 255,
  // 255); the white that would follow is the list's own first entry.
  for (int i = 1; i <= 14 && k < CYCLE_COLOURS; i++) put(17 * i, 255, 255);
  for (int i = 0; i < 2 * CYCLE_COLOURS; i++) std::memcpy(cycle[i], list[i % CYCLE_COLOURS], 3);
}

}  // namespace

const MultiScrollForm* scene_multiscroll_form(MultiScrollKind kind) {
  // The forms live in static storage, so the returned pointer stays valid and later calls hand out
  // the same table.
  if (!forms_built) build_forms();
  return &forms[kind];
}

void scene_multiscroll_reset(const MultiScrollTitle* t) {
  title = t;
  form = scene_multiscroll_form(t->kind);
  std::memset(mask, 0, sizeof mask);
  spacing = form->rows;
  glyph_column = form->glyph_column;
  shift_last = form->row_length - 1;
  // The line texts, each ended by '~' in the member's data.
  const char* p = t->texts;
  const char* end = t->texts + t->texts_size;
  for (int n = 0; n < form->lines; n++) {
    const char* s = p;
    while (p < end && *p != '~' && *p) p++;
    line_text[n] = s;
    // One more than the characters: "AB~" gives 3, and the shift wraps the position at 3 - 1 = 2,
    // so the '~' is never looked up as a glyph.
    line_length[n] = (int)(p - s) + 1;
    if (p < end && *p == '~') p++;
    text_position[n] = 0;
    glyph_countdown[n] = 0;
    steps_per_frame[n] = form->steps[n];
    timed_countdown[n] = form->countdowns[n];
    timed_reload[n] = form->reloads[n];
  }
  offsets_off = 1;
  colour_phase = 0.0f;
  build_cycle();
}

int scene_multiscroll_glyph(char c) { return scene_charset_index(c, form->charset, form->absent_glyph); }

void scene_multiscroll_put_glyph(int column, int n, int glyph) {
  if (glyph < 0 || glyph >= form->glyph_count) glyph = form->absent_glyph;
  // With CYCLE's step of 40 and skip of 8 from glyph 42 on, glyph 41 starts at byte 1640 and glyph
  // 42 at 1688.
  size_t offset = (size_t)glyph * (size_t)form->glyph_step + (glyph >= form->skip_from ? (size_t)form->skip_bytes : 0);
  const unsigned char* g = title->font + offset;
  // The test takes the last byte of the glyph's bottom row; a glyph reaching past the font is
  // dropped whole and the mask keeps what it had there.
  if (offset + (size_t)(form->glyph_h - 1) * form->stride + form->glyph_w > (size_t)title->font_size) return;
  for (int r = 0; r < form->glyph_h; r++) {
    unsigned char* row = mask + (size_t)(spacing * n + r) * (size_t)form->row_length;
    for (int j = 0; j < form->glyph_w; j++) {
      int x = column + j;
      // The row's last column is never written here, so it stays blank and feeds empty pixels into
      // the shift.
      if (x < 0 || x > form->row_length - 2) continue;
      row[x] = g[r * form->stride + j];
    }
  }
}

void scene_multiscroll_line_to_rgba(int n) {
  const unsigned char* colour = form->colours[n];
  if (title->kind == KIND_CYCLE) colour = cycle[(int)colour_phase + n];
  const int clear_rg = title->kind == KIND_LINES ? 17 : 0;
  // Once CYCLE's lines run, each is drawn as many columns to the right as its step count, 1 to 7.
  const int x_offset = title->kind == KIND_CYCLE && !offsets_off ? steps_per_frame[n] : 0;
  const int width = title->kind == KIND_RED ? strip_width : form->visible;
  const unsigned char set_px[4] = {colour[0], colour[1], colour[2], 255};
  // Alpha 0 keeps unset pixels transparent under blending.
  const unsigned char clear_px[4] = {(unsigned char)clear_rg, (unsigned char)clear_rg, 0, 0};
  uint32_t set_word, clear_word;
  std::memcpy(&set_word, set_px, 4);
  std::memcpy(&clear_word, clear_px, 4);
  for (int r = 0; r < form->rows; r++) {
    const unsigned char* row = mask + (size_t)(spacing * n + r) * (size_t)form->row_length + form->source_first;
    uint32_t words[512];
    for (int c = 0; c < width; c++) words[c] = row[c] ? set_word : clear_word;
    std::memcpy(rgba_pixel(BUFFER, x_offset, form->buffer_top + spacing * n + r), words, (size_t)width * 4);
  }
}

void scene_multiscroll_shift(int n) {
  // The count runs from 0 downwards, so with a limit of -8 the ninth shift writes a glyph: 8
  // columns of letter and one blank. CYCLE's limit of -6 gives 6 and one.
  if (--glyph_countdown[n] < form->glyph_below) {
    // The glyph goes in before the move, so its first column slides into the drawn area in this
    // same shift.
    scene_multiscroll_put_glyph(glyph_column, n, scene_multiscroll_glyph(line_text[n][text_position[n]]));
    if (++text_position[n] >= line_length[n] - 1) text_position[n] = 0;
    glyph_countdown[n] = 0;
  }
  const int first = form->shift_first, count = shift_last - first + 1;
  for (int r = 0; r < form->rows; r++) {
    unsigned char* row = mask + (size_t)(spacing * n + r) * (size_t)form->row_length;
    // Source and target overlap by all but one byte, which memmove allows and memcpy does not. The
    // column at shift_last keeps its value.
    std::memmove(row + first - 1, row + first, (size_t)count);
  }
}

void scene_multiscroll_step(int n) {
  scene_multiscroll_shift(n);
  scene_multiscroll_line_to_rgba(n);
}

// The pacings shift a line as many times as it steps in the frame and draw
// it once after its last step: the buffer holds what a draw after every step
// would leave.
void scene_multiscroll_steps(float increment) {
  for (int n = 0; n < form->lines; n++) {
    // The loop below shifts before it tests, so without this a line of zero steps would still move
    // once.
    if (steps_per_frame[n] <= 0) continue;
    float sum = 0.0f;
    // With an increment of 1 a line of 4 steps shifts four times; an increment of 0 or less shifts
    // it once instead of looping forever.
    do {
      scene_multiscroll_shift(n);
      sum += increment;
    } while (increment > 0.0f && sum < (float)steps_per_frame[n]);
    scene_multiscroll_line_to_rgba(n);
  }
}

void scene_multiscroll_timed(float x) {
  for (int n = 0; n < form->lines; n++) {
    timed_countdown[n] -= x * form->timed_k;
    if (timed_countdown[n] < 0.0f) {
      // The overshoot is dropped and a line steps at most once a call. With x = 0.2 and timed_k =
      // 3.5 each call takes 0.7, so a reload of 1 steps on every second call and a reload of 4 on
      // every sixth.
      timed_countdown[n] = timed_reload[n];
      scene_multiscroll_step(n);
    }
  }
}

void scene_multiscroll_advance() {
  // Fast frames count fractions of time and may leave a line still; other frames move each line by
  // its full step count.
  if (fast_frame)
    scene_multiscroll_timed(frame_speed);
  else
    scene_multiscroll_steps(1.0f);
}

}  // namespace multiscroll
