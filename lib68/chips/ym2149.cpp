#include "ym2149.h"
#include <math.h>
#include <string.h>

static const uint8_t YM_REG_MASK[16] = {0xFF, 0x0F, 0xFF, 0x0F, 0xFF, 0x0F, 0x1F, 0xFF,
                                        0x1F, 0x1F, 0x1F, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF};

// The DAC's 32 levels as measured on a real YM2149F, normalised to the loudest. The
// envelope's step k sounds entry k; a fixed level v of R8-R10 sounds entry 2v + 1.
const float YM_LEVELS[32] = {
  0.00000f, 0.00000f, 0.00465f, 0.00772f, 0.01096f, 0.01396f, 0.01700f, 0.02002f,
  0.02437f, 0.02969f, 0.03507f, 0.04039f, 0.04854f, 0.05834f, 0.06806f, 0.07778f,
  0.09252f, 0.11109f, 0.12975f, 0.14849f, 0.17667f, 0.21155f, 0.24639f, 0.28110f,
  0.33373f, 0.40043f, 0.46738f, 0.53443f, 0.63517f, 0.75801f, 0.87993f, 1.00000f};

void ym_reset(YmChip* ym) {
  memset(ym, 0, sizeof(*ym));
  ym->reg[7] = 0xFF;        // everything off
  ym->lfsr = 1;
  ym->env_holding = 1;
}

static void ym_env_restart(YmChip* ym) {
  ym->env_count = 0;
  ym->env_pos = 0;
  ym->env_attack = (ym->reg[13] & 4) ? 1 : 0;
  ym->env_holding = 0;
  ym->env_level = ym->env_attack ? 0 : 31;
}

void ym_write(YmChip* ym, int reg, uint8_t value) {
  if (reg < 0 || reg > 15) return;
  ym->reg[reg] = value & YM_REG_MASK[reg];
  if (reg == 13) ym_env_restart(ym);
}

uint8_t ym_read(const YmChip* ym, int reg) {
  if (reg < 0 || reg > 15) return 0xFF;
  return ym->reg[reg];
}

// End of a 32-step ramp: the shape bits decide what follows (bit 3 continue, 2 attack,
// 1 alternate, 0 hold).
static void ym_env_ramp_end(YmChip* ym) {
  int shape = ym->reg[13];
  if (!(shape & 8)) {
    ym->env_holding = 1;
    ym->env_level = 0;
  } else if (shape & 1) {
    ym->env_holding = 1;
    ym->env_level = (ym->env_attack ^ ((shape >> 1) & 1)) ? 31 : 0;
  } else {
    if (shape & 2) ym->env_attack ^= 1;
    ym->env_pos = 0;
    ym->env_level = ym->env_attack ? 0 : 31;
  }
}

// A block's ticks are worked out part by part: the envelope's and the noise generator's
// outputs after each tick where a channel hears them, then each channel's tone added into
// the sum in channel order, as the chip's mixer adds them. Parts nobody hears only count.
static const int YM_CHUNK = 1024;

// Ticks until the counter at `count` reaches `period` (at least 1: a counter beyond a
// period written smaller fires on the next tick).
static int ym_due(int period, int count) { return period - count > 1 ? period - count : 1; }

static void ym_fill(float* __restrict p, int n, float v) {
  for (int i = 0; i < n; i++) p[i] = v;
}

// Zeros in vector stores. The compiler would make the plain loop a string store, which
// takes longer to start than a block of a few hundred ticks takes to fill: the empty asm
// hides the zero from it.
static inline __attribute__((always_inline)) void ym_clear(float* __restrict p, int n) {
  typedef float Lanes __attribute__((vector_size(16)));
  Lanes zero = {0, 0, 0, 0};
  __asm__("" : "+x"(zero));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    memcpy(p + i, &zero, sizeof(zero));
    memcpy(p + i + 4, &zero, sizeof(zero));
    memcpy(p + i + 8, &zero, sizeof(zero));
    memcpy(p + i + 12, &zero, sizeof(zero));
  }
  for (; i + 4 <= n; i += 4) memcpy(p + i, &zero, sizeof(zero));
  for (; i < n; i++) p[i] = zero[0];
}

static void ym_env_step(YmChip* ym) {
  ym->env_count = 0;
  if (++ym->env_pos >= 32) ym_env_ramp_end(ym);
  else ym->env_level = ym->env_attack ? ym->env_pos : 31 - ym->env_pos;
}

