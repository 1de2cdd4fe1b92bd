// The exit hook of the titles whose dialog offers the XM remix or the Future
// Composer 1.4 original: it stops the player the dialog chose.
#include <gtest/gtest.h>

#include "audio_internal.h"
#include "fc14.h"
#include "fc14_core.h"
#include "module_test_util.h"
#include "shell.h"

namespace {

const bool test_mode = [] {
  audio_set_test_mode(true);
  return true;
}();

TEST(FcRemix, ExitHookStopsTheChosenPlayer) {
  std::vector<uint8_t> m = read_fixture("title-fc14.fc");
  fc14_init(nullptr);
  ASSERT_EQ(fc14_load_module(m.data(), (int)m.size()), 1);
  fc14_start();
  play_original_tune = 0;
  music_stop_at_exit();  // the remix: the XM player stops, the original plays on
  EXPECT_EQ(fc14_state.playing, 1);
  play_original_tune = 1;
  music_stop_at_exit();
  EXPECT_EQ(fc14_state.ready, 0);
  EXPECT_EQ(fc14_state.playing, 0);
}

}  // namespace
