// render-xm FILE.xm OUT.wav [--seconds S] [--layout 1|2|3] [--player 1|2]:
// renders a module through a player's own engine and mixer into a 16-bit stereo
// WAV file. Player 2 is the second XM player (its ring blocks at 44100 Hz);
// render-xm2 is the same tool with player 2 chosen.
#include <cstdio>
#include <vector>

#include "render_options.h"
#include "render_io.h"
#include "xm2_render.h"
#include "xm_render.h"

#ifndef RENDER_XM_PLAYER
#define RENDER_XM_PLAYER 1
#endif

#if RENDER_XM_PLAYER == 2
#define RENDER_XM_TOOL "render-xm2"
#else
#define RENDER_XM_TOOL "render-xm"
#endif

namespace {

int fill_first(void*, int16_t* out, int frames) { return xm_render_frames(out, frames); }
int fill_second(void*, int16_t* out, int frames) { return xm2_render_frames(out, frames); }

}  // namespace

int main(int argc, char** argv) {
  enum { SECONDS, LAYOUT, PLAYER };
  RenderOption options[] = {
      {"--seconds", RENDER_SECONDS, 0, 0, nullptr, false, 30, 0},
      {"--layout", RENDER_WHOLE, 1, 3, nullptr, false, 1, 0},
      {"--player", RENDER_WHOLE, 1, 2, nullptr, false, RENDER_XM_PLAYER, 0},
  };
  RenderCommand command{RENDER_XM_TOOL, "FILE.xm OUT.wav [--seconds S] [--layout 1|2|3] [--player 1|2]", options, 3,
                        nullptr, nullptr};
  if (int refused = render_read_command_line(&command, argc, argv)) return refused;
  const double seconds = options[SECONDS].number;
  const int layout = (int)options[LAYOUT].number;
  const int player = (int)options[PLAYER].number;

  std::vector<uint8_t> data;
  if (!render_read_file(command.tool, command.in, &data)) return 1;
  bool written;
  if (player == 2) {
    if (!xm2_render_open(data.data(), (int)data.size())) {
      std::fprintf(stderr, "%s: %s is not a module the second player accepts\n", command.tool, command.in);
      return 1;
    }
    written = render_stream_write(RenderStream{command.out, 44100, 2, 4096}, seconds, fill_second, nullptr);
    xm2_render_close();
  } else {
    if (!xm_render_open(data.data(), (uint32_t)data.size(), layout, 0)) {
      std::fprintf(stderr, "%s: %s is not a module the player accepts\n", command.tool, command.in);
      return 1;
    }
    written = render_stream_write(RenderStream{command.out, (int)xm_render_rate(), 2, 4096}, seconds, fill_first,
                                  nullptr);
    xm_render_close();
  }
  if (!written) {
    std::fprintf(stderr, "%s: cannot write %s\n", command.tool, command.out);
    return 1;
  }
  return 0;
}
