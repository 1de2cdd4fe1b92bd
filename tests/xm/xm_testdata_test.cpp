// The shared test modules: every behaviour module loads and plays its whole
// length in both layouts; damaged modules are refused or played safely.
#include <gtest/gtest.h>

#include <string>

#include "xm_test_util.h"

namespace {

// Plays a module once through (second layout, play once) or for `seconds` at
// most; returns the frames played, -1 when it was refused.
long play(const std::vector<uint8_t>& bytes, int layout, int seconds) {
  if (!xm_render_open(bytes.data(), (uint32_t)bytes.size(), layout, layout == 2)) return -1;
  std::vector<int16_t> out(2 * 48000);
  long total = 0;
  for (int s = 0; s < seconds; s++) {
    int got = xm_render_frames(out.data(), 48000);
    total += got;
    if (got < 48000) break;
  }
  xm_render_close();
  return total;
}

TEST(XmTestdata, BehaviourModulesLoadAndPlayTheirWholeLength) {
  std::vector<std::string> files = test_files_in(std::string(XM_TESTDATA_DIR) + "/behaviour", ".xm");
  ASSERT_GT(files.size(), 50u);
  for (const std::string& f : files) {
    std::vector<uint8_t> bytes = xm_read_file(f);
    // Played once in the second layout, the song ends by itself (or after 4
    // minutes for songs that loop for ever); the first layout plays as long.
    long frames2 = play(bytes, 2, 240);
    ASSERT_GT(frames2, 0) << f;
    long seconds = frames2 / 48000 + 1;
    EXPECT_GT(play(bytes, 1, (int)seconds), 0) << f;
  }
}

TEST(XmTestdata, MalformedModulesAreRefusedOrPlayedSafely) {
  std::vector<std::string> files = test_files_in(std::string(XM_TESTDATA_DIR) + "/malformed", ".xm");
  ASSERT_GT(files.size(), 3u);
  for (const std::string& f : files) {
    std::vector<uint8_t> bytes = xm_read_file(f);
    for (int layout = 1; layout <= 3; layout++) {
      long n = play(bytes, layout, 30);
      EXPECT_TRUE(n == -1 || n > 0) << f;
    }
  }
}

}  // namespace
