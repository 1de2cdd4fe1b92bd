#include "resampler.h"
#include <math.h>
#include <string.h>
#include <xmmintrin.h>

// Transition band: a tenth of the output rate, ending at the output Nyquist frequency,
// so everything that would fold back into the audible band is in the stop band.
static const int RESAMPLE_PHASES = 128;
// Two stages: the phases cover a halved input, twice an input, at the same spacing.
static const int RESAMPLE_HALF_PHASES = 256;
static const int RESAMPLE_HALVED_RATIO = 5;   // the half-band's stop band needs this much room
// Half-band filter: 23 taps under a Kaiser window (beta 10), over 95 dB down from a fifth of
// the input rate below its Nyquist frequency on.
static const int RESAMPLE_HALF_REACH = 11;    // taps from the centre out
static const double RESAMPLE_HALF_BETA = 10.0;
// The second of two stages: a Kaiser window (beta 7.5), a deeper stop band than the
// Blackman window's in fewer taps.
static const double RESAMPLE_KAISER_WIDTH = 4.9;   // transition width x taps, in units of fs
static const double RESAMPLE_KAISER_BETA = 7.5;
static const double RESAMPLE_BLACKMAN_WIDTH = 5.5;   // transition width x taps, in units of fs
// A change costs about as much as this many taps of the whole-window sum.
static const int RESAMPLE_TAPS_PER_CHANGE = 16;
static const int RESAMPLE_SLACK = 1024;   // history taken between moves of the window
static const uint32_t RESAMPLE_CROWD_SPAN = 32, RESAMPLE_CROWD_CHANGES = 4;

static_assert(sizeof(uint32_t) == sizeof(float), "the change ring shares the float block");

static double resample_cutoff(double in_rate, double out_rate) {
  double nyq = 0.5 * (in_rate < out_rate ? in_rate : out_rate);
  return nyq * 0.9;   // centre of the transition band [0.8, 1.0] x Nyquist
}

static int resample_halved(double in_rate, double out_rate) { return in_rate >= RESAMPLE_HALVED_RATIO * out_rate; }

static int resample_sinc_taps(double in_rate, double out_rate) {
  double nyq = 0.5 * (in_rate < out_rate ? in_rate : out_rate);
  double band = 0.2 * nyq;
  int taps = (int)ceil(RESAMPLE_BLACKMAN_WIDTH * in_rate / band);
  if (taps < 8) taps = 8;
  return (taps + 7) & ~7;
}

static int resample_second_taps(double in_rate, double out_rate) {
  double band = 0.2 * 0.5 * out_rate;
  int taps = (int)ceil(RESAMPLE_KAISER_WIDTH * in_rate / band);
  return (taps + 7) & ~7;
}

// Two stages: the joint kernel reaches over the second stage's taps, a halved input apart,
// and the half-band filter's reach on either side.
int resample_taps(double in_rate, double out_rate) {
  if (!resample_halved(in_rate, out_rate)) return resample_sinc_taps(in_rate, out_rate);
  return 2 * resample_second_taps(in_rate / 2, out_rate) + 2 * RESAMPLE_HALF_REACH - 1;
}

// Changes kept at once: those of the last output's window and the inputs since, and of
// the inputs taken at once.
static uint32_t resample_ring_size(int taps, double in_rate, double out_rate) {
  uint32_t need = (uint32_t)taps + (uint32_t)ceil(in_rate / out_rate) + 2 + RESAMPLE_SLACK, size = 1;
  while (size < need) size <<= 1;
  return size;
}

// Room for either form (one stage's table, or two stages' joint table and second stage),
// and after it a row's weights while the table is built.
static size_t resample_table_floats(int taps) { return (size_t)(RESAMPLE_HALF_PHASES + 1) * (taps + taps / 2 + 8); }
size_t resample_kernel_floats(int taps) { return resample_table_floats(taps) + 2 * (size_t)taps; }
size_t resample_history_floats(int taps, int channels, double in_rate, double out_rate) {
  size_t halved = resample_halved(in_rate, out_rate) ? (size_t)(taps + RESAMPLE_SLACK) * channels : 0;
  return (size_t)2 * (taps + RESAMPLE_SLACK) * channels +
         (size_t)resample_ring_size(taps, in_rate, out_rate) * (1 + channels) + halved;
}

// Row of a windowed-sinc kernel (Blackman window) of n entries for the output `frac` of an
// input after the entry half - 1: entry j weighs the input at distance j - half + 1 - frac.
// The sine of the sinc and the window's cosine step by fixed angles from one entry to the
// next: the row turns them by rotation from its last entry on.
static void resample_sinc_row(double fc, int n, double frac, float* row) {
  const double pi = 3.14159265358979323846;
  const int half = n / 2;
  const double w = 2 * pi * fc, a = pi / half;
  const double cw = cos(w), sw = sin(w), ca = cos(a), sa = sin(a);
  double x0 = n - half - frac;                // the last entry's distance
  double sin_w = sin(w * x0), cos_w = cos(w * x0), sin_a = sin(a * x0), cos_a = cos(a * x0);
  for (int j = n - 1; j >= 0; j--) {
    double x = j - half + 1 - frac;          // distance from the output instant
    double s = x == 0 ? 2 * fc : sin_w / (pi * x);
    double t = x / half;                      // -1 .. 1 over the window
    row[j] = fabs(t) >= 1 ? 0 : (float)(s * (0.42 + 0.5 * cos_a + 0.08 * (2 * cos_a * cos_a - 1)));
    double sw_next = sin_w * cw - cos_w * sw, sa_next = sin_a * ca - cos_a * sa;   // x - 1
    cos_w = cos_w * cw + sin_w * sw;
    cos_a = cos_a * ca + sin_a * sa;
    sin_w = sw_next;
    sin_a = sa_next;
  }
}

