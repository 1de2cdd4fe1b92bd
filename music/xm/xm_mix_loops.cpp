// The voice mixer's sample loops: one pass of one voice through its sample
// with linear interpolation, added into the float or integer block. Each is
// written twice, plainly and with AVX2 eight frames at a time where the
// processor has it; both make the same operations in the same order on every
// frame, so the sums are the same bits either way.
#include <immintrin.h>

#include "xm_internal.h"
#include "xm_mix_plain.h"

enum {
  XM_LANES = 8,
  XM_WIDE_FRAMES = 16,  // shorter passes cost less plainly than the set-up of the lanes
};

// ---- AVX2 loops ----

// The positions of eight successive frames, split into integer parts and
// fractions, and the step of eight frames to advance them by; the first
// frame's position whole, and where the lowest of the eight lies from it.
struct XmLanes {
  __m256i index, fraction, step_index, step_fraction;
  uint64_t first;
  uint64_t step8;
  int64_t lowest;  // 0 moving forward, 7 steps back moving backward
  int close;       // a step below 2: the eight frames' points lie within 16 points
  int64_t last;    // the highest index a window of 17 points may start at
};

__attribute__((target("avx2"))) static inline XmLanes xm_lanes_start(uint64_t p, int64_t step, uint32_t length) {
  XmLanes v;
  v.first = p;
  // Frames 0..3 and 4..7 in 64 bits, then their low and high halves apart.
  const uint64_t s = (uint64_t)step;
  __m256i first = _mm256_add_epi64(_mm256_set1_epi64x((int64_t)p),
                                   _mm256_setr_epi64x(0, (int64_t)s, (int64_t)(2 * s), (int64_t)(3 * s)));
  __m256i second = _mm256_add_epi64(first, _mm256_set1_epi64x((int64_t)(4 * s)));
  const __m256i halves = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  first = _mm256_permutevar8x32_epi32(first, halves);
  second = _mm256_permutevar8x32_epi32(second, halves);
  v.fraction = _mm256_permute2x128_si256(first, second, 0x20);
  v.index = _mm256_permute2x128_si256(first, second, 0x31);
  v.step8 = (uint64_t)step * XM_LANES;
  v.lowest = step < 0 ? 7 * step : 0;
  v.close = step > -(2ll << 32) && step < (2ll << 32);
  // The data holds the sample, its extra point and XM_SAMPLE_PAD more.
  v.last = (int64_t)length + 1 + XM_SAMPLE_PAD - 17;
  v.step_index = _mm256_set1_epi32((int32_t)(uint32_t)(v.step8 >> 32));
  v.step_fraction = _mm256_set1_epi32((int32_t)(uint32_t)v.step8);
  return v;
}

// Adds the eight frames' step as one 64-bit addition per lane: the carry out
// of the fraction is where the sum comes out below the old fraction.
__attribute__((target("avx2"))) static inline void xm_lanes_advance(XmLanes* v) {
  const __m256i bias = _mm256_set1_epi32((int32_t)0x80000000u);
  __m256i next = _mm256_add_epi32(v->fraction, v->step_fraction);
  __m256i carry = _mm256_cmpgt_epi32(_mm256_xor_si256(v->fraction, bias), _mm256_xor_si256(next, bias));
  v->index = _mm256_sub_epi32(_mm256_add_epi32(v->index, v->step_index), carry);
  v->fraction = next;
  v->first += v->step8;
}

