// DirectSound over the software mixer: the device object, a primary buffer
// that only takes the format, and secondary buffers that are mixer streams
// playing a ring of PCM once or in a loop.
#include "audio_internal.h"
#include "dsound.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct DsDevice;

struct DsBuffer final : IDirectSoundBuffer {
  DsDevice* owner = nullptr;
  DsBuffer* next_in_device = nullptr;
  bool primary = false;
  uint8_t* data = nullptr;
  DWORD size = 0;
  WAVEFORMATEX format{};
  AudioStream* stream = nullptr;
  DWORD play = 0;  // play cursor in bytes
  bool playing = false;
  bool looping = false;
  bool lost = false;
  LONG volume = 0;
  LONG pan = 0;
  DWORD frequency = 0;  // 0: the format's own rate
  int refs = 1;

  HRESULT GetCurrentPosition(LPDWORD play_cursor, LPDWORD write_cursor) override;
  HRESULT GetStatus(LPDWORD status) override;
  HRESULT Lock(DWORD offset, DWORD bytes, LPVOID* part1, LPDWORD bytes1, LPVOID* part2, LPDWORD bytes2,
               DWORD flags) override;
  HRESULT Unlock(LPVOID, DWORD, LPVOID, DWORD) override { return DS_OK; }
  HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) override;
  HRESULT Stop() override;
  HRESULT SetCurrentPosition(DWORD position) override;
  HRESULT SetFormat(LPCWAVEFORMATEX format) override;
  HRESULT SetVolume(LONG volume) override;
  HRESULT SetPan(LONG pan) override;
  HRESULT SetFrequency(DWORD frequency) override;
  HRESULT Restore() override;
  ULONG Release() override;
  ~DsBuffer() = default;
};

struct DsDevice final : IDirectSound {
  DsBuffer* buffers = nullptr;
  DWORD level = 0;
  int refs = 1;

  HRESULT Initialize(LPCGUID) override { return DSERR_ALREADYINITIALIZED; }
  HRESULT SetCooperativeLevel(HWND, DWORD level) override;
  HRESULT CreateSoundBuffer(LPCDSBUFFERDESC desc, LPDIRECTSOUNDBUFFER* buffer, LPUNKNOWN outer) override;
  ULONG Release() override;
  ~DsDevice() = default;
};

DsBuffer* all_buffers_for_test[256];

// The write cursor runs this far ahead of the play cursor: what the mixer
// may already have taken.
DWORD write_lead(const DsBuffer* b) {
  DWORD bytes = b->format.nAvgBytesPerSec / 100;
  bytes -= bytes % b->format.nBlockAlign;
  return bytes < b->size ? bytes : 0;
}

int pull(void* user, int16_t* out, int frames) {
  DsBuffer* b = static_cast<DsBuffer*>(user);
  int frame_bytes = b->format.nBlockAlign;
  int done = 0;
  while (done < frames && b->playing) {
    DWORD avail = (b->size - b->play) / (DWORD)frame_bytes;
    if (avail == 0) {
      if (b->looping) {
        b->play = 0;
        continue;
      }
      b->playing = false;
      b->stream->running = false;
      break;
    }
    int n = frames - done < (int)avail ? frames - done : (int)avail;
    audio_convert_to_stereo16(b->data + b->play, n, b->format.nChannels, b->format.wBitsPerSample, out + done * 2);
    b->play += (DWORD)(n * frame_bytes);
    done += n;
    if (b->looping && b->play + (DWORD)frame_bytes > b->size) b->play = 0;
  }
  return done;
}

// Hundredths of a decibel to a 16.16 gain.
int32_t gain_of(LONG centibels) {
  if (centibels >= 0) return 65536;
  if (centibels <= DSBVOLUME_MIN) return 0;
  return (int32_t)std::lround(65536.0 * std::pow(10.0, centibels / 2000.0));
}

void apply_gains_locked(DsBuffer* b) {
  if (!b->stream) return;
  int32_t g = gain_of(b->volume);
  int64_t left = g, right = g;
  if (b->pan < 0) right = right * gain_of(b->pan) >> 16;
  if (b->pan > 0) left = left * gain_of(-b->pan) >> 16;
  b->stream->gain_left = (int32_t)left;
  b->stream->gain_right = (int32_t)right;
}

