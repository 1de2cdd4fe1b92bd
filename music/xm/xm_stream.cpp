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
  if (!L || L == xm_player.layout) return;
  xm_stop();
  xm_player.layout = L;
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
  // The statistics first: once the heap is seen gone, they read as stopped.
  xm_reset_stats(&xm_player);
  xm_release_module(&xm_player);
}

static DWORD WINAPI xm_stream_thread(LPVOID) {
  XmState* xm = &xm_player;
  for (;;) {
    MMTIME t;
    t.wType = TIME_BYTES;
    t.u.cb = 0;
    waveOutGetPosition(xm_device, &t, sizeof t);
    const int playing = (int)((t.u.cb >> 12) & 15);
    for (;;) {
      Sleep(5);
      if (xm_stop_request) return 0;
      if (xm->write_index == playing) break;
      if (!xm->layout->flag_word || !xm->hold) xm->stats.play_index = (xm->stats.play_index + 1) % XM_BLOCKS;
      if (xm_mix_block(xm, reinterpret_cast<int16_t*>(xm_ring + xm->write_index * XM_BLOCK_BYTES))) {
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
  xm_reset_stats(&xm_player);
  xm_close_device();
  xm_release_module(&xm_player);
  return 0;
}

// Picks the source of the module; returns 0 when it cannot be found.
static int xm_pick_source(XmState* xm, const void* source, intptr_t param, int mode, const void** opened) {
  int kind;  // 0 resource, 1 memory, 2 file
  if (xm->layout->flag_word) kind = (mode & 1) ? 1 : (mode & 2) ? 2 : 0;
  else kind = mode == 1 ? 1 : mode >= 2 ? 2 : 0;
  *opened = source;
  if (kind == 1) {
    xm->source = &xm_memory_ops;
    xm_memory_set(xm, source, param > 0 ? (uint32_t)param : 0);
    return 1;
  }
  if (kind == 2) {
    xm->source = &xm_file_ops;
    return 1;
  }
  HMODULE module = reinterpret_cast<HMODULE>(param);
  HRSRC res = FindResourceA(module, static_cast<LPCSTR>(source), RT_RCDATA);
  if (!res) return 0;
  DWORD size = SizeofResource(module, res);
  const void* data = LockResource(LoadResource(module, res));
  if (!data) return 0;
  xm->source = &xm_memory_ops;
  xm_memory_set(xm, data, size);
  *opened = data;
  return 1;
}

void* xm_play(const void* source, intptr_t param, int mode) {
  xm_stop();
  if (!source) return 0;
  XmState* xm = &xm_player;
  const XmLayout* L = xm->layout;
  xm->play_once = L->flag_word && (mode & 8) ? 1 : 0;
  xm->hold = L->flag_word && (mode & 16) ? 1 : 0;
  const void* opened = nullptr;
  if (!xm_pick_source(xm, source, param, mode, &opened)) return 0;

  WAVEFORMATEX format;
  std::memset(&format, 0, sizeof format);
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.nSamplesPerSec = L->rate;
  format.nAvgBytesPerSec = L->rate * 4;
  format.nBlockAlign = 4;
  format.wBitsPerSample = 16;
  HWAVEOUT device = 0;
  MMRESULT r = waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, 0);
  if (r != MMSYSERR_NOERROR) {
    if (!L->device_checked_at_write) return 0;
    device = 0;
  }
  {
    std::lock_guard<std::mutex> g(xm_device_lock);
    xm_device = device;
  }
  if (!xm_open_module(xm, opened)) {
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
    if (xm_mix_block(xm, reinterpret_cast<int16_t*>(xm_ring + xm->write_index * XM_BLOCK_BYTES))) {
      xm_stop();
      return 0;
    }
  } while (xm->write_index != 0);

  xm_stop_request = 0;
  r = xm_device ? waveOutWrite(xm_device, &xm_header, sizeof xm_header) : MMSYSERR_INVALHANDLE;
  if (r != MMSYSERR_NOERROR && (L->device_checked_at_write || !xm_device)) {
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
  XmState* xm = &xm_player;
  const XmLayout* L = xm->layout;
  if (L->volume_table) {
    unsigned top = (unsigned)L->volume_levels - 1;
    unsigned i = (unsigned)v > 64 ? 64 : (unsigned)v;
    if (i > top) i = top;
    xm->volume_multiplier = L->volume_table[i];
    return;
  }
  unsigned u = (unsigned)v > 64 ? 64 : (unsigned)v;
  xm->volume_divisor = u == 0 ? 0x7FFFFFD0 : 80 - (int)u;
}

static const XmStatsEntry& xm_playing_entry() {
  const XmStats& stats = xm_player.stats;
  return stats.entries[stats.play_index.load(std::memory_order_relaxed) & 15];
}

uint32_t xm_get_levels() { return xm_playing_entry().levels.load(std::memory_order_relaxed); }

uint32_t xm_get_time() {
  if (xm_player.layout->flag_word) return xm_player.stats.milliseconds.load(std::memory_order_relaxed);
  return xm_playing_entry().word.load(std::memory_order_relaxed);
}

uint32_t xm_get_position() {
  if (!xm_player.layout->flag_word) return 0;
  return xm_playing_entry().word.load(std::memory_order_relaxed);
}

const char* xm_get_title() { return xm_player.title; }

void xm_jump(XmState* xm, int n) {
  if (!xm->layout->flag_word || !xm->heap.load(std::memory_order_acquire)) return;
  xm->jump_order.store(n & 0xFFFF, std::memory_order_relaxed);
}

void xm_jump_to_order(int n) { xm_jump(&xm_player, n); }

void xm_set_hold() { xm_player.hold = 1; }
void xm_clear_hold() { xm_player.hold = 0; }

void xm_start_music(const void* module, int size) { xm_play(module, size, 1); }
void xm_stop_at_exit() { xm_play(nullptr, 0, 0); }
void xm_stop_at_exit_unless(int music_off) {
  if (music_off == 0) xm_play(nullptr, 0, 0);
}
