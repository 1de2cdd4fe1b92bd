// Reading and preparing a SoundMon module: the version check and in-place
// upgrade, the layout of song, patterns, tables and samples, the instruments.
#include "soundmon_module.h"

#include <cstdlib>
#include <cstring>

namespace {

// Takes a private copy of a module, brings it to one format and finds its sections, which follow
// each other as header, song positions, patterns, tables and samples. soundmon_parse_module does
// the work and returns 0 on success, 1 on rejection; the lookup functions below it are meant for a
// parsed module and answer bad numbers with 0, null or false. Patterns, tables, samples and
// instrument data are all pointers into the same bytes, so they die with the module.
int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

// How far the module's bytes reach from `at` (0 past the end).
size_t room_from(const SoundMonModule* m, size_t at) { return at < m->size ? m->size - at : 0; }

}  // namespace

SoundMonModule::SoundMonModule(const void* module, size_t module_size) {
  if (!module || !module_size) return;
  bytes = (uint8_t*)std::malloc(module_size);
  if (!bytes) return;
  // Parsing rewrites the bytes in place, so it needs this copy to leave the caller's module
  // unchanged.
  std::memcpy(bytes, module, module_size);
  size = module_size;
}

SoundMonModule::~SoundMonModule() { std::free(bytes); }

void soundmon_sign_convert(uint8_t* block, size_t length) {
  // Maps signed to unsigned samples: 0 becomes 128 and -128 becomes 0. A second pass would undo
  // the first, hence the converted flag in soundmon_parse_module.
  for (size_t i = 0; i < length; ++i) block[i] = (uint8_t)(block[i] - 128);
}

void soundmon_upgrade_v2(SoundMonModule* m) {
  uint8_t* b = m->bytes;
  // Only three bytes are written, because byte 29 holds the table count. The new tag also keeps a
  // second parse from upgrading again.
  std::memcpy(b + 26, "V.3", 3);
  for (int n = 0; n < SOUNDMON_INSTRUMENTS; ++n) {
    uint8_t* r = b + 32 + SOUNDMON_RECORD_BYTES * n;
    if (r[0] != 0xFF) continue;
    r[31] = 0;
    // The volume is saved before byte 25 is cleared below. The order of all these moves matters:
    // each source is read before it is overwritten.
    r[29] = r[25];
    r[14] = r[15];
    r[15] = r[16];
    r[16] = r[17];
    r[17] = r[18];
    r[18] = r[20];
    r[19] = r[21];
    r[20] = r[23];
    r[30] = 0;
    r[28] = 0;
    // The old record has no fx or mod settings, so both get control 0 and speed 1.
    r[27] = 1;
    r[26] = 0;
    r[25] = 0;
    r[21] = r[24];
    r[22] = 0;
    r[23] = 1;
    r[24] = 0;
  }
}

void soundmon_instrument_load(SoundMonModule* m, SoundMonInstrument* in, const uint8_t* r,
                              const uint8_t* sample_data, size_t sample_room) {
  *in = SoundMonInstrument{};
  if (r[0] != 0xFF) {
    std::memcpy(in->name, r, 24);
    in->name[24] = 0;
    // Lengths beyond the module's bytes are cut to what it holds, and the
    // loop to the sample.
    uint32_t length = (uint32_t)be16(r + 24) * 2;
    if (length > sample_room) length = (uint32_t)sample_room;
    uint32_t loop_start = (uint32_t)be16(r + 26), loop_length = (uint32_t)be16(r + 28) * 2;
    // The start is cut first so the subtraction below cannot wrap. With length 1000 and start 900,
    // a loop of 200 bytes is cut to 100.
    if (loop_start > length) loop_start = length;
    if (loop_length > length - loop_start) loop_length = length - loop_start;
    in->data = sample_data;
    in->length = length;
    in->loop_start = loop_start;
    in->loop_length = loop_length;
    in->volume = be16(r + 30);
    return;
  }
  in->synth = 1;
  in->waveform_table = r[1];
  in->waveform_length = (uint32_t)be16(r + 2) * 2;
  in->adsr_control = r[4];
  in->adsr_table = r[5];
  in->adsr_length = be16(r + 6);
  in->adsr_speed = r[8];
  in->lfo_control = r[9];
  in->lfo_table = r[10];
  in->lfo_depth = r[11];
  in->lfo_length = be16(r + 12);
  in->lfo_delay = r[14];
  in->lfo_speed = r[15];
  in->eg_control = r[16];
  in->eg_table = r[17];
  in->eg_length = be16(r + 18);
  in->eg_delay = r[20];
  in->eg_speed = r[21];
  in->fx_control = r[22];
  in->fx_speed = r[23];
  in->fx_delay = r[24];
  in->mod_control = r[25];
  in->mod_table = r[26];
  in->mod_speed = r[27];
  in->mod_delay = r[28];
  in->volume = r[29];
  in->mod_length = be16(r + 30);
  // The waveform plays from its table on; it may run on into the tables
  // that follow, but never past the last.
  const size_t table_bytes = (size_t)m->table_count * SOUNDMON_TABLE_BYTES;
  const size_t start = (size_t)in->waveform_table * SOUNDMON_TABLE_BYTES;
  if (start >= table_bytes) {
    // A voice without data renders as silence.
    in->waveform = nullptr;
    in->waveform_length = 0;
  } else {
    in->waveform = m->tables + start;
    if (in->waveform_length > table_bytes - start) in->waveform_length = (uint32_t)(table_bytes - start);
  }
}

