// The MP3 stream in automation mode: a one-second 1 kHz tone encoded at
// build time plays in a loop at volume 150 of 255; a missing file ends the
// program with exit code 1.
#include "audio_internal.h"
#include "audio_test_util.h"
#include "fmodstream.h"
#include "platform_clock.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

std::string wav_path() { return ::testing::TempDir() + "fmodstream_test.wav"; }

const bool automation_set = [] {
  std::string value = "wav=" + wav_path();
  setenv("REMAKE_AUTOMATION", value.c_str(), 1);
  return true;
}();

}  // namespace

// The file is named on standard error and in a box (recorded in automation mode).
TEST(FmodStreamDeathTest, MissingFileEndsTheProgramWithCodeOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fmodstream_file_name = "no-such-file.mp3";
  EXPECT_EXIT(fmodstream_start(), ::testing::ExitedWithCode(1),
              "^no-such-file\\.mp3: cannot be played \\(missing, unreadable or no MP3\\); the program ends\n"
              "messagebox: FMOD error: Cannot open no-such-file\\.mp3: the file is missing, unreadable or no MP3\\.\n$");
}

// Without an output the library does not initialise: the program ends with
// code 1 and shows nothing.
TEST(FmodStreamDeathTest, FailedInitialisationEndsTheProgramSilentlyWithCodeOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  fmodstream_file_name = TONE_MP3;
  EXPECT_EXIT(
      {
        audio_set_test_mode(true);
        audio_test_set_no_device(true);
        fmodstream_start();
      },
      ::testing::ExitedWithCode(1), "^$");
}

// A folder or a FIFO in the file's place is refused as a missing file is, at
// once (the alarm ends a test that would wait on the FIFO for ever).
TEST(Fsound, OpeningAMissingOrUnreadableFileGivesTheZeroHandle) {
  EXPECT_GE(FSOUND_GetVersion(), 3.75f);
  EXPECT_EQ(FSOUND_Stream_Open(TONE_MP3, FSOUND_LOOP_NORMAL, 0, 0), nullptr) << "before FSOUND_Init";
  ASSERT_TRUE(FSOUND_Init(44100, 32, 2));
  alarm(20);
  std::string path = ::testing::TempDir() + "fsound_stand_in.mp3";
  for (TestStandIn kind : TEST_STAND_INS) {
    ASSERT_TRUE(test_put_stand_in(path, kind));
    EXPECT_EQ(FSOUND_Stream_Open(path.c_str(), FSOUND_LOOP_NORMAL, 0, 0), nullptr) << test_stand_in_name(kind);
  }
  test_put_stand_in(path, TEST_NOTHING);
  alarm(0);
  std::string junk = ::testing::TempDir() + "fsound_junk.mp3";
  FILE* f = std::fopen(junk.c_str(), "wb");
  for (int i = 0; i < 5000; i++) std::fputc(i * 7 & 0x3F, f);
  std::fclose(f);
  EXPECT_EQ(FSOUND_Stream_Open(junk.c_str(), FSOUND_LOOP_NORMAL, 0, 0), nullptr);
  FSOUND_Close();
}

TEST(FmodStream, PlaysTheMp3InALoopAtTheStatedVolume) {
  fmodstream_file_name = TONE_MP3;
  fmodstream_start();
  ASSERT_NE(fmod_stream, nullptr);
  for (int i = 0; i < 150; i++) platform_clock_frame();  // 2.5 s: two loops and a half
  fmodstream_stop();
  EXPECT_EQ(fmod_stream, nullptr);

  std::vector<int16_t> wav = read_wav(wav_path());
  ASSERT_EQ(wav.size(), 150u * 735 * 2);
  std::vector<double> left = channel_of(wav, 0), right = channel_of(wav, 1);
  EXPECT_EQ(left, right);
  // Each half second, the later loops included, holds the tone at its level:
  // 16000 x 150 / 255 = 9412 peak, less the 5 % the MP3 coding loses.
  for (int part = 0; part < 5; part++) {
    std::vector<double> x(left.begin() + part * 22050, left.begin() + (part + 1) * 22050);
    EXPECT_NEAR(rising_crossings(x), 500, 8) << "half second " << part;
    EXPECT_NEAR(rms(x), 9412 / std::sqrt(2.0), 400) << "half second " << part;
  }
}
