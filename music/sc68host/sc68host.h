// The sc68 host: plays a title's embedded SC68 tune through the tune library
// and the waveOut output module, two buffers of 11025 frames (0.25 s) ahead,
// refilled in their completion callbacks.
//
// Two forms share this code. The first form (sc68host_load_tune and
// sc68host_open_output) is started once per process and plays the tune as the
// library plays it. The looping form (sc68host_start / sc68host_stop) takes the
// tune as an argument, can be stopped and started again, resumes the device
// once per start, and renders frame by frame so it can restart track 1 on the
// exact frame where the library reports the track's end.
#pragma once

#include <atomic>

#include "api68.h"
#include "waveout.h"

constexpr int SC68_BUFFER_FRAMES = 11025;
constexpr int SC68_BUFFER_BYTES = SC68_BUFFER_FRAMES * 4;

// Seven words given to api68_init, the hooks pointer-sized.
typedef api68_init_t Sc68InitRecord;

extern Sc68InitRecord sc68_init_record;
extern api68_t* sc68_api;
extern HWAVEOUT sc68_device;
extern WaveBufferHeader* sc68_headers[2];
extern short sc68_pcm_buffers[2][SC68_BUFFER_FRAMES * 2];
// Set by the thread that stops the host, read by the buffer callbacks.
extern std::atomic<int> sc68_stopping;
extern int sc68_resumed;

// ---- first form ----
// The title's tune, set by the title's data.
extern const unsigned char* sc68host_title_tune;
extern int sc68host_title_tune_size;

int sc68host_load_tune();
int sc68host_render(void* buffer, int frames);
void sc68host_open_output();
void sc68host_close_output();
void sc68host_shutdown();
void sc68host_stop_at_exit();
// Exit-hook variant of the titles whose music starts only when their start-up
// dialog was left with Start: stops it only then.
void sc68host_stop_at_exit_if_started(int started);
// Writes a start value into the title's tune (the byte at `offset`) before it loads.
void sc68host_set_tune_byte(unsigned char* tune, int offset, unsigned char value);

// ---- looping form ----
void sc68host_start(const void* tune, int size);
void sc68host_stop();

// Both forms: restart the paused device (the first form on every call, the
// looping form once per start).
void sc68host_resume();

// ---- per-frame music hook and replay memory ----
typedef int (*Sc68SceneCallback)(int value);
void sc68host_set_frame_callback(Sc68SceneCallback callback, int value);
void sc68host_frame_trampoline(api68_t* api);
unsigned char* sc68host_get_replay_memory(int* size);

// ---- track switching (three songs of one tune) ----
extern unsigned char tune_counter;
extern int track_button_down;
constexpr int SC68_SONG_BYTE_OFFSET = 194;
// The title's writable tune and its size, used by sc68host_next_track.
void sc68host_set_switch_tune(unsigned char* tune, int size);
void sc68host_next_track();
