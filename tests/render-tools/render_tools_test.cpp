// Every render tool as a user runs it: a refused command line ends with the
// reason, the usage line and exit code 2; a file that cannot be read or
// written with exit code 1; a good one gives a WAV of exactly the length
// asked for; a tune that runs away is told apart from a slow machine by one
// warning.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_files.h"

namespace {

struct Result {
  int code;
  std::string err;
};

Result run(const std::string& tool, const std::string& args) {
  std::string err = std::string(RENDER_TMP) + "/" + tool + ".err";
  std::string command =
      "mkdir -p '" RENDER_TMP "' && timeout 60 '" RENDER_BIN "/" + tool + "' " + args + " >/dev/null 2>'" + err + "'";
  int status = std::system(command.c_str());
  std::vector<uint8_t> text = test_read_file(err);
  return Result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(text.begin(), text.end())};
}

struct Tool {
  const char* name;
  std::string input;
  int rate, channels;
};

const Tool TOOLS[] = {
    {"render-xm", XM_MODULE, 44100, 2},
    {"render-xm2", XM_MODULE, 44100, 2},
    {"render-sc68", SC68_TUNE, 44100, 2},
    {"render-module", FC_MODULE, 22050, 2},
    {"render-sidmon", SIDMON_MODULE, 44100, 2},
};

std::string out_path(const Tool& t) { return std::string(RENDER_TMP) + "/" + t.name + ".wav"; }

TEST(RenderTools, RefuseBadCommandLines) {
  const char* bad[] = {"--seconds 97391", "--seconds nan", "--seconds inf", "--seconds abc", "--seconds 0x10",
                       "--seconds ' 5'", "--seconds", "--bogus 1"};
  for (const Tool& t : TOOLS) {
    for (const char* args : bad) {
      SCOPED_TRACE(std::string(t.name) + " " + args);
      std::remove(out_path(t).c_str());
      Result r = run(t.name, "'" + t.input + "' '" + out_path(t) + "' " + args);
      EXPECT_EQ(r.code, 2);
      EXPECT_EQ(r.err.find(std::string(t.name) + ": "), 0u) << r.err;
      EXPECT_NE(r.err.find(std::string("\nusage: ") + t.name + " "), std::string::npos) << r.err;
      EXPECT_FALSE(test_read_file(out_path(t)).size()) << "no file is written";
    }
    Result none = run(t.name, "");
    EXPECT_EQ(none.code, 2) << t.name;
  }
}

TEST(RenderTools, WriteTheLengthAskedFor) {
  for (const Tool& t : TOOLS) {
    SCOPED_TRACE(t.name);
    Result r = run(t.name, "'" + t.input + "' '" + out_path(t) + "' --seconds 1.5");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<uint8_t> f = test_read_file(out_path(t));
    const size_t bytes = (size_t)(1.5 * t.rate) * t.channels * 2;
    ASSERT_EQ(f.size(), 44 + bytes);
    auto le32 = [&](size_t at) { return (uint32_t)(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | (uint32_t)f[at + 3] << 24); };
    EXPECT_EQ(le32(4), 36 + bytes);
    EXPECT_EQ(le32(24), (uint32_t)t.rate);
    EXPECT_EQ(le32(40), bytes);
    int loud = 0;
    for (int16_t s : test_read_wav(out_path(t))) loud += s != 0;
    EXPECT_GT(loud, 1000);
  }
}

TEST(RenderTools, FailedWritesAreReported) {
  for (const Tool& t : TOOLS) {
    SCOPED_TRACE(t.name);
    Result full = run(t.name, "'" + t.input + "' /dev/full --seconds 2");
    EXPECT_EQ(full.code, 1);
    EXPECT_NE(full.err.find("cannot write /dev/full"), std::string::npos) << full.err;
    Result nowhere = run(t.name, "'" + t.input + "' " RENDER_TMP "/no/such/folder.wav --seconds 1");
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_NE(nowhere.err.find("cannot write"), std::string::npos) << nowhere.err;
  }
}

// What is no module file is refused at once with exit code 1: nothing, a
// folder, a FIFO (the run has a time limit), and a sparse file of 2 GB, told by
// its length before it is read (no tool grows to anything near its size).
TEST(RenderTools, RefuseWhatIsNoModuleFile) {
  const std::string input = std::string(RENDER_TMP) + "/stand-in.mod";
  for (const Tool& t : TOOLS) {
    for (TestStandIn kind : TEST_STAND_INS) {
      SCOPED_TRACE(std::string(t.name) + " " + test_stand_in_name(kind));
      ASSERT_TRUE(test_put_stand_in(input, kind));
      Result r = run(t.name, "'" + input + "' '" + out_path(t) + "'");
      EXPECT_EQ(r.code, 1) << r.err;
      EXPECT_EQ(r.err, std::string(t.name) + ": cannot read " + input + "\n");
    }
    test_put_stand_in(input, TEST_NOTHING);
    FILE* f = std::fopen(input.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fclose(f);
    ASSERT_EQ(truncate(input.c_str(), (off_t)2 << 30), 0);
    Result large = run(t.name, "'" + input + "' '" + out_path(t) + "'");
    EXPECT_EQ(large.code, 1) << t.name;
    EXPECT_EQ(large.err, std::string(t.name) + ": " + input + " is larger than 64 MiB, more than any module holds\n");
    std::remove(input.c_str());
  }
  struct rusage tools;
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &tools), 0);
  EXPECT_LT(tools.ru_maxrss, 512 * 1024) << "kB";
}

TEST(RenderTools, Sc68TrackWithinTheFilesTracks) {
  Result r = run("render-sc68", "'" RUNAWAY_TUNE "' " RENDER_TMP "/track.wav --track 5 --seconds 1");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("has tracks 1 to 4"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("usage: render-sc68"), std::string::npos) << r.err;
}

// The runaway tune's track 2 loops for ever in play, track 4 in init; a
// well-behaved tune renders without a word.
TEST(RenderTools, Sc68WarnsOnceOfARunawayTune) {
  struct Case {
    const char* tune;
    int track;
    const char* warning;
  } cases[] = {
      {RUNAWAY_TUNE, 2, "render-sc68: warning: api68: track 2: play routine overran its frame\n"},
      {RUNAWAY_TUNE, 4, "render-sc68: warning: api68: track 4: init routine did not return within its budget\n"},
      {SC68_TUNE, 1, ""},
  };
  for (const Case& c : cases) {
    Result r = run("render-sc68", std::string("'") + c.tune + "' " RENDER_TMP "/runaway.wav --seconds 0.5 --track " +
                                      std::to_string(c.track));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, c.warning) << c.track;
  }
}

}  // namespace
