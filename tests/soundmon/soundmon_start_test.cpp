// The music start of remake-405 when it cannot play: a module that is not
// one shows "No BS module", an output that cannot open "Direct-X error"; the
// program goes on without music and the stop is safe in both cases. Runs in
// automation mode, where a message box is a line on stderr.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_internal.h"
#include "module_test_util.h"
#include "soundmon.h"

namespace {

const bool automation = [] {
  setenv("REMAKE_AUTOMATION", "msgbox=ok", 1);
  audio_set_test_mode(true);
  return true;
}();

TEST(SoundMonStart, FailuresShowTheirBoxAndLeaveTheProgramSilent) {
  static const uint8_t junk[600] = {'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'd', 'u', 'l', 'e'};
  soundmon_set_module(junk, sizeof junk);
  testing::internal::CaptureStderr();
  soundmon_start(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "messagebox: ERROR: No BS module\n");
  soundmon_stop();

  const std::vector<uint8_t> tone = read_fixture("sm-tone.bp");
  soundmon_set_module(tone.data(), tone.size());
  audio_test_set_no_device(true);
  testing::internal::CaptureStderr();
  soundmon_start(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "messagebox: ERROR: Direct-X error\n");
  audio_test_set_no_device(false);
  soundmon_stop();
  soundmon_stop();
}

}  // namespace