static double bessel_i0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 64 && term > 1e-15 * sum; k++) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

// The same row under a Kaiser window (RESAMPLE_KAISER_BETA).
static void resample_kaiser_row(double fc, int n, double frac, float* row) {
  const double pi = 3.14159265358979323846;
  const int half = n / 2;
  const double w = 2 * pi * fc, cw = cos(w), sw = sin(w), norm = 1 / bessel_i0(RESAMPLE_KAISER_BETA);
  double x0 = n - half - frac;                // the last entry's distance
  double sin_w = sin(w * x0), cos_w = cos(w * x0);
  for (int j = n - 1; j >= 0; j--) {
    double x = j - half + 1 - frac, t = x / half;
    double s = x == 0 ? 2 * fc : sin_w / (pi * x);
    row[j] = fabs(t) >= 1 ? 0 : (float)(s * bessel_i0(RESAMPLE_KAISER_BETA * sqrt(1 - t * t)) * norm);
    double sw_next = sin_w * cw - cos_w * sw;   // x - 1
    cos_w = cos_w * cw + sin_w * sw;
    sin_w = sw_next;
  }
}

// Row p of the step table from the kernel's weights: entry m weighs a change between inputs
// m - 1 and m of the window, the sum of the kernel from m on (the level before the window
// takes the whole kernel, whose sum is 1).
static void resample_tail_row(const float* weight, int n, float* row) {
  double tail = 0;
  for (int j = n - 1; j >= 0; j--) {
    tail += weight[j];
    row[j] = (float)tail;
  }
  const double scale = 1 / tail;
  for (int j = 1; j < n; j++) row[j] = (float)(row[j] * scale);
  row[0] = 0;
}


// The half-band filter's taps at odd distances (the even ones are 0, the centre 1/2),
// scaled so that they sum to 1/2 on each side: the whole sums to 1 and its response is 0
// at the input's Nyquist frequency.
static void resample_half_band(double* odd) {
  const double pi = 3.14159265358979323846;
  const int reach = RESAMPLE_HALF_REACH;
  double sum = 0;
  for (int i = 0; 2 * i + 1 <= reach; i++) {
    double d = 2 * i + 1, t = d / reach;
    odd[i] = sin(pi * d / 2) / (pi * d) * bessel_i0(RESAMPLE_HALF_BETA * sqrt(1 - t * t)) / bessel_i0(RESAMPLE_HALF_BETA);
    sum += odd[i];
  }
  for (int i = 0; 2 * i + 1 <= reach; i++) odd[i] *= 0.25 / sum;
}

