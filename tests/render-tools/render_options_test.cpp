// The render tools' command line: what it takes, and each refusal with its
// reason and exit code 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_options.h"

namespace {

const char* const FORMATS[] = {"dm1", "dm2", nullptr};

struct Parsed {
  int code;
  std::string error;
  RenderOption options[3];
  const char* in;
  const char* out;
};

Parsed parse(std::vector<const char*> args) {
  Parsed p{0, "", {{"--seconds", RENDER_SECONDS, 0, 0, nullptr, false, 30, 0},
                   {"--track", RENDER_WHOLE, 1, 99, nullptr, false, 1, 0},
                   {"--format", RENDER_WORD, 0, 0, FORMATS, false, 0, -1}},
           nullptr, nullptr};
  RenderCommand command{"render-test", "FILE OUT.wav [--seconds S] [--track N] [--format dm1|dm2]", p.options, 3,
                        nullptr, nullptr};
  args.insert(args.begin(), "render-test");
  p.code = render_parse(&command, (int)args.size(), const_cast<char**>(args.data()), &p.error);
  p.in = command.in;
  p.out = command.out;
  return p;
}

TEST(RenderOptions, TakesFilesAndOptionsInAnyOrder) {
  Parsed p = parse({"--track", "3", "in.sc68", "--seconds", "2.5", "out.wav", "--format", "dm2"});
  ASSERT_EQ(p.code, 0) << p.error;
  EXPECT_STREQ(p.in, "in.sc68");
  EXPECT_STREQ(p.out, "out.wav");
  EXPECT_DOUBLE_EQ(p.options[0].number, 2.5);
  EXPECT_EQ(p.options[1].number, 3);
  EXPECT_EQ(p.options[2].word, 1);
  EXPECT_TRUE(p.options[0].given && p.options[1].given && p.options[2].given);

  Parsed defaults = parse({"in", "out.wav"});
  ASSERT_EQ(defaults.code, 0) << defaults.error;
  EXPECT_EQ(defaults.options[0].number, 30);
  EXPECT_FALSE(defaults.options[0].given);
  EXPECT_EQ(defaults.options[2].word, -1);
  // The ends of the ranges are inside.
  EXPECT_EQ(parse({"in", "out.wav", "--seconds", "3600", "--track", "99"}).code, 0);
  EXPECT_EQ(parse({"in", "out.wav", "--seconds", "0.001", "--track", "1"}).code, 0);
  // Numbers as users write them.
  EXPECT_EQ(parse({"in", "out.wav", "--seconds", "+2.5e1", "--track", "+7"}).code, 0);
  EXPECT_EQ(parse({"in", "out.wav", "--seconds", ".5"}).code, 0);
}

TEST(RenderOptions, Refusals) {
  struct Case {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"in", "out.wav", "--speed", "2"}, "unknown option --speed"},
      {{"in", "out.wav", "--seconds"}, "--seconds needs a value"},
      {{"in", "out.wav", "--format"}, "--format needs a value"},
      {{"in", "out.wav", "--seconds", "abc"}, "--seconds: 'abc' is not a number"},
      {{"in", "out.wav", "--seconds", "nan"}, "--seconds: 'nan' is not a number"},
      {{"in", "out.wav", "--seconds", "inf"}, "--seconds: 'inf' is not a number"},
      {{"in", "out.wav", "--seconds", "5s"}, "--seconds: '5s' is not a number"},
      {{"in", "out.wav", "--seconds", ""}, "--seconds: '' is not a number"},
      {{"in", "out.wav", "--seconds", "1e999"}, "--seconds: '1e999' is not a number"},
      {{"in", "out.wav", "--seconds", "0x10"}, "--seconds: '0x10' is not a number"},
      {{"in", "out.wav", "--seconds", " 5"}, "--seconds: ' 5' is not a number"},
      {{"in", "out.wav", "--seconds", "5 "}, "--seconds: '5 ' is not a number"},
      {{"in", "out.wav", "--seconds", "\t5"}, "--seconds: '\t5' is not a number"},
      {{"in", "out.wav", "--seconds", "97391"}, "--seconds: '97391' is out of range (0 < S <= 3600)"},
      {{"in", "out.wav", "--seconds", "3600.01"}, "--seconds: '3600.01' is out of range (0 < S <= 3600)"},
      {{"in", "out.wav", "--seconds", "0"}, "--seconds: '0' is out of range (0 < S <= 3600)"},
      {{"in", "out.wav", "--seconds", "-1"}, "--seconds: '-1' is out of range (0 < S <= 3600)"},
      {{"in", "out.wav", "--track", "0"}, "--track: '0' is out of range (1 to 99)"},
      {{"in", "out.wav", "--track", "100"}, "--track: '100' is out of range (1 to 99)"},
      {{"in", "out.wav", "--track", "99999999999999999999"}, "--track: '99999999999999999999' is not a whole number"},
      {{"in", "out.wav", "--track", "2.5"}, "--track: '2.5' is not a whole number"},
      {{"in", "out.wav", "--track", "x"}, "--track: 'x' is not a whole number"},
      {{"in", "out.wav", "--track", "0x10"}, "--track: '0x10' is not a whole number"},
      {{"in", "out.wav", "--track", " 5"}, "--track: ' 5' is not a whole number"},
      {{"in", "out.wav", "--track", "5 "}, "--track: '5 ' is not a whole number"},
      {{"in", "out.wav", "--track", "\n5"}, "--track: '\n5' is not a whole number"},
      {{"in", "out.wav", "--format", "sidmon3"}, "--format: 'sidmon3' is not one of dm1, dm2"},
      {{"in"}, "no output file"},
      {{}, "no input file"},
      {{"--seconds", "2"}, "no input file"},
      {{"in", "out.wav", "more.wav"}, "one file too many: more.wav"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.args);
    EXPECT_EQ(p.code, 2) << c.error;
    EXPECT_EQ(p.error, c.error);
  }
}

}  // namespace
