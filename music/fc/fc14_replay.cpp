// Future Composer 1.4 replay of the DirectSound player: tick, row step and voice
// step (frequency and volume sequences, vibrato, portamento, pitch bend).
// Table reads beyond a table give 0 (patterns) or 0xE1 (sequences), and no step
// takes more than FC14_MAX_COMMANDS command bytes.
#include "fc14_core.h"

// Runs the tune one tick at a time and writes the result to the four channels that the mixer
// reads. fc14_tick counts down the speed and, when it runs out, lets row_step read a pattern row
// for each voice. Then voice_step runs on every tick: it advances the frequency and volume
// sequences, adds vibrato, portamento and bend to a period from this table, and sets period and
// volume. Position and speed of the tune are shared by the voices, while sequence indices and
// counters belong to each voice.
const uint16_t FC14_PERIODS[128] = {
    1712, 1616, 1524, 1440, 1356, 1280, 1208, 1140, 1076, 1016, 960, 906,
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
    113, 113, 113, 113, 113, 113, 113, 113, 113, 113, 113, 113,
    3424, 3232, 3048, 2880, 2712, 2560, 2416, 2280, 2152, 2032, 1920, 1812,
    // 72 to 127: entries 0 to 55 again
    1712, 1616, 1524, 1440, 1356, 1280, 1208, 1140, 1076, 1016, 960, 906,
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
    113, 113, 113, 113, 113, 113, 113, 113};

constexpr uint32_t TABLE_BYTES = FC14_TABLE_SLOTS * 64;

static int pattern_at(uint32_t off) { return off < TABLE_BYTES ? fc14_state.patterns[off] : 0; }
static int freq_at(uint32_t off) { return off < TABLE_BYTES ? fc14_state.freq_seqs[off] : 0xE1; }
// The offset is signed because a jump can make vol_index negative.
static int vol_at(int64_t off) { return off >= 0 && off < TABLE_BYTES ? fc14_state.vol_seqs[off] : 0xE1; }

static void row_step(Fc14Voice* v) {
  Fc14State& s = fc14_state;
  // Byte 0x49 in the note column ends a pattern before its 64 bytes are used up.
  if (v->row_pos >= 64 || pattern_at(v->pattern + (uint32_t)v->row_pos) == 0x49) {
    v->row_pos = 0;
    // fc14_tick sets the counter to 4, so the first voice to finish its pattern moves the tune on.
    // Voices finishing in the same row count only to 3 and share the new line.
    if (++s.seq_step_counter > 3) {
      s.seq_step_counter = 0;
      s.seq_pos += 16;
      if (s.seq_pos >= s.seq_size) s.seq_pos = 0;
      int speed = s.lines[s.seq_pos + 12];
      // Speed 0 in a line keeps the current speed.
      if (speed) s.speed = s.speed_counter = speed;
    }
    const uint8_t* line = s.lines + s.seq_pos;
    // Each voice has three bytes in the line: voice 2 reads bytes 6 to 8.
    v->pattern = 64u * line[3 * v->number];
    v->transpose = (int8_t)line[3 * v->number + 1];
    v->sound_transpose = (int8_t)line[3 * v->number + 2];
  }
  uint32_t row = v->pattern + (uint32_t)v->row_pos;
  int note = pattern_at(row);
  int info = pattern_at(row + 1);
  if (note) v->pitch_offset = 0;
  if (note || (info & 0xC0)) {
    v->porta = 0;
    // The portamento value comes from the second byte of the following row.
    if (info & 0x80) v->porta = pattern_at(row + 3);
  }
  if (note & 0x7F) {
    Fc14Channel* c = &fc14_channels[v->number];
    v->note = note & 0x7F;
    v->info = info;
    // The channel stays silent until the frequency sequence starts a sound with 0xE2.
    fc14_channel_off(c);
    v->vol_index = 0;
    v->freq_index = 0;
    v->vol_sustain = 0;
    int instrument = (int8_t)(uint8_t)((info & 0x3F) + v->sound_transpose);
    // A negative instrument would index before the table: it plays silence too.
    if (instrument < 0 || (uint32_t)instrument >= s.vol_count) {
      v->vol_speed = v->vol_counter = 0;
      v->vib_speed = v->vib_depth = v->vib_value = v->vib_delay = v->vib_flags = 0;
      v->vol_seq = FC14_SILENT_SLOT * 64;
      v->freq_seq = FC14_SILENT_SLOT * 64;
    } else {
      // The first five bytes of a volume block are settings: speed, frequency sequence, vibrato
      // speed, depth and delay. The volume sequence itself starts at byte 5.
      const uint8_t* seq = s.vol_seqs + 64 * instrument;
      v->vol_speed = v->vol_counter = seq[0];
      uint32_t f = seq[1];
      if (f > s.freq_count) f = (s.freq_count - 1) & 0xFF;
      v->freq_seq = 64 * f;
      v->vib_speed = seq[2];
      v->vib_flags = 0x40;
      v->vib_depth = v->vib_value = seq[3];
      v->vib_delay = seq[4];
      v->vol_seq = 64 * (uint32_t)instrument + 5;
    }
  }
  v->row_pos += 2;
}