// The points at and after each lane's position, as pairs in 32 bits. Lanes
// close together take them from two loads of the 17 points from the lowest
// one (pairs starting at even and at odd distances), else one gather.
__attribute__((target("avx2"))) static inline __m256i xm_lanes_pairs(const int16_t* d, const XmLanes* v) {
  int64_t base = (int64_t)((v->first + (uint64_t)v->lowest) >> 32);
  if (v->close && base <= v->last) {
    __m256i distance = _mm256_sub_epi32(v->index, _mm256_set1_epi32((int32_t)base));
    __m256i half = _mm256_srli_epi32(distance, 1);
    __m256i even = _mm256_permutevar8x32_epi32(_mm256_loadu_si256((const __m256i*)(d + base)), half);
    __m256i odd = _mm256_permutevar8x32_epi32(_mm256_loadu_si256((const __m256i*)(d + base + 1)), half);
    __m256 pick = _mm256_castsi256_ps(_mm256_slli_epi32(distance, 31));
    return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(even), _mm256_castsi256_ps(odd), pick));
  }
  return _mm256_i32gather_epi32((const int*)d, v->index, 2);
}

// The interpolated value of each lane, as the plain loop computes it.
__attribute__((target("avx2"))) static inline __m256 xm_lanes_float(__m256i pair, const XmLanes* v) {
  __m256i a = _mm256_srai_epi32(_mm256_slli_epi32(pair, 16), 16);
  __m256i b = _mm256_srai_epi32(pair, 16);
  __m256 w = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(v->fraction, 1)), _mm256_set1_ps(XM_WEIGHT));
  return _mm256_add_ps(_mm256_cvtepi32_ps(a), _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(b, a)), w));
}

// The same in 1/64 steps: (difference x (fraction >> 1)) >> 25 is taken in 64
// bits, even and odd lanes apart; it fits 32 bits, so the low half of a logical
// shift is it.
__attribute__((target("avx2"))) static inline __m256i xm_lanes_int(__m256i pair, const XmLanes* v) {
  __m256i a = _mm256_srai_epi32(_mm256_slli_epi32(pair, 16), 16);
  __m256i diff = _mm256_sub_epi32(_mm256_srai_epi32(pair, 16), a);
  __m256i weight = _mm256_srli_epi32(v->fraction, 1);
  __m256i even = _mm256_srli_epi64(_mm256_mul_epi32(diff, weight), 25);
  __m256i odd = _mm256_srli_epi64(_mm256_mul_epi32(_mm256_srli_epi64(diff, 32), _mm256_srli_epi64(weight, 32)), 25);
  return _mm256_add_epi32(_mm256_slli_epi32(a, 6), _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA));
}

__attribute__((target("avx2"))) static void xm_mix_float_avx2(const int16_t* d, uint32_t length, uint64_t* pos,
                                                              int64_t step, int frames, float* out, const float* gains,
                                                              float gl, float gr) {
  if (frames <= 0) return;
  XmLanes v = xm_lanes_start(*pos, step, length);
  const __m256 fixed = _mm256_setr_ps(gl, gr, gl, gr, gl, gr, gl, gr);
  int f = 0;
  for (; f + XM_LANES <= frames; f += XM_LANES) {
    __m256 x = xm_lanes_float(xm_lanes_pairs(d, &v), &v);
    // Each frame's value twice, for its left and right float.
    __m256 x01 = _mm256_unpacklo_ps(x, x), x23 = _mm256_unpackhi_ps(x, x);
    __m256 first = _mm256_permute2f128_ps(x01, x23, 0x20), second = _mm256_permute2f128_ps(x01, x23, 0x31);
    float* o = out + 2 * f;
    __m256 g1 = gains ? _mm256_loadu_ps(gains + 2 * f) : fixed;
    __m256 g2 = gains ? _mm256_loadu_ps(gains + 2 * f + XM_LANES) : fixed;
    _mm256_storeu_ps(o, _mm256_add_ps(_mm256_loadu_ps(o), _mm256_mul_ps(first, g1)));
    _mm256_storeu_ps(o + XM_LANES, _mm256_add_ps(_mm256_loadu_ps(o + XM_LANES), _mm256_mul_ps(second, g2)));
    xm_lanes_advance(&v);
  }
  *pos += (uint64_t)step * (uint64_t)f;
  // The upper halves cleared before plain code runs again (the compiler leaves
  // them when the call is the function's last step), then the last frames.
  _mm256_zeroupper();
  xm_mix_float_plain(d, pos, step, frames - f, out + 2 * f, gains ? gains + 2 * f : nullptr, gl, gr);
}

