// The player's public operations and its output stream: one looping wave
// header over a ring of 16 blocks, rewritten behind the play position by a
// time-critical thread that wakes every 5 ms.
#include <atomic>
#include <cstring>
#include <mutex>

#include "mmsystem.h"
#include "resources.h"
#include "xm.h"
#include "xm_internal.h"

static uint8_t xm_ring[XM_RING_BYTES];
static WAVEHDR xm_header;
static HWAVEOUT xm_device = 0;
static HANDLE xm_thread = 0;
static std::atomic<uint32_t> xm_stop_request{0};  // nonzero: the stream thread ends
static std::mutex xm_device_lock;  // the device between the main thread and a self-stop

// 0 closed, 1 streaming, 2 stopped by the main thread, 3 stopping itself (play once).
static std::atomic<int> xm_stream_state{0};

void xm_use_layout(int layout) {
  const XmLayout* L = xm_layout_get(layout);
  if (!L || L == xm_layout) return;
  xm_stop();
  xm_layout = L;
}

static void xm_close_device() {
  std::lock_guard<std::mutex> g(xm_device_lock);
  if (!xm_device) return;
  waveOutReset(xm_device);
  waveOutUnprepareHeader(xm_device, &xm_header, sizeof xm_header);
  waveOutClose(xm_device);
  xm_device = 0;
}

static void xm_self_stop() {
  int expected = 1;
  if (!xm_stream_state.compare_exchange_strong(expected, 3)) return;  // the main thread stops it
  xm_close_device();
  xm_release_module();
  xm_reset_stats();
}

static DWORD WINAPI xm_stream_thread(LPVOID) {
  for (;;) {
    MMTIME t;
    t.wType = TIME_BYTES;
    t.u.cb = 0;
    waveOutGetPosition(xm_device, &t, sizeof t);
    const int playing = (int)((t.u.cb >> 12) & 15);
    for (;;) {
      Sleep(5);
      if (xm_stop_request) return 0;
      if (xm_write_index == playing) break;
      if (!xm_layout->second || !xm_hold) xm_stats.play_index = (xm_stats.play_index + 1) % XM_BLOCKS;
      if (xm_mix_block(reinterpret_cast<int16_t*>(xm_ring + xm_write_index * XM_BLOCK_BYTES))) {
        xm_self_stop();
        return 0;
      }
    }
  }
}

int xm_stop() {
  if (xm_thread) {
    int expected = 1;
    xm_stream_state.compare_exchange_strong(expected, 2);
    xm_stop_request = 1;
    WaitForSingleObject(xm_thread, INFINITE);
    CloseHandle(xm_thread);
    xm_thread = 0;
  }
  xm_stream_state = 0;
  xm_reset_stats();
  xm_close_device();
  xm_release_module();
  return 0;
}

// Picks the source of the module; returns 0 when it cannot be found.
static int xm_pick_source(const void* source, intptr_t param, int mode, const void** opened) {
  int kind;  // 0 resource, 1 memory, 2 file
  if (xm_layout->second) kind = (mode & 1) ? 1 : (mode & 2) ? 2 : 0;
  else kind = mode == 1 ? 1 : mode >= 2 ? 2 : 0;
  *opened = source;
  if (kind == 1) {
    xm_source = &xm_memory_ops;
    xm_memory_set(source, param > 0 ? (uint32_t)param : 0);
    return 1;
  }
  if (kind == 2) {
    xm_source = &xm_file_ops;
    return 1;
  }
  HMODULE module = reinterpret_cast<HMODULE>(param);
  HRSRC res = FindResourceA(module, static_cast<LPCSTR>(source), RT_RCDATA);
  if (!res) return 0;
  DWORD size = SizeofResource(module, res);
  const void* data = LockResource(LoadResource(module, res));
  if (!data) return 0;
  xm_source = &xm_memory_ops;
  xm_memory_set(data, size);
  *opened = data;
  return 1;
}

