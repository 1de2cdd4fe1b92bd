// The first host form: started once per process on the title's own tune.
#include "sc68host.h"

api68_t* sc68host_init_library();
void sc68host_queue_output(bool looping);
void sc68host_release_output();

int sc68host_load_tune() {
  sc68_api = sc68host_init_library();
  // The load result is not tested: a tune that does not load leaves the
  // library without a track, and the title runs silent.
  api68_load_mem(sc68_api, sc68host_title_tune, sc68host_title_tune_size);
  return api68_play(sc68_api, 1);
}

void sc68host_open_output() {
  if (waveout_device_count() == 0) return;
  sc68host_queue_output(false);
}

void sc68host_close_output() {
  sc68host_release_output();
  sc68_device = nullptr;
}

void sc68host_shutdown() {
  if (sc68_api) api68_shutdown(sc68_api);
  sc68_api = nullptr;
}

void sc68host_set_tune_byte(unsigned char* tune, int offset, unsigned char value) {
  if (tune && offset >= 0) tune[offset] = value;
}
