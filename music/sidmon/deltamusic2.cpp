// Delta Music 2.0 driver: arpeggio tables, per-voice track lists, 16-row
// blocks, instruments with volume and vibrato tables, 256-byte synthesised
// waveforms with a noise waveform refreshed every tick, and samples.
#include <cstring>

#include "sidmon.h"

namespace {

// Loads a module and plays it through four mixer voices. Loading follows the module's own order,
// with each section found from the size of the one before, and places waveforms and then samples
// in the mixer's memory. Each tick first rewrites the noise at the start of that memory, then
// counts down one tick counter shared by the voices; at zero every voice with a track list reads a
// row. The voices then step wave table, vibrato, volume, portamento and arpeggio and set their
// period and volume. Creation runs load before init, which keeps the track pointers and clears the
// rest.
constexpr int PERIOD_COUNT = 85;

struct PeriodTable {
  int v[PERIOD_COUNT];
  PeriodTable() : v{} {
    static const int SCALE[] = {6848, 6464, 6096, 5760, 5424, 5120, 4832, 4560, 4304, 4064, 3840, 3616, 3424,
                                3232, 3048, 2880, 2712, 2560, 2416, 2280, 2152, 2032, 1920, 1808, 1712, 1616,
                                1524, 1440, 1356, 1280, 1208, 1140, 1076, 1016, 960,  904,  856,  808,  762,
                                720,  678,  640,  604,  570,  538,  508,  480,  452,  428,  404,  381,  360,
                                339,  320,  302,  285,  269,  254,  240,  226,  214,  202,  190,  180,  170,
                                160,  151,  143,  135,  127,  120,  113};
    // Entry 0 stays 0 and the 72 listed periods fill 1 to 72, so twelve entries up is an octave:
    // entry 1 is 6848 and entry 13 is 3424. The remaining entries repeat the last period.
    int n = 1;
    for (int p : SCALE) v[n++] = p;
    while (n < PERIOD_COUNT) v[n++] = 113;
  }
};
const PeriodTable PERIODS;

int period_at(int index) { return PERIODS.v[index < 0 ? 0 : index >= PERIOD_COUNT ? PERIOD_COUNT - 1 : index]; }

struct Triple {
  int a, b, c;  // volume: speed, level, sustain; vibrato: speed, delay, sustain
};

struct Instrument {
  int length, repeat_start, repeat_length;
  Triple volume[5], vibrato[5];
  int pitch_bend, sampled, number;  // number: sample, or the wave table speed
  int wave_table[48];
  int pointer, repeat_pointer;
};

struct Voice {
  MixerVoice* mixer;
  const uint8_t* track;
  int track_start, loop_position, track_length, track_position;
  int block_row, transpose, row_counter;
  Instrument* instrument;
  int note, target_period, current_period, portamento;
  int vibrato_value, vibrato_index, vibrato_delay, vibrato_sustain, vibrato_reverse;
  int volume, volume_index, volume_sustain, volume_max;
  int wave_counter, wave_position;
  int bend, arpeggio_table, arpeggio_index;
};

// base must remain first, since the tick and create functions cast between TrackerSong and this
// type.
struct Dm2Song {
  TrackerSong base;
  int8_t arpeggios[1024];
  uint8_t* blocks;
  int block_rows;
  Instrument* instruments;  // [0..last]
  int last_instrument;
  Instrument empty;
  uint32_t noise;
  Voice voices[4];
};

bool load(Dm2Song* song, ModuleStream* st) {
  // The tag, the 1024 arpeggio bytes and four pairs of words are checked together, so the reads up
  // to the track lists stay inside the module.
  if (!sidmon_stream_has(st, 3014, 4 + 1024 + 16) || std::memcmp(st->data + 3014, ".FNL", 4) != 0) return false;
  std::memcpy(song->arpeggios, st->data + 3018, 1024);
  st->position = 4042;
  int64_t lists = 0;
  int loop[4], length[4];
  for (int v = 0; v < 4; v++) {
    // Both words count bytes, and an entry takes two, so a loop word of 8 means entry 4.
    loop[v] = sidmon_stream_read_u16(st) / 2;
    length[v] = sidmon_stream_read_u16(st) / 2;
    lists += length[v];
  }
  const int list_at = st->position;
  if (!sidmon_stream_has(st, list_at, lists * 2)) return false;
  uint8_t* copy = static_cast<uint8_t*>(sidmon_song_block(&song->base, lists * 2, 1));
  if (!copy) return false;
  std::memcpy(copy, st->data + list_at, (size_t)lists * 2);
  int start = 0;
  for (int v = 0; v < 4; v++) {
    Voice& voice = song->voices[v];
    // The four lists lie end to end in one copy, and each voice points at its own first entry, so
    // positions count from there.
    voice.track = copy + 2 * start;
    voice.track_start = start;
    voice.track_length = length[v];
    voice.loop_position = loop[v] < length[v] ? loop[v] : 0;
    start += length[v];
  }
  st->position = list_at + (int)lists * 2;
  uint32_t block_size = sidmon_stream_read_u32(st);
  if (st->overrun || !sidmon_stream_has(st, st->position, block_size)) return false;
  song->blocks = static_cast<uint8_t*>(sidmon_song_block(&song->base, block_size, 1));
  if (!song->blocks) return false;
  std::memcpy(song->blocks, st->data + st->position, block_size);
  song->block_rows = (int)block_size / 4;
  const int64_t offsets_at = (int64_t)st->position + block_size;
  if (!sidmon_stream_has(st, offsets_at, 256)) return false;
  // The table holds 127 words for instruments 1 to 127, and the word at byte 254 is the end mark.
  // Instrument 0 has no word; its offset is 0.
  st->position = (int)offsets_at + 254;
  const int end_mark = sidmon_stream_read_u16(st);
  const int64_t instruments_at = offsets_at + 256;
  int offsets[128];
  offsets[0] = 0;
  st->position = (int)offsets_at;
  for (int i = 1; i < 128; i++) offsets[i] = sidmon_stream_read_u16(st);
  song->last_instrument = 0;
  for (int i = 1; i < 128; i++)
    if (offsets[i] != end_mark) song->last_instrument = i;
  song->instruments = static_cast<Instrument*>(sidmon_song_block(&song->base, song->last_instrument + 1, sizeof(Instrument)));
  if (!song->instruments) return false;
  for (int i = 0; i <= song->last_instrument; i++) {
    Instrument& in = song->instruments[i];
    if (offsets[i] == end_mark && i > 0) {
      in = song->empty;
      continue;
    }
    // One record takes 88 bytes: 6 for the lengths, 30 for the two sets of triples, 4 for bend,
    // type and number, 48 for the wave table.
    if (offsets[i] + 88 > end_mark || !sidmon_stream_has(st, instruments_at + offsets[i], 88)) return false;
    st->position = (int)(instruments_at + offsets[i]);
    in.length = sidmon_stream_read_u16(st) * 2;
    in.repeat_start = sidmon_stream_read_u16(st);
    in.repeat_length = sidmon_stream_read_u16(st) * 2;
    for (Triple& t : in.volume) t.a = sidmon_stream_read_u8(st), t.b = sidmon_stream_read_u8(st), t.c = sidmon_stream_read_u8(st);
    for (Triple& t : in.vibrato) t.a = sidmon_stream_read_u8(st), t.b = sidmon_stream_read_u8(st), t.c = sidmon_stream_read_u8(st);
    in.pitch_bend = sidmon_stream_read_u16(st);
    in.sampled = sidmon_stream_read_s8(st) < 0;
    in.number = sidmon_stream_read_u8(st);
    for (int& w : in.wave_table) w = sidmon_stream_read_u8(st);
  }
  // The end mark is also the size of the instrument area, so the waveforms begin right after it.
  const int64_t waves_at = instruments_at + end_mark;
  st->position = (int)(waves_at < st->length ? waves_at : st->length);
  uint32_t wave_size = sidmon_stream_read_u32(st);
  TrackerMixer* m = song->base.mixer;
  if (st->overrun || !sidmon_stream_has(st, st->position, wave_size)) return false;
  // At least the 64 noise samples sit at the start of the memory.
  int waves = sidmon_mixer_store(m, st, (int)wave_size, st->position);
  // make_noise writes 64 samples on every tick, so with fewer waveform samples the fill mark is
  // raised to keep the samples that follow out of its reach.
  if (m->fill < 64) m->fill = 64;
  const int waveform_samples = m->fill - waves;
  const int64_t table_at = (int64_t)st->position + wave_size + 64;
  if (!sidmon_stream_has(st, table_at, 32)) return false;
  st->position = (int)table_at;
  uint32_t sample_offsets[8];
  for (uint32_t& o : sample_offsets) o = sidmon_stream_read_u32(st);
  const int samples_at = st->position;
  const int sample_bytes = st->length - samples_at;
  const int samples = sidmon_mixer_store(m, st, sample_bytes, samples_at);
  if (m->full) return false;
  for (int i = 0; i <= song->last_instrument; i++) {
    Instrument& in = song->instruments[i];
    if (in.sampled) {
      uint32_t o = sample_offsets[in.number & 7];
      if (o > (uint32_t)sample_bytes) o = 0;
      in.pointer = samples + (int)o;
      // With 1000 sample bytes, an offset of 900 and a length of 300, the length becomes 100. A
      // loop of 50 plus 80 no longer fits then, and the whole remaining piece loops instead.
      if ((int64_t)o + in.length > sample_bytes) in.length = sample_bytes - (int)o;
      if (in.repeat_start + in.repeat_length > in.length) in.repeat_start = 0, in.repeat_length = in.length;
      in.repeat_pointer = in.pointer + in.repeat_start;
    } else {
      in.pointer = 0;
      // Waveforms start 256 samples apart, so a longer length would run from one into the next.
      if (in.length > 256) in.length = 256;
      for (int& w : in.wave_table)
        if (w != 0xFF && 256 * w + in.length > waveform_samples) w = 0;
    }
  }
  song->empty.length = 2;
  song->empty.repeat_length = 2;
  song->empty.sampled = 1;
  song->empty.pointer = song->empty.repeat_pointer = m->fill;
  return true;
}

void init(Dm2Song* song) {
  sidmon_song_reset(&song->base);
  song->base.speed = 5;
  // The first tick lowers this to 0 and so reads a row at once. After that the counter runs from
  // speed down to 0, so speed 5 gives six ticks per row.
  song->base.tick_counter = 1;
  song->noise = 0;
  for (Voice& v : song->voices) {
    Voice keep = v;
    v = Voice{};
    v.mixer = keep.mixer;
    v.track = keep.track;
    v.track_start = keep.track_start;
    v.track_length = keep.track_length;
    v.loop_position = keep.loop_position;
    v.volume_max = 63;
    v.instrument = &song->empty;
  }
}

// Each of the 16 rounds rotates the seed left by 7, adds, xors, and spreads the 32-bit result over
// four signed samples, highest byte first. The seed is stored back, so the next tick continues the
// sequence instead of repeating it.
void make_noise(Dm2Song* song) {
  int32_t* mem = song->base.mixer->memory;
  uint32_t s = song->noise;
  for (int i = 0; i < 16; i++) {
    s = (((s << 7) | (s >> 25)) + 0x6ECA756Du) ^ 0x9E59A92Bu;
    for (int k = 0; k < 4; k++) mem[4 * i + k] = (int8_t)(s >> (24 - 8 * k));
  }
  song->noise = s;
}

void read_row(Dm2Song* song, Voice& v) {
  MixerVoice* mv = v.mixer;
  if (v.row_counter == 0) {
    // The wrap is tested before the read, so a list that has just ended goes on at its loop entry
    // without a gap.
    if (v.track_position >= v.track_length) v.track_position = v.loop_position;
    v.block_row = v.track[2 * v.track_position] * 16;
    v.transpose = (int8_t)v.track[2 * v.track_position + 1];
    v.track_position++;
  }
  int index = v.block_row + v.row_counter;
  const uint8_t* r = index < song->block_rows ? song->blocks + 4 * index : nullptr;
  // The effect byte is lowered by one, so 0 becomes -1 and matches no case; a row past the blocks
  // gives the same result with no note.
  int note = r ? r[0] : 0, instrument = r ? r[1] : 0, effect = r ? r[2] - 1 : -1, param = r ? r[3] : 0;
  if (note) {
    sidmon_voice_set_enabled(mv, 0);
    // The note is kept without its transpose, which run_voice adds on each tick. A note held into
    // the next track entry therefore moves with that entry's transpose, while target_period stays
    // as set here.
    v.note = note;
    v.target_period = period_at(note + v.transpose);
    Instrument* in = &song->instruments[instrument <= song->last_instrument ? instrument : 0];
    v.instrument = in;
    if (in->sampled) mv->sample_pointer = in->pointer, mv->sample_length = in->length;
    v.vibrato_index = 0;
    v.vibrato_value = 0;
    v.vibrato_reverse = 0;
    v.vibrato_delay = in->vibrato[0].b;
    v.vibrato_sustain = in->vibrato[0].c;
    // Zero makes run_voice step the wave table in this same tick, which gives a synthesised note
    // its pointer and length.
    v.wave_counter = 0;
    v.wave_position = 0;
    v.volume = 0;
    v.volume_index = 0;
    v.volume_sustain = 0;
  }
  switch (effect) {
    case 0: if (param & 15) song->base.speed = param & 15; break;
    case 1: song->base.mixer->filter.led = param; break;
    // The bend stays set after this row, and run_voice adds it on every tick, so the pitch keeps
    // sliding until a parameter of 0 stops it.
    case 2: v.bend = -param; break;
    case 3: v.bend = param; break;
    case 4: v.portamento = param; break;
    case 5: v.volume_max = param & 63; break;
    case 6: sidmon_mixer_set_master(song->base.mixer, param); break;
    // The 1024 arpeggio bytes form 64 tables of 16, so the mask keeps the start at 1008 or below.
    case 7: v.arpeggio_table = (param & 63) * 16; break;
    default: break;
  }
  v.row_counter = (v.row_counter + 1) & 15;
}

// Follows 0xFF jumps until an entry names a waveform, giving up after 48 rounds if jumps lead only
// to jumps. The pointer is 256 times the entry, counted from the start of the mixer's memory, so
// waveform 0 begins with the noise.
void step_wave_table(Voice& v, const Instrument* in) {
  for (int guard = 0; guard < 48; guard++) {
    int value = in->wave_table[v.wave_position];
    if (value == 0xFF) {
      v.wave_position = in->wave_table[(v.wave_position + 1) % 48] % 48;
      continue;
    }
    v.wave_position = v.wave_position >= 47 ? 0 : v.wave_position + 1;
    v.mixer->sample_pointer = 256 * value;
    v.mixer->sample_length = in->length;
    return;
  }
}

void run_voice(Dm2Song* song, Voice& v) {
  MixerVoice* mv = v.mixer;
  if (v.track_length <= 0) return;
  Instrument* in = v.instrument;
  // This comes before read_row so that a new note can overwrite it with the sample's start; on the
  // next tick the voice is handed the loop.
  if (in->sampled) mv->sample_pointer = in->repeat_pointer, mv->sample_length = in->repeat_length;
  if (song->base.tick_counter == 0) {
    read_row(song, v);
    in = v.instrument;
  }
  if (!in->sampled) {
    if (v.wave_counter == 0) {
      v.wave_counter = in->number;
      step_wave_table(v, in);
    } else {
      v.wave_counter--;
    }
  }
  // The value climbs for b ticks and falls for b ticks: speed 2 and delay 3 give 2, 4, 6, 4, 2, 0.
  // A stage lasts its sustain plus one tick, and the fifth is kept until the next note.
  const Triple& vib = in->vibrato[v.vibrato_index];
  v.vibrato_value += v.vibrato_reverse ? -vib.a : vib.a;
  if (--v.vibrato_delay <= 0) {
    v.vibrato_delay = vib.b;
    v.vibrato_reverse ^= 1;
  }
  if (v.vibrato_sustain > 0) {
    v.vibrato_sustain--;
  } else if (v.vibrato_index < 4) {
    v.vibrato_index++;
    v.vibrato_sustain = in->vibrato[v.vibrato_index].c;
  }
  // vol stays bound to the stage just reached even after volume_index moves on, so the hold time
  // comes from the finished stage. Speed 20 to level 50 gives 20, 40, 50, then the hold.
  const Triple& vol = in->volume[v.volume_index];
  if (v.volume_sustain == 0) {
    if (v.volume < vol.b) {
      v.volume += vol.a;
      if (v.volume >= vol.b) v.volume = vol.b;
    } else if (v.volume > vol.b) {
      v.volume -= vol.a;
      if (v.volume <= vol.b) v.volume = vol.b;
    }
    if (v.volume == vol.b) {
      if (v.volume_index < 4) v.volume_index++;
      v.volume_sustain = vol.c;
    }
  } else {
    v.volume_sustain--;
  }
  if (v.portamento) {
    if (v.current_period < v.target_period) {
      v.current_period += v.portamento;
      if (v.current_period > v.target_period) v.current_period = v.target_period;
    } else if (v.current_period > v.target_period) {
      v.current_period -= v.portamento;
      if (v.current_period < v.target_period) v.current_period = v.target_period;
    }
  }
  int offset = song->arpeggios[(v.arpeggio_table + v.arpeggio_index) & 1023];
  // -128 ends a table early: the first entry is used in this same tick, so the end mark takes no
  // time. A table that opens with -128 gives no offset.
  if (offset == -128) {
    v.arpeggio_index = 0;
    offset = song->arpeggios[v.arpeggio_table & 1023];
    if (offset == -128) offset = 0;
  }
  v.arpeggio_index = (v.arpeggio_index + 1) & 15;
  if (!v.portamento) {
    int index = offset + v.note + v.transpose;
    v.current_period = period_at(index < 0 ? 0 : index);
  }
  // Both bends go into the running vibrato value, so they add up: a pitch_bend of 2 lowers the
  // period by 20 over ten ticks, until the next note clears the sum.
  v.vibrato_value += v.bend - in->pitch_bend;
  sidmon_voice_set_period(mv, v.current_period + v.vibrato_value);
  // Levels are bytes, so dropping two bits maps 0 to 255 onto 0 to 63, the same range as
  // volume_max.
  int volume = (v.volume >> 2) & 63;
  sidmon_voice_set_volume(mv, volume < v.volume_max ? volume : v.volume_max);
  sidmon_voice_set_enabled(mv, 1);
}

}  // namespace

