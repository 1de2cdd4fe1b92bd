// Helpers of the second player's tests: fixture modules, a raw module builder
// for the loader's byte-level cases, and stepping the song tick by tick.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../common/test_files.h"
#include "xm2_internal.h"
#include "xm2_render.h"

inline std::vector<uint8_t> xm2t_read_file(const std::string& path) { return test_read_file(path); }

inline std::vector<uint8_t> xm2t_fixture(const char* name) {
  return xm2t_read_file(std::string(XM2_FIXTURE_DIR) + "/" + name + ".xm");
}

// Keeps the module bytes alive while the song is open for rendering.
struct Xm2Opened {
  std::vector<uint8_t> bytes;
  Xm2Song* song = nullptr;
};

inline Xm2Opened xm2t_open(const std::vector<uint8_t>& bytes) {
  Xm2Opened o;
  o.bytes = bytes;
  if (!o.bytes.empty()) o.song = xm2_render_open(o.bytes.data(), (int)o.bytes.size());
  return o;
}

inline Xm2Opened xm2t_open_fixture(const char* name) { return xm2t_open(xm2t_fixture(name)); }

// Runs the ticks left in the current row (the next tick is a row's tick 0).
inline void xm2t_finish_row(Xm2Song* s) {
  int n = 0;
  do s->tick_function(s);
  while (s->tick != 0 && ++n < 100000);
}

// Runs one tick.
inline void xm2t_tick(Xm2Song* s, int n = 1) {
  for (int i = 0; i < n; i++) s->tick_function(s);
}

// Raw module bytes, written field by field.
struct Xm2Raw {
  std::vector<uint8_t> b;
  void u8(int v) { b.push_back((uint8_t)v); }
  void u16(int v) { u8(v & 255); u8((v >> 8) & 255); }
  void u32(uint32_t v) { u16((int)(v & 0xFFFF)); u16((int)(v >> 16)); }
  void bytes(const void* p, size_t n) { b.insert(b.end(), (const uint8_t*)p, (const uint8_t*)p + n); }
  void zeros(size_t n) { b.insert(b.end(), n, 0); }

  // The module header: patterns and instruments follow.
  void header(int channels, const std::vector<int>& orders, int stored_patterns, int instruments, int flags = 1,
              int speed = 6, int bpm = 125) {
    bytes("Extended Module: ", 17);
    zeros(20);
    u8(0x1A);
    zeros(20);
    u16(0x0104);
    u32(276);
    u16((int)orders.size());
    u16(0);
    u16(channels);
    u16(stored_patterns);
    u16(instruments);
    u16(flags);
    u16(speed);
    u16(bpm);
    for (int i = 0; i < 256; i++) u8(i < (int)orders.size() ? orders[i] : 0);
  }
  void pattern(int rows, const std::vector<uint8_t>& packed) {
    u32(9);
    u8(0);
    u16(rows);
    u16((int)packed.size());
    bytes(packed.data(), packed.size());
  }
  // An instrument with one sample: its header fields and its stored bytes.
  void instrument(uint32_t length, uint32_t loop_start, uint32_t loop_length, int type,
                  const std::vector<uint8_t>& data, int volume = 64) {
    u32(263);
    zeros(22);
    u8(0);
    u16(1);
    u32(40);
    zeros(96);        // every note plays sample 0
    zeros(96);        // envelope points
    zeros(16);        // counts, types, vibrato, fadeout
    zeros(263 - 241);
    u32(length);
    u32(loop_start);
    u32(loop_length);
    u8(volume);
    u8(0);
    u8(type);
    u8(128);
    u8(0);
    zeros(23);
    bytes(data.data(), data.size());
  }
};
