// The THX waveOut stream: a 16-bit (or 8-bit) mono device with a ring of up to
// 32 buffers, serviced by a polling worker thread.
#pragma once

#include <atomic>

#include "kernel32.h"
#include "mmsystem.h"
#include "thx_output.h"

constexpr int THX_MAX_BUFFERS = 32;

class ThxWaveOut : public ThxOutput {
 public:
  ThxWaveOut();
  ~ThxWaveOut() override;

  // init, then open the default device and allocate buffer_count buffers.
  int open_device(int rate, int bits, int frames_per_buffer, int buffer_count, float boost, int frame_rate);

  int uninit() override;
  int start() override;
  int stop() override;
  int reset() override;
  int pause() override;
  int resume() override;
  int set_volume(int volume) override;

 private:
  struct Slot {
    HGLOBAL data_memory;
    void* data;
    HGLOBAL header_memory;
    WAVEHDR* header;
    int prepared;
  };
  static DWORD WINAPI worker(LPVOID self);
  void service();
  void free_slots();

  HWAVEOUT device = nullptr;
  Slot slots[THX_MAX_BUFFERS] = {};
  int buffer_count = 0;
  int buffer_size = 0;
  std::atomic<int> worker_stop{0};
  HANDLE thread = nullptr;
};

// The title's embedded module, set by the title before thx_start.
extern const void* thx_tune;
extern int thx_tune_size;

// Create the song from thx_tune, select subsong 0, open the 44100 Hz 16-bit
// mono output (2 frames a buffer, 16 buffers) and attach the song; 0 when the
// module is refused or no output could be opened (nothing is left behind).
int thx_start();
// Start the output's worker thread; 0 when it cannot be started.
int thx_output_start();
// Stop and join the worker, close the output, free the song; timeEndPeriod(1).
void thx_stop();
