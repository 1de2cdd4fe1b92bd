/*
 * Streams 16-bit samples into a WAV file whose length is unknown until the end. Opening writes a
 * header for zero samples, appending adds data and counts it, and closing rewrites the header with
 * the final sizes. The failed flag carries an error from any of these steps to the result of the
 * close.
 */
#include "wav_file.h"

#include <cstdlib>

namespace {

const size_t WAV_BUFFER = 1 << 20;  // a write to the system costs about as much for 8 KiB as for 1 MiB

void put(uint8_t* at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) at[i] = (uint8_t)(v >> (8 * i));
}

// Sizes beyond what the 32-bit fields hold are written as their largest value.
bool write_header(const WavFile* wav) {
  // samples counts values over all channels, two bytes each.
  uint64_t bytes = wav->samples * 2;
  uint32_t data = bytes > 0xFFFFFFFFu - 36 ? 0xFFFFFFFFu - 36 : (uint32_t)bytes;
  uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  put(h + 4, 36 + data, 4);
  put(h + 16, 16, 4);
  put(h + 20, 1, 2);  // PCM
  put(h + 22, (uint32_t)wav->channels, 2);
  put(h + 24, (uint32_t)wav->rate, 4);
  put(h + 28, (uint32_t)(wav->rate * wav->channels * 2), 4);
  put(h + 32, (uint32_t)(wav->channels * 2), 2);
  put(h + 34, 16, 2);
  h[36] = 'd', h[37] = 'a', h[38] = 't', h[39] = 'a';
  put(h + 40, data, 4);
  // Writing the header leaves the position at byte 44, where the first samples go.
  return std::fseek(wav->file, 0, SEEK_SET) == 0 && std::fwrite(h, 1, sizeof h, wav->file) == sizeof h;
}

}  // namespace

bool wav_file_open(WavFile* wav, const char* path, int rate, int channels) {
  wav->rate = rate;
  wav->channels = channels;
  wav->samples = 0;
  wav->failed = false;
  wav->buffer = nullptr;
  wav->file = std::fopen(path, "wb");
  if (!wav->file) return false;
  wav->buffer = static_cast<char*>(std::malloc(WAV_BUFFER));
  // setvbuf must precede other operations on the stream. Without the buffer, stdio keeps its own.
  if (wav->buffer) std::setvbuf(wav->file, wav->buffer, _IOFBF, WAV_BUFFER);
  if (!write_header(wav)) wav->failed = true;
  return true;
}

bool wav_file_append(WavFile* wav, const int16_t* samples, size_t count) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // The samples in memory are the file's bytes already.
  if (!wav->failed && std::fwrite(samples, 2, count, wav->file) != count) wav->failed = true;
#else
  uint8_t bytes[8192];
  for (size_t done = 0; done < count && !wav->failed;) {
    size_t n = count - done < sizeof bytes / 2 ? count - done : sizeof bytes / 2;
    for (size_t i = 0; i < n; i++) put(bytes + 2 * i, (uint16_t)samples[done + i], 2);  // little-endian on any host
    if (std::fwrite(bytes, 2, n, wav->file) != n) wav->failed = true;
    done += n;
  }
#endif
  wav->samples += count;
  return !wav->failed;
}

bool wav_file_close(WavFile* wav) {
  if (!wav->file) return false;
  bool ok = !wav->failed && write_header(wav) && std::fflush(wav->file) == 0;
  // fclose stands first so that it runs even after a failure; the buffer can be freed only
  // afterwards, as the stream uses it until then.
  ok = std::fclose(wav->file) == 0 && ok;
  wav->file = nullptr;
  std::free(wav->buffer);
  wav->buffer = nullptr;
  return ok;
}
