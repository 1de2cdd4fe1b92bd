// The replay engine: rows, ticks, the volume column and the effects.
#include <cstring>

#include "xm_internal.h"

static const uint8_t xm_zero_cell[5] = {0, 0, 0, 0, 0};
static const XmPattern xm_no_pattern = {0, 0, nullptr};

void xm_set_bpm(XmState* xm, int bpm) {
  const uint32_t n = xm->layout->tick_numerator;
  xm->playhead->bpm = bpm;
  xm->song.samples_per_tick = bpm > 0 ? n / (uint32_t)bpm : n;
}

void xm_engine_reset(XmState* xm) {
  std::memset(xm->channels, 0, sizeof xm->channels);
  std::memset(xm->voices, 0, sizeof xm->voices);
}

void xm_engine_start(XmState* xm) {
  XmSong* g = &xm->song;
  for (int k = 0; k < XM_MAX_VOICES; k++) {
    xm->voices[k].number = k;
    xm->voices[k].step_integer = 1;
    xm->voices[k].step_fraction = 0;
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
  for (int i = 0; i < XM_MAX_CHANNELS; i++) xm->channels[i].voice = &xm->voices[i];
  xm_set_bpm(xm, g->default_bpm);
}

static const XmPattern* xm_current_pattern(const XmState* xm) {
  const XmSong* m = &xm->song;
  const int order = xm->playhead->order;
  if (order < 0 || order >= XM_MAX_ORDERS) return &xm_no_pattern;
  int p = m->orders[order];
  return p < m->pattern_slots ? &m->patterns[p] : &xm_no_pattern;
}

static const XmInstrument* xm_channel_instrument(const XmState* xm, const XmChannel* ch) {
  if (ch->instrument_index < xm->song.instrument_count) return &xm->song.instruments[ch->instrument_index];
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

static void xm_volume_column_tick(XmState* xm, XmChannel* ch) {
  uint8_t v = ch->cell_volume;
  int y = v & 15;
  switch (v >> 4) {
    case 0x6: ch->volume -= y; ch->flags |= XM_UPD_VOLUME; break;
    case 0x7: ch->volume += y; ch->flags |= XM_UPD_VOLUME; break;
    case 0xB: ch->vib_depth = (uint8_t)y; xm_vibrato(xm, ch); xm_vibrato_advance(xm, ch); break;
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

static void xm_note_delay_start(XmState* xm, XmChannel* ch, const XmSample* s) {
  if (xm->layout->delay_keeps_panning) {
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
    xm_trigger_instrument(xm, ch, s);
    ch->period = ch->note_period;
    ch->flags |= XM_UPD_START | XM_UPD_PERIOD;
  }
  xm_volume_column_first(ch);
}

static void xm_effect_first(XmState* xm, XmChannel* ch, XmSample* s, const XmInstrument* ins) {
  XmPlayhead* g = xm->playhead;
  const XmLayout* L = xm->layout;
  uint8_t par = ch->cell_param;
  int x = par >> 4, y = par & 15;
  switch (ch->cell_effect) {
    case XM_FX_PORTA_UP: if (par) ch->porta_up_mem = par; break;
    case XM_FX_PORTA_DOWN:
      if (par) (L->shared_porta_memory ? ch->porta_up_mem : ch->porta_down_mem) = par;
      break;
    case XM_FX_TONE_PORTA:
      if (par) ch->tone_porta_speed = par;
      ch->porta_target = ch->note_period;
      ch->flags &= (uint8_t)~XM_UPD_START;
      break;
    case XM_FX_VIBRATO:
      if (x) ch->vib_speed = (uint8_t)x;
      if (y) ch->vib_depth = (uint8_t)y;
      xm_vibrato(xm, ch);
      break;
    case XM_FX_TONE_PORTA_VOLUME_SLIDE:
      if (par) ch->vol_slide_mem = par;
      ch->porta_target = ch->note_period;
      ch->flags &= (uint8_t)~XM_UPD_START;
      break;
    case XM_FX_VIBRATO_VOLUME_SLIDE:
      if (par) ch->vol_slide_mem = par;
      xm_vibrato(xm, ch);
      break;
    case XM_FX_TREMOLO:
      if (L->tremolo_nibbles_apart) {
        if (x) ch->trem_speed = (uint8_t)x;
        if (y) ch->trem_depth = (uint8_t)y;
      } else if (par) {  // a nonzero parameter sets both, a zero nibble too
        ch->trem_speed = (uint8_t)x;
        ch->trem_depth = (uint8_t)y;
      }
      break;
    case XM_FX_SET_PANNING: ch->panning = par; ch->flags |= XM_UPD_PANNING; break;
    case XM_FX_SAMPLE_OFFSET: {
      if (par) ch->offset_memory = par * 256;
      uint32_t loop_end = s->loop_start + s->loop_length;
      if ((uint32_t)ch->offset_memory >= loop_end) {
        switch (L->offset_beyond) {
          case XM_OFFSET_FROM_START:
            ch->voice->start_offset = 0;  // the note starts from the beginning
            break;
          case XM_OFFSET_RESTARTS_VOICE:
            ch->voice->position = 0;
            ch->voice->fraction = 0;
            break;
          case XM_OFFSET_KEEPS_VOICE:
            ch->flags &= (uint8_t)~XM_UPD_START;
            ch->flags |= XM_UPD_OFFSET_RANGE;
            break;
        }
      } else {
        ch->voice->start_offset = (uint32_t)ch->offset_memory;
      }
      break;
    }
    case XM_FX_VOLUME_SLIDE: if (par) ch->vol_slide_mem = par; break;
    case XM_FX_POSITION_JUMP:
      g->pending_order = par >= xm->song.song_length ? 0 : par;
      g->pending_row = 0;
      xm->jump_seen = 1;
      break;
    case XM_FX_SET_VOLUME: ch->volume = par; break;
    case XM_FX_PATTERN_BREAK:
      g->pending_row = 10 * x + y;
      if (L->break_row_limit && g->pending_row > L->break_row_limit) g->pending_row = 0;
      if (!xm->jump_seen) g->pending_order = g->order + 1 >= xm->song.song_length ? 0 : g->order + 1;
      xm->jump_seen = 1;
      break;
    case XM_FX_EXTENDED:
      switch (x) {
        case XM_EX_FINE_PORTA_UP: if (y) ch->fine_up_mem = (uint8_t)y; ch->period -= 4 * ch->fine_up_mem; break;
        case XM_EX_FINE_PORTA_DOWN: if (y) ch->fine_down_mem = (uint8_t)y; ch->period += 4 * ch->fine_down_mem; break;
        case XM_EX_VIBRATO_WAVEFORM: ch->wave_control = (uint8_t)((ch->wave_control & 0xF0) | y); break;
        case XM_EX_SET_FINETUNE: if (s != &xm_empty_sample) s->finetune = (int8_t)y; break;
        case XM_EX_PATTERN_LOOP:
          if (y == 0) {
            ch->loop_row = g->row;
          } else {
            ch->loop_counter = ch->loop_counter == 0 ? y : ch->loop_counter - 1;
            if (ch->loop_counter) g->pending_row = ch->loop_row;
          }
          break;
        case XM_EX_TREMOLO_WAVEFORM: ch->wave_control = (uint8_t)((ch->wave_control & 0x0F) | (y << 4)); break;
        case XM_EX_SET_PANNING: ch->panning = y * 16; ch->flags |= XM_UPD_PANNING; break;
        case XM_EX_FINE_VOLUME_UP:
          if (L->fine_volume_one_memory) {
            if (y) ch->fine_vol_mem = (int8_t)y;
            ch->volume += ch->fine_vol_mem;
            if (ch->volume > 64) ch->volume = 64;
          } else {
            if (y) ch->fine_vol_mem = (int8_t)-y;
            ch->volume -= ch->fine_vol_mem;
          }
          break;
        case XM_EX_FINE_VOLUME_DOWN:
          if (y) ch->fine_vol_mem = (int8_t)y;
          ch->volume -= ch->fine_vol_mem;
          if (L->fine_volume_one_memory && ch->volume < 0) ch->volume = 0;
          break;
        case XM_EX_NOTE_DELAY:
          ch->volume = ch->kept_volume;
          ch->period = ch->kept_period;
          ch->panning = ch->kept_panning;
          ch->flags = 0;
          break;
        case XM_EX_PATTERN_DELAY: g->pattern_delay = y * g->speed; break;
        default: break;
      }
      break;
    case XM_FX_SPEED_TEMPO:
      if (par < 32) g->speed = par;
      else xm_set_bpm(xm, par);
      break;
    case XM_FX_SET_GLOBAL_VOLUME: g->global_volume = par > L->global_volume_max ? L->global_volume_max : par; break;
    case XM_FX_GLOBAL_VOLUME_SLIDE: if (par) g->global_slide_memory = par; break;
    case XM_FX_ENVELOPE_POSITION: if (ins->vol_type & 1) xm_set_envelope_position(ch, ins, par); break;
    case XM_FX_PANNING_SLIDE: if (par) ch->pan_slide_mem = par; ch->flags |= XM_UPD_PANNING; break;
    case XM_FX_MULTI_RETRIG: if (par) { ch->retrig_interval_mem = (uint8_t)y; ch->retrig_vol_mem = (uint8_t)x; } break;
    case XM_FX_TREMOR: if (par) { ch->tremor_on = (uint8_t)x; ch->tremor_off = (uint8_t)y; } xm_tremor(ch); break;
    case XM_FX_EXTRA_FINE_PORTA:
      if (x == 1) { if (y) ch->xfine_up_mem = (uint8_t)y; ch->period -= ch->xfine_up_mem; }
      else if (x == 2) { if (y) ch->xfine_down_mem = (uint8_t)y; ch->period += ch->xfine_down_mem; }
      break;
    default: break;
  }
}

static int32_t xm_semitone_offset(const XmState* xm, XmChannel* ch, const XmSample* s, int semitones) {
  if (xm->song.flags & 1) return xm->layout->linear_arpeggio_step * semitones;
  return xm_amiga_period(xm, ch->real_note + semitones, s) - xm_amiga_period(xm, ch->real_note, s);
}

static void xm_effect_tick(XmState* xm, XmChannel* ch, const XmSample* s) {
  XmPlayhead* g = xm->playhead;
  const XmLayout* L = xm->layout;
  uint8_t par = ch->cell_param;
  int x = par >> 4, y = par & 15;
  switch (ch->cell_effect) {
    case XM_FX_ARPEGGIO:
      if (par) {
        int m = g->tick % 3;
        if (m) ch->period_offset = xm_semitone_offset(xm, ch, s, m == 1 ? x : y);
        ch->flags |= XM_UPD_PERIOD;
      }
      break;
    case XM_FX_PORTA_UP:
      ch->period -= 4 * ch->porta_up_mem;
      if (ch->period < L->porta_up_floor) ch->period = L->porta_up_floor;
      ch->period_offset = 0;
      ch->flags |= XM_UPD_PERIOD;
      break;
    case XM_FX_PORTA_DOWN:
      ch->period += 4 * (L->shared_porta_memory ? ch->porta_up_mem : ch->porta_down_mem);
      if (L->porta_down_floor && ch->period < L->porta_down_floor) ch->period = L->porta_down_floor;
      ch->period_offset = 0;
      ch->flags |= XM_UPD_PERIOD;
      break;
    case XM_FX_TONE_PORTA: xm_tone_porta(ch); break;
    case XM_FX_VIBRATO: xm_vibrato(xm, ch); xm_vibrato_advance(xm, ch); break;
    case XM_FX_TONE_PORTA_VOLUME_SLIDE: xm_tone_porta(ch); xm_volume_slide(ch); break;
    case XM_FX_VIBRATO_VOLUME_SLIDE: xm_vibrato(xm, ch); xm_vibrato_advance(xm, ch); xm_volume_slide(ch); break;
    case XM_FX_TREMOLO: xm_tremolo(xm, ch); break;
    case XM_FX_VOLUME_SLIDE: xm_volume_slide(ch); break;
    case XM_FX_EXTENDED:
      if (x == XM_EX_RETRIGGER) {
        if (y && g->tick % y == 0) ch->flags |= XM_UPD_START | XM_UPD_VOLUME | XM_UPD_PERIOD;
      } else if (x == XM_EX_NOTE_CUT) {
        if (g->tick == y) { ch->volume = 0; ch->flags |= XM_UPD_VOLUME; }
      } else if (x == XM_EX_NOTE_DELAY) {
        if (g->tick == y) xm_note_delay_start(xm, ch, s);
        else ch->flags = 0;
      }
      break;
    case XM_FX_GLOBAL_VOLUME_SLIDE: {
      int gx = g->global_slide_memory >> 4, gy = g->global_slide_memory & 15;
      if (gx) g->global_volume += gx;
      else g->global_volume -= gy;
      if (g->global_volume > L->global_volume_max) g->global_volume = L->global_volume_max;
      if (g->global_volume < L->global_volume_min) g->global_volume = L->global_volume_min;
      break;
    }
    case XM_FX_PANNING_SLIDE: {
      int px = ch->pan_slide_mem >> 4, py = ch->pan_slide_mem & 15;
      if (px) ch->panning = ch->panning + px > 255 ? 255 : ch->panning + px;
      else ch->panning = ch->panning - py < 0 ? 0 : ch->panning - py;
      ch->flags |= XM_UPD_PANNING;
      break;
    }
    case XM_FX_MULTI_RETRIG: {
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
    case XM_FX_TREMOR: xm_tremor(ch); break;
    default: break;
  }
}

static const uint8_t* xm_cell(const XmState* xm, const XmPattern* p, int row, int c) {
  if (!p->cells || row < 0 || row >= p->rows) return xm_zero_cell;
  return p->cells + ((size_t)row * xm->song.channel_count + c) * 5;
}

static void xm_process_row(XmState* xm, const XmPattern* pat) {
  const XmSong* m = &xm->song;
  const XmLayout* L = xm->layout;
  const int linear = m->flags & 1;
  const int row = xm->playhead->row;
  xm->jump_seen = 0;
  for (int c = 0; c < m->channel_count; c++) {
    XmChannel* ch = &xm->channels[c];
    const uint8_t* cell = xm_cell(xm, pat, row, c);
    uint8_t note = cell[0], inst = cell[1];
    ch->cell_volume = cell[2];
    ch->cell_effect = cell[3];
    ch->cell_param = cell[4];
    int porta = ch->cell_effect == XM_FX_TONE_PORTA || ch->cell_effect == XM_FX_TONE_PORTA_VOLUME_SLIDE ||
                (L->volume_column_porta_keeps_note && ch->cell_volume >= 0xF0);
    int plays = L->key_off_is_255 ? note >= 1 && note != 255 : note >= 1 && note <= 96;
    int keys_off = L->key_off_is_255 ? note == 255 : note >= 97;
    if (!porta) {
      if (inst) ch->instrument_index = (uint8_t)(inst - 1);
      if (plays) ch->note_index = (uint8_t)(note - 1);
    }
    const XmInstrument* ins = xm_channel_instrument(xm, ch);
    XmSample* s = const_cast<XmSample*>(xm_channel_sample(ch, ins));
    ch->kept_volume = ch->volume;
    ch->kept_period = ch->period;
    ch->kept_panning = ch->panning;
    if (ch->cell_effect != XM_FX_TREMOLO && ch->last_effect == XM_FX_TREMOLO) ch->volume += ch->volume_offset;
    ch->last_effect = ch->cell_effect;
    ch->volume_offset = 0;
    ch->period_offset = 0;
    ch->flags = XM_UPD_PERIOD | XM_UPD_VOLUME;
    if (plays) {
      ch->real_note = (uint8_t)(note + s->relative_note - 1);
      ch->note_period = linear ? 7680 - 64 * ch->real_note - s->finetune / 2 : xm_amiga_period(xm, ch->real_note, s);
      if (!porta) ch->period = ch->note_period;
      ch->flags |= XM_UPD_START;
    }
    if (inst) xm_trigger_instrument(xm, ch, s);
    xm_volume_column_first(ch);
    if (keys_off || ch->cell_effect == XM_FX_KEY_OFF) ch->key_off = 1;
    xm_envelopes(ch, ins, 1);
    xm_effect_first(xm, ch, s, ins);
    xm_update_voice(xm, ch, s, ins);
  }
}

static void xm_process_tick(XmState* xm) {
  for (int c = 0; c < xm->song.channel_count; c++) {
    XmChannel* ch = &xm->channels[c];
    const XmInstrument* ins = xm_channel_instrument(xm, ch);
    const XmSample* s = xm_channel_sample(ch, ins);
    ch->volume_offset = 0;
    ch->period_offset = 0;
    ch->flags = 0;
    xm_envelopes(ch, ins, 0);
    xm_volume_column_tick(xm, ch);
    xm_effect_tick(xm, ch, s);
    xm_update_voice(xm, ch, s, ins);
  }
}

// The restart position after the last order.
static int xm_restart_order(const XmState* xm) {
  const XmSong* m = &xm->song;
  if (xm->layout->song_end == XM_END_RESTART) return m->restart;
  return m->restart < m->song_length ? m->restart : 0;
}

// Picks the row after this one.
static void xm_plan_next_row(XmState* xm, const XmPattern* pat) {
  XmPlayhead* g = xm->playhead;
  const int song_length = xm->song.song_length;
  int next_order = g->order + 1;
  if (xm->layout->pending_row_as_set) {
    // A row set by an effect is taken as it stands.
    if (g->pending_row != -1) return;
    if (g->row + 1 < pat->rows) {
      g->pending_row = g->row + 1;
      return;
    }
    g->pending_row = 0;
    if (next_order < song_length) g->pending_order = next_order;
    else if (xm->layout->play_once_ends && xm->play_once) xm->song.ended = 1;
    else g->pending_order = xm_restart_order(xm);
    return;
  }
  int candidate = g->pending_row != -1 ? g->pending_row : g->row + 1;
  if ((int16_t)candidate < (int16_t)pat->rows) {
    g->pending_row = candidate;
    return;
  }
  g->pending_row = 0;
  if (next_order >= song_length) next_order = xm_restart_order(xm);
  g->pending_order = next_order;
}

// An order asked for by the main thread (the second layout's jump) is taken
// as the pending position, the song's next row start then plays it.
static void xm_take_jump(XmState* xm) {
  if (xm->jump_order.load(std::memory_order_relaxed) < 0) return;
  int order = xm->jump_order.exchange(-1, std::memory_order_relaxed);
  if (order < 0) return;
  xm->playhead->pending_order = order < xm->song.song_length ? order : 0;
  xm->playhead->pending_row = 0;
}

void xm_engine_tick(XmState* xm) {
  XmPlayhead* g = xm->playhead;
  const int cellless = xm->layout->cellless_patterns;
  xm_take_jump(xm);
  const XmPattern* pat = xm_current_pattern(xm);
  // A pattern without cells (second layout) is passed over without channel work.
  int skip = cellless && !pat->cells;
  if (g->tick == 0) {
    if (g->pending_order != -1) g->order = g->pending_order;
    if (g->pending_row != -1) g->row = g->pending_row;
    g->pending_order = -1;
    g->pending_row = -1;
    pat = xm_current_pattern(xm);
    skip = cellless && !pat->cells;
    // A break or jump into a shorter pattern starts it from its first row.
    if (g->row >= pat->rows) g->row = 0;
    if (!skip) xm_process_row(xm, pat);
    xm_plan_next_row(xm, pat);
  } else if (!skip) {
    xm_process_tick(xm);
  }
  g->tick++;
  if (g->tick >= g->speed + g->pattern_delay) {
    g->tick = 0;
    g->pattern_delay = 0;
  }
}
