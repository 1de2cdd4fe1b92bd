// Future Composer replay: 50 Hz tick, row step, frequency-sequence step and the
// volume-and-pitch step. Sequence reads beyond the copy give 0xE1 (hold), pattern
// reads beyond it give 0, and no step takes more than FC_MAX_COMMANDS command bytes.
#include "fc_core.h"

#include <cstring>

static int byte_at(uint32_t off) { return off < fc_player.data_len ? fc_player.data[off] : 0; }
static int seq_at(uint32_t off) { return off < fc_player.data_len ? fc_player.data[off] : 0xE1; }
static uint32_t be32_at(uint32_t off) {
  return (uint32_t)byte_at(off) << 24 | (uint32_t)byte_at(off + 1) << 16 | (uint32_t)byte_at(off + 2) << 8 |
         (uint32_t)byte_at(off + 3);
}

// Latch a new sample into the channel: it plays from the end of the running pass.
static void channel_set_sample(FcChannel* c, uint32_t start, uint32_t words) {
  c->start = start;
  c->length = words;
  c->repeat = start;
  c->repeat_end = start + (words ? 2 * words : 1);
}

void fc_channel_set_period(FcChannel* c, int period) {
  c->period = period;
  if (period != c->last_period) {
    c->step = period ? (80u << 16) / (uint32_t)period : 0;
    c->last_period = period;
  }
}

static void start_sound(FcVoice* v, int w) {
  if (w < 0 || (uint32_t)w >= fc_player.sound_count) return;
  const FcSound* s = &fc_player.sounds[w];
  FcChannel* c = &v->channel;
  v->sound_start = s->start;
  channel_set_sample(c, s->start, s->length);
  if (!c->dma) {
    c->current = s->start;
    c->end = s->start + 2 * s->length;
  }
  v->repeat_start = s->repeat_start;
  v->repeat_length = s->repeat_length;
  v->repeat_countdown = 3;
}

// Entry e of the sample pack in sample s ("SSMP", 20 entries of 16 bytes, data after them).
static void start_pack_entry(FcVoice* v, int s, int e) {
  if (s >= FC_SAMPLES || e >= 20) return;
  const FcSound* smp = &fc_player.sounds[s];
  uint32_t b = smp->start;
  uint64_t limit = (uint64_t)b + 2ull * smp->length;
  if (limit < (uint64_t)b + 324 || memcmp(fc_player.data + b, "SSMP", 4) != 0) return;
  uint32_t dir = b + 4 + 16 * e;
  uint64_t start = (uint64_t)b + 324 + be32_at(dir);
  FcSound entry;
  entry.start = start < limit ? (uint32_t)start : (uint32_t)limit;
  entry.length = (uint32_t)byte_at(dir + 4) << 8 | byte_at(dir + 5);
  entry.repeat_start = (uint32_t)byte_at(dir + 6) << 8 | byte_at(dir + 7);
  entry.repeat_length = (uint32_t)byte_at(dir + 8) << 8 | byte_at(dir + 9);
  uint32_t room = (uint32_t)(limit - entry.start) / 2;
  if (entry.length > room) entry.length = room;
  if (entry.repeat_start >= 2 * entry.length) entry.repeat_start = 0;
  if (entry.repeat_length > (2 * entry.length - entry.repeat_start) / 2)
    entry.repeat_length = (2 * entry.length - entry.repeat_start) / 2;
  channel_set_sample(&v->channel, entry.start, entry.length);
  v->sound_start = entry.start;
  v->repeat_start = entry.repeat_start;
  v->repeat_length = entry.repeat_length;
  if (entry.repeat_length == 1) {
    fc_player.data[entry.start + entry.repeat_start] = 0;
    fc_player.data[entry.start + entry.repeat_start + 1] = 0;
  }
  v->vol_index = 0;
  v->vol_counter = 1;
  v->repeat_countdown = 3;
}

static void slide_step(FcVoice* v) {
  v->slide_toggle ^= 1;
  if (!v->slide_toggle) return;
  v->slide_ticks--;
  v->volume += v->slide_speed;
  if (v->volume < 0) {
    v->volume = 0;
    v->slide_ticks = 0;
  } else if (v->volume > 64) {
    v->volume = 64;
    v->slide_ticks = 0;
  }
}

