// The disk's motion tables, built once at set-up from its seed: the dot
// animation's points, ramps and placements, the ball formations, the bounce,
// the depth scale, the ball sprites and their palettes; and the scroll texts'
// lines.
#include <cmath>
#include <cstring>

#include "musicdisk.h"

namespace musicdisk {

// Fills the disk's tables from title->seed and indexes the scroll texts inside the title's own
// buffer. The build call at the end runs three independent passes: the texts are split by line,
// the dot tables are computed, then the ball tables. Both motion builders start their own random
// sequence from the seed, so the same seed gives the same tables and a change to one builder
// leaves the other's output alone. The title must be set first. Until the texts are split the line
// count is 0, and the two text getters return their fallbacks.
int dot_points[DOT_POINTS + 1][2];
unsigned short dot_ramps[DOT_RAMPS][50];
DotPlacement dot_placements[DOT_PLACEMENTS];
BallRecord ball_formations[MAX_FORMATIONS][BALLS];
signed char ball_bob[52];
int ball_scale[85];
unsigned char ball_sprites[15][256];
unsigned char ball_palettes[4][5][3];

static const char* text_start[MAX_TEXTS];
static int text_length[MAX_TEXTS];
static int text_lines = 0;

// A xorshift step: the new state is also the result. A zero state would yield nothing but zeros,
// which is why both callers add a constant to the scaled seed.
static unsigned next_random(unsigned* s) {
  *s ^= *s << 13;
  *s ^= *s >> 17;
  *s ^= *s << 5;
  return *s;
}

// Scroll texts: one a line; each starts with its list name and a '|'.
static void split_texts() {
  text_lines = 0;
  const char* p = title->texts;
  const char* end = p + title->text_bytes;
  while (p < end && text_lines < MAX_TEXTS) {
    const char* line_end = (const char*)memchr(p, '\n', (size_t)(end - p));
    if (!line_end) line_end = end;
    // The length test comes first so that the bar is looked up inside the line. Lines without a
    // bar, or with nothing after it, are skipped and take no index.
    if (line_end - p > NAME_LENGTH + 1 && p[NAME_LENGTH] == '|') {
      text_start[text_lines] = p + NAME_LENGTH + 1;
      text_length[text_lines] = (int)(line_end - p) - NAME_LENGTH - 1;
      text_lines++;
    }
    p = line_end + 1;
  }
}

int scene_musicdisk_text_length(int text) { return text >= 0 && text < text_lines ? text_length[text] : 0; }

const char* scene_musicdisk_text_at(int text) {
  static const char NONE[] = "              | ";
  return text >= 0 && text < text_lines ? text_start[text] : NONE + NAME_LENGTH + 1;
}

// Blends 4-bit channels separately, so none carries into its neighbour; t runs from 0 to 1.
// Halfway from 0xFF0 to 0xF00, green is 7.5, rounds to 8, and the result is 0xF80.
static unsigned short mix12(unsigned a, unsigned b, float t) {
  unsigned out = 0;
  for (int shift = 8; shift >= 0; shift -= 4) {
    float x = ((a >> shift) & 15) + (((b >> shift) & 15) - (float)((a >> shift) & 15)) * t;
    out |= (unsigned)std::lround(x) << shift;
  }
  return (unsigned short)out;
}

static void build_dots(unsigned seed) {
  // Animation frames of 25 points: a ring that turns, breathes and folds.
  int n = 0;
  // Seed 7 gives a = 4 and b = 3.
  const float a = 3.0f + (float)(seed % 3), b = 2.0f + (float)(seed % 2);
  for (int frame = 0; frame < DOT_POINTS / 25 && n < DOT_POINTS; frame++) {
    float t = frame / 200.0f * 6.2831853f;
    for (int i = 0; i < 25 && n < DOT_POINTS; i++) {
      float u = i / 25.0f * 6.2831853f;
      float x = std::sin(a * u + t) * (0.6f + 0.4f * std::cos(t * 2.0f));
      float y = std::cos(b * u - t * 1.5f);
      // Both x and y stay within -1 to 1, so columns run from 124 to 195 and rows from 15 to 107.
      dot_points[n][0] = 124 + (int)std::lround((x + 1.0f) * 35.5f);
      dot_points[n][1] = 15 + (int)std::lround((y + 1.0f) * 46.0f);
      n++;
    }
  }
  for (; n < DOT_POINTS; n++) dot_points[n][0] = dot_points[n][1] = 160;
  // The extra last entry is an end mark, negative where real points are positive.
  dot_points[DOT_POINTS][0] = dot_points[DOT_POINTS][1] = -1;

  static const unsigned STOPS[7] = {0xFF0, 0xF80, 0xF00, 0xC0F, 0x00F, 0x0AF, 0x0F8};
  for (int r = 0; r < DOT_RAMPS; r++) {
    if (r % 7 == 6) {  // grey ramps
      for (int i = 0; i < 50; i++) dot_ramps[r][i] = mix12(0xFFF, 0x222, i / 49.0f);
      continue;
    }
    unsigned c0 = STOPS[r % 7], c1 = STOPS[(r + 2) % 7], c2 = 0x003;
    for (int i = 0; i < 50; i++)
      dot_ramps[r][i] = i < 25 ? mix12(c0, c1, i / 24.0f) : mix12(c1, c2, (i - 25) / 24.0f);
  }
  unsigned s = seed * 2654435761u + 1;
  for (int i = 0; i < DOT_PLACEMENTS; i++) {
    DotPlacement& p = dot_placements[i];
    p.line = 1 + (i & 1);
    // The draws must keep their order, since each takes the next value of one sequence; swapping
    // two changes the placements for a given seed.
    p.column = 26 + (int)(next_random(&s) % 29);
    p.base_row = -65 + (int)(next_random(&s) % 21);
    p.duration = 2 + (int)(next_random(&s) % 101);
    p.ramp = (int)(next_random(&s) % DOT_RAMPS);
  }
}

static void build_balls(unsigned seed) {
  for (int i = 0; i < 52; i++) {
    float d = (i - 26) / 26.0f;
    // A parabola over 52 steps: 30 at step 0, -30 at step 26 and 25 at step 51, so wrapping to 0
    // continues the curve.
    ball_bob[i] = (signed char)std::lround(-30.0f + 60.0f * d * d);
  }
  // Depth is offset by 24 to index the table: z = -24 gives 151 at entry 0, z = 60 gives 91 at
  // entry 84.
  for (int z = -24; z <= 60; z++) ball_scale[z + 24] = (int)std::lround(19177.0f / (151.0f + z));
  for (int f = 0; f < 16; f++) {
    // Sixteen sizes lie side by side, 16 columns apiece, with radii from 2.5 to 7.
    float radius = 2.5f + 4.5f * f / 15.0f;
    for (int r = 0; r < 15; r++)
      for (int j = 0; j < 16; j++) {
        float dx = j - 7.5f, dy = r - 7.0f;
        float d = std::sqrt(dx * dx + dy * dy) / radius;
        float light = std::sqrt((dx + radius * 0.4f) * (dx + radius * 0.4f) + (dy + radius * 0.4f) * (dy + radius * 0.4f)) / radius;
        int v = 0;
        // The lit point sits up and left of the centre by 0.4 radius. Value 0 is outside the ball,
        // 4 the highlight and 1 the dark rim.
        if (d <= 1.0f) v = light < 0.35f ? 4 : light < 0.8f ? 3 : d < 0.85f ? 2 : 1;
        ball_sprites[r][16 * f + j] = (unsigned char)v;
      }
  }
  static const unsigned char HUES[4][3] = {{255, 40, 40}, {40, 200, 255}, {255, 220, 40}, {80, 255, 80}};
  for (int p = 0; p < 4; p++)
    for (int v = 0; v < 5; v++) {
      static const float SHADE[5] = {0.0f, 0.35f, 0.6f, 0.9f, 1.0f};
      for (int c = 0; c < 3; c++) {
        int x = (int)(HUES[p][c] * SHADE[v]);
        // The highlight moves two thirds of the way to white: a channel of 40 becomes (40 + 510) /
        // 3 = 183.
        if (v == 4) x = (x + 255 * 2) / 3;
        ball_palettes[p][v][c] = (unsigned char)(x > 255 ? 255 : x);
      }
    }
  unsigned s = seed * 40503u + 7;
  for (int f = 0; f < MAX_FORMATIONS; f++)
    for (int i = 0; i < BALLS; i++) {
      BallRecord& b = ball_formations[f][i];
      switch (f % 5) {
        case 0:  // a line across
          b.x = -52 + (104 * i) / (BALLS - 1), b.z = 18, b.phase = (i * 3) % 52, b.direction = 1 + (i & 1) * 2;
          break;
        case 1:  // a ring
          b.x = (int)std::lround(48 * std::cos(i * 6.2831853f / BALLS));
          b.z = 18 + (int)std::lround(40 * std::sin(i * 6.2831853f / BALLS));
          b.phase = 0, b.direction = 1 + i % 4;
          break;
        case 2:  // all bouncing together from one corner
          b.x = -52, b.z = -24 + 2 * i, b.phase = 2 * i, b.direction = 1;
          break;
        case 3:  // a snake
          b.x = -52 + 4 * i, b.z = 60 - 3 * i, b.phase = (i * 5) % 52, b.direction = 2;
          break;
        default:  // scattered
          b.x = -52 + (int)(next_random(&s) % 105), b.z = -24 + (int)(next_random(&s) % 85);
          b.phase = (int)(next_random(&s) % 52), b.direction = 1 + (int)(next_random(&s) % 4);
          break;
      }
      // Depth must stay within ball_scale's range. The snake's 60 - 3 * i, for one, drops below
      // -24 once i passes 28.
      if (b.z < -24) b.z = -24;
      if (b.z > 60) b.z = 60;
      // Runs of six balls share a palette, and the first palette shifts with the formation: f = 3,
      // i = 6 gives 0.
      b.palette = (f + i / 6) % 4;
    }
}

void scene_musicdisk_build_tables() {
  split_texts();
  build_dots(title->seed);
  build_balls(title->seed);
}

}  // namespace musicdisk
