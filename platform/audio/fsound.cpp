// The FSOUND stream calls over libmpg123: a stream is an MP3 file read into
// memory and decoded as the mixer pulls it (16-bit stereo at the file's own
// rate, resampled by the mixer), starting over at its end when it loops.
#include "audio_internal.h"
#include "fsound.h"

#include <mpg123.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "regular_file.h"

struct FSOUND_STREAM {
  std::vector<uint8_t> file;
  size_t read_at;  // the decoder's read position in `file`
  mpg123_handle* decoder;
  AudioStream* stream;
  long rate;
  bool loop;
  bool ended;
  int channel;
  int volume;  // 0..255
  FSOUND_STREAM* next;
};

namespace {

constexpr int CHANNELS = 32;
// Seven hours at the highest bit rate: a larger file is no stream to hold in memory.
constexpr size_t MAX_FILE_BYTES = (size_t)1 << 30;

bool initialised = false;
FSOUND_STREAM* streams = nullptr;

// The decoder reads the file from memory through these, and being able to
// seek, it knows the length and trims the encoder's padding (gapless loops).
mpg123_ssize_t memory_read(void* handle, void* buffer, size_t bytes) {
  FSOUND_STREAM* s = static_cast<FSOUND_STREAM*>(handle);
  size_t left = s->file.size() - s->read_at;
  if (bytes > left) bytes = left;
  std::memcpy(buffer, s->file.data() + s->read_at, bytes);
  s->read_at += bytes;
  return (mpg123_ssize_t)bytes;
}

off_t memory_seek(void* handle, off_t offset, int whence) {
  FSOUND_STREAM* s = static_cast<FSOUND_STREAM*>(handle);
  off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (off_t)s->read_at : (off_t)s->file.size();
  off_t at = base + offset;
  if (at < 0 || at > (off_t)s->file.size()) return -1;
  s->read_at = (size_t)at;
  return at;
}

// (Re)starts decoding at the beginning of the file.
bool restart(FSOUND_STREAM* s) {
  mpg123_close(s->decoder);
  s->read_at = 0;
  return mpg123_open_handle(s->decoder, s) == MPG123_OK;
}

void apply_volume_locked(FSOUND_STREAM* s) {
  int32_t g = (int32_t)((s->volume * 65536 + 127) / 255);
  s->stream->gain_left = s->stream->gain_right = g;
}

int pull(void* user, int16_t* out, int frames) {
  FSOUND_STREAM* s = static_cast<FSOUND_STREAM*>(user);
  int done = 0;
  int restarts = 0;
  while (done < frames && !s->ended) {
    size_t got = 0;
    int r = mpg123_read(s->decoder, reinterpret_cast<unsigned char*>(out + done * 2), (size_t)(frames - done) * 4,
                        &got);
    done += (int)(got / 4);
    if (r == MPG123_OK || r == MPG123_NEW_FORMAT) continue;
    // The end of the data (or an error): loop or stop.
    if (!s->loop || ++restarts > 2 || !restart(s)) s->ended = true;
  }
  return done;
}

void destroy(FSOUND_STREAM* s) {
  if (s->stream) {
    std::lock_guard<std::mutex> g(audio_lock());
    audio_stream_close_locked(s->stream);
  }
  if (s->decoder) {
    mpg123_close(s->decoder);
    mpg123_delete(s->decoder);
  }
  delete s;
}

}  // namespace

float FSOUND_GetVersion() { return 3.75f; }

signed char FSOUND_Init(int mix_rate, int max_channels, unsigned int) {
  if (initialised) return 1;
  if (mix_rate < 4000 || mix_rate > 96000 || max_channels < 1) return 0;
  if (mpg123_init() != MPG123_OK) return 0;
  if (!audio_output_acquire()) return 0;
  initialised = true;
  return 1;
}

void FSOUND_Close() {
  if (!initialised) return;
  while (streams) FSOUND_Stream_Close(streams);
  audio_output_release();
  initialised = false;
}

FSOUND_STREAM* FSOUND_Stream_Open(const char* name, unsigned int mode, int, int) {
  if (!initialised || !name) return nullptr;
  FSOUND_STREAM* s = new FSOUND_STREAM{};
  s->loop = (mode & FSOUND_LOOP_NORMAL) != 0;
  s->channel = -1;
  s->volume = 255;
  // The file whole; an empty one is no MP3.
  bool ok = regular_file_read(name, MAX_FILE_BYTES, &s->file) == REGULAR_FILE_READ && !s->file.empty();
  s->decoder = ok ? mpg123_new(nullptr, nullptr) : nullptr;
  ok = s->decoder != nullptr;
  if (ok) {
    // Always 16-bit stereo, whatever the file holds.
    mpg123_param(s->decoder, MPG123_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_replace_reader_handle(s->decoder, memory_read, memory_seek, nullptr);
    mpg123_format_none(s->decoder);
    const long* rates;
    size_t count;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; i++) mpg123_format(s->decoder, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    ok = restart(s);
  }
  if (ok) {
    // Decode up to the first frame's format: a file that has none is no MP3.
    off_t frame;
    unsigned char* audio;
    size_t bytes;
    int r = mpg123_decode_frame(s->decoder, &frame, &audio, &bytes);
    int channels = 0, encoding = 0;
    ok = (r == MPG123_NEW_FORMAT || r == MPG123_OK) &&
         mpg123_getformat(s->decoder, &s->rate, &channels, &encoding) == MPG123_OK && s->rate > 0;
    ok = ok && restart(s);
  }
  if (ok) {
    std::lock_guard<std::mutex> g(audio_lock());
    s->stream = audio_stream_open_locked((uint32_t)s->rate, pull, s);
    ok = s->stream != nullptr;
    if (ok) apply_volume_locked(s);
  }
  if (!ok) {
    destroy(s);
    return nullptr;
  }
  s->next = streams;
  streams = s;
  return s;
}

int FSOUND_Stream_Play(int channel, FSOUND_STREAM* s) {
  if (!s || channel < FSOUND_FREE || channel >= CHANNELS) return -1;
  if (channel == FSOUND_FREE) {
    bool taken[CHANNELS] = {};
    for (FSOUND_STREAM* x = streams; x; x = x->next)
      if (x->channel >= 0) taken[x->channel] = true;
    channel = 0;
    while (channel < CHANNELS && taken[channel]) channel++;
    if (channel == CHANNELS) return -1;
  }
  std::lock_guard<std::mutex> g(audio_lock());
  s->channel = channel;
  s->ended = false;
  s->stream->running = true;
  return channel;
}

signed char FSOUND_Stream_Close(FSOUND_STREAM* s) {
  if (!s) return 0;
  for (FSOUND_STREAM** p = &streams; *p; p = &(*p)->next) {
    if (*p == s) {
      *p = s->next;
      destroy(s);
      return 1;
    }
  }
  return 0;
}

signed char FSOUND_SetVolume(int channel, int v) {
  if (v < 0) v = 0;
  if (v > 255) v = 255;
  std::lock_guard<std::mutex> g(audio_lock());
  bool found = false;
  for (FSOUND_STREAM* s = streams; s; s = s->next) {
    if (channel != FSOUND_ALL && s->channel != channel) continue;
    s->volume = v;
    apply_volume_locked(s);
    found = true;
  }
  return channel == FSOUND_ALL || found ? 1 : 0;
}