void resample_init(Resampler* r, double in_rate, double out_rate, int channels,
                   float* kernel_mem, float* hist_mem) {
  r->channels = channels;
  r->taps = resample_taps(in_rate, out_rate);
  r->halved = resample_halved(in_rate, out_rate);
  r->phases = r->halved ? RESAMPLE_HALF_PHASES : RESAMPLE_PHASES;
  r->step = (uint64_t)(in_rate / out_rate * 4294967296.0 + 0.5);
  const int n = r->taps;
  uint32_t ring = resample_ring_size(n, in_rate, out_rate);
  r->diff = hist_mem;
  size_t history = (size_t)2 * (n + RESAMPLE_SLACK) * channels;
  r->change_at = (uint32_t*)(hist_mem + history);
  r->change_to = hist_mem + history + ring;
  r->wide = __builtin_cpu_supports("avx");
  r->change_mask = ring - 1;
  r->half_in = hist_mem + history + (size_t)ring * (1 + channels);
  r->half_cap = n + RESAMPLE_SLACK;
  r->tail = kernel_mem;

  double fc = resample_cutoff(in_rate, out_rate) / in_rate;   // cycles per input sample
  if (!r->halved) {
    r->half_taps = 0;
    r->half_kernel = nullptr;
    float* weight = kernel_mem + resample_table_floats(n);
    for (int p = 0; p <= r->phases; p++) {
      resample_sinc_row(fc, n, (double)p / r->phases, weight);
      resample_tail_row(weight, n, kernel_mem + (size_t)p * n);
    }
  } else {
    // The second stage's rows, each summing to 1, and the joint rows: the second stage's
    // entry j weighs the halved input centred on input 2j + reach of the joint window.
    const int n2 = resample_second_taps(in_rate / 2, out_rate), reach = RESAMPLE_HALF_REACH;
    r->half_taps = n2;
    float* second = kernel_mem + (size_t)(r->phases + 1) * n;
    r->half_kernel = second;
    double odd[8], band[2 * RESAMPLE_HALF_REACH + 1];
    resample_half_band(odd);
    for (int i = 0; i <= 2 * reach; i++) {
      int d = i - reach < 0 ? reach - i : i - reach;
      band[i] = d == 0 ? 0.5 : (d & 1) ? odd[d / 2] : 0;
    }
    for (int i = 0; i < 8; i++) r->half_band[i] = 2 * i + 1 <= reach ? (float)odd[i] : 0;
    float bandf[2 * RESAMPLE_HALF_REACH + 1];
    for (int i = 0; i <= 2 * reach; i++) bandf[i] = (float)band[i];
    float* weight = kernel_mem + resample_table_floats(n), *joint = weight + n;
    for (int p = 0; p <= r->phases; p++) {
      if (2 * p <= r->phases) {
        resample_kaiser_row(fc * 2, n2, (double)p / r->phases, weight);
        double sum = 0;
        for (int j = 0; j < n2; j++) sum += weight[j];
        for (int j = 0; j < n2; j++) {
          weight[j] = (float)(weight[j] / sum);
          second[(size_t)p * n2 + j] = weight[j];
        }
      } else {   // the kernel is even: this row is row phases - p backwards
        const float* mirror = second + (size_t)(r->phases - p) * n2;
        for (int j = 0; j < n2; j++) weight[j] = second[(size_t)p * n2 + j] = mirror[n2 - 1 - j];
      }
      // The second stage's entry j weighs the halved input centred on joint entry 2j + reach:
      // the band's tap i spreads it over entry 2j + i (the taps at even i and the centre).
      for (int e = 0; e < n; e++) joint[e] = 0;
      for (int j = 0; j < n2; j++) {
        float* at = joint + 2 * j;
        const float w = weight[j];
        for (int i = 0; i <= 2 * reach; i += 2) at[i] += w * bandf[i];
        at[reach] += 0.5f * w;
      }
      resample_tail_row(joint, n, kernel_mem + (size_t)p * n);
    }
  }
  r->most = (uint32_t)((r->halved ? r->half_taps : n) / RESAMPLE_TAPS_PER_CHANGE);
  resample_clear(r);
}

void resample_clear(Resampler* r) {
  memset(r->diff, 0, sizeof(float) * 2 * (r->taps + RESAMPLE_SLACK) * r->channels);
  r->crowd_changes = 0;
  r->crowd_spans = 0;
  r->pos = r->taps;
  r->change_head = r->change_tail = 0;
  r->last[0] = r->last[1] = 0;
  r->count = 0;
  r->next = 0;
  r->half_first = r->half_next = 0;
}

// Products summed in four sums of eight lanes (32 taps a turn; taps are a multiple of 8,
// the last eights go to the sums in turn), with AVX where the processor
// has it. Without AVX the compiler splits each eight-lane operation into two of four
// lanes: the same products summed in the same order, so both give the same bits. The
// history window is unaligned.
// The eight-lane helpers are always inlined: no eight-lane value crosses a call without AVX.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef float Lanes __attribute__((vector_size(16)));
typedef float Lanes8 __attribute__((vector_size(32)));

static inline __attribute__((always_inline)) Lanes8 lanes8_load(const float* p) {
  Lanes8 v;
  memcpy(&v, p, sizeof(v));
  return v;
}

static inline __attribute__((always_inline)) float lanes8_total(Lanes8 s0, Lanes8 s1, Lanes8 s2, Lanes8 s3) {
  Lanes8 s = (s0 + s1) + (s2 + s3);
  Lanes lo = {s[0], s[1], s[2], s[3]}, hi = {s[4], s[5], s[6], s[7]}, v = lo + hi;
  return (v[0] + v[1]) + (v[2] + v[3]);
}

// The sum of a[j] x k[j] and of b[j] x k[j] for every tap (b: the second channel, if NB).
template <int NB>
static inline __attribute__((always_inline)) void dot_body(const float* a, const float* b, const float* k, int taps,
                                                           float* ra, float* rb) {
  const Lanes8 zero = {0, 0, 0, 0, 0, 0, 0, 0};
  Lanes8 a0 = zero, a1 = zero, a2 = zero, a3 = zero, b0 = zero, b1 = zero, b2 = zero, b3 = zero;
  int j = 0;
  for (; j + 32 <= taps; j += 32) {
    Lanes8 k0 = lanes8_load(k + j), k1 = lanes8_load(k + j + 8), k2 = lanes8_load(k + j + 16),
           k3 = lanes8_load(k + j + 24);
    a0 += lanes8_load(a + j) * k0;
    a1 += lanes8_load(a + j + 8) * k1;
    a2 += lanes8_load(a + j + 16) * k2;
    a3 += lanes8_load(a + j + 24) * k3;
    if (NB) {
      b0 += lanes8_load(b + j) * k0;
      b1 += lanes8_load(b + j + 8) * k1;
      b2 += lanes8_load(b + j + 16) * k2;
      b3 += lanes8_load(b + j + 24) * k3;
    }
  }
  int rest = (taps - j) / 8;   // 0 to 3 more eights, each to its own sum
  if (rest > 0) {
    Lanes8 kv = lanes8_load(k + j);
    a0 += lanes8_load(a + j) * kv;
    if (NB) b0 += lanes8_load(b + j) * kv;
  }
  if (rest > 1) {
    Lanes8 kv = lanes8_load(k + j + 8);
    a1 += lanes8_load(a + j + 8) * kv;
    if (NB) b1 += lanes8_load(b + j + 8) * kv;
  }
  if (rest > 2) {
    Lanes8 kv = lanes8_load(k + j + 16);
    a2 += lanes8_load(a + j + 16) * kv;
    if (NB) b2 += lanes8_load(b + j + 16) * kv;
  }
  *ra = lanes8_total(a0, a1, a2, a3);
  if (NB) *rb = lanes8_total(b0, b1, b2, b3);
}

