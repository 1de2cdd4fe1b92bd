// Delta Music 1.0 loader: track lists, blocks and instruments;
// sizes that point outside the module refuse it.
#include <cstring>

#include "deltamusic1_song.h"

namespace deltamusic1 {

// Checks the "ALL " tag, reads a 104-byte header of sizes, then walks the module with a running
// offset: four track lists, the row blocks and up to twenty instruments, each part starting where
// the one before it ends. Track and block bytes are copied into blocks taken through the song,
// while sample and waveform data goes into the mixer's memory, where the instrument keeps its
// position. A false return can leave the song partly filled. init must follow a successful load,
// since it sets the replay state around the track pointers stored here.
bool load(Dm1Song* song, ModuleStream* st) {
  if (!sidmon_stream_has(st, 0, 104) || std::memcmp(st->data, "ALL ", 4) != 0) return false;
  st->position = 4;
  uint32_t track_size[4], block_size, instrument_size[20];
  for (uint32_t& t : track_size) t = sidmon_stream_read_u32(st);
  block_size = sidmon_stream_read_u32(st);
  for (uint32_t& s : instrument_size) s = sidmon_stream_read_u32(st);
  int64_t at = 104;
  for (int v = 0; v < 4; v++) {
    // Four bytes is the least a list can hold, because next_entry treats its last two words as
    // loop entry and loop target.
    if (track_size[v] > (uint32_t)st->length || track_size[v] < 4 || !sidmon_stream_has(st, at, track_size[v]))
      return false;
    Voice& voice = song->voices[v];
    uint8_t* copy = static_cast<uint8_t*>(sidmon_song_block(&song->base, track_size[v], 1));
    if (!copy) return false;
    std::memcpy(copy, st->data + at, track_size[v]);
    voice.track = copy;
    // Index of the last word, not a count: a 12-byte list gives 5, so words 0 to 3 play, word 4 is
    // the loop entry and word 5 its target.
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
    // The fields read so far take 30 bytes; an unsampled instrument needs 48 more for its wave
    // table.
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
    // With 100 bytes of data, a loop at 80 for 40 is cut to 20, and one starting at 120 gets
    // length 0.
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

}  // namespace deltamusic1
