// The looping host form: start and stop any number of times, on any tune.
#include "sc68host.h"

api68_t* sc68host_init_library();
void sc68host_queue_output(bool looping);
void sc68host_release_output();

void sc68host_start(const void* tune, int size) {
  sc68_stopping.store(0, std::memory_order_release);
  sc68_api = sc68host_init_library();
  if (!sc68_api) return;
  if (api68_load_mem(sc68_api, tune, size) != 0) return;
  api68_play(sc68_api, 1);
  if (waveout_device_count() == 0) return;
  sc68host_queue_output(true);
}

void sc68host_stop() {
  if (sc68_device) {
    sc68_stopping.store(1, std::memory_order_release);
    sc68_resumed = 0;
    sc68host_release_output();
    sc68_device = nullptr;
  }
  if (sc68_api) {
    api68_stop(sc68_api);
    api68_shutdown(sc68_api);
    sc68_api = nullptr;
  }
}

// The music exit hook of both forms: what the first form's close and shutdown
// do is what stop does.
void sc68host_stop_at_exit() { sc68host_stop(); }

void sc68host_stop_at_exit_if_started(int started) {
  if (started) sc68host_stop();
}
