// One frame of each DirectDraw scene into the framebuffer, and its conversion
// to the screen's format, at both frame sizes (synthetic pictures and fonts of
// the programs' sizes: every dot set, the heaviest case).
#include <benchmark/benchmark.h>

#include <vector>

#include "ddbands.h"
#include "ddrise.h"
#include "ddsine.h"
#include "ddstars.h"

namespace {

// Keeps the scale and the frame's size in step, since convert_frame walks the rows by dd_width and
// dd_height: scale 2 gives 640 x 480.
void set_scale(int s) {
  screen_scale = s;
  dd_width = 320 * s;
  dd_height = 240 * s;
}

// Converts to four bytes a dot with red in the high colour byte. The surface is static and as
// large as the largest frame, so the timed loop allocates it at most once; choosing the converter
// is part of the timed work.
void convert_frame() {
  static std::vector<unsigned char> surface(DD_MAX_WIDTH * DD_MAX_HEIGHT * 4);
  DdPixelConverter convert = dd_select_converter(32, 0xFF0000, 0xFF00, 0xFF);
  for (int y = 0; y < dd_height; ++y) convert(&dd_framebuffer[y * dd_width], &surface[y * dd_width * 4], dd_width);
  benchmark::DoNotOptimize(surface.data());
}

// Frames of a program's scene as its shell draws them, each converted.
void run_frames(benchmark::State& state, const DdProgram& program) {
  // The scale comes first, so that scale_scene and scene_init both run with the frame size that
  // the loop will draw and convert.
  set_scale((int)state.range(0));
  program.scale_scene();
  program.scene_init();
  for (auto _ : state) {
    dd_clear(0);
    program.scene_frame();
    convert_frame();
  }
}

void BM_RisingPagesFrame(benchmark::State& state) {
  static std::vector<unsigned char> font(95 * 64, 1), logo(ddrise::LOGO_WIDTH * ddrise::LOGO_HEIGHT, 1);
  static std::string pages;
  for (int p = 0; p < 7; ++p) {
    for (int l = 0; l < 10; ++l) pages += std::string(40, 'X') + "~";
    pages += "@";
  }
  static const ddrise::RiseTitle title{logo.data(), font.data(), 95, pages.c_str()};
  // An earlier run may have left scale 2 behind, so the reset is always entered at scale 1; the
  // measured scale is set after it and then applied by dd_scale_scene.
  set_scale(1);
  ddrise::scene_dd_reset(&title);
  set_scale((int)state.range(0));
  ddrise::dd_scale_scene();
  ddrise::dd_scene_init();
  for (auto _ : state) {
    // Unlike run_frames, this loop makes no dd_clear call of its own, so the time is that of the
    // scene's frame and the conversion.
    ddrise::scene_dd_frame();
    convert_frame();
  }
}
BENCHMARK(BM_RisingPagesFrame)->Arg(1)->Arg(2);

void BM_SineScrollerFrame(benchmark::State& state) {
  using namespace ddsine;
  // Static because the title holds bare pointers into these arrays and is itself built only once.
  // No dot is zero in the pictures or the fonts.
  static std::vector<unsigned char> back(BACK_WIDTH * BACK_HEIGHT, 7), strip(STRIP_WIDTH * STRIP_HEIGHT, 5),
      logo(LOGO_WIDTH * LOGO_HEIGHT, 3), palette(255 * 3, 0x80), text_font(95 * 256, 1),
      scroll_font(59 * SCROLL_WIDTH * SCROLL_HEIGHT, 1);
  // The three pictures share one palette of 255 * 3 = 765 bytes, the size given beside each
  // pointer. The counts 95 and 59 must match the glyphs allocated in the two fonts above.
  static const SineTitle title{{back.data(), palette.data(), 765},
                               {strip.data(), palette.data(), 765},
                               {logo.data(), palette.data(), 765},
                               text_font.data(),
                               95,
                               scroll_font.data(),
                               59,
                               "XXXXXXXXXXXXXXXXXXXX~XXXXXXXXXXXXXXXXXXXX~XXXXXXXXXXXXXXXXXXXX~XXXXXXXXXXXXXXXXXXXX~"
                               "XXXXXXXXXXXXXXXXXXXX~XXXXXXXXXXXXXXXXXXXX~XXXXXXXXXXXXXXXXXXXX~XXXXXXXXXXXXXXXXXXXX~",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
  run_frames(state, sine_program(&title, "bench", nullptr, 0));
}
BENCHMARK(BM_SineScrollerFrame)->Arg(1)->Arg(2);

void BM_StarsPagesFrame(benchmark::State& state) {
  using namespace ddstars;
  static std::vector<unsigned char> font(GLYPH_COUNT * GLYPH_WIDTH * GLYPH_HEIGHT, 1);
  // A whole number of pages, 17 times PAGE_CHARS, with no blank or separator, so every character
  // draws a glyph.
  static const std::string pages(PAGE_CHARS * 17, 'x');
  static const StarsTitle title{font.data(), pages.c_str(), "abcdefghijklmnopqrstuvwxyz"};
  // The title is handed over here because stars_program is not given it; run_frames then sets the
  // scale and initialises the scene.
  scene_dd_reset(&title);
  run_frames(state, stars_program("bench", nullptr, nullptr));
}
BENCHMARK(BM_StarsPagesFrame)->Arg(1)->Arg(2);
void BM_GreyBandsFrame(benchmark::State& state) {
  using namespace ddbands;
  // The logo and the font hold 32-bit colours, while the picture below holds one byte a dot.
  static std::vector<uint32_t> logo(LOGO_WIDTH * LOGO_HEIGHT, 0x204080), font(FONT_WIDTH * FONT_HEIGHT, 0x0080FF);
  static std::vector<unsigned char> picture(PICTURE_WIDTH * PICTURE_HEIGHT, 1);
  static const BandsTitle title{logo.data(), picture.data(), font.data(), "   MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM   "};
  static const DdProgram program = bands_program("bench", nullptr, 0);
  set_scale(1);
  // As with the rising pages, the reset comes between the two scale settings, so it never depends
  // on the size of the run before.
  scene_dd_reset(&title);
  set_scale((int)state.range(0));
  program.scale_scene();
  program.scene_init();
  for (auto _ : state) {
    dd_clear(0);
    program.scene_frame();
    convert_frame();
  }
}
BENCHMARK(BM_GreyBandsFrame)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
