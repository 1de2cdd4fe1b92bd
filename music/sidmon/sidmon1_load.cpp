// SidMon 1 loader: finds the song behind the replay code by its code pattern
// and reads tracks, patterns, instruments, waveforms, wave lists and samples.
// Offsets that point outside the module refuse it.
#include "sidmon1_song.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// Locates the song from a code pattern, reads the table of eleven offsets in front of the base,
// and derives the counts of tracks, waveforms, rows and instruments from the distances between
// sections. The counts come first because the later readers use them to size their blocks and
// check their indexes. Samples come either from the module's sample block or from the three
// built-in ones, which are added to the instrument list. Rows are read after that, since their
// sample numbers are checked against the final instrument count.
const int BUILT_IN_LENGTHS[3] = {1166, 408, 908};

// The base position, or -1 when the code pattern is absent.
int find_base(ModuleStream* s, int* displacement) {
  // Only even positions are tried, and more than 8 bytes must remain, so the four words of the
  // pattern can be read without an overrun.
  for (int p = 0; s->length - p > 8; p += 2) {
    s->position = p;
    if (sidmon_stream_read_u16(s) != 0x41FA) continue;
    int d = sidmon_stream_read_u16(s);
    if (sidmon_stream_read_u16(s) != 0xD1E8 || sidmon_stream_read_u16(s) != 0xFFD4) continue;
    *displacement = d;
    // The displacement counts from the word that holds it: a match at 100 with displacement 0x1170
    // (4464) gives base 4566.
    return p + 2 + d;
  }
  return -1;
}

// Folds two displacements into the versions they are handled as, so later tests need only one
// value for each pair.
int version_of(int d) { return d == 0x0FEC ? 0x0FFA : d == 0x1466 ? 0x1444 : d; }

// Needs waveform_count to be set. The eleven values hold pairs for the two mixes: sources in 0 to
// 3, destinations in 4 and 5, speeds in 9 and 10.
bool read_settings(Sidmon1Song* song, ModuleStream* s, int at) {
  s->position = at;
  int v[11];
  // Counts and speeds beyond 16 bits are no real module's: they are capped
  // so that the tick's counters cannot overflow.
  for (int& x : v) {
    uint32_t value = sidmon_stream_read_u32(s);
    x = value > 0xFFFF ? 0xFFFF : (int)value;
  }
  if (s->overrun) return false;
  const int wf = song->waveform_count;
  for (int m = 0; m < 2; m++) {
    Sidmon1Mix& mix = song->mix[m];
    // A source beyond the last waveform becomes waveform 0, which is silent.
    mix.source1 = v[m] > wf ? 0 : v[m];
    mix.source2 = v[2 + m] > wf ? 0 : v[2 + m];
    mix.destination = v[4 + m];
    mix.speed = v[9 + m];
    // A bad destination also gets speed 0, unlike a bad source, which leaves the speed as read.
    if (mix.destination > wf) mix.destination = 0, mix.speed = 0;
  }
  song->settings_pattern_length = v[6];
  song->song_length = v[7];
  // A stored speed of 0 is replaced by 4.
  song->settings_speed = v[8] ? v[8] : 4;
  return true;
}

bool read_wave_lists(Sidmon1Song* song, ModuleStream* s, int at, int size) {
  int lists = song->waveform_count + 2;
  // Module data starts at list 1, so the 16 entries of list 0 are added before rounding up: 40
  // bytes need 56 entries, which makes 4 lists.
  int needed = (size + 16 + 15) / 16;
  if (needed > lists) lists = needed;
  song->wave_lists = static_cast<int*>(sidmon_song_block(&song->base, (int64_t)lists * 16, sizeof(int)));
  if (!song->wave_lists) return false;
  song->wave_list_count = lists;
  // Every list first gets a default that names its own number; the module's bytes then overwrite
  // the lists they reach.
  for (int k = 0; k < lists; k++) {
    int* list = song->wave_lists + 16 * k;
    list[0] = k;
    list[1] = 255;
    list[2] = 255;
    list[3] = 16;
  }
  s->position = at;
  for (int i = 0; i < size; i++) song->wave_lists[16 + i] = sidmon_stream_read_u8(s);
  return !s->overrun;
}

