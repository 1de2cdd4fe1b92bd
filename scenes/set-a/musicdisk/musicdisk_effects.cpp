// The main screen's three effects: the proportional scroller, the two dot
// lines drawn as points, and the formation of up to 22 bouncing balls.
#include <cstring>

#include "musicdisk.h"
#include "wgl.h"

namespace musicdisk {

// ---------------------------------------------------------------- scroller

unsigned char scroll_strip[8][329];
int glyph_offset[SCROLL_GLYPHS];
static unsigned char scroll_sheet[8][SCROLL_GLYPHS * 8 + 8];  // glyphs side by side without gaps
int scroll_pos = 0, scroll_count = 0, scroll_paused = 0, scroll_speed = 1, scroll_rate_index = 0;
signed char scroll_last_width = 8;
float scroll_rate_count[4] = {4.0f, 3.0f, 2.0f, 1.0f};
static const float SCROLL_RATE_RELOAD[4] = {4.0f, 3.0f, 2.0f, 1.0f};

static int glyph_width(int g) {
  int w = title->scroll_widths[g];
  return w < 1 ? 1 : w > 8 ? 8 : w;
}

// Offsets are the running sum of the widths; the sheet is packed from the
// font's 8-pixel cells to match.
void scene_musicdisk_glyph_offsets() {
  memset(scroll_sheet, 0, sizeof scroll_sheet);
  int at = 0;
  for (int g = 0; g < SCROLL_GLYPHS; g++) {
    glyph_offset[g] = at;
    for (int r = 0; r < 8; r++)
      for (int j = 0; j < glyph_width(g); j++) scroll_sheet[r][at + j] = title->scroll_font[r * SCROLL_GLYPHS * 8 + 8 * g + j];
    at += glyph_width(g);
  }
}

void scene_musicdisk_scroll_reset() {
  scroll_last_width = 8;
  memset(scroll_strip, 0, sizeof scroll_strip);
  scroll_count = 0;
  scroll_pos = 0;
  for (int r = 256; r < 264; r++)
    for (int x = 0; x < 328; x++) rgba_put(MAIN_BUFFER, x, r, 0, 0, 0, 255);
}

static int scroll_glyph(char c) {
  if (c == ' ') return 90;
  int g = (unsigned char)c - 33;
  return g >= 0 && g < SCROLL_GLYPHS ? g : 90;
}

void scene_musicdisk_scroll_step() {
  if (!scroll_paused) {
    scroll_count -= 1;
    if (scroll_count < -scroll_last_width) {
      const char* text = scene_musicdisk_text_at(musicdisk_text);
      int length = scene_musicdisk_text_length(musicdisk_text);
      int g = length > 0 ? scroll_glyph(text[scroll_pos]) : 90;
      scroll_last_width = (signed char)(glyph_width(g) - 1);
      for (int r = 0; r < 8; r++)
        for (int j = 0; j < 8 && 320 + j < 328; j++) {
          scroll_strip[r][320 + j] = 0;
          if (j <= glyph_width(g)) scroll_strip[r][320 + j] = scroll_sheet[r][glyph_offset[g] + j];
        }
      scroll_pos++;
      if (scroll_pos >= length - 1) scroll_pos = 0;
      scroll_count = 0;
    }
    for (int r = 0; r < 8; r++) memmove(&scroll_strip[r][0], &scroll_strip[r][1], 328);
  }
  const unsigned char* colours = title->scroll_colours;
  for (int r = 0; r < 8; r++)
    for (int x = 0; x < 320; x++) {
      int v = scroll_strip[r][x] & 3;
      unsigned char* p = rgba_pixel(MAIN_BUFFER, x, 256 + r);
      if (v) {
        const unsigned char* c = colours + 3 * (4 * r + v);
        p[0] = c[0];
        p[1] = c[1];
        p[2] = c[2];
      } else {
        p[0] = p[1] = p[2] = 0;
      }
      p[3] = 255;
    }
}

void scene_musicdisk_scroll_tick() {
  if (fast_frame) {
    float& count = scroll_rate_count[scroll_rate_index];
    count -= 3.5f * frame_speed;
    if (count < 0.0f) {
      scene_musicdisk_scroll_step();
      count = SCROLL_RATE_RELOAD[scroll_rate_index];
    }
    return;
  }
  for (int i = 0; i < scroll_speed; i++) scene_musicdisk_scroll_step();
}

// ---------------------------------------------------------------- dot lines

float dot_duration_factor = 1.4f;
float dot_phase[2] = {160.0f, 160.0f}, dot_index[2] = {0.0f, 0.0f};
static float dot_drop[2], dot_colour_count[2];
static int dot_column[2], dot_base_row[2], dot_ramp[2], dot_toggle[2];
static unsigned char dot_rgb[2][3];
int dot_next = 0;

void scene_musicdisk_dots_next() {
  const DotPlacement& p = dot_placements[dot_next];
  int l = p.line == 2 ? 1 : 0;
  dot_column[l] = p.column;
  dot_base_row[l] = p.base_row;
  dot_ramp[l] = p.ramp % DOT_RAMPS;
  dot_colour_count[l] = 0.0f;
  dot_phase[l] = 0.0f;
  dot_toggle[l] = 0;
  dot_drop[l] = 0.0f;
  scene_musicdisk_wait((float)p.duration * dot_duration_factor);
  dot_next = (dot_next + 1) % DOT_PLACEMENTS;
}

static void dot_colour_step(int l) {
  if (dot_toggle[l]) {
    dot_toggle[l] = 0;
    return;
  }
  dot_toggle[l] = 1;
  unsigned c = dot_ramps[dot_ramp[l]][(int)dot_colour_count[l]];
  dot_colour_count[l] += 0.5f * frame_speed;
  if (scene_round(dot_colour_count[l]) > 49) dot_colour_count[l] = 49.0f;
  dot_rgb[l][0] = (unsigned char)(((c >> 8) & 15) * 17);
  dot_rgb[l][1] = (unsigned char)(((c >> 4) & 15) * 17);
  dot_rgb[l][2] = (unsigned char)((c & 15) * 17);
}

static void dot_draw(int l) {
  int k = (int)dot_index[l];
  if (k > 4950 || k < 0) return;
  const int s = musicdisk_scale;
  glPointSize((float)s);
  glBegin(GL_POINTS);
  glColor3ub(dot_rgb[l][0], dot_rgb[l][1], dot_rgb[l][2]);
  for (int i = k; i < k + 50 && i <= DOT_POINTS; i++) {
    if (dot_points[i][0] == -1 && dot_points[i][1] == -1) break;
    int x = centre_x + s * (dot_points[i][0] + 8 * (dot_column[l] - 40));
    int y = centre_y + s * (dot_points[i][1] + dot_base_row[l]) + (int)dot_drop[l] + 128 * s;
    if (x >= centre_x && x < window_width - centre_x && y >= 0 && y < window_height) glVertex2i(x, y);
  }
  glEnd();
}

void scene_musicdisk_dots_step() {
  if (!musicdisk_waiting) scene_musicdisk_dots_next();
  const float f = frame_speed;
  for (int l = 0; l < 2; l++) {
    int p = scene_round(dot_phase[l]);
    if (p < 94) {
      dot_colour_step(l);
      dot_draw(l);
      dot_index[l] += 25 * f;
      dot_phase[l] += 0.5f * f;
    } else if (p < 100) {
      dot_colour_step(l);
      dot_drop[l] += 0.25f * f;
      int ahead = (int)dot_index[l] + 50;
      bool marker = ahead >= 0 && ahead <= DOT_POINTS && dot_points[ahead][0] == -1 && dot_points[ahead][1] == -1;
      if (marker && scene_round(dot_index[l]) >= 4950) {
        dot_index[l] = 0.0f;
        dot_phase[l] = 160.0f;
        dot_colour_count[l] = 0.0f;
        musicdisk_waiting = 0;
      } else {
        dot_draw(l);
        dot_index[l] += 25 * f;
        dot_phase[l] += 0.5f * f;
      }
    } else {
      dot_index[l] = 0.0f;
      dot_phase[l] = 160.0f;
      dot_colour_count[l] = 0.0f;
    }
  }
}

// ---------------------------------------------------------------- balls

BallRecord ball_live[BALLS];
static BallRecord ball_work[BALLS];
BallOut ball_out[BALLS];
int ball_count = 1, ball_last = 0, ball_visible = 0, ball_ticks = 0, ball_formation = 0, ball_tick = 0;
static const int BALL_INTERVAL = 5;
static const int BALL_DEPTH_STEPS[17] = {50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20, -25, -40};

void scene_musicdisk_balls_reset() {
  ball_count = 1;
  ball_last = 0;
  ball_ticks = 0;
  ball_visible = 0;
  memcpy(ball_live, ball_formations[ball_formation % MAX_FORMATIONS], sizeof ball_live);
  for (BallOut& b : ball_out) b.x = b.y = b.active = 0;
}

void scene_musicdisk_draw_ball(int frame, int palette, int x, int y) {
  if (frame < 0 || frame > 15) return;
  const unsigned char(*colours)[3] = ball_palettes[palette & 3];
  for (int r = 0; r < 15; r++)
    for (int j = 0; j < 16; j++) {
      int v = ball_sprites[r][16 * frame + j];
      if (v <= 0 || v > 4) continue;
      int px = x + j, py = y + 72 + r;
      if (px <= 79 || px >= 320 || py < 0 || py > 255) continue;
      rgba_put(MAIN_BUFFER, px, py, colours[v][0], colours[v][1], colours[v][2], 255);
    }
}

// The scale of depth z, z from -24 to 60 (the table starts at z = -24).
static int depth_scale(int z) {
  if (z < -24) z = -24;
  if (z > 60) z = 60;
  return ball_scale[z + 24];
}

void scene_musicdisk_balls_step() {
  rgba_clear_rect(MAIN_BUFFER, 80, 70, 240, 180);
  memcpy(ball_work, ball_live, sizeof ball_work);
  if (ball_tick) {
    for (int i = 0; i < ball_count; i++) {
      int best = i;
      for (int j = i + 1; j < ball_count; j++)
        if (ball_work[j].z >= ball_work[best].z) best = j;
      BallRecord t = ball_work[i];
      ball_work[i] = ball_work[best];
      ball_work[best] = t;
    }
    if (ball_visible < BALLS) ball_visible++;
    int frame = 0, step = 0;
    for (int i = 0; i < ball_visible; i++) {
      const BallRecord& b = ball_work[i];
      while (step < 17 && b.z <= BALL_DEPTH_STEPS[step]) {
        step++;
        frame++;
      }
      if (frame > 15) frame = 15;
      int p = depth_scale(b.z);
      ball_out[i].x = ((p * b.x) >> 7) + 152;
      ball_out[i].y = 55 - ((p * ball_bob[b.phase % 52]) >> 7);
      ball_out[i].frame = frame;
      ball_out[i].palette = b.palette;
    }
    if (ball_ticks <= 0) {
      ball_out[0].active = ball_out[1].active = 1;
      ball_ticks = 1;
    } else if (ball_count < BALLS) {
      ball_ticks++;
      if (ball_ticks % BALL_INTERVAL == 0) {
        ball_count = ball_ticks / BALL_INTERVAL + 1;
        ball_last = ball_count - 1;
        ball_out[ball_count - 1].active = 1;
      }
    }
  }
  for (int i = 0; i < BALLS; i++)
    if (ball_out[i].active) scene_musicdisk_draw_ball(ball_out[i].frame, ball_out[i].palette, ball_out[i].x, ball_out[i].y);
  if (!ball_tick) return;
  for (int i = 0; i <= ball_last; i++) {
    BallRecord& b = ball_live[i];
    b.phase = (b.phase + 1) % 52;
    switch (b.direction) {
      case 1:
        b.x++, b.z++;
        if (b.x >= 52) b.direction = 4;
        if (b.z >= 60) b.direction = 2;
        break;
      case 2:
        b.x++, b.z--;
        if (b.x >= 52) b.direction = 3;
        if (b.z <= -24) b.direction = 1;
        break;
      case 3:
        b.x--, b.z--;
        if (b.x <= -52) b.direction = 2;
        if (b.z <= -24) b.direction = 4;
        break;
      default:
        b.x--, b.z++;
        if (b.x <= -52) b.direction = 1;
        if (b.z >= 60) b.direction = 3;
        break;
    }
  }
  ball_tick = 0;
}

}  // namespace musicdisk
