#include "render_io.h"

#include <cstdio>

#include "regular_file.h"
#include "wav_file.h"

bool render_read_file(const char* tool, const char* path, std::vector<uint8_t>* data) {
  switch (regular_file_read(path, RENDER_MAX_INPUT_BYTES, data)) {
    case REGULAR_FILE_READ: return true;
    case REGULAR_FILE_TOO_LARGE:
      std::fprintf(stderr, "%s: %s is larger than %zu MiB, more than any module holds\n", tool, path,
                   RENDER_MAX_INPUT_BYTES >> 20);
      return false;
    case REGULAR_FILE_FAILED: break;
  }
  std::fprintf(stderr, "%s: cannot read %s\n", tool, path);
  return false;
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