// dot_body with the usual lengths (the second stage's and Paula's at 44.1 and 48 kHz) known
// when it is compiled, so that their turns are laid out in full: the same sums.
template <int NB>
static inline __attribute__((always_inline)) void dot_sized(const float* a, const float* b, const float* k, int taps,
                                                            float* ra, float* rb) {
  if (taps == 144) dot_body<NB>(a, b, k, 144, ra, rb);
  else if (taps == 128) dot_body<NB>(a, b, k, 128, ra, rb);
  else dot_body<NB>(a, b, k, taps, ra, rb);
}

// Marks a crowded stretch in the ring of changes (a value no input has).
static float resample_crowd_mark() { return __builtin_nanf("1"); }

// Records the change of input `at` to v (channels values).
template <int CH>
static inline void resample_change(Resampler* r, uint32_t at, const float* v) {
  uint32_t slot = r->change_tail++ & r->change_mask;
  r->change_at[slot] = at;
  r->change_to[slot * CH] = v[0];
  if (CH == 2) r->change_to[slot * CH + 1] = v[1];
}

// Whether a stretch's differences are all zero (either zero).
template <int CH>
static inline __attribute__((always_inline)) int resample_quiet(const float* d0, const float* d1) {
  uint64_t any = 0;
  for (uint32_t i = 0; i < RESAMPLE_CROWD_SPAN; i += 2) {
    uint64_t q;
    memcpy(&q, d0 + i, sizeof(q));
    any |= q;
    if (CH == 2) {
      memcpy(&q, d1 + i, sizeof(q));
      any |= q;
    }
  }
  return !(any & 0x7FFFFFFF7FFFFFFFull);
}

// Takes n inputs (at most RESAMPLE_SLACK): they and their differences go to the history,
// and the inputs that differ from the one before to the ring of changes. A stretch of
// RESAMPLE_CROWD_SPAN inputs (counted from the first input) with more changes than
// RESAMPLE_CROWD_CHANGES keeps only a mark where it was found crowded and one at its end,
// so that no window can hold its unkept changes without holding a mark.
template <int CH>
static inline __attribute__((always_inline)) void resample_take(Resampler* r, const float* in, int n) {
  const int taps = r->taps, stride = taps + RESAMPLE_SLACK;
  float* hist = r->diff;
  if (r->pos + n > stride) {   // full: the last window moves back to the front
    for (int c = 0; c < 2 * CH; c++)
      memmove(hist + c * stride, hist + c * stride + r->pos - taps, sizeof(float) * taps);
    r->pos = taps;
  }
  float* __restrict d0 = hist + r->pos;
  float* __restrict d1 = hist + 2 * stride + r->pos;
  float* __restrict x0 = hist + stride + r->pos;
  float* __restrict x1 = hist + 3 * stride + r->pos;
  const float* __restrict src = in;
  d0[0] = src[0] - r->last[0];
  x0[0] = src[0];
  if (CH == 2) {
    d1[0] = src[1] - r->last[1];
    x1[0] = src[1];
  }
  for (int k = 1; k < n; k++) {   // one pass over the interleaved input
    d0[k] = src[k * CH] - src[(k - 1) * CH];
    x0[k] = src[k * CH];
    if (CH == 2) {
      d1[k] = src[k * CH + 1] - src[(k - 1) * CH + 1];
      x1[k] = src[k * CH + 1];
    }
  }
  const float mark[2] = {resample_crowd_mark(), 0};
  uint32_t at = (uint32_t)r->count;
  for (int k = 0; k < n;) {
    uint32_t into = (at + (uint32_t)k) & (RESAMPLE_CROWD_SPAN - 1);
    if (into == 0) {
      r->crowd_changes = 0;
      if (k + (int)RESAMPLE_CROWD_SPAN <= n && resample_quiet<CH>(d0 + k, d1 + k)) {   // a whole stretch without a change
        k += (int)RESAMPLE_CROWD_SPAN;
        continue;
      }
    }
    int end = k + (int)(RESAMPLE_CROWD_SPAN - into) < n ? k + (int)(RESAMPLE_CROWD_SPAN - into) : n;
    for (; k < end; k++) {
      // Runs without a change pass four differences at a time (either zero counts).
      for (; k + 4 <= end; k += 4) {
        uint64_t q[4] = {0, 0, 0, 0};
        memcpy(q, d0 + k, 16);
        if (CH == 2) memcpy(q + 2, d1 + k, 16);
        if ((q[0] | q[1] | q[2] | q[3]) & 0x7FFFFFFF7FFFFFFFull) break;
      }
      if (k == end) break;
      if (d0[k] == 0 && (CH == 1 || d1[k] == 0)) continue;
      if (r->crowd_changes < RESAMPLE_CROWD_CHANGES) {
        resample_change<CH>(r, at + (uint32_t)k, src + k * CH);
        r->crowd_changes++;
      } else {   // crowded: a mark here, one at the end, nothing between
        if (r->crowd_changes == RESAMPLE_CROWD_CHANGES) resample_change<CH>(r, at + (uint32_t)k, mark);
        r->crowd_changes++;
        k = end - 1;   // the loop steps on to the end
      }
    }
    if (((at + (uint32_t)k) & (RESAMPLE_CROWD_SPAN - 1)) == 0 && r->crowd_changes > RESAMPLE_CROWD_CHANGES)
      resample_change<CH>(r, at + (uint32_t)k - 1, mark);
  }
  r->last[0] = in[(n - 1) * CH];
  if (CH == 2) r->last[1] = in[(n - 1) * CH + 1];
  r->pos += n;
  r->count += (uint64_t)n;
}

