// A 44100 Hz 16-bit stereo WAV file written as it grows; the header's sizes
// are brought up to date at every flush, so the file is whole at any time.
// The first write that fails (open, write, flush or close) is reported as an
// automation write failure and the file is written no further.
#pragma once

#include <cstdint>
#include <cstdio>

struct WavWriter {
  FILE* file;
  const char* path;
  uint64_t frames;
  bool failed;
};

bool wav_open(WavWriter* w, const char* path);
void wav_append(WavWriter* w, const int16_t* stereo, int frames);
void wav_flush(WavWriter* w);
void wav_close(WavWriter* w);
