// The first host form in automation mode: the title's own tune, opened paused,
// sounding from its first sample after the resume.
#include "platform_clock.h"
#include "sc68host.h"
#include "tune_file.h"

#include <gtest/gtest.h>

namespace {
std::string wav_path() { return ::testing::TempDir() + "sc68host_first.wav"; }
const bool automation_set = [] {
  std::string value = "wav=" + wav_path();
  setenv("REMAKE_AUTOMATION", value.c_str(), 1);
  return true;
}();
std::vector<unsigned char> title_tune = read_tune(YM_TUNE);
}  // namespace

const unsigned char* sc68host_title_tune = title_tune.data();
int sc68host_title_tune_size = (int)title_tune.size();

namespace {

TEST(Sc68HostFirst, LoadsOpensPausedAndPlaysTheTitleTune) {
  ASSERT_FALSE(title_tune.empty());
  sc68host_close_output();  // before any open: nothing happens
  sc68host_load_tune();
  sc68host_open_output();
  ASSERT_NE(sc68_device, nullptr);
  for (int i = 0; i < 3; i++) platform_clock_frame();
  sc68host_resume();
  for (int i = 0; i < 120; i++) platform_clock_frame();
  sc68host_stop_at_exit();
  EXPECT_EQ(sc68_api, nullptr);

  std::vector<int16_t> wav = read_wav(wav_path());
  ASSERT_GE(wav.size(), (size_t)123 * 735 * 2);
  for (size_t i = 0; i < (size_t)3 * 735 * 2; i++) ASSERT_EQ(wav[i], 0);
  std::vector<short> ref = reference_render(title_tune, 2 * SC68_BUFFER_FRAMES, SC68_BUFFER_FRAMES);
  for (size_t i = 0; i < ref.size(); i++) ASSERT_EQ(wav[3 * 735 * 2 + i], ref[i]) << "sample " << i;
  // The third buffer, rendered in the callback, goes on where the second ended.
  std::vector<short> longer = reference_render(title_tune, 3 * SC68_BUFFER_FRAMES, SC68_BUFFER_FRAMES);
  for (size_t i = ref.size(); i < longer.size(); i++) ASSERT_EQ(wav[3 * 735 * 2 + i], longer[i]) << "sample " << i;
  EXPECT_GT(rms(channel_of(wav, 0, 3 * 735)), 500.0);
}

}  // namespace
