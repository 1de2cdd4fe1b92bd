// The automation mode's WAV output.
#include "audio_wav.h"

#include <cstring>

namespace {

void put32(uint8_t* p, uint32_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
  p[2] = (uint8_t)(v >> 16);
  p[3] = (uint8_t)(v >> 24);
}

void put16(uint8_t* p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}

void write_header(WavWriter* w) {
  uint8_t h[44];
  uint64_t data_bytes64 = w->frames * 4;
  uint32_t data_bytes = data_bytes64 > 0xFFFFFFD3u ? 0xFFFFFFD3u : (uint32_t)data_bytes64;
  std::memcpy(h, "RIFF", 4);
  put32(h + 4, 36 + data_bytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  put32(h + 16, 16);
  put16(h + 20, 1);
  put16(h + 22, 2);
  put32(h + 24, 44100);
  put32(h + 28, 44100 * 4);
  put16(h + 32, 4);
  put16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  put32(h + 40, data_bytes);
  std::fseek(w->file, 0, SEEK_SET);
  std::fwrite(h, 1, sizeof h, w->file);
  std::fseek(w->file, 0, SEEK_END);
}

}  // namespace

bool wav_open(WavWriter* w, const char* path) {
  w->frames = 0;
  w->file = std::fopen(path, "wb");
  if (!w->file) {
    std::fprintf(stderr, "automation: cannot write %s\n", path);
    return false;
  }
  write_header(w);
  return true;
}

void wav_append(WavWriter* w, const int16_t* stereo, int frames) {
  if (!w->file || frames <= 0) return;
  uint8_t bytes[4096];
  int done = 0;
  while (done < frames) {
    int n = frames - done < 1024 ? frames - done : 1024;
    for (int i = 0; i < n * 2; i++) put16(bytes + i * 2, (uint16_t)stereo[(done * 2) + i]);
    std::fwrite(bytes, 4, (size_t)n, w->file);
    done += n;
  }
  w->frames += (uint64_t)frames;
}

void wav_flush(WavWriter* w) {
  if (!w->file) return;
  write_header(w);
  std::fflush(w->file);
}

void wav_close(WavWriter* w) {
  if (!w->file) return;
  wav_flush(w);
  std::fclose(w->file);
  w->file = nullptr;
}
