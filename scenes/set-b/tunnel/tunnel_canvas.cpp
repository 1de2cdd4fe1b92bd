// The tunnel: blocks of the canvas copied through the ring and pasted back
// slightly turned, the seed fed in at the centre, and the drifting colours.
#include <cstring>

#include "scene_lookup.h"
#include "tunnel.h"

namespace tunnel {

unsigned char tunnel_canvas[CANVAS_W * CANVAS_H];
unsigned char block_ring[RING_BYTES];
short block_shift[2] = {-1, -1};
int jitter_enabled = 1, seed_index = 0, tick_count = 0, swap_count = 0, swap_slot = 0;
float tick_accum = 0.0f;
int tunnel_palette[4][3];
int tunnel_targets[3][3];

namespace {

// Each entry: the two cell values of a seed row, high one in bits 8..9.
const int SEED_TABLE[SEEDS] = {
    0x001, 0x100, 0x303, 0x303, 0x001, 0x100, 0x303, 0x303, 0x203, 0x302, 0x300, 0x003,
    0x000, 0x202, 0x102, 0x103, 0x301, 0x200, 0x002, 0x102, 0x201, 0x101, 0x101, 0x102,
    0x201, 0x200, 0x002, 0x103, 0x301, 0x202, 0x202, 0x300, 0x003, 0x203, 0x302,
};

int bits2(int v, int low_bit) { return (scene_bit_test(v, low_bit) ? 1 : 0) | (scene_bit_test(v, low_bit + 1) ? 2 : 0); }

int toward(int value, int target) { return value < target ? value + 1 : value > target ? value - 1 : value; }

// The centre marker: 4 x 5, the end rows only in the middle two columns.
const unsigned char MARKER[5][4] = {{0, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 1, 0}};

// Cells with 0 < row < 512 and 0 < column < 512 are read and written; the
// ring moves on one place for every cell of a block, inside or out, so that
// the copy and the paste pass stay aligned.
constexpr int LIMIT = 512;

// The block row's columns [first, last) that lie inside, relative to x.
bool row_span(int x, int y, int width, int* first, int* last) {
  if (y <= 0 || y >= LIMIT) return false;
  *first = x < 1 ? 1 - x : 0;
  *last = x + width > LIMIT ? LIMIT - x : width;
  return *first < *last;
}

// One block row between the canvas and the ring, from ring place `at`.
void move_row(unsigned char* canvas_row, int x, int first, int last, int at, bool to_ring) {
  for (int column = first; column < last;) {
    const int place = (at + column) % RING_BYTES;
    int run = last - column;
    if (run > RING_BYTES - place) run = RING_BYTES - place;
    if (to_ring)
      memcpy(block_ring + place, canvas_row + x + column, (size_t)run);
    else
      memcpy(canvas_row + x + column, block_ring + place, (size_t)run);
    column += run;
  }
}

}  // namespace

void scene_tunnel_copy_block(int x, int y, int width, int rows, int* ring_position) {
  for (int row = 0; row < rows; row++) {
    int first, last;
    if (row_span(x, y + row, width, &first, &last))
      move_row(tunnel_canvas + (y + row) * CANVAS_W, x, first, last, *ring_position, true);
    *ring_position = (*ring_position + width) % RING_BYTES;
  }
}

void scene_tunnel_paste_block(int x, int y, int* ring_position) {
  for (int row = 0; row < BLOCK; row++) {
    int first, last;
    if (row_span(x, y + row, BLOCK, &first, &last))
      move_row(tunnel_canvas + (y + row) * CANVAS_W, x, first, last, *ring_position, false);
    *ring_position = (*ring_position + BLOCK) % RING_BYTES;
  }
}

void scene_tunnel_palette_step() {
  for (int e = 1; e < 4; e++)
    for (int k = 0; k < 3; k++) tunnel_palette[e][k] = toward(tunnel_palette[e][k], tunnel_targets[e - 1][k]);
  if (++swap_count < 255) return;
  swap_count = 0;
  const int next = (swap_slot + 1) % 3;
  for (int k = 0; k < 3; k++) {
    const int t = tunnel_targets[swap_slot][k];
    tunnel_targets[swap_slot][k] = tunnel_targets[next][k];
    tunnel_targets[next][k] = t;
  }
  swap_slot = next;
}

void scene_tunnel_step() {
  tick_accum += frame_speed;
  if (tick_accum < 1.0f) return;
  tick_accum = 0.0f;
  tunnel_dirty = 1;
  scene_tunnel_palette_step();

  const int dx = block_shift[0], dy = block_shift[1];
  const int o = dy < 0 ? 16 : 0;
  const int seed = SEED_TABLE[seed_index];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 2; j++) {
      unsigned char* cell = &tunnel_canvas[(302 + i - o) * CANVAS_W + 286 + j - o];
      cell[0] = (unsigned char)bits2(seed, 8);
      cell[2] = (unsigned char)bits2(seed, 0);
    }
  seed_index = (seed_index + 1) % SEEDS;
  tick_count++;

  int b = 0;
  if (jitter_enabled) {
    int reversed = 0;
    for (int k = 0; k < 5; k++)
      if (tick_count & (1 << k)) reversed |= 1 << (4 - k);
    b = reversed ^ ((tick_count >> 5) & 31);
  }
  int ring = 0;
  for (int e = 0; e <= 16; e++) {
    const int n = 16 - e;
    for (int i = 0; i <= 16; i++)
      scene_tunnel_copy_block(b + i * (dx + BLOCK) + n * dy, BLOCK * e + b + i * dy - n * dx, BLOCK, BLOCK, &ring);
  }
  ring = 0;
  for (int r = 0; r <= 16; r++)
    for (int c = 0; c <= 16; c++)
      scene_tunnel_paste_block(b + BLOCK * c + 8 * (dx + dy), b + BLOCK * r + 8 * (dy - dx), &ring);

  // The visible window through the palette, index 0 transparent.
  unsigned char colours[4][4];
  for (int k = 0; k < 4; k++) {
    for (int c = 0; c < 3; c++) colours[k][c] = (unsigned char)tunnel_palette[k][c];
    colours[k][3] = k ? 255 : 0;
  }
  for (int row = 0; row < 256; row++) {
    const unsigned char* from = tunnel_canvas + (160 + row) * CANVAS_W + 112;
    unsigned char* to = tunnel_image + 4 * (row * 512);
    for (int column = 0; column < 320; column++) memcpy(to + 4 * column, colours[from[column] & 3], 4);
  }
  for (int y = 0; y < 5; y++)
    for (int x = 0; x < 4; x++)
      if (MARKER[y][x]) {
        unsigned char* p = tunnel_image + 4 * ((125 + y) * 512 + 158 + x);
        p[0] = 68;
        p[1] = 34;
        p[2] = 34;
        p[3] = 255;
      }
}

}  // namespace tunnel