void* xm_play(const void* source, intptr_t param, int mode) {
  xm_stop();
  if (!source) return 0;
  const int second = xm_layout->second;
  xm_play_once = second && (mode & 8) ? 1 : 0;
  xm_hold = second && (mode & 16) ? 1 : 0;
  const void* opened = nullptr;
  if (!xm_pick_source(source, param, mode, &opened)) return 0;

  WAVEFORMATEX format;
  std::memset(&format, 0, sizeof format);
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.nSamplesPerSec = xm_layout->rate;
  format.nAvgBytesPerSec = xm_layout->rate * 4;
  format.nBlockAlign = 4;
  format.wBitsPerSample = 16;
  HWAVEOUT device = 0;
  MMRESULT r = waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, 0);
  if (r != MMSYSERR_NOERROR) {
    if (!second) return 0;
    device = 0;
  }
  {
    std::lock_guard<std::mutex> g(xm_device_lock);
    xm_device = device;
  }
  if (!xm_open_module(opened)) {
    xm_stop();
    return 0;
  }
  std::memset(&xm_header, 0, sizeof xm_header);
  xm_header.lpData = reinterpret_cast<LPSTR>(xm_ring);
  xm_header.dwBufferLength = XM_RING_BYTES;
  xm_header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  xm_header.dwLoops = 0xFFFFFFFFu;
  if (xm_device) waveOutPrepareHeader(xm_device, &xm_header, sizeof xm_header);
  // All 16 blocks are mixed before the device sees any of them.
  do {
    if (xm_mix_block(reinterpret_cast<int16_t*>(xm_ring + xm_write_index * XM_BLOCK_BYTES))) {
      xm_stop();
      return 0;
    }
  } while (xm_write_index != 0);

  xm_stop_request = 0;
  r = xm_device ? waveOutWrite(xm_device, &xm_header, sizeof xm_header) : MMSYSERR_INVALHANDLE;
  if (r != MMSYSERR_NOERROR && (second || !xm_device)) {
    xm_stop();
    return 0;
  }
  xm_stream_state = 1;
  xm_thread = CreateThread(nullptr, 0, xm_stream_thread, nullptr, 0, nullptr);
  if (!xm_thread) {
    xm_stream_state = 0;
    xm_stop();
    return 0;
  }
  SetThreadPriority(xm_thread, THREAD_PRIORITY_TIME_CRITICAL);
  return &xm_device;
}

void xm_pause() {
  std::lock_guard<std::mutex> g(xm_device_lock);
  if (xm_device) waveOutPause(xm_device);
}

void xm_resume() {
  std::lock_guard<std::mutex> g(xm_device_lock);
  if (xm_device) waveOutRestart(xm_device);
}

void xm_set_volume(int v) {
  const XmLayout* L = xm_layout;
  if (L->second) {
    unsigned top = (unsigned)L->volume_levels - 1;
    unsigned i = (unsigned)v > 64 ? 64 : (unsigned)v;
    if (i > top) i = top;
    xm_volume_multiplier = L->volume_table[i];
    return;
  }
  unsigned u = (unsigned)v > 64 ? 64 : (unsigned)v;
  xm_volume_divisor = u == 0 ? 0x7FFFFFD0 : 80 - (int)u;
}

uint32_t xm_get_levels() { return xm_stats.entries[xm_stats.play_index & 15].levels; }

uint32_t xm_get_time() {
  if (xm_layout->second) return xm_stats.milliseconds;
  return xm_stats.entries[xm_stats.play_index & 15].word;
}

uint32_t xm_get_position() {
  if (!xm_layout->second) return 0;
  return xm_stats.entries[xm_stats.play_index & 15].word;
}

const char* xm_get_title() { return xm_title; }

void xm_jump_to_order(int n) {
  if (!xm_layout->second || !xm_heap) return;
  int order = n & 0xFFFF;
  xm_song.pending_order = order < xm_song.song_length ? order : 0;
  xm_song.pending_row = 0;
}

void xm_set_hold() { xm_hold = 1; }
void xm_clear_hold() { xm_hold = 0; }

void xm_start_music(const void* module, int size) { xm_play(module, size, 1); }
void xm_stop_at_exit() { xm_play(nullptr, 0, 0); }
void xm_stop_at_exit_unless(int music_off) {
  if (music_off == 0) xm_play(nullptr, 0, 0);
}
