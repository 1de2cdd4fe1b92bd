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

// Channel n through nseg segments on its own (nothing modulates): where its sample holds
// through segments, they take it in one go. Returns its sums, or null for a channel that
// stays silent throughout (its sums would all be 0).
static const int* paula_channel_run(PaulaChip* p, const uint8_t* ram, uint32_t size, int n, const int* seg,
                                    int nseg, int* acc) {
  PaulaChannel* c = &p->ch[n];
  int vol = paula_volume(c);
  if (!c->active && c->sample * vol == 0) return nullptr;
  for (int s = 0; s < nseg;) {
    if (!c->active) {
      for (; s < nseg; s++) acc[s] = c->sample * seg[s] * vol;
      return acc;
    }
    if (c->per_count > seg[s]) {
      int level = c->sample * vol, count = c->per_count;
      for (; s < nseg && count > seg[s]; s++) {
        // Only the first and the last segment can be short: between them the sample's
        // whole segments go in one fill.
        int whole = seg[s] == PAULA_TICK ? (count - 1) / PAULA_TICK : 0;
        int e = s + whole < nseg - 1 ? s + whole : nseg - 1;
        if (e > s) {
          for (int i = s; i < e; i++) acc[i] = level * PAULA_TICK;
          count -= PAULA_TICK * (e - s);
          s = e - 1;
          continue;
        }
        acc[s] = level * seg[s];
        count -= seg[s];
      }
      c->per_count = count;
      continue;
    }
    acc[s] = paula_segment(p, ram, size, n, seg[s]);
    s++;
  }
  return acc;
}

// The output's segments: each up to the end of an output sample or of the run.
static const int PAULA_SEGMENTS = 128;

int paula_run(PaulaChip* p, const uint8_t* ram, uint32_t size, int cc, float* out) {
  int produced = 0;
  const float scale = 1.0f / (128.0f * 64.0f * PAULA_TICK);
  if (p->tick_phase + cc < PAULA_TICK && !(p->adkcon & 0xFF)) {   // a piece of one sample
    float s0 = (float)paula_segment(p, ram, size, 0, cc);
    float s1 = (float)paula_segment(p, ram, size, 1, cc);
    float s2 = (float)paula_segment(p, ram, size, 2, cc);
    float s3 = (float)paula_segment(p, ram, size, 3, cc);
    p->acc_l += s0 + s3;
    p->acc_r += s1 + s2;
    p->tick_phase += cc;
    return 0;
  }
  static const int SILENT[PAULA_SEGMENTS] = {0};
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
    // A channel that modulates another changes it as it takes its next word: the channels
    // take turns then, in pieces that end just before each such word, which then has a
    // colour clock of its own (so the change counts from that clock, however the time is
    // cut into calls). Otherwise each channel runs through all segments on its own.
    const int* sums[4] = {acc[0], acc[1], acc[2], acc[3]};
    if (p->adkcon & 0xFF) {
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
    } else {
      for (int n = 0; n < 4; n++) {
        sums[n] = paula_channel_run(p, ram, size, n, seg, nseg, acc[n]);
        if (!sums[n]) sums[n] = SILENT;
      }
    }
    // Only the first and the last segment can be parts of an output sample; those between
    // are whole ones, each an output of its own.
    float acc_l = p->acc_l, acc_r = p->acc_r;
    int tick_phase = p->tick_phase;
    int whole_from = tick_phase ? 1 : 0, whole_to = seg[nseg - 1] == PAULA_TICK ? nseg : nseg - 1;
    for (int s = 0; s < nseg; s++) {
      if (s == whole_from && s < whole_to) {
        const int *a0 = sums[0], *a1 = sums[1], *a2 = sums[2], *a3 = sums[3];
        for (int i = s; i < whole_to; i++, produced++) {
          out[produced * 2] = ((float)a0[i] + (float)a3[i]) * scale;
          out[produced * 2 + 1] = ((float)a1[i] + (float)a2[i]) * scale;
        }
        s = whole_to - 1;
        continue;
      }
      acc_l += (float)sums[0][s] + (float)sums[3][s];
      acc_r += (float)sums[1][s] + (float)sums[2][s];
      tick_phase += seg[s];
      if (tick_phase == PAULA_TICK) {
        out[produced * 2] = acc_l * scale;
        out[produced * 2 + 1] = acc_r * scale;
        produced++;
        acc_l = acc_r = 0;
        tick_phase = 0;
      }
    }
    p->acc_l = acc_l;
    p->acc_r = acc_r;
    p->tick_phase = tick_phase;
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
