// The module kit: writes XM modules from a text description. Records of the
// module as the description builds them, before they are written as XM.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct XmwSample {
  std::string name;
  std::vector<int32_t> values;   // sample values, 8-bit (-128..127) or 16-bit range
  std::vector<uint8_t> raw;      // stored bytes given directly (deltas), replaces values
  int bits = 8;
  int loop_kind = 0;             // 0 none, 1 forward, 2 ping-pong, 3 the fourth kind
  uint32_t loop_start = 0;
  uint32_t loop_length = 0;
  int volume = 64;
  int finetune = 0;
  int panning = 128;
  int relative_note = 0;
  int pack4 = 0;                 // 4-bit delta packing (0xAD)
  int64_t length_override = -1;  // header length in samples, when it should lie
};

struct XmwEnvelope {
  std::vector<std::pair<int, int>> points;
  int sustain = -1;
  int loop_start = -1;
  int loop_end = -1;
  int on = 0;
};

struct XmwInstrument {
  std::string name;
  std::vector<XmwSample> samples;
  uint8_t note_map[96] = {0};
  XmwEnvelope volume;
  XmwEnvelope panning;
  int fadeout = 0;
  int vib_type = 0, vib_sweep = 0, vib_depth = 0, vib_rate = 0;
};

struct XmwCell {
  uint8_t note = 0, instrument = 0, volume = 0, effect = 0, param = 0;
};

struct XmwPattern {
  int rows = 64;
  int empty = 0;                 // written with packed size 0
  std::vector<XmwCell> cells;    // rows x channels
};

struct XmwModule {
  std::string name = "untitled";
  int channels = 4;
  int speed = 6;
  int bpm = 125;
  int linear = 1;
  int restart = 0;
  std::vector<int> orders;
  int stored_patterns = -1;      // how many patterns are written; -1 = all defined
  std::vector<XmwPattern> patterns;
  std::vector<XmwInstrument> instruments;
};

// Fills a sample from a synthesis description (key=value words).
bool xmw_synth(XmwSample* s, const std::vector<std::string>& words, std::string* error);
// Reads a module description; false with a message naming the line on error.
bool xmw_parse(const std::string& text, XmwModule* m, std::string* error);
// The XM file image of the module.
std::vector<uint8_t> xmw_write(const XmwModule& m);