// Bit k of bits (32 a word) set where input k of x differs from the one before (x[-1] is
// the input before the block), for n inputs; the words after them are 0.
static inline __attribute__((always_inline)) void resample_change_bits(const float* x, int n, uint32_t* bits) {
  int k = 0, w = 0;
  for (; k + 32 <= n; k += 32, w++) {
    const __m128 before = _mm_set1_ps(x[k - 1]);   // first: whether all 32 are the one before them
    __m128 any = _mm_setzero_ps();
    for (int i = 0; i < 32; i += 4) any = _mm_or_ps(any, _mm_cmpneq_ps(_mm_loadu_ps(x + k + i), before));
    uint32_t m = 0;
    if (!_mm_movemask_ps(any)) {
      bits[w] = 0;
      continue;
    }
    for (int i = 0; i < 32; i += 4)
      m |= (uint32_t)_mm_movemask_ps(_mm_cmpneq_ps(_mm_loadu_ps(x + k + i), _mm_loadu_ps(x + k + i - 1))) << i;
    bits[w] = m;
  }
  uint32_t m = 0;
  for (int i = 0; k + i < n; i++) m |= (uint32_t)(x[k + i] != x[k + i - 1]) << i;
  bits[w] = m;
  bits[w + 1] = 0;
}

// The len (1 to 32) bits of bits from bit k on.
static inline uint32_t resample_bits_at(const uint32_t* bits, int k, int len) {
  uint64_t two = bits[k >> 5] | (uint64_t)bits[(k >> 5) + 1] << 32;
  uint64_t v = two >> (k & 31);
  return (uint32_t)(len == 32 ? v : v & ((1ull << len) - 1));
}