bool read_patterns(Sidmon1Song* song, ModuleStream* s, int base, int start, int end) {
  // With built-in samples the last offset is the marker 1, normally below the start, so the
  // pattern table may run to the end of the module.
  if (end < start) end = s->length - base;
  int most = (end - start) / 4;
  if (most < 1) most = 1;
  song->patterns = static_cast<int*>(sidmon_song_block(&song->base, most, sizeof(int)));
  if (!song->patterns) return false;
  // Entry 0 is not read from the module: it stays at row 0 from the zeroed block, and reading
  // starts 4 bytes in.
  song->pattern_count = 1;
  s->position = base + start + 4;
  while (song->pattern_count < most) {
    uint32_t offset = sidmon_stream_read_u32(s);
    if (s->overrun) return false;
    if (offset == 0) break;
    // Offsets are in bytes and a row takes 5, so offset 35 means row 7.
    int64_t row = offset / 5;
    if (row >= song->row_count) return false;
    song->patterns[song->pattern_count++] = (int)row;
  }
  return true;
}

void read_instrument(Sidmon1Song* song, ModuleStream* s, Sidmon1Instrument* in) {
  uint32_t wave = sidmon_stream_read_u32(s);
  // Values below 16 name a waveform and become 0 when the module lacks it; 16 and above name a
  // sample and are resolved later by read_samples or read_built_in.
  in->waveform = wave < 16 ? ((int)wave > song->waveform_count ? 0 : (int)wave) : (int)(wave > 0xFFFF ? 0xFFFF : wave);
  for (int& a : in->arpeggio) a = sidmon_stream_read_u8(s);
  in->attack_speed = sidmon_stream_read_u8(s);
  in->attack_max = sidmon_stream_read_u8(s);
  in->decay_speed = sidmon_stream_read_u8(s);
  in->decay_min = sidmon_stream_read_u8(s);
  in->sustain = sidmon_stream_read_u8(s);
  sidmon_stream_read_u8(s);
  in->release_speed = sidmon_stream_read_u8(s);
  in->release_min = sidmon_stream_read_u8(s);
  in->phase_shift = sidmon_stream_read_u8(s);
  in->phase_speed = sidmon_stream_read_u8(s);
  int finetune = sidmon_stream_read_u8(s);
  in->pitch_fall = sidmon_stream_read_s8(s);
  if (in->phase_shift > song->waveform_count) in->phase_shift = 0, in->phase_speed = 0;
  // In this version the byte read as finetune holds the pitch fall, which replaces the value read
  // after it, and there is no finetune.
  if (song->version == 0x1444) {
    in->pitch_fall = (int8_t)finetune;
    in->finetune = 0;
  } else {
    // The finetune is stored already multiplied by 67, so 3 becomes 201; values above 15 count as
    // 0.
    in->finetune = (finetune > 15 ? 0 : finetune) * 67;
  }
}

// The sample block: headers and data behind them.
bool read_samples(Sidmon1Song* song, ModuleStream* s, int block) {
  s->position = block;
  uint32_t header_size = sidmon_stream_read_u32(s);
  if (s->overrun || header_size > (uint32_t)s->length) return false;
  const int headers = (int)header_size / 32;
  // Sample numbers start at 16, so with 4 headers the highest valid number is 19.
  const int highest = headers + 15;
  const int64_t data = (int64_t)block + 4 + header_size;
  TrackerMixer* m = song->base.mixer;
  // Each instrument stores its own copy of its sample, so two that share one use the mixer memory
  // twice.
  for (int i = 1; i <= song->instrument_count; i++) {
    Sidmon1Instrument* in = &song->instruments[i];
    if (in->waveform < 16) continue;
    if (headers > 0 && in->waveform > highest) {
      in->waveform = 0;
      continue;
    }
    int64_t at = (int64_t)block + 4 + 32 * (int64_t)(in->waveform - 16);
    if (headers == 0 || !sidmon_stream_has(s, at, 32)) continue;  // stays empty
    s->position = (int)at;
    int64_t start = sidmon_stream_read_u32(s);
    int64_t loop = sidmon_stream_read_u32(s);
    int64_t end = sidmon_stream_read_u32(s);
    if (end < start || !sidmon_stream_has(s, data + start, 0)) return false;
    // Start 100, loop 300 and end 500 give a loop of 200 samples at offset 200. A loop of 0,
    // 99999, 199999 or at or past the end means no loop and gets a short default at offset 0.
    if (loop != 0 && loop != 99999 && loop != 199999 && loop < end) {
      in->loop_length = (int)(end - loop);
      in->loop_offset = (int)(loop - start);
    } else {
      in->loop_offset = 0;
      in->loop_length = song->version == 0x0FFA ? 2 : 4;
    }
    if (in->loop_offset < 0) return false;
    int64_t length = end - start;
    // A real loop always ends with the sample, so this only lengthens samples shorter than the
    // default loop: an empty one becomes 2 or 4 long.
    if (length < (int64_t)in->loop_length + in->loop_offset) length = (int64_t)in->loop_length + in->loop_offset;
    // Checked before the cast, so a huge 32-bit length cannot turn into a wrong int.
    if (length > SIDMON_MEMORY_SAMPLES) return false;
    in->length = (int)length;
    in->pointer = sidmon_mixer_store(m, s, in->length, (int)(data + start));
    if (m->full) return false;
    in->loop_pointer = in->loop_length > 5 && in->loop_offset != 0 ? in->pointer + in->loop_offset : 0;
  }
  return true;
}

