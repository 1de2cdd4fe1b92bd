// ThxWaveOut: the waveOut device, its buffer ring and the polling worker, and
// the title-level start and stop of the THX player.
#include "thx_waveout.h"

#include <cstring>

// Keeps the waveOut device supplied from a worker thread that polls for finished buffers.
// open_device prepares the base class, the device and the slots; start launches the worker, whose
// service call renders, converts and queues each buffer that has come back. The slots have no
// lock, so stop must end the worker before uninit takes buffers and device away. thx_stop follows
// that order and frees the song last, because the worker renders from it.
ThxWaveOut::ThxWaveOut() {}

ThxWaveOut::~ThxWaveOut() {
  stop();
  if (device) uninit();
}

// The device sets the done bit from its own thread; polled here without a lock.
static bool header_done(const WAVEHDR* h) { return __atomic_load_n(&h->dwFlags, __ATOMIC_ACQUIRE) & WHDR_DONE; }

int ThxWaveOut::open_device(int rate, int bits, int frames, int count, float new_boost, int rate_of_frames) {
  if (count < 1 || count > THX_MAX_BUFFERS || frames < 1) return 0;
  buffer_count = count;
  playing = 0;
  if (!init(rate, bits, frames, new_boost, rate_of_frames)) return 0;
  WAVEFORMATEX format;
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = (DWORD)rate;
  format.nAvgBytesPerSec = (DWORD)(rate * bits / 8);
  format.nBlockAlign = (WORD)(bits / 8);
  format.wBitsPerSample = (WORD)bits;
  format.cbSize = 0;
  // Two frames of 44100 Hz 16-bit sound at 50 frames a second take 2 * 88200 / 50 = 3528 bytes,
  // which is 40 ms.
  buffer_size = frames * (rate * bits / 8) / rate_of_frames;
  if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    device = nullptr;
    return 0;
  }
  for (int i = 0; i < buffer_count; i++) {
    Slot& s = slots[i];
    s.data_memory = GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)buffer_size);
    s.data = s.data_memory ? GlobalLock(s.data_memory) : nullptr;
    // the header block is as large as the platform's header (more than 32 bytes on 64-bit)
    s.header_memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(WAVEHDR));
    s.header = s.header_memory ? (WAVEHDR*)GlobalLock(s.header_memory) : nullptr;
    // Failing here leaves the device open and earlier slots allocated; uninit, which the
    // destructor also calls, releases them.
    if (!s.data || !s.header) return 0;
    s.header->lpData = (LPSTR)s.data;
    s.header->dwBufferLength = (DWORD)buffer_size;
    // Marked done although never queued, so the first pass of service fills the slot and uninit
    // does not wait for it.
    s.header->dwFlags = WHDR_DONE;
    s.header->dwLoops = 0;
    s.prepared = 0;
  }
  return 1;
}

void ThxWaveOut::free_slots() {
  for (int i = 0; i < THX_MAX_BUFFERS; i++) {
    Slot& s = slots[i];
    if (s.data_memory) {
      GlobalUnlock(s.data_memory);
      GlobalFree(s.data_memory);
    }
    if (s.header_memory) {
      GlobalUnlock(s.header_memory);
      GlobalFree(s.header_memory);
    }
    s = Slot{};
  }
}

