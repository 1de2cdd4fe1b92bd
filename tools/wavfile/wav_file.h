// Writes 16-bit PCM WAV files as they grow: the render tools' output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct WavFile {
  FILE* file;
  char* buffer;      // the file's output buffer: the samples reach the system in large writes
  int rate, channels;
  uint64_t samples;  // written so far
  bool failed;       // a write went wrong
};

// Creates the file with its header; false when it cannot be created.
bool wav_file_open(WavFile* wav, const char* path, int rate, int channels);
// `count` samples, interleaved when channels is 2.
bool wav_file_append(WavFile* wav, const int16_t* samples, size_t count);
// Puts the sizes into the header and closes the file; false when any write,
// the flush or the close failed.
bool wav_file_close(WavFile* wav);