bool format_ok(const WAVEFORMATEX* f) {
  return f && f->wFormatTag == WAVE_FORMAT_PCM && (f->nChannels == 1 || f->nChannels == 2) &&
         (f->wBitsPerSample == 8 || f->wBitsPerSample == 16) && f->nSamplesPerSec >= DSBFREQUENCY_MIN &&
         f->nSamplesPerSec <= DSBFREQUENCY_MAX && f->nBlockAlign == f->nChannels * f->wBitsPerSample / 8;
}

void forget_for_test(DsBuffer* b) {
  for (DsBuffer*& x : all_buffers_for_test)
    if (x == b) x = nullptr;
}

void destroy_buffer(DsBuffer* b) {
  {
    std::lock_guard<std::mutex> g(audio_lock());
    audio_stream_close_locked(b->stream);
    b->stream = nullptr;
    forget_for_test(b);
  }
  std::free(b->data);
  delete b;
}

}  // namespace

HRESULT DsBuffer::GetCurrentPosition(LPDWORD play_cursor, LPDWORD write_cursor) {
  std::lock_guard<std::mutex> g(audio_lock());
  if (primary) {
    if (play_cursor) *play_cursor = 0;
    if (write_cursor) *write_cursor = 0;
    return DS_OK;
  }
  if (play_cursor) *play_cursor = play;
  if (write_cursor) *write_cursor = playing ? (play + write_lead(this)) % size : play;
  return DS_OK;
}

HRESULT DsBuffer::GetStatus(LPDWORD status) {
  if (!status) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> g(audio_lock());
  *status = (playing ? DSBSTATUS_PLAYING : 0) | (playing && looping ? DSBSTATUS_LOOPING : 0) |
            (lost ? DSBSTATUS_BUFFERLOST : 0);
  return DS_OK;
}

HRESULT DsBuffer::Lock(DWORD offset, DWORD bytes, LPVOID* part1, LPDWORD bytes1, LPVOID* part2, LPDWORD bytes2,
                       DWORD flags) {
  if (primary) return DSERR_PRIOLEVELNEEDED;
  if (!part1 || !bytes1) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> g(audio_lock());
  if (lost) return DSERR_BUFFERLOST;
  if (flags & DSBLOCK_FROMWRITECURSOR) offset = playing ? (play + write_lead(this)) % size : play;
  if (flags & DSBLOCK_ENTIREBUFFER) bytes = size;
  if (offset >= size || bytes == 0 || bytes > size) return DSERR_INVALIDPARAM;
  DWORD first = size - offset < bytes ? size - offset : bytes;
  *part1 = data + offset;
  *bytes1 = first;
  if (bytes > first) {
    if (!part2 || !bytes2) return DSERR_INVALIDPARAM;
    *part2 = data;
    *bytes2 = bytes - first;
  } else {
    if (part2) *part2 = nullptr;
    if (bytes2) *bytes2 = 0;
  }
  return DS_OK;
}

HRESULT DsBuffer::Play(DWORD, DWORD, DWORD flags) {
  if (primary) return DS_OK;
  std::lock_guard<std::mutex> g(audio_lock());
  if (lost) return DSERR_BUFFERLOST;
  looping = (flags & DSBPLAY_LOOPING) != 0;
  playing = true;
  if (play >= size) play = 0;
  stream->running = true;
  return DS_OK;
}

HRESULT DsBuffer::Stop() {
  if (primary) return DS_OK;
  std::lock_guard<std::mutex> g(audio_lock());
  playing = false;
  stream->running = false;
  return DS_OK;
}

HRESULT DsBuffer::SetCurrentPosition(DWORD position) {
  if (primary) return DSERR_INVALIDCALL;
  std::lock_guard<std::mutex> g(audio_lock());
  if (position >= size) return DSERR_INVALIDPARAM;
  play = position - position % format.nBlockAlign;
  return DS_OK;
}

HRESULT DsBuffer::SetFormat(LPCWAVEFORMATEX f) {
  if (!primary) return DSERR_INVALIDCALL;
  if (!format_ok(f)) return DSERR_BADFORMAT;
  // The mixer keeps its own output format; the primary format is recorded.
  format = *f;
  return DS_OK;
}

HRESULT DsBuffer::SetVolume(LONG v) {
  if (v > DSBVOLUME_MAX || v < DSBVOLUME_MIN) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> g(audio_lock());
  volume = v;
  apply_gains_locked(this);
  return DS_OK;
}

