// render-sidmon FILE OUT.wav [--seconds S] [--format dm1|dm2|sidmon1|sidmon2]
// Without --format, each driver of the table tries the module in turn and the
// first that accepts it plays it.
#include "sidmon.h"
#include "wav_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: render-sidmon FILE OUT.wav [--seconds S] [--format dm1|dm2|sidmon1|sidmon2]\n");
    return 2;
  }
  double seconds = 30.0;
  int only = -1;
  static const char* NAMES[4] = {"dm1", "dm2", "sidmon1", "sidmon2"};
  for (int i = 3; i + 1 < argc; i += 2) {
    if (!strcmp(argv[i], "--seconds")) {
      seconds = atof(argv[i + 1]);
    } else if (!strcmp(argv[i], "--format")) {
      for (int d = 0; d < 4; d++)
        if (!strcmp(argv[i + 1], NAMES[d])) only = d;
      if (only < 0) {
        fprintf(stderr, "render-sidmon: unknown format %s\n", argv[i + 1]);
        return 2;
      }
    } else {
      fprintf(stderr, "render-sidmon: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (!(seconds > 0.0) || seconds > 3600.0) {
    fprintf(stderr, "render-sidmon: seconds must be 0 < S <= 3600\n");
    return 2;
  }
  FILE* in = fopen(argv[1], "rb");
  if (!in) {
    fprintf(stderr, "render-sidmon: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<uint8_t> module;
  uint8_t chunk[65536];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, in)) > 0;) module.insert(module.end(), chunk, chunk + n);
  fclose(in);
  if (module.size() > (1u << 30)) return 1;

  TrackerSong* song = nullptr;
  int chosen = -1;
  for (int d = 0; d < 4 && chosen < 0; d++) {
    if (only >= 0 && d != only) continue;
    song = sidmon_drivers[d].create_song(module.data(), (int)module.size());
    if (song && song->loaded) {
      chosen = d;
    } else {
      sidmon_song_free(song);
      song = nullptr;
    }
  }
  if (chosen < 0) {
    fprintf(stderr, "render-sidmon: %s is not a module the drivers accept\n", argv[1]);
    return 1;
  }
  const SidmonDriver* driver = &sidmon_drivers[chosen];
  const long frames = (long)(seconds * 44100.0);
  std::vector<int16_t> wav((size_t)frames * 2);
  static int16_t pcm[SIDMON_BLOCK_FRAMES * 2];
  for (long done = 0; done < frames;) {
    sidmon_mixer_render(driver->get_mixer(song), song, driver, pcm);
    long n = frames - done < SIDMON_BLOCK_FRAMES ? frames - done : SIDMON_BLOCK_FRAMES;
    memcpy(&wav[(size_t)done * 2], pcm, (size_t)n * 4);
    done += n;
  }
  if (!wav_file_write(argv[2], 44100, 2, wav.data(), wav.size())) {
    fprintf(stderr, "render-sidmon: cannot write %s\n", argv[2]);
    return 1;
  }
  printf("%s: %s, %.1f s\n", argv[2], NAMES[chosen], seconds);
  sidmon_song_free(song);
  return 0;
}