int ThxWaveOut::uninit() {
  if (device) {
    if (waveOutReset(device) != MMSYSERR_NOERROR) return 0;
    // Every queued buffer comes back before its memory is freed; a device that
    // never returns them leaves the memory allocated instead.
    DWORD wait_ms = (DWORD)(1000 / frame_rate);
    for (int waited = 0;; waited += (int)wait_ms) {
      int pending = 0;
      for (int i = 0; i < buffer_count; i++)
        if (slots[i].header && !header_done(slots[i].header)) pending = 1;
      if (!pending) break;
      if (waited > 5000) return 0;
      Sleep(wait_ms);
    }
    for (int i = 0; i < buffer_count; i++) {
      // A header must be unprepared before its memory is freed. An early return leaves device set
      // and prepared accurate, so a later call can carry on from there.
      if (slots[i].prepared && waveOutUnprepareHeader(device, slots[i].header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
        return 0;
      slots[i].prepared = 0;
    }
    if (waveOutClose(device) != MMSYSERR_NOERROR) return 0;
    device = nullptr;
  }
  free_slots();
  ThxOutput::uninit();
  return 1;
}

void ThxWaveOut::service() {
  for (int i = 0; i < buffer_count; i++) {
    Slot& s = slots[i];
    if (!s.header || !header_done(s.header)) continue;
    if (s.prepared) waveOutUnprepareHeader(device, s.header, sizeof(WAVEHDR));
    s.prepared = 0;
    // Rendering happens right before queueing, so sound plays in the order it was rendered,
    // whichever slot comes free first.
    render();
    convert(s.data);
    s.header->lpData = (LPSTR)s.data;
    s.header->dwBufferLength = (DWORD)buffer_size;
    // Preparing needs cleared flags. This also removes the done bit, so the slot is not taken
    // again until the device returns it.
    s.header->dwFlags = 0;
    s.header->dwLoops = 0;
    waveOutPrepareHeader(device, s.header, sizeof(WAVEHDR));
    s.prepared = 1;
    waveOutWrite(device, s.header, sizeof(WAVEHDR));
  }
}

DWORD WINAPI ThxWaveOut::worker(LPVOID self) {
  ThxWaveOut* out = (ThxWaveOut*)self;
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_ABOVE_NORMAL);
  DWORD nap = (DWORD)(1000 / out->frame_rate * out->frames_per_buffer);
  while (!out->worker_stop.load()) {
    if (out->playing && out->device) out->service();
    Sleep(nap);
  }
  out->worker_stop = 0;
  return 0;
}

int ThxWaveOut::start() {
  if (thread) return 1;
  worker_stop = 0;
  thread = CreateThread(nullptr, 0, worker, this, 0, nullptr);
  return thread != nullptr;
}

int ThxWaveOut::stop() {
  if (!thread) return 1;  // no worker: nothing to wait for
  // The worker answers by setting the flag back to 0 as it leaves its loop. The wait on the handle
  // then covers the rest of its exit before the handle is closed.
  worker_stop = 1;
  DWORD nap = (DWORD)(1000 / frame_rate * frames_per_buffer / 2);
  while (worker_stop.load()) Sleep(nap ? nap : 1);
  WaitForSingleObject(thread, 0xFFFFFFFFu);
  CloseHandle(thread);
  thread = nullptr;
  return 1;
}

int ThxWaveOut::reset() {
  // Cleared first so that the worker's next pass does not refill the buffers the reset returns.
  playing = 0;
  return device && waveOutReset(device) == MMSYSERR_NOERROR;
}

int ThxWaveOut::pause() {
  paused = 1;
  return device && waveOutPause(device) == MMSYSERR_NOERROR;
}

int ThxWaveOut::resume() {
  paused = 0;
  return device && waveOutRestart(device) == MMSYSERR_NOERROR;
}

int ThxWaveOut::set_volume(int volume) {
  if (volume < 0) volume = 0;
  if (volume > 64) volume = 64;
  // Full volume gives 63 << 10 = 64512, which fits the 16 bits of one channel; 64 << 10 would
  // spill into the other.
  DWORD level = (DWORD)((volume * 63 / 64) << 10);
  return device && waveOutSetVolume(device, level | level << 16) == MMSYSERR_NOERROR;
}

// ---- the title's player ----

const void* thx_tune = nullptr;
int thx_tune_size = 0;

static ThxSong* thx_song;
static ThxWaveOut* thx_output;

int thx_start() {
  thx_song = thx_song_create();
  if (!thx_song) return 0;
  if (!thx_song_attach_waves(thx_song, nullptr) || !thx_song_load(thx_song, thx_tune, thx_tune_size) ||
      !thx_song_select_subsong(thx_song, 0)) {
    thx_song_free(thx_song);
    thx_song = nullptr;
    return 0;
  }
  thx_output = new ThxWaveOut();
  if (!thx_output->open_device(44100, 16, 2, 16, 1.0f, 50) || !thx_output->play(thx_song)) {
    // The destructor closes whatever open_device managed to open, and the output goes before the
    // song it was given.
    delete thx_output;
    thx_output = nullptr;
    thx_song_free(thx_song);
    thx_song = nullptr;
    return 0;
  }
  return 1;
}

int thx_output_start() { return thx_output ? thx_output->start() : 0; }

void thx_stop() {
  if (thx_output) {
    thx_output->stop();
    thx_output->uninit();
    delete thx_output;
    thx_output = nullptr;
  }
  if (thx_song) {
    thx_song_free(thx_song);
    thx_song = nullptr;
  }
  timeEndPeriod(1);
}
