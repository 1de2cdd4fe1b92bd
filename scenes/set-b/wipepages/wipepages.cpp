// The wipe-pages scene: the hop curve, the logo, the page typer and its wipe,
// the pictures, and the frame.
#include "wipepages.h"

#include <cstring>

#include "scene_frame.h"
#include "sc68host.h"
#include "wgl.h"
#include "xm.h"

namespace wipepages {

// Runs the scene one frame at a time. scene_draw moves the logo curve, which also clocks the
// typer, then lets the sprite react, then uploads changed pixels and draws. The typer and the
// picture set-up write into two pixel buffers in memory, and page_dirty and small_dirty tell
// scene_draw when textures 0 and 1 need them. A page goes through typing, hold, wipe and clearing,
// steered by page_hold and wipe_active; the code that ends a hold clears the first and sets the
// second. The data record must be set before scene_init, since set-up, layout and drawing read it.
const WipepagesData* data = nullptr;

unsigned char page_buffer[PAGE_ROWS * 512 * 4];
unsigned char small_buffer[256 * 256 * 4];
const RgbaBuffer PAGE = {page_buffer, PAGE_ROWS, 512};

float speed_factor = 0.6f;
float scene_alpha = 0.0f;
float logo_phase = 0.0f;
int logo_y = 0;
// The first page row shown at the top of the page's rectangle. It follows the logo's curve while a
// page is typed or held, and scene_wipepages_wipe_step takes it over once wipe_active is set.
float wipe_offset = 0.0f;
int page_index = 0, type_position = 0, x_cursor = 0, line_y = 0, line_number = 0;
float typer_clock = 0.0f;
int page_hold = 0, wipe_active = 0, page_dirty = 0, small_dirty = 1;
// The page rows changed since the last upload: [dirty_top, dirty_bottom).
static int dirty_top = 0, dirty_bottom = PAGE_H;

// Widens one span of rows to cover both old and new changes: rows 105 to 116 followed by 117 to
// 128 give 105 to 128. When page_dirty is clear the old span has been uploaded already, so a new
// one starts instead.
static void mark_rows(int top, int bottom) {
  if (top < 0) top = 0;
  if (bottom > PAGE_H) bottom = PAGE_H;
  if (!page_dirty) {
    dirty_top = top;
    dirty_bottom = bottom;
  } else {
    if (top < dirty_top) dirty_top = top;
    if (bottom > dirty_bottom) dirty_bottom = bottom;
  }
  page_dirty = 1;
}
// The x at which each line starts, not its middle, indexed by page * LINES_PER_PAGE + line.
int line_centre[MAX_PAGES * LINES_PER_PAGE];
FrameTimer page_timer;

namespace {

// The hop curve as runs of equal values in reading order (value, count): from
// 77 down to 53 and back.
const int WAVE_RUNS[][2] = {
    {77, 2},  {76, 6},  {75, 7},  {74, 7},  {73, 7},  {72, 6},  {71, 7},  {70, 7},  {69, 7},  {68, 8},
    {67, 7},  {66, 7},  {65, 8},  {64, 8},  {63, 8},  {62, 9},  {61, 9},  {60, 9},  {59, 10}, {58, 10},
    {57, 12}, {56, 13}, {55, 15}, {54, 20}, {53, 94}, {54, 19}, {55, 16}, {56, 13}, {57, 11}, {58, 11},
    {59, 10}, {60, 9},  {61, 9},  {62, 8},  {63, 9},  {64, 7},  {65, 8},  {66, 8},  {67, 7},  {68, 7},
    {69, 7},  {70, 7},  {71, 7},  {72, 7},  {73, 7},  {74, 7},  {75, 6},  {76, 7},  {77, 2},
};

struct WaveTable {
  int stored[WAVE_STEPS];  // as kept: entry k of the curve at 511 - k
};
// Unrolls the runs from the last slot to the first. The counts add up to 512, so every slot is
// filled; with fewer the remainder would stay 0, and with more the k test drops the surplus.
constexpr WaveTable make_wave() {
  WaveTable t{};
  int k = 0;
  for (const auto& run : WAVE_RUNS)
    for (int i = 0; i < run[1] && k < WAVE_STEPS; i++) t.stored[WAVE_STEPS - 1 - k++] = run[0];
  return t;
}
constexpr WaveTable WAVE = make_wave();

const unsigned char FONT_PALETTE[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 0}, {255, 255, 255}};
const unsigned char SPRITE_PALETTE[4][3] = {{136, 136, 136}, {136, 136, 136}, {0, 0, 0}, {255, 255, 255}};
const unsigned char WALKER_PALETTE[14][3] = {
    {0, 0, 0},       {221, 187, 102}, {255, 255, 255}, {221, 136, 136}, {0, 0, 0},       {119, 85, 0},
    {0, 204, 34},    {255, 255, 0},   {0, 187, 102},   {119, 119, 255}, {153, 153, 255}, {187, 187, 255},
    {221, 221, 255}, {119, 119, 119},
};

// Made on each call because the side differs by title. Rows are packed at small_size pixels, which
// is the row length scene_draw's upload expects.
RgbaBuffer small_view() { return RgbaBuffer{small_buffer, data->small_size, data->small_size}; }

// The character at the type position; a text without its '@' ends the page
// at its end all the same. The position never passes the text's end: it
// moves on only over characters before it.
char page_char(int page, int position) {
  const char c = data->pages[page][position];
  return c ? c : '@';
}

}  // namespace

