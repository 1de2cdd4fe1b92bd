// The waveOut front end of the Future Composer player: two 7680-byte buffers
// of 22050 Hz 16-bit stereo, each refilled and queued again from its own
// completion callback.
#include "fc.h"
#include "fc_core.h"
#include "waveout.h"

#include <atomic>

static HWAVEOUT fc_device;
static WaveBufferHeader* fc_header_a;
static WaveBufferHeader* fc_header_b;
static uint8_t fc_buffer_a[FC_RENDER_BYTES];
static uint8_t fc_buffer_b[FC_RENDER_BYTES];
static std::atomic<int> fc_stop_flag{0};
static int fc_resumed;

static void refill(HWAVEOUT device, WaveBufferHeader* header, uint8_t* buffer, WaveBufferCallback callback,
                   int value) {
  waveout_unprepare(device, header);
  if (fc_stop_flag.load()) return;
  fc_render(buffer);
  waveout_prepare(device, header, buffer, FC_RENDER_BYTES);
  waveout_write(device, header, callback, value);
}

int fc_buffer_done_a(HWAVEOUT device, WaveBufferHeader* header, int value) {
  refill(device, header, fc_buffer_a, fc_buffer_done_a, value);
  return 0;
}

int fc_buffer_done_b(HWAVEOUT device, WaveBufferHeader* header, int value) {
  refill(device, header, fc_buffer_b, fc_buffer_done_b, value);
  return 0;
}

void fc_start(const void* module, int size) {
  if (fc_device) fc_stop();
  if (!fc_load(module, size, 0)) return;
  fc_reset_channels();
  fc_player.tick_countdown = 0;
  fc_stop_flag = 0;
  if (!waveout_device_count()) return;
  PcmFormat format = {WAVE_FORMAT_PCM, 2, 22050, 88200, 4, 16, 0};
  if (waveout_open(nullptr, &format, &fc_device) != 0 || !fc_device) {
    fc_device = nullptr;
    return;
  }
  waveout_pause(fc_device);
  // The headers are made once and kept for later starts.
  if (!fc_header_a && waveout_alloc_header(&fc_header_a) != 0) return;
  if (!fc_header_b && waveout_alloc_header(&fc_header_b) != 0) return;
  fc_render(fc_buffer_a);
  fc_render(fc_buffer_b);
  waveout_prepare(fc_device, fc_header_a, fc_buffer_a, FC_RENDER_BYTES);
  waveout_prepare(fc_device, fc_header_b, fc_buffer_b, FC_RENDER_BYTES);
  waveout_write(fc_device, fc_header_a, fc_buffer_done_a, 0);
  waveout_write(fc_device, fc_header_b, fc_buffer_done_b, 0);
}

void fc_resume() {
  if (fc_resumed || !fc_device) return;
  fc_resumed = 1;
  waveout_restart(fc_device);
}

void fc_stop() {
  if (fc_device) {
    fc_stop_flag = 1;
    fc_resumed = 0;
    // after clearing, no callback of either header runs or will run
    if (fc_header_a) waveout_clear_header(fc_header_a);
    if (fc_header_b) waveout_clear_header(fc_header_b);
    waveout_close(fc_device);
    fc_device = nullptr;
  }
  fc_player.playing = 0;
  for (int n = 0; n < FC_VOICES; n++) {
    FcChannel* c = &fc_player.voices[n].channel;
    c->dma = 0;
    fc_channel_set_period(c, 0);
    c->volume = 0;
    c->effective_volume = 0;
  }
}

void fc_stop_at_exit() { fc_stop(); }