HRESULT DsBuffer::SetPan(LONG p) {
  if (p > DSBPAN_RIGHT || p < DSBPAN_LEFT) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> g(audio_lock());
  pan = p;
  apply_gains_locked(this);
  return DS_OK;
}

HRESULT DsBuffer::SetFrequency(DWORD f) {
  if (primary) return DSERR_CONTROLUNAVAIL;
  if (f != DSBFREQUENCY_ORIGINAL && (f < DSBFREQUENCY_MIN || f > DSBFREQUENCY_MAX)) return DSERR_INVALIDPARAM;
  std::lock_guard<std::mutex> g(audio_lock());
  frequency = f;
  audio_stream_set_rate_locked(stream, f ? f : format.nSamplesPerSec);
  return DS_OK;
}

HRESULT DsBuffer::Restore() {
  std::lock_guard<std::mutex> g(audio_lock());
  lost = false;
  return DS_OK;
}

ULONG DsBuffer::Release() {
  if (--refs > 0) return (ULONG)refs;
  DsDevice* d = owner;
  for (DsBuffer** p = &d->buffers; *p; p = &(*p)->next_in_device) {
    if (*p == this) {
      *p = next_in_device;
      break;
    }
  }
  destroy_buffer(this);
  return 0;
}

HRESULT DsDevice::SetCooperativeLevel(HWND, DWORD l) {
  if (l < DSSCL_NORMAL || l > DSSCL_WRITEPRIMARY) return DSERR_INVALIDPARAM;
  level = l;
  return DS_OK;
}

HRESULT DsDevice::CreateSoundBuffer(LPCDSBUFFERDESC desc, LPDIRECTSOUNDBUFFER* out, LPUNKNOWN outer) {
  if (!desc || !out || outer || desc->dwSize < sizeof(DSBUFFERDESC)) return DSERR_INVALIDPARAM;
  *out = nullptr;
  if (level == 0) return DSERR_PRIOLEVELNEEDED;
  DsBuffer* b = new DsBuffer();
  b->owner = this;
  if (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) {
    if (desc->dwBufferBytes != 0 || desc->lpwfxFormat) {
      delete b;
      return DSERR_INVALIDPARAM;
    }
    b->primary = true;
  } else {
    if (!format_ok(desc->lpwfxFormat)) {
      delete b;
      return DSERR_BADFORMAT;
    }
    if (desc->dwBufferBytes < 4 || desc->dwBufferBytes > 0x0FFFFFFFu) {
      delete b;
      return DSERR_INVALIDPARAM;
    }
    b->format = *desc->lpwfxFormat;
    b->format.cbSize = 0;
    b->size = desc->dwBufferBytes - desc->dwBufferBytes % b->format.nBlockAlign;
    b->data = static_cast<uint8_t*>(std::calloc(1, b->size));
    std::lock_guard<std::mutex> g(audio_lock());
    if (b->data) b->stream = audio_stream_open_locked(b->format.nSamplesPerSec, pull, b);
    if (!b->stream) {
      std::free(b->data);
      delete b;
      return DSERR_OUTOFMEMORY;
    }
    for (DsBuffer*& x : all_buffers_for_test) {
      if (!x) {
        x = b;
        break;
      }
    }
  }
  b->next_in_device = buffers;
  buffers = b;
  *out = b;
  return DS_OK;
}

ULONG DsDevice::Release() {
  if (--refs > 0) return (ULONG)refs;
  // Releasing the device releases the buffers it still holds.
  while (buffers) {
    DsBuffer* b = buffers;
    buffers = b->next_in_device;
    destroy_buffer(b);
  }
  delete this;
  audio_output_release();
  return 0;
}

HRESULT DirectSoundCreate(LPCGUID, LPDIRECTSOUND* ds, LPUNKNOWN outer) {
  if (!ds || outer) return DSERR_INVALIDPARAM;
  *ds = nullptr;
  if (!audio_output_acquire()) return DSERR_NODRIVER;
  *ds = new DsDevice();
  return DS_OK;
}

void dsound_test_lose_buffers() {
  std::lock_guard<std::mutex> g(audio_lock());
  for (DsBuffer* b : all_buffers_for_test)
    if (b) b->lost = true;
}
