// The waveOut output module.
#include "waveout.h"

#include "user32.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// The header whose callback runs at this moment on the notification thread,
// so that clearing a header can wait until its callback has returned.
std::atomic<WaveBufferHeader*> running_header{nullptr};
thread_local bool inside_proc = false;

WaveBufferUser* user_of(WaveBufferHeader* header) { return reinterpret_cast<WaveBufferUser*>(header->dwUser); }

void show_error(MMRESULT result) {
  char text[256];
  std::memset(text, 0, sizeof text);
  waveOutGetErrorTextA(result, text, 256);
  MessageBoxA(nullptr, text, "Error", MB_TASKMODAL);
}

}  // namespace

int waveout_device_count() {
  int count = (int)auxGetNumDevs();
  return count < 1 ? 1 : count;
}

int waveout_open(void*, const PcmFormat* format, HWAVEOUT* device) {
  if (!device || !format) return -2;
  WAVEFORMATEX* copy = static_cast<WAVEFORMATEX*>(std::calloc(1, 18 + (size_t)format->extra_size));
  if (!copy) return 4;
  copy->wFormatTag = format->format_tag;
  copy->nChannels = format->channels;
  copy->nSamplesPerSec = format->samples_per_sec;
  copy->nAvgBytesPerSec = format->avg_bytes_per_sec;
  copy->nBlockAlign = format->block_align;
  copy->wBitsPerSample = format->bits_per_sample;
  copy->cbSize = format->extra_size;
  if (format->extra_size)
    std::memcpy(reinterpret_cast<uint8_t*>(copy) + 18, reinterpret_cast<const uint8_t*>(format) + 18,
                format->extra_size);
  HWAVEOUT handle = nullptr;
  MMRESULT r = waveOutOpen(&handle, WAVE_MAPPER, copy, reinterpret_cast<DWORD_PTR>(&waveout_proc), 0,
                           CALLBACK_FUNCTION);
  std::free(copy);
  switch (r) {
    case MMSYSERR_NOERROR:
      *device = handle;
      return 0;
    case MMSYSERR_BADDEVICEID:
      return 2;
    case MMSYSERR_ALLOCATED:
      return 1;
    case MMSYSERR_NODRIVER:
      return 3;
    case MMSYSERR_NOMEM:
      return 4;
    case WAVERR_BADFORMAT:
      return 5;
    case WAVERR_SYNC:
      return 6;
    default:
      return 0;
  }
}

int waveout_close(HWAVEOUT device) {
  if (!device) return 0;
  waveOutReset(device);
  // A callback that was running while the headers were cleared may have
  // queued its buffer once more; the second reset returns it.
  if (waveOutClose(device) == WAVERR_STILLPLAYING) {
    waveOutReset(device);
    waveOutClose(device);
  }
  return 0;
}

int waveout_alloc_header(WaveBufferHeader** header) {
  *header = nullptr;
  WaveBufferHeader* h = static_cast<WaveBufferHeader*>(std::calloc(1, sizeof(WaveBufferHeader)));
  WaveBufferUser* u = static_cast<WaveBufferUser*>(std::calloc(1, sizeof(WaveBufferUser)));
  if (!h || !u) {
    std::free(h);
    std::free(u);
    return 4;
  }
  h->dwUser = reinterpret_cast<DWORD_PTR>(u);
  *header = h;
  return 0;
}

int waveout_prepare(HWAVEOUT device, WaveBufferHeader* header, void* data, DWORD length) {
  if (!header) return 4;
  header->lpData = static_cast<LPSTR>(data);
  header->dwBufferLength = length;
  header->dwBytesRecorded = 0;
  header->dwFlags = 0;
  header->dwLoops = 0;
  MMRESULT r = waveOutPrepareHeader(device, header, sizeof(WAVEHDR));
  if (r != MMSYSERR_NOERROR) show_error(r);
  return 0;
}

int waveout_unprepare(HWAVEOUT device, WaveBufferHeader* header) {
  if (header->dwFlags & WHDR_PREPARED) {
    MMRESULT r = waveOutUnprepareHeader(device, header, sizeof(WAVEHDR));
    if (r != MMSYSERR_NOERROR) show_error(r);
  }
  return 0;
}

int waveout_write(HWAVEOUT device, WaveBufferHeader* header, WaveBufferCallback callback, int value) {
  if (!header || !device) return -2;
  WaveBufferUser* u = user_of(header);
  __atomic_store_n(&u->value, value, __ATOMIC_RELAXED);
  __atomic_store_n(&u->callback, callback, __ATOMIC_SEQ_CST);
  MMRESULT r = waveOutWrite(device, header, sizeof(WAVEHDR));
  if (r != MMSYSERR_NOERROR) show_error(r);
  return 0;
}

int waveout_pause(HWAVEOUT device) { return waveOutPause(device) == MMSYSERR_NOERROR ? 1 : 0; }

int waveout_restart(HWAVEOUT device) { return waveOutRestart(device) == MMSYSERR_NOERROR ? 1 : 0; }

int waveout_clear_header(WaveBufferHeader* header) {
  if (!header) return -2;
  WaveBufferUser* u = user_of(header);
  // Clear, then wait while this header's callback still runs (it may write
  // the header again and so set its callback once more): after this, no
  // callback of the header runs or will run, and the caller may free what
  // the callback renders into.
  for (;;) {
    if (__atomic_load_n(&u->callback, __ATOMIC_SEQ_CST)) {
      __atomic_store_n(&u->callback, (WaveBufferCallback) nullptr, __ATOMIC_SEQ_CST);
      __atomic_store_n(&u->value, 0, __ATOMIC_RELAXED);
    }
    if (inside_proc) break;
    // Done once the callback is seen not running and, after that, still
    // cleared: a callback that wrote the header just before it returned has
    // set its callback again, and the next round clears it.
    if (running_header.load() != header && !__atomic_load_n(&u->callback, __ATOMIC_SEQ_CST)) break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return 0;
}

void CALLBACK waveout_proc(HWAVEOUT device, UINT message, DWORD_PTR, DWORD_PTR param1, DWORD_PTR) {
  if (message != MM_WOM_DONE) return;
  WaveBufferHeader* header = reinterpret_cast<WaveBufferHeader*>(param1);
  WaveBufferUser* u = user_of(header);
  running_header.store(header);
  WaveBufferCallback callback = __atomic_load_n(&u->callback, __ATOMIC_SEQ_CST);
  if (callback) {
    inside_proc = true;
    callback(device, header, __atomic_load_n(&u->value, __ATOMIC_RELAXED));
    inside_proc = false;
  }
  running_header.store(nullptr);
}

int waveout_set_volume(HWAVEOUT device, float level) {
  if (!(level >= 0.0f)) level = 0.0f;
  if (level > 1.0f) level = 1.0f;
  DWORD v = (DWORD)(level * 65535.0f);
  waveOutSetVolume(device, v | (v << 16));
  return 0;
}

int waveout_free_buffer(void* pointer) {
  if (!pointer) return 0;
  std::free(pointer);
  return 1;
}
