// The assembled test tunes (data/lib68-tests) and a helper that renders them.
#pragma once
#include "api68.h"
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

inline std::vector<uint8_t> read_tune(const char* name) {
  std::string path = std::string(LIB68_TEST_TUNES) + "/" + name + ".sc68";
  std::vector<uint8_t> data;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return data;
  uint8_t buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0) data.insert(data.end(), buf, buf + n);
  fclose(f);
  return data;
}

struct Player {
  api68_init_t init;
  api68_t* api = nullptr;
  std::vector<uint8_t> tune;
  explicit Player(const char* name, unsigned rate = 44100, api68_debug_t debug = nullptr, void* cookie = nullptr) {
    memset(&init, 0, sizeof(init));
    init.sampling_rate = rate;
    init.debug = debug;
    init.debug_cookie = cookie;
    api = api68_init(&init);
    tune = read_tune(name);
  }
  ~Player() { api68_shutdown(api); }
  bool start(int track = 1) {
    return api && !tune.empty() && api68_load_mem(api, tune.data(), (int)tune.size()) == 0 &&
           api68_play(api, track) == 0;
  }
  std::vector<int16_t> render(size_t frames, int chunk = 11025) {
    std::vector<int16_t> pcm(frames * 2);
    for (size_t done = 0; done < frames;) {
      int n = (int)(frames - done < (size_t)chunk ? frames - done : (size_t)chunk);
      api68_process(api, &pcm[done * 2], n);
      done += (size_t)n;
    }
    return pcm;
  }
};
