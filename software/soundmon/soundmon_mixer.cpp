// The voices and the block mixer of the SoundMon player.
#include "soundmon_mixer.h"

#include <cstdlib>
#include <cstring>

namespace {

// Turns instrument data into blocks of PCM, one output frame at a time. The voice commands only
// change a voice's state; soundmon_mix_block then calls soundmon_voice_render for each voice in
// each frame and averages the results. A voice number out of range gives null here, which makes
// the commands do nothing. Voices point into the module's memory without copying it, so the module
// must outlive their use.
SoundMonVoice* voice_of(SoundMonMixer* m, int voice) {
  return m->voices && voice >= 0 && voice < m->voice_count ? &m->voices[voice] : nullptr;
}

// Output frames per source byte: rate 11025 gives 4.0. A rate below 1 counts as 1, which avoids
// dividing by zero.
double step_of(int rate) { return (double)SOUNDMON_RATE / (rate > 1 ? rate : 1); }

}  // namespace

int soundmon_mixer_create(SoundMonMixer* m, const SoundMonModule* module, int voices, int stereo) {
  std::memset(m, 0, sizeof *m);
  m->module = module;
  m->voice_count = voices;
  m->stereo = stereo;
  m->voices = (SoundMonVoice*)std::calloc((size_t)voices, sizeof(SoundMonVoice));
  m->mix_buffer = (uint8_t*)std::calloc(SOUNDMON_BLOCK_FRAMES, 2);
  if (!m->voices || !m->mix_buffer) {
    soundmon_mixer_destroy(m);
    return 0;
  }
  // Left is the default, since it is the only side a mono mix writes.
  for (int v = 0; v < voices; ++v) m->voices[v].left = 1;
  return 1;
}

void soundmon_mixer_destroy(SoundMonMixer* m) {
  std::free(m->voices);
  std::free(m->mix_buffer);
  m->voices = nullptr;
  m->mix_buffer = nullptr;
  m->voice_count = 0;
}

void soundmon_voice_start(SoundMonMixer* m, int voice, int instrument, int rate, int volume) {
  SoundMonVoice* v = voice_of(m, voice);
  const SoundMonInstrument* in = m->module ? soundmon_instrument(m->module, instrument) : nullptr;
  // An invalid request leaves the note that is playing untouched.
  if (!v || !in) return;
  if (in->synth) {
    v->data = in->waveform;
    v->length = in->waveform_length;
    v->loop_start = 0;
    v->loop_length = in->waveform_length;
  } else {
    v->data = in->data;
    v->length = in->length;
    v->loop_start = in->loop_start;
    v->loop_length = in->loop_length;
  }
  v->position = 0;
  v->phase = 0;
  // An overlay set for the previous note must not cover the new data.
  v->overlay = nullptr;
  v->overlay_start = v->overlay_length = 0;
  v->volume = volume > 64 ? 64 : volume;
  v->step = step_of(rate);
  v->active = 1;
}

void soundmon_voice_stop(SoundMonMixer* m, int voice) {
  if (SoundMonVoice* v = voice_of(m, voice)) v->active = 0;
}

void soundmon_voice_rate(SoundMonMixer* m, int voice, int rate) {
  if (SoundMonVoice* v = voice_of(m, voice)) v->step = step_of(rate);
}

void soundmon_voice_volume(SoundMonMixer* m, int voice, int volume) {
  if (SoundMonVoice* v = voice_of(m, voice)) v->volume = volume > 64 ? 64 : volume < 0 ? 0 : volume;
}

void soundmon_voice_side(SoundMonMixer* m, int voice, int pan) {
  if (SoundMonVoice* v = voice_of(m, voice)) v->left = pan < 0 || !m->stereo;
}

void soundmon_voice_overlay(SoundMonMixer* m, int voice, const uint8_t* data, int start, int length) {
  if (SoundMonVoice* v = voice_of(m, voice)) {
    v->overlay = data;
    v->overlay_start = (uint16_t)start;
    v->overlay_length = (uint16_t)length;
  }
}

void soundmon_voice_render(SoundMonMixer* m, int voice, uint8_t* left, uint8_t* right) {
  *left = *right = 128;
  SoundMonVoice* v = voice_of(m, voice);
  if (!v || !v->active || !v->data || v->position >= v->length) return;
  int s = v->data[v->position];
  if (v->overlay && v->overlay_length && v->position >= v->overlay_start &&
      v->position < (uint32_t)v->overlay_start + v->overlay_length)
    s = v->overlay[v->position - v->overlay_start];
  // Scaling is done around the midpoint 128: byte 192 at volume 32 becomes 64 * 32 / 64 + 128 =
  // 160.
  uint8_t out = (uint8_t)((((s - 128) * v->volume) >> 6) + 128);
  if (v->left) *left = out;
  else *right = out;
  v->phase += 1;
  if (v->phase >= v->step) {
    ++v->position;
    // Keeping the remainder evens out fractional steps: with step 2.5 the bytes last 3, 2, 3, 2
    // frames.
    v->phase -= v->step;
  }
  // A loop of 2 bytes or less marks a one-shot sample, whose end stops the voice; a longer loop
  // jumps back and never plays the bytes behind it.
  if (v->loop_length > 2) {
    if (v->position >= v->loop_start + v->loop_length) v->position = v->loop_start;
  } else if (v->position >= v->length) {
    v->active = 0;
  }
}

int soundmon_mix_block(SoundMonMixer* m) {
  int l = 0, r = 0;
  // With no voices this avoids dividing by zero, and the block comes out silent.
  const int count = m->voice_count > 0 ? m->voice_count : 1;
  uint8_t* out = m->mix_buffer;
  for (int f = 0; f < SOUNDMON_BLOCK_FRAMES; ++f) {
    for (int v = 0; v < m->voice_count; ++v) {
      uint8_t a, b;
      soundmon_voice_render(m, v, &a, &b);
      l += a - 128;
      r += b - 128;
    }
    // A quarter of this frame is carried into the next.
    l /= count;
    r /= count;
    *out++ = (uint8_t)(l + 128);
    if (m->stereo) *out++ = (uint8_t)(r + 128);
  }
  return (int)(out - m->mix_buffer);
}