// Advances the envelope n ticks without its levels: the steps of a ramp at once, up to its
// end or the last that falls inside.
static void ym_env_count(YmChip* ym, int period, int n) {
  int i = 0;
  while (i < n && !ym->env_holding) {
    int due = ym_due(period, ym->env_count);
    if (due > n - i) {
      ym->env_count += n - i;
      return;
    }
    int steps = 1 + (n - i - due) / period, left = 32 - ym->env_pos;   // the steps that fit, and to the ramp's end
    if (steps > left) steps = left;
    i += due + (steps - 1) * period;
    ym->env_count = 0;
    ym->env_pos += steps - 1;
    ym_env_step(ym);
  }
}

// Advances the envelope n ticks; with `levels`, writes the level it gives after each.
static void ym_env_run(YmChip* ym, int period, int n, float* levels) {
  if (!levels) {
    ym_env_count(ym, period, n);
    return;
  }
  int i = 0;
  while (i < n) {
    float lv = YM_LEVELS[ym->env_level];
    if (ym->env_holding) {
      if (levels) ym_fill(levels + i, n - i, lv);
      return;
    }
    int due = ym_due(period, ym->env_count);
    if (due > n - i) {
      if (levels) ym_fill(levels + i, n - i, lv);
      ym->env_count += n - i;
      return;
    }
    if (levels) ym_fill(levels + i, due - 1, lv);
    i += due - 1;
    ym_env_step(ym);
    if (levels) levels[i] = YM_LEVELS[ym->env_level];
    i++;
  }
}

// Advances the noise generator n ticks; with `bits`, writes its output after each.
static void ym_noise_run(YmChip* ym, int period, int n, uint8_t* bits) {
  int i = 0;
  while (i < n) {
    int due = ym_due(period, ym->noise_count);
    if (due > n - i) {
      if (bits) memset(bits + i, ym->noise_bit, (size_t)(n - i));
      ym->noise_count += n - i;
      return;
    }
    if (bits) memset(bits + i, ym->noise_bit, (size_t)(due - 1));
    i += due - 1;
    ym->noise_count = 0;
    uint32_t fb = (ym->lfsr ^ (ym->lfsr >> 3)) & 1;
    ym->lfsr = (ym->lfsr >> 1) | (fb << 16);
    ym->noise_bit = ym->lfsr & 1;
    if (bits) bits[i] = (uint8_t)ym->noise_bit;
    i++;
  }
}

// Advances channel c's tone counter n ticks.
static void ym_tone_count(YmChip* ym, int c, int period, int n) {
  int first = ym_due(period, ym->tone_count[c]);
  if (n < first) {
    ym->tone_count[c] += n;
    return;
  }
  int rest = n - first;
  ym->tone_bit[c] ^= (1 + rest / period) & 1;
  ym->tone_count[c] = rest % period;
}

// What a channel whose gate is open adds over n ticks: its level, where the noise (if it
// gates the channel) is high.
struct YmVoice {
  float fixed;             // level when not following the envelope
  const float* env;        // the envelope's levels, or null
  const uint8_t* noise;    // the noise generator's bits, or null
};

__attribute__((always_inline)) static inline void ym_voice_add(const YmVoice* v, int from, int n,
                                                              float* __restrict out) {
  const float fixed = v->fixed;
  const float* __restrict env = v->env;
  const uint8_t* __restrict noise = v->noise;
  if (noise) {
    for (int i = from; i < from + n; i++)
      if (noise[i]) out[i] += env ? env[i] : fixed;
  } else if (env) {
    for (int i = from; i < from + n; i++) out[i] += env[i];
  } else {
    for (int i = from; i < from + n; i++) out[i] += fixed;
  }
}

