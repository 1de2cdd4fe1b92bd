// Per-channel routines: instrument trigger, envelopes, vibrato, tremolo,
// tremor, tone portamento, Amiga periods and the channel-to-voice update.
#include <cmath>

#include "xm_internal.h"

// The waveform and period tables, rounded and (for the rule sets that want
// them so) truncated toward zero.
struct XmTables {
  int16_t vib_sine[2][64];   // |256 sin(p pi / 32)| for p = -32..31
  int8_t half_sine[32];      // 127 sin(pi k / 32)
  int8_t auto_sine[2][256];  // 64 sin(pi q / 128)
  int32_t amiga[2][260];     // 13.375 x 2^((132 - k) / 12), k = -1..258

  XmTables() {
    const double pi = 3.14159265358979323846;
    for (int p = -32; p < 32; p++) {
      double v = std::fabs(256.0 * std::sin(p * pi / 32));
      vib_sine[0][p + 32] = (int16_t)std::lrint(v);
      vib_sine[1][p + 32] = (int16_t)v;
    }
    for (int k = 0; k < 32; k++) half_sine[k] = (int8_t)std::lrint(127.0 * std::sin(pi * k / 32));
    for (int q = 0; q < 256; q++) {
      double v = 64.0 * std::sin(q * pi / 128);
      auto_sine[0][q] = (int8_t)std::lrint(v);
      auto_sine[1][q] = (int8_t)v;
    }
    for (int k = -1; k < 259; k++) {
      double v = 13.375 * std::pow(2.0, (132 - k) / 12.0);
      amiga[0][k + 1] = (int32_t)std::lrint(v);
      amiga[1][k + 1] = (int32_t)v;
    }
  }
};

// Made once, by whichever thread needs them first.
static const XmTables& xm_tables() {
  static const XmTables tables;
  return tables;
}

void xm_trigger_instrument(XmState* xm, XmChannel* ch, const XmSample* s) {
  const XmLayout* L = xm->layout;
  ch->volume = s->volume;
  ch->panning = s->panning;
  ch->vol_env_value = 64;
  ch->vol_env_fixed = 64 << 16;
  ch->pan_env_value = 32;
  ch->pan_env_fixed = 32 << 16;
  ch->fadeout_volume = 65536;
  ch->vol_env_tick = ch->vol_env_index = ch->vol_env_slope = 0;
  ch->pan_env_tick = ch->pan_env_index = ch->pan_env_slope = 0;
  ch->vol_env_done = ch->pan_env_done = 0;
  ch->autovib_sweep = ch->autovib_pos = 0;
  ch->key_off = 0;
  if (L->trigger_resets_tremor) ch->tremor_counter = 0;
  if (!(ch->wave_control & 0x0C)) ch->vib_pos = 0;
  if (!(ch->wave_control & L->tremolo_keep_bits)) ch->trem_pos = 0;
  ch->flags |= XM_UPD_VOLUME | XM_UPD_PANNING;
}

static int32_t xm_clamp64(int32_t v) { return v < 0 ? 0 : v > 64 ? 64 : v; }

void xm_envelope_step(XmChannel* ch, const XmInstrument* ins, int panning) {
  const XmEnvPoint* P = panning ? ins->pan_env : ins->vol_env;
  int n = panning ? ins->pan_points : ins->vol_points;
  int S = panning ? ins->pan_sustain : ins->vol_sustain;
  int LS = panning ? ins->pan_loop_start : ins->vol_loop_start;
  int LE = panning ? ins->pan_loop_end : ins->vol_loop_end;
  int type = panning ? ins->pan_type : ins->vol_type;
  int32_t* t = panning ? &ch->pan_env_tick : &ch->vol_env_tick;
  int32_t* i = panning ? &ch->pan_env_index : &ch->vol_env_index;
  int32_t* d = panning ? &ch->pan_env_slope : &ch->vol_env_slope;
  int32_t* fixed = panning ? &ch->pan_env_fixed : &ch->vol_env_fixed;
  int32_t* value = panning ? &ch->pan_env_value : &ch->vol_env_value;
  uint8_t* done = panning ? &ch->pan_env_done : &ch->vol_env_done;

  ch->flags |= panning ? XM_UPD_PANNING : XM_UPD_VOLUME;
  if (*done) return;
  if (*i >= n || *i < 0) {
    *value = xm_clamp64(*fixed >> 16);
    (*t)++;
    return;
  }
  if (*t != P[*i].x) {
    // Points out of order never meet the tick: the value stays within the range.
    int64_t next = (int64_t)*fixed + *d;
    *fixed = next < 0 ? 0 : next > 64 * 65536 ? 64 * 65536 : (int32_t)next;
    *value = xm_clamp64(*fixed >> 16);
    (*t)++;
    return;
  }
  if ((type & 4) && *i == LE) {
    *i = LS;
    *t = P[LS].x;
  }
  *value = P[*i].y;
  if (*i == n - 1) {
    *done = 1;
    return;
  }
  if ((type & 2) && *i == S && !ch->key_off) return;
  (*i)++;
  *fixed = P[*i - 1].y << 16;
  int dx = P[*i].x - P[*i - 1].x;
  *d = dx ? ((P[*i].y - P[*i - 1].y) * 65536) / dx : 0;
  *value = P[*i - 1].y;
  (*t)++;
}

