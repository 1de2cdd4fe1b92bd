// The tracker player's output and control.
#include "sidmon_player.h"

#include "kernel32.h"

#include <cstdlib>

const SidmonDriver* sidmon_started = nullptr;
SidmonPlayer* sidmon_player = nullptr;

namespace {

// The players whose buffers the callbacks refill. A header's value is the
// player's place here times 4 plus the slot number (the value is an int).
constexpr int MAX_PLAYERS = 4;
SidmonPlayer* playing[MAX_PLAYERS] = {};

int place_of(SidmonPlayer* p) {
  for (int i = 0; i < MAX_PLAYERS; i++)
    if (playing[i] == p) return i;
  return -1;
}

void render_slot(SidmonPlayer* p, SidmonSlot* slot) {
  sidmon_mixer_render(p->driver.get_mixer(p->song), p->song, &p->driver, slot->pcm);
}

}  // namespace

SidmonPlayer* sidmon_start(const SidmonDriver* driver, const uint8_t* module, int size) {
  waveout_device_count();
  const int place = place_of(nullptr);
  if (!driver || place < 0) return nullptr;
  SidmonPlayer* p = static_cast<SidmonPlayer*>(std::calloc(1, sizeof(SidmonPlayer)));
  if (!p) return nullptr;
  p->driver = *driver;
  p->song = p->driver.create_song(module, size);
  if (!p->song) {
    std::free(p);
    return nullptr;
  }
  p->resumed = 0;
  p->stopping.store(0, std::memory_order_relaxed);  // no callback runs yet
  p->format = PcmFormat{1, 2, 44100, 176400, 4, 16, 0};
  waveout_open(nullptr, &p->format, &p->device);
  waveout_pause(p->device);
  waveout_set_volume(p->device, 1.0f);
  playing[place] = p;
  for (int i = 0; i < 4; i++) {
    SidmonSlot* slot = &p->slots[i];
    slot->owner = p;
    waveout_alloc_header(&slot->header);
    render_slot(p, slot);
    // Without a device nothing is queued and the slot counts as returned.
    if (!p->device || !slot->header) {
      slot->done.store(1, std::memory_order_relaxed);
      continue;
    }
    waveout_prepare(p->device, slot->header, slot->pcm, SIDMON_BLOCK_BYTES);
    waveout_write(p->device, slot->header, sidmon_buffer_done, place * 4 + i);
  }
  return p;
}

int sidmon_buffer_done(HWAVEOUT device, WaveBufferHeader* header, int value) {
  SidmonPlayer* p = value >= 0 && value < MAX_PLAYERS * 4 ? playing[value / 4] : nullptr;
  if (!p) return 0;
  SidmonSlot* slot = &p->slots[value % 4];
  waveout_unprepare(device, header);
  if (p->stopping.load(std::memory_order_acquire)) {
    // Released: everything this callback did to the header comes before the
    // stopping thread sees it done.
    slot->done.store(1, std::memory_order_release);
    return 0;
  }
  render_slot(p, slot);
  waveout_prepare(device, header, slot->pcm, SIDMON_BLOCK_BYTES);
  waveout_write(device, header, sidmon_buffer_done, value);
  return 0;
}

void sidmon_resume(SidmonPlayer* p) {
  if (!p || !p->device || p->resumed) return;
  waveout_restart(p->device);
  p->resumed = 1;
}

void sidmon_stop(SidmonPlayer* p) {
  if (!p) return;
  if (p->device) {
    p->stopping.store(1, std::memory_order_release);
    // A paused device hands nothing back: let it play the queue out.
    if (!p->resumed) waveout_restart(p->device);
    p->resumed = 0;
    for (;;) {
      int done = 0;
      for (SidmonSlot& slot : p->slots) done += slot.done.load(std::memory_order_acquire) ? 1 : 0;
      if (done == 4) break;
      Sleep(1);
    }
    for (SidmonSlot& slot : p->slots) waveout_clear_header(slot.header);
    waveout_close(p->device);
    p->device = nullptr;
  }
  for (SidmonSlot& slot : p->slots) {
    if (slot.header) waveout_free_buffer(reinterpret_cast<void*>(slot.header->dwUser));
    waveout_free_buffer(slot.header);
    slot.header = nullptr;
  }
  const int place = place_of(p);
  if (place >= 0) playing[place] = nullptr;
  if (sidmon_player == p) sidmon_player = nullptr;
  // Nothing else holds the song once its player is gone: free it with the
  // player rather than lose its 4 MiB of sample memory.
  sidmon_song_free(p->song);
  std::free(p);
}

void sidmon_stop_at_exit() {
  if (sidmon_started) sidmon_stop(sidmon_player);
}