// The three built-in samples behind the replay code's 0x4DFA word.
bool read_built_in(Sidmon1Song* song, ModuleStream* s) {
  int at = -1;
  for (int candidate : {1820, 1788}) {
    s->position = candidate;
    if (sidmon_stream_read_u16(s) == 0x4DFA) {
      at = candidate + 2;
      break;
    }
  }
  if (at < 0) return false;
  // Probing 1820 in a short module may have set overrun; without this, a match at 1788 would still
  // be refused below.
  s->overrun = 0;
  s->position = at;
  int n = sidmon_stream_read_u16(s);
  // The word is a displacement from its own position: found at 1820, with 500 behind it, the
  // samples start at 1822 + 500 = 2322.
  s->position = at + n;
  TrackerMixer* m = song->base.mixer;
  Sidmon1Instrument built[3] = {};
  for (int k = 0; k < 3; k++) {
    int length = BUILT_IN_LENGTHS[k];
    if (!sidmon_stream_has(s, s->position, length)) return false;
    Sidmon1Instrument& in = built[k];
    in.waveform = 16 + k;
    in.length = length;
    in.loop_length = 4;
    in.volume = 64;
    in.pointer = sidmon_mixer_store(m, s, length, -1);
    sidmon_stream_skip(s, length);
  }
  if (s->overrun) return false;
  // Module instruments that name sample 16 to 18 play the built-in ones.
  for (int i = 1; i <= song->instrument_count; i++) {
    Sidmon1Instrument* in = &song->instruments[i];
    if (in->waveform < 16) continue;
    if (in->waveform <= 18) {
      const Sidmon1Instrument& b = built[in->waveform - 16];
      in->pointer = b.pointer, in->length = b.length, in->loop_length = 4, in->loop_pointer = 0;
    } else {
      // Instruments above 18 have no data in such a module and become empty.
      in->length = 0;
    }
  }
  // The block made by sidmon1_load has room for these: slot 0, the module's instruments and three
  // more.
  for (int k = 0; k < 3; k++) song->instruments[song->instrument_count + 1 + k] = built[k];
  song->instrument_count += 3;
  return true;
}

}  // namespace

