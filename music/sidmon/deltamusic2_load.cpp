// Delta Music 2.0 loader: arpeggio tables, track lists, blocks,
// instruments, waveforms and samples; offsets outside the module refuse it.
#include <cstring>

#include "deltamusic2_song.h"

namespace deltamusic2 {

// Walks the module front to back, finding each section from the size of the one before, and copies
// what the replay needs into blocks the song owns or into the mixer's sample memory. Instruments
// take two passes: the first reads their records, the second sets their pointers, which is
// possible only once the samples are stored. A false return can leave the song partly filled;
// sidmon_create_song then skips init and does not set loaded.
bool load(Dm2Song* song, ModuleStream* st) {
  if (!sidmon_stream_has(st, 3014, 4 + 1024 + 16) || std::memcmp(st->data + 3014, ".FNL", 4) != 0) return false;
  std::memcpy(song->arpeggios, st->data + 3018, 1024);
  st->position = 4042;
  int64_t lists = 0;
  int loop[4], length[4];
  for (int v = 0; v < 4; v++) {
    // Both values are in bytes and a track entry takes two, block number and transpose, so 24
    // bytes make 12 entries.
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
    voice.track = copy + 2 * start;
    voice.track_start = start;
    voice.track_length = length[v];
    // A loop point at or past the end of the list becomes entry 0, so the wrap in read_row lands
    // on a valid entry whenever the list is not empty.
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
  st->position = (int)offsets_at + 254;
  // The word at byte 254 is the size of the instrument data and also marks unused entries. The 127
  // words before it belong to instruments 1 to 127; instrument 0 has no word and sits at offset 0.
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
    if (offsets[i] == end_mark && i > 0) continue;  // not an instrument: made empty below
    // A record takes 88 bytes: 6 for the lengths, 30 for the two envelopes, 4 for bend, mode and
    // number, 48 for the wave table.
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
  const int64_t waves_at = instruments_at + end_mark;
  // Clamping to the end makes the next read set overrun, which refuses the module.
  st->position = (int)(waves_at < st->length ? waves_at : st->length);
  uint32_t wave_size = sidmon_stream_read_u32(st);
  TrackerMixer* m = song->base.mixer;
  if (st->overrun || !sidmon_stream_has(st, st->position, wave_size)) return false;
  // At least the 64 noise samples sit at the start of the memory.
  sidmon_mixer_store(m, st, (int)wave_size, st->position);
  // make_noise rewrites positions 0 to 63 on every tick, so samples must start behind them even
  // when the module has less waveform data.
  if (m->fill < 64) m->fill = 64;
  const int64_t table_at = (int64_t)st->position + wave_size + 64;
  if (!sidmon_stream_has(st, table_at, 32)) return false;
  st->position = (int)table_at;
  uint32_t sample_offsets[8];
  for (uint32_t& o : sample_offsets) o = sidmon_stream_read_u32(st);
  const int samples_at = st->position;
  const int sample_bytes = st->length - samples_at;
  const int samples = sidmon_mixer_store(m, st, sample_bytes, samples_at);
  if (m->full) return false;
  song->empty.length = 2;
  song->empty.repeat_length = 2;
  song->empty.sampled = 1;
  song->empty.pointer = song->empty.repeat_pointer = m->fill;
  for (int i = 0; i <= song->last_instrument; i++) {
    Instrument& in = song->instruments[i];
    if (i > 0 && offsets[i] == end_mark) {
      in = song->empty;
    } else if (in.sampled) {
      uint32_t o = sample_offsets[in.number & 7];
      if (o > (uint32_t)sample_bytes) o = 0;
      in.pointer = samples + (int)o;
      // With 1000 sample bytes, offset 900 and length 200, the length is cut to 100.
      if ((int64_t)o + in.length > sample_bytes) in.length = sample_bytes - (int)o;
      // A repeat that leaves the sample is replaced by the whole sample: start 60 plus 50 exceeds
      // 100, so all 100 repeat.
      if (in.repeat_start + in.repeat_length > in.length) in.repeat_start = 0, in.repeat_length = in.length;
      in.repeat_pointer = in.pointer + in.repeat_start;
    } else {
      in.pointer = 0;
      if (in.length > 256) in.length = 256;
    }
  }
  return true;
}

}  // namespace deltamusic2
