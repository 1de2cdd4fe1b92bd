// Demo part 4: a picture flashes in, then three scripted sprites play on it (a
// saucer that rises away, a ball that tumbles down and lands, up to five small
// balls bouncing across) over a dark wave scroller. Only the left button ends it.
#include <cmath>
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Runs a chain of small scripts over a picture, where each sprite's progress starts the next.
// Setup packs the sprite sheets into the work buffer beside and below the picture; the step then
// advances the flash, the scroller and the scripts, and the draw cuts the sprites out of that one
// texture. The state in spritepart links them: the first sprite's frame starts the second, its
// landing starts the balls, and the second ball starts the scroller. The scripts wait until the
// flash and the palette fade are over.
SpritepartState spritepart;
int ball_horizontal[BALL_HORIZONTAL_ENTRIES], ball_bounce[BALL_BOUNCE_ENTRIES], ball_bounce2[BALL_BOUNCE_ENTRIES];

const char SPRITE_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,'.@~()* ";
// Both tables are indexed by the falling ball's frame, which stops at 12. Reading up to 3 rows
// higher in the sheet makes the drawn ball sit that much lower.
const int SPRITE_B_SHEET_X[13] = {240, 192, 144, 96, 48, 0, 48, 96, 144, 192, 240, 288, 336};
const int SPRITE_B_OFFSET_Y[13] = {0, 0, 0, 0, 0, 0, 0, -1, -1, -2, -2, -3, -3};

// The balls' paths: across the screen and back, and two bounces (the second
// lower) from the floor to the top and down again.
static void build_motion_tables() {
  const double PI = 3.14159265358979323846;
  // Entry 0 is 0, the middle of the 607-step cycle is 272, and the end is back near 0.
  for (int i = 0; i < BALL_HORIZONTAL_ENTRIES; i++)
    ball_horizontal[i] = (int)std::lround(136.0 - 136.0 * std::cos(2.0 * PI * i / 607.0));
  for (int i = 0; i < BALL_BOUNCE_ENTRIES; i++) {
    double up = std::fabs(std::sin(PI * i / 92.0));
    // The value is 106 at index 0, 0 at index 46 and 106 again at index 92, so large values are
    // the floor.
    ball_bounce[i] = (int)std::lround(106.0 * (1.0 - up));
    ball_bounce2[i] = (int)std::lround(48.0 * (1.0 - up));
  }
}

void spritepart_reset() {
  std::memset(&spritepart, 0, sizeof spritepart);
  SpritepartState& s = spritepart;
  s.a = SpriteA{1, 0, 0, 80, 35, 31, 0};
  s.b = SpriteB{0, 0, 0, 96, 42};
  s.c.height = 16;
  build_motion_tables();
  // demo_reset calls this too, possibly before a title is chosen; without one the ball records
  // stay zero.
  if (title == nullptr) return;
  for (int k = 0; k < 5; k++) {
    const int* r = title->ball_records[k];
    BallObject& o = s.c.objects[k];
    o = BallObject{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12]};
    // Frame rows and indexes stay inside the sheet and the tables.
    if (o.row < 0 || o.row > 2) o.row = 0;
    if (o.h_index < 0 || o.h_index >= BALL_HORIZONTAL_ENTRIES) o.h_index = 0;
    if (o.v_index < 0 || o.v_index >= BALL_BOUNCE_ENTRIES) o.v_index = 0;
  }
}

static void spritepart_setup() {
  scene_clear_work_buffer();
  std::memset(wave_pixels, 0, sizeof wave_pixels);
  std::memset(typer_mask, 0, sizeof typer_mask);
  background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
  wave_dirty = 1;
  // Must come before the flags, level and palette below, because it zeroes the whole state.
  spritepart_reset();
  SpritepartState& s = spritepart;
  s.alpha = 1.0f;
  fade_out_level = 0;
  // The white flash: every colour from 0, the level at its top.
  s.flashing_up = 1;
  s.level = 255;
  // The picture's palette, padded with black to the 32 colours the fade walks.
  const PalettedPicture& p = title->sprite_picture;
  // At most 32 colours of 3 bytes are copied; a shorter palette leaves the zeros from the reset as
  // black.
  int bytes = p.colours < 32 ? 3 * p.colours : 96;
  std::memcpy(s.target_palette, p.palette, (size_t)bytes);
  // The sheets into the free parts of the work buffer, in the picture's palette.
  scene_demo_blit_picture(title->sprite_sheets[0], 320, 0, 0);
  // The picture is redrawn over columns 0 to 319 and rows 0 to 246 during the fade, so the sheets
  // must stay outside that area.
  scene_demo_blit_picture(title->sprite_sheets[2], 496, 0, 0);
  scene_demo_blit_picture(title->sprite_sheets[1], 0, 256, 0);
  work_dirty = 1;
  s.text_position = 0;
  wave_phase = 0;
}

