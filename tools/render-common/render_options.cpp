#include "render_options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

RenderOption* find_option(RenderCommand* command, const char* name) {
  for (int i = 0; i < command->option_count; i++)
    if (!std::strcmp(command->options[i].name, name)) return &command->options[i];
  return nullptr;
}

// The whole text must be the number, written in decimal as a user writes one:
// digits with a sign, a point and an exponent where wanted, nothing around them
// (strtod alone would take leading blanks, hexadecimal, "nan" and "inf").
bool decimal_text(const char* text, const char* allowed) {
  if (!*text) return false;
  for (const char* c = text; *c; c++)
    if (!std::strchr(allowed, *c)) return false;
  return true;
}

bool read_number(const char* text, double* value) {
  if (!decimal_text(text, "0123456789+-.eE")) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(text, &end);
  if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

bool read_whole(const char* text, long* value) {
  if (!decimal_text(text, "0123456789+-")) return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (*end != '\0' || errno == ERANGE) return false;
  *value = v;
  return true;
}

std::string word_list(const char* const* words) {
  std::string list;
  for (int i = 0; words[i]; i++) list += (i ? ", " : "") + std::string(words[i]);
  return list;
}

bool read_value(RenderOption* o, const char* text, std::string* error) {
  const std::string name = o->name;
  const std::string quoted = std::string("'") + text + "'";
  switch (o->kind) {
    case RENDER_SECONDS: {
      double v;
      if (!read_number(text, &v)) {
        *error = name + ": " + quoted + " is not a number";
        return false;
      }
      if (!(v > 0) || v > RENDER_MAX_SECONDS) {
        *error = name + ": " + quoted + " is out of range (0 < S <= 3600)";
        return false;
      }
      o->number = v;
      return true;
    }
    case RENDER_WHOLE: {
      long v;
      if (!read_whole(text, &v)) {
        *error = name + ": " + quoted + " is not a whole number";
        return false;
      }
      if (v < o->min || v > o->max) {
        *error = name + ": " + quoted + " is out of range (" + std::to_string(o->min) + " to " +
                 std::to_string(o->max) + ")";
        return false;
      }
      o->number = (double)v;
      return true;
    }
    case RENDER_WORD:
      for (int i = 0; o->words[i]; i++)
        if (!std::strcmp(o->words[i], text)) {
          o->word = i;
          return true;
        }
      *error = name + ": " + quoted + " is not one of " + word_list(o->words);
      return false;
  }
  return false;
}

}  // namespace

int render_parse(RenderCommand* command, int argc, char** argv, std::string* error) {
  command->in = command->out = nullptr;
  for (int i = 1; i < argc; i++) {
    const char* arg = argv[i];
    if (!std::strncmp(arg, "--", 2)) {
      RenderOption* o = find_option(command, arg);
      if (!o) {
        *error = std::string("unknown option ") + arg;
        return 2;
      }
      if (i + 1 >= argc) {
        *error = std::string(arg) + " needs a value";
        return 2;
      }
      if (!read_value(o, argv[++i], error)) return 2;
      o->given = true;
    } else if (!command->in) {
      command->in = arg;
    } else if (!command->out) {
      command->out = arg;
    } else {
      *error = std::string("one file too many: ") + arg;
      return 2;
    }
  }
  if (!command->out) {
    *error = command->in ? "no output file" : "no input file";
    return 2;
  }
  return 0;
}

int render_refuse(const RenderCommand* command, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\nusage: %s %s\n", command->tool, reason.c_str(), command->tool, command->usage);
  return 2;
}

int render_read_command_line(RenderCommand* command, int argc, char** argv) {
  std::string error;
  if (render_parse(command, argc, argv, &error) != 0) return render_refuse(command, error);
  std::printf("%s: %s build\n", command->tool, REMAKE_BUILD_TYPE);  // on standard output, apart from the reports
  return 0;
}
