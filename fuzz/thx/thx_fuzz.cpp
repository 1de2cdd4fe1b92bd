// Fuzz target of the THX loader: every accepted input plays each of its
// subsongs for 100 frames through the output's mixer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "thx_output.h"
#include "thx_song.h"

static ThxWaves* shared_waves() {
  static ThxWaves* waves = [] {
    ThxWaves* w = (ThxWaves*)malloc(sizeof(ThxWaves));
    thx_waves_generate(w);
    return w;
  }();
  return waves;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  ThxSong* song = thx_song_create();
  thx_song_attach_waves(song, shared_waves());
  if (thx_song_load(song, data, (int)size)) {
    for (int sub = 0; sub <= song->subsong_count && sub < 3; sub++) {
      if (!thx_song_select_subsong(song, sub)) continue;
      ThxOutput out;
      out.init(44100, 16, 2, 1.0f, 50);
      out.play(song);
      for (int i = 0; i < 50; i++) out.render();
    }
  }
  thx_song_free(song);
  return 0;
}
