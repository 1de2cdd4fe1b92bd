// The three-layer pages' state: each layer ORs its own bit, the glyph clip at
// the end of a 480-byte row (a 483-byte row keeps the moved column), the
// layer colours, the fade -> hold -> fade-out -> next page cycle with its
// hold in seconds, the re-render every third step with the jitter rows
// wrapping, the step of frame_speed only while fast_frame is set, and the
// members' page counts and music.
#include <gtest/gtest.h>

#include <cstring>

#include "cmytext.h"
#include "fake_clock.h"

extern const cmytext::CmyTextTitle cmytext_remake_194;
extern const cmytext::CmyTextTitle cmytext_remake_196;
extern const cmytext::CmyTextTitle cmytext_remake_233;
extern const cmytext::CmyTextTitle cmytext_remake_234;
extern const cmytext::CmyTextTitle cmytext_remake_208;

namespace cmytext {
namespace {

int glyph_of(char c) { return scene_charset_index(c, CHARSET); }

// The member with every font pixel set (the titles' font leaves its eighth
// column clear, as fonts with spacing do).
const CmyTextTitle* solid(const CmyTextTitle* t) {
  static unsigned char font[FONT_PITCH * GLYPH_ROWS];
  static CmyTextTitle copy;
  std::memset(font, 1, sizeof font);
  copy = *t;
  copy.font = font;
  return &copy;
}

TEST(CmyText, LayersOrTheirBitsAndClipAtTheRow) {
  for (const CmyTextTitle* t : {&cmytext_remake_194, &cmytext_remake_196}) {
    scene_cmytext_reset(t);
    const int g = glyph_of('M'), rb = t->row_bytes;
    scene_cmytext_put_glyph(0, 0, g, 0);
    scene_cmytext_put_glyph(0, 0, g, 1);
    scene_cmytext_put_glyph(1, 0, g, 2);
    int seven = 0, five_or_six = 0;
    for (int r = 0; r < GLYPH_ROWS; r++)
      for (int k = 0; k < 9; k++) {
        unsigned char v = layer_buffer[(2 + r) * rb + k];
        seven += v == 7;
        five_or_six += v == 4 || v == 3;
      }
    EXPECT_GT(seven, 10);
    EXPECT_GT(five_or_six, 5);
    // The last column moved right by one: its eighth pixel column is column
    // 480, which only a 483-byte row holds; nothing spills into the next row.
    scene_cmytext_reset(solid(t));
    scene_cmytext_put_glyph(8 * 59 + 1, 14 * 12 - 2, 0, 0);
    int spilled = 0, kept = 0;
    for (int r = 0; r < LAYER_ROWS; r++) {
      for (int x = 0; x < 16 && r * rb + x < (int)sizeof layer_buffer; x++) spilled += (r > 0 && layer_buffer[r * rb + x]);
      for (int x = LAYER_WIDTH; x < rb; x++) kept += layer_buffer[r * rb + x] != 0;
    }
    EXPECT_EQ(spilled, 0) << t->name;
    EXPECT_EQ(kept, rb == 480 ? 0 : 9) << "column 480 of the nine glyph rows";
    // Glyph -1 and rows outside the buffer draw nothing.
    scene_cmytext_reset(t);
    scene_cmytext_put_glyph(0, 0, -1, 0);
    scene_cmytext_put_glyph(0, 240, g, 0);
    scene_cmytext_put_glyph(0, -20, g, 0);
    for (unsigned char v : layer_buffer) ASSERT_EQ(v, 0);
  }
}

TEST(CmyText, LayerColours) {
  scene_cmytext_reset(&cmytext_remake_194);
  for (int v = 0; v < 8; v++) layer_buffer[v] = (unsigned char)v;
  scene_cmytext_layers_to_rgba();
  const unsigned want[8] = {0xFFFFFF, 0x00FFFF, 0xFF00FF, 0x0000FF, 0xFFFF00, 0x00FF00, 0xFF0000, 0x000000};
  for (int v = 0; v < 8; v++) {
    const unsigned char* p = rgba_pixel(page_buffer, v, 0);
    EXPECT_EQ((unsigned)p[0] << 16 | p[1] << 8 | p[2], want[v]);
    EXPECT_EQ(p[3], 255);
  }
}

TEST(CmyText, FadesHoldsAndTheNextPage) {
  fake_clock::install(1);
  scene_cmytext_reset(&cmytext_remake_196);
  fast_frame = 0;
  frame_speed = 1.0f;
  scene_cmytext_update();  // the start: full strength at once, held
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_EQ(fade_in, 0);
  EXPECT_EQ(hold, 1);
  fake_clock::now += fake_clock::FREQUENCY * 13 / 2;
  scene_cmytext_hold_step();
  EXPECT_EQ(hold, 1) << "strictly more than 6.5 s";
  fake_clock::now += fake_clock::FREQUENCY / 100;
  scene_cmytext_hold_step();
  EXPECT_EQ(hold, 0);
  EXPECT_EQ(fade_out, 1);
  int frames = 0;
  while (fade_out && frames < 100) scene_cmytext_update(), frames++;
  EXPECT_NEAR(frames, 50, 1);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(fade_in, 1);
  while (fade_in && frames < 200) scene_cmytext_update(), frames++;
  EXPECT_NEAR(frames, 100, 2);
  EXPECT_EQ(hold, 1);
  // Two more pages: after the third the first.
  for (int k = 0; k < 2; k++) {
    hold = 0, fade_out = 1;
    while (fade_out || fade_in) scene_cmytext_update();
  }
  EXPECT_EQ(page, 0);
}

TEST(CmyText, RenderEveryThirdStepAndTheJitterRows) {
  scene_cmytext_reset(&cmytext_remake_194);
  struct Case {
    int fast;
    float speed;
    int frames_per_render;
  } cases[] = {{0, 1.0f, 3}, {0, 4.0f, 3}, {1, 0.5f, 6}, {1, 1.5f, 2}};
  for (const Case& c : cases) {
    scene_cmytext_reset(&cmytext_remake_194);
    fast_frame = c.fast;
    frame_speed = c.speed;
    int renders = 0, frames = 0;
    for (; renders < 20; frames++) {
      scene_cmytext_update();
      if (upload_flag) renders++, upload_flag = 0;
    }
    EXPECT_NEAR(frames, 20 * c.frames_per_render, 2) << c.fast << " " << c.speed;
    EXPECT_EQ(jitter_y_row, 20 % 6);
    EXPECT_EQ(jitter_x_row, 20 % 9);
  }
  fast_frame = 0;
  frame_speed = 1.0f;
}

TEST(CmyText, TitleData) {
  struct Case {
    const CmyTextTitle* t;
    int pages, row_bytes;
    CmyTextMusic music;
    int module_size;
  } cases[] = {{&cmytext_remake_194, 3, 480, CMYTEXT_SILENT, 0}, {&cmytext_remake_196, 3, 483, CMYTEXT_SILENT, 0},
               {&cmytext_remake_233, 2, 480, CMYTEXT_XM, 10960}, {&cmytext_remake_234, 2, 480, CMYTEXT_WAVE_LOOP, 0},
               {&cmytext_remake_208, 3, 480, CMYTEXT_WAVE_LOOP, 0}};
  for (const Case& c : cases) {
    const CmyTextTitle* t = c.t;
    EXPECT_EQ(t->page_count, c.pages) << t->name;
    EXPECT_EQ(t->row_bytes, c.row_bytes) << t->name;
    EXPECT_EQ(t->music, c.music) << t->name;
    EXPECT_EQ(t->music_size, c.module_size) << t->name;
    if (c.music == CMYTEXT_XM) { EXPECT_EQ(std::memcmp(t->music_data, "Extended Module: ", 17), 0) << t->name; }
    for (int k = 0; k < t->page_count; k++) {
      std::string page(t->pages + (size_t)k * PAGE_CHARS, PAGE_CHARS);
      EXPECT_NE(page.find("REMAKE-" + std::string(t->name + 7)), std::string::npos) << t->name << " page " << k;
    }
  }
}

TEST(CmyText, TwoPageMembersWrapAfterTheSecond) {
  for (const CmyTextTitle* t : {&cmytext_remake_233, &cmytext_remake_234}) {
    scene_cmytext_reset(t);
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_cmytext_update();
    for (int k = 1; k <= 2; k++) {
      hold = 0, fade_out = 1;
      while (fade_out || fade_in) scene_cmytext_update();
      EXPECT_EQ(page, k % 2) << t->name;
    }
  }
}

}  // namespace
}  // namespace cmytext
