// PlaySoundA: one sound at a time, a WAVE file (RIFF image) from the
// program's registered WAVE resources or from memory, played once or looped
// through the mixer. A sound that cannot be found or read plays nothing.
#include "audio_internal.h"
#include "mmsystem.h"
#include "resources.h"

#include <cstring>

namespace {

constexpr int MAX_RESOURCES = 64;

struct WaveResource {
  WORD id;
  const uint8_t* data;
  DWORD size;
};

struct Sound {
  const uint8_t* pcm;
  DWORD bytes;
  WAVEFORMATEX format;
  DWORD position;
  bool loop;
  bool playing;
};

WaveResource resources[MAX_RESOURCES];
int resource_count = 0;
Sound sound;
AudioStream* stream = nullptr;
bool output_held = false;

uint32_t get32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t get16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

// Finds the PCM format and data of a RIFF WAVE image.
bool parse_wave(const uint8_t* p, DWORD size, Sound* out) {
  if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return false;
  DWORD end = get32(p + 4) + 8 < size ? get32(p + 4) + 8 : size;
  bool have_format = false;
  for (DWORD at = 12; at + 8 <= end;) {
    DWORD length = get32(p + at + 4);
    const uint8_t* body = p + at + 8;
    DWORD room = end - at - 8;
    if (std::memcmp(p + at, "fmt ", 4) == 0 && length >= 16 && room >= 16) {
      out->format = WAVEFORMATEX{};
      out->format.wFormatTag = get16(body);
      out->format.nChannels = get16(body + 2);
      out->format.nSamplesPerSec = get32(body + 4);
      out->format.nAvgBytesPerSec = get32(body + 8);
      out->format.nBlockAlign = get16(body + 12);
      out->format.wBitsPerSample = get16(body + 14);
      have_format = true;
    } else if (std::memcmp(p + at, "data", 4) == 0 && have_format) {
      const WAVEFORMATEX& f = out->format;
      if (f.wFormatTag != WAVE_FORMAT_PCM || (f.nChannels != 1 && f.nChannels != 2) ||
          (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) || f.nSamplesPerSec < 1000 ||
          f.nSamplesPerSec > (DWORD)AUDIO_MAX_SOURCE_RATE || f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8)
        return false;
      out->pcm = body;
      out->bytes = (length < room ? length : room);
      out->bytes -= out->bytes % f.nBlockAlign;
      return out->bytes > 0;
    }
    if (length > end - at - 8) break;
    at += 8 + length + (length & 1);
  }
  return false;
}

int pull(void*, int16_t* out, int frames) {
  int frame_bytes = sound.format.nBlockAlign;
  int done = 0;
  while (done < frames && sound.playing) {
    DWORD avail = (sound.bytes - sound.position) / (DWORD)frame_bytes;
    if (avail == 0) {
      if (sound.loop) {
        sound.position = 0;
        continue;
      }
      sound.playing = false;
      stream->running = false;
      break;
    }
    int n = frames - done < (int)avail ? frames - done : (int)avail;
    audio_convert_to_stereo16(sound.pcm + sound.position, n, sound.format.nChannels, sound.format.wBitsPerSample,
                              out + done * 2);
    sound.position += (DWORD)(n * frame_bytes);
    done += n;
  }
  return done;
}

void stop_locked() {
  sound.playing = false;
  if (stream) stream->running = false;
}

const WaveResource* find_resource(LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  WORD id = (WORD)(ULONG_PTR)name;
  for (int i = 0; i < resource_count; i++)
    if (resources[i].id == id) return &resources[i];
  return nullptr;
}

bool playing_now() {
  std::lock_guard<std::mutex> g(audio_lock());
  return sound.playing;
}

}  // namespace

void platform_add_wave_resource(WORD id, const void* data, DWORD size) {
  for (int i = 0; i < resource_count; i++) {
    if (resources[i].id == id) {
      resources[i] = WaveResource{id, static_cast<const uint8_t*>(data), size};
      return;
    }
  }
  if (resource_count < MAX_RESOURCES)
    resources[resource_count++] = WaveResource{id, static_cast<const uint8_t*>(data), size};
}

BOOL PlaySoundA(LPCSTR name, HMODULE, DWORD flags) {
  if (!name || (flags & SND_PURGE)) {
    std::lock_guard<std::mutex> g(audio_lock());
    stop_locked();
    return TRUE;
  }
  Sound next{};
  if ((flags & SND_RESOURCE) == SND_RESOURCE) {
    // Sounds handed to the layer first, then the program's "WAVE" resources.
    const WaveResource* r = find_resource(name);
    WaveResource found{};
    if (!r)
      if (HRSRC h = FindResourceA(nullptr, name, "WAVE")) {
        found = WaveResource{0, static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, h))),
                             SizeofResource(nullptr, h)};
        if (found.data) r = &found;
      }
    if (!r || !parse_wave(r->data, r->size, &next)) return FALSE;
  } else if (flags & SND_MEMORY) {
    // The image's size is not passed; the RIFF header's own length bounds it.
    const uint8_t* p = reinterpret_cast<const uint8_t*>(name);
    if (std::memcmp(p, "RIFF", 4) != 0 || !parse_wave(p, get32(p + 4) + 8, &next)) return FALSE;
  } else {
    return FALSE;  // no sound files or system aliases here
  }
  if ((flags & SND_NOSTOP) && playing_now()) return FALSE;
  if (!output_held) {
    if (!audio_output_acquire()) return FALSE;
    output_held = true;
  }
  {
    std::lock_guard<std::mutex> g(audio_lock());
    stop_locked();
    if (!stream) stream = audio_stream_open_locked(next.format.nSamplesPerSec, pull, nullptr);
    if (!stream) return FALSE;
    audio_stream_set_rate_locked(stream, next.format.nSamplesPerSec);
    stream->frac = 0;
    std::memset(stream->window, 0, sizeof stream->window);
    next.loop = (flags & SND_LOOP) != 0;
    next.playing = true;
    sound = next;
    stream->running = true;
  }
  // A synchronous sound returns when it has played (a looped one never ends,
  // so it is played asynchronously).
  if (!(flags & SND_ASYNC) && !(flags & SND_LOOP))
    while (playing_now()) Sleep(10);
  return TRUE;
}
