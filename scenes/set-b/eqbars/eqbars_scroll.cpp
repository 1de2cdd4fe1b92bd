// The equalizer screen's two scrollers: the sine text with its shadow over the
// plate, and the small 8x8 line below it.
#include "eqbars.h"

#include <cstring>

#include "scene_common.h"

namespace eqbars {

// Keeps two strips of glyph pixels that slide left one column a step; a new glyph is written just
// right of the EQ_SHOWN visible columns, and the shift then brings it in. The small step paints
// its strip into scroll_buffer at once, while the big strip serves as a mask that the frame
// function draws twice along the sine, first as shadow and then as text. Both passes read their
// row offset from sine_phase, so the phase moves before the two of them and not in between.
unsigned char big_strip[EQ_BIG][EQ_BIG_STRIP];
unsigned char small_strip[EQ_SMALL][EQ_SMALL_STRIP];
ScrollPacing big_pacing, small_pacing;
float big_countdown = 0.0f;
int big_pos = 0, small_countdown = 0, small_pos = 0, small_row = EQ_SMALL_ROW;
float sine_phase = 2047.0f;
short sine_table[EQ_SINE];

namespace {

const RgbaBuffer SCROLL = {scroll_buffer, 512, 512};

const unsigned char RASTER[EQ_RASTER][3] = {
    {0, 0, 17},      {0, 0, 34},      {0, 0, 68},      {0, 0, 85},      {0, 0, 102},     {0, 0, 136},
    {0, 0, 153},     {0, 0, 170},     {0, 0, 204},     {0, 0, 238},     {17, 0, 221},    {34, 0, 204},
    {34, 0, 204},    {51, 0, 187},    {68, 0, 170},    {68, 0, 170},    {85, 0, 153},    {102, 0, 136},
    {119, 0, 119},   {119, 0, 119},   {136, 0, 102},   {153, 0, 85},    {153, 0, 85},    {170, 0, 68},
    {187, 0, 51},    {204, 0, 34},    {204, 0, 34},    {221, 0, 17},    {238, 0, 0},     {238, 17, 0},
    {238, 34, 0},    {238, 34, 0},    {238, 51, 0},    {238, 68, 0},    {238, 85, 0},    {238, 85, 0},
    {238, 102, 0},   {238, 119, 0},   {238, 119, 0},   {238, 136, 0},   {238, 153, 0},   {238, 170, 0},
    {238, 170, 0},   {238, 187, 0},   {238, 204, 0},   {238, 204, 0},   {238, 221, 0},   {238, 255, 0},
    {221, 255, 17},  {204, 255, 34},  {204, 255, 34},  {187, 255, 51},  {170, 255, 68},  {153, 255, 85},
    {153, 255, 85},  {136, 255, 102}, {119, 255, 119}, {119, 255, 119}, {102, 255, 136}, {85, 255, 153},
    {68, 255, 170},  {68, 255, 170},  {51, 238, 170},  {68, 238, 170},  {85, 221, 170},  {85, 221, 170},
    {102, 204, 153}, {119, 204, 153}, {119, 187, 153}, {136, 187, 153}, {153, 170, 136}, {153, 170, 136},
    {170, 153, 136}, {187, 153, 136}, {187, 136, 119}, {204, 136, 119}, {238, 119, 102}, {221, 119, 102},
    {221, 119, 102}, {204, 119, 102}, {204, 119, 85},  {187, 119, 85},  {170, 119, 85},  {170, 119, 85},
    {153, 119, 68},  {136, 119, 68},  {136, 119, 68},  {119, 119, 68},  {102, 119, 68},  {85, 102, 51},
    {85, 102, 68},   {0, 0, 0}};

const unsigned char SMALL_PALETTE[16][3] = {
    {0, 0, 0},       {240, 240, 240}, {224, 208, 224}, {192, 176, 192}, {176, 144, 176}, {160, 128, 160},
    {128, 96, 128},  {112, 80, 112},  {128, 96, 128},  {128, 80, 128},  {112, 64, 112},  {96, 64, 96},
    {80, 48, 80},    {64, 32, 64},    {48, 32, 48},    {32, 16, 32}};

// Glyph of a text character; one past the sheet's 60 glyphs draws nothing.
int glyph_of(char c) {
  // The unsigned cast keeps bytes above 127 from turning negative; they land past the sheet and
  // give -1, as control characters do. 'A' is 65 and so glyph 33.
  int g = (unsigned char)c - 32;
  return g >= 0 && g < EQ_GLYPHS ? g : -1;
}

}  // namespace

void scene_eqbars_big_step() {
  big_countdown -= 1.0f;
  // From a countdown of 0 the first glyph comes on step EQ_BIG_GAP + 1. Adding the gap back then
  // leaves -1 rather than 0, so later glyphs follow every EQ_BIG_GAP steps.
  if (big_countdown < -(float)EQ_BIG_GAP) {
    int g = glyph_of(eqbars_data->big_text[big_pos]);
    for (int r = 0; r < EQ_BIG; r++)
      for (int k = 0; k < EQ_BIG; k++)
        big_strip[r][EQ_SHOWN + k] = g < 0 ? 0 : eqbars_data->big_font[r * EQ_FONT_PITCH + g * EQ_BIG + k];
    big_countdown += (float)EQ_BIG_GAP;
    // The text restarts on reaching big_length - 1, so the last counted entry is not shown.
    if (++big_pos >= eqbars_data->big_length - 1) big_pos = 0;
  }
  for (auto& row : big_strip) memmove(row, row + 1, EQ_BIG_STRIP - 1);
}

void scene_eqbars_small_step() {
  small_countdown -= 1;
  // Here the countdown restarts at 0, so a glyph comes every EQ_SMALL + 1 steps, one column more
  // than its width.
  if (small_countdown < -EQ_SMALL) {
    int g = glyph_of(eqbars_data->small_text[small_pos]);
    // A character outside the sheet becomes glyph 0, the space, where the big strip writes zeros
    // instead.
    if (g < 0) g = 0;
    for (int r = 0; r < EQ_SMALL; r++)
      for (int k = 0; k < EQ_SMALL; k++)
        small_strip[r][EQ_SHOWN + k] = eqbars_data->small_font[r * EQ_FONT_PITCH + g * 16 + k];
    if (++small_pos >= eqbars_data->small_length - 1) small_pos = 0;
    small_countdown = 0;
  }
  for (auto& row : small_strip) memmove(row, row + 1, EQ_SMALL_STRIP - 1);
  // Every visible pixel of the line is rewritten, colour 0 with alpha 0, so the previous step's
  // pixels need no clearing.
  for (int r = 0; r < EQ_SMALL; r++)
    for (int i = 0; i < EQ_SHOWN; i++) {
      int v = small_strip[r][i] & 15;
      const unsigned char* c = SMALL_PALETTE[v];
      rgba_put(SCROLL, i, small_row + r, c[0], c[1], c[2], v ? 255 : 0);
    }
}

// The wave moves in steps of four columns: -32..32 rows.
int scene_eqbars_offset(int column) {
  int e = scene_wrap((int)((float)(column / 4) + sine_phase), EQ_SINE);
  return sine_table[e] / 8;
}

void scene_eqbars_sine_text() {
  for (int i = 0; i < EQ_SHOWN; i++) {
    int o = scene_eqbars_offset(i);
    for (int c = 0; c < EQ_BIG; c++) {
      if (!big_strip[c][i]) continue;
      // Row and colour share the same c + o, so a screen row keeps its colour and the letters move
      // through fixed bands. The top glyph row at offset -32 takes entry 6, at offset 32 entry 70.
      int row = EQ_TEXT_ROW + c + o, colour = 38 + c + o;
      if (row <= 0 || row >= EQ_UPLOAD_ROWS || colour < 0 || colour >= EQ_RASTER) continue;
      rgba_put(SCROLL, i, row, RASTER[colour][0], RASTER[colour][1], RASTER[colour][2], 255);
    }
  }
}

// The shadow lies 32 pixels right of and 20 below the text on screen and
// shows only where the plate is under it.
void scene_eqbars_sine_shadow() {
  const RgbaBuffer picture = {picture_buffer, 512, 512};
  for (int i = 0; i + EQ_SHADOW_DX < EQ_SHOWN; i++) {
    // The offset is taken at the text's column i, not at the shadow's own column, which gives the
    // shadow the same wave shape as the letters.
    int o = scene_eqbars_offset(i);
    for (int c = 0; c < EQ_BIG; c++) {
      if (!big_strip[c][i]) continue;
      int row = EQ_SHADOW_ROW + c + o, plate = 117 + c + o;
      if (row <= 0 || row >= EQ_UPLOAD_ROWS || plate < 0) continue;
      // A red byte of exactly 17 is what marks the plate, so picture_buffer must already be filled
      // and a recoloured plate would lose its shadow.
      if (rgba_pixel(picture, i, plate)[0] == 17) rgba_put(SCROLL, EQ_SHADOW_DX + i, row, 85, 85, 85, 255);
    }
  }
}

void scene_eqbars_sine_frame(float step) {
  rgba_clear_rect(SCROLL, 0, 0, 512, EQ_TEXT_ROWS);
  sine_phase += 2.5f * step;
  // A pause holds back the letters alone; the phase has already moved, so the standing text goes
  // on waving.
  if (!big_pause) scene_scroll_advance(big_pacing);
  // The shadow goes first because the text has to overwrite it where the two overlap.
  scene_eqbars_sine_shadow();
  scene_eqbars_sine_text();
}

}  // namespace eqbars
