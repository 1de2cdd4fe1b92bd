// The part of a song the XM engine advances tick by tick: global volume, the
// position, speed and tempo, and the position to take next. The first player's
// song holds it, and so does the second XM player's song record, so the
// engine plays either in place.
#pragma once

#include <cstdint>

struct XmPlayhead {
  int32_t global_volume;
  uint8_t global_slide_memory;
  int32_t tick;
  int32_t speed;
  int32_t bpm;                   // as last set by the engine's or the song's set-BPM
  int32_t row;
  int32_t order;
  int32_t pattern_delay;
  int32_t pending_row;           // -1 = none
  int32_t pending_order;         // -1 = none
};
