// The automation mode's WAV output.
#include "audio_wav.h"
#include "remake_automation.h"

#include <cerrno>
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

void fail(WavWriter* w) {
  if (w->failed) return;
  w->failed = true;
  automation_report_write_failure(w->path, errno);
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
  errno = 0;
  if (std::fseek(w->file, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, w->file) != sizeof h ||
      std::fseek(w->file, 0, SEEK_END) != 0)
    fail(w);
}

}  // namespace

bool wav_open(WavWriter* w, const char* path) {
  w->frames = 0;
  w->path = path;
  w->failed = false;
  w->file = std::fopen(path, "wb");
  if (!w->file) {
    fail(w);
    return false;
  }
  write_header(w);
  return !w->failed;
}

void wav_append(WavWriter* w, const int16_t* stereo, int frames) {
  if (!w->file || w->failed || frames <= 0) return;
  uint8_t bytes[4096];
  int done = 0;
  while (done < frames) {
    int n = frames - done < 1024 ? frames - done : 1024;
    for (int i = 0; i < n * 2; i++) put16(bytes + i * 2, (uint16_t)stereo[(done * 2) + i]);
    errno = 0;
    if (std::fwrite(bytes, 4, (size_t)n, w->file) != (size_t)n) {
      fail(w);
      return;
    }
    done += n;
  }
  w->frames += (uint64_t)frames;
}

void wav_flush(WavWriter* w) {
  if (!w->file || w->failed) return;
  write_header(w);
  errno = 0;
  if (!w->failed && std::fflush(w->file) != 0) fail(w);
}

void wav_close(WavWriter* w) {
  if (!w->file) return;
  wav_flush(w);
  errno = 0;
  if (std::fclose(w->file) != 0) fail(w);
  w->file = nullptr;
}