void xm_set_envelope_position(XmChannel* ch, const XmInstrument* ins, int p) {
  const XmEnvPoint* P = ins->vol_env;
  int n = ins->vol_points;
  if (n < 1) return;
  int i = 0;
  while (i < n - 1 && p > P[i + 1].x) i++;
  if (i >= n - 1) {
    ch->vol_env_value = P[n - 1].y;
    ch->vol_env_fixed = P[n - 1].y << 16;
    ch->vol_env_done = 1;
    return;
  }
  ch->vol_env_done = 0;
  ch->vol_env_tick = p;
  int dx = P[i + 1].x - P[i].x;
  ch->vol_env_slope = dx ? ((P[i + 1].y - P[i].y) * 65536) / dx : 0;
  ch->vol_env_fixed = (P[i].y << 16) + (p - P[i].x) * ch->vol_env_slope;
  ch->vol_env_value = xm_clamp64(ch->vol_env_fixed >> 16);
  ch->vol_env_index = i + 1;
}

// The second layout's waveform routine for vibrato and tremolo: advances the
// position by the speed and returns (depth x wave) >> 5 for the old position.
static int xm_wave_step(int8_t* position, int speed, int depth, int waveform) {
  const int8_t* half_sine = xm_tables().half_sine;
  int p = *position & 63;
  *position = (int8_t)((p + speed) & 63);
  int wave;
  switch (waveform & 3) {
    case 0: wave = p < 32 ? half_sine[p] : -half_sine[p - 32]; break;
    case 1: wave = 127 - p * 4; break;
    default: wave = p < 32 ? 127 : -127; break;
  }
  return (depth * wave) >> 5;
}

void xm_vibrato(XmState* xm, XmChannel* ch) {
  const XmLayout* L = xm->layout;
  if (L->vibrato_wave_step) {
    ch->period_offset = xm_wave_step(&ch->vib_pos, ch->vib_speed, ch->vib_depth, ch->wave_control) >> 1;
    ch->flags |= XM_UPD_PERIOD;
    return;
  }
  int p = ch->vib_pos;
  if (p < -32 || p > 31) p = 0;
  int m;
  switch (ch->wave_control & 3) {
    case 0: m = xm_tables().vib_sine[L->truncated_tables][p + 32]; break;
    case 1:
      if (L->ramp_wraps) {
        m = p >= 0 ? (8 * p) & 255 : 255 - ((8 * p) & 255);
      } else {
        m = (p < 0 ? -p : p) * 8;
        if (m > 255) m = 255;
      }
      break;
    default: m = 255; break;
  }
  int offset = ((ch->vib_depth * m) >> 5) & ~3;
  ch->period_offset = p >= 0 ? -offset : offset;
  ch->flags |= XM_UPD_PERIOD;
}

void xm_vibrato_advance(XmState* xm, XmChannel* ch) {
  if (xm->layout->vibrato_wave_step) return;  // advanced within each call
  int p = ch->vib_pos + ch->vib_speed;
  while (p > 31) p -= 64;
  ch->vib_pos = (int8_t)p;
}

// The tremolo of its own table: sine, ramp or square of 0..255, offset
// (depth x value) >> 6, signed by the position and kept within 0..64.
static void xm_tremolo_table(XmChannel* ch) {
  int p = ch->trem_pos;
  if (p < -32 || p > 31) p = 0;
  int value;
  switch ((ch->wave_control >> 4) & 3) {
    case 1: value = p >= 0 ? (8 * p) & 255 : (-8 * p - 1) & 255; break;
    case 2: value = 255; break;
    default: value = xm_tables().vib_sine[1][p + 32]; break;
  }
  int offset = (ch->trem_depth * value) >> 6;
  if (p < 0) {
    offset = -offset;
    if (offset < -ch->volume) offset = -ch->volume;
  } else if (offset > 64 - ch->volume) {
    offset = 64 - ch->volume;
  }
  ch->volume_offset = offset;
  p += ch->trem_speed;
  if (p >= 32) p -= 64;
  ch->trem_pos = (int8_t)p;
  ch->flags |= XM_UPD_VOLUME;
}

