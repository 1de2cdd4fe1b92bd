// render-sc68 FILE.sc68 OUT.wav [--track N] [--seconds S]
// Renders a tune through the library into a 44100 Hz 16-bit stereo WAV file.
// A tune whose init routine does not come back within its budget, or whose
// play routine overruns a frame, renders about as slowly as real time: the
// library's first such report is shown once, as a warning.
#include "api68.h"
#include "render_io.h"
#include "render_options.h"
#include "sc68_file.h"
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <vector>

namespace {

bool rendering = false;  // the library's reports are warnings from the first render on
bool warned = false;

void report(void*, const char* fmt, va_list list) {
  if (!rendering || warned) return;
  warned = true;
  fprintf(stderr, "render-sc68: warning: ");
  vfprintf(stderr, fmt, list);
}

int fill(void* api, int16_t* out, int frames) {
  return api68_process((api68_t*)api, out, frames) == API68_MIX_ERROR ? 0 : frames;
}

}  // namespace

int main(int argc, char** argv) {
  enum { TRACK, SECONDS };
  RenderOption options[] = {
      {"--track", RENDER_WHOLE, 1, SC68_MAX_TRACKS, nullptr, false, 1, 0},
      {"--seconds", RENDER_SECONDS, 0, 0, nullptr, false, 30, 0},
  };
  RenderCommand command{"render-sc68", "FILE.sc68 OUT.wav [--track N] [--seconds S]", options, 2, nullptr, nullptr};
  if (int refused = render_read_command_line(&command, argc, argv)) return refused;
  const int track = (int)options[TRACK].number;
  std::vector<uint8_t> tune;
  if (!render_read_file(command.tool, command.in, &tune)) return 1;

  api68_init_t init;
  memset(&init, 0, sizeof(init));
  init.sampling_rate = 44100;
  init.debug = report;
  api68_t* api = api68_init(&init);
  if (!api) { fprintf(stderr, "render-sc68: library init failed\n"); return 1; }
  if (api68_load_mem(api, tune.data(), (int)tune.size()) != 0) {
    fprintf(stderr, "render-sc68: %s is not a playable SC68 file\n", command.in);
    api68_shutdown(api);
    return 1;
  }
  if (api68_play(api, track) != 0) {
    Sc68Disk* disk = new Sc68Disk;
    int tracks = sc68_parse(tune.data(), tune.size(), disk) == SC68_OK ? disk->track_count : 0;
    delete disk;
    api68_shutdown(api);
    return render_refuse(&command, "--track: '" + std::to_string(track) + "' is out of range (" + command.in +
                                       " has tracks 1 to " + std::to_string(tracks) + ")");
  }
  rendering = true;
  bool written = render_stream_write(RenderStream{command.out, (int)init.sampling_rate, 2, 11025},
                                     options[SECONDS].number, fill, api);
  api68_shutdown(api);
  if (!written) {
    fprintf(stderr, "render-sc68: cannot write %s\n", command.out);
    return 1;
  }
  return 0;
}
