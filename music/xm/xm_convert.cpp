// A mixed block to 16-bit samples, with the master volume and the sums of the
// left and right magnitudes for the levels. Written plainly and with AVX2 where
// the processor has it (the choice of the sample loops); both give the same
// samples and sums.
#include <immintrin.h>

#include <cmath>

#include "xm_internal.h"

// ---- plain ----

static void xm_convert_floats_plain(const float* in, int16_t* out, int count, int divisor, uint32_t* left,
                                    uint32_t* right) {
  for (int i = 0; i < count; i++) {
    long v = std::lrint(in[i]);
    if (v < -32768) v = -32768;
    if (v > 32767) v = 32767;
    int32_t sample = (int32_t)(v * 16 / divisor);
    out[i] = (int16_t)sample;
    uint32_t mag = (uint32_t)(sample < 0 ? -sample : sample);
    if (i & 1)
      *right += mag;
    else
      *left += mag;
  }
}

static void xm_convert_ints_plain(const int64_t* in, int16_t* out, int count, int64_t mult, uint32_t* left,
                                  uint32_t* right) {
  for (int i = 0; i < count; i++) {
    int64_t v = in[i];
    int64_t a = v < 0 ? -v : v;
    int64_t q = a / 16320 + (a % 16320 >= 8160 ? 1 : 0);
    if (q > 32767) q = 32767;
    int32_t sample = (int32_t)((q * mult) >> 15);
    if (sample > 32767) sample = 32767;
    out[i] = (int16_t)(v < 0 ? -sample : sample);
    if (i & 1)
      *right += (uint32_t)sample;
    else
      *left += (uint32_t)sample;
  }
}

// ---- AVX2 ----

// The low 16 bits of eight 32-bit samples, in order.
__attribute__((target("avx2"))) static inline __m128i xm_low_halves(__m256i x) {
  const __m256i pick = _mm256_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 4, 5, 8, 9, 12,
                                        13, -1, -1, -1, -1, -1, -1, -1, -1);
  __m256i packed = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(x, pick), 0x08);
  return _mm256_castsi256_si128(packed);
}

// Sums of the even (left) and odd (right) 32-bit lanes.
__attribute__((target("avx2"))) static inline void xm_add_sides(__m256i sums, uint32_t* left, uint32_t* right) {
  alignas(32) uint32_t s[8];
  _mm256_store_si256((__m256i*)s, sums);
  *left += s[0] + s[2] + s[4] + s[6];
  *right += s[1] + s[3] + s[5] + s[7];
}

__attribute__((target("avx2"))) static void xm_convert_floats_avx2(const float* in, int16_t* out, int count,
                                                                   int divisor, uint32_t* left, uint32_t* right) {
  // Nearest with ties to even, as lrint in the default rounding mode; a sum
  // beyond the 32-bit integers (or not a number) would round otherwise, so
  // such a block goes the plain way.
  const __m256 limit = _mm256_set1_ps(2147483648.0f);
  const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
  int groups = count / 8;
  for (int g = 0; g < groups; g++) {
    __m256 beyond = _mm256_cmp_ps(_mm256_and_ps(_mm256_loadu_ps(in + 8 * g), magnitude), limit, _CMP_NLT_UQ);
    if (_mm256_movemask_ps(beyond)) {
      xm_convert_floats_plain(in, out, count, divisor, left, right);
      return;
    }
  }
  const __m256 low = _mm256_set1_ps(-32768.0f), high = _mm256_set1_ps(32767.0f);
  const __m256d by = _mm256_set1_pd((double)divisor);
  __m256i sums = _mm256_setzero_si256();
  for (int g = 0; g < groups; g++) {
    __m256 f = _mm256_min_ps(_mm256_max_ps(_mm256_loadu_ps(in + 8 * g), low), high);
    __m256i v = _mm256_cvtps_epi32(f);
    __m256i sample = v;
    if (divisor != 16) {
      // v x 16 / divisor, toward zero: exact in doubles for these magnitudes.
      __m256i v16 = _mm256_slli_epi32(v, 4);
      __m128i lo = _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(v16)), by));
      __m128i hi = _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(v16, 1)), by));
      sample = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
    }
    _mm_storeu_si128((__m128i*)(out + 8 * g), xm_low_halves(sample));
    sums = _mm256_add_epi32(sums, _mm256_abs_epi32(sample));
  }
  xm_add_sides(sums, left, right);
  int done = 8 * groups;
  xm_convert_floats_plain(in + done, out + done, count - done, divisor, left, right);
}