// Channel c over n ticks: its tone's runs, each heard or not by the gate.
static inline __attribute__((always_inline)) void ym_voice_run(YmChip* ym, int c, int period, int tone_off,
                                                               const YmVoice* v, int n, float* out) {
  if (tone_off) {
    ym_tone_count(ym, c, period, n);
    ym_voice_add(v, 0, n, out);
    return;
  }
  int count = ym->tone_count[c], bit = ym->tone_bit[c];
  if (period == 1) {   // toggles on every tick: the gate opens on every other one
    const float fixed = v->fixed;
    const float* env = v->env;
    const uint8_t* noise = v->noise;
    if (!noise && !env) {   // the level on every other tick: the others add zero
      typedef float Lanes __attribute__((vector_size(16)));
      const float on = fixed;
      Lanes pattern = bit ? (Lanes){0, on, 0, on} : (Lanes){on, 0, on, 0};
      int i = 0;
      for (; i + 8 <= n; i += 8) {
        Lanes a, b;
        memcpy(&a, out + i, sizeof(a));
        memcpy(&b, out + i + 4, sizeof(b));
        a += pattern;
        b += pattern;
        memcpy(out + i, &a, sizeof(a));
        memcpy(out + i + 4, &b, sizeof(b));
      }
      for (i += bit ? 1 : 0; i < n; i += 2) out[i] += fixed;
    } else
      for (int i = bit ? 1 : 0; i < n; i += 2)
        if (!noise || noise[i]) out[i] += env ? env[i] : fixed;
    count = 0;
    bit ^= n & 1;
  } else {
    int i = 0;
    while (i < n) {
      int due = ym_due(period, count);
      int run = due - 1 < n - i ? due - 1 : n - i;   // ticks before the toggle
      if (bit) ym_voice_add(v, i, run, out);
      i += run;
      count += run;
      if (i == n) break;
      count = 0;
      bit ^= 1;
      if (bit) ym_voice_add(v, i, 1, out);
      i++;
    }
  }
  ym->tone_count[c] = count;
  ym->tone_bit[c] = bit;
}

// Registers each part of a block hears: the envelope its period and shape, the noise its
// period and the mixer, a channel its period, the mixer and its level.
static const uint16_t YM_ENV_REGS = 0x3800, YM_NOISE_REGS = 0x00C0;
static uint16_t ym_voice_regs(int c) { return (uint16_t)(3u << (2 * c) | 0x80u | 1u << (8 + c)); }

static void ym_set(uint8_t* reg, const YmRegWrite* w) {
  if (w->reg < 16) reg[w->reg] = w->value & YM_REG_MASK[w->reg];
}

// A block's writes, met by one part at a time: the registers as they stand, and the ticks
// [from, to) until the next write the part hears (writes it does not hear are only made).
struct YmRegWrites {
  uint8_t reg[16];
  const YmRegWrite* w;
  int next, count, base;   // base: the chunk's first tick in the run
  int reached;             // the tick of the last write met (one out of order waits for it)
};

// A part that hears none of the chunk's writes meets none of them.
static void ym_writes_start(YmRegWrites* q, const uint8_t* reg, const YmRegWrite* w, int first, int count, int base,
                            uint16_t hears, uint32_t written) {
  memcpy(q->reg, reg, 16);
  q->w = w;
  q->next = first;
  q->count = (hears & written) ? count : first;
  q->base = base;
  q->reached = 0;
}

// Makes the writes due at `at` that the part does not hear; returns where the part's next
// write falls (len if none before the chunk's end).
static int ym_writes_until(YmRegWrites* q, uint16_t hears, int len) {
  while (q->next < q->count) {
    const YmRegWrite* w = q->w + q->next;
    int t = (int)w->tick - q->base;
    if (t >= len) break;
    if (t < q->reached) t = q->reached;
    q->reached = t;
    if (w->reg < 16 && (hears >> w->reg) & 1) return t;
    ym_set(q->reg, w);
    q->next++;
  }
  return len;
}

static int ym_tone_period(const uint8_t* reg, int c) {
  int p = reg[c * 2] | (reg[c * 2 + 1] << 8);
  return p ? p : 1;
}