// Takes n inputs (at most RESAMPLE_SLACK) of a two-stage stream: the inputs go to the
// history, and the changes to the ring as resample_take keeps them, found by comparing
// each input with the one before four at a time (neither stage needs the differences).
template <int CH>
static inline __attribute__((always_inline)) void resample_take_halved(Resampler* r, const float* in, int n) {
  const int taps = r->taps, stride = taps + RESAMPLE_SLACK;
  float* hist = r->diff;
  if (r->pos + n > stride) {   // full: the last window moves back to the front
    for (int c = 1; c < 2 * CH; c += 2)
      memmove(hist + c * stride, hist + c * stride + r->pos - taps, sizeof(float) * taps);
    r->pos = taps;
  }
  float* __restrict x0 = hist + stride + r->pos;
  float* __restrict x1 = hist + 3 * stride + r->pos;
  for (int k = 0; k < n; k++) {
    x0[k] = in[k * CH];
    if (CH == 2) x1[k] = in[k * CH + 1];
  }
  uint32_t bits[RESAMPLE_SLACK / 32 + 2];
  resample_change_bits(x0, n, bits);
  if (CH == 2) {
    uint32_t more[RESAMPLE_SLACK / 32 + 2];
    resample_change_bits(x1, n, more);
    for (int w = 0; w <= (n + 31) / 32; w++) bits[w] |= more[w];
  }
  int last_change = -1;
  for (int w = (n + 31) / 32; w >= 0; w--)
    if (bits[w]) {
      last_change = w * 32 + 31 - __builtin_clz(bits[w]);
      break;
    }
  const float mark[2] = {resample_crowd_mark(), 0};
  const uint32_t at = (uint32_t)r->count;
  uint32_t cc = r->crowd_changes;
  for (int k = 0; k < n;) {
    uint32_t into = (at + (uint32_t)k) & (RESAMPLE_CROWD_SPAN - 1);
    if (into == 0) cc = 0;
    if (into == 0 && last_change < k) {   // no change from here on: the stretches ending here end quiet
      int quiet = (n - k) / (int)RESAMPLE_CROWD_SPAN;
      if (quiet) {
        uint32_t first = ((at + (uint32_t)k) / RESAMPLE_CROWD_SPAN) & 63;
        uint64_t spans = quiet >= 64 ? ~0ull : (1ull << quiet) - 1;
        r->crowd_spans &= ~(first ? spans << first | spans >> (64 - first) : spans);
      }
      break;
    }
    int len = n - k < (int)(RESAMPLE_CROWD_SPAN - into) ? n - k : (int)(RESAMPLE_CROWD_SPAN - into);
    uint32_t m = resample_bits_at(bits, k, len);
    for (; m && cc < RESAMPLE_CROWD_CHANGES; cc++, m &= m - 1) {
      int b = k + __builtin_ctz(m);
      resample_change<CH>(r, at + (uint32_t)b, in + b * CH);
    }
    if (m) {   // crowded: a mark here, one at the end, nothing between
      if (cc == RESAMPLE_CROWD_CHANGES) resample_change<CH>(r, at + (uint32_t)(k + __builtin_ctz(m)), mark);
      cc++;
    }
    k += len;
    if (((at + (uint32_t)k) & (RESAMPLE_CROWD_SPAN - 1)) == 0) {   // the stretch ends
      uint64_t bit = 1ull << (((at + (uint32_t)k) / RESAMPLE_CROWD_SPAN - 1) & 63);
      if (cc > RESAMPLE_CROWD_CHANGES) {
        resample_change<CH>(r, at + (uint32_t)k - 1, mark);
        r->crowd_spans |= bit;
      } else
        r->crowd_spans &= ~bit;
    }
  }
  r->crowd_changes = cc;
  r->last[0] = in[(n - 1) * CH];
  if (CH == 2) r->last[1] = in[(n - 1) * CH + 1];
  r->pos += n;
  r->count += (uint64_t)n;
}

// The term of change e if it is inside the window from `start` on: its step from the
// level before it times the kernel's tail sum there, added to sum. 0 past the window.
template <int CH>
static inline __attribute__((always_inline)) int resample_term(const Resampler* r, uint32_t e, uint32_t start,
                                                               const float* k, float* prev, float* sum) {
  uint32_t slot = e & r->change_mask, at = r->change_at[slot] - start;
  if (e == r->change_tail || at >= (uint32_t)r->taps) return 0;
  float wgt = k[at];
  for (int c = 0; c < CH; c++) {
    float v = r->change_to[slot * CH + c];
    sum[c] += (v - prev[c]) * wgt;
    prev[c] = v;
  }
  return 1;
}

// Halved inputs y[0 .. n) from the inputs x, x[2m] the centre of y[m] (x reaches the
// half-band filter's reach on either side). In runs of up to HALF_RUN: the run's even
// inputs and, from the reach before it to the reach after it, its odd ones, each in a row,
// so that the sums take neighbouring lanes. With AVX where the processor has it: each
// output is the same sum in the same order either way.
static inline __attribute__((always_inline)) void resample_halve_body(const float* band, const float* x, int n,
                                                                      float* y) {
  enum { HALF_RUN = 256, ODD = RESAMPLE_HALF_REACH / 2 + 1 };
  static_assert(RESAMPLE_HALF_REACH == 11, "six taps at odd distances");
  const float h1 = band[0], h3 = band[1], h5 = band[2], h7 = band[3], h9 = band[4], h11 = band[5];
  float even[HALF_RUN], odd[HALF_RUN + 2 * ODD];
  for (int b = 0; b < n; b += HALF_RUN) {
    const int len = n - b < HALF_RUN ? n - b : HALF_RUN;
    const float* xb = x + 2 * b;   // input 2m of the run's first m
    for (int i = 0; i < len; i++) even[i] = xb[2 * i];
    for (int i = 0; i < len + 2 * ODD - 1; i++) odd[i] = xb[2 * (i - ODD) + 1];   // odd[i]: input 2(i - 6) + 1
    float* __restrict yb = y + b;
    const float* __restrict o = odd;
    for (int i = 0; i < len; i++)
      yb[i] = 0.5f * even[i] + ((h1 * (o[i + 5] + o[i + 6]) + h3 * (o[i + 4] + o[i + 7])) +
                                (h5 * (o[i + 3] + o[i + 8]) + h7 * (o[i + 2] + o[i + 9])) +
                                (h9 * (o[i + 1] + o[i + 10]) + h11 * (o[i] + o[i + 11])));
  }
}

static void resample_halve(const float* band, const float* x, int n, float* y) { resample_halve_body(band, x, n, y); }

__attribute__((target("avx"))) static void resample_halve_avx(const float* band, const float* x, int n, float* y) {
  resample_halve_body(band, x, n, y);
}