void xm_tremolo(XmState* xm, XmChannel* ch) {
  const XmTremolo kind = xm->layout->tremolo;
  if (kind == XM_TREMOLO_TABLE) {
    xm_tremolo_table(ch);
    return;
  }
  int v = xm_wave_step(&ch->trem_pos, ch->trem_speed, ch->trem_depth, ch->wave_control >> 4);
  if (kind == XM_TREMOLO_WAVE_LIMITED) {
    if (ch->volume + v < 0) v = -ch->volume;
    if (ch->volume + v > 64) v = 64 - ch->volume;
  }
  ch->volume_offset = v;
  ch->flags |= XM_UPD_VOLUME;
}

void xm_tremor(XmChannel* ch) {
  ch->flags |= XM_UPD_VOLUME;
  int c = ch->tremor_counter;
  if (c > ch->tremor_on) ch->volume_offset = -ch->volume;
  c++;
  if (c > ch->tremor_on + 1 + ch->tremor_off) c = 0;
  ch->tremor_counter = (uint8_t)c;
}

void xm_tone_porta(XmChannel* ch) {
  ch->flags |= XM_UPD_PERIOD;
  ch->period_offset = 0;
  int step = 4 * ch->tone_porta_speed;
  if (ch->period < ch->porta_target) {
    ch->period += step;
    if (ch->period > ch->porta_target) ch->period = ch->porta_target;
  } else {
    ch->period -= step;
    if (ch->period < ch->porta_target) ch->period = ch->porta_target;
  }
}

static int32_t xm_amiga_base(const int32_t* table, int k) {
  if (k < -1) k = -1;
  if (k > 258) k = 258;
  return table[k + 1];
}

int32_t xm_amiga_period(const XmState* xm, int n, const XmSample* s) {
  int f = s->finetune;
  if (xm->layout->truncated_tables) {
    const int32_t* table = xm_tables().amiga[1];
    int32_t base = xm_amiga_base(table, n);
    if (f >= 0 || n == 0) return base - f * (base - xm_amiga_base(table, n + 1)) / 128;
    return base + -f * (xm_amiga_base(table, n - 1) - base) / 128;
  }
  const int32_t* table = xm_tables().amiga[0];
  int32_t base = xm_amiga_base(table, n);
  int32_t neighbour = xm_amiga_base(table, f >= 0 ? n + 1 : n - 1);
  int32_t a = f < 0 ? -f : f;
  int32_t prod = a * (neighbour - base);
  return base + (prod >= 0 ? prod >> 7 : -((-prod + 127) >> 7));
}

static int xm_auto_wave(const XmLayout* L, int type, int q) {
  switch (type) {
    case 0: return xm_tables().auto_sine[L->truncated_tables][q & 255];
    case 1: return q < 128 ? 64 : -64;
    case 2: return (128 - ((q - 128) & 255)) >> 1;
    default: return (128 - ((-128 - q) & 255)) >> 1;
  }
}

static void xm_set_targets(XmVoice* v) {
  int32_t t = v->total_volume;
  v->target_right = t * v->panning / 255;
  v->target_left = t * (255 - v->panning) / 255;
}

