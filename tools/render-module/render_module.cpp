// render-module: renders a Future Composer ("SMOD", "FC14"), THX or SoundMon
// ("V.2", "V.3", "BPSM") module to a WAV file through the players' own
// replayers, without an audio device.
//
//   render-module FILE OUT.wav [--seconds S] [--player fc|fc14]
//
// "SMOD" modules play through the waveOut player's replayer (22050 Hz 16-bit
// stereo as that player streams it); "FC14" modules through the DirectSound
// player's replayer (44100 Hz 16-bit stereo) unless --player fc is given; THX
// modules through the THX output's mixer (44100 Hz 16-bit mono); SoundMon
// modules through the SoundMon mixer (44100 Hz 8-bit stereo, written as 16-bit).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fc14_core.h"
#include "fc_core.h"
#include "render_io.h"
#include "render_options.h"
#include "soundmon_mixer.h"
#include "soundmon_replay.h"
#include "thx_output.h"

namespace {

// Each fill renders one block of its replayer, of which the stream takes
// `frames` (all but at the end).
int fill_fc(void*, int16_t* out, int frames) {
  static uint8_t buffer[FC_RENDER_BYTES];
  fc_render_into(buffer);
  std::memcpy(out, buffer, (size_t)frames * 4);
  return frames;
}

int fill_fc14(void*, int16_t* out, int frames) {
  static int16_t block[FC14_FRAMES_PER_TICK * 2];
  fc14_mix_tick(block);
  std::memcpy(out, block, (size_t)frames * 4);
  return frames;
}

struct ThxPlaying {
  ThxOutput out;
  std::vector<int16_t> buffer;
};

int fill_thx(void* user, int16_t* out, int frames) {
  ThxPlaying* p = (ThxPlaying*)user;
  p->out.render();
  p->out.convert(p->buffer.data());
  std::memcpy(out, p->buffer.data(), (size_t)frames * 2);
  return frames;
}

struct SoundMonPlaying {
  SoundMonMixer mixer;
  SoundMonReplay replay;
};

// One replay tick and its block, as the player's worker makes them.
int fill_soundmon(void* user, int16_t* out, int frames) {
  SoundMonPlaying* p = (SoundMonPlaying*)user;
  soundmon_tick(&p->replay);
  soundmon_mix_block(&p->mixer);
  for (int i = 0; i < 2 * frames; i++) out[i] = (int16_t)((p->mixer.mix_buffer[i] - 128) * 256);
  return frames;
}

bool render_soundmon(const std::vector<uint8_t>& m, double seconds, const char* path, bool* written) {
  SoundMonModule module(m.data(), m.size());
  if (soundmon_parse_module(&module)) return false;
  SoundMonPlaying playing;
  if (!soundmon_mixer_create(&playing.mixer, &module, SOUNDMON_VOICES, 1)) return false;
  for (int v = 0; v < SOUNDMON_VOICES; v++) soundmon_voice_side(&playing.mixer, v, v == 0 || v == 3 ? -1 : 1);
  soundmon_replay_reset(&playing.replay, &module, &playing.mixer);
  *written = render_stream_write(RenderStream{path, SOUNDMON_RATE, 2, SOUNDMON_BLOCK_FRAMES}, seconds,
                                 fill_soundmon, &playing);
  soundmon_mixer_destroy(&playing.mixer);
  return true;
}

bool render_fc(const std::vector<uint8_t>& m, double seconds, const char* path, bool* written) {
  if (!fc_load(m.data(), (int)m.size(), 0)) return false;
  fc_reset_channels();
  *written = render_stream_write(RenderStream{path, 22050, 2, FC_RENDER_BYTES / 4}, seconds, fill_fc, nullptr);
  fc_unload();
  return true;
}

bool render_fc14(const std::vector<uint8_t>& m, double seconds, const char* path, bool* written) {
  fc14_clear_state();
  fc14_reset_channels();
  if (!fc14_load_module(m.data(), (int)m.size())) return false;
  fc14_state.ready = 1;
  fc14_state.playing = 1;
  *written = render_stream_write(RenderStream{path, 44100, 2, FC14_FRAMES_PER_TICK}, seconds, fill_fc14, nullptr);
  return true;
}

bool render_thx(const std::vector<uint8_t>& m, double seconds, const char* path, bool* written) {
  ThxSong* song = thx_song_create();
  if (!song || !thx_song_attach_waves(song, nullptr) || !thx_song_load(song, m.data(), (int)m.size()) ||
      !thx_song_select_subsong(song, 0)) {
    thx_song_free(song);
    return false;
  }
  ThxPlaying playing;
  playing.out.init(44100, 16, 2, 1.0f, 50);
  playing.out.play(song);
  playing.buffer.assign(playing.out.mix_length(), 0);
  *written = render_stream_write(RenderStream{path, 44100, 1, playing.out.mix_length()}, seconds, fill_thx, &playing);
  thx_song_free(song);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  enum { SECONDS, PLAYER };
  static const char* const PLAYERS[] = {"fc", "fc14", nullptr};
  RenderOption options[] = {
      {"--seconds", RENDER_SECONDS, 0, 0, nullptr, false, 10, 0},
      {"--player", RENDER_WORD, 0, 0, PLAYERS, false, 0, -1},
  };
  RenderCommand command{"render-module", "FILE OUT.wav [--seconds S] [--player fc|fc14]", options, 2, nullptr,
                        nullptr};
  if (int refused = render_read_command_line(&command, argc, argv)) return refused;
  const double seconds = options[SECONDS].number;
  const bool first_player = options[PLAYER].word == 0;
  std::vector<uint8_t> m;
  if (!render_read_file(command.tool, command.in, &m)) return 1;

  bool loaded = false, written = false;
  bool smod = m.size() >= 4 && !memcmp(m.data(), "SMOD", 4);
  bool fc14 = m.size() >= 4 && !memcmp(m.data(), "FC14", 4);
  bool thx = m.size() >= 3 && !memcmp(m.data(), "THX", 3);
  bool soundmon = m.size() >= 30 && (!memcmp(m.data() + 26, "V.2", 3) || !memcmp(m.data() + 26, "V.3", 3) ||
                                     !memcmp(m.data() + 26, "BPSM", 4));
  if (smod || (fc14 && first_player)) {
    loaded = render_fc(m, seconds, command.out, &written);
  } else if (fc14) {
    loaded = render_fc14(m, seconds, command.out, &written);
  } else if (thx) {
    loaded = render_thx(m, seconds, command.out, &written);
  } else if (soundmon) {
    loaded = render_soundmon(m, seconds, command.out, &written);
  } else {
    fprintf(stderr, "render-module: %s is no Future Composer, THX or SoundMon module\n", command.in);
    return 1;
  }
  if (!loaded) {
    fprintf(stderr, "render-module: %s was refused by the loader\n", command.in);
    return 1;
  }
  if (!written) {
    fprintf(stderr, "render-module: cannot write %s\n", command.out);
    return 1;
  }
  return 0;
}
