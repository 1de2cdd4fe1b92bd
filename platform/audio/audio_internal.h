// Inside the audio layer: the software mixer, its output (SDL device, virtual
// clock or test rendering) and the audio notification thread. Every stream is
// pulled by the mixer with audio_lock() held.
#pragma once

#include "kernel32.h"

#include <cstdint>
#include <mutex>

constexpr int AUDIO_RATE = 44100;
constexpr int AUDIO_MAX_STREAMS = 64;
constexpr int AUDIO_MAX_SOURCE_RATE = 200000;

// Delivers up to `frames` source frames as 16-bit stereo; returns how many it
// gave (the mixer pads the rest with silence). Runs with audio_lock() held.
typedef int (*AudioPullFn)(void* user, int16_t* stereo, int frames);

struct AudioStream {
  bool used;
  bool running;            // pulled by the mixer while set
  uint32_t rate;           // source frames per second
  uint64_t step;           // source frames per output frame, 32.32 fixed point
  uint64_t frac;           // position between window[1] and window[2], 0..2^32
  int16_t window[4][2];    // the last four source frames (resampling only)
  int32_t gain_left;       // 65536 = unity
  int32_t gain_right;
  AudioPullFn pull;
  void* user;
};

std::mutex& audio_lock();

// ---- mixer (audio_mixer.cpp) ----
AudioStream* audio_stream_open_locked(uint32_t rate, AudioPullFn pull, void* user);
void audio_stream_close_locked(AudioStream* stream);
void audio_stream_set_rate_locked(AudioStream* stream, uint32_t rate);
// Mixes `frames` output frames of every running stream into `out` (stereo).
void audio_mix_locked(int16_t* out, int frames);
// Any of 8-bit unsigned / 16-bit signed, mono / stereo, to 16-bit stereo.
void audio_convert_to_stereo16(const uint8_t* src, int frames, int channels, int bits, int16_t* out);

// ---- output (audio_output.cpp) ----
// Starts the output on first use; false when there is no audio device.
bool audio_output_acquire();
void audio_output_release();
// Test mode: no device and no clock; the test renders with audio_test_render.
void audio_set_test_mode(bool on);
// Test mode only: mixes `frames`, then waits until every completion they
// caused has been delivered on the notification thread.
void audio_test_render(int16_t* out, int frames);
// Test mode only: pretend there is no audio device.
void audio_test_set_no_device(bool none);
// Test mode only: the next waveOutOpen fails with `result` (0: no forcing).
void audio_test_fail_next_open(unsigned result);

// ---- notification thread (audio_notify.cpp) ----
typedef void (*AudioNotifyFn)(void* target, uint32_t generation, void* arg);
bool audio_notify_start();
// Ends the thread (at process exit, after the output has stopped).
void audio_notify_stop();
// Queues a call of fn(target, generation, arg) on the notification thread.
void audio_notify_post_locked(AudioNotifyFn fn, void* target, uint32_t generation, void* arg);
// Wakes the notification thread after posts (call without audio_lock held).
void audio_notify_kick();
// Waits until nothing for `target` (null: anything) is queued or running on the
// notification thread. Returns at once when called on that thread.
void audio_notify_wait(void* target);
bool audio_notify_on_thread();

// ---- DirectSound test hook (dsound.cpp) ----
void dsound_test_lose_buffers();
