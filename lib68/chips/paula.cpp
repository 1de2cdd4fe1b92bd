#include "paula.h"
#include <string.h>

static const int PAULA_MIN_PERIOD = 113;   // DMA cannot feed a channel faster

void paula_reset(PaulaChip* p) {
  memset(p, 0, sizeof(*p));
  for (int i = 0; i < 4; i++) p->ch[i].per_count = 1;
}

static int paula_period(const PaulaChannel* c) {
  int per = c->per ? c->per : 65536;
  return per < PAULA_MIN_PERIOD ? PAULA_MIN_PERIOD : per;
}

static int paula_dma_on(const PaulaChip* p, int n) {
  return (p->dmacon & 0x200) && (p->dmacon & (1 << n));
}

static uint16_t paula_fetch(PaulaChip* p, const uint8_t* ram, uint32_t size, int n) {
  PaulaChannel* c = &p->ch[n];
  if (c->remain == 0) {        // block done: reload the location and length, interrupt
    c->ptr = c->lc;
    c->remain = c->len ? c->len : 65536;
    p->intreq |= (uint16_t)(0x80 << n);
  }
  uint32_t a = c->ptr & (size - 1) & ~1u;
  c->ptr += 2;
  c->remain--;
  return (uint16_t)((ram[a] << 8) | ram[a + 1]);
}

// Where a modulating channel's words go: ADKCON bit n = volume, bit n + 4 = period of n + 1.
static int paula_modulates(const PaulaChip* p, int n) {
  return (p->adkcon >> n) & 0x11;
}

static void paula_modulate(PaulaChip* p, int n, uint16_t w) {
  int m = paula_modulates(p, n);
  PaulaChannel* c = &p->ch[n];
  if (n == 3) return;   // channel 3 modulates nothing; it only goes silent
  PaulaChannel* t = &p->ch[n + 1];
  if (m == 0x11) {
    if (c->mod_vol_next) t->vol = w; else t->per = w;
    c->mod_vol_next ^= 1;
  } else if (m & 1) {
    t->vol = w;
  } else {
    t->per = w;
  }
}

// The channel's current sample has run out: move on to the next.
static void paula_step(PaulaChip* p, const uint8_t* ram, uint32_t size, int n) {
  PaulaChannel* c = &p->ch[n];
  c->per_count = paula_period(c);
  if (c->active == 1) {
    if (paula_modulates(p, n)) {
      paula_modulate(p, n, paula_fetch(p, ram, size, n));
      c->sample = 0;
      return;
    }
    if (c->byte_idx == 0) {
      c->byte_idx = 1;
    } else {
      c->word = paula_fetch(p, ram, size, n);
      c->byte_idx = 0;
    }
  } else if (c->active == 2) {
    if (c->byte_idx == 0) {
      c->byte_idx = 1;
    } else {                      // both bytes played: ask for the next word, hold
      c->active = 0;
      p->intreq |= (uint16_t)(0x80 << n);
      return;
    }
  } else {
    return;
  }
  c->sample = (int8_t)(c->byte_idx ? c->word & 0xFF : c->word >> 8);
}

static void paula_start_dma(PaulaChip* p, const uint8_t* ram, uint32_t size, int n) {
  PaulaChannel* c = &p->ch[n];
  c->active = 1;
  c->remain = 0;                  // the first fetch latches the location and length
  c->mod_vol_next = 1;
  c->word = paula_fetch(p, ram, size, n);
  c->byte_idx = 0;
  c->per_count = paula_period(c);
  c->sample = paula_modulates(p, n) ? 0 : (int8_t)(c->word >> 8);
  if (paula_modulates(p, n)) paula_modulate(p, n, c->word);
}

static void paula_set_dmacon(PaulaChip* p, const uint8_t* ram, uint32_t size, uint16_t v) {
  int before[4];
  for (int n = 0; n < 4; n++) before[n] = paula_dma_on(p, n);
  if (v & 0x8000) p->dmacon |= v & 0x7FFF;
  else p->dmacon &= ~v;
  for (int n = 0; n < 4; n++) {
    int now = paula_dma_on(p, n);
    if (now && !before[n]) paula_start_dma(p, ram, size, n);
    if (!now && before[n]) {
      p->ch[n].active = 0;
      p->ch[n].sample = 0;
    }
  }
}

