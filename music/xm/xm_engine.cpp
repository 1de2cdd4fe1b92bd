// The replay engine: rows, ticks, the volume column and the effects.
#include <cstring>

#include "xm_internal.h"

static const uint8_t xm_zero_cell[5] = {0, 0, 0, 0, 0};
static const XmPattern xm_no_pattern = {0, 0, nullptr};
static int xm_jump_seen;  // a B or D came earlier in this row

void xm_set_bpm(int bpm) {
  xm_song.bpm = bpm;
  xm_song.samples_per_tick = bpm > 0 ? xm_layout->tick_numerator / (uint32_t)bpm : xm_layout->tick_numerator;
}

void xm_engine_reset() {
  std::memset(xm_channels, 0, sizeof xm_channels);
  std::memset(xm_voices, 0, sizeof xm_voices);
}

void xm_engine_start() {
  XmSong* g = &xm_song;
  for (int k = 0; k < XM_MAX_VOICES; k++) {
    xm_voices[k].number = k;
    xm_voices[k].step_integer = 1;
    xm_voices[k].step_fraction = 0;
  }
  g->speed = g->default_tempo;
  g->global_volume = 64;
  g->tick = 0;
  g->samples_left = 0;
  g->pattern_delay = 0;
  g->milliseconds = 0;
  g->pending_order = 0;
  g->pending_row = 0;
  g->order = 0;
  g->row = 0;
  g->ended = 0;
  for (int i = 0; i < XM_MAX_CHANNELS; i++) xm_channels[i].voice = &xm_voices[i];
  xm_set_bpm(g->default_bpm);
}

static const XmPattern* xm_current_pattern() {
  const XmSong* g = &xm_song;
  if (g->order < 0 || g->order >= XM_MAX_ORDERS) return &xm_no_pattern;
  int p = g->orders[g->order];
  return p < g->pattern_slots ? &g->patterns[p] : &xm_no_pattern;
}

static const XmInstrument* xm_channel_instrument(const XmChannel* ch) {
  if (ch->instrument_index < xm_song.instrument_count) return &xm_song.instruments[ch->instrument_index];
  return &xm_empty_instrument;
}

static const XmSample* xm_channel_sample(const XmChannel* ch, const XmInstrument* ins) {
  uint8_t entry = ins->note_map[ch->note_index < 96 ? ch->note_index : 95];
  if (entry < XM_MAX_SAMPLES && ins->samples[entry]) return ins->samples[entry];
  return &xm_empty_sample;
}

static void xm_envelopes(XmChannel* ch, const XmInstrument* ins, int first_tick) {
  if (ins->vol_type & 1) xm_envelope_step(ch, ins, 0);
  else if (first_tick && ch->key_off) ch->vol_env_value = 0;
  if (ins->pan_type & 1) xm_envelope_step(ch, ins, 1);
  if (ch->key_off) {
    ch->fadeout_volume -= (int32_t)ins->fadeout;
    if (ch->fadeout_volume < 0) ch->fadeout_volume = 0;
    if (!first_tick) ch->flags |= XM_UPD_VOLUME;
  }
}

static void xm_volume_slide(XmChannel* ch) {
  int x = ch->vol_slide_mem >> 4, y = ch->vol_slide_mem & 15;
  if (x) ch->volume += x;
  else ch->volume -= y;
  ch->flags |= XM_UPD_VOLUME;
}

static void xm_volume_column_first(XmChannel* ch) {
  uint8_t v = ch->cell_volume;
  int y = v & 15;
  if (v >= 0x10 && v <= 0x50) {
    ch->volume = v - 0x10;
    return;
  }
  switch (v >> 4) {
    case 0x6: case 0x8: ch->volume -= y; break;
    case 0x7: case 0x9: ch->volume += y; break;
    case 0xA: ch->vib_speed = (uint8_t)y; break;
    case 0xB: ch->vib_depth = (uint8_t)y; break;
    case 0xC: ch->panning = y * 16; ch->flags |= XM_UPD_PANNING; break;
    case 0xD: ch->panning -= y; ch->flags |= XM_UPD_PANNING; break;
    case 0xE: ch->panning += y; ch->flags |= XM_UPD_PANNING; break;
    case 0xF:
      if (y) ch->tone_porta_speed = (uint8_t)(y * 16);
      ch->flags &= (uint8_t)~XM_UPD_START;
      ch->porta_target = ch->note_period;
      break;
    default: break;
  }
}