int soundmon_parse_module(SoundMonModule* m) {
  if (!m->bytes || m->size < SOUNDMON_HEADER_BYTES) return 1;
  uint8_t* b = m->bytes;
  // Copying four bytes includes the terminator, which sets byte 29, the table count, to 0.
  if (!std::memcmp(b + 26, "BPSM", 4)) std::memcpy(b + 26, "V.3", 4);
  if (!std::memcmp(b + 26, "V.2", 3)) soundmon_upgrade_v2(m);
  std::memcpy(m->title, b, 26);
  m->title[26] = 0;
  if (std::memcmp(b + 26, "V.3", 3)) return 1;

  m->table_count = b[29];
  m->song_length = be16(b + 30);
  if (m->song_length == 0) return 1;
  const size_t positions_end = SOUNDMON_HEADER_BYTES + (size_t)m->song_length * SOUNDMON_POSITION_BYTES;
  if (positions_end > m->size) return 1;
  m->positions = b + SOUNDMON_HEADER_BYTES;
  m->pattern_count = 0;
  // The pattern count is not stored, so it is taken from the highest number the song uses;
  // patterns count from 1.
  for (int p = 0; p < m->song_length; ++p)
    for (int v = 0; v < SOUNDMON_VOICES; ++v)
      if (soundmon_pattern_of(m, p, v) > m->pattern_count) m->pattern_count = soundmon_pattern_of(m, p, v);
  const size_t patterns_end = positions_end + (size_t)m->pattern_count * SOUNDMON_PATTERN_BYTES;
  const size_t tables_end = patterns_end + (size_t)m->table_count * SOUNDMON_TABLE_BYTES;
  // Patterns and tables must be complete, while samples may be cut short later.
  if (tables_end > m->size) return 1;
  m->patterns = b + positions_end;
  m->tables = b + patterns_end;
  m->samples = b + tables_end;

  if (!m->converted) soundmon_sign_convert(b + patterns_end, tables_end - patterns_end);
  size_t at = tables_end;
  for (int n = 0; n < SOUNDMON_INSTRUMENTS; ++n) {
    SoundMonInstrument* in = &m->instruments[n];
    // Samples lie back to back in instrument order, so each start depends on the lengths before
    // it. The tables must already be located, as synth instruments point into them.
    soundmon_instrument_load(m, in, b + 32 + SOUNDMON_RECORD_BYTES * n, b + (at < m->size ? at : m->size),
                             room_from(m, at));
    // A synth instrument has no sample bytes, so the offset stays.
    if (in->synth) continue;
    if (!m->converted) soundmon_sign_convert(b + at, in->length);
    at += in->length;
  }
  m->converted = 1;
  return 0;
}

int soundmon_pattern_of(const SoundMonModule* m, int position, int voice) {
  // The 0 returned here is no valid pattern, and soundmon_pattern_row answers it with null.
  if (position < 0 || position >= m->song_length || voice < 0 || voice >= SOUNDMON_VOICES) return 0;
  return be16(m->positions + SOUNDMON_POSITION_BYTES * position + 4 * voice);
}

const uint8_t* soundmon_pattern_row(const SoundMonModule* m, int pattern, int row) {
  if (pattern < 1 || pattern > m->pattern_count || row < 0 || row >= SOUNDMON_ROWS) return nullptr;
  // A row takes 3 bytes: pattern 2, row 5 lies 15 bytes into the second pattern.
  return m->patterns + (size_t)(pattern - 1) * SOUNDMON_PATTERN_BYTES + 3 * row;
}

int soundmon_table_byte(const SoundMonModule* m, int table, int at) {
  if (table < 0 || at < 0) return 0;
  size_t i = (size_t)table * SOUNDMON_TABLE_BYTES + (size_t)at;
  // An offset may run on into the following tables; only the end of the last one limits it.
  return i < (size_t)m->table_count * SOUNDMON_TABLE_BYTES ? m->tables[i] : 0;
}

const SoundMonInstrument* soundmon_instrument(const SoundMonModule* m, int number) {
  return number >= 1 && number <= SOUNDMON_INSTRUMENTS ? &m->instruments[number - 1] : nullptr;
}

bool soundmon_is_synth(const SoundMonModule* m, int number) {
  const SoundMonInstrument* in = soundmon_instrument(m, number);
  return in && in->synth;
}

bool soundmon_sample_of(const SoundMonModule* m, int number, const uint8_t** data, uint32_t* length,
                        uint32_t* loop_start, uint32_t* loop_length, int* volume) {
  const SoundMonInstrument* in = soundmon_instrument(m, number);
  // On false the outputs are left as they were.
  if (!in || in->synth) return false;
  *data = in->data;
  *length = in->length;
  *loop_start = in->loop_start;
  *loop_length = in->loop_length;
  *volume = in->volume;
  return true;
}

bool soundmon_waveform_of(const SoundMonModule* m, int number, const uint8_t** data, uint32_t* length) {
  const SoundMonInstrument* in = soundmon_instrument(m, number);
  if (!in || !in->synth) return false;
  *data = in->waveform;
  *length = in->waveform_length;
  // True does not promise data: a waveform table out of range gives null and length 0.
  return true;
}
