// Runs our replay routine's sources on the host against a song compiled from a score.
#pragma once

#include "score.h"

#include <string>
#include <vector>

extern "C" {
#include "replay.h"
}

extern std::vector<uint8_t> host_song;

inline bool host_load(const std::string& text, std::string* err) {
  Score s;
  if (!score_parse(text, &s, err)) return false;
  uint32_t frames;
  host_song = score_compile(s, &frames, err);
  return !host_song.empty();
}