static void paula_set_clr(uint16_t* r, uint16_t v) {
  if (v & 0x8000) *r |= v & 0x7FFF;
  else *r &= ~v;
}

void paula_write(PaulaChip* p, const uint8_t* ram, uint32_t size, int reg, uint16_t v) {
  if (reg >= 0xA0 && reg < 0xE0) {
    int n = (reg - 0xA0) >> 4;
    PaulaChannel* c = &p->ch[n];
    switch (reg & 0x0F) {
      case 0x0: c->lc = (c->lc & 0xFFFF) | ((uint32_t)(v & 0x1F) << 16); break;
      case 0x2: c->lc = (c->lc & 0xFFFF0000u) | (v & 0xFFFE); break;
      case 0x4: c->len = v; break;
      case 0x6: c->per = v; break;
      case 0x8: c->vol = v; break;
      case 0xA:
        c->dat = v;
        if (c->active != 1) {        // the CPU feeds the channel itself
          c->active = 2;
          c->word = v;
          c->byte_idx = 0;
          c->per_count = paula_period(c);
          c->sample = (int8_t)(v >> 8);
        }
        break;
      default: break;
    }
    return;
  }
  switch (reg) {
    case 0x096: paula_set_dmacon(p, ram, size, v); break;
    case 0x09A: paula_set_clr(&p->intena, v); break;
    case 0x09C: paula_set_clr(&p->intreq, v); break;
    case 0x09E: paula_set_clr(&p->adkcon, v); break;
    default: break;
  }
}

uint16_t paula_read(const PaulaChip* p, int reg) {
  switch (reg) {
    case 0x002: return p->dmacon;
    case 0x010: return p->adkcon;
    case 0x01C: return p->intena;
    case 0x01E: return p->intreq;
    default: return 0;
  }
}

static int paula_volume(const PaulaChannel* c) {
  int v = c->vol & 0x7F;
  return v > 64 ? 64 : v;
}

// Channel n over seg colour clocks: the sum of its samples times its volume (read as the
// segment starts, after the lower channels have had theirs: a modulator goes first).
static inline int paula_segment(PaulaChip* p, const uint8_t* ram, uint32_t size, int n, int seg) {
  PaulaChannel* c = &p->ch[n];
  int vol = paula_volume(c);
  if (!c->active) return c->sample * seg * vol;
  if (c->per_count > seg) {   // the sample holds through the segment
    c->per_count -= seg;
    return c->sample * seg * vol;
  }
  int left = seg, acc = 0;
  while (left > 0) {
    int d = left < c->per_count ? left : c->per_count;
    acc += c->sample * d;
    c->per_count -= d;
    left -= d;
    if (c->per_count == 0) paula_step(p, ram, size, n);
  }
  return acc * vol;
}

// The output's segments in the path where channels modulate others: each up to the end of
// an output sample or of the run.
static const int PAULA_SEGMENTS = 128;