// x x volume / 128 for two frames' left and right, the division truncating
// toward zero. In 64-bit integers the arithmetic shift is a logical one of the
// value moved up by 2^63, then moved back; in doubles, where the product is
// exact, the truncated quotient's integer is read from the bits of its sum
// with 1.5 x 2^52.
struct XmVolumes {
  __m256i whole;  // two frames' left and right in the low halves of 64-bit lanes
  __m256i whole_step;
  __m256d scaled;  // the same over 128
  __m256d scaled_step;
};

template <bool EXACT_IN_DOUBLES, bool RAMP>
__attribute__((target("avx2"))) static inline __m256i xm_scaled(__m256i x, XmVolumes* vol) {
  __m256i result;
  if (EXACT_IN_DOUBLES) {
    const __m256d magic = _mm256_set1_pd(6755399441055744.0);
    __m256d q = _mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(x)), vol->scaled);
    q = _mm256_round_pd(q, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    result = _mm256_sub_epi64(_mm256_castpd_si256(_mm256_add_pd(q, magic)), _mm256_castpd_si256(magic));
    if (RAMP) vol->scaled = _mm256_add_pd(vol->scaled, vol->scaled_step);
  } else {
    const __m256i low7 = _mm256_set1_epi64x(127);
    const __m256i top = _mm256_set1_epi64x((int64_t)0x8000000000000000ull);
    const __m256i back = _mm256_set1_epi64x((int64_t)1 << 56);
    __m256i product = _mm256_mul_epi32(_mm256_cvtepi32_epi64(_mm256_castsi256_si128(x)), vol->whole);
    __m256i negative = _mm256_cmpgt_epi64(_mm256_setzero_si256(), product);
    __m256i moved = _mm256_add_epi64(product, _mm256_or_si256(_mm256_and_si256(negative, low7), top));
    result = _mm256_sub_epi64(_mm256_srli_epi64(moved, 7), back);
    if (RAMP) vol->whole = _mm256_add_epi32(vol->whole, vol->whole_step);
  }
  return result;
}

// Eight frames' values added into their 16 integers: each frame's value twice,
// in frame order, for its left and right.
template <bool EXACT_IN_DOUBLES, bool RAMP>
__attribute__((target("avx2"))) static inline void xm_add_ints(__m256i x, int64_t* o, XmVolumes* vol) {
  __m256i lo = _mm256_unpacklo_epi32(x, x), hi = _mm256_unpackhi_epi32(x, x);
  __m256i pairs[4] = {lo, hi, _mm256_permute2x128_si256(lo, lo, 0x11), _mm256_permute2x128_si256(hi, hi, 0x11)};
  for (int k = 0; k < 4; k++) {
    __m256i* at = (__m256i*)(o + 4 * k);
    _mm256_storeu_si256(at, _mm256_add_epi64(_mm256_loadu_si256(at), xm_scaled<EXACT_IN_DOUBLES, RAMP>(pairs[k], vol)));
  }
}

template <bool EXACT_IN_DOUBLES, bool RAMP>
__attribute__((target("avx2"))) static void xm_mix_int_lanes(const int16_t* d, uint32_t length, uint64_t* pos,
                                                             int64_t step, int frames, int64_t* out, int32_t l,
                                                             int32_t r, int32_t il, int32_t ir) {
  XmLanes v = xm_lanes_start(*pos, step, length);
  XmVolumes vol;
  vol.whole = _mm256_setr_epi32(l, 0, r, 0, l + il, 0, r + ir, 0);
  vol.whole_step = _mm256_setr_epi32(2 * il, 0, 2 * ir, 0, 2 * il, 0, 2 * ir, 0);
  vol.scaled = _mm256_setr_pd(l / 128.0, r / 128.0, (l + il) / 128.0, (r + ir) / 128.0);
  vol.scaled_step = _mm256_setr_pd(il / 64.0, ir / 64.0, il / 64.0, ir / 64.0);
  int f = 0;
  for (; f + XM_LANES <= frames; f += XM_LANES) {
    xm_add_ints<EXACT_IN_DOUBLES, RAMP>(xm_lanes_int(xm_lanes_pairs(d, &v), &v), out + 2 * f, &vol);
    xm_lanes_advance(&v);
  }
  *pos += (uint64_t)step * (uint64_t)f;
  _mm256_zeroupper();
  int32_t done = (int32_t)f;
  xm_mix_int_plain(d, pos, step, frames - f, out + 2 * f, l + il * done, r + ir * done, il, ir);
}