bool sidmon1_load(Sidmon1Song* song, ModuleStream* s) {
  int d = 0;
  const int base = find_base(s, &d);
  // The offset table takes 11 * 4 = 44 bytes directly before the base.
  if (base < 44 || base > s->length) return false;
  song->version = version_of(d);
  s->position = base - 44;
  int o[11];
  for (int& x : o) {
    uint32_t v = sidmon_stream_read_u32(s);
    // Anything beyond the module's length becomes -1, so the tests below can reject it without
    // overflow.
    x = v > (uint32_t)s->length ? -1 : (int)v;
  }
  // Every section must lie inside the module and follow the one before it
  // (the last entry is the sample block or 1).
  for (int i = 0; i < 10; i++)
    if (o[i] < 0 || !sidmon_stream_has(s, (int64_t)base + o[i], 0)) return false;
  // The first four offsets are the voices' track starts; they may come in any order after the
  // first but must not pass the instruments.
  for (int i = 1; i < 4; i++)
    if (o[i] < o[0] || o[i] > o[4]) return false;
  for (int i = 4; i < 9; i++)
    if (o[i + 1] < o[i]) return false;
  if (o[10] != 1 && (o[10] < 0 || !sidmon_stream_has(s, (int64_t)base + o[10], 4))) return false;

  song->track_count = (o[4] - o[0]) / 6;
  song->waveform_count = (o[6] - o[5]) / 32;
  song->row_count = (o[9] - o[8]) / 5;
  int instrument_bytes = o[5] - o[4];
  // Instruments take 32 bytes each, so 640 bytes make 20; from 2048 bytes on the count stays at
  // 63.
  song->instrument_count = instrument_bytes >= 2048 ? 63 : instrument_bytes / 32;
  if (song->track_count < 1 || song->row_count < 1) return false;
  if ((int64_t)song->instrument_count * 32 > instrument_bytes) return false;
  for (int v = 0; v < 4; v++) {
    song->voices[v].first_track = (o[v] - o[0]) / 6;
    if (song->voices[v].first_track >= song->track_count) return false;
  }

  TrackerMixer* m = song->base.mixer;
  // Waveform 0 is the 32 zero samples in front of the module's waveforms.
  m->fill = 32;
  // With 32 samples already taken, waveform n starts at memory position 32 * n.
  sidmon_mixer_store(m, s, song->waveform_count * 32, base + o[5]);
  if (!read_settings(song, s, base + o[6])) return false;
  if (!read_wave_lists(song, s, base + o[7], o[8] - o[7])) return false;

  song->rows = static_cast<Sidmon1Row*>(sidmon_song_block(&song->base, song->row_count, sizeof(Sidmon1Row)));
  if (!song->rows || !read_patterns(song, s, base, o[9], o[10])) return false;

  song->instruments = static_cast<Sidmon1Instrument*>(
      sidmon_song_block(&song->base, song->instrument_count + 4, sizeof(Sidmon1Instrument)));
  if (!song->instruments) return false;
  s->position = base + o[4];
  for (int i = 1; i <= song->instrument_count; i++) read_instrument(song, s, &song->instruments[i]);
  if (s->overrun) return false;
  if (o[10] == 1 ? !read_built_in(song, s) : !read_samples(song, s, base + o[10])) return false;

  s->position = base + o[8];
  for (int i = 0; i < song->row_count; i++) {
    Sidmon1Row& r = song->rows[i];
    r.note = sidmon_stream_read_u8(s);
    r.sample = sidmon_stream_read_u8(s);
    r.effect = sidmon_stream_read_u8(s);
    r.param = sidmon_stream_read_u8(s);
    r.lines = sidmon_stream_read_u8(s);
    if (song->version == 0x1444) {
      // Notes 1 to 254 are moved up by 469, so 10 becomes 479; 0 and 255 stay as they are.
      if (r.note >= 1 && r.note <= 254) r.note += 469;
      if (r.effect >= 1 && r.effect <= 254) r.effect += 469;
      if (r.sample >= 60) r.sample += song->instrument_count - 60;
    }
    // Instrument 0 is never filled from the module, so an unknown sample number leads to an empty
    // record.
    if (r.sample > song->instrument_count) r.sample = 0;
  }

  song->tracks = static_cast<Sidmon1Track*>(sidmon_song_block(&song->base, song->track_count, sizeof(Sidmon1Track)));
  if (!song->tracks) return false;
  // A track entry takes 6 bytes: a 32-bit pattern number, one skipped byte and a signed transpose.
  s->position = base + o[0];
  for (int i = 0; i < song->track_count; i++) {
    uint32_t pattern = sidmon_stream_read_u32(s);
    sidmon_stream_read_u8(s);
    int transpose = sidmon_stream_read_s8(s);
    song->tracks[i].pattern = pattern >= (uint32_t)song->pattern_count ? 0 : (int)pattern;
    song->tracks[i].transpose = transpose < -99 || transpose > 99 ? 0 : transpose;
  }
  // Catches what was not tested earlier: rows or tracks cut off by the end of the module, and
  // waveforms or built-in samples that did not fit the mixer memory.
  if (s->overrun || m->full) return false;

  if (song->version == 0x1170) song->mix[0].speed = song->mix[1].speed = 0;
  const bool plain = song->version == 0x1170 || song->version == 0x11C6 || song->version == 0x1444;
  song->wave_negate = song->line_reset = plain ? 0 : 1;
  return true;
}
