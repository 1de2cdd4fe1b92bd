// Where the mix goes. Real time: one SDL audio device (44100 Hz, 16-bit
// stereo) whose callback pulls the mixer. Automation mode: no device; a clock
// hook consumes exactly the samples of the elapsed virtual time and appends
// them to the wav= file (or drops them). Test mode: the test renders by hand.
#include "audio_internal.h"
#include "audio_wav.h"
#include "platform_clock.h"
#include "remake_automation.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int DEVICE_FRAMES = 1024;  // 23 ms a callback
constexpr int VIRTUAL_CHUNK = 1024;

enum Mode { OFF, DEVICE, VIRTUAL, TEST };
Mode mode = OFF;
bool test_mode = false;
bool test_no_device = false;
int users = 0;
SDL_AudioDeviceID device = 0;

bool virtual_started = false;
uint64_t virtual_origin_ns = 0;
uint64_t virtual_frames_done = 0;
WavWriter wav;
int16_t virtual_buffer[VIRTUAL_CHUNK * 2];

void SDLCALL device_callback(void*, Uint8* stream, int bytes) {
  {
    std::lock_guard<std::mutex> g(audio_lock());
    audio_mix_locked(reinterpret_cast<int16_t*>(stream), bytes / 4);
  }
  audio_notify_kick();
}

// Frames of output due at `now`: the elapsed virtual time at 44100 Hz, to
// the nearest frame, so 60 frames a second give exactly 735 each.
uint64_t frames_due(uint64_t now_ns) {
  uint64_t elapsed = now_ns > virtual_origin_ns ? now_ns - virtual_origin_ns : 0;
  unsigned __int128 f = (unsigned __int128)elapsed * AUDIO_RATE + 500000000u;
  return (uint64_t)(f / 1000000000u);
}

void virtual_hook(void*, uint64_t now_ns) {
  uint64_t due = frames_due(now_ns);
  while (virtual_frames_done < due) {
    uint64_t left = due - virtual_frames_done;
    int n = left < VIRTUAL_CHUNK ? (int)left : VIRTUAL_CHUNK;
    {
      std::lock_guard<std::mutex> g(audio_lock());
      audio_mix_locked(virtual_buffer, n);
    }
    wav_append(&wav, virtual_buffer, n);
    virtual_frames_done += n;
  }
  wav_flush(&wav);
  audio_notify_kick();
}

// At process exit: stop the device's callbacks and the notification thread
// before the layer's own objects go away; finish the WAV.
void shutdown_at_exit() {
  if (mode == DEVICE && device) {
    SDL_CloseAudioDevice(device);
    device = 0;
  }
  mode = OFF;
  audio_notify_stop();
  wav_close(&wav);
}

// The players show the device layer's error text in their own boxes; the
// cause goes once to standard error as well.
void report_no_device(const char* reason) {
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::fprintf(stderr, "%s: no audio device could be opened: %s\n", program_invocation_short_name,
               reason && *reason ? reason : "no reason given");
}

bool open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    report_no_device(SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = AUDIO_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = DEVICE_FRAMES;
  want.callback = device_callback;
  // SDL converts to whatever the device takes (its own rate included).
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    report_no_device(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

}  // namespace

// Starts the virtual consumer: from the clock's first frame when called at
// start-up, so the WAV lines up with the frames.
void platform_audio_automation_start() {
  if (virtual_started || !platform_clock_is_virtual()) return;
  virtual_started = true;
  virtual_origin_ns = platform_clock_ns() - platform_clock_frames() * 1000000000ull /
                                                (uint64_t)automation_config().fps;
  // Frames that passed before the audio layer was first used are silence.
  virtual_frames_done = 0;
  const std::string& path = automation_config().wav;
  if (!path.empty()) wav_open(&wav, path.c_str());
  virtual_hook(nullptr, platform_clock_ns());
  platform_clock_add_frame_hook(virtual_hook, nullptr);
}

bool audio_output_acquire() {
  if (mode != OFF) {
    users++;
    return true;
  }
  if (test_mode) {
    if (test_no_device) return false;
    mode = TEST;
  } else if (platform_clock_is_virtual()) {
    platform_audio_automation_start();
    mode = VIRTUAL;
  } else {
    if (!open_device()) return false;
    mode = DEVICE;
  }
  static bool exit_hook = false;
  if (!exit_hook) {
    exit_hook = true;
    std::atexit(shutdown_at_exit);
  }
  if (!audio_notify_start()) return false;
  users = 1;
  return true;
}

void audio_output_release() {
  if (mode == OFF || --users > 0) return;
  if (mode == DEVICE) {
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  mode = OFF;
}

void audio_set_test_mode(bool on) { test_mode = on; }

void audio_test_set_no_device(bool none) { test_no_device = none; }

void audio_test_render(int16_t* out, int frames) {
  {
    std::lock_guard<std::mutex> g(audio_lock());
    audio_mix_locked(out, frames);
  }
  audio_notify_wait(nullptr);
}