// Channels modulate others: they change them as they take their next word, so the
// channels take turns, in pieces that end just before each such word, which then has a
// colour clock of its own (so the change counts from that clock, however the time is cut
// into calls).
static int paula_run_modulated(PaulaChip* p, const uint8_t* ram, uint32_t size, int cc, float* out) {
  const float scale = 1.0f / (128.0f * 64.0f * PAULA_TICK);
  int produced = 0;
  int seg[PAULA_SEGMENTS], acc[4][PAULA_SEGMENTS];
  while (cc > 0) {
    // The rest of the output sample begun, then whole ones, then the start of the next.
    int nseg = 0;
    if (p->tick_phase) {
      int len = PAULA_TICK - p->tick_phase < cc ? PAULA_TICK - p->tick_phase : cc;
      seg[nseg++] = len;
      cc -= len;
    }
    for (; cc >= PAULA_TICK && nseg < PAULA_SEGMENTS; cc -= PAULA_TICK) seg[nseg++] = PAULA_TICK;
    if (cc > 0 && nseg < PAULA_SEGMENTS) {
      seg[nseg++] = cc;
      cc = 0;
    }
    for (int s = 0; s < nseg; s++) {
      for (int n = 0; n < 4; n++) acc[n][s] = 0;
      for (int left = seg[s]; left > 0;) {
        int d = left;
        for (int n = 0; n < 3; n++) {
          const PaulaChannel* c = &p->ch[n];
          if (c->active == 1 && paula_modulates(p, n)) {
            int until = c->per_count > 1 ? c->per_count - 1 : 1;
            if (until < d) d = until;
          }
        }
        for (int n = 0; n < 4; n++) acc[n][s] += paula_segment(p, ram, size, n, d);
        left -= d;
      }
    }
    for (int s = 0; s < nseg; s++) {
      p->acc_l += acc[0][s] + acc[3][s];
      p->acc_r += acc[1][s] + acc[2][s];
      p->tick_phase += seg[s];
      if (p->tick_phase == PAULA_TICK) {
        out[produced * 2] = (float)p->acc_l * scale;
        out[produced * 2 + 1] = (float)p->acc_r * scale;
        produced++;
        p->acc_l = p->acc_r = 0;
        p->tick_phase = 0;
      }
    }
  }
  return produced;
}

// A step of `delta` in a side's level at colour clock x of the run: the output samples'
// sums are kept as differences from one output sample to the next (the two sides
// interleaved), so the step adds to the sample it falls in for the rest of that sample,
// and to the next for the part before it.
static inline void paula_level_step(int* diff, int side, int x, int delta) {
  unsigned t = (unsigned)x / PAULA_TICK, into = (unsigned)x % PAULA_TICK;
  diff[t * 2 + side] += delta * (int)(PAULA_TICK - into);
  diff[t * 2 + 2 + side] += delta * (int)into;
}

// Channel n from colour clock `from` to `end` of the run (nothing modulates): each change
// of its level goes to its side's differences where it happens. Returns its level at the end.
static int paula_channel_steps(PaulaChip* p, const uint8_t* ram, uint32_t size, int n, int from, int end,
                               int* diff, int side) {
  PaulaChannel* c = &p->ch[n];
  const int vol = paula_volume(c);
  int level = c->sample * vol;
  if (!c->active) return level;   // it holds its sample
  int x = from + c->per_count;
  if (c->active == 1) {
    // DMA: the period holds through the run; a word gives two samples, high byte first.
    // Every step goes to the differences, a held level as a step of 0 (no branch to guess).
    const int per = paula_period(c);
    int sample = c->sample;
    auto play = [&](int next) {
      sample = next;
      paula_level_step(diff, side, x, next * vol - level);
      level = next * vol;
      x += per;
    };
    if (c->byte_idx == 0 && x <= end) {   // the low byte of the word begun
      play((int8_t)(c->word & 0xFF));
      c->byte_idx = 1;
    }
    while (x <= end) {   // a word: its high byte, then its low byte
      c->word = paula_fetch(p, ram, size, n);
      play((int8_t)(c->word >> 8));
      if (x > end) {
        c->byte_idx = 0;
        break;
      }
      play((int8_t)(c->word & 0xFF));
    }
    c->sample = sample;
    c->per_count = x - end;
    return level;
  }
  for (; x <= end; x += c->per_count) {
    paula_step(p, ram, size, n);
    int now = c->sample * vol;
    if (now != level) {
      paula_level_step(diff, side, x, now - level);
      level = now;
    }
    if (!c->active) return level;
  }
  c->per_count = x - end;
  return level;
}

typedef int PaulaLanes __attribute__((vector_size(16)));
typedef float PaulaFloats __attribute__((vector_size(16)));

