// The library calls: one handle owns the emulated machine, the loaded disk and the
// playing track.
#include "api68.h"
#include "machine.h"
#include <stdlib.h>
#include <string.h>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

FrameHook sc68_frame_hook = nullptr;

static const unsigned API68_DEFAULT_RATE = 44100;
static const unsigned API68_MIN_RATE = 8000, API68_MAX_RATE = 96000;
static const float DC_CUTOFF = 10.0f;

struct api68_s {
  api68_debug_t debug;
  void* debug_cookie;
  api68_alloc_t alloc;
  api68_free_t release;
  unsigned rate;
  Machine machine;
  MachineMemory mem;
  uint8_t* file;           // our copy of the loaded tune
  Sc68Disk* disk;
  int track;               // playing track, 0 = none
  int pending;             // track to start at the next render, 0 = none
  uint32_t played;         // replay frames of the track so far
  int ended;               // the last frame ran; the track starts again at the next pass
  int overran;             // the play routine overran a frame since the track started
  HighPass dc[2];
  HighPass dc_before[2];   // the coupling capacitor as the frames waiting in pcm began
  float* scratch;          // float frames on their way to 16 bits: as mixed, then filtered
  int16_t* pcm;            // frames in 16 bits waiting for the host (API68_SCRATCH)
  uint32_t pcm_pos, pcm_len;   // none while no track plays or another is to start
};

static const uint32_t API68_SCRATCH = 1024;

static void api68_message(api68_t* api, const char* fmt, ...) {
  if (!api->debug) return;
  va_list list;
  va_start(list, fmt);
  api->debug(api->debug_cookie, fmt, list);
  va_end(list);
}

static const char* const SC68_ERROR_TEXT[] = {
  "ok", "file too short", "not an SC68 file", "bad chunk", "bad value", "no track",
  "track without data", "data does not fit in memory", "external replay not supported",
  "too many tracks"};

static void* api68_get(api68_t* api, size_t size) {
  void* p = api->alloc(size);
  if (p) memset(p, 0, size);
  return p;
}

static void api68_put(api68_t* api, void* p) {
  if (p) api->release(p);
}

static void api68_release_blocks(api68_t* api) {
  api68_put(api, api->mem.ram);
  for (int s = 0; s < STREAM_COUNT; s++) {
    api68_put(api, api->mem.kernel[s]);
    api68_put(api, api->mem.hist[s]);
  }
  api68_put(api, api->mem.mix);
  api68_put(api, api->scratch);
  api68_put(api, api->pcm);
  api68_put(api, api->file);
  api68_put(api, api->disk);
}

api68_t* api68_init(api68_init_t* init) {
  api68_alloc_t alloc = init && init->alloc ? init->alloc : malloc;
  api68_free_t release = init && init->free ? init->free : free;
  unsigned rate = init ? init->sampling_rate : 0;
  if (rate == 0) rate = API68_DEFAULT_RATE;
  if (rate < API68_MIN_RATE) rate = API68_MIN_RATE;
  if (rate > API68_MAX_RATE) rate = API68_MAX_RATE;
  if (init) init->sampling_rate = rate;

  void* block = alloc(sizeof(api68_t));
  if (!block) return nullptr;
  memset(block, 0, sizeof(api68_t));
  api68_t* api = new (block) api68_t;
  api->alloc = alloc;
  api->release = release;
  api->rate = rate;
  api->debug = init ? init->debug : nullptr;
  api->debug_cookie = init ? init->debug_cookie : nullptr;
  MachineMemory* mem = &api->mem;
  mem->ram = (uint8_t*)api68_get(api, MACHINE_RAM_SIZE);
  bool ok = mem->ram != nullptr;
  for (int s = 0; s < STREAM_COUNT && ok; s++) {
    mem->kernel[s] = (float*)api68_get(api, sizeof(float) * machine_kernel_floats(s, rate));
    mem->hist[s] = (float*)api68_get(api, sizeof(float) * machine_history_floats(s, rate));
    ok = mem->kernel[s] && mem->hist[s];
  }
  mem->mix_frames = machine_mix_frames(rate);
  if (ok) mem->mix = (float*)api68_get(api, sizeof(float) * 2 * mem->mix_frames);
  if (ok) api->scratch = (float*)api68_get(api, sizeof(float) * 4 * API68_SCRATCH);
  if (ok) api->pcm = (int16_t*)api68_get(api, sizeof(int16_t) * 2 * API68_SCRATCH);
  if (ok) api->disk = (Sc68Disk*)api68_get(api, sizeof(Sc68Disk));
  if (!ok || !mem->mix || !api->scratch || !api->pcm || !api->disk) {
    api68_release_blocks(api);
    release(api);
    return nullptr;
  }
  machine_create(&api->machine, mem, rate);
  highpass_init(&api->dc[0], DC_CUTOFF, rate);
  highpass_init(&api->dc[1], DC_CUTOFF, rate);
  return api;
}

