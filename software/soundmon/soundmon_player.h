// The SoundMon player of remake-405: a worker thread that, woken by a 10 ms
// multimedia timer, runs one replay tick and writes one mixed block of 20 ms
// into the DirectSound ring; the wait for room keeps it in step with the
// sound card. One player object per module.
#pragma once

#include "kernel32.h"
#include "soundmon_mixer.h"
#include "soundmon_module.h"
#include "soundmon_replay.h"

// A thread that calls its object's tick until the stop event is set.
class WorkerThread {
 public:
  WorkerThread();
  virtual ~WorkerThread();
  virtual void tick() = 0;

  // Creates the thread (suspended when asked); 1 on success.
  int worker_thread_start(int suspended);
  // Sets the stop event and waits for the thread to end. Every wait of the
  // thread also ends on the stop event, so it always ends by itself.
  void worker_thread_stop();

  HANDLE stop_event = nullptr;  // manual reset, not set at start
  HANDLE thread = nullptr;
  DWORD thread_id = 0;

 private:
  static DWORD WINAPI thread_main(LPVOID self);
};

class SoundMonPlayer : public WorkerThread {
 public:
  SoundMonPlayer(SoundMonModule* module, HWND window, int stereo);
  ~SoundMonPlayer() override;
  void tick() override;  // soundmon_worker_tick

  SoundMonModule* module;
  HWND window;
  int stereo;
  int mixer_open = 0;
  SoundMonMixer mixer = {};
  SoundMonReplay replay = {};
  UINT timer = 0;
  HANDLE timer_event = nullptr;  // auto reset, set by the timer
};

// 0 on success, 1 when the module is not playable, 2 when the output could
// not be opened, 3 when the event, the timer or the thread is missing.
int soundmon_player_start(SoundMonPlayer* player);
void soundmon_player_stop(SoundMonPlayer* player);
// One pass of the worker: wait up to 10 ms for the timer, one replay tick,
// one block mixed and written.
void soundmon_worker_tick(SoundMonPlayer* player);
