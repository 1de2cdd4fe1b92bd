// Helpers of the XM tests: fixture modules and stepping the engine.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../common/test_files.h"
#include "xm_internal.h"
#include "xm_render.h"

inline std::vector<uint8_t> xm_read_file(const std::string& path) { return test_read_file(path); }

inline std::vector<uint8_t> xm_fixture(const char* name) {
  return xm_read_file(std::string(XM_FIXTURE_DIR) + "/" + name + ".xm");
}

// Keeps the module bytes alive while the player reads them.
struct XmOpened {
  std::vector<uint8_t> bytes;
  int ok = 0;
};

inline XmOpened xm_open_fixture(const char* name, int layout = 1, int play_once = 0) {
  XmOpened o;
  o.bytes = xm_fixture(name);
  if (!o.bytes.empty()) o.ok = xm_render_open(o.bytes.data(), (uint32_t)o.bytes.size(), layout, play_once);
  return o;
}

// Runs engine ticks until `count` rows have started; returns (order, row) of each.
inline std::vector<std::pair<int, int>> xm_row_starts(int count, int max_ticks = 100000) {
  std::vector<std::pair<int, int>> rows;
  for (int t = 0; t < max_ticks && (int)rows.size() < count; t++) {
    bool starts = xm_offline.song.tick == 0;
    xm_engine_tick(&xm_offline);
    if (starts) rows.push_back({xm_offline.song.order, xm_offline.song.row});
  }
  return rows;
}

// Runs ticks until the next row start (not running it); returns the ticks run.
inline int xm_ticks_of_row() {
  int n = 0;
  do {
    xm_engine_tick(&xm_offline);
    n++;
  } while (xm_offline.song.tick != 0 && n < 100000);
  return n;
}