static inline __attribute__((always_inline)) void ym_run_writes_body(YmChip* ym, int n, float* out,
                                                                    const YmRegWrite* writes, int count) {
  float env[YM_CHUNK];
  uint8_t noise[YM_CHUNK];
  int first = 0;   // the chunk's first write
  for (int done = 0; done < n;) {
    int len = n - done < YM_CHUNK ? n - done : YM_CHUNK;
    float* o = out + done;
    int end = first;   // past the chunk's writes
    while (end < count && (int)writes[end].tick < done + len) end++;
    // Who hears the envelope and the noise at any time of the chunk: their levels and bits
    // are written then (writing them more often than heard changes nothing). And which
    // registers the chunk writes: a part that hears none of them runs the chunk in one go.
    int env_heard = 0, noise_heard = 0;
    uint8_t start[16];   // the registers at the chunk's start
    memcpy(start, ym->reg, 16);
    uint32_t written = 0;
    {
      uint8_t reg[16];
      memcpy(reg, start, 16);
      for (int i = first;; i++) {
        for (int c = 0; c < 3; c++) {
          int lv = reg[8 + c];
          env_heard |= (lv & 0x10) != 0;
          noise_heard |= !((reg[7] >> (c + 3)) & 1) && (lv & 0x1F) != 0;
        }
        // the next write that changes who hears them
        for (; i < end && (writes[i].reg < 7 || writes[i].reg > 10); i++) written |= 1u << (writes[i].reg & 31);
        if (i == end) break;
        written |= 1u << writes[i].reg;
        ym_set(reg, writes + i);
      }
    }
    ym_clear(o, len);
    YmRegWrites q;
    // The envelope: a shape write restarts it at its tick (the chip's own shape register
    // follows, as the ramps read it).
    ym_writes_start(&q, start, writes, first, end, done, YM_ENV_REGS, written);
    for (int at = 0;;) {
      int to = ym_writes_until(&q, YM_ENV_REGS, len);
      int period = q.reg[11] | (q.reg[12] << 8);
      if (to > at) ym_env_run(ym, period ? period : 1, to - at, env_heard ? env + at : nullptr);
      at = to;
      if (at == len) break;
      const YmRegWrite* w = q.w + q.next++;
      ym_set(q.reg, w);
      if (w->reg == 13) {
        ym->reg[13] = q.reg[13];
        ym_env_restart(ym);
      }
    }
    // The noise generator, left standing while no channel's gate takes it.
    ym_writes_start(&q, start, writes, first, end, done, YM_NOISE_REGS, written);
    for (int at = 0;;) {
      int to = ym_writes_until(&q, YM_NOISE_REGS, len);
      if (to > at && (q.reg[7] & 0x38) != 0x38)
        ym_noise_run(ym, q.reg[6] ? q.reg[6] * 2 : 2, to - at, noise_heard ? noise + at : nullptr);
      at = to;
      if (at == len) break;
      ym_set(q.reg, q.w + q.next++);
    }
    // The channels in order, each added into the sum over the chunk.
    for (int c = 0; c < 3; c++) {
      ym_writes_start(&q, start, writes, first, end, done, ym_voice_regs(c), written);
      for (int at = 0;;) {
        int to = ym_writes_until(&q, ym_voice_regs(c), len);
        int lv = q.reg[8 + c], mixer = q.reg[7], period = ym_tone_period(q.reg, c);
        if (to == at) {       // writes at one tick: nothing runs between them
        } else if (!(lv & 0x1F)) {   // level 0: the tone only counts
          ym_tone_count(ym, c, period, to - at);
        } else {
          YmVoice v;
          v.fixed = (lv & 0x10) ? 0.0f : YM_LEVELS[(lv & 15) * 2 + 1];
          v.env = (lv & 0x10) ? env + at : nullptr;
          v.noise = ((mixer >> (c + 3)) & 1) ? nullptr : noise + at;
          ym_voice_run(ym, c, period, (mixer >> c) & 1, &v, to - at, o + at);
        }
        at = to;
        if (at == len) break;
        ym_set(q.reg, q.w + q.next++);
      }
    }
    for (int i = first; i < end; i++) ym_set(ym->reg, writes + i);
    first = end;
    done += len;
  }
  for (int i = first; i < count; i++) ym_write(ym, writes[i].reg, writes[i].value);   // at the run's end
}

// The whole run compiled twice, with AVX where the processor has it: each tick's sum is the
// same additions in the same order either way.
static void ym_run_writes_plain(YmChip* ym, int n, float* out, const YmRegWrite* writes, int count) {
  ym_run_writes_body(ym, n, out, writes, count);
}

__attribute__((target("avx"))) static void ym_run_writes_avx(YmChip* ym, int n, float* out, const YmRegWrite* writes,
                                                             int count) {
  ym_run_writes_body(ym, n, out, writes, count);
}

static int ym_wide() {
  __builtin_cpu_init();   // this may run before the library's own start-up code
  return __builtin_cpu_supports("avx");
}
static const int YM_WIDE = ym_wide();

void ym_run_writes(YmChip* ym, int n, float* out, const YmRegWrite* writes, int count) {
  if (YM_WIDE) ym_run_writes_avx(ym, n, out, writes, count);
  else ym_run_writes_plain(ym, n, out, writes, count);
}

void ym_run(YmChip* ym, int n, float* out) { ym_run_writes(ym, n, out, nullptr, 0); }