void xm_update_voice(XmState* xm, XmChannel* ch, const XmSample* s, const XmInstrument* ins) {
  const XmLayout* L = xm->layout;
  const int32_t global_volume = xm->playhead->global_volume;
  // 1. Auto-vibrato of the instrument.
  int a = ins->vib_depth * xm_auto_wave(L, ins->vib_type, ch->autovib_pos);
  if (ins->vib_sweep) a = a * ch->autovib_sweep / ins->vib_sweep;
  ch->period_offset += a >> 6;
  if (ch->autovib_sweep < ins->vib_sweep) ch->autovib_sweep++;
  ch->autovib_pos += ins->vib_rate;
  if (ch->autovib_pos >= 256) ch->autovib_pos -= 256;
  ch->flags |= XM_UPD_PERIOD;

  XmVoice* v = ch->voice;
  // 2. A new note moves the channel to its partner voice; the old one ramps out.
  if (ch->flags & XM_UPD_START) {
    if (v->sample) {
      int k = v->number < L->max_channels ? v->number + L->max_channels : v->number - L->max_channels;
      XmVoice* partner = &xm->voices[k];
      partner->total_volume = v->total_volume;
      partner->panning = v->panning;
      partner->start_offset = v->start_offset;
      partner->target_right = v->target_right;
      partner->target_left = v->target_left;
      partner->position = v->position;
      partner->step_fraction = v->step_fraction;
      partner->step_integer = v->step_integer;
      partner->last_target_right = v->last_target_right;
      partner->last_target_left = v->last_target_left;
      partner->ramp_inc_right = v->ramp_inc_right;
      partner->ramp_inc_left = v->ramp_inc_left;
      partner->iramp_right = v->iramp_right;
      partner->iramp_left = v->iramp_left;
      v->total_volume = 0;
      v->target_right = 0;
      v->target_left = 0;
      ch->voice = partner;
      v = partner;
    }
    v->sample = s;
    v->fraction = 0;
    v->direction = 0;
    v->current_right = 0;
    v->current_left = 0;
    v->ramp_frames = 0;
    v->position = v->start_offset;
    v->start_offset = 0;
    if (v->position > s->length) v->position = 0;
  }
  // 3. The channel volume stays within the rule set's range: 0..64; up to the
  // 255 a C parameter can set; or as the effects leave it (the total is
  // limited instead), only far from overflow.
  if (ch->volume < L->volume_min) ch->volume = L->volume_min;
  if (ch->volume > L->volume_max) ch->volume = L->volume_max;
  // 4. Volume after envelope, fadeout and global volume.
  if (ch->flags & XM_UPD_VOLUME) {
    int32_t vol = ch->volume + ch->volume_offset;
    switch (L->total_volume) {
      case XM_TOTAL_TRUNCATED: {
        int64_t x = (int64_t)(vol < 0 ? 0 : vol) * ch->vol_env_value * ch->fadeout_volume * global_volume * 255;
        v->total_volume = (int32_t)(x >> 35);
        break;
      }
      case XM_TOTAL_LIMITED: {
        int64_t x = (int64_t)vol * 255 * global_volume;
        if (x < 0) x = 0;
        if (x > 1044480) x = 1044480;
        v->total_volume = (int32_t)((x * ch->vol_env_value * ch->fadeout_volume) >> 35);
        break;
      }
      case XM_TOTAL_ROUNDED: {
        vol = vol < 0 ? 0 : vol > 64 ? 64 : vol;
        double x = (double)vol * ch->vol_env_value * ch->fadeout_volume * global_volume * 255.0;
        v->total_volume = (int32_t)std::lrint(x / 34359738368.0);
        break;
      }
    }
    xm_set_targets(v);
  }
  // 5. Panning with its envelope.
  if (ch->flags & XM_UPD_PANNING) {
    if (ch->panning < -255) ch->panning = -255;
    if (ch->panning > 510) ch->panning = 510;
    int p = ch->panning;
    int dist = p - 128;
    if (dist < 0) dist = -dist;
    // Dividing (toward zero) and shifting differ for a panning slid beyond 0..255.
    int span = L->pan_span_divides ? (128 - dist) / 32 : (128 - dist) >> 5;
    int final = p + (ch->pan_env_value - 32) * span;
    if (final < 0) final = 0;
    if (final >= 255) final = 255;
    v->panning = final;
    xm_set_targets(v);
  }
  // 6. A sample offset beyond the sample restarts it.
  if (ch->flags & XM_UPD_OFFSET_RANGE) {
    v->start_offset = 0;
    v->position = 0;
    v->fraction = 0;
  }
  // 7. Period to step.
  if (ch->flags & XM_UPD_PERIOD) {
    // Slides without a floor or ceiling stay far from overflow.
    if (ch->period > 1000000) ch->period = 1000000;
    if (ch->period < -1000000) ch->period = -1000000;
    int32_t q = ch->period + ch->period_offset;
    int linear = xm->song.flags & 1;
    double freq;
    if (L->silent_period_40hz && q <= 0) {
      freq = 40;
    } else if (q == 0) {
      return;
    } else if (linear && L->linear_single_precision) {
      // The period offset raises the pitch here; 1/768 in single precision.
      double e = (double)(4608 - ch->period + ch->period_offset) * (double)0.0013020834f;
      if (e > 17.0) e = 17.0;
      freq = std::trunc(8363.0 * std::pow(2.0, e));
    } else if (linear) {
      double e = (4608.0 - q) / 768.0;
      if (e > 17.0) e = 17.0;
      freq = std::nearbyint(L->linear_base * std::pow(2.0, e));
    } else {
      freq = (double)((int32_t)L->amiga_clock / q);
    }
    if (freq < L->min_frequency) freq = L->min_frequency;
    uint64_t f = (uint64_t)freq;
    v->step_integer = (uint32_t)(f / L->rate);
    v->step_fraction = (uint32_t)(((f % L->rate) << 32) / L->rate);
  }
}