// The second reversal cancels the one in make_wave, so wave(0) is 77, wave(2) is 76 and wave(511)
// is 77 again. The clamp matters because a phase is advanced before it is tested against the end.
int wave(int k) {
  if (k < 0) k = 0;
  if (k > WAVE_STEPS - 1) k = WAVE_STEPS - 1;
  return WAVE.stored[WAVE_STEPS - 1 - k];
}

void scene_wipepages_layout() {
  for (int page = 0; page < data->page_count; page++) {
    const char* text = data->pages[page];
    int line = 0, sum = 0, i = 0;
    for (; text[i] && text[i] != '@'; i++) {
      if (text[i] == '~') {
        // A page has room for 15 lines; later ones are never centred.
        if (line < LINES_PER_PAGE) line_centre[page * LINES_PER_PAGE + line] = (PAGE_W - sum) / 2;
        line++;
        sum = 0;
      } else {
        sum += char_width(text[i]);
      }
    }
    // The last line may end at '@' or at the text's end without a '~', so it is centred here.
    if (line < LINES_PER_PAGE) line_centre[page * LINES_PER_PAGE + line] = (PAGE_W - sum) / 2;
  }
}

void scene_wipepages_put_glyph(int x0, int y0, int x, int y, int glyph) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  for (int row = 0; row < GLYPH_H; row++)
    for (int column = 0; column < GLYPH_W; column++) {
      const int v = data->font[row * FONT_PITCH + GLYPH_W * glyph + column];
      const int px = x0 + x + column, py = y0 + y + row;
      // Index 0 is transparent and leaves the page as it was. Clipping goes pixel by pixel, so a
      // line wider than the page loses only the parts outside it.
      if (!v || v > 3 || px < 0 || py < 0 || px >= PAGE_W || py >= PAGE_H) continue;
      rgba_put(PAGE, px, py, FONT_PALETTE[v][0], FONT_PALETTE[v][1], FONT_PALETTE[v][2], 255);
    }
}

void scene_wipepages_wipe_step() {
  if (wipe_offset < 256.0f) {
    wipe_offset += 8.0f * frame_speed;
    return;
  }
  // Clearing PAGE_H rows is enough, since scene_wipepages_put_glyph draws nothing below them.
  memset(page_buffer, 0, (size_t)4 * PAGE_ROWS * PAGE_H);
  mark_rows(0, PAGE_H);
  wipe_offset = 0.0f;
  wipe_active = 0;
}

