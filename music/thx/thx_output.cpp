// The device-independent part of the THX output: options, volume table,
// frame-by-frame rendering and the resampling mixer.
#include "thx_output.h"

#include <cstdlib>
#include <cstring>

// Runs a THX song frame by frame and resamples its four voices into one mono buffer of 32-bit
// sums. init sizes the buffer and builds the volume table, play sets the song, render fills the
// buffer, and convert turns the result into PCM. Each render clears the buffer and passes a cursor
// through its mix calls, so the frames land one after another. The read positions are global, so
// outputs that mix at the same time disturb each other.
uint32_t thx_voice_positions[THX_VOICES];

static constexpr uint32_t BUFFER_END = (uint32_t)THX_VOICE_BUFFER << 16;

ThxOutput::ThxOutput() { memset(volume_table, 0, sizeof volume_table); }

ThxOutput::~ThxOutput() { free(mix_buffer); }

int ThxOutput::init(int rate, int bits, int frames, float new_boost, int rate_of_frames) {
  if (rate <= 0 || frames <= 0 || rate_of_frames <= 0 || (bits != 8 && bits != 16)) return 0;
  sample_rate = rate;
  bits_per_sample = bits;
  frames_per_buffer = frames;
  frame_rate = rate_of_frames;
  free(mix_buffer);
  // One buffer covers frames / rate_of_frames seconds: 44100 Hz with 1 frame at 50 per second
  // gives 882 samples. The product is 64-bit to avoid overflow.
  mix_samples = (int)((int64_t)rate * frames / rate_of_frames);
  mix_buffer = (int32_t*)calloc(mix_samples ? mix_samples : 1, sizeof(int32_t));
  if (!mix_buffer) {
    mix_samples = 0;
    return 0;
  }
  return set_float_option(THX_OPTION_BOOST, new_boost);
}

int ThxOutput::uninit() {
  free(mix_buffer);
  mix_buffer = nullptr;
  mix_samples = 0;
  return 1;
}

int ThxOutput::set_float_option(int id, float value) {
  if (id != THX_OPTION_BOOST) return 0;
  // Precomputes sample times volume so mixing needs only a lookup; s + 128 shifts the signed
  // sample to an index. At boost 1, volume 32 turns sample 100 into 50. A new boost needs the
  // whole table rebuilt.
  for (int v = 0; v <= 64; v++)
    for (int s = -128; s < 128; s++) volume_table[v][s + 128] = (int)(value * v * s) / 64;
  boost = value;
  return 1;
}

int ThxOutput::set_int_option(int id, int value) {
  if (id != THX_OPTION_INTERPOLATION) return 0;
  interpolation = value;
  return 1;
}

int ThxOutput::get_float_option(int id, float* value) {
  if (id != THX_OPTION_BOOST || !value) return 0;
  *value = boost;
  return 1;
}

int ThxOutput::get_int_option(int id, int* value) {
  if (id != THX_OPTION_INTERPOLATION || !value) return 0;
  *value = interpolation;
  return 1;
}

int ThxOutput::start() { return 0; }
int ThxOutput::stop() { return 0; }

int ThxOutput::play(ThxSong* new_song) {
  // reset clears playing before the song pointer changes.
  if (!reset() || !new_song) return 0;
  song = new_song;
  playing = 1;
  return 1;
}

int ThxOutput::reset() {
  playing = 0;
  return 1;
}

int ThxOutput::pause() {
  paused = 1;
  return 1;
}

int ThxOutput::resume() {
  paused = 0;
  return 1;
}

int ThxOutput::set_volume(int) { return 0; }
int ThxOutput::unused_operation(int, int) { return 0; }

void ThxOutput::mix(int samples, int* cursor) {
  if (!song || !mix_buffer || *cursor < 0 || *cursor >= mix_samples) return;
  // Samples beyond the end of the buffer are dropped.
  if (samples > mix_samples - *cursor) samples = mix_samples - *cursor;
  int32_t* out = mix_buffer + *cursor;
  for (int n = 0; n < THX_VOICES; n++) {
    const ThxVoice* v = &song->voices[n];
    // a voice with no period yet would divide by zero: it stays silent
    if (v->voice_volume <= 0 || v->voice_period <= 0) continue;
    int volume = v->voice_volume > 64 ? 64 : v->voice_volume;
    const int* table = volume_table[volume];
    const int8_t* buffer = v->voice_buffer;
    // Source samples per output sample in 16.16 fixed point. Period 428 at 44100 Hz gives 12428,
    // about 0.19.
    uint32_t step = (uint32_t)(3579545.25 / v->voice_period * 65536.0 / sample_rate);
    // A zero step would divide by zero in the chunk calculation below.
    if (step == 0) step = 1;
    uint32_t pos = thx_voice_positions[n];
    int done = 0;
    while (done < samples) {
      if (pos >= BUFFER_END) pos -= BUFFER_END;
      // One subtraction handles the usual wrap; the modulo catches a step longer than the whole
      // buffer.
      if (pos >= BUFFER_END) pos %= BUFFER_END;
      // Counts the reads left before the end, so the inner loop needs no wrap test. Two samples
      // from the end with a step of 0.5, it gives 4.
      int chunk = (int)((BUFFER_END - 1 - pos) / step + 1);
      if (chunk > samples - done) chunk = samples - done;
      for (int i = 0; i < chunk; i++, done++) {
        int current = buffer[pos >> 16];
        if (interpolation) {
          // On the last sample this reads index THX_VOICE_BUFFER, so voice_buffer needs one entry
          // past that length.
          int next = buffer[(pos >> 16) + 1];
          uint32_t fraction = pos & 0xFFFF;
          // Blends by the fraction: 0x4000 takes a quarter of the next sample and three quarters
          // of the current one.
          out[done] += (int)(((int64_t)fraction * table[next + 128] + (int64_t)table[current + 128] * (65536 - fraction)) >> 16);
        } else {
          out[done] += table[current + 128];
        }
        pos += step;
      }
    }
    // Kept so the next call continues the waveform without a jump.
    thx_voice_positions[n] = pos;
  }
  *cursor += samples;
}

void ThxOutput::render() {
  if (!mix_buffer) return;
  memset(mix_buffer, 0, sizeof(int32_t) * mix_samples);
  int cursor = 0;
  int multiplier = song && song->speed_multiplier > 0 ? song->speed_multiplier : 1;
  int frames = multiplier * frames_per_buffer;
  // A speed multiplier runs more, shorter song frames in the same time: 2 at 44100 Hz and 50
  // frames per second gives 441 samples each.
  int per_frame = sample_rate / frame_rate / multiplier;
  for (int f = 0; f < frames; f++) {
    if (song && playing) thx_song_play_frame(song);
    mix(per_frame, &cursor);
  }
}

void ThxOutput::convert(void* out) const {
  if (bits_per_sample == 16) {
    int16_t* o = (int16_t*)out;
    for (int i = 0; i < mix_samples; i++) {
      int m = mix_buffer[i];
      // Four full voices at boost 1 span -512 to 508, and times 64 that fills the 16-bit range.
      // Louder sums are clipped.
      o[i] = m < -512 ? -32768 : m > 511 ? 32767 : (int16_t)(m * 64);
    }
  } else {
    uint8_t* o = (uint8_t*)out;
    for (int i = 0; i < mix_samples; i++) {
      int m = mix_buffer[i] >> 2;
      m = m < -128 ? -128 : m > 127 ? 127 : m;
      // 8-bit PCM is unsigned, with silence at 128.
      o[i] = (uint8_t)(m + 128);
    }
  }
}
