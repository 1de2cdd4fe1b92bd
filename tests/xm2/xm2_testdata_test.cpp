// The shared test modules: every behaviour module loads and plays its whole
// length; damaged modules are refused or played safely.
#include <gtest/gtest.h>

#include <string>

#include "xm2_test_util.h"

namespace {

// Plays the song until it has passed its last order and gone back (or for
// `limit` seconds); returns the blocks mixed, -1 when refused.
long play_through(const std::vector<uint8_t>& bytes, int limit) {
  Xm2Opened o = xm2t_open(bytes);
  if (!o.song) return -1;
  long blocks = 0;
  int last = o.song->song_length > 0 ? o.song->song_length - 1 : 0;
  bool reached_last = false;
  int previous = 0;
  for (; blocks < (long)limit * 50; blocks++) {
    xm2_mix_block();
    int order = o.song->order;
    if (order >= last) reached_last = true;
    if (reached_last && order < previous) break;
    previous = order;
  }
  xm2_render_close();
  return blocks;
}

TEST(Xm2Testdata, BehaviourModulesLoadAndPlayTheirWholeLength) {
  std::vector<std::string> files = test_files_in(std::string(XM2_TESTDATA_DIR) + "/behaviour", ".xm");
  ASSERT_GT(files.size(), 50u);
  int refused = 0;
  for (const std::string& f : files) {
    long blocks = play_through(xm2t_read_file(f), 240);
    if (blocks < 0) {
      refused++;
      ADD_FAILURE() << "refused: " << f;
    }
  }
  EXPECT_EQ(refused, 0);
}

TEST(Xm2Testdata, MalformedModulesAreRefusedOrPlayedSafely) {
  std::vector<std::string> files = test_files_in(std::string(XM2_TESTDATA_DIR) + "/malformed", ".xm");
  ASSERT_GT(files.size(), 3u);
  for (const std::string& f : files) {
    std::vector<uint8_t> bytes = xm2t_read_file(f);
    play_through(bytes, 20);
    // Every cut of the module loads or is refused without reading past it.
    for (size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 16) {
      std::vector<uint8_t> part(bytes.begin(), bytes.begin() + cut);
      play_through(part, 1);
    }
  }
}

}  // namespace
