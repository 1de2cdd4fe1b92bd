// Writes 16-bit PCM WAV files: the render tools' output.
#pragma once

#include <cstddef>
#include <cstdint>

// `count` samples, interleaved when channels is 2. False when the file cannot be written.
bool wav_file_write(const char* path, int rate, int channels, const int16_t* samples, size_t count);
