// The command line of the render tools: FILE OUT.wav and options of the form
// --name VALUE, in any order. Every option wants its value; a value that is
// no number, out of range or not one of the option's words is refused, and so
// is an unknown option, a missing or extra file name.
#pragma once

#include <string>

enum RenderOptionKind {
  RENDER_SECONDS,  // a length of time: 0 < S <= RENDER_MAX_SECONDS
  RENDER_WHOLE,    // a whole number from min to max
  RENDER_WORD,     // one of words
};

constexpr double RENDER_MAX_SECONDS = 3600;

struct RenderOption {
  const char* name;  // with its dashes: "--seconds"
  RenderOptionKind kind;
  int min, max;              // RENDER_WHOLE
  const char* const* words;  // RENDER_WORD: ends with a null
  // What the command line gave; the tool sets the defaults before parsing.
  bool given;
  double number;  // RENDER_SECONDS, RENDER_WHOLE
  int word;       // RENDER_WORD: index into words
};

struct RenderCommand {
  const char* tool;   // "render-xm"
  const char* usage;  // what follows the tool's name on the usage line
  RenderOption* options;
  int option_count;
  const char* in;   // FILE
  const char* out;  // OUT.wav
};

// Reads argv[1..argc-1] into the command. Returns 0, or 2 with the reason in *error.
int render_parse(RenderCommand* command, int argc, char** argv, std::string* error);

// The reason as "TOOL: REASON" and the usage line on standard error; returns 2.
int render_refuse(const RenderCommand* command, const std::string& reason);

// render_parse, refusing through render_refuse: 0 when the command line is sound.
int render_read_command_line(RenderCommand* command, int argc, char** argv);
