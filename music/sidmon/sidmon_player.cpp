// The tracker player's output and control.
#include "sidmon_player.h"

#include "kernel32.h"

#include <cstdlib>

const SidmonDriver* sidmon_started = nullptr;
SidmonPlayer* sidmon_player = nullptr;

namespace {

// The player whose buffers the callbacks refill (one tune plays at a time;
// the slot number travels as the header's value).
SidmonPlayer* playing = nullptr;

void render_slot(SidmonPlayer* p, SidmonSlot* slot) {
  sidmon_mixer_render(p->driver.get_mixer(p->song), p->song, &p->driver, slot->pcm);
}

}  // namespace

SidmonPlayer* sidmon_start(const SidmonDriver* driver, const uint8_t* module, int size) {
  waveout_device_count();
  if (!driver) return nullptr;
  SidmonPlayer* p = static_cast<SidmonPlayer*>(std::calloc(1, sizeof(SidmonPlayer)));
  if (!p) return nullptr;
  p->driver = *driver;
  p->song = p->driver.create_song(module, size);
  if (!p->song) {
    std::free(p);
    return nullptr;
  }
  p->resumed = 0;
  p->stopping = 0;
  p->format = PcmFormat{1, 2, 44100, 176400, 4, 16, 0};
  waveout_open(nullptr, &p->format, &p->device);
  waveout_pause(p->device);
  waveout_set_volume(p->device, 1.0f);
  playing = p;
  for (int i = 0; i < 4; i++) {
    SidmonSlot* slot = &p->slots[i];
    slot->owner = p;
    waveout_alloc_header(&slot->header);
    render_slot(p, slot);
    // Without a device nothing is queued and the slot counts as returned.
    if (!p->device || !slot->header) {
      slot->done = 1;
      continue;
    }
    waveout_prepare(p->device, slot->header, slot->pcm, SIDMON_BLOCK_BYTES);
    waveout_write(p->device, slot->header, sidmon_buffer_done, i);
  }
  return p;
}

int sidmon_buffer_done(HWAVEOUT device, WaveBufferHeader* header, int slot_number) {
  SidmonPlayer* p = playing;
  if (!p || slot_number < 0 || slot_number > 3) return 0;
  SidmonSlot* slot = &p->slots[slot_number];
  waveout_unprepare(device, header);
  if (p->stopping) {
    slot->done = 1;
    return 0;
  }
  render_slot(p, slot);
  waveout_prepare(device, header, slot->pcm, SIDMON_BLOCK_BYTES);
  waveout_write(device, header, sidmon_buffer_done, slot_number);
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
    p->stopping = 1;
    // A paused device hands nothing back: let it play the queue out.
    if (!p->resumed) waveout_restart(p->device);
    p->resumed = 0;
    for (;;) {
      int done = 0;
      for (SidmonSlot& slot : p->slots) done += slot.done ? 1 : 0;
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
  if (playing == p) playing = nullptr;
  if (sidmon_player == p) sidmon_player = nullptr;
  // Nothing else holds the song once its player is gone: free it with the
  // player rather than lose its 4 MiB of sample memory.
  sidmon_song_free(p->song);
  std::free(p);
}

void sidmon_stop_at_exit() {
  if (sidmon_started) sidmon_stop(sidmon_player);
}
