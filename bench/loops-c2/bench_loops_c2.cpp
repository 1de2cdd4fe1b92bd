// The scene work a frame, everything computed into the pixel buffers without
// GL, of the cube over typed pages (the cube over full writing while the text
// types), the pattern pages (every band revealing), the colour-keyed pages (a
// page printed and a sprite frame converted every frame: their worst frame)
// and the wire cracktros with the bars alone and on black; then whole runs of
// the six titles under the display's GL.
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_runs.h"
#include "../common/wirevec_frames.h"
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

void BM_CubeTextFrame(benchmark::State& state) {
  using namespace cubetext;
  start_shell_at_60hz();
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
  start_shell_at_60hz();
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
  start_shell_at_60hz();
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
  start_shell_at_60hz();
  bench_wirevec_frames(state, data);
}
BENCHMARK_CAPTURE(BM_WirevecMemberFrame, remake_215, &wirevec_remake_215);
BENCHMARK_CAPTURE(BM_WirevecMemberFrame, remake_247, &wirevec_remake_247);

// The vertical-sync box (502) cleared before the start button.
BENCH_TITLE_RUNS("remake-180", "502");
BENCH_TITLE_RUNS("remake-200", "502");
BENCH_TITLE_RUNS("remake-202", "502");
BENCH_TITLE_RUNS("remake-215", "502");
BENCH_TITLE_RUNS("remake-247", "502");
BENCH_TITLE_RUNS("remake-248", "502");

}  // namespace

BENCHMARK_MAIN();
