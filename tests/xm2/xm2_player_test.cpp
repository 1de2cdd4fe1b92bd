// The public operations on the device in automation mode (virtual time, the
// output goes to a WAV file): the position heard against what was mixed,
// stopping and freeing while the thread mixes, playing again, refusals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform_clock.h"
#include "xm2_test_util.h"

namespace {

std::string wav_path() { return ::testing::TempDir() + "xm2_player.wav"; }

const bool automation_set = [] {
  std::string value = "fps=60;wav=" + wav_path();
  setenv("REMAKE_AUTOMATION", value.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

std::vector<uint8_t> demo_bytes;

// The memory file over the demo module, as the title registers it.
Xm2Song* load_demo() {
  demo_bytes = xm2t_fixture("demo");
  if (demo_bytes.empty()) return nullptr;
  xm2_memfile_set_module(demo_bytes.data(), (int)demo_bytes.size());
  xm2_set_file_callbacks(xm2_memfile_open, xm2_memfile_close, xm2_memfile_read, xm2_memfile_seek, xm2_memfile_tell);
  return xm2_load_song("demo", nullptr);
}

// The position record of every block, mixed without a device.
std::vector<Xm2Position> offline_positions(int blocks) {
  std::vector<Xm2Position> out;
  Xm2Opened o = xm2t_open(xm2t_fixture("demo"));
  if (!o.song) return out;
  for (int b = 0; b < blocks; b++) {
    int w = xm2_write_block;
    xm2_mix_block();
    out.push_back(xm2_positions[w]);
  }
  xm2_render_close();
  return out;
}

TEST(Xm2Player, QueriesGiveZeroWhileNothingPlays) {
  EXPECT_EQ(xm2_get_order(nullptr), 0);
  EXPECT_EQ(xm2_get_row(nullptr), 0);
  int order = 7, row = 7;
  EXPECT_FALSE(xm2_get_position(nullptr, &order, &row));
  EXPECT_EQ(order, 0);
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(xm2_play(nullptr));
  EXPECT_FALSE(xm2_stop(nullptr));
  Xm2Song* s = load_demo();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(xm2_get_row(s), 0);
  EXPECT_TRUE(xm2_stop(s));  // harmless when nothing plays
  xm2_set_file_callbacks(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(xm2_play(s));  // no callbacks registered
  EXPECT_EQ(xm2_device, nullptr);
  EXPECT_TRUE(xm2_free_song(s));
}

TEST(Xm2Player, PositionHeardIsTheOneMixedTwoSecondsEarlier) {
  std::vector<Xm2Position> mixed = offline_positions(400);
  ASSERT_EQ(mixed.size(), 400u);
  Xm2Song* s = load_demo();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(xm2_play(s));
  // The ring holds two seconds of music, but block 0 is what is heard.
  EXPECT_EQ(xm2_write_block, 0);
  EXPECT_EQ(xm2_play_block, 0);
  EXPECT_EQ(xm2_get_order(s), 0);
  EXPECT_EQ(xm2_get_row(s), 0);
  double e = 0;
  for (int i = 0; i < XM2_RING_FRAMES * 2; i += 7) e += std::abs(xm2_ring[i]);
  EXPECT_GT(e, 1e5);
  int checked = 0;
  for (int frame = 1; frame <= 300; frame++) {  // five seconds
    platform_clock_frame();
    // Blocks heard so far: the device's position in 884-frame blocks.
    int heard = (int)((uint64_t)frame * XM2_RATE / 60 / XM2_BLOCK_FRAMES);
    int order = xm2_get_order(s), row = xm2_get_row(s);
    int both_order = -1, both_row = -1;
    EXPECT_TRUE(xm2_get_position(s, &both_order, &both_row));
    EXPECT_EQ(both_order, order);
    EXPECT_EQ(both_row, row);
    bool match = false;
    for (int k = heard - 1; k <= heard + 1; k++)
      if (k >= 0 && mixed[k].order == order && mixed[k].row == row) match = true;
    EXPECT_TRUE(match) << "frame " << frame << " heard block " << heard << ": order " << order << " row " << row
                       << ", mixed " << (int)mixed[heard].order << "/" << (int)mixed[heard].row;
    EXPECT_NEAR(xm2_play_block, heard % XM2_BLOCKS, 1.5) << frame;
    checked++;
  }
  EXPECT_EQ(checked, 300);
  EXPECT_TRUE(xm2_stop(s));
  EXPECT_EQ(xm2_positions, nullptr);
  EXPECT_EQ(xm2_get_row(s), 0);
  EXPECT_EQ(xm2_device, nullptr);
  EXPECT_EQ(xm2_thread_done, 1);
  // Played again, the song starts from the beginning.
  ASSERT_TRUE(xm2_play(s));
  EXPECT_EQ(xm2_get_order(s), 0);
  EXPECT_EQ(xm2_get_row(s), 0);
  for (int frame = 0; frame < 30; frame++) platform_clock_frame();
  EXPECT_EQ(xm2_get_row(s), mixed[(30 * XM2_RATE / 60) / XM2_BLOCK_FRAMES].row);
  EXPECT_TRUE(xm2_free_song(s));  // stops first
  EXPECT_EQ(xm2_current_song, nullptr);
  EXPECT_EQ(xm2_device, nullptr);
}

TEST(Xm2Player, StopAndFreeWhileTheThreadMixes) {
  Xm2Song* s = load_demo();
  ASSERT_NE(s, nullptr);
  for (int round = 0; round < 5; round++) {
    ASSERT_TRUE(xm2_play(s));
    for (int frame = 0; frame < round * 7 + 1; frame++) platform_clock_frame();
    EXPECT_TRUE(xm2_stop(s));
    EXPECT_EQ(xm2_mixing, 0);
    EXPECT_EQ(xm2_ring, nullptr);
  }
  ASSERT_TRUE(xm2_play(s));
  for (int frame = 0; frame < 10; frame++) platform_clock_frame();
  EXPECT_TRUE(xm2_free_song(s));
  EXPECT_EQ(xm2_ring, nullptr);
  EXPECT_EQ(xm2_mix_floats, nullptr);
}

}  // namespace