void deltamusic2_tick(TrackerSong* base) {
  if (!base->loaded) return;
  Dm2Song* song = reinterpret_cast<Dm2Song*>(base);
  make_noise(song);
  // A speed changed by a row counts from the next reload, which comes on the tick after that row.
  if (--base->tick_counter < 0) base->tick_counter = base->speed;
  for (Voice& v : song->voices) run_voice(song, v);
}

TrackerSong* deltamusic2_create_song(const uint8_t* module, int size) {
  TrackerSong* base = sidmon_song_alloc(sizeof(Dm2Song));
  if (!base) return nullptr;
  Dm2Song* song = reinterpret_cast<Dm2Song*>(base);
  // The mixer links must be in place before init, which carries them over while it clears each
  // voice.
  for (int i = 0; i < 4; i++) song->voices[i].mixer = &base->mixer->voices[i];
  ModuleStream s;
  sidmon_stream_open(&s, module, size);
  // A refused module does not by itself give a null result: init is skipped, but the song is still
  // finished and returned if it has a buffer.
  const bool loaded = load(song, &s);
  if (loaded) {
    base->loaded = 2;
    init(song);
  }
  sidmon_song_finish(base);
  if (loaded) {
    base->tick_counter = 1;
    sidmon_mixer_set_master(base->mixer, 64);
  }
  if (!base->buffer) {
    sidmon_song_free(base);
    return nullptr;
  }
  return base;
}
