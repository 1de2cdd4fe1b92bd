// The eight row converters over a 640 x 480 frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "dd_convert.h"

namespace {

struct Format {
  uint32_t bits, red, green, blue;
};
// The benchmark's argument is an index into this table, so its order names the results and
// DenseRange(0, 7) must cover it.
const Format FORMATS[] = {
    {32, 0xFF0000, 0xFF00, 0xFF}, {32, 0xFF, 0xFF00, 0xFF0000}, {24, 0xFF0000, 0xFF00, 0xFF},
    {24, 0xFF, 0xFF00, 0xFF0000}, {16, 0xF800, 0x7E0, 0x1F},    {16, 0x1F, 0x7E0, 0xF800},
    {16, 0x7C00, 0x3E0, 0x1F},    {16, 0x1F, 0x3E0, 0x7C00},
};

void BM_ConvertFrame(benchmark::State& state) {
  const Format& f = FORMATS[state.range(0)];
  DdPixelConverter convert = dd_select_converter(f.bits, f.red, f.green, f.blue);
  std::vector<uint32_t> frame(640 * 480);
  // The product is cut to 32 bits and then to 24, so neighbouring dots differ and the top byte
  // stays zero: dot 1 is 0x3779B1.
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = (uint32_t)(i * 2654435761u) & 0xFFFFFF;
  std::vector<unsigned char> surface(640 * 480 * 4);
  for (auto _ : state) {
    // Rows are packed without padding, so row 1 starts at byte 1280 for 16 bits, 1920 for 24 and
    // 2560 for 32.
    for (int y = 0; y < 480; ++y) convert(&frame[y * 640], &surface[y * 640 * f.bits / 8], 640);
    benchmark::DoNotOptimize(surface.data());
  }
}
BENCHMARK(BM_ConvertFrame)->DenseRange(0, 7);

}  // namespace

BENCHMARK_MAIN();