static void xm_volume_column_tick(XmChannel* ch) {
  uint8_t v = ch->cell_volume;
  int y = v & 15;
  switch (v >> 4) {
    case 0x6: ch->volume -= y; ch->flags |= XM_UPD_VOLUME; break;
    case 0x7: ch->volume += y; ch->flags |= XM_UPD_VOLUME; break;
    case 0xB: ch->vib_depth = (uint8_t)y; xm_vibrato(ch); xm_vibrato_advance(ch); break;
    case 0xD: ch->panning -= y; ch->flags |= XM_UPD_PANNING; break;
    case 0xE: ch->panning += y; ch->flags |= XM_UPD_PANNING; break;
    case 0xF: xm_tone_porta(ch); break;
    default: break;
  }
}

static int32_t xm_retrig_volume(int c, int32_t v) {
  switch (c) {
    case 1: return v - 1;
    case 2: return v - 2;
    case 3: return v - 4;
    case 4: return v - 8;
    case 5: return v - 16;
    case 6: return v * 2 / 3;
    case 7: return v / 2;
    case 9: return v + 1;
    case 10: return v + 2;
    case 11: return v + 4;
    case 12: return v + 8;
    case 13: return v + 16;
    case 14: return v * 3 / 2;
    case 15: return v * 2;
    default: return v;
  }
}

static void xm_note_delay_start(XmChannel* ch, const XmSample* s) {
  if (xm_layout->second) {
    ch->volume = s->volume;
    ch->fadeout_volume = 65536;
    ch->vol_env_value = ch->vol_env_value > 9 ? 64 : 0;
    ch->vol_env_fixed = ch->vol_env_value << 16;
    ch->vol_env_tick = ch->vol_env_index = ch->vol_env_slope = 0;
    ch->pan_env_tick = ch->pan_env_index = ch->pan_env_slope = 0;
    ch->vol_env_done = ch->pan_env_done = 0;
    ch->autovib_sweep = ch->autovib_pos = 0;
    ch->key_off = 0;
    if (!(ch->wave_control & 0x0C)) ch->vib_pos = 0;
    if (!(ch->wave_control & 0xC0)) ch->trem_pos = 0;
    ch->period = ch->note_period;
    ch->flags |= XM_UPD_START | XM_UPD_VOLUME | XM_UPD_PERIOD;
  } else {
    xm_trigger_instrument(ch, s);
    ch->period = ch->note_period;
    ch->flags |= XM_UPD_START | XM_UPD_PERIOD;
  }
  xm_volume_column_first(ch);
}

