// The worker thread, the player object and the start and stop of the music.
#include "soundmon_player.h"

#include "mmsystem.h"
#include "soundmon.h"
#include "user32.h"

WorkerThread::WorkerThread() { stop_event = CreateEventA(nullptr, TRUE, FALSE, nullptr); }

WorkerThread::~WorkerThread() {
  worker_thread_stop();
  if (stop_event) CloseHandle(stop_event);
}

DWORD WINAPI WorkerThread::thread_main(LPVOID self) {
  WorkerThread* w = static_cast<WorkerThread*>(self);
  while (WaitForSingleObject(w->stop_event, 0) != WAIT_OBJECT_0) w->tick();
  return 0;
}

int WorkerThread::worker_thread_start(int suspended) {
  if (thread || !stop_event) return 0;
  ResetEvent(stop_event);
  thread = CreateThread(nullptr, 0, thread_main, this, suspended ? CREATE_SUSPENDED : 0, &thread_id);
  return thread != nullptr;
}

void WorkerThread::worker_thread_stop() {
  if (!thread) return;
  SetEvent(stop_event);
  ResumeThread(thread);
  WaitForSingleObject(thread, 0xFFFFFFFFu);
  CloseHandle(thread);
  thread = nullptr;
  thread_id = 0;
}

SoundMonPlayer::SoundMonPlayer(SoundMonModule* m, HWND w, int s) : module(m), window(w), stereo(s) {}

SoundMonPlayer::~SoundMonPlayer() { soundmon_player_stop(this); }

void SoundMonPlayer::tick() { soundmon_worker_tick(this); }

void soundmon_worker_tick(SoundMonPlayer* p) {
  WaitForSingleObject(p->timer_event, 10);
  soundmon_tick(&p->replay);
  int length = soundmon_mix_block(&p->mixer);
  soundmon_write_ring(&p->mixer, p->mixer.mix_buffer, length);
}

int soundmon_player_start(SoundMonPlayer* p) {
  if (!p->module || soundmon_parse_module(p->module)) return 1;
  if (!p->stop_event) return 3;
  if (!soundmon_mixer_open(&p->mixer, p->window, p->module, SOUNDMON_VOICES, p->stereo)) return 2;
  p->mixer_open = 1;
  p->mixer.stop_event = p->stop_event;
  for (int v = 0; v < SOUNDMON_VOICES; ++v)
    soundmon_voice_side(&p->mixer, v, v == 0 || v == 3 ? DSBPAN_LEFT : DSBPAN_RIGHT);
  soundmon_replay_reset(&p->replay, p->module, &p->mixer);
  p->timer_event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  if (!p->timer_event) return 3;
  p->timer = timeSetEvent(10, 0, (LPTIMECALLBACK)p->timer_event, 0, TIME_CALLBACK_EVENT_SET | TIME_PERIODIC);
  if (!p->timer) return 3;
  if (!p->worker_thread_start(1)) return 3;
  SetThreadPriority(p->thread, THREAD_PRIORITY_TIME_CRITICAL);
  ResumeThread(p->thread);
  return 0;
}

// The worker ends before the timer, its event and the mixer go.
void soundmon_player_stop(SoundMonPlayer* p) {
  p->worker_thread_stop();
  if (p->timer) timeKillEvent(p->timer);
  p->timer = 0;
  if (p->timer_event) CloseHandle(p->timer_event);
  p->timer_event = nullptr;
  if (p->mixer_open) soundmon_mixer_close(&p->mixer);
  p->mixer_open = 0;
}

namespace {

const void* program_module = nullptr;
size_t program_module_size = 0;
SoundMonModule* module = nullptr;
SoundMonPlayer* player = nullptr;

}  // namespace

void soundmon_set_module(const void* data, size_t size) {
  program_module = data;
  program_module_size = size;
}

void soundmon_start(HWND window) {
  soundmon_stop();
  module = new SoundMonModule(program_module, program_module_size);
  if (soundmon_parse_module(module)) {
    MessageBoxA(NULL, "No BS module", "ERROR", MB_OK);
    delete module;
    module = nullptr;
    return;
  }
  player = new SoundMonPlayer(module, window, 1);
  if (soundmon_player_start(player)) MessageBoxA(NULL, "Direct-X error", "ERROR", MB_OK);
}

void soundmon_stop() {
  delete player;
  player = nullptr;
  delete module;
  module = nullptr;
}
