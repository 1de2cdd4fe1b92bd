#include "render_io.h"

#include <cstdio>

#include "wav_file.h"

bool render_read_file(const char* path, std::vector<uint8_t>* data) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  data->clear();
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data->insert(data->end(), chunk, chunk + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool render_stream_write(const RenderStream& stream, double seconds, RenderFill fill, void* user) {
  WavFile wav;
  if (!wav_file_open(&wav, stream.path, stream.rate, stream.channels)) return false;
  const int64_t frames = (int64_t)(seconds * stream.rate);
  std::vector<int16_t> block((size_t)stream.block_frames * stream.channels);
  bool ok = true;
  for (int64_t done = 0; done < frames && ok;) {
    int want = frames - done < stream.block_frames ? (int)(frames - done) : stream.block_frames;
    int got = fill(user, block.data(), want);
    if (got <= 0) break;
    ok = wav_file_append(&wav, block.data(), (size_t)got * stream.channels);
    done += got;
    if (got < want) break;
  }
  return wav_file_close(&wav) && ok;
}
