// Delta Music 2.0 replay: volume and vibrato tables, wave tables over
// 256-byte waveforms with a noise waveform refreshed every tick, portamento.
#include "deltamusic_periods.h"
#include "deltamusic2_song.h"

using namespace deltamusic2;

namespace {

// Advances the song by one tick: it refreshes the noise, counts down to the next row, then runs
// the four voices in order. On a row tick run_voice first calls read_row, which starts notes and
// applies effects; on every tick it then steps the wave table, vibrato, volume, portamento and
// arpeggio and hands period and volume to the mixer voice. Speed and tick counter are shared by
// all voices, while the rest of the playing state lives in each Voice.
constexpr int PERIOD_COUNT = 85;
const DeltamusicPeriods<PERIOD_COUNT> PERIODS(true);

int period_at(int index) { return PERIODS.v[index < 0 ? 0 : index >= PERIOD_COUNT ? PERIOD_COUNT - 1 : index]; }

// Clears the playing state but keeps the mixer link and the track fields that load filled in. Each
// voice gets the empty instrument, so run_voice has a valid one before the first note.
void init(Dm2Song* song) {
  sidmon_song_reset(&song->base);
  song->base.speed = 5;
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

// Writes 64 samples, four per round with the high byte first, over the start of waveform 0. The
// state carries over between ticks: from 0, the first round gives 0xF093DC46, stored as -16, -109,
// -36 and 70.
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
    if (v.track_position >= v.track_length) v.track_position = v.loop_position;
    v.block_row = v.track[2 * v.track_position] * 16;
    v.transpose = (int8_t)v.track[2 * v.track_position + 1];
    v.track_position++;
  }
  int index = v.block_row + v.row_counter;
  // A row past the loaded blocks plays as an empty one, with no note and effect -1.
  const uint8_t* r = index < song->block_rows ? song->blocks + 4 * index : nullptr;
  int note = r ? r[0] : 0, instrument = r ? r[1] : 0, effect = r ? r[2] - 1 : -1, param = r ? r[3] : 0;
  if (note) {
    // run_voice enables the voice again at the end of this same tick, after pointer, length,
    // period and volume are set.
    sidmon_voice_set_enabled(mv, 0);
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
    v.wave_counter = 0;
    v.wave_position = 0;
    v.volume = 0;
    v.volume_index = 0;
    v.volume_sustain = 0;
  }
  switch (effect) {
    case 0: song->base.speed = param & 15; break;  // 0: a row every tick
    case 1: song->base.mixer->filter.led = param; break;
    // The bend is added to the period on every tick until another bend effect replaces it; a new
    // note does not clear it. A negative bend shortens the period and so raises the pitch.
    case 2: v.bend = -param; break;
    case 3: v.bend = param; break;
    case 4: v.portamento = param; break;
    case 5: v.volume_max = param & 63; break;
    case 6: sidmon_mixer_set_master(song->base.mixer, param); break;
    case 7: v.arpeggio_table = (param & 63) * 16; break;
    default: break;
  }
  v.row_counter = (v.row_counter + 1) & 15;
}

// Selects the next waveform. 0xFF is a jump whose target is the following byte, and a value such
// as 3 selects memory position 768. The guard ends tables whose jumps only lead to other jumps;
// the voice then keeps its waveform.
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
  // Must come before read_row: a new note overrides this with the sample's start, and the tick
  // after it switches to the repeat part.
  if (in->sampled) mv->sample_pointer = in->repeat_pointer, mv->sample_length = in->repeat_length;
  if (song->base.tick_counter == 0) {
    read_row(song, v);
    in = v.instrument;
  }
  if (!in->sampled) {
    if (v.wave_counter == 0) {
      // A speed of n gives a new waveform every n + 1 ticks.
      v.wave_counter = in->number;
      step_wave_table(v, in);
    } else {
      v.wave_counter--;
    }
  }
  const Triple& vib = in->vibrato[v.vibrato_index];
  v.vibrato_value += v.vibrato_reverse ? -vib.a : vib.a;
  // With speed 2, delay 3 and no bend, the value runs 2, 4, 6, 4, 2, 0 while the same entry stays
  // active.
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
      // The hold time comes from the entry just reached, although the index has already moved on.
      // Speed 60, level 200 and sustain 3 give 60, 120, 180, 200, then three held ticks.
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
  // -128 ends the table early and restarts it within the same tick, so 0, 4, 7, -128 plays 0, 4,
  // 7, 0, 4, 7.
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
  v.vibrato_value += v.bend - in->pitch_bend;
  sidmon_voice_set_period(mv, v.current_period + v.vibrato_value);
  int volume = (v.volume >> 2) & 63;
  sidmon_voice_set_volume(mv, volume < v.volume_max ? volume : v.volume_max);
  sidmon_voice_set_enabled(mv, 1);
}

}  // namespace

void deltamusic2_tick(TrackerSong* base) {
  if (!base->loaded) return;
  Dm2Song* song = reinterpret_cast<Dm2Song*>(base);
  make_noise(song);
  // A row comes every speed + 1 ticks, since the counter runs from speed down to 0.
  if (--base->tick_counter < 0) base->tick_counter = base->speed;
  for (Voice& v : song->voices) run_voice(song, v);
}

static void started(TrackerSong* base) {
  // sidmon_song_finish has reset the song after init ran, so the counter is set again; the first
  // tick then brings it to 0 and reads a row.
  base->tick_counter = 1;
  sidmon_mixer_set_master(base->mixer, 64);
}

TrackerSong* deltamusic2_create_song(const uint8_t* module, int size) {
  return sidmon_create_song<Dm2Song>(module, size, 2, load, init, started);
}
