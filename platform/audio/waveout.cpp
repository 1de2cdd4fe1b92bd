// waveOut devices over the software mixer. Each open device is one mixer
// stream that plays its queue of headers (with BEGINLOOP/ENDLOOP loops);
// finished headers are marked done and their MM_WOM_DONE callbacks run on the
// notification thread in queue order.
#include "audio_internal.h"
#include "mmsystem.h"

#include <cstring>

namespace {

constexpr int MAX_DEVICES = 32;
constexpr DWORD ENDLESS = 0xFFFFFFFFu;

struct WaveOutDevice {
  bool used;
  uint32_t generation;
  WAVEFORMATEX format;
  AudioStream* stream;
  LPWAVECALLBACK callback;  // null with CALLBACK_NULL
  DWORD_PTR instance;
  WAVEHDR* head;  // queue through lpNext
  WAVEHDR* tail;
  DWORD offset;          // bytes of `head` already played
  WAVEHDR* loop_begin;   // first header of the running loop, or null
  DWORD loops_left;
  bool paused;
  uint64_t played_bytes;
  DWORD volume;
};

WaveOutDevice devices[MAX_DEVICES];
MMRESULT forced_open_result = MMSYSERR_NOERROR;

WaveOutDevice* device_of_locked(HWAVEOUT h) {
  WaveOutDevice* d = reinterpret_cast<WaveOutDevice*>(h);
  for (WaveOutDevice& x : devices)
    if (&x == d) return x.used ? d : nullptr;
  return nullptr;
}

HWAVEOUT handle_of(WaveOutDevice* d) { return reinterpret_cast<HWAVEOUT>(d); }

void deliver_done(void* target, uint32_t generation, void* arg) {
  LPWAVECALLBACK callback;
  DWORD_PTR instance;
  {
    std::lock_guard<std::mutex> g(audio_lock());
    WaveOutDevice* d = static_cast<WaveOutDevice*>(target);
    if (!d->used || d->generation != generation) return;
    callback = d->callback;
    instance = d->instance;
  }
  if (callback) callback(handle_of(static_cast<WaveOutDevice*>(target)), MM_WOM_DONE, instance, (DWORD_PTR)arg, 0);
}

void finish_header_locked(WaveOutDevice* d, WAVEHDR* h) {
  // Programs poll the done bit from their own threads without any lock, as
  // they do on Windows: the bit is published with everything before it.
  __atomic_store_n(&h->dwFlags, (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE, __ATOMIC_RELEASE);
  if (d->callback) audio_notify_post_locked(deliver_done, d, d->generation, h);
}

// The head header was played to its end: loop back, or retire it (and with
// the end of a loop every header from the loop's start).
void advance_locked(WaveOutDevice* d) {
  WAVEHDR* h = d->head;
  d->offset = 0;
  if (d->loop_begin && (h->dwFlags & WHDR_ENDLOOP)) {
    if (d->loops_left == ENDLESS || d->loops_left > 1) {
      if (d->loops_left != ENDLESS) d->loops_left--;
      d->head = d->loop_begin;
      return;
    }
    WAVEHDR* stop = h->lpNext;
    for (WAVEHDR* x = d->loop_begin; x != stop;) {
      WAVEHDR* next = x->lpNext;
      finish_header_locked(d, x);
      x = next;
    }
    d->head = stop;
    d->loop_begin = nullptr;
  } else if (!d->loop_begin) {
    d->head = h->lpNext;
    finish_header_locked(d, h);
  } else {
    d->head = h->lpNext;  // inside a loop: retired when the loop ends
  }
  if (!d->head) d->tail = nullptr;
}

int pull(void* user, int16_t* out, int frames) {
  WaveOutDevice* d = static_cast<WaveOutDevice*>(user);
  int frame_bytes = d->format.nBlockAlign;
  int done = 0;
  int guard = 0;  // a loop of empty headers would never advance
  while (done < frames && d->head) {
    WAVEHDR* h = d->head;
    if (d->offset == 0 && (h->dwFlags & WHDR_BEGINLOOP) && !d->loop_begin) {
      d->loop_begin = h;
      d->loops_left = h->dwLoops;
    }
    DWORD avail = (h->dwBufferLength - d->offset) / (DWORD)frame_bytes;
    if (avail == 0) {
      advance_locked(d);
      if (++guard > 64) break;
      continue;
    }
    guard = 0;
    int n = frames - done < (int)avail ? frames - done : (int)avail;
    audio_convert_to_stereo16(reinterpret_cast<const uint8_t*>(h->lpData) + d->offset, n, d->format.nChannels,
                              d->format.wBitsPerSample, out + done * 2);
    d->offset += (DWORD)(n * frame_bytes);
    d->played_bytes += (uint64_t)(n * frame_bytes);
    done += n;
    if (d->offset + (DWORD)frame_bytes > h->dwBufferLength) advance_locked(d);
  }
  return done;
}

void apply_volume_locked(WaveOutDevice* d) {
  DWORD l = d->volume & 0xFFFF, r = d->volume >> 16;
  d->stream->gain_left = (int32_t)(l + (l >> 15));
  d->stream->gain_right = (int32_t)(r + (r >> 15));
}

void update_running_locked(WaveOutDevice* d) { d->stream->running = !d->paused && d->head != nullptr; }

bool format_ok(const WAVEFORMATEX* f) {
  if (f->wFormatTag != WAVE_FORMAT_PCM) return false;
  if (f->nChannels != 1 && f->nChannels != 2) return false;
  if (f->wBitsPerSample != 8 && f->wBitsPerSample != 16) return false;
  if (f->nSamplesPerSec < 4000 || f->nSamplesPerSec > 192000) return false;
  return f->nBlockAlign == f->nChannels * f->wBitsPerSample / 8;
}

}  // namespace

void audio_test_fail_next_open(unsigned result) { forced_open_result = result; }

UINT auxGetNumDevs() {
  // No auxiliary (CD or line-in) devices exist here.
  return 0;
}

UINT waveOutGetNumDevs() {
  if (!audio_output_acquire()) return 0;
  audio_output_release();
  return 1;
}

MMRESULT waveOutOpen(LPHWAVEOUT out, UINT device_id, LPCWAVEFORMATEX format, DWORD_PTR callback, DWORD_PTR instance,
                     DWORD flags) {
  if (!format) return MMSYSERR_INVALPARAM;
  if (device_id != WAVE_MAPPER && device_id != 0) return MMSYSERR_BADDEVICEID;
  DWORD kind = flags & CALLBACK_TYPEMASK;
  if (kind != CALLBACK_NULL && kind != CALLBACK_FUNCTION) return MMSYSERR_NOTSUPPORTED;
  // Only the 16-byte head is read, so the short PCMWAVEFORMAT form works too.
  WAVEFORMATEX f{};
  std::memcpy(&f, format, 16);
  if (!format_ok(&f)) return WAVERR_BADFORMAT;
  if (!out) return MMSYSERR_INVALPARAM;
  if (forced_open_result != MMSYSERR_NOERROR) {
    MMRESULT r = forced_open_result;
    forced_open_result = MMSYSERR_NOERROR;
    return r;
  }
  if (!audio_output_acquire()) return MMSYSERR_BADDEVICEID;
  std::lock_guard<std::mutex> g(audio_lock());
  for (WaveOutDevice& d : devices) {
    if (d.used) continue;
    uint32_t generation = d.generation + 1;
    std::memset(&d, 0, sizeof d);
    d.generation = generation;
    d.stream = audio_stream_open_locked(f.nSamplesPerSec, pull, &d);
    if (!d.stream) break;
    d.used = true;
    d.format = f;
    d.callback = kind == CALLBACK_FUNCTION ? reinterpret_cast<LPWAVECALLBACK>(callback) : nullptr;
    d.instance = instance;
    d.volume = 0xFFFFFFFFu;
    apply_volume_locked(&d);
    *out = handle_of(&d);
    return MMSYSERR_NOERROR;
  }
  audio_output_release();
  return MMSYSERR_ALLOCATED;
}

MMRESULT waveOutClose(HWAVEOUT h) {
  {
    std::lock_guard<std::mutex> g(audio_lock());
    WaveOutDevice* d = device_of_locked(h);
    if (!d) return MMSYSERR_INVALHANDLE;
    if (d->head) return WAVERR_STILLPLAYING;
  }
  // Completions already posted still see a valid device.
  audio_notify_wait(h);
  {
    std::lock_guard<std::mutex> g(audio_lock());
    WaveOutDevice* d = device_of_locked(h);
    if (!d) return MMSYSERR_INVALHANDLE;
    if (d->head) return WAVERR_STILLPLAYING;
    audio_stream_close_locked(d->stream);
    d->stream = nullptr;
    d->used = false;
  }
  audio_output_release();
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT h, LPWAVEHDR header, UINT size) {
  std::lock_guard<std::mutex> g(audio_lock());
  if (!device_of_locked(h)) return MMSYSERR_INVALHANDLE;
  if (!header || !header->lpData || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  header->dwFlags |= WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT h, LPWAVEHDR header, UINT size) {
  std::lock_guard<std::mutex> g(audio_lock());
  if (!device_of_locked(h)) return MMSYSERR_INVALHANDLE;
  if (!header || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  if (header->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  header->dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT h, LPWAVEHDR header, UINT size) {
  std::lock_guard<std::mutex> g(audio_lock());
  WaveOutDevice* d = device_of_locked(h);
  if (!d) return MMSYSERR_INVALHANDLE;
  if (!header || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  if (!(header->dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
  if (header->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
  header->lpNext = nullptr;
  if (d->tail)
    d->tail->lpNext = header;
  else
    d->head = header;
  d->tail = header;
  update_running_locked(d);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutPause(HWAVEOUT h) {
  std::lock_guard<std::mutex> g(audio_lock());
  WaveOutDevice* d = device_of_locked(h);
  if (!d) return MMSYSERR_INVALHANDLE;
  d->paused = true;
  update_running_locked(d);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutRestart(HWAVEOUT h) {
  std::lock_guard<std::mutex> g(audio_lock());
  WaveOutDevice* d = device_of_locked(h);
  if (!d) return MMSYSERR_INVALHANDLE;
  d->paused = false;
  update_running_locked(d);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT h) {
  {
    std::lock_guard<std::mutex> g(audio_lock());
    WaveOutDevice* d = device_of_locked(h);
    if (!d) return MMSYSERR_INVALHANDLE;
    for (WAVEHDR* x = d->loop_begin ? d->loop_begin : d->head; x;) {
      WAVEHDR* next = x->lpNext;
      finish_header_locked(d, x);
      x = next;
    }
    d->head = d->tail = d->loop_begin = nullptr;
    d->offset = 0;
    d->played_bytes = 0;
    update_running_locked(d);
  }
  // Returns when every completion of this device, one that runs at this
  // moment included, has been delivered.
  audio_notify_wait(h);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetPosition(HWAVEOUT h, LPMMTIME time, UINT size) {
  std::lock_guard<std::mutex> g(audio_lock());
  WaveOutDevice* d = device_of_locked(h);
  if (!d) return MMSYSERR_INVALHANDLE;
  if (!time || size < sizeof(MMTIME)) return MMSYSERR_INVALPARAM;
  uint64_t frames = d->played_bytes / d->format.nBlockAlign;
  switch (time->wType) {
    case TIME_SAMPLES:
      time->u.sample = (DWORD)frames;
      break;
    case TIME_MS:
      time->u.ms = (DWORD)(frames * 1000 / d->format.nSamplesPerSec);
      break;
    default:
      time->wType = TIME_BYTES;
      time->u.cb = (DWORD)d->played_bytes;
      break;
  }
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutSetVolume(HWAVEOUT h, DWORD volume) {
  std::lock_guard<std::mutex> g(audio_lock());
  WaveOutDevice* d = device_of_locked(h);
  if (!d) return MMSYSERR_INVALHANDLE;
  d->volume = volume;
  apply_volume_locked(d);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetVolume(HWAVEOUT h, LPDWORD volume) {
  std::lock_guard<std::mutex> g(audio_lock());
  WaveOutDevice* d = device_of_locked(h);
  if (!d) return MMSYSERR_INVALHANDLE;
  if (!volume) return MMSYSERR_INVALPARAM;
  *volume = d->volume;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetErrorTextA(MMRESULT error, LPSTR text, UINT size) {
  static const struct {
    MMRESULT code;
    const char* text;
  } texts[] = {
      {MMSYSERR_NOERROR, "The command completed successfully."},
      {MMSYSERR_ERROR, "An unspecified error occurred."},
      {MMSYSERR_BADDEVICEID, "No audio output device is available."},
      {MMSYSERR_NOTENABLED, "The driver failed to enable."},
      {MMSYSERR_ALLOCATED, "The audio device is already in use."},
      {MMSYSERR_INVALHANDLE, "The specified device handle is invalid."},
      {MMSYSERR_NODRIVER, "There is no driver installed on your system."},
      {MMSYSERR_NOMEM, "There is not enough memory available for this task."},
      {MMSYSERR_NOTSUPPORTED, "This function is not supported."},
      {MMSYSERR_INVALFLAG, "An invalid flag was passed to a system function."},
      {MMSYSERR_INVALPARAM, "An invalid parameter was passed to a system function."},
      {WAVERR_BADFORMAT, "The specified format is not supported or cannot be translated."},
      {WAVERR_STILLPLAYING, "Cannot perform this operation while media data is still playing."},
      {WAVERR_UNPREPARED, "The wave header was not prepared."},
      {WAVERR_SYNC, "Cannot open the device without using the WAVE_ALLOWSYNC flag."},
  };
  if (!text || size == 0) return MMSYSERR_INVALPARAM;
  for (const auto& t : texts) {
    if (t.code != error) continue;
    size_t n = std::strlen(t.text);
    if (n >= size) n = size - 1;
    std::memcpy(text, t.text, n);
    text[n] = '\0';
    return MMSYSERR_NOERROR;
  }
  text[0] = '\0';
  return MMSYSERR_BADERRNUM;
}
