// The SoundMon player through the audio layer in test mode: the worker
// streams the tone into the DirectSound ring at its pitch, stopping ends the
// worker at once even while it waits for room, a write never fills the ring
// to its last byte, and the start's failures give their results.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio_internal.h"
#include "module_test_util.h"
#include "soundmon_player.h"

namespace {

const bool test_mode = [] {
  audio_set_test_mode(true);
  return true;
}();

std::vector<int16_t> pull(double seconds, int sleep_ms_per_40ms) {
  std::vector<int16_t> all;
  int16_t chunk[1764 * 2];
  while (all.size() < (size_t)(seconds * 44100 * 2)) {
    audio_test_render(chunk, 1764);
    all.insert(all.end(), chunk, chunk + 1764 * 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(sleep_ms_per_40ms));
  }
  return all;
}

TEST(SoundMonOutput, TheWorkerStreamsTheToneAndStopsAtOnce) {
  std::vector<uint8_t> bytes = read_fixture("sm-tone.bp");
  SoundMonModule module(bytes.data(), bytes.size());
  auto* player = new SoundMonPlayer(&module, nullptr, 1);
  ASSERT_EQ(soundmon_player_start(player), 0);
  EXPECT_EQ(player->mixer.voices[0].left, 1);
  EXPECT_EQ(player->mixer.voices[1].left, 0);
  EXPECT_EQ(player->mixer.voices[2].left, 0);
  EXPECT_EQ(player->mixer.voices[3].left, 1);
  std::vector<int16_t> pcm = pull(2.0, 35);
  std::vector<double> left = take_channel(pcm, 2, 0, 44100), right = take_channel(pcm, 2, 1, 44100);
  EXPECT_NEAR(pitch_by_spectrum(left, 44100, 200, 320), 256.0, 1.5);
  EXPECT_GT(rms_of(left), 4000);
  EXPECT_LT(rms_of(right), 1);
  // Nobody takes sound now: the worker fills the ring and waits for room;
  // stopping wakes it at once.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  DWORD play = 0, write = 0;
  ASSERT_EQ(player->mixer.secondary->GetCurrentPosition(&play, &write), DS_OK);
  auto before = std::chrono::steady_clock::now();
  soundmon_player_stop(player);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
  // The ring was filled to within a block of the play cursor, never past it.
  const DWORD queued = (player->mixer.write_position - play) % SOUNDMON_RING_BYTES;
  EXPECT_GT(queued, (DWORD)(SOUNDMON_RING_BYTES - 2 * 1764));
  delete player;
}

TEST(SoundMonOutput, AWriteNeverFillsTheRingToItsLastByte) {
  std::vector<uint8_t> bytes = read_fixture("sm-tone.bp");
  SoundMonModule module(bytes.data(), bytes.size());
  ASSERT_EQ(soundmon_parse_module(&module), 0);
  SoundMonMixer mixer;
  ASSERT_TRUE(soundmon_mixer_open(&mixer, nullptr, &module, 4, 1));
  ASSERT_TRUE(mixer.secondary);
  mixer.stop_event = CreateEventA(nullptr, TRUE, TRUE, nullptr);  // a wait gives up at once
  std::vector<uint8_t> block(4096, 200);
  for (int k = 1; k <= 8; ++k) soundmon_write_ring(&mixer, block.data(), (int)block.size());
  EXPECT_EQ(mixer.write_position, 7u * 4096) << "the eighth block would fill it and waits";
  CloseHandle(mixer.stop_event);
  soundmon_mixer_close(&mixer);
}

TEST(SoundMonOutput, StartFailuresGiveTheirResults) {
  const uint8_t junk[600] = {'n', 'o'};
  SoundMonModule bad(junk, sizeof junk);
  SoundMonPlayer refused(&bad, nullptr, 1);
  EXPECT_EQ(soundmon_player_start(&refused), 1);

  std::vector<uint8_t> bytes = read_fixture("sm-tone.bp");
  SoundMonModule module(bytes.data(), bytes.size());
  audio_test_set_no_device(true);
  SoundMonPlayer silent(&module, nullptr, 1);
  EXPECT_EQ(soundmon_player_start(&silent), 2);
  audio_test_set_no_device(false);
}

}  // namespace
