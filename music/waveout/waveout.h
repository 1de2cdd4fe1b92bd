// The waveOut output module: opens the default device with a completion
// callback and runs a per-buffer callback when the device has finished a
// buffer. It keeps no state of its own: the caller holds the device handle
// and the headers.
//
// Calling order: waveout_device_count -> waveout_open -> waveout_pause ->
// waveout_alloc_header per buffer -> render -> waveout_prepare ->
// waveout_write with its callback -> waveout_restart. In each callback:
// waveout_unprepare -> refill -> waveout_prepare -> waveout_write.
// Stop: waveout_clear_header on every header, then waveout_close.
#pragma once

#include "mmsystem.h"

// A wave format followed by `extra_size` extra bytes (the 18-byte head of
// the platform's WAVEFORMATEX, then the extras at byte 18).
#pragma pack(push, 1)
struct PcmFormat {
  WORD format_tag;  // 1 = PCM
  WORD channels;
  DWORD samples_per_sec;
  DWORD avg_bytes_per_sec;
  WORD block_align;
  WORD bits_per_sample;
  WORD extra_size;
};
#pragma pack(pop)
static_assert(sizeof(PcmFormat) == 18, "the extra bytes follow at byte 18");

typedef WAVEHDR WaveBufferHeader;

// Runs when the device has finished the buffer; its result is ignored.
typedef int (*WaveBufferCallback)(HWAVEOUT device, WaveBufferHeader* header, int value);

// Owned by one header (its dwUser field points here).
struct WaveBufferUser {
  WaveBufferCallback callback;
  int value;
};

// Results: 0 success, -2 a required argument was NULL, 4 out of memory; the
// other codes of waveout_open are listed there.
int waveout_device_count();
// 0 ok (handle stored), 2 bad device, 1 allocated, 3 no driver, 4 no memory,
// 5 bad format, 6 synchronous device, 0 any other failure (handle unchanged).
int waveout_open(void* unused, const PcmFormat* format, HWAVEOUT* device);
int waveout_close(HWAVEOUT device);
int waveout_alloc_header(WaveBufferHeader** header);
int waveout_prepare(HWAVEOUT device, WaveBufferHeader* header, void* data, DWORD length);
int waveout_unprepare(HWAVEOUT device, WaveBufferHeader* header);
int waveout_write(HWAVEOUT device, WaveBufferHeader* header, WaveBufferCallback callback, int value);
int waveout_pause(HWAVEOUT device);
int waveout_restart(HWAVEOUT device);
int waveout_clear_header(WaveBufferHeader* header);
void CALLBACK waveout_proc(HWAVEOUT device, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR param2);

// Level 0.0 .. 1.0 on both channels; returns 0.
int waveout_set_volume(HWAVEOUT device, float level);
// 1 when a non-empty pointer was freed, 0 for an empty one.
int waveout_free_buffer(void* pointer);
