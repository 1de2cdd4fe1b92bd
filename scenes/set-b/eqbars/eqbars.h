// The equalizer scroller screen: a picture at the top fading in, a dark plate
// over which a 16x16 sine scroller casts a grey shadow, a small 8x8 scroller,
// coloured star dots, and four equalizer bars at the bottom that jump to full
// length whenever their voice of the tune strikes a note. The voices are the
// bytes of the record behind "EQU2" in the tune's own memory, read by the sc68
// host's per-frame hook. Holding the right button stops the big scroller.
#pragma once

#include <atomic>

#include "scene_pacing.h"
#include "shell.h"

namespace eqbars {

constexpr int EQ_PICTURE_W = 320, EQ_PICTURE_H = 90, EQ_PLATE_H = 54, EQ_PLATE_ROW = 90;
constexpr int EQ_PICTURE_COLOURS = 32;
constexpr int EQ_BIG = 16, EQ_BIG_GAP = 18, EQ_BIG_STRIP = 337, EQ_SMALL = 8, EQ_SMALL_GAP = 9, EQ_SMALL_STRIP = 329;
constexpr int EQ_FONT_PITCH = 960, EQ_GLYPHS = 60;
constexpr int EQ_SHOWN = 320, EQ_TEXT_ROW = 138, EQ_SHADOW_ROW = 148, EQ_SHADOW_DX = 16;
constexpr int EQ_TEXT_ROWS = 196, EQ_SMALL_ROW = 203, EQ_SMALL_ROW_FULL = 196, EQ_UPLOAD_ROWS = 240;
constexpr int EQ_SINE = 512, EQ_RASTER = 92, EQ_STARS = 125, EQ_CLASSES = 5, EQ_VOICES = 4;
constexpr int EQ_RECORD_BYTES = 1 + 28 * (EQ_VOICES - 1) + 1;  // the voice bytes 1, 29, 57, 85
constexpr float EQ_BAR_FULL = 284.0f;
extern const char EQ_MARKER[4];  // "EQU2"

struct EqbarsData {
  const unsigned char* picture;  // 320 x 90 indices into the 32-colour palette, 0 not drawn
  const unsigned char* plate;    // 320 x 54, non-zero drawn
  const unsigned char* big_font;    // 960 x 16, glyph = code - 32
  const unsigned char* small_font;  // 960 x 8 palette indices, glyph g at column 16 g
  const char* big_text;
  int big_length;    // characters + 1
  const char* small_text;
  int small_length;  // characters + 1
  const unsigned char* star_classes;  // 125 digits '1'..'3'
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;
  int jingle_size;
};
extern const EqbarsData* eqbars_data;

struct Star {
  float x, y;
  int star_class;
};

extern unsigned char scroll_buffer[512 * 512 * 4];
extern unsigned char picture_buffer[512 * 512 * 4];
extern unsigned char big_strip[EQ_BIG][EQ_BIG_STRIP];
extern unsigned char small_strip[EQ_SMALL][EQ_SMALL_STRIP];
extern ScrollPacing big_pacing, small_pacing;
extern float big_countdown;
extern int big_pos, small_countdown, small_pos, small_row;
extern float sine_phase;
extern short sine_table[EQ_SINE];
extern Star stars[EQ_STARS];
extern float class_levels[EQ_CLASSES][3];
extern float picture_alpha;
extern int fading, picture_uploaded;
// Set by the hook on the audio thread, lowered by the frame.
extern std::atomic<float> bar_length[EQ_VOICES];
extern int bar_base[EQ_VOICES];
extern int& big_pause;  // the right button, held

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures.
void scene_eqbars_setup();
void scene_eqbars_init_pictures();
int scene_eqbars_voice_hook(int value);
// The hook's reading of a memory image: bars of the voices whose byte is set.
void scene_eqbars_read_voices(const unsigned char* memory, int size);
void scene_eqbars_lower_bars();
void scene_eqbars_draw_bars();
void scene_eqbars_move_stars(float step);
void scene_eqbars_fade_step(float step);  // the picture's alpha and the star levels
void scene_eqbars_stars_fade(float step);
void scene_eqbars_sine_frame(float step);
void scene_eqbars_big_step();
void scene_eqbars_small_step();
int scene_eqbars_offset(int column);
void scene_eqbars_sine_text();
void scene_eqbars_sine_shadow();

int eqbars_title_main(const EqbarsData* data);

}  // namespace eqbars
