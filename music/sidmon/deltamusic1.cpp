// Delta Music 1.0 driver: track lists of 16-row blocks, sampled and
// synthesised instruments, envelope, vibrato, portamento, bend, arpeggio.
#include <cstring>

#include "sidmon.h"

namespace {

constexpr int PERIOD_COUNT = 84;

struct PeriodTable {
  int v[PERIOD_COUNT];
  PeriodTable() : v{} {
    static const int SCALE[] = {6848, 6464, 6096, 5760, 5424, 5120, 4832, 4560, 4304, 4064, 3840, 3616, 3424,
                                3232, 3048, 2880, 2712, 2560, 2416, 2280, 2152, 2032, 1920, 1808, 1712, 1616,
                                1524, 1440, 1356, 1280, 1208, 1140, 1076, 960,  904,  856,  808,  762,  720,
                                678,  640,  604,  570,  538,  508,  480,  452,  428,  404,  381,  360,  339,
                                320,  302,  285,  269,  254,  240,  226,  214,  202,  190,  180,  170,  160,
                                151,  143,  135,  127,  120,  113};
    int n = 1;
    for (int p : SCALE) v[n++] = p;
    while (n < PERIOD_COUNT) v[n++] = 113;
  }
};
const PeriodTable PERIODS;

int period_at(int index) { return PERIODS.v[index < 0 ? 0 : index >= PERIOD_COUNT ? PERIOD_COUNT - 1 : index]; }

struct Instrument {
  int attack_step, attack_delay, decay_step, decay_delay, sustain;
  int release_step, release_delay, volume;
  int vibrato_wait, vibrato_step, vibrato_length, bend_rate, portamento, sampled, table_delay;
  int arpeggio[8];
  int length, repeat_start, repeat_length;
  int wave_table[48];
  int pointer, repeat_pointer, data_length;
};

struct Row {
  int instrument, note, effect, param;
};

struct Voice {
  MixerVoice* mixer;
  const uint8_t* track;  // entries of two bytes
  int track_entries, track_position;
  int block_row, transpose, row_counter, row_timer;
  Row effect_row;
  Instrument* instrument;
  int note, bend, arpeggio_index, envelope, volume, envelope_counter, sustain_counter;
  int table_position, table_counter;
  int vibrato_wait, vibrato_counter, vibrato_range, vibrato_up, vibrato_offset;
  int portamento_period;
};

struct Dm1Song {
  TrackerSong base;
  int block_rows;
  const uint8_t* blocks;
  Instrument* instruments[20];
  Instrument empty;
  Voice voices[4];
};

Row row_at(const Dm1Song* s, int index) {
  if (index < 0 || index >= s->block_rows) return Row{0, 0, 0, 0};
  const uint8_t* r = s->blocks + 4 * index;
  return Row{r[0], r[1], r[2] & 31, r[3]};
}

bool load(Dm1Song* song, ModuleStream* st) {
  if (!sidmon_stream_has(st, 0, 104) || std::memcmp(st->data, "ALL ", 4) != 0) return false;
  st->position = 4;
  uint32_t track_size[4], block_size, instrument_size[20];
  for (uint32_t& t : track_size) t = sidmon_stream_read_u32(st);
  block_size = sidmon_stream_read_u32(st);
  for (uint32_t& s : instrument_size) s = sidmon_stream_read_u32(st);
  int64_t at = 104;
  for (int v = 0; v < 4; v++) {
    if (track_size[v] > (uint32_t)st->length || track_size[v] < 4 || !sidmon_stream_has(st, at, track_size[v]))
      return false;
    Voice& voice = song->voices[v];
    uint8_t* copy = static_cast<uint8_t*>(sidmon_song_block(&song->base, track_size[v], 1));
    if (!copy) return false;
    std::memcpy(copy, st->data + at, track_size[v]);
    voice.track = copy;
    voice.track_entries = (int)track_size[v] / 2 - 1;
    at += track_size[v];
  }
  if (block_size > (uint32_t)st->length || !sidmon_stream_has(st, at, block_size)) return false;
  uint8_t* blocks = static_cast<uint8_t*>(sidmon_song_block(&song->base, block_size, 1));
  if (!blocks) return false;
  std::memcpy(blocks, st->data + at, block_size);
  song->blocks = blocks;
  song->block_rows = (int)block_size / 4;
  at += block_size;
  TrackerMixer* m = song->base.mixer;
  for (int i = 0; i < 20; i++) {
    if (!instrument_size[i]) continue;
    if (instrument_size[i] < 30 || instrument_size[i] > (uint32_t)st->length ||
        !sidmon_stream_has(st, at, instrument_size[i]))
      return false;
    Instrument* in = static_cast<Instrument*>(sidmon_song_block(&song->base, 1, sizeof(Instrument)));
    if (!in) return false;
    song->instruments[i] = in;
    st->position = (int)at;
    in->attack_step = sidmon_stream_read_u8(st);
    in->attack_delay = sidmon_stream_read_u8(st);
    in->decay_step = sidmon_stream_read_u8(st);
    in->decay_delay = sidmon_stream_read_u8(st);
    in->sustain = sidmon_stream_read_u16(st);
    in->release_step = sidmon_stream_read_u8(st);
    in->release_delay = sidmon_stream_read_u8(st);
    in->volume = sidmon_stream_read_u8(st);
    in->vibrato_wait = sidmon_stream_read_u8(st);
    in->vibrato_step = sidmon_stream_read_u8(st);
    in->vibrato_length = sidmon_stream_read_u8(st);
    in->bend_rate = sidmon_stream_read_s8(st);
    in->portamento = sidmon_stream_read_u8(st);
    in->sampled = sidmon_stream_read_u8(st);
    in->table_delay = sidmon_stream_read_u8(st);
    for (int& a : in->arpeggio) a = sidmon_stream_read_s8(st);
    in->length = sidmon_stream_read_u16(st);
    in->repeat_start = sidmon_stream_read_u16(st);
    in->repeat_length = sidmon_stream_read_u16(st) * 2;
    int data = (int)instrument_size[i] - 30;
    if (!in->sampled) {
      if (data < 48) return false;
      for (int& w : in->wave_table) w = sidmon_stream_read_u8(st);
      data -= 48;
    } else if (in->length < data) {
      data = in->length;
    }
    in->data_length = data;
    in->pointer = sidmon_mixer_store(m, st, data, -1);
    in->repeat_pointer = in->pointer + (in->repeat_start < data ? in->repeat_start : 0);
    if (in->repeat_start + in->repeat_length > data) in->repeat_length = data - in->repeat_start > 0 ? data - in->repeat_start : 0;
    if (in->length > data) in->length = data;
    at += instrument_size[i];
  }
  if (st->overrun || m->full) return false;
  song->empty.length = 2;
  song->empty.repeat_length = 2;
  song->empty.pointer = song->empty.repeat_pointer = m->fill;
  song->empty.sampled = 1;
  return true;
}

void init(Dm1Song* song) {
  sidmon_song_reset(&song->base);
  song->base.speed = 6;
  for (Voice& v : song->voices) {
    Voice keep = v;
    v = Voice{};
    v.mixer = keep.mixer;
    v.track = keep.track;
    v.track_entries = keep.track_entries;
    v.row_timer = 1;
    v.sustain_counter = 1;
    v.instrument = &song->empty;
  }
}

int track_word(const Voice& v, int index) { return (v.track[2 * index] << 8) | v.track[2 * index + 1]; }

void next_entry(Voice& v) {
  // The last-but-one word is the loop entry; the last one its target.
  int loop_index = v.track_entries - 1;
  if (v.track_position >= loop_index || track_word(v, v.track_position) == 0xFFFF) {
    int target = track_word(v, v.track_entries);
    v.track_position = target < loop_index ? target : 0;
  }
  v.block_row = v.track[2 * v.track_position] * 16;
  v.transpose = (int8_t)v.track[2 * v.track_position + 1];
  v.track_position++;
}

void read_row(Dm1Song* song, Voice& v) {
  MixerVoice* mv = v.mixer;
  if (v.row_counter == 0) next_entry(v);
  Row row = row_at(song, v.block_row + v.row_counter);
  if (row.effect) v.effect_row = row;
  if (row.note) {
    sidmon_voice_set_enabled(mv, 0);
    v.effect_row = row;
    v.note = row.note + v.transpose;
    v.bend = 0;
    v.arpeggio_index = 0;
    v.envelope = 0;
    Instrument* in = row.instrument < 20 && song->instruments[row.instrument] ? song->instruments[row.instrument]
                                                                                 : &song->empty;
    v.instrument = in;
    if (in->sampled) mv->sample_pointer = in->pointer;
    mv->sample_length = in->length;
    v.table_position = 0;
    v.table_counter = 0;
    v.vibrato_wait = in->vibrato_wait;
    v.vibrato_counter = in->vibrato_length;
    v.vibrato_range = 2 * in->vibrato_length;
    v.vibrato_up = 1;
    v.volume = 0;
    v.envelope_counter = 0;
    v.sustain_counter = in->sustain;
  }
  v.row_counter = (v.row_counter + 1) & 15;
}

void step_wave_table(Voice& v, Instrument* in) {
  for (int guard = 0; guard < 48; guard++) {
    int value = in->wave_table[v.table_position];
    if (value == 0xFF) {
      v.table_position = in->wave_table[(v.table_position + 1) % 48] % 48;
      continue;
    }
    v.table_position = (v.table_position + 1) % 48;
    if (value & 0x80) {
      in->table_delay = value & 0x7F;
      continue;
    }
    int segment = in->pointer + 32 * value;
    if (32 * value + 32 <= in->data_length) v.mixer->sample_pointer = segment;
    return;
  }
}

void apply_effect(Dm1Song* song, Voice& v) {
  Instrument* in = v.instrument;
  const int p = v.effect_row.param;
  auto at_most_64 = [](int x) { return x > 64 ? 64 : x; };
  switch (v.effect_row.effect) {
    case 1: if (p & 15) song->base.speed = p & 15; break;
    case 2: v.bend -= p; break;
    case 3: v.bend += p; break;
    case 4: song->base.mixer->filter.led = p; break;
    case 5: in->vibrato_wait = p; break;
    case 6: in->vibrato_step = p, in->vibrato_length = p; break;
    case 7: in->vibrato_length = p; break;
    case 8: in->bend_rate = (int8_t)p; break;
    case 9: in->portamento = p; break;
    case 10: in->volume = 64; break;
    case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
      in->arpeggio[v.effect_row.effect - 11] = (int8_t)p;
      break;
    case 19: case 20: case 21: case 22:
      in->arpeggio[v.effect_row.effect - 19] = in->arpeggio[v.effect_row.effect - 15] = (int8_t)p;
      break;
    case 23: in->attack_step = at_most_64(p); break;
    case 24: in->attack_delay = p; break;
    case 25: in->decay_step = at_most_64(p); break;
    case 26: in->decay_delay = p; break;
    case 27: in->sustain &= p & 255; break;
    case 28: in->sustain = (in->sustain & 0xFF00) + p; break;
    case 29: in->release_step = at_most_64(p); break;
    case 30: in->release_delay = p; break;
    default: break;
  }
}

// True when the envelope's delay has run out this tick.
bool envelope_due(Voice& v, int delay) {
  if (v.envelope_counter > 0) {
    v.envelope_counter--;
    return false;
  }
  v.envelope_counter = delay;
  return true;
}

void run_envelope(Voice& v, const Instrument* in) {
  if (v.envelope == 0 && envelope_due(v, in->attack_delay)) {
    v.volume += in->attack_step;
    if (v.volume >= 64) v.volume = 64, v.envelope = 1, v.envelope_counter = 0;
  }
  if (v.envelope == 1 && envelope_due(v, in->decay_delay)) {
    v.volume -= in->decay_step;
    if (v.volume <= in->volume) v.volume = in->volume, v.envelope = 2;
  }
  if (v.envelope == 2) {
    if (v.sustain_counter > 0)
      v.sustain_counter--;
    else
      v.envelope = 3, v.envelope_counter = 0;
  }
  if (v.envelope == 3 && envelope_due(v, in->release_delay)) {
    v.volume -= in->release_step;
    if (v.volume < 0) v.volume = 0, v.envelope = 4;
  }
}

void run_voice(Dm1Song* song, Voice& v) {
  MixerVoice* mv = v.mixer;
  if (v.track_entries > 0 && --v.row_timer == 0) {
    v.row_timer = song->base.speed > 0 ? song->base.speed : 1;
    read_row(song, v);
  }
  Instrument* in = v.instrument;
  if (!in->sampled) {
    if (v.table_counter == 0) {
      v.table_counter = in->table_delay;
      step_wave_table(v, in);
    } else {
      v.table_counter--;
    }
  }
  if (in->portamento) {
    int target = v.bend + period_at(v.note);
    if (v.portamento_period == 0) {
      v.portamento_period = target;
    } else if (v.portamento_period < target) {
      v.portamento_period += in->portamento;
      if (v.portamento_period > target) v.portamento_period = target;
    } else if (v.portamento_period > target) {
      v.portamento_period -= in->portamento;
      if (v.portamento_period < target) v.portamento_period = target;
    }
  }
  if (v.vibrato_wait) {
    v.vibrato_wait--;
  } else {
    v.vibrato_offset = in->vibrato_step * v.vibrato_counter;
    if (v.vibrato_up) {
      if (++v.vibrato_counter >= v.vibrato_range) v.vibrato_counter = v.vibrato_range, v.vibrato_up = 0;
    } else {
      if (--v.vibrato_counter <= 0) v.vibrato_counter = 0, v.vibrato_up = 1;
    }
  }
  v.bend -= in->bend_rate < 0 ? -in->bend_rate : in->bend_rate;
  apply_effect(song, v);
  int period;
  if (in->portamento) {
    period = v.portamento_period;
  } else {
    period = period_at(in->arpeggio[v.arpeggio_index] + v.note) + v.bend - in->vibrato_step * in->vibrato_length;
    v.arpeggio_index = (v.arpeggio_index + 1) & 7;
    v.portamento_period = 0;
  }
  sidmon_voice_set_period(mv, period + v.vibrato_offset);
  run_envelope(v, in);
  sidmon_voice_set_volume(mv, v.volume);
  sidmon_voice_set_enabled(mv, 1);
  if (in->sampled) {
    if (in->repeat_start) {
      mv->sample_pointer = in->repeat_pointer;
      mv->sample_length = in->repeat_length;
    } else {
      mv->sample_pointer = song->base.mixer->silence_start;
      mv->sample_length = 2;
    }
  }
}

}  // namespace

void deltamusic1_tick(TrackerSong* base) {
  if (!base->loaded) return;
  Dm1Song* song = reinterpret_cast<Dm1Song*>(base);
  for (Voice& v : song->voices) run_voice(song, v);
}

TrackerSong* deltamusic1_create_song(const uint8_t* module, int size) {
  TrackerSong* base = sidmon_song_alloc(sizeof(Dm1Song));
  if (!base) return nullptr;
  Dm1Song* song = reinterpret_cast<Dm1Song*>(base);
  for (int i = 0; i < 4; i++) song->voices[i].mixer = &base->mixer->voices[i];
  ModuleStream s;
  sidmon_stream_open(&s, module, size);
  const bool loaded = load(song, &s);
  if (loaded) {
    base->loaded = 1;
    init(song);
  }
  sidmon_song_finish(base);
  if (!base->buffer) {
    sidmon_song_free(base);
    return nullptr;
  }
  return base;
}