// With restart, fc14_channel_on takes over start and length first, and the repeat part is written
// afterwards for the mixer to fetch when the sound ends. Without restart the new sound waits until
// the current pass is over.
static void start_sound(Fc14Voice* v, Fc14Channel* c, int w, int restart) {
  const Fc14Sound* snd = &fc14_state.sounds[w & 0x3F];
  v->sound = w & 0x3F;
  fc14_channel_start(c, snd->offset);
  fc14_channel_length(c, snd->length);
  if (!restart) return;
  fc14_channel_on(c);
  fc14_channel_start(c, snd->offset + snd->repeat_start);
  fc14_channel_length(c, snd->repeat_length);
}

// Obeys commands until a value is stored, a hold is active or the sequence ends; in the last two
// cases the old freq_value stays.
static void frequency_step(Fc14Voice* v, Fc14Channel* c) {
  int via_jump = 0;
  for (int guard = 0; guard < FC14_MAX_COMMANDS; guard++) {
    if (v->freq_sustain) {
      v->freq_sustain--;
      return;
    }
    uint32_t at = v->freq_seq + (uint32_t)v->freq_index;
    int b = freq_at(at);
    // Right after a jump, 0xE1 and 0xE0 are taken as values instead, so a jump onto itself does
    // not spin.
    if (b == 0xE1 && !via_jump) return;
    if (b == 0xE0 && !via_jump) {
      v->freq_index = freq_at(at + 1) & 0x3F;
      via_jump = 1;
      continue;
    }
    via_jump = 0;
    if (b == 0xE2) {
      start_sound(v, c, freq_at(at + 1), 1);
      v->vol_index = 0;
      // A count of 1 lets volume_step read the restarted volume sequence in this same tick, unless
      // a hold or slide is active.
      v->vol_counter = 1;
      v->freq_index += 2;
    } else if (b == 0xE4) {
      start_sound(v, c, freq_at(at + 1), 0);
      v->freq_index += 2;
    } else if (b == 0xE9) {
      fc14_channel_off(c);
      v->freq_index += 3;
    } else if (b == 0xE7) {
      v->freq_seq = 64u * (uint32_t)freq_at(at + 1);
      v->freq_index = 0;
      continue;
    } else if (b == 0xEA) {
      v->bend_speed = (int8_t)freq_at(at + 1);
      v->bend_ticks = freq_at(at + 2);
      v->freq_index += 3;
    } else if (b == 0xE8) {
      // The hold counts from this tick: 3 keeps the value for three ticks, and 0 reads on at once.
      v->freq_sustain = freq_at(at + 1);
      v->freq_index += 2;
      continue;
    } else if (b == 0xE3) {
      v->vib_speed = freq_at(at + 1);
      v->vib_depth = freq_at(at + 2);
      v->freq_index += 3;
    }
    // The byte behind a command is its value and is not checked for being a command itself. The
    // bytes 0xE2, 3, 12 start sound 3 and store 12.
    v->freq_value = freq_at(v->freq_seq + (uint32_t)v->freq_index);
    v->freq_index++;
    return;
  }
}

static void slide_step(Fc14Voice* v) {
  // The toggle flips between 0 and 0xFF, so the slide acts on every second call.
  v->slide_toggle ^= 0xFF;
  if (v->slide_toggle != 0xFF) return;
  v->slide_ticks--;
  v->volume += v->slide_speed;
  if (v->volume < 0) v->volume = v->slide_ticks = 0;
}

