// SidMon 2 loader: the header, tracks, instruments, tables, sample headers
// and packed patterns. Sizes and offsets that point outside the module
// refuse it.
#include <cstring>

#include "sidmon2_song.h"

namespace sidmon2 {

namespace {

const char SIGNATURE[] = "SIDMON II - THE MIDI VERSION";

// Room for n items of T. The result can be null, so callers test it before use.
template <typename T>
T* block(Sm2Song* song, int64_t n) {
  return static_cast<T*>(sidmon_song_block(&song->base, n, sizeof(T)));
}

void read_list(ModuleStream* st, List* l) {
  // Lists start on multiples of 16, so a stored 3 means table index 48.
  l->start = sidmon_stream_read_u8(st) * 16;
  l->length = sidmon_stream_read_u8(st);
  l->speed = sidmon_stream_read_u8(st);
  l->delay = sidmon_stream_read_u8(st);
}

// Decodes the packed rows; `starts` gets, for each byte offset, the first
// row decoded at or after it.
bool decode_rows(Sm2Song* song, const uint8_t* data, int size, int* starts) {
  // A row takes at least one byte, so size rows are enough; the extra one keeps the request above
  // zero for empty data.
  song->rows = block<Row>(song, size + 1);
  if (!song->rows) return false;
  int p = 0, n = 0, marked = 0;
  while (p < size) {
    while (marked <= p) starts[marked++] = n;
    Row r = EMPTY_ROW;
    // Past the end of the data this yields 0 without moving on, so a row cut short is completed
    // with zeros.
    auto next = [&](int& into) { into = p < size ? data[p++] : 0; };
    int b0;
    next(b0);
    // The first byte picks the form: 0 brings effect and parameter, 0x80 and up only a wait, 0x70
    // to 0x7F an effect with its parameter, and anything else a note. After a note the second byte
    // is judged in a similar way, and below 0x70 it is a sample.
    if (b0 == 0) {
      next(r.effect), next(r.param);
    } else if (b0 >= 0x80) {
      // Waits are stored inverted: 0xFF is 0 and 0xFE is 1.
      r.wait = (uint8_t)~b0;
    } else if (b0 >= 0x70) {
      r.effect = b0, next(r.param);
    } else {
      r.note = b0;
      int b1;
      next(b1);
      if (b1 >= 0x80) {
        r.wait = (uint8_t)~b1;
      } else if (b1 >= 0x70) {
        r.effect = b1, next(r.param);
      } else {
        r.sample = b1;
        int b2;
        next(b2);
        if (b2 >= 0x80)
          r.wait = (uint8_t)~b2;
        else
          r.effect = b2, next(r.param);
      }
    }
    // For the bytes 18 FE 19 02 FF in hex, row 0 is note 0x18 with wait 1 and row 1 is note 0x19
    // with sample 2. The starts are then 0, 1, 1, 2, 2, 2, where the last entry stands for the end
    // of the data.
    song->rows[n++] = r;
  }
  while (marked <= size) starts[marked++] = n;
  song->row_count = n;
  return true;
}

}  // namespace

// Reads the module in file order, with each section's position following from the sizes before it.
// A false return can leave the song partly filled.
bool load(Sm2Song* song, ModuleStream* st) {
  if (!sidmon_stream_has(st, 58, 28) || std::memcmp(st->data + 58, SIGNATURE, 28) != 0) return false;
  st->position = 2;
  song->song_length = sidmon_stream_read_u8(st) + 1;
  song->base.speed = sidmon_stream_read_u8(st);
  // The header gives the size of the sample headers in bytes, and each takes 64.
  song->sample_count = sidmon_stream_read_u16(st) >> 6;
  st->position = 14;
  uint32_t entries = sidmon_stream_read_u32(st);
  st->position = 26;
  uint32_t instrument_size = sidmon_stream_read_u32(st), wave_size = sidmon_stream_read_u32(st);
  uint32_t arpeggio_size = sidmon_stream_read_u32(st), vibrato_size = sidmon_stream_read_u32(st);
  st->position = 50;
  uint32_t pattern_size = sidmon_stream_read_u32(st);
  // Testing the sizes before the first allocation keeps a damaged header from asking for huge
  // blocks, and lets the later casts to int keep their values.
  const uint32_t limit = (uint32_t)st->length;
  if (entries > limit || instrument_size > limit || wave_size > limit || arpeggio_size > limit ||
      vibrato_size > limit || pattern_size > limit)
    return false;
  // The track list of each voice holds one entry per position.
  song->track_length = song->song_length;
  // The replay reads entry voice * track_length + position, so 20 positions need at least 80
  // entries.
  if ((int64_t)song->track_length * 4 > entries) return false;
  st->position = 90;
  if (!sidmon_stream_has(st, 90, (int64_t)entries * 3)) return false;
  song->track_patterns = block<uint8_t>(song, entries);
  song->track_transposes = block<int8_t>(song, entries);
  song->track_instrument_transposes = block<int8_t>(song, entries);
  if (!song->track_patterns || !song->track_transposes || !song->track_instrument_transposes) return false;
  // The highest pattern number in use decides how many pattern offsets are read further down.
  int highest = 0;
  for (uint32_t i = 0; i < entries; i++) {
    song->track_patterns[i] = (uint8_t)sidmon_stream_read_u8(st);
    if (song->track_patterns[i] > highest) highest = song->track_patterns[i];
  }
  for (uint32_t i = 0; i < entries; i++) song->track_transposes[i] = (int8_t)sidmon_stream_read_s8(st);
  for (uint32_t i = 0; i < entries; i++) song->track_instrument_transposes[i] = (int8_t)sidmon_stream_read_s8(st);

  song->instrument_count = (int)(instrument_size / 32);
  song->instruments = block<Instrument>(song, song->instrument_count + 1);
  if (!song->instruments) return false;
  // Entry 0 is not read from the module; the replay falls back to it for numbers out of range.
  for (int i = 1; i <= song->instrument_count; i++) {
    Instrument& in = song->instruments[i];
    int at = st->position;
    read_list(st, &in.wave);
    read_list(st, &in.arpeggio);
    read_list(st, &in.vibrato);
    in.bend_speed = sidmon_stream_read_s8(st);
    in.bend_delay = sidmon_stream_read_u8(st);
    sidmon_stream_skip(st, 2);
    in.attack_max = sidmon_stream_read_u8(st);
    in.attack_speed = sidmon_stream_read_u8(st);
    in.decay_min = sidmon_stream_read_u8(st);
    in.decay_speed = sidmon_stream_read_u8(st);
    in.sustain = sidmon_stream_read_u8(st);
    in.release_min = sidmon_stream_read_u8(st);
    in.release_speed = sidmon_stream_read_u8(st);
    // The fields fill fewer than the 32 bytes of a record, so the position is set to the next one.
    st->position = at + 32;
  }
  st->position = 90 + (int)entries * 3 + (int)instrument_size;
  song->wave_table_size = (int)wave_size;
  song->arpeggio_size = (int)arpeggio_size;
  song->vibrato_size = (int)vibrato_size;
  song->wave_table = block<uint8_t>(song, wave_size);
  song->arpeggio_table = block<int8_t>(song, arpeggio_size);
  song->vibrato_table = block<int8_t>(song, vibrato_size);
  if (!song->wave_table || !song->arpeggio_table || !song->vibrato_table) return false;
  sidmon_stream_read_bytes(st, song->wave_table, (int)wave_size);
  sidmon_stream_read_bytes(st, reinterpret_cast<uint8_t*>(song->arpeggio_table), (int)arpeggio_size);
  sidmon_stream_read_bytes(st, reinterpret_cast<uint8_t*>(song->vibrato_table), (int)vibrato_size);

  song->samples = block<Sample>(song, song->sample_count);
  if (!song->samples) return false;
  int64_t total = 0;
  for (int i = 0; i < song->sample_count; i++) {
    Sample& s = song->samples[i];
    sidmon_stream_skip(st, 4);
    // Lengths and offsets are stored in 16-bit words and doubled to bytes.
    s.length = sidmon_stream_read_u16(st) * 2;
    int loop_start = sidmon_stream_read_u16(st) * 2;
    s.loop_length = sidmon_stream_read_u16(st) * 2;
    s.negation_start = sidmon_stream_read_u16(st) * 2;
    s.negation_length = sidmon_stream_read_u16(st) * 2;
    s.negation_speed = sidmon_stream_read_u16(st);
    s.negation_direction = sidmon_stream_read_u16(st);
    s.negation_step = sidmon_stream_read_s16(st);
    s.negation_position = (int)(sidmon_stream_read_u32(st) & 0xFFFFF);
    s.negation_counter = sidmon_stream_read_u16(st);
    sidmon_stream_skip(st, 6 + 32);
    // Samples lie back to back in mixer memory: lengths of 1000 and 400 give pointers 0 and 1000.
    // The running total is tested on each pass, before it is used as the next pointer.
    s.pointer = (int)total;
    s.loop_pointer = s.pointer + loop_start;
    total += s.length;
    if (total > SIDMON_MEMORY_SAMPLES) return false;
  }
  if (st->overrun) return false;

  song->pattern_count = highest + 1;
  song->pattern_rows = block<int>(song, song->pattern_count);
  int* offsets = block<int>(song, song->pattern_count);
  if (!song->pattern_rows || !offsets) return false;
  for (int i = 0; i < song->pattern_count; i++) offsets[i] = sidmon_stream_read_u16(st);
  const int data_at = st->position;
  if (st->overrun || !sidmon_stream_has(st, data_at, pattern_size)) return false;
  int* starts = block<int>(song, (int64_t)pattern_size + 1);
  if (!starts) return false;
  if (!decode_rows(song, st->data + data_at, (int)pattern_size, starts)) return false;
  for (int i = 0; i < song->pattern_count; i++) {
    // An offset equal to the size is allowed, because starts has one entry more; it leads to the
    // row count, where the replay finds only empty rows.
    if (offsets[i] > (int)pattern_size) return false;
    song->pattern_rows[i] = starts[offsets[i]];
  }
  int sample_data = data_at + (int)pattern_size;
  // Sample data begins at an even offset, so an end at 1001 moves to 1002.
  if (sample_data & 1) sample_data++;
  if (!sidmon_stream_has(st, sample_data, 0)) return false;
  TrackerMixer* m = song->base.mixer;
  sidmon_mixer_store(m, st, (int)total, sample_data);
  if (m->full) return false;
  // Negation ranges stay inside their samples.
  for (int i = 0; i < song->sample_count; i++) {
    Sample& s = song->samples[i];
    if (s.negation_start + s.negation_length > s.length) s.negation_length = 0;
    // Direction 0 makes the replay's negate return before it touches sample memory.
    if (s.negation_length == 0) s.negation_direction = 0;
  }
  return true;
}

}  // namespace sidmon2