static inline int64_t xm_magnitude(int64_t x) { return x < 0 ? -x : x; }

__attribute__((target("avx2"))) static void xm_mix_int_avx2(const int16_t* d, uint32_t length, uint64_t* pos,
                                                            int64_t step, int frames, int64_t* out, int32_t l,
                                                            int32_t r, int32_t il, int32_t ir) {
  if (frames <= 0) return;
  // Products of a value (below 2^23) and volumes below 2^30 are exact in doubles.
  int64_t most = xm_magnitude(l);
  int64_t ends[3] = {r, l + (int64_t)il * frames, r + (int64_t)ir * frames};
  for (int64_t e : ends)
    if (xm_magnitude(e) > most) most = xm_magnitude(e);
  const bool exact = most < (1 << 30), ramp = il || ir;
  if (exact && ramp)
    xm_mix_int_lanes<true, true>(d, length, pos, step, frames, out, l, r, il, ir);
  else if (exact)
    xm_mix_int_lanes<true, false>(d, length, pos, step, frames, out, l, r, il, ir);
  else if (ramp)
    xm_mix_int_lanes<false, true>(d, length, pos, step, frames, out, l, r, il, ir);
  else
    xm_mix_int_lanes<false, false>(d, length, pos, step, frames, out, l, r, il, ir);
}

// ---- the choice ----

static int xm_has_avx2() {
  __builtin_cpu_init();  // this may run before the library's own start-up code
  return __builtin_cpu_supports("avx2");
}

int xm_mix_wide = xm_has_avx2();

void xm_mix_float(const XmSample* s, uint64_t* pos, int64_t step, int frames, float* out, float gl, float gr) {
  if (xm_mix_wide && frames >= XM_WIDE_FRAMES)
    xm_mix_float_avx2(s->data, s->length, pos, step, frames, out, nullptr, gl, gr);
  else
    xm_mix_float_plain(s->data, pos, step, frames, out, nullptr, gl, gr);
}

void xm_mix_float_ramp(const XmSample* s, uint64_t* pos, int64_t step, int frames, float* out, float gl, float gr,
                       float il, float ir) {
  // The gains of each frame come from one addition after another, as the
  // frames go; they are laid out first, a ramp's length at a time.
  enum { RUN = XM_RAMP_FRAMES };
  alignas(32) float gains[2 * RUN];
  while (frames > 0) {
    int n = frames < RUN ? frames : RUN;
    for (int f = 0; f < n; f++) {
      gains[2 * f] = gl;
      gains[2 * f + 1] = gr;
      gl += il;
      gr += ir;
    }
    if (xm_mix_wide && n >= XM_WIDE_FRAMES)
      xm_mix_float_avx2(s->data, s->length, pos, step, n, out, gains, 0, 0);
    else
      xm_mix_float_plain(s->data, pos, step, n, out, gains, 0, 0);
    out += 2 * n;
    frames -= n;
  }
}

void xm_mix_int(const XmSample* s, uint64_t* pos, int64_t step, int frames, int64_t* out, int32_t l, int32_t r,
                int32_t il, int32_t ir) {
  if (xm_mix_wide && frames >= XM_WIDE_FRAMES)
    xm_mix_int_avx2(s->data, s->length, pos, step, frames, out, l, r, il, ir);
  else
    xm_mix_int_plain(s->data, pos, step, frames, out, l, r, il, ir);
}
