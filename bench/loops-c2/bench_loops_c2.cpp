// The scene work a frame, everything computed into the pixel buffers without
// GL, of the cube over typed pages (the cube over full writing while the text
// types), the pattern pages (every band revealing), the colour-keyed pages (a
// page printed and a sprite frame converted every frame: their worst frame)
// and the wire cracktros with the bars alone and on black; then whole runs of
// the six titles under the display's GL.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "../common/title_runs.h"
#include "cubetext.h"
#include "keypages.h"
#include "patternpages.h"
#include "shell.h"
#include "wirevec.h"

extern const cubetext::CubeTextTitle cubetext_remake_180;
extern const patternpages::PatternPagesTitle patternpages_remake_200;
extern const keypages::KeyPagesTitle keypages_remake_202;
extern const wirevec::WirevecData wirevec_remake_215;
extern const wirevec::WirevecData wirevec_remake_247;

namespace {

void fixed_rate() {
  display_refresh = 60;
  vsync = 1;
  frame_speed = 1.0f;
  fast_frame = 0;
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
}

void BM_CubeTextFrame(benchmark::State& state) {
  using namespace cubetext;
  fixed_rate();
  scene_cubetext_setup(&cubetext_remake_180);
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 640; x += 2) rgba_put(TEXT, x, y, 255, 255, 255, 255);
  for (auto _ : state) {
    std::memset(object_pixels, 0, (size_t)1024 * 256 * 4);
    scene_cubetext_draw_object();
    if (holding) holding = 0, page = 0, offset = 0;  // keep typing
    scene_cubetext_update_text();
    scene_cubetext_draw_logo();
    benchmark::DoNotOptimize(object_pixels[100]);
  }
}
BENCHMARK(BM_CubeTextFrame);

void BM_PatternPagesFrame(benchmark::State& state) {
  using namespace patternpages;
  fixed_rate();
  scene_patternpages_setup(&patternpages_remake_200);
  fading = 0;
  for (auto _ : state) {
    for (float& c : band_counter) c = 20.0f;  // every band still revealing
    scene_patternpages_step();
    benchmark::DoNotOptimize(buffer_pixels[100]);
  }
}
BENCHMARK(BM_PatternPagesFrame);

void BM_KeyPagesWorstFrame(benchmark::State& state) {
  using namespace keypages;
  fixed_rate();
  scene_keypages_setup(&keypages_remake_202);
  for (auto _ : state) {
    fade_out = 1;
    page_alpha = 0.01f;
    scene_keypages_fade_step();  // prints the next page
    frame_shown = 0;
    scene_keypages_sprite_update();
    benchmark::DoNotOptimize(buffer_pixels[100]);
  }
}
BENCHMARK(BM_KeyPagesWorstFrame);

void BM_WirevecMemberFrame(benchmark::State& state, const wirevec::WirevecData* data) {
  fixed_rate();
  wirevec::wirevec_data = data;
  wirevec::scene_wirevec_setup();
  for (auto _ : state) {
    if (!data->plain_backdrop) {
      memset(wirevec::bar_colours, 0, sizeof wirevec::bar_colours);
      for (int g = 0; g < wirevec::WIREVEC_GROUPS; g++) wirevec::scene_wirevec_cycle_colours(g);
    }
    wirevec::scene_wirevec_move_stars();
    wirevec::scene_wirevec_draw_object();
    scene_scroll_advance(wirevec::scroll_pacing);
    benchmark::DoNotOptimize(scene_work_buffer[0]);
  }
}
BENCHMARK_CAPTURE(BM_WirevecMemberFrame, remake_215, &wirevec_remake_215);
BENCHMARK_CAPTURE(BM_WirevecMemberFrame, remake_247, &wirevec_remake_247);

// The vertical-sync box (502) cleared before the start button.
void title_runs(benchmark::State& state, const char* title) {
  bench_title_runs(state, std::string(TITLES_BIN) + "/" + title, "502");
}
#define TITLE_RUNS(t) BENCHMARK_CAPTURE(title_runs, t, t)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
TITLE_RUNS("remake-180")
TITLE_RUNS("remake-200")
TITLE_RUNS("remake-202")
TITLE_RUNS("remake-215")
TITLE_RUNS("remake-247")
TITLE_RUNS("remake-248")

}  // namespace

BENCHMARK_MAIN();
