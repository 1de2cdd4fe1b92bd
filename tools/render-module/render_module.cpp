// render-module: renders a Future Composer ("SMOD", "FC14") or THX module to a
// WAV file through the players' own replayers, without an audio device.
//
//   render-module FILE OUT.wav [--seconds S] [--player fc|fc14]
//
// "SMOD" modules play through the waveOut player's replayer (22050 Hz 16-bit
// stereo as that player streams it); "FC14" modules through the DirectSound
// player's replayer (44100 Hz 16-bit stereo) unless --player fc is given; THX
// modules through the THX output's mixer (44100 Hz 16-bit mono).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fc_core.h"
#include "fc14_core.h"
#include "thx_output.h"
#include "wav_file.h"

namespace {

struct Pcm {
  int rate = 44100, channels = 2;
  std::vector<int16_t> samples;
};

bool write_wav(const char* path, const Pcm& pcm) {
  return wav_file_write(path, pcm.rate, pcm.channels, pcm.samples.data(), pcm.samples.size());
}

bool render_fc(const std::vector<uint8_t>& m, double seconds, Pcm* pcm) {
  if (!fc_load(m.data(), (int)m.size(), 0)) return false;
  fc_reset_channels();
  pcm->rate = 22050;
  pcm->channels = 2;
  long frames = (long)(seconds * 22050);
  uint8_t buffer[FC_RENDER_BYTES];
  while ((long)pcm->samples.size() / 2 < frames) {
    fc_render_into(buffer);
    const int16_t* s = (const int16_t*)buffer;
    pcm->samples.insert(pcm->samples.end(), s, s + FC_RENDER_BYTES / 2);
  }
  pcm->samples.resize(2 * frames);
  fc_unload();
  return true;
}

bool render_fc14(const std::vector<uint8_t>& m, double seconds, Pcm* pcm) {
  fc14_clear_state();
  fc14_reset_channels();
  if (!fc14_load_module(m.data(), (int)m.size())) return false;
  fc14_state.ready = 1;
  fc14_state.playing = 1;
  pcm->rate = 44100;
  pcm->channels = 2;
  long frames = (long)(seconds * 44100);
  int16_t block[FC14_FRAMES_PER_TICK * 2];
  while ((long)pcm->samples.size() / 2 < frames) {
    fc14_mix_tick(block);
    pcm->samples.insert(pcm->samples.end(), block, block + FC14_FRAMES_PER_TICK * 2);
  }
  pcm->samples.resize(2 * frames);
  return true;
}

bool render_thx(const std::vector<uint8_t>& m, double seconds, Pcm* pcm) {
  ThxSong* song = thx_song_create();
  if (!song || !thx_song_attach_waves(song, nullptr) || !thx_song_load(song, m.data(), (int)m.size()) ||
      !thx_song_select_subsong(song, 0)) {
    thx_song_free(song);
    return false;
  }
  ThxOutput out;
  out.init(44100, 16, 2, 1.0f, 50);
  out.play(song);
  pcm->rate = 44100;
  pcm->channels = 1;
  long frames = (long)(seconds * 44100);
  std::vector<int16_t> buffer(out.mix_length());
  while ((long)pcm->samples.size() < frames) {
    out.render();
    out.convert(buffer.data());
    pcm->samples.insert(pcm->samples.end(), buffer.begin(), buffer.end());
  }
  pcm->samples.resize(frames);
  thx_song_free(song);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: render-module FILE OUT.wav [--seconds S] [--player fc|fc14]\n");
    return 2;
  }
  double seconds = 10;
  std::string player;
  for (int i = 3; i < argc; i++) {
    if (!strcmp(argv[i], "--seconds") && i + 1 < argc) {
      seconds = atof(argv[++i]);
    } else if (!strcmp(argv[i], "--player") && i + 1 < argc) {
      player = argv[++i];
    } else {
      fprintf(stderr, "render-module: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (!(seconds > 0) || seconds > 3600) {
    fprintf(stderr, "render-module: --seconds wants 0 < S <= 3600\n");
    return 2;
  }
  FILE* f = fopen(argv[1], "rb");
  if (!f) {
    fprintf(stderr, "render-module: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<uint8_t> m;
  uint8_t chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) m.insert(m.end(), chunk, chunk + n);
  fclose(f);

  Pcm pcm;
  bool ok = false;
  bool smod = m.size() >= 4 && !memcmp(m.data(), "SMOD", 4);
  bool fc14 = m.size() >= 4 && !memcmp(m.data(), "FC14", 4);
  bool thx = m.size() >= 3 && !memcmp(m.data(), "THX", 3);
  if (smod || (fc14 && player == "fc")) {
    ok = render_fc(m, seconds, &pcm);
  } else if (fc14) {
    ok = render_fc14(m, seconds, &pcm);
  } else if (thx) {
    ok = render_thx(m, seconds, &pcm);
  } else {
    fprintf(stderr, "render-module: %s is no Future Composer or THX module\n", argv[1]);
    return 1;
  }
  if (!ok) {
    fprintf(stderr, "render-module: %s was refused by the loader\n", argv[1]);
    return 1;
  }
  if (!write_wav(argv[2], pcm)) {
    fprintf(stderr, "render-module: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
