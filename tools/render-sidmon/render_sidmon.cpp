// render-sidmon FILE OUT.wav [--seconds S] [--format dm1|dm2|sidmon1|sidmon2]
// Without --format, each driver of the table tries the module in turn and the
// first that accepts it plays it.
#include "render_io.h"
#include "render_options.h"
#include "sidmon.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* const NAMES[5] = {"dm1", "dm2", "sidmon1", "sidmon2", nullptr};

struct Playing {
  TrackerSong* song;
  const SidmonDriver* driver;
  int16_t pcm[SIDMON_BLOCK_FRAMES * 2];
};

// One mixer block, of which the stream takes `frames` (all but at the end).
int fill(void* user, int16_t* out, int frames) {
  Playing* p = (Playing*)user;
  sidmon_mixer_render(p->driver->get_mixer(p->song), p->song, p->driver, p->pcm);
  std::memcpy(out, p->pcm, (size_t)frames * 4);
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  enum { SECONDS, FORMAT };
  RenderOption options[] = {
      {"--seconds", RENDER_SECONDS, 0, 0, nullptr, false, 30, 0},
      {"--format", RENDER_WORD, 0, 0, NAMES, false, 0, -1},
  };
  RenderCommand command{"render-sidmon", "FILE OUT.wav [--seconds S] [--format dm1|dm2|sidmon1|sidmon2]", options, 2,
                        nullptr, nullptr};
  if (int refused = render_read_command_line(&command, argc, argv)) return refused;
  const double seconds = options[SECONDS].number;
  const int only = options[FORMAT].word;
  std::vector<uint8_t> module;
  if (!render_read_file(command.tool, command.in, &module)) return 1;

  static Playing playing;
  int chosen = -1;
  for (int d = 0; d < 4 && chosen < 0; d++) {
    if (only >= 0 && d != only) continue;
    playing.song = sidmon_drivers[d].create_song(module.data(), (int)module.size());
    if (playing.song && playing.song->loaded) {
      chosen = d;
    } else {
      sidmon_song_free(playing.song);
      playing.song = nullptr;
    }
  }
  if (chosen < 0) {
    fprintf(stderr, "render-sidmon: %s is not a module the drivers accept\n", command.in);
    return 1;
  }
  playing.driver = &sidmon_drivers[chosen];
  bool written = render_stream_write(RenderStream{command.out, 44100, 2, SIDMON_BLOCK_FRAMES}, seconds, fill, &playing);
  sidmon_song_free(playing.song);
  if (!written) {
    fprintf(stderr, "render-sidmon: cannot write %s\n", command.out);
    return 1;
  }
  printf("%s: %s, %.1f s\n", command.out, NAMES[chosen], seconds);
  return 0;
}