// The halved input from m0 on, as far as the inputs taken allow: halved input m is the
// half-band filter centred on input 2m. Kept from where a crowded window first needs it;
// a gap in the crowded stretches starts it afresh.
template <int CH>
static void resample_half_fill(Resampler* r, int64_t m0) {
  const int stride = r->taps + RESAMPLE_SLACK, cap = r->half_cap, reach = RESAMPLE_HALF_REACH;
  if (m0 < r->half_first || m0 > r->half_next) r->half_first = r->half_next = m0;
  int64_t last = ((int64_t)r->count - 1 - reach) >> 1;   // input 2m + reach taken
  if (last + 1 - r->half_first > cap) {   // full: what the window holds moves to the front
    int keep = (int)(r->half_next - m0);
    for (int c = 0; c < CH; c++) memmove(r->half_in + c * cap, r->half_in + c * cap + (m0 - r->half_first), sizeof(float) * keep);
    r->half_first = m0;
  }
  if (last + 1 - r->half_first > cap) last = r->half_first + cap - 1;
  for (int c = 0; c < CH; c++) {
    const float* x = r->diff + (1 + 2 * c) * stride + r->pos - (int64_t)(r->count - (uint64_t)(2 * r->half_next));
    float* y = r->half_in + c * cap + (r->half_next - r->half_first);
    int todo = (int)(last + 1 - r->half_next);
    if (r->wide) resample_halve_avx(r->half_band, x, todo, y);
    else resample_halve(r->half_band, x, todo, y);
  }
  if (last + 1 > r->half_next) r->half_next = last + 1;
}

// Whether the output whose window ends at `end` has a crowded stretch end inside it (two
// stages; see resample_emit).
static inline __attribute__((always_inline)) int resample_crowded(uint64_t spans, uint64_t end) {
  return spans && end >= 2 * RESAMPLE_CROWD_SPAN && ((spans >> ((end / RESAMPLE_CROWD_SPAN - 1) & 63)) & 1);
}

// The output whose window is [end - taps, end) (taken already), at kernel row `phase`;
// `most`: the changes it takes one by one; `taken`: where the next input's difference goes,
// `count` its number.
template <int CH, int HALVED>
static inline __attribute__((always_inline)) void resample_emit(Resampler* r, uint64_t end, int phase, uint32_t most,
                                                                const float* taken, uint64_t count, float* out) {
  const int taps = r->taps, stride = taps + RESAMPLE_SLACK;
  uint32_t start = (uint32_t)(end - (uint64_t)taps);   // first input of the window
  const float* w0 = taken - (int)(count - end) - taps;   // oldest input first
  const float* w1 = w0 + 2 * stride;
  const float* k = r->tail + (size_t)phase * taps;
  // Two stages: the last stretch to end inside the window ended crowded, so the window holds
  // its mark; no need to look at the changes (resample_run_ch moves past them). One channel
  // comes here only with windows resample_run_ch found not crowded so.
  if (!HALVED || CH == 1 || !resample_crowded(r->crowd_spans, end)) {
    uint32_t head = r->change_head, tail = r->change_tail, mask = r->change_mask;
    while (head != tail && (int32_t)(r->change_at[head & mask] - start) <= 0) head++;
    r->change_head = head;
    // Few changes inside the window: one term each, in one pass that also meets the mark of
    // a crowded stretch if there is one (its NaN makes the sum NaN); else the whole window.
    int few = tail - head <= most || r->change_at[(head + most) & mask] - start >= (uint32_t)taps;
    if (few) {
      float level0 = w0[stride], level1 = CH == 2 ? w1[stride] : 0;   // the input at the start
      // Two sums, alternate changes, so that one addition need not wait for the last.
      float even[2] = {0, 0}, odd[2] = {0, 0}, prev[2] = {level0, level1};
      for (uint32_t e = head;; e += 2) {
        if (!resample_term<CH>(r, e, start, k, prev, even)) break;
        if (!resample_term<CH>(r, e + 1, start, k, prev, odd)) break;
      }
      out[0] = level0 + (even[0] + odd[0]);
      if (CH == 2) out[1] = level1 + (even[1] + odd[1]);
      if (out[0] == out[0]) return;   // no crowded stretch in the window
    }
  }
  float sum0 = 0, sum1 = 0;
  int n = taps;
  if (HALVED) {   // the second stage over the halved input of the window
    int64_t m0 = (int64_t)((end - RESAMPLE_HALF_REACH + 1) >> 1) - r->half_taps;
    if (m0 < r->half_first || m0 + r->half_taps > r->half_next) resample_half_fill<CH>(r, m0);
    w0 = r->half_in + (m0 - r->half_first);
    w1 = w0 + r->half_cap;
    k = r->half_kernel + (size_t)phase * r->half_taps;
    n = r->half_taps;
  }
  dot_sized<CH - 1>(w0, w1, k, n, &sum0, &sum1);
  if (!HALVED) {   // differences: the level at the start comes first
    sum0 += w0[stride];
    if (CH == 2) sum1 += w1[stride];
  }
  out[0] = sum0;
  if (CH == 2) out[1] = sum1;
}