// Gives the character's place in SPRITE_CHARSET, which is also its cell in the scroll font. A
// character not in the set gets 43, the cell of '*'.
int spritepart_glyph(char c) {
  if (c == ' ') return 44;
  for (int i = 0; SPRITE_CHARSET[i]; i++)
    if (SPRITE_CHARSET[i] == c) return i;
  return 43;
}

void spritepart_scroll_step() {
  SpritepartState& s = spritepart;
  // The countdown passes -8 on the ninth call after a restart from 0, so a new glyph enters every
  // 9 pixels of scrolling.
  if (--s.column_countdown < -8) {
    const SheetFont& font = title->scroll_font;
    // An empty scroll text feeds spaces.
    int glyph = title->sprite_scroll_length > 0 ? spritepart_glyph(title->sprite_scroll[s.text_position]) : 44;
    if ((glyph + 1) * font.width <= font.sheet_width)
      for (int gy = 0; gy < font.height && gy < MASK_ROWS; gy++)
        for (int gx = 0; gx < font.width && 256 + gx < MASK_WIDTH; gx++)
          typer_mask[gy * MASK_WIDTH + 256 + gx] =
              font.pixels[(size_t)gy * font.sheet_width + glyph * font.width + gx] ? 1 : 0;
    if (++s.text_position >= title->sprite_scroll_length - 1) s.text_position = 0;
    s.column_countdown = 0;
  }
  // Moves 9 rows one pixel to the left; this runs after the new glyph is written, so it moves at
  // once with the rest.
  for (int row = 0; row < 9; row++) std::memmove(&typer_mask[row * MASK_WIDTH], &typer_mask[row * MASK_WIDTH + 1], 263);
}

void spritepart_scripts_step() {
  SpritepartState& s = spritepart;
  SpriteA& a = s.a;
  if (a.active) {
    // A frame lasts 6 ticks. Frame 5 is reached at tick 30, when the rise begins, and the ball is
    // started at tick 36.
    if (++a.ticks == 6) {
      a.ticks = 0;
      if (a.frame == 5) s.b.started = 1;
      if (a.frame < 9) a.frame++;
    }
    if (a.frame >= 5) {
      // At the top edge the sprite is cropped instead of moved: each tick drops one row from its
      // top, so it seems to slide off the screen.
      if (a.y > 0)
        a.y--;
      else if (a.height > 0)
        a.height--, a.top++;
      else
        a.active = 0;
    }
  }
  SpriteB& b = s.b;
  if (b.started) {
    if (++b.ticks == 5) {
      b.ticks = 0;
      // Frames 0 to 5 play during the fall and 5 is held until the ball is down; 6 to 12 are the
      // landing, and reaching 12 releases the small balls.
      if (b.y > 168) {
        if (b.frame < 12) b.frame++;
        if (b.frame == 12) s.c.started = 1;
      } else if (b.frame > 4) {
        b.frame = 5;
      } else {
        b.frame++;
      }
    }
    if (b.y < 169) b.y++;
  }
  SpriteC& c = s.c;
  if (!c.started) return;
  // Tested before the count is raised: the second ball appears at tick 134 and the scroller starts
  // at tick 135.
  if (c.count == 2) s.scrolling = 1;
  if (c.count < 5 && ++c.count_timer == 67) {
    c.count_timer = 0;
    c.count++;
  }
  if (c.growing && ++c.height >= 16) {
    c.height = 16;
    c.growing = 0;
  }
  // Setting the timer back to 599 makes this branch run on each following tick, so the balls
  // shrink from 16 rows to 0 in 16 ticks. Then the next of the 8 sets grows in.
  if (++c.cycle_timer >= 600) {
    c.cycle_timer = 599;
    if (--c.height <= 0) {
      c.height = 0;
      c.growing = 1;
      c.cycle_timer = 0;
      c.set = (c.set + 1) % 8;
    }
  }
  for (int k = 0; k < c.count; k++) {
    BallObject& o = c.objects[k];
    // The position is taken before the indexes step. The first three balls use the high bounce,
    // the others the low one plus their own offset.
    o.y = (k < 3 ? ball_bounce[o.v_index] : ball_bounce2[o.v_index] + o.y_add) + 34;
    o.x = ball_horizontal[o.h_index] + o.x_add;
    o.h_index += o.h_step;
    o.v_index += o.v_step;
    // Past its limit a path restarts at index 0, and the restart value replaces the position just
    // computed for this tick.
    if (o.v_index > o.v_limit || o.v_index >= BALL_BOUNCE_ENTRIES) {
      o.v_index = 0;
      o.y = o.v_restart + 34;
    }
    if (o.h_index > o.h_limit || o.h_index >= BALL_HORIZONTAL_ENTRIES) {
      o.h_index = 0;
      o.x = o.h_restart;
    }
  }
}

