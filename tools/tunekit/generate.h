// Composes a score from a seed: a chord progression, bass, chords, lead and
// drums in one key and tempo, arranged in sections that loop.
#pragma once

#include "score.h"

#include <string>

struct GenerateOptions {
  std::string seed = "tune";
  std::string chip = "ym";
  int speed = 0;  // 0: chosen from the seed
  int sections = 0;  // 0: chosen from the seed
};

Score generate_score(const GenerateOptions& options);
