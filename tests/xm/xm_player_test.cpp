// The player's operations on the output stream: start and stop, refusal, the
// statistics after a stop, volume, hold and play once, and stopping, starting,
// pausing and resuming from another thread while the stream mixes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "mmsystem.h"
#include "resources.h"
#include "xm.h"
#include "xm_test_util.h"

namespace {

class XmPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no audio output";
    xm_use_layout(1);
    demo = xm_fixture("demo");
    ASSERT_FALSE(demo.empty());
  }
  void TearDown() override {
    xm_stop();
    xm_use_layout(1);
    xm_set_volume(64);
  }
  std::vector<uint8_t> demo;
};

TEST_F(XmPlayer, PlayWithoutSourceStops) {
  EXPECT_EQ(xm_play(nullptr, 0, 0), nullptr);  // nothing plays: nothing happens
  void* device = xm_play(demo.data(), (intptr_t)demo.size(), 1);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(xm_player.stats.play_index.load(), 0);
  EXPECT_EQ(xm_player.write_index, 0);
  EXPECT_STREQ(xm_get_title(), "Kit demo");
  Sleep(200);
  EXPECT_EQ(xm_play(nullptr, 0, 0), nullptr);
  EXPECT_EQ(xm_get_levels(), 0u);
  EXPECT_EQ(xm_get_time(), 0u);
  EXPECT_STREQ(xm_get_title(), "");
  EXPECT_EQ(xm_stop(), 0);  // harmless when nothing plays
}

TEST_F(XmPlayer, TimeAdvancesWhilePlaying) {
  ASSERT_NE(xm_play(demo.data(), (intptr_t)demo.size(), 1), nullptr);
  Sleep(600);
  EXPECT_GT(xm_get_time(), 0u);
  EXPECT_NE(xm_get_levels(), 0u);
}

TEST_F(XmPlayer, ModuleWithoutMagicIsRefused) {
  std::vector<uint8_t> bad = demo;
  bad[0] = 'X';
  EXPECT_EQ(xm_play(bad.data(), (intptr_t)bad.size(), 1), nullptr);
  EXPECT_NE(xm_play(demo.data(), (intptr_t)demo.size(), 1), nullptr);
}

TEST_F(XmPlayer, VolumeSetBeforePlayStaysInForce) {
  xm_set_volume(32);
  ASSERT_NE(xm_play(demo.data(), (intptr_t)demo.size(), 1), nullptr);
  EXPECT_EQ(xm_player.volume_divisor.load(), 48);
  xm_stop();
  EXPECT_EQ(xm_player.volume_divisor.load(), 48);
}

TEST_F(XmPlayer, ResourceFileAndMemorySources) {
  static std::vector<uint8_t> kept;
  kept = demo;
  static ResourceEntry entry = {RT_RCDATA, MAKEINTRESOURCEA(7301), nullptr, 0};
  entry.data = kept.data();
  entry.size = (DWORD)kept.size();
  resources_register(&entry, 1);
  EXPECT_NE(xm_play(MAKEINTRESOURCEA(7301), 0, 0), nullptr);
  EXPECT_STREQ(xm_get_title(), "Kit demo");
  EXPECT_EQ(xm_play(MAKEINTRESOURCEA(7302), 0, 0), nullptr);  // no such resource
  const std::string path = std::string(XM_FIXTURE_DIR) + "/demo.xm";
  EXPECT_NE(xm_play(path.c_str(), 0, 2), nullptr);
  EXPECT_STREQ(xm_get_title(), "Kit demo");
  EXPECT_EQ(xm_play("/nonexistent/none.xm", 0, 2), nullptr);
  xm_use_layout(2);
  EXPECT_NE(xm_play(path.c_str(), 0, 2), nullptr);
  EXPECT_NE(xm_play(demo.data(), (intptr_t)demo.size(), 1), nullptr);
}

TEST_F(XmPlayer, StopStartPauseResumeFromAnotherThread) {
  std::atomic<bool> done{false};
  std::thread other([&] {
    while (!done) {
      xm_pause();
      Sleep(3);
      xm_resume();
      xm_set_volume(rand() % 65);
      Sleep(2);
    }
  });
  for (int i = 0; i < 8; i++) {
    ASSERT_NE(xm_play(demo.data(), (intptr_t)demo.size(), 1), nullptr);
    Sleep(40 + 10 * (i % 3));
    if (i % 2) xm_stop();
  }
  done = true;
  other.join();
  xm_stop();
}

// The offline render has an instance of its own: while the stream mixes one
// module, a render of another gives the same frames as without the stream,
// and the stream plays on.
TEST_F(XmPlayer, OfflineRenderRunsWhileTheStreamPlays) {
  std::vector<uint8_t> other = xm_fixture("envelope");
  ASSERT_FALSE(other.empty());
  auto render = [&](int layout) {
    std::vector<int16_t> pcm(2 * 44100);
    EXPECT_TRUE(xm_render_open(other.data(), (uint32_t)other.size(), layout, 0));
    pcm.resize(2 * (size_t)xm_render_frames(pcm.data(), 44100));
    xm_render_close();
    return pcm;
  };
  for (int layout : {1, 2}) {
    xm_use_layout(layout);
    const std::vector<int16_t> alone = render(layout);
    ASSERT_NE(xm_play(demo.data(), (intptr_t)demo.size(), layout == 1 ? 1 : 0x01), nullptr);
    Sleep(30);
    std::vector<int16_t> beside;
    for (int i = 0; i < 3; i++) {
      beside = render(layout);
      EXPECT_EQ(beside, alone) << "layout " << layout << " render " << i;
    }
    Sleep(150);
    EXPECT_STRNE(xm_get_title(), "");
    EXPECT_NE(xm_get_levels(), 0u) << "layout " << layout;
    xm_stop();
  }
}

TEST_F(XmPlayer, SecondLayoutHeldStartAndPlayOnce) {
  xm_use_layout(2);
  ASSERT_NE(xm_play(demo.data(), (intptr_t)demo.size(), 0x11), nullptr);
  Sleep(150);
  EXPECT_EQ(xm_get_position(), 0u);
  EXPECT_EQ(xm_get_levels(), 0u);
  xm_clear_hold();
  Sleep(700);
  EXPECT_NE(xm_get_position(), 0u);
  xm_stop();

  // A jump asked for by the main thread is taken by the stream at its next tick.
  std::vector<uint8_t> position = xm_fixture("position");
  ASSERT_NE(xm_play(position.data(), (intptr_t)position.size(), 0x11), nullptr);
  xm_jump_to_order(2);
  xm_clear_hold();
  Sleep(600);
  EXPECT_EQ(xm_get_position() >> 16, 2u);
  xm_stop();

  // A song that ends within the blocks mixed before playback: refused.
  std::vector<uint8_t> tiny = xm_fixture("tiny");
  EXPECT_EQ(xm_play(tiny.data(), (intptr_t)tiny.size(), 0x09), nullptr);
  // One that ends later stops itself from the stream thread.
  std::vector<uint8_t> orders = xm_fixture("orders");
  ASSERT_NE(xm_play(orders.data(), (intptr_t)orders.size(), 0x09), nullptr);
  for (int i = 0; i < 300 && xm_player.heap.load(); i++) Sleep(10);
  EXPECT_EQ(xm_player.heap.load(), nullptr);
  EXPECT_STREQ(xm_get_title(), "");
  xm_stop();
}

}  // namespace
