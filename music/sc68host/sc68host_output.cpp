// The state both host forms share, the output they open and the buffer callbacks.
#include "sc68host.h"

#include <cstdlib>
#include <cstring>

Sc68InitRecord sc68_init_record;
api68_t* sc68_api = nullptr;
HWAVEOUT sc68_device = nullptr;
WaveBufferHeader* sc68_headers[2] = {nullptr, nullptr};
short sc68_pcm_buffers[2][SC68_BUFFER_FRAMES * 2];
std::atomic<int> sc68_stopping{0};
int sc68_resumed = 0;

namespace {

// Which form started the host: the first form resumes on every call and
// renders each buffer in one call; the looping form renders frame by frame.
bool looping_form = false;

int sc68host_buffer_done(HWAVEOUT device, WaveBufferHeader* header, int value) {
  const int which = header == sc68_headers[1] ? 1 : 0;
  short* pcm = sc68_pcm_buffers[which];
  waveout_unprepare(device, header);
  if (looping_form) {
    if (sc68_stopping.load(std::memory_order_acquire)) return 0;
    for (int i = 0; i < SC68_BUFFER_FRAMES; i++) {
      short* at = pcm + 2 * i;
      if (sc68host_render(at, 1) & API68_LOOP_BIT) {
        sc68host_api_restart(sc68_api);
        sc68host_render(at, 1);
      }
    }
  } else {
    sc68host_render(pcm, SC68_BUFFER_FRAMES);
  }
  waveout_prepare(device, header, pcm, SC68_BUFFER_BYTES);
  waveout_write(device, header, sc68host_buffer_done, value);
  return 0;
}

}  // namespace

// The allocation hooks the library is given: the standard heap.
static void* host_alloc(size_t size) { return std::malloc(size); }
static void host_free(void* block) { std::free(block); }

// Zeroes and fills the init record and starts the library.
api68_t* sc68host_init_library() {
  std::memset(&sc68_init_record, 0, sizeof sc68_init_record);
  sc68_init_record.alloc = host_alloc;
  sc68_init_record.free = host_free;
  return api68_init(&sc68_init_record);
}

int sc68host_render(void* buffer, int frames) {
  if (!sc68_api) return API68_MIX_ERROR;
  return api68_process(sc68_api, buffer, frames);
}

// Opens the output paused with both buffers rendered and queued.
void sc68host_queue_output(bool looping) {
  looping_form = looping;
  const PcmFormat format = {1, 2, 44100, 176400, 4, 16, 0};
  waveout_open(nullptr, &format, &sc68_device);
  waveout_pause(sc68_device);
  waveout_alloc_header(&sc68_headers[0]);
  waveout_alloc_header(&sc68_headers[1]);
  std::memset(sc68_pcm_buffers, 0, sizeof sc68_pcm_buffers);
  sc68host_render(sc68_pcm_buffers[0], SC68_BUFFER_FRAMES);
  sc68host_render(sc68_pcm_buffers[1], SC68_BUFFER_FRAMES);
  waveout_prepare(sc68_device, sc68_headers[0], sc68_pcm_buffers[0], SC68_BUFFER_BYTES);
  waveout_prepare(sc68_device, sc68_headers[1], sc68_pcm_buffers[1], SC68_BUFFER_BYTES);
  waveout_write(sc68_device, sc68_headers[0], sc68host_buffer_done, 0);
  waveout_write(sc68_device, sc68_headers[1], sc68host_buffer_done, 0);
}

// Clears both headers' callbacks, then resets and closes the device. The reset
// returns only when no completion callback runs any more, so the library can
// be released after this.
void sc68host_release_output() {
  if (!sc68_device) return;
  waveout_clear_header(sc68_headers[0]);
  waveout_clear_header(sc68_headers[1]);
  waveout_close(sc68_device);
  for (WaveBufferHeader*& h : sc68_headers) {
    if (!h) continue;
    std::free(reinterpret_cast<void*>(h->dwUser));
    std::free(h);
    h = nullptr;
  }
}

void sc68host_resume() {
  if (!sc68_device) return;
  if (looping_form) {
    if (sc68_resumed) return;
    sc68_resumed = 1;
  }
  waveout_restart(sc68_device);
}