__attribute__((target("avx2"))) static void xm_convert_ints_avx2(const int64_t* in, int16_t* out, int count,
                                                                 int64_t mult, uint32_t* left, uint32_t* right) {
  // q = a / 16320 rounded half up = floor((a + 8160) / 16320), a first held
  // at the value that gives 32767; the quotient by a multiply (exact below 2^30).
  const __m256i most = _mm256_set1_epi64x(32767 * 16320);
  const __m256i half = _mm256_set1_epi64x(8160);
  const __m256i reciprocal = _mm256_set1_epi64x(2155905153ll);  // ceil(2^45 / 16320)
  const __m256i top = _mm256_set1_epi64x(32767);
  const __m256i volume = _mm256_set1_epi64x(mult);  // at most 0xFFFF: the product stays below 2^31
  const __m256i lows = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
  __m256i sums = _mm256_setzero_si256();
  int groups = count / 8;
  for (int g = 0; g < groups; g++) {
    __m256i samples[2];
    for (int h = 0; h < 2; h++) {
      __m256i v = _mm256_loadu_si256((const __m256i*)(in + 8 * g + 4 * h));
      __m256i negative = _mm256_cmpgt_epi64(_mm256_setzero_si256(), v);
      __m256i a = _mm256_sub_epi64(_mm256_xor_si256(v, negative), negative);
      a = _mm256_blendv_epi8(a, most, _mm256_cmpgt_epi64(a, most));
      __m256i q = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_add_epi64(a, half), reciprocal), 45);
      __m256i s = _mm256_srli_epi64(_mm256_mul_epu32(q, volume), 15);
      s = _mm256_blendv_epi8(s, top, _mm256_cmpgt_epi64(s, top));
      sums = _mm256_add_epi32(sums, _mm256_permutevar8x32_epi32(s, lows));
      samples[h] = _mm256_sub_epi64(_mm256_xor_si256(s, negative), negative);
    }
    // The low halves of the eight 64-bit samples, then their low 16 bits.
    __m256i both = _mm256_permute2x128_si256(_mm256_permutevar8x32_epi32(samples[0], lows),
                                             _mm256_permutevar8x32_epi32(samples[1], lows), 0x20);
    _mm_storeu_si128((__m128i*)(out + 8 * g), xm_low_halves(both));
  }
  // Each group's lanes 0..3 of the sums hold its samples in order, lanes 4..7 again.
  alignas(32) uint32_t s[8];
  _mm256_store_si256((__m256i*)s, sums);
  *left += s[0] + s[2];
  *right += s[1] + s[3];
  int done = 8 * groups;
  xm_convert_ints_plain(in + done, out + done, count - done, mult, left, right);
}

// ---- the choice ----

void xm_convert_floats(const float* in, int16_t* out, int count, int divisor, uint32_t* left, uint32_t* right) {
  if (xm_mix_wide && divisor > 0)
    xm_convert_floats_avx2(in, out, count, divisor, left, right);
  else
    xm_convert_floats_plain(in, out, count, divisor, left, right);
}

void xm_convert_ints(const int64_t* in, int16_t* out, int count, int64_t mult, uint32_t* left, uint32_t* right) {
  if (xm_mix_wide && mult >= 0 && mult <= 0xFFFF)
    xm_convert_ints_avx2(in, out, count, mult, left, right);
  else
    xm_convert_ints_plain(in, out, count, mult, left, right);
}
