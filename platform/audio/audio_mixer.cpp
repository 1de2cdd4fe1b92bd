// The software mixer: every running stream, converted to 16-bit stereo and
// resampled to 44100 Hz (four-point cubic interpolation), summed with its
// gains and limited to 16 bits. Nothing is allocated while mixing.
#include "audio_internal.h"

#include <cstring>

namespace {

constexpr int CHUNK_FRAMES = 256;
// Source frames one chunk can need at the highest source rate.
constexpr int SOURCE_FRAMES = CHUNK_FRAMES * (AUDIO_MAX_SOURCE_RATE / AUDIO_RATE + 1) + 4;
constexpr uint64_t ONE = 1ull << 32;

std::mutex mixer_lock;
AudioStream streams[AUDIO_MAX_STREAMS];
int32_t accumulator[CHUNK_FRAMES * 2];
int16_t source[SOURCE_FRAMES * 2];

uint64_t step_for(uint32_t rate) { return ((uint64_t)rate << 32) / AUDIO_RATE; }

int pull_exactly(AudioStream* s, int frames) {
  int got = s->pull(s->user, source, frames);
  if (got < 0) got = 0;
  if (got < frames) std::memset(source + got * 2, 0, (size_t)(frames - got) * 4);
  return got;
}

void add_scaled(int32_t* acc, int32_t sample, int32_t gain) {
  *acc += gain == 65536 ? sample : (int32_t)(((int64_t)sample * gain) >> 16);
}

// Same rate: the samples go through unchanged (bit-exact at unity gain).
void mix_direct(AudioStream* s, int frames) {
  pull_exactly(s, frames);
  for (int i = 0; i < frames; i++) {
    add_scaled(&accumulator[i * 2], source[i * 2], s->gain_left);
    add_scaled(&accumulator[i * 2 + 1], source[i * 2 + 1], s->gain_right);
  }
}

float cubic(float y0, float y1, float y2, float y3, float t) {
  return y1 + 0.5f * t * (y2 - y0 + t * (2.0f * y0 - 5.0f * y1 + 4.0f * y2 - y3 + t * (3.0f * (y1 - y2) + y3 - y0)));
}

int32_t round_to_int(float v) { return (int32_t)(v < 0 ? v - 0.5f : v + 0.5f); }

// Other rates: pull exactly the source frames this chunk moves past, then
// interpolate between the middle two of the last four.
void mix_resampled(AudioStream* s, int frames) {
  int needed = (int)((s->frac + (uint64_t)frames * s->step) >> 32);
  if (needed > SOURCE_FRAMES) needed = SOURCE_FRAMES;
  pull_exactly(s, needed);
  int next = 0;
  float gl = (float)s->gain_left / 65536.0f, gr = (float)s->gain_right / 65536.0f;
  for (int i = 0; i < frames; i++) {
    float t = (float)(uint32_t)s->frac * (1.0f / 4294967296.0f);
    for (int c = 0; c < 2; c++) {
      float v = cubic(s->window[0][c], s->window[1][c], s->window[2][c], s->window[3][c], t);
      accumulator[i * 2 + c] += round_to_int(v * (c == 0 ? gl : gr));
    }
    s->frac += s->step;
    while (s->frac >= ONE) {
      s->frac -= ONE;
      std::memmove(s->window[0], s->window[1], sizeof(s->window[0]) * 3);
      if (next < needed) {
        s->window[3][0] = source[next * 2];
        s->window[3][1] = source[next * 2 + 1];
        next++;
      } else {
        s->window[3][0] = s->window[3][1] = 0;
      }
    }
  }
}

int16_t limit(int32_t v) { return (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v); }

}  // namespace

std::mutex& audio_lock() { return mixer_lock; }

AudioStream* audio_stream_open_locked(uint32_t rate, AudioPullFn pull, void* user) {
  for (AudioStream& s : streams) {
    if (s.used) continue;
    std::memset(&s, 0, sizeof s);
    s.used = true;
    s.pull = pull;
    s.user = user;
    s.gain_left = s.gain_right = 65536;
    audio_stream_set_rate_locked(&s, rate);
    return &s;
  }
  return nullptr;
}

void audio_stream_close_locked(AudioStream* stream) {
  if (stream) std::memset(stream, 0, sizeof *stream);
}

void audio_stream_set_rate_locked(AudioStream* stream, uint32_t rate) {
  if (rate < 1) rate = 1;
  if (rate > AUDIO_MAX_SOURCE_RATE) rate = AUDIO_MAX_SOURCE_RATE;
  stream->rate = rate;
  stream->step = step_for(rate);
}

void audio_mix_locked(int16_t* out, int frames) {
  while (frames > 0) {
    int n = frames < CHUNK_FRAMES ? frames : CHUNK_FRAMES;
    std::memset(accumulator, 0, sizeof(int32_t) * 2 * (size_t)n);
    for (AudioStream& s : streams) {
      if (!s.used || !s.running) continue;
      if (s.step == ONE && s.frac == 0)
        mix_direct(&s, n);
      else
        mix_resampled(&s, n);
    }
    for (int i = 0; i < n * 2; i++) out[i] = limit(accumulator[i]);
    out += n * 2;
    frames -= n;
  }
}

void audio_convert_to_stereo16(const uint8_t* src, int frames, int channels, int bits, int16_t* out) {
  for (int i = 0; i < frames; i++) {
    int16_t left, right;
    if (bits == 8) {
      left = (int16_t)((src[0] - 128) * 256);
      right = channels == 2 ? (int16_t)((src[1] - 128) * 256) : left;
      src += channels;
    } else {
      left = (int16_t)(src[0] | (src[1] << 8));
      right = channels == 2 ? (int16_t)(src[2] | (src[3] << 8)) : left;
      src += channels * 2;
    }
    out[i * 2] = left;
    out[i * 2 + 1] = right;
  }
}
