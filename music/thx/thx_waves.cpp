// The THX waveform set: triangles, sawtooths, squares and noise, unfiltered and
// in 31 low-pass and 31 high-pass versions.
#include "thx_song.h"

#include <cstring>

// Builds the waveform set the replay reads. thx_waves_generate writes the unfiltered shapes into
// block 31, then filter_wave derives 31 low-pass blocks below it and 31 high-pass blocks above it.
// All blocks share one layout, so the replay changes the filter by moving a whole number of
// blocks. The offsets here are running sums of the lengths 4 to 128 and serve triangles and
// sawtooths alike.
const int THX_WAVE_OFFSETS[6] = {0, 4, 12, 28, 60, 124};

static void make_sawtooth(int8_t* w, int length) {
  int step = 256 / (length - 1);
  uint8_t v = 0x80;
  for (int i = 0; i < length; i++, v = (uint8_t)(v + step)) w[i] = (int8_t)v;
}

// Length 8 gives 0, 64, 127, 64 and then the negated half 0, -64, -128, -64. Turning 127 into -128
// makes the lower peak use the full range.
static void make_triangle(int8_t* w, int length) {
  int q = length / 4, d = 128 / q, n = 0;
  for (int i = 0; i < q; i++) w[n++] = (int8_t)(i * d);
  w[n++] = 127;
  for (int i = 1; i < q; i++) w[n++] = (int8_t)(128 - i * d);
  for (int i = 0; i < 2 * q; i++) w[n + i] = w[i] == 127 ? -128 : (int8_t)-w[i];
}

static uint32_t ror32(uint32_t x, int n) { return x >> n | x << (32 - n); }
static uint32_t rol32(uint32_t x, int n) { return x << n | x >> (32 - n); }

static void make_noise(int8_t* w) {
  uint32_t state = 0x41595321u;
  for (int i = 0; i < THX_NOISE_SAMPLES; i++) {
    if (!(state & 0x100))
      w[i] = (int8_t)(state & 0xFF);
    else
      w[i] = (state & 0x8000) ? -128 : 127;
    state = ror32(state, 5) ^ 0x9Au;
    uint32_t t = rol32(state, 2);
    t ^= (state + t) & 0xFFFFu;
    state = ror32(t, 3);
  }
}

static double clamp8(double x) { return x < -128.0 ? -128.0 : x > 127.0 ? 127.0 : x; }

// Run the state-variable filter over one waveform twice; the second pass writes.
static void filter_wave(const int8_t* in, int length, double f, int8_t* low_out, int8_t* high_out) {
  // The state carries over between passes, so the written cycle starts where the first one ended
  // instead of from zero.
  double mid = 0, low = 0;
  for (int pass = 0; pass < 2; pass++) {
    for (int i = 0; i < length; i++) {
      double high = clamp8(in[i] - mid - low);
      mid = clamp8(mid + f * high);
      low = clamp8(low + f * mid);
      if (pass) {
        low_out[i] = (int8_t)(int)low;
        high_out[i] = (int8_t)(int)high;
      }
    }
  }
}

void thx_waves_generate(ThxWaves* waves) {
  int8_t* base = waves->data + 31 * THX_BLOCK;
  for (int l = 0; l < 6; l++) {
    make_triangle(base + THX_TRIANGLES + THX_WAVE_OFFSETS[l], 4 << l);
    make_sawtooth(base + THX_SAWTOOTHS + THX_WAVE_OFFSETS[l], 4 << l);
  }
  for (int k = 1; k <= 32; k++) {
    int8_t* w = base + THX_SQUARES + 128 * (k - 1);
    // Width k puts 2 * k high samples at the end: 2 of 128 for k 1, half the cycle for k 32.
    memset(w, -128, 128 - 2 * k);
    memset(w + 128 - 2 * k, 127, 2 * k);
  }
  make_noise(base + THX_NOISE);

  struct Piece { int offset, length; };
  Piece pieces[45];
  int n = 0;
  for (int l = 0; l < 6; l++) pieces[n++] = {THX_TRIANGLES + THX_WAVE_OFFSETS[l], 4 << l};
  for (int l = 0; l < 6; l++) pieces[n++] = {THX_SAWTOOTHS + THX_WAVE_OFFSETS[l], 4 << l};
  for (int k = 0; k < 32; k++) pieces[n++] = {THX_SQUARES + 128 * k, 128};
  pieces[n++] = {THX_NOISE, THX_NOISE_SAMPLES};
  for (int k = 0; k < 31; k++) {
    // The coefficient rises from 0.1 at k 0 to 1.225 at k 30.
    double f = 0.0125 * (8 + 3 * k);
    int8_t* low_block = waves->data + k * THX_BLOCK;
    int8_t* high_block = waves->data + (32 + k) * THX_BLOCK;
    for (const Piece& p : pieces)
      filter_wave(base + p.offset, p.length, f, low_block + p.offset, high_block + p.offset);
  }
}