// Does one thing per call: a wipe step, nothing during a hold, or one character. A '~' or a space
// takes a call of its own too.
void scene_wipepages_type_step() {
  if (wipe_active) {
    if (!page_hold) scene_wipepages_wipe_step();
    return;
  }
  if (page_hold) return;
  const char c = page_char(page_index, type_position);
  if (c == '@') {
    page_hold = 1;
    shell_timer_start(page_timer);
    x_cursor = line_y = line_number = type_position = 0;
    // The index moves on while the finished page is still in the buffer, so during the hold and
    // the wipe it already names the page to be typed next.
    page_index = (page_index + 1) % data->page_count;
  } else if (c == '~') {
    line_number++;
    // Eleven glyph rows and one empty row. The fifteenth line starts at row 105 + 14 * 12 = 273
    // and ends before 284, inside the page.
    line_y += 12;
    x_cursor = 0;
    type_position++;
  } else if (c == ' ') {
    x_cursor += 4;
    type_position++;
    mark_rows(TYPE_Y + line_y, TYPE_Y + line_y + GLYPH_H);
  } else {
    // A sixteenth line would read the next page's starts, or run past the array on the last page,
    // so its characters are passed over without being drawn.
    if (line_number < LINES_PER_PAGE)
      scene_wipepages_put_glyph(line_centre[page_index * LINES_PER_PAGE + line_number], TYPE_Y, x_cursor, line_y,
                                glyph_number(c));
    x_cursor += char_width(c);
    type_position++;
    mark_rows(TYPE_Y + line_y, TYPE_Y + line_y + GLYPH_H);
  }
}

void scene_wipepages_logo_step() {
  const float step = frame_speed;
  if (scene_alpha < 1.0f)
    scene_alpha += 0.02f * step;
  else
    scene_alpha = 1.0f;
  const int w = wave((int)logo_phase);
  // The curve's 53 to 77 gives offsets 62 to 86. A larger offset shows the text higher while a
  // larger logo_y puts the logo lower, so the two move against each other. A wipe starts from the
  // offset reached here.
  if (!wipe_active) wipe_offset = (float)(w + 9);
  logo_y = w - 45;
  // At speed_factor 0.6 and frame_speed 1 this is 6.6 entries a frame, so a cycle takes about 78
  // frames.
  logo_phase += speed_factor * step * 11.0f;
  if (scene_round(logo_phase) > WAVE_STEPS - 1) {
    logo_phase = 0.0f;
    hop_request = 1;
  }
  typer_clock += step;
  if (scene_round(typer_clock) >= 2) {
    typer_clock = 0.0f;
    scene_wipepages_type_step();
  }
}

// Stacks the pictures in one texture: sprite in rows 0 to 9, logo in 10 to 22, walker frames from
// 23 to 190. A title with a walker therefore needs the 256-pixel side.
void scene_wipepages_init_pictures() {
  const RgbaBuffer small = small_view();
  memset(small_buffer, 0, sizeof small_buffer);
  for (int y = 0; y < SPRITE_H; y++)
    for (int x = 0; x < SPRITE_W; x++) {
      const unsigned char* c = SPRITE_PALETTE[data->sprite[y * SPRITE_W + x] & 3];
      rgba_put(small, x, y, c[0], c[1], c[2], 255);
    }
  for (int y = 0; y < LOGO_H; y++)
    for (int x = 0; x < LOGO_W; x++)
      if (data->logo[y * LOGO_W + x])
        rgba_put(small, x, 10 + y, data->logo_rgb[0], data->logo_rgb[1], data->logo_rgb[2], 255);
  if (data->walker)
    for (int y = 0; y < WALKER_H * WALKER_FRAMES; y++)
      for (int x = 0; x < WALKER_W; x++) {
        const int v = data->walker[y * WALKER_W + x];
        if (v <= 0 || v >= 14) continue;
        rgba_put(small, x, 23 + y, WALKER_PALETTE[v][0], WALKER_PALETTE[v][1], WALKER_PALETTE[v][2], 255);
      }
  small_dirty = 1;
}