void api68_shutdown(api68_t* api) {
  if (!api) return;
  api68_free_t release = api->release;
  api68_release_blocks(api);
  release(api);
}

// The frames converted but not handed out go, and the coupling capacitor goes back to
// where the frames heard left it: as if the rest had never been converted, so that what
// follows does not depend on how the host cut its calls.
static void api68_drop_waiting(api68_t* api) {
  if (api->pcm_pos < api->pcm_len) {
    HighPass dc_l = api->dc_before[0], dc_r = api->dc_before[1];
    for (uint32_t i = 0; i < api->pcm_pos; i++) {
      highpass_run(&dc_l, api->scratch[i * 2]);
      highpass_run(&dc_r, api->scratch[i * 2 + 1]);
    }
    api->dc[0] = dc_l;
    api->dc[1] = dc_r;
  }
  api->pcm_pos = api->pcm_len = 0;
}

int api68_load_mem(api68_t* api, const void* buffer, int length) {
  if (!api || !buffer || length <= 0) return -1;
  api68_put(api, api->file);
  api->file = nullptr;
  api->track = api->pending = 0;
  api68_drop_waiting(api);
  api->disk->track_count = 0;
  uint8_t* copy = (uint8_t*)api->alloc((size_t)length);
  if (!copy) return -1;
  memcpy(copy, buffer, (size_t)length);
  int error = sc68_parse(copy, (size_t)length, api->disk);
  if (error != SC68_OK) {
    api68_message(api, "api68: tune refused: %s\n", SC68_ERROR_TEXT[error]);
    api->disk->track_count = 0;
    api->release(copy);
    return -1;
  }
  api->file = copy;
  return 0;
}

int api68_play(api68_t* api, int track) {
  if (!api || !api->file) return -1;
  if (track == 0) track = api->disk->default_track;
  if (track < 1 || track > api->disk->track_count) return -1;
  api->pending = track;
  api68_drop_waiting(api);
  return 0;
}

int api68_stop(api68_t* api) {
  if (!api || !api->file) return -1;
  api->track = api->pending = 0;
  api68_drop_waiting(api);
  return 0;
}

void sc68host_api_set_hook(api68_t*, FrameHook hook) { sc68_frame_hook = hook; }

void sc68host_api_restart(api68_t* api) {
  if (!api) return;
  api->pending = 1;
  api68_drop_waiting(api);
  api->played = 0;
}

void* sc68host_api_get_memory(api68_t* api, int* size) {
  if (size) *size = api ? (int)MACHINE_RAM_SIZE : 0;
  return api ? api->mem.ram : nullptr;
}

static void api68_frame_hook(void* user) {
  FrameHook hook = sc68_frame_hook;
  if (hook) hook((api68_t*)user);
}

static void api68_start_track(api68_t* api, int track) {
  api68_drop_waiting(api);   // what the last track left unheard goes
  api->track = track;
  api->played = 0;
  api->ended = 0;
  api->overran = 0;
  if (machine_start(&api->machine, &api->disk->track[track - 1]) != 0)
    api68_message(api, "api68: track %d: init routine did not return within its budget\n", track);
}

// One replay frame: the track's next, or its first again after its end.
static int api68_pass(api68_t* api) {
  int status = 0;
  const Sc68Track* t = &api->disk->track[api->track - 1];
  if (api->ended) api68_start_track(api, api->track);
  Machine* m = &api->machine;
  machine_frame(m, t->load_addr + 8, machine_frame_cycles(m, t->rate), api68_frame_hook, api);
  if (!m->returned && !m->cpu.halted && !api->overran) {
    api->overran = 1;
    api68_message(api, "api68: track %d: play routine overran its frame\n", api->track);
  }
  api->played++;
  if (t->frames && api->played >= t->frames) {
    status |= API68_LOOP_BIT;
    api->ended = 1;
  }
  return status;
}