static void volume_step(FcVoice* v) {
  for (int guard = 0; guard < FC_MAX_COMMANDS; guard++) {
    if (v->vol_sustain) {
      v->vol_sustain--;
      return;
    }
    if (v->slide_ticks) {
      slide_step(v);
      return;
    }
    v->vol_counter = (v->vol_counter - 1) & 0xFF;
    if (v->vol_counter != 0) return;
    v->vol_counter = v->vol_speed;
    int restart = 0;
    for (int n = 0; n < FC_MAX_COMMANDS && !restart; n++) {
      uint32_t at = v->vol_seq + 5 + (uint32_t)v->vol_index;
      int b = seq_at(at);
      if (b == 0xE0) {
        v->vol_index = (seq_at(at + 1) - 5) & 0x3F;
        continue;
      }
      if (b == 0xE1) return;
      if (b == 0xE8) {
        v->vol_sustain = seq_at(at + 1);
        v->vol_index += 2;
        restart = 1;
        break;
      }
      if (b == 0xEA) {
        v->slide_speed = (int8_t)seq_at(at + 1);
        v->slide_ticks = seq_at(at + 2);
        v->vol_index += 3;
        slide_step(v);
        return;
      }
      v->volume = b;
      v->vol_index++;
      return;
    }
    if (!restart) return;
  }
}

static void volume_and_pitch_step(FcVoice* v) {
  FcPlayer& p = fc_player;
  volume_step(v);
  int t = v->freq_value;
  int value = (t & 0x80) ? t : t + v->transpose + v->note;
  int note = value & 0x7F;
  int period = FC_PERIODS[note];

  if (v->vib_delay) {
    v->vib_delay--;
  } else if (!(v->vib_flag & 0x20)) {
    v->vib_value -= v->vib_speed;
    if (v->vib_value < 0) {
      v->vib_value = 0;
      v->vib_flag |= 0x20;
    }
  } else {
    v->vib_value += v->vib_speed;
    if (v->vib_value > 2 * v->vib_depth) {
      v->vib_value = 2 * v->vib_depth;
      v->vib_flag &= ~0x20;
    }
  }
  int offset = v->vib_value - v->vib_depth;
  if (note < 48)
    for (int i = (119 - 2 * note) / 24; i > 0; i--) offset *= 2;
  period += offset;

  v->porta_toggle ^= 1;
  if (p.is_smod || v->porta_toggle) {
    int s = v->porta_speed;
    if (s >= 1 && s <= 31)
      v->pitch_offset = (int16_t)(v->pitch_offset - s);
    else if (s >= 32)
      v->pitch_offset = (int16_t)(v->pitch_offset + (s & 0x1F));
  }
  v->bend_toggle ^= 1;
  if (v->bend_toggle && v->bend_ticks) {
    v->bend_ticks--;
    v->pitch_offset = (int16_t)(v->pitch_offset - v->bend_speed);
  }
  period += v->pitch_offset;
  if (period < 113) period = 113;
  if (period > 3424) period = 3424;
  v->period = period;
}

static void sequence_step(FcVoice* v) {
  FcPlayer& p = fc_player;
  FcChannel* c = &v->channel;
  for (int guard = 0; guard < FC_MAX_COMMANDS; guard++) {
    if (v->freq_sustain) {
      v->freq_sustain--;
      break;
    }
    uint32_t at = v->freq_seq + (uint32_t)v->freq_index;
    int b = seq_at(at);
    int take_transpose = 1;
    if (b == 0xE0) {
      v->freq_index = seq_at(at + 1) & 0x3F;
      continue;
    } else if (b == 0xE1) {
      take_transpose = 0;
    } else if (b == 0xE2) {
      c->dma = 0;
      p.dma_mask |= v->dma_bit;
      v->vol_index = 0;
      v->vol_counter = 1;
      start_sound(v, seq_at(at + 1));
      v->freq_index += 2;
    } else if (b == 0xE3) {
      v->vib_speed = seq_at(at + 1);
      v->vib_depth = seq_at(at + 2);
      v->freq_index += 3;
      take_transpose = 0;
    } else if (b == 0xE4) {
      start_sound(v, seq_at(at + 1));
      v->freq_index += 2;
    } else if (b == 0xE7) {
      uint32_t n = (uint32_t)seq_at(at + 1);
      v->freq_seq = n < p.freq_count ? p.freq_seqs + 64 * n : p.silent + 1;
      v->freq_index = 0;
      continue;
    } else if (b == 0xE8) {
      v->freq_sustain = seq_at(at + 1);
      v->freq_index += 2;
      if (v->freq_sustain) {
        v->freq_sustain--;
        break;
      }
      continue;
    } else if (b == 0xE9) {
      c->dma = 0;
      p.dma_mask |= v->dma_bit;
      start_pack_entry(v, seq_at(at + 1), seq_at(at + 2));
      v->freq_index += 3;
    } else if (b == 0xEA) {
      v->bend_speed = (int8_t)seq_at(at + 1);
      v->bend_ticks = seq_at(at + 2);
      v->freq_index += 3;
    } else {
      v->freq_value = b;
      v->freq_index++;
      take_transpose = 0;
    }
    if (take_transpose) {
      v->freq_value = seq_at(v->freq_seq + (uint32_t)v->freq_index);
      v->freq_index++;
    }
    break;
  }
  volume_and_pitch_step(v);
}

