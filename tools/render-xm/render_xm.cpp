// render-xm FILE.xm OUT.wav [--seconds S] [--layout 1|2|3] [--player 1|2]:
// renders a module through a player's own engine and mixer into a 16-bit stereo
// WAV file. Player 2 is the second XM player (its ring blocks at 44100 Hz);
// render-xm2 is the same tool with player 2 chosen.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "wav_file.h"
#include "xm2_render.h"
#include "xm_render.h"

#ifndef RENDER_XM_PLAYER
#define RENDER_XM_PLAYER 1
#endif


int main(int argc, char** argv) {
  const char* in_path = nullptr;
  const char* out_path = nullptr;
  double seconds = 30;
  int layout = 1;
  int player = RENDER_XM_PLAYER;
  for (int i = 1; i < argc; i++) {
    if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--layout") && i + 1 < argc) layout = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--player") && i + 1 < argc) player = std::atoi(argv[++i]);
    else if (!in_path) in_path = argv[i];
    else if (!out_path) out_path = argv[i];
    else in_path = nullptr, i = argc;
  }
  if (!in_path || !out_path || seconds < 0 || layout < 1 || layout > 3 || player < 1 || player > 2) {
    std::fprintf(stderr, "usage: render-xm FILE.xm OUT.wav [--seconds S] [--layout 1|2|3] [--player 1|2]\n");
    return 2;
  }
  FILE* f = std::fopen(in_path, "rb");
  if (!f) {
    std::fprintf(stderr, "render-xm: cannot read %s\n", in_path);
    return 1;
  }
  std::vector<uint8_t> data;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  uint32_t rate = 44100;
  std::vector<int16_t> pcm;
  uint32_t got = 0;
  if (player == 2) {
    if (!xm2_render_open(data.data(), (int)data.size())) {
      std::fprintf(stderr, "render-xm: %s is not a module the second player accepts\n", in_path);
      return 1;
    }
    uint32_t frames = (uint32_t)(seconds * rate);
    pcm.resize((size_t)frames * 2);
    got = (uint32_t)xm2_render_frames(pcm.data(), (int)frames);
    xm2_render_close();
  } else {
    if (!xm_render_open(data.data(), (uint32_t)data.size(), layout, 0)) {
      std::fprintf(stderr, "render-xm: %s is not a module the player accepts\n", in_path);
      return 1;
    }
    rate = xm_render_rate();
    uint32_t frames = (uint32_t)(seconds * rate);
    pcm.resize((size_t)frames * 2);
    got = (uint32_t)xm_render_frames(pcm.data(), (int)frames);
    xm_render_close();
  }
  if (!wav_file_write(out_path, (int)rate, 2, pcm.data(), (size_t)got * 2)) {
    std::fprintf(stderr, "render-xm: cannot write %s\n", out_path);
    return 1;
  }
  return 0;
}