static void xm_effect_first(XmChannel* ch, XmSample* s, const XmInstrument* ins) {
  XmSong* g = &xm_song;
  const int second = xm_layout->second;
  uint8_t par = ch->cell_param;
  int x = par >> 4, y = par & 15;
  switch (ch->cell_effect) {
    case 1: if (par) ch->porta_up_mem = par; break;
    case 2: if (par) { if (second) ch->porta_up_mem = par; else ch->porta_down_mem = par; } break;
    case 3:
      if (par) ch->tone_porta_speed = par;
      ch->porta_target = ch->note_period;
      ch->flags &= (uint8_t)~XM_UPD_START;
      break;
    case 4:
      if (x) ch->vib_speed = (uint8_t)x;
      if (y) ch->vib_depth = (uint8_t)y;
      xm_vibrato(ch);
      break;
    case 5:
      if (par) ch->vol_slide_mem = par;
      ch->porta_target = ch->note_period;
      ch->flags &= (uint8_t)~XM_UPD_START;
      break;
    case 6:
      if (par) ch->vol_slide_mem = par;
      xm_vibrato(ch);
      break;
    case 7:
      if (xm_layout->player2) {
        if (x) ch->trem_speed = (uint8_t)x;
        if (y) ch->trem_depth = (uint8_t)y;
      } else if (par) {  // a nonzero parameter sets both, a zero nibble too
        ch->trem_speed = (uint8_t)x;
        ch->trem_depth = (uint8_t)y;
      }
      break;
    case 8: ch->panning = par; ch->flags |= XM_UPD_PANNING; break;
    case 9: {
      if (par) ch->offset_memory = par * 256;
      uint32_t loop_end = s->loop_start + s->loop_length;
      if ((uint32_t)ch->offset_memory >= loop_end) {
        if (xm_layout->player2) {
          ch->voice->start_offset = 0;  // the note starts from the beginning
        } else if (second) {
          ch->voice->position = 0;
          ch->voice->fraction = 0;
        } else {
          ch->flags &= (uint8_t)~XM_UPD_START;
          ch->flags |= XM_UPD_OFFSET_RANGE;
        }
      } else {
        ch->voice->start_offset = (uint32_t)ch->offset_memory;
      }
      break;
    }
    case 10: if (par) ch->vol_slide_mem = par; break;
    case 11:
      g->pending_order = par >= g->song_length ? 0 : par;
      g->pending_row = 0;
      xm_jump_seen = 1;
      break;
    case 12: ch->volume = par; break;
    case 13:
      g->pending_row = 10 * x + y;
      if (xm_layout->player2 && g->pending_row > 63) g->pending_row = 0;
      if (!xm_jump_seen) g->pending_order = g->order + 1 >= g->song_length ? 0 : g->order + 1;
      xm_jump_seen = 1;
      break;
    case 14:
      switch (x) {
        case 1: if (y) ch->fine_up_mem = (uint8_t)y; ch->period -= 4 * ch->fine_up_mem; break;
        case 2: if (y) ch->fine_down_mem = (uint8_t)y; ch->period += 4 * ch->fine_down_mem; break;
        case 4: ch->wave_control = (uint8_t)((ch->wave_control & 0xF0) | y); break;
        case 5: if (s != &xm_empty_sample) s->finetune = (int8_t)y; break;
        case 6:
          if (y == 0) {
            ch->loop_row = g->row;
          } else {
            ch->loop_counter = ch->loop_counter == 0 ? y : ch->loop_counter - 1;
            if (ch->loop_counter) g->pending_row = ch->loop_row;
          }
          break;
        case 7: ch->wave_control = (uint8_t)((ch->wave_control & 0x0F) | (y << 4)); break;
        case 8: ch->panning = y * 16; ch->flags |= XM_UPD_PANNING; break;
        case 10:
          if (xm_layout->player2) {
            if (y) ch->fine_vol_mem = (int8_t)y;
            ch->volume += ch->fine_vol_mem;
            if (ch->volume > 64) ch->volume = 64;
          } else {
            if (y) ch->fine_vol_mem = (int8_t)-y;
            ch->volume -= ch->fine_vol_mem;
          }
          break;
        case 11:
          if (y) ch->fine_vol_mem = (int8_t)y;
          ch->volume -= ch->fine_vol_mem;
          if (xm_layout->player2 && ch->volume < 0) ch->volume = 0;
          break;
        case 13:
          ch->volume = ch->kept_volume;
          ch->period = ch->kept_period;
          ch->panning = ch->kept_panning;
          ch->flags = 0;
          break;
        case 14: g->pattern_delay = y * g->speed; break;
        default: break;
      }
      break;
    case 15:
      if (par < 32) g->speed = par;
      else xm_set_bpm(par);
      break;
    case 16: g->global_volume = second ? par : (par > 64 ? 64 : par); break;
    case 17: if (par) g->global_slide_memory = par; break;
    case 21: if (ins->vol_type & 1) xm_set_envelope_position(ch, ins, par); break;
    case 25: if (par) ch->pan_slide_mem = par; ch->flags |= XM_UPD_PANNING; break;
    case 27: if (par) { ch->retrig_interval_mem = (uint8_t)y; ch->retrig_vol_mem = (uint8_t)x; } break;
    case 29: if (par) { ch->tremor_on = (uint8_t)x; ch->tremor_off = (uint8_t)y; } xm_tremor(ch); break;
    case 33:
      if (x == 1) { if (y) ch->xfine_up_mem = (uint8_t)y; ch->period -= ch->xfine_up_mem; }
      else if (x == 2) { if (y) ch->xfine_down_mem = (uint8_t)y; ch->period += ch->xfine_down_mem; }
      break;
    default: break;
  }
}

static int32_t xm_semitone_offset(XmChannel* ch, const XmSample* s, int semitones) {
  if (xm_song.flags & 1) return xm_layout->player2 ? 64 * semitones : -64 * semitones;
  return xm_amiga_period(ch->real_note + semitones, s) - xm_amiga_period(ch->real_note, s);
}