// A hold comes before a slide, and a slide before the counter; whichever is active stops those
// behind it.
static void volume_step(Fc14Voice* v) {
  if (v->vol_sustain) {
    v->vol_sustain--;
    return;
  }
  if (v->slide_ticks) {
    slide_step(v);
    return;
  }
  // The count wraps as a byte, so speed 0 means 256 ticks between reads.
  v->vol_counter = (v->vol_counter - 1) & 0xFF;
  if (v->vol_counter) return;
  v->vol_counter = v->vol_speed;
  for (int guard = 0; guard < FC14_MAX_COMMANDS; guard++) {
    int64_t at = (int64_t)v->vol_seq + v->vol_index;
    int b = vol_at(at);
    if (b == 0xE1) return;
    if (b == 0xEA) {
      v->slide_speed = (int8_t)vol_at(at + 1);
      v->slide_ticks = vol_at(at + 2);
      v->vol_index += 3;
      slide_step(v);
      return;
    }
    if (b == 0xE8) {
      v->vol_sustain = vol_at(at + 1);
      v->vol_index += 2;
      return;
    }
    if (b == 0xE0) {
      // Jump targets count from the start of the block, while vol_seq begins behind its five
      // settings bytes: target 9 gives index 4.
      v->vol_index = (vol_at(at + 1) & 0x3F) - 5;
      continue;
    }
    v->volume = b;
    v->vol_index++;
    return;
  }
}

static void voice_step(Fc14Voice* v) {
  Fc14Channel* c = &fc14_channels[v->number];
  frequency_step(v, c);
  volume_step(v);

  int t = v->freq_value;
  // Bit 7 marks a fixed note that ignores note and transpose: 0x8C gives entry 12, period 856.
  int value = (t & 0x80) ? t : t + v->note + v->transpose;
  int note = value & 0x7F;
  int period = FC14_PERIODS[note];

  // After the delay vib_value swings between 0 and twice the depth, falling first; bit 0x20 means
  // rising.
  if (v->vib_delay) {
    v->vib_delay--;
  } else if (!(v->vib_flags & 0x20)) {
    v->vib_value -= v->vib_speed;
    if (v->vib_value < 0) {
      v->vib_value = 0;
      v->vib_flags |= 0x20;
    }
  } else {
    v->vib_value += v->vib_speed;
    if (v->vib_value >= 2 * v->vib_depth) {
      v->vib_value = 2 * v->vib_depth;
      v->vib_flags &= ~0x20;
    }
  }
  // The offset lies between minus and plus depth and doubles for each octave below entry 48, since
  // periods grow towards low notes. Note 24 starts at x = 208 and doubles twice.
  int offset = v->vib_value - v->vib_depth;
  // the note value as a byte: fixed notes (bit 7 set) are not scaled
  for (int x = 2 * (value & 0xFF) + 160; x < 256; x += 24) offset *= 2;
  period += offset;
  v->vib_flags ^= 1;

  v->porta_toggle ^= 0xFF;
  if (v->porta_toggle == 0xFF && v->porta) {
    // Values to 31 lower the period and raise the pitch; above that the low five bits are added,
    // so 0x23 adds 3.
    if (v->porta <= 31)
      v->pitch_offset = (int16_t)(v->pitch_offset - v->porta);
    else
      v->pitch_offset = (int16_t)(v->pitch_offset + (v->porta & 0x1F));
  }
  v->bend_toggle ^= 1;
  if (v->bend_toggle && v->bend_ticks) {
    v->bend_ticks--;
    v->pitch_offset = (int16_t)(v->pitch_offset - v->bend_speed);
  }
  uint16_t p = (uint16_t)(period + v->pitch_offset);
  // 113 and 3424 are the smallest and largest periods in the table.
  if (p < 113) p = 113;
  if (p > 3424) p = 3424;
  fc14_channel_period(c, p);
  fc14_channel_volume(c, v->volume);
}

void fc14_tick() {
  Fc14State& s = fc14_state;
  if (--s.speed_counter <= 0) {
    s.speed_counter = s.speed;
    s.seq_step_counter = 4;
    for (int n = 0; n < FC14_VOICES; n++) row_step(&s.voices[n]);
  }
  // Voices run after the rows, so a new note takes effect in its own tick.
  for (int n = 0; n < FC14_VOICES; n++) voice_step(&s.voices[n]);
}
