// Test helpers: the kit tunes built for these tests, and a reference render.
#pragma once

#include "../common/test_files.h"
#include "api68.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<unsigned char> read_tune(const char* path) { return test_read_file(path); }

// What the library renders for the tune's track 1, in calls of `chunk` frames.
inline std::vector<short> reference_render(const std::vector<unsigned char>& tune, int frames, int chunk) {
  api68_init_t init{};
  init.alloc = std::malloc;
  init.free = std::free;
  api68_t* api = api68_init(&init);
  std::vector<short> out((size_t)frames * 2);
  if (api && api68_load_mem(api, tune.data(), (int)tune.size()) == 0) {
    api68_play(api, 1);
    for (int at = 0; at < frames; at += chunk) api68_process(api, &out[(size_t)at * 2], std::min(chunk, frames - at));
  }
  if (api) api68_shutdown(api);
  return out;
}

inline std::vector<int16_t> read_wav(const std::string& path) { return test_read_wav(path); }

inline std::vector<double> channel_of(const std::vector<int16_t>& stereo, int channel, size_t from = 0,
                                      size_t count = SIZE_MAX) {
  std::vector<double> out;
  for (size_t i = from; i < stereo.size() / 2 && out.size() < count; i++) out.push_back(stereo[i * 2 + channel]);
  return out;
}

inline double rms(const std::vector<double>& x) {
  double s = 0;
  for (double v : x) s += v * v;
  return x.empty() ? 0 : std::sqrt(s / (double)x.size());
}
