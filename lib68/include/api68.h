// The tune library's interface (the sc68 2.2.1 calls the hosts make, and the additions
// the looping hosts use: per-frame hook, track restart, emulated memory query).
#pragma once
#include <stddef.h>
#include <stdarg.h>

struct api68_s;
typedef struct api68_s api68_t;

typedef void* (*api68_alloc_t)(size_t size);
typedef void (*api68_free_t)(void* block);
typedef void (*api68_debug_t)(void* cookie, const char* fmt, va_list list);

// Seven fields; the hooks are pointer-sized.
typedef struct {
  unsigned int sampling_rate;   // Hz; 0 = 44100. The rate in force is written back.
  api68_alloc_t alloc;          // null: malloc
  api68_free_t free;            // null: free
  const char* user_path;        // unused: tunes come from memory
  const char* shared_path;      // unused
  api68_debug_t debug;          // message handler, may be null
  void* debug_cookie;
} api68_init_t;

// Status bits of api68_process.
enum {
  API68_IDLE_BIT = 0x02,        // no emulation pass ran in this call
  API68_CHANGE_BIT = 0x04,      // a track started
  API68_LOOP_BIT = 0x10,        // this call produced the track's last replay frame
  API68_END_BIT = 0x20,         // the whole disk finished (not raised: tracks loop)
  API68_MIX_ERROR = -1,
};

// Called once per replay frame, right after the tune's play routine, before that frame's
// sound is mixed. One hook for the process.
typedef void (*FrameHook)(api68_t* api);
extern FrameHook sc68_frame_hook;

api68_t* api68_init(api68_init_t* init);
void api68_shutdown(api68_t* api);
int api68_load_mem(api68_t* api, const void* buffer, int length);   // 0: loaded
int api68_play(api68_t* api, int track);                            // 1-based, 0 = default
int api68_process(api68_t* api, void* buffer, int frames);          // 16-bit stereo frames
int api68_stop(api68_t* api);

void sc68host_api_set_hook(api68_t* api, FrameHook hook);   // api may be null
void sc68host_api_restart(api68_t* api);                    // next render starts track 1 anew
void* sc68host_api_get_memory(api68_t* api, int* size);     // 68000 address 0, 524288 bytes