int paula_run(PaulaChip* p, const uint8_t* ram, uint32_t size, int cc, float* out) {
  if (p->adkcon & 0xFF) return paula_run_modulated(p, ram, size, cc, out);
  // Each channel runs through the block on its own, from one change of its level to the
  // next; the sides' output samples are then their sums of differences. The sums are whole
  // numbers well inside a float's mantissa, so they are exact, however the time is cut.
  const float scale = 1.0f / (128.0f * 64.0f * PAULA_TICK);
  int produced = 0;
  while (cc > 0) {
    const int from = p->tick_phase;
    const int len = cc < PAULA_BLOCK * PAULA_TICK - from ? cc : PAULA_BLOCK * PAULA_TICK - from;
    const int end = from + len, whole = end / PAULA_TICK;
    cc -= len;
    int* diff = p->diff;   // all 0: each output sample's entries are cleared as it is summed
    // What the output sample begun holds so far counts for it alone.
    diff[0] = p->acc_l;
    diff[1] = p->acc_r;
    diff[2] = -p->acc_l;
    diff[3] = -p->acc_r;
    int start[2] = {0, 0}, stop[2] = {0, 0};
    static const int SIDE[4] = {0, 1, 1, 0};   // channels 0 and 3 left, 1 and 2 right
    for (int n = 0; n < 4; n++) {
      const int s = SIDE[n];
      start[s] += p->ch[n].sample * paula_volume(&p->ch[n]);
      stop[s] += paula_channel_steps(p, ram, size, n, from, end, diff, s);
    }
    // Both sides' levels count from the run's start to its end.
    for (int s = 0; s < 2; s++) {
      paula_level_step(diff, s, from, start[s]);
      paula_level_step(diff, s, end, -stop[s]);
    }
    // The running sums, two output samples (four values) at a time.
    float* o = out + produced * 2;
    const PaulaLanes zero = {0, 0, 0, 0};
    PaulaLanes sum = zero;   // the last output sample's, both halves
    int t = 0;
    for (; t + 2 <= whole; t += 2) {
      PaulaLanes d;
      memcpy(&d, diff + t * 2, sizeof(d));
      memcpy(diff + t * 2, &zero, sizeof(zero));
      d += __builtin_shufflevector(zero, d, 0, 1, 4, 5) + sum;
      PaulaFloats f = __builtin_convertvector(d, PaulaFloats) * scale;
      memcpy(o + t * 2, &f, sizeof(f));
      sum = __builtin_shufflevector(d, d, 2, 3, 2, 3);
    }
    int sum_l = sum[0], sum_r = sum[1];
    for (; t < whole; t++) {
      sum_l += diff[t * 2];
      sum_r += diff[t * 2 + 1];
      diff[t * 2] = diff[t * 2 + 1] = 0;
      o[t * 2] = (float)sum_l * scale;
      o[t * 2 + 1] = (float)sum_r * scale;
    }
    produced += whole;
    p->acc_l = sum_l + diff[whole * 2];   // the output sample still open at the end
    p->acc_r = sum_r + diff[whole * 2 + 1];
    for (int i = whole * 2; i < whole * 2 + 4; i++) diff[i] = 0;   // the last a step can reach
    p->tick_phase = end % PAULA_TICK;
  }
  return produced;
}

uint32_t paula_next_interrupt(const PaulaChip* p) {
  if (!(p->intena & 0x4000)) return PAULA_NEVER;
  uint64_t best = PAULA_NEVER;
  for (int n = 0; n < 4; n++) {
    const PaulaChannel* c = &p->ch[n];
    if (!(p->intena & (0x80 << n)) || !c->active) continue;
    uint64_t per = (uint64_t)paula_period(c), t;
    if (c->active == 2) {
      t = c->per_count + (c->byte_idx == 0 ? per : 0);
    } else if (paula_modulates(p, n)) {
      t = c->per_count + c->remain * per;
    } else {
      t = c->per_count + ((c->byte_idx == 0 ? 1 : 0) + 2 * (uint64_t)c->remain) * per;
    }
    if (t < best) best = t;
  }
  return (uint32_t)best;
}

int paula_irq_level(const PaulaChip* p) {
  static const int LEVEL_OF_BIT[15] = {1, 1, 1, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 6, 6};
  if (!(p->intena & 0x4000)) return 0;
  uint16_t act = p->intena & p->intreq & 0x3FFF;
  int level = 0;
  for (int b = 0; b < 14; b++)
    if ((act & (1 << b)) && LEVEL_OF_BIT[b] > level) level = LEVEL_OF_BIT[b];
  return level;
}