static void xm_effect_tick(XmChannel* ch, const XmSample* s) {
  XmSong* g = &xm_song;
  const int second = xm_layout->second;
  uint8_t par = ch->cell_param;
  int x = par >> 4, y = par & 15;
  switch (ch->cell_effect) {
    case 0:
      if (par) {
        int m = g->tick % 3;
        if (m) ch->period_offset = xm_semitone_offset(ch, s, m == 1 ? x : y);
        ch->flags |= XM_UPD_PERIOD;
      }
      break;
    case 1:
      ch->period -= 4 * ch->porta_up_mem;
      if (ch->period < (second ? 1 : 56)) ch->period = second ? 1 : 56;
      ch->period_offset = 0;
      ch->flags |= XM_UPD_PERIOD;
      break;
    case 2:
      ch->period += 4 * (second ? ch->porta_up_mem : ch->porta_down_mem);
      if (second && ch->period < 1) ch->period = 1;
      ch->period_offset = 0;
      ch->flags |= XM_UPD_PERIOD;
      break;
    case 3: xm_tone_porta(ch); break;
    case 4: xm_vibrato(ch); xm_vibrato_advance(ch); break;
    case 5: xm_tone_porta(ch); xm_volume_slide(ch); break;
    case 6: xm_vibrato(ch); xm_vibrato_advance(ch); xm_volume_slide(ch); break;
    case 7: xm_tremolo(ch); break;
    case 10: xm_volume_slide(ch); break;
    case 14:
      if (x == 9) {
        if (y && g->tick % y == 0) ch->flags |= XM_UPD_START | XM_UPD_VOLUME | XM_UPD_PERIOD;
      } else if (x == 12) {
        if (g->tick == y) { ch->volume = 0; ch->flags |= XM_UPD_VOLUME; }
      } else if (x == 13) {
        if (g->tick == y) xm_note_delay_start(ch, s);
        else ch->flags = 0;
      }
      break;
    case 17: {
      int gx = g->global_slide_memory >> 4, gy = g->global_slide_memory & 15;
      if (gx) g->global_volume += gx;
      else g->global_volume -= gy;
      const int top = second ? 65535 : 64, bottom = second ? -65535 : 0;
      if (g->global_volume > top) g->global_volume = top;
      if (g->global_volume < bottom) g->global_volume = bottom;
      break;
    }
    case 25: {
      int px = ch->pan_slide_mem >> 4, py = ch->pan_slide_mem & 15;
      if (px) ch->panning = ch->panning + px > 255 ? 255 : ch->panning + px;
      else ch->panning = ch->panning - py < 0 ? 0 : ch->panning - py;
      ch->flags |= XM_UPD_PANNING;
      break;
    }
    case 27: {
      int interval = ch->retrig_interval_mem;
      if (interval && g->tick % interval == 0) {
        ch->flags |= XM_UPD_START;
        if (ch->retrig_vol_mem) {
          ch->volume = xm_retrig_volume(ch->retrig_vol_mem, ch->volume);
          ch->flags |= XM_UPD_VOLUME;
        }
      }
      break;
    }
    case 29: xm_tremor(ch); break;
    default: break;
  }
}

static const uint8_t* xm_cell(const XmPattern* p, int row, int c) {
  if (!p->cells || row < 0 || row >= p->rows) return xm_zero_cell;
  return p->cells + ((size_t)row * xm_song.channel_count + c) * 5;
}