void scene_wipepages_setup() {
  scene_alpha = 0.0f;
  logo_phase = 0.0f;
  logo_y = 0;
  wipe_offset = 0.0f;
  page_index = type_position = x_cursor = line_y = line_number = 0;
  typer_clock = 0.0f;
  page_hold = wipe_active = page_dirty = 0;
  dirty_top = 0;
  dirty_bottom = PAGE_H;
  memset(page_buffer, 0, sizeof page_buffer);
  // Has to come before scene_wipepages_layout, which fills in only the lines the texts have.
  memset(line_centre, 0, sizeof line_centre);
  sprite_x = 32.0f;
  sprite_y = 0;
  hop_phase = 0.0f;
  hop_end = WAVE_STEPS - 1;
  second_hop = resting = hop_request = go_left = bounced = half_step = 0;
  hop_allowed = 1;
  random_word = 0;
  interlude = interlude_fading = 0;
  walker_frame = 0;
  walker_clock = 0.0f;
  for (float& c : clear_colour) c = 1.0f;
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // Walker positions count in units of two window pixels. In a 576-pixel window this gives 137,
  // drawn from 274 to 302, around the middle; walker_x starts at the right edge.
  walker_y = (window_height / 2 - 14) / 2;
  walker_x = (float)(window_width / 2);
  scene_wipepages_init_pictures();
  scene_wipepages_layout();
}

void scene_init() {
  shell_create_textures();
  if (data->sc68)
    sc68host_start(data->tune, data->tune_size);
  else
    xm_play(data->tune, data->tune_size, 1);
  scene_wipepages_setup();
}

int scene_draw() {
  if (data->sc68)
    scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 1.0f, 1.0f, 1.0f);
  else
    scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, clear_colour[0], clear_colour[1], clear_colour[2]);
  // Must precede the sprite, which picks up hop_request in the same frame. Skipping it in the
  // interlude also stops the typer.
  if (!interlude) scene_wipepages_logo_step();
  scene_wipepages_sprite();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  const float s = (float)data->small_size;
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (small_dirty) {
    const int rows = data->walker ? 23 + WALKER_H * WALKER_FRAMES : 23;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, data->small_size, rows, GL_RGBA, GL_UNSIGNED_BYTE, small_buffer);
    small_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, scene_alpha);
  if (!interlude) {
    // Each of the logo's 15 x 13 texels becomes a block of 32 x 32 pixels.
    const float lx = (float)(centre_x + 80), ly = (float)(centre_y + 2 * logo_y);
    scene_textured_rect(0.0f, 10.0f / s, 15.0f / s, 23.0f / s, lx, ly, lx + 480.0f, ly + 416.0f);
    const float sx = (float)(centre_x + 2 * (int)sprite_x), sy = (float)(centre_y + 2 * sprite_y);
    scene_textured_rect(0.0f, 0.0f, 48.0f / s, 10.0f / s, sx, sy, sx + 96.0f, sy + 20.0f);
  } else {
    const float wx = (float)(2 * (int)walker_x), wy = (float)(2 * walker_y);
    const float v0 = (float)(23 + WALKER_H * walker_frame) / s;
    scene_textured_rect(0.0f, v0, 32.0f / s, v0 + (float)WALKER_H / s, wx, wy, wx + 64.0f, wy + 28.0f);
  }

  if (!interlude) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    if (page_dirty) {
      // Only the rows that changed: the typer's line, or the whole page when it was cleared.
      if (dirty_bottom > dirty_top)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirty_top, PAGE_ROWS, dirty_bottom - dirty_top, GL_RGBA, GL_UNSIGNED_BYTE,
                        page_buffer + (size_t)4 * PAGE_ROWS * dirty_top);
      page_dirty = 0;
    }
    glColor4f(1.0f, 1.0f, 1.0f, scene_alpha);
    // Shows a 320 x 304 window of the page at double size. It is drawn last, so the text lies over
    // the logo and the sprite.
    scene_textured_rect(0.0f, wipe_offset / 512.0f, 320.0f / 512.0f, (304.0f + wipe_offset) / 512.0f,
                        (float)centre_x, (float)centre_y, (float)(centre_x + 640), (float)(centre_y + 608));
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace wipepages
