// The tracker player's output over the waveOut module: four buffers of 8192
// frames kept queued, each refilled when the device hands it back.
#pragma once

#include <atomic>

#include "sidmon.h"
#include "waveout.h"

struct SidmonPlayer;

struct SidmonSlot {
  SidmonPlayer* owner;
  WaveBufferHeader* header;
  int16_t pcm[SIDMON_BLOCK_FRAMES * 2];
  // Set by the callback thread when the device has handed the buffer back for
  // good; the stopping thread reads it before it frees the header.
  std::atomic<int> done;
};

struct SidmonPlayer {
  TrackerSong* song;
  SidmonDriver driver;
  PcmFormat format;
  HWAVEOUT device;
  int resumed;
  std::atomic<int> stopping;  // set by the stopping thread, read by the callbacks
  SidmonSlot slots[4];
};

// The title's started marker and current player.
extern const SidmonDriver* sidmon_started;
extern SidmonPlayer* sidmon_player;

SidmonPlayer* sidmon_start(const SidmonDriver* driver, const uint8_t* module, int size);
void sidmon_resume(SidmonPlayer* player);
void sidmon_stop(SidmonPlayer* player);
// `value`: the player's place among the running players x 4 + the slot.
int sidmon_buffer_done(HWAVEOUT device, WaveBufferHeader* header, int value);
void sidmon_stop_at_exit();