void spritepart_step() {
  if (first_entry[HANDLER_SPRITES]) {
    first_entry[HANDLER_SPRITES] = 0;
    spritepart_setup();
  }
  SpritepartState& s = spritepart;
  if (left_button) s.ending = 1;
  if (s.flashing_up || s.fading_down)
    scene_demo_fade_picture(s.palette, s.target_palette, title->sprite_picture.pixels, &s.fading_down,
                            &s.flashing_up, &s.level, 320, 247, 0, 0, 32, 0);
  // When the fade has moved scene_part on, the rest of this part's frame must not run.
  if (s.ending && scene_demo_fade_out_step()) return;
  if (s.scrolling) {
    std::memset(wave_pixels, 0, sizeof wave_pixels);
    // Holding the right button stops the text, while the wave goes on being rendered.
    if (!right_button) {
      s.scroll_timer -= 1.5f * frame_speed;
      if (s.scroll_timer < 0) {
        s.scroll_timer = 1.0f;
        spritepart_scroll_step();
      }
    }
    scene_wave_render(0, 0, 9, 1.5f, 4, nullptr);
  }
  if (!s.flashing_up && !s.fading_down && demo_ticks >= 1) {
    // Leftover time is dropped, so a slow frame gives one script step rather than several.
    demo_ticks = 0;
    spritepart_scripts_step();
  }
}

void scene_spritepart_draw() {
  spritepart_step();
  // The step may have ended the part, and nothing of it may then be drawn.
  if (scene_part != 4) return;
  const SpritepartState& s = spritepart;
  const float cx = (float)centre_x, cy = (float)(centre_y + layout->part4_y_offset);
  const float r = (float)layout->part4_first_row;
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(384);
  glColor4f(1, 1, 1, s.alpha);
  scene_demo_quad(0, r / 512, 0.625f, (r + 247) / 512, cx, cy, cx + 640, cy + 494);
  if (!s.flashing_up && !s.fading_down) {
    glColor4f(1, 1, 1, 1);
    const SpriteA& a = s.a;
    if (a.active && a.height > 0) {
      // Cells are 80 by 31 in two columns from x 320: frame 7 starts at u 400 and v 93, plus the
      // rows already cropped.
      float u = (float)(80 * (a.frame % 2) + 320), v = (float)(31 * (a.frame / 2) + a.top);
      float x = cx + 2 * a.x, y = cy + 2 * a.y;
      scene_demo_quad(u / 512, v / 512, (u + 80) / 512, (v + a.height) / 512, x, y, x + 160, y + 2 * a.height);
    }
    const SpriteB& b = s.b;
    if (b.started) {
      float u = (float)SPRITE_B_SHEET_X[b.frame], v = (float)(256 + SPRITE_B_OFFSET_Y[b.frame]);
      float x = cx + 2 * b.x, y = cy + 2 * b.y;
      scene_demo_quad(u / 512, v / 512, (u + 48) / 512, (v + 40) / 512, x, y, x + 96, y + 80);
    }
    const SpriteC& c = s.c;
    if (c.started && c.height > 0)
      for (int k = 0; k < c.count; k++) {
        const BallObject& o = c.objects[k];
        // A set has three rows of 16 texels, so 8 sets fill the 384 rows that are uploaded.
        float v = (float)(16 * (3 * c.set + o.row));
        float x = cx + 2 * o.x, y = cy + 2 * o.y;
        scene_demo_quad(496.0f / 512, v / 512, 1.0f, (v + c.height) / 512, x, y, x + 32, y + 2 * c.height);
      }
  }
  glBindTexture(GL_TEXTURE_2D, scene_textures[WAVE_TEXTURE]);
  if (wave_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 110, GL_RGBA, GL_UNSIGNED_BYTE, wave_pixels);
    wave_dirty = 0;
  }
  // Black at half strength tints the wave text dark over the picture.
  glColor4f(0, 0, 0, 0.5f);
  scene_demo_quad(0, 0, 1, 110.0f / 256, cx + 64, cy + 294, cx + 576, cy + 514);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  if (s.ending) scene_demo_fade_overlay(centre_x, centre_y, 320, 256);
}

}  // namespace demo
