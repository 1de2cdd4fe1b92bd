// The wire cracktros' frame on one member's data: the colour lines cycled
// (not on a plain backdrop), the stars, the object and the scroller.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>

#include "scene_common.h"
#include "wirevec.h"

inline void bench_wirevec_frames(benchmark::State& state, const wirevec::WirevecData* data) {
  wirevec::wirevec_data = data;
  wirevec::scene_wirevec_setup();
  for (auto _ : state) {
    if (!data->plain_backdrop) {
      std::memset(wirevec::bar_colours, 0, sizeof wirevec::bar_colours);
      for (int g = 0; g < wirevec::WIREVEC_GROUPS; g++) wirevec::scene_wirevec_cycle_colours(g);
    }
    wirevec::scene_wirevec_move_stars();
    wirevec::scene_wirevec_draw_object();
    scene_scroll_advance(wirevec::scroll_pacing);
    benchmark::DoNotOptimize(scene_work_buffer[0]);
  }
}