static void xm_process_row(const XmPattern* pat) {
  XmSong* g = &xm_song;
  const int linear = g->flags & 1;
  xm_jump_seen = 0;
  for (int c = 0; c < g->channel_count; c++) {
    XmChannel* ch = &xm_channels[c];
    const uint8_t* cell = xm_cell(pat, g->row, c);
    uint8_t note = cell[0], inst = cell[1];
    ch->cell_volume = cell[2];
    ch->cell_effect = cell[3];
    ch->cell_param = cell[4];
    // The second player: only 3 and 5 make a tone-portamento row, key-off is
    // the stored 255 and every other note value plays.
    const int p2 = xm_layout->player2;
    int porta = ch->cell_effect == 3 || ch->cell_effect == 5 || (!p2 && ch->cell_volume >= 0xF0);
    int plays = p2 ? note >= 1 && note != 255 : note >= 1 && note <= 96;
    int keys_off = p2 ? note == 255 : note >= 97;
    if (!porta) {
      if (inst) ch->instrument_index = (uint8_t)(inst - 1);
      if (plays) ch->note_index = (uint8_t)(note - 1);
    }
    const XmInstrument* ins = xm_channel_instrument(ch);
    XmSample* s = const_cast<XmSample*>(xm_channel_sample(ch, ins));
    ch->kept_volume = ch->volume;
    ch->kept_period = ch->period;
    ch->kept_panning = ch->panning;
    if (ch->cell_effect != 7 && ch->last_effect == 7) ch->volume += ch->volume_offset;
    ch->last_effect = ch->cell_effect;
    ch->volume_offset = 0;
    ch->period_offset = 0;
    ch->flags = XM_UPD_PERIOD | XM_UPD_VOLUME;
    if (plays) {
      ch->real_note = (uint8_t)(note + s->relative_note - 1);
      ch->note_period = linear ? 7680 - 64 * ch->real_note - s->finetune / 2 : xm_amiga_period(ch->real_note, s);
      if (!porta) ch->period = ch->note_period;
      ch->flags |= XM_UPD_START;
    }
    if (inst) xm_trigger_instrument(ch, s);
    xm_volume_column_first(ch);
    if (keys_off || ch->cell_effect == 20) ch->key_off = 1;
    xm_envelopes(ch, ins, 1);
    xm_effect_first(ch, s, ins);
    xm_update_voice(ch, s, ins);
  }
}

static void xm_process_tick() {
  XmSong* g = &xm_song;
  for (int c = 0; c < g->channel_count; c++) {
    XmChannel* ch = &xm_channels[c];
    const XmInstrument* ins = xm_channel_instrument(ch);
    const XmSample* s = xm_channel_sample(ch, ins);
    ch->volume_offset = 0;
    ch->period_offset = 0;
    ch->flags = 0;
    xm_envelopes(ch, ins, 0);
    xm_volume_column_tick(ch);
    xm_effect_tick(ch, s);
    xm_update_voice(ch, s, ins);
  }
}

// Picks the row after this one.
static void xm_plan_next_row(const XmPattern* pat) {
  XmSong* g = &xm_song;
  int next_order = g->order + 1;
  if (xm_layout->player2) {
    // A row set by an effect is taken as it stands.
    if (g->pending_row != -1) return;
    if (g->row + 1 < pat->rows) {
      g->pending_row = g->row + 1;
      return;
    }
    g->pending_row = 0;
    g->pending_order = next_order >= g->song_length ? g->restart : next_order;
    return;
  }
  if (xm_layout->second) {
    if (g->pending_row != -1) return;
    if (g->row + 1 < pat->rows) {
      g->pending_row = g->row + 1;
      return;
    }
    g->pending_row = 0;
    if (next_order < g->song_length) g->pending_order = next_order;
    else if (xm_play_once) g->ended = 1;
    else g->pending_order = g->restart < g->song_length ? g->restart : 0;
    return;
  }
  int candidate = g->pending_row != -1 ? g->pending_row : g->row + 1;
  if ((int16_t)candidate < (int16_t)pat->rows) {
    g->pending_row = candidate;
    return;
  }
  g->pending_row = 0;
  if (next_order >= g->song_length) next_order = g->restart < g->song_length ? g->restart : 0;
  g->pending_order = next_order;
}

void xm_engine_tick() {
  XmSong* g = &xm_song;
  const XmPattern* pat = xm_current_pattern();
  // A pattern without cells in the second layout is passed over without channel work.
  int skip = xm_layout->second && !pat->cells;
  if (g->tick == 0) {
    if (g->pending_order != -1) g->order = g->pending_order;
    if (g->pending_row != -1) g->row = g->pending_row;
    g->pending_order = -1;
    g->pending_row = -1;
    pat = xm_current_pattern();
    skip = xm_layout->second && !pat->cells;
    // A break or jump into a shorter pattern starts it from its first row.
    if (g->row >= pat->rows) g->row = 0;
    if (!skip) xm_process_row(pat);
    xm_plan_next_row(pat);
  } else if (!skip) {
    xm_process_tick();
  }
  g->tick++;
  if (g->tick >= g->speed + g->pattern_delay) {
    g->tick = 0;
    g->pattern_delay = 0;
  }
}
