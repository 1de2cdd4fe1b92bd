// render-sc68 FILE.sc68 OUT.wav [--track N] [--seconds S]
// Renders a tune through the library into a 44100 Hz 16-bit stereo WAV file.
#include "api68.h"
#include "wav_file.h"
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>


int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: render-sc68 FILE.sc68 OUT.wav [--track N] [--seconds S]\n");
    return 2;
  }
  int track = 1;
  double seconds = 30;
  for (int i = 3; i + 1 < argc; i += 2) {
    if (!strcmp(argv[i], "--track")) track = atoi(argv[i + 1]);
    else if (!strcmp(argv[i], "--seconds")) seconds = atof(argv[i + 1]);
    else { fprintf(stderr, "render-sc68: unknown option %s\n", argv[i]); return 2; }
  }
  if (seconds <= 0 || seconds > 3600) { fprintf(stderr, "render-sc68: bad length\n"); return 2; }
  FILE* f = fopen(argv[1], "rb");
  if (!f) { fprintf(stderr, "render-sc68: cannot open %s\n", argv[1]); return 1; }
  std::vector<uint8_t> tune;
  uint8_t buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0) tune.insert(tune.end(), buf, buf + n);
  fclose(f);

  api68_init_t init;
  memset(&init, 0, sizeof(init));
  init.sampling_rate = 44100;
  api68_t* api = api68_init(&init);
  if (!api) { fprintf(stderr, "render-sc68: library init failed\n"); return 1; }
  if (api68_load_mem(api, tune.data(), (int)tune.size()) != 0) {
    fprintf(stderr, "render-sc68: %s is not a playable SC68 file\n", argv[1]);
    api68_shutdown(api);
    return 1;
  }
  if (api68_play(api, track) != 0) {
    fprintf(stderr, "render-sc68: no track %d\n", track);
    api68_shutdown(api);
    return 1;
  }
  uint32_t frames = (uint32_t)(seconds * init.sampling_rate);
  std::vector<int16_t> pcm((size_t)frames * 2);
  for (uint32_t done = 0; done < frames;) {
    uint32_t step = frames - done < 11025 ? frames - done : 11025;
    api68_process(api, &pcm[(size_t)done * 2], (int)step);
    done += step;
  }
  api68_shutdown(api);
  if (!wav_file_write(argv[2], (int)init.sampling_rate, 2, pcm.data(), pcm.size())) {
    fprintf(stderr, "render-sc68: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