static void row_step(int n) {
  FcPlayer& p = fc_player;
  FcVoice* v = &p.voices[n];
  uint32_t row = v->pattern + v->row_pos;
  if (v->row_pos >= 64 || (p.is_fc14 && byte_at(row) == 0x49)) {
    v->row_pos = 0;
    v->seq_pos += 13;
    if (v->seq_pos + 12 >= p.seq_length) v->seq_pos = 0;
    p.seq_step_counter = p.seq_step_counter % 4 + 1;
    uint32_t line = p.header_size + v->seq_pos;
    if (p.seq_step_counter == 4 && byte_at(line + 12)) p.speed = p.speed_counter = byte_at(line + 12);
    v->pattern = p.patterns + 64u * (uint32_t)byte_at(line + 3 * n);
    v->transpose = (int8_t)byte_at(line + 3 * n + 1);
    v->sound_transpose = (int8_t)byte_at(line + 3 * n + 2);
    row = v->pattern;
  }
  int note = byte_at(row);
  int info = byte_at(row + 1);
  if (note) {
    v->pitch_offset = 0;
    v->note = note & 0x7F;
    v->porta_speed = 0;
    v->channel.dma = 0;
    uint32_t vs = (uint32_t)((info + v->sound_transpose) & 63);
    uint32_t seq = vs < p.vol_count ? p.vol_seqs + 64 * vs : p.silent;
    v->vol_seq = seq;
    v->vol_speed = v->vol_counter = seq_at(seq);
    uint32_t fs = (uint32_t)seq_at(seq + 1);
    v->freq_seq = fs < p.freq_count ? p.freq_seqs + 64 * fs : p.silent + 1;
    v->vib_flag = 0x40;
    v->vib_speed = seq_at(seq + 2);
    v->vib_depth = v->vib_value = seq_at(seq + 3);
    v->vib_delay = seq_at(seq + 4);
    v->vol_index = 0;
    v->vol_sustain = 0;
    v->freq_index = 0;
    v->freq_sustain = 0;
  }
  if (info & 0x40) v->porta_speed = 0;
  if (info & 0x80) v->porta_speed = byte_at(row + 3) & 0x3F;
  v->row_pos += 2;
}

void fc_tick() {
  FcPlayer& p = fc_player;
  if (!p.playing) return;
  if (--p.speed_counter <= 0) {
    p.speed_counter = p.speed;
    for (int n = 0; n < FC_VOICES; n++) row_step(n);
  }
  p.dma_mask = 0;
  for (int n = 0; n < FC_VOICES; n++) {
    FcVoice* v = &p.voices[n];
    FcChannel* c = &v->channel;
    sequence_step(v);
    fc_channel_set_period(c, v->period);
    c->volume = v->volume;
    c->effective_volume = v->volume < 64 ? v->volume : 64;
    if (v->repeat_countdown) {
      if (v->repeat_countdown-- == 2) {
        v->repeat_countdown = 0;
        channel_set_sample(c, v->sound_start + v->repeat_start, v->repeat_length);
      }
    }
  }
  for (int n = 0; n < FC_VOICES; n++) {
    FcVoice* v = &p.voices[n];
    if (!(p.dma_mask & v->dma_bit)) continue;
    FcChannel* c = &v->channel;
    c->current = c->start;
    c->end = c->start + 2 * c->length;
    c->dma = 1;
  }
}
