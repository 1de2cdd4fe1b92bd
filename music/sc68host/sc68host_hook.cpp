// The per-frame music hook, the replay memory and track switching.
#include "sc68host.h"

namespace {
Sc68SceneCallback scene_callback = nullptr;
int scene_value = 0;
unsigned char* switch_tune = nullptr;
int switch_tune_size = 0;
}  // namespace

unsigned char tune_counter = 0;
int track_button_down = 0;

void sc68host_frame_trampoline(api68_t*) {
  if (scene_callback) scene_callback(scene_value);
}

void sc68host_set_frame_callback(Sc68SceneCallback callback, int value) {
  scene_callback = callback;
  scene_value = value;
  sc68host_api_set_hook(sc68_api, sc68host_frame_trampoline);
}

unsigned char* sc68host_get_replay_memory(int* size) {
  return static_cast<unsigned char*>(sc68host_api_get_memory(sc68_api, size));
}

void sc68host_set_switch_tune(unsigned char* tune, int size) {
  switch_tune = tune;
  switch_tune_size = size;
}

void sc68host_next_track() {
  sc68host_stop();
  tune_counter = (unsigned char)((tune_counter + 1) % 3);
  if (switch_tune && switch_tune_size > SC68_SONG_BYTE_OFFSET) switch_tune[SC68_SONG_BYTE_OFFSET] = tune_counter;
  sc68host_start(switch_tune, switch_tune_size);
  sc68host_resume();
}