// The window of the output at input time next/2^32 (its end, one past its last input) and
// its kernel row. It needs the inputs up to floor(t) + taps/2; in two stages it sits at
// halved-input time next/2^33, whose second-stage window of halved inputs reaches the
// half-band filter's reach beyond its last one (end_offset in all).
template <int HALVED>
static inline __attribute__((always_inline)) uint64_t resample_window(uint64_t next, uint64_t end_offset, int phases,
                                                                      int* phase) {
  if (!HALVED) {
    *phase = (int)(((next & 0xFFFFFFFFu) * (uint64_t)phases + 0x80000000u) >> 32);
    return (next >> 32) + end_offset;
  }
  *phase = (int)(((next & 0x1FFFFFFFFull) * (uint64_t)phases + 0x100000000ull) >> 33);
  return ((next >> 33) << 1) + end_offset;
}

// One channel in two stages: the outputs from input time *next on, as long as their windows
// are crowded by resample_crowded (and taken, up to count), each the second stage's sum over
// the halved input, as resample_emit makes it. Returns their number.
static inline __attribute__((always_inline)) int resample_run_crowded(Resampler* r, uint64_t* next_io, uint64_t count,
                                                                      uint64_t end_offset, float* out) {
  uint64_t next = *next_io;
  const uint64_t step = r->step, spans = r->crowd_spans;
  const int n2 = r->half_taps;
  int made = 0;
  for (;; next += step, made++) {
    int phase;
    uint64_t end = resample_window<1>(next, end_offset, RESAMPLE_HALF_PHASES, &phase);
    if (end > count || !resample_crowded(spans, end)) break;
    int64_t m0 = (int64_t)((end - RESAMPLE_HALF_REACH + 1) >> 1) - n2;
    if (m0 < r->half_first || m0 + n2 > r->half_next) resample_half_fill<1>(r, m0);
    const float* w = r->half_in + (m0 - r->half_first);
    const float* k = r->half_kernel + (size_t)phase * n2;
    dot_sized<0>(w, nullptr, k, n2, out + made, nullptr);
  }
  *next_io = next;
  return made;
}

template <int CH, int HALVED>
static inline __attribute__((always_inline)) int resample_run_ch(Resampler* r, const float* in, int n, float* out) {
  int produced = 0;
  const uint32_t most = r->most;
  const int phases = HALVED ? RESAMPLE_HALF_PHASES : RESAMPLE_PHASES;
  const uint64_t step = r->step,
                 end_offset = HALVED ? (uint64_t)(2 * (1 + r->half_taps / 2) + RESAMPLE_HALF_REACH - 1)
                                     : (uint64_t)(r->taps / 2 + 1);
  for (int i = 0; i < n;) {
    int len = n - i < RESAMPLE_SLACK ? n - i : RESAMPLE_SLACK;
    if (HALVED) {   // the changes before the next window go, so that those taken now find room in the ring
      int phase;
      uint32_t start = (uint32_t)(resample_window<HALVED>(r->next, end_offset, phases, &phase) - (uint64_t)r->taps);
      uint32_t head = r->change_head, past = r->change_tail;   // the first after start: halving the span
      while (head != past) {
        uint32_t mid = head + (past - head) / 2;
        if ((int32_t)(r->change_at[mid & r->change_mask] - start) <= 0) head = mid + 1;
        else past = mid;
      }
      r->change_head = head;
    }
    if (HALVED) resample_take_halved<CH>(r, in + i * CH, len);
    else resample_take<CH>(r, in + i * CH, len);
    i += len;
    const uint64_t count = r->count;
    const float* taken = r->diff + r->pos;
    uint64_t next = r->next;
    for (;;) {
      int phase;
      uint64_t end = resample_window<HALVED>(next, end_offset, phases, &phase);
      if (end > count) break;
      if (HALVED && CH == 1 && resample_crowded(r->crowd_spans, end)) {
        produced += resample_run_crowded(r, &next, count, end_offset, out + produced);
        continue;
      }
      resample_emit<CH, HALVED>(r, end, phase, most, taken, count, out + produced * CH);
      produced++;
      next += step;
    }
    r->next = next;
  }
  return produced;
}

static inline __attribute__((always_inline)) int resample_run_any(Resampler* r, const float* in, int n, float* out) {
  if (r->halved) return r->channels == 2 ? resample_run_ch<2, 1>(r, in, n, out) : resample_run_ch<1, 1>(r, in, n, out);
  return r->channels == 2 ? resample_run_ch<2, 0>(r, in, n, out) : resample_run_ch<1, 0>(r, in, n, out);
}

// The whole run compiled twice, with AVX where the processor has it (see dot_body).
static int resample_run_plain(Resampler* r, const float* in, int n, float* out) {
  return resample_run_any(r, in, n, out);
}

__attribute__((target("avx"))) static int resample_run_avx(Resampler* r, const float* in, int n, float* out) {
  return resample_run_any(r, in, n, out);
}

int resample_run(Resampler* r, const float* in, int n, float* out) {
  return r->wide ? resample_run_avx(r, in, n, out) : resample_run_plain(r, in, n, out);
}