static int16_t api68_clip(float v) {
  float s = v * 32767.0f;
  if (s > 32767.0f) return 32767;
  if (s < -32768.0f) return -32768;
  return (int16_t)(s >= 0 ? s + 0.5f : s - 0.5f);
}

// The output stage: the coupling capacitor on both sides, then the scale to 16 bits,
// clipped, rounded half away from zero; eight values at a time where the processor has
// SSE2 (the same operations on each value as api68_clip).
static void api68_convert(api68_t* api, const float* mixed, float* in, int16_t* out, uint32_t n) {
  api->dc_before[0] = api->dc[0];
  api->dc_before[1] = api->dc[1];
  highpass_run_stereo(&api->dc[0], &api->dc[1], mixed, in, (int)n);
  uint32_t i = 0;
#if defined(__SSE2__)
  const __m128 scale = _mm_set1_ps(32767.0f), top = _mm_set1_ps(32767.0f), bottom = _mm_set1_ps(-32768.0f);
  const __m128 sign = _mm_castsi128_ps(_mm_set1_epi32((int)0x80000000u)), half = _mm_set1_ps(0.5f);
  for (; i + 8 <= n * 2; i += 8) {
    __m128 a = _mm_mul_ps(_mm_loadu_ps(in + i), scale), b = _mm_mul_ps(_mm_loadu_ps(in + i + 4), scale);
    a = _mm_max_ps(_mm_min_ps(a, top), bottom);
    b = _mm_max_ps(_mm_min_ps(b, top), bottom);
    a = _mm_add_ps(a, _mm_or_ps(_mm_and_ps(a, sign), half));   // 0.5 with the value's sign
    b = _mm_add_ps(b, _mm_or_ps(_mm_and_ps(b, sign), half));
    __m128i v = _mm_packs_epi32(_mm_cvttps_epi32(a), _mm_cvttps_epi32(b));
    _mm_storeu_si128((__m128i*)(out + i), v);
  }
#endif
  for (; i < n * 2; i++) out[i] = api68_clip(in[i]);
}

// A call: a track to start, replay frames to run and convert, the frames converted handed out.
static __attribute__((noinline)) int api68_render(api68_t* api, int16_t* out, int frames) {
  if (!api->file || frames < 0) return API68_MIX_ERROR;
  int status = API68_IDLE_BIT;
  if (api->pending) {
    api68_start_track(api, api->pending);
    api->pending = 0;
    status |= API68_CHANGE_BIT;
  }
  if (!api->track) {
    memset(out, 0, (size_t)frames * 4);
    return status;
  }
  Machine* m = &api->machine;
  int done = 0, empty_passes = 0;
  while (done < frames) {
    if (api->pcm_pos == api->pcm_len) {
      uint32_t ready = machine_ready(m);
      if (ready == 0) {
        if (++empty_passes > 4) {          // nothing comes out: give silence, never spin
          memset(out + done * 2, 0, (size_t)(frames - done) * 4);
          break;
        }
        status = (status & ~API68_IDLE_BIT) | api68_pass(api);
        continue;
      }
      empty_passes = 0;
      uint32_t n = ready < API68_SCRATCH ? ready : API68_SCRATCH;
      machine_take(m, api->scratch, n);
      api68_convert(api, api->scratch, api->scratch + 2 * API68_SCRATCH, api->pcm, n);
      api->pcm_pos = 0;
      api->pcm_len = n;
    }
    uint32_t n = (uint32_t)(frames - done);
    if (n > api->pcm_len - api->pcm_pos) n = api->pcm_len - api->pcm_pos;
    memcpy(out + done * 2, api->pcm + (size_t)api->pcm_pos * 2, (size_t)n * 4);
    api->pcm_pos += n;
    done += (int)n;
  }
  return status;
}

int api68_process(api68_t* api, void* buffer, int frames) {
  if (!api || !buffer) return API68_MIX_ERROR;
  // The hosts that take a frame at a time: one converted already is all it takes.
  if (frames == 1 && api->pcm_pos < api->pcm_len) {
    memcpy(buffer, api->pcm + (size_t)api->pcm_pos * 2, 4);
    api->pcm_pos++;
    return API68_IDLE_BIT;
  }
  return api68_render(api, (int16_t*)buffer, frames);
}
