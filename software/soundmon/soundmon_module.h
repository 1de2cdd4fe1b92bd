// The SoundMon module as the player reads it: four voices, 15 instruments
// (8-bit samples or small synthesized waveforms shaped by 64-byte tables),
// patterns of 16 rows and a song of positions. All values big-endian.
//
// The module object keeps its own copy of the bytes: preparing it upgrades
// older versions and makes the sample bytes unsigned in place, which must
// never touch the program's embedded data.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SOUNDMON_INSTRUMENTS = 15;
constexpr int SOUNDMON_VOICES = 4;
constexpr int SOUNDMON_ROWS = 16;
constexpr size_t SOUNDMON_HEADER_BYTES = 512;
constexpr size_t SOUNDMON_POSITION_BYTES = 16;
constexpr size_t SOUNDMON_PATTERN_BYTES = 48;
constexpr size_t SOUNDMON_TABLE_BYTES = 64;
constexpr size_t SOUNDMON_RECORD_BYTES = 32;

struct SoundMonInstrument {
  int synth;
  char name[25];
  // Sample instrument (lengths in bytes).
  const uint8_t* data;
  uint32_t length, loop_start, loop_length;
  int volume;
  // Synth instrument: every field of its record, the waveform length in bytes.
  int waveform_table;
  const uint8_t* waveform;
  uint32_t waveform_length;
  int adsr_control, adsr_table, adsr_length, adsr_speed;
  int lfo_control, lfo_table, lfo_depth, lfo_length, lfo_delay, lfo_speed;
  int eg_control, eg_table, eg_length, eg_delay, eg_speed;
  int fx_control, fx_speed, fx_delay;
  int mod_control, mod_table, mod_speed, mod_delay, mod_length;
};

class SoundMonModule {
 public:
  // Copies size bytes of the module.
  SoundMonModule(const void* module, size_t size);
  virtual ~SoundMonModule();

  uint8_t* bytes = nullptr;
  size_t size = 0;
  const uint8_t* positions = nullptr;
  const uint8_t* patterns = nullptr;
  const uint8_t* tables = nullptr;
  const uint8_t* samples = nullptr;
  char title[27] = {};
  int song_length = 0;
  int table_count = 0;
  int pattern_count = 0;  // the highest pattern number of the song
  SoundMonInstrument instruments[SOUNDMON_INSTRUMENTS] = {};
  int converted = 0;
};

// 0 for a playable module, 1 when it is not one (no version-3 module after
// the version handling, or shorter than its header, song and patterns say).
// Preparing the same module again changes nothing more.
int soundmon_parse_module(SoundMonModule* m);
// Tag "V.3" and the version-2 synth records moved into version-3 form.
void soundmon_upgrade_v2(SoundMonModule* m);
// Every byte minus 128, modulo 256.
void soundmon_sign_convert(uint8_t* block, size_t length);
// One instrument from its 32-byte record; sample data and tables as given.
void soundmon_instrument_load(SoundMonModule* m, SoundMonInstrument* instrument, const uint8_t* record,
                              const uint8_t* sample_data, size_t sample_room);
// The pattern number (from 1; 0 none) of a voice at a song position.
int soundmon_pattern_of(const SoundMonModule* m, int position, int voice);
// Row `row` of pattern `pattern` (3 bytes), or null for a pattern the module
// does not hold (number 0 or above the highest).
const uint8_t* soundmon_pattern_row(const SoundMonModule* m, int pattern, int row);
// Byte `at` of synth table `table`, reading on into the tables that follow;
// 0 outside the module's tables.
int soundmon_table_byte(const SoundMonModule* m, int table, int at);

// Instrument queries by number 1..15; false for any other number or an
// instrument of the other kind.
const SoundMonInstrument* soundmon_instrument(const SoundMonModule* m, int number);
bool soundmon_sample_of(const SoundMonModule* m, int number, const uint8_t** data, uint32_t* length,
                        uint32_t* loop_start, uint32_t* loop_length, int* volume);
bool soundmon_waveform_of(const SoundMonModule* m, int number, const uint8_t** data, uint32_t* length);
bool soundmon_is_synth(const SoundMonModule* m, int number);
