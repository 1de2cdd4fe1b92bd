// DirectSound output of the Future Composer 1.4 player: a looping secondary
// buffer of two 35280-byte halves; a time-critical worker thread, woken by a
// periodic 40 ms timer, refills the half the play cursor has just left.
#include "dsound.h"
#include "fc14.h"
#include "fc14_core.h"
#include "kernel32.h"
#include "mmsystem.h"

#include <atomic>
#include <cstring>

namespace {

// Streams the replay through a looping buffer with a worker thread. fc14_init opens device, timer
// and a suspended worker; fc14_start fills both halves, releases the worker and starts playback.
// From then on the worker alone renders, so the replay state may be cleared only after stop_output
// has joined it. The output struct carries the handles and the flags that tell each step how far
// the set-up got.
constexpr DWORD BUFFER_BYTES = 2 * FC14_HALF_BYTES;  // 70560
// A half lasts 8820 / 44100 s = 200 ms, so the play cursor is looked at about five times per half.
constexpr UINT TIMER_PERIOD = 40;

struct Fc14Output {
  int started;
  void (*tick)();
  LPDIRECTSOUND device;
  LPDIRECTSOUNDBUFFER primary;
  LPDIRECTSOUNDBUFFER secondary;
  UINT timer_period;
  UINT timer;
  HANDLE thread;
  int thread_resumed;
  HANDLE wake;
  DWORD play_cursor;
  // While the worker runs, this is the half filled last; render_half writes to the half it names.
  int next_half;
  int open;
  int period_raised;
};

Fc14Output output;
std::atomic<int> worker_stop{0};
int16_t block[FC14_HALF_BYTES / 2];

// The ticks are rendered before the lock, so the tune moves on by 10 ticks even when the buffer
// cannot be locked and the half keeps its old sound.
void render_half() {
  if (!output.started) return;
  fc14_render_block(block, FC14_TICKS_PER_HALF);
  if (!output.secondary) return;
  LPVOID part1 = nullptr, part2 = nullptr;
  DWORD bytes1 = 0, bytes2 = 0;
  HRESULT hr = DSERR_BUFFERLOST;
  // A lost buffer is restored and locked again, at most 16 times, so the worker cannot hang here.
  for (int tries = 0; tries < 16; tries++) {
    hr = output.secondary->Lock((DWORD)(FC14_HALF_BYTES * output.next_half), FC14_HALF_BYTES, &part1, &bytes1,
                                &part2, &bytes2, 0);
    if (hr != DSERR_BUFFERLOST) break;
    output.secondary->Restore();
  }
  if (hr != DS_OK) return;
  const uint8_t* src = (const uint8_t*)block;
  DWORD n1 = bytes1 < (DWORD)FC14_HALF_BYTES ? bytes1 : (DWORD)FC14_HALF_BYTES;
  if (part1) memcpy(part1, src, n1);
  // Lock may hand out the range in two pieces; the second takes what the first left over, and
  // together they never exceed one half.
  DWORD n2 = bytes2 < (DWORD)FC14_HALF_BYTES - n1 ? bytes2 : (DWORD)FC14_HALF_BYTES - n1;
  if (part2 && n2) memcpy(part2, src + n1, n2);
  output.secondary->Unlock(part1, bytes1, part2, bytes2);
}

DWORD WINAPI worker(LPVOID) {
  while (!worker_stop.load()) {
    // The 500 ms timeout lets the loop look at worker_stop again even if no timer event arrives.
    if (WaitForSingleObject(output.wake, 500) != WAIT_OBJECT_0) continue;
    if (worker_stop.load()) break;
    DWORD play = 0, write = 0;
    if (output.secondary->GetCurrentPosition(&play, &write) != DS_OK) continue;
    output.play_cursor = play;
    int half = (int)((play / FC14_HALF_BYTES) & 1);
    // The cursor has entered the half filled last, so the other one is free. At play = 40000, half
    // is 1; if next_half is 1, it becomes 0 and half 0 is refilled.
    if (half == output.next_half) {
      output.next_half ^= 1;
      render_half();
    }
  }
  return 0;
}

void release_device() {
  if (output.secondary) output.secondary->Release();
  if (output.primary) output.primary->Release();
  if (output.device) output.device->Release();
  output.secondary = output.primary = nullptr;
  output.device = nullptr;
}

void open_output(void (*tick)(), HWND window) {
  // This drops all old handles, so an open output must be stopped first, as fc14_init does.
  memset(&output, 0, sizeof output);
  output.tick = tick;
  worker_stop = 0;
  if (DirectSoundCreate(nullptr, &output.device, nullptr) != DS_OK || !output.device) {
    output.device = nullptr;
    return;
  }
  WAVEFORMATEX format = {WAVE_FORMAT_PCM, 2, 44100, 176400, 4, 16, 0};
  DSBUFFERDESC primary = {sizeof(DSBUFFERDESC), DSBCAPS_PRIMARYBUFFER, 0, 0, nullptr};
  DSBUFFERDESC secondary = {sizeof(DSBUFFERDESC), DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2, BUFFER_BYTES,
                            0, &format};
  if (output.device->SetCooperativeLevel(window, DSSCL_EXCLUSIVE) != DS_OK ||
      output.device->CreateSoundBuffer(&primary, &output.primary, nullptr) != DS_OK ||
      output.device->CreateSoundBuffer(&secondary, &output.secondary, nullptr) != DS_OK ||
      output.primary->SetFormat(&format) != DS_OK) {
    release_device();
    return;
  }
  output.wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  // Created suspended: the worker must not move next_half or render before resume_output has
  // filled both halves.
  output.thread = output.wake ? CreateThread(nullptr, 0, worker, nullptr, CREATE_SUSPENDED, nullptr) : nullptr;
  if (!output.thread) {
    if (output.wake) CloseHandle(output.wake);
    output.wake = nullptr;
    release_device();
    return;
  }
  SetThreadPriority(output.thread, THREAD_PRIORITY_TIME_CRITICAL);
  output.timer_period = TIMER_PERIOD;
  // With TIME_CALLBACK_EVENT_SET the callback argument is an event handle, which the timer sets at
  // each period.
  output.timer = timeSetEvent(TIMER_PERIOD, TIMER_PERIOD, (LPTIMECALLBACK)output.wake, 0,
                              TIME_PERIODIC | TIME_CALLBACK_EVENT_SET);
  output.open = 1;
}

void resume_output() {
  if (!output.open) return;
  output.next_half = 0;
  render_half();
  output.next_half = 1;
  render_half();
  output.secondary->SetCurrentPosition(0);
  ResumeThread(output.thread);
  output.thread_resumed = 1;
  timeBeginPeriod(TIMER_PERIOD);
  output.period_raised = 1;
  output.secondary->Play(0, 0, DSBPLAY_LOOPING);
}

// The timer is killed and the worker joined before the device and its buffers
// are released, so nothing touches them afterwards.
void stop_output() {
  if (!output.open) return;
  output.secondary->Stop();
  if (output.period_raised) timeEndPeriod(TIMER_PERIOD);
  output.period_raised = 0;
  if (output.timer) timeKillEvent(output.timer);
  output.timer = 0;
  // The flag is set before the event, so the woken worker sees it and leaves.
  worker_stop = 1;
  SetEvent(output.wake);
  // A worker that was never resumed could not end, and the wait below would last forever.
  if (!output.thread_resumed) ResumeThread(output.thread);
  WaitForSingleObject(output.thread, 0xFFFFFFFFu);
  CloseHandle(output.thread);
  CloseHandle(output.wake);
  output.thread = output.wake = nullptr;
  release_device();
  output.open = 0;
}

}  // namespace

// Clears the tables too, so the module has to be loaded after this call.
void fc14_init(HWND window) {
  if (output.open) stop_output();
  fc14_clear_state();
  fc14_reset_channels();
  open_output(fc14_tick, window);
  // Set after open_output, which zeroes the struct; render_half does nothing without it.
  output.started = 1;
  fc14_state.ready = 1;
}

void fc14_start() {
  if (!fc14_state.ready) return;
  // playing is set before the halves are rendered, so they already hold the tune
  fc14_state.playing = 1;
  resume_output();
}

void fc14_stop() {
  if (output.started) stop_output();
}

void fc14_stop_and_clear() {
  // The worker reads the replay state while rendering, so it has to be joined before the clearing.
  fc14_stop();
  output.started = 0;
  fc14_clear_state();
  fc14_reset_channels();
}
