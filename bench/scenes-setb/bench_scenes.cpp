// The scenes' own work in one frame, without GL: the state steps and the
// software drawing into the pixel buffers, at the fixed rate (the timed path
// does the same work or less).
#include <benchmark/benchmark.h>

#include "../common/bench_shell.h"
#include "../common/wirevec_frames.h"

#include <cstring>

#include "cubebounce.h"
#include "eqbars.h"
#include "pathtext.h"
#include "slidepage.h"
#include "tunnel.h"
#include "vecdots.h"
#include "wipepages.h"
#include "flycube.h"
#include "litvec.h"
#include "motionvec.h"
#include "picsprite.h"
#include "plasmatext.h"
#include "spritevec.h"
#include "sunburst.h"
#include "textwriter.h"
#include "tonelogo.h"
#include "vecobj.h"
#include "xorpages.h"
#include "synccube.h"
#include "synchook.h"
#include "vecglyph.h"
#include "scene_common.h"
#include "vecpic.h"
#include "vumenu.h"
#include "wirevec.h"

extern const wirevec::WirevecData wirevec_remake_089, wirevec_remake_187;
extern const vecpic::VecpicData vecpic_remake_104;
extern const litvec::LitvecData litvec_remake_099;
extern const synccube::SynccubeData synccube_remake_080;
extern const vecglyph::VecglyphData vecglyph_remake_103;
extern const cubebounce::CubebounceData cubebounce_remake_066;
extern const eqbars::EqbarsData eqbars_remake_084;
extern const synchook::SynchookData synchook_remake_064;
extern const picsprite::PicspriteData picsprite_remake_082;
extern const plasmatext::PlasmatextData plasmatext_remake_142;
extern const vumenu::VumenuData vumenu_remake_083;
extern const motionvec::MotionvecData motionvec_remake_087, motionvec_remake_179;
extern const sunburst::SunburstData sunburst_remake_079;
extern const wipepages::WipepagesData wipepages_remake_088;
extern const tunnel::TunnelData tunnel_remake_106;
extern const slidepage::SlideTitle slidepage_remake_065;
extern const vecdots::VecdotsTitle vecdots_remake_067;
extern const pathtext::PathtextData pathtext_remake_063;
extern const tonelogo::TonelogoData tonelogo_remake_101;
extern const flycube::FlycubeData flycube_remake_112, flycube_remake_163;
extern const spritevec::SpritevecData spritevec_remake_095, spritevec_remake_167;
extern const textwriter::TextwriterData textwriter_remake_105, textwriter_remake_168;
extern const xorpages::XorpagesData xorpages_remake_074;
extern const vecobj::VecobjData vecobj_remake_086;

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

namespace {

// The colour lines (not on remake-187's black), the stars, the object and the scroller.
void BM_WirevecFrame(benchmark::State& state, const wirevec::WirevecData* data) {
  start_shell();
  bench_wirevec_frames(state, data);
}
BENCHMARK_CAPTURE(BM_WirevecFrame, remake_089, &wirevec_remake_089);
BENCHMARK_CAPTURE(BM_WirevecFrame, remake_187, &wirevec_remake_187);

void BM_VecpicFrame(benchmark::State& state) {
  start_shell();
  vecpic::vecpic_data = &vecpic_remake_104;
  vecpic::scene_vecpic_setup();
  for (int f = 0; f < 200; f++) vecpic::scene_vecpic_update_object(1.0f);  // arrived: the cube at its biggest
  for (auto _ : state) {
    rgba_clear_rect(RgbaBuffer{vecpic::vecpic_buffer, 512, 512}, 0, 0, 512, 256);
    vecpic::scene_vecpic_update_object(1.0f);
    vecpic::scene_typewriter_tick(1.0f);
    benchmark::DoNotOptimize(vecpic::vecpic_buffer[0]);
  }
}
BENCHMARK(BM_VecpicFrame);

void BM_LitvecFrame(benchmark::State& state) {
  start_shell();
  litvec::litvec_data = &litvec_remake_099;
  litvec::scene_litvec_setup();
  for (auto _ : state) {
    rgba_clear_rect(RgbaBuffer{litvec::litvec_buffer, 512, 512}, 0, 0, 512, litvec::band_bottom_rows - 7);
    litvec::scene_litvec_update_object(1.0f);
    litvec::dot_advance = 1;
    litvec::scene_litvec_draw_dots();
    litvec::scene_typewriter_tick(1.0f);
    benchmark::DoNotOptimize(litvec::litvec_buffer[0]);
  }
}
BENCHMARK(BM_LitvecFrame);

// Both cues given: both animations, the cube and the scroller.
void BM_SynccubeFrame(benchmark::State& state) {
  start_shell();
  synccube::synccube_data = &synccube_remake_080;
  synccube::scene_synccube_setup();
  synccube::sync_pictures = synccube::sync_cube = 1;
  for (auto _ : state) {
    rgba_clear_rect(RgbaBuffer{synccube::synccube_buffer, 512, 512}, 0, 0, 512, synccube::SYNC_PICTURE_ROWS);
    synccube::scene_synccube_update_pictures(1.0f);
    synccube::scene_synccube_draw_object(1.0f);
    scene_scroll_advance(synccube::scroll_pacing);
    benchmark::DoNotOptimize(synccube::synccube_buffer[0]);
  }
}
BENCHMARK(BM_SynccubeFrame);

// At rest: the shape at its biggest.
void BM_VecglyphFrame(benchmark::State& state) {
  start_shell();
  vecglyph::vecglyph_data = &vecglyph_remake_103;
  vecglyph::scene_vecglyph_setup();
  for (int f = 0; f < 400; f++) vecglyph::scene_vecglyph_update_object(1.0f);
  for (auto _ : state) {
    vecglyph::scene_vecglyph_update_object(1.0f);
    vecglyph::scene_vecglyph_draw_logo();
    benchmark::DoNotOptimize(vecglyph::shape_layer[0]);
  }
}
BENCHMARK(BM_VecglyphFrame);

void BM_CubebounceFrame(benchmark::State& state) {
  start_shell();
  cubebounce::cubebounce_data = &cubebounce_remake_066;
  cubebounce::scene_cubebounce_setup();
  for (auto _ : state) {
    cubebounce::scene_cubebounce_update(1.0f);
    cubebounce::scene_cubebounce_type(1.0f);
    benchmark::DoNotOptimize(cubebounce::ball_buffer[0]);
  }
}
BENCHMARK(BM_CubebounceFrame);

// Bars and stars moving, both scrollers and the shadowed sine text.
void BM_EqbarsFrame(benchmark::State& state) {
  start_shell();
  eqbars::eqbars_data = &eqbars_remake_084;
  eqbars::scene_eqbars_setup();
  for (int f = 0; f < 100; f++) eqbars::scene_eqbars_sine_frame(1.0f);
  for (auto _ : state) {
    scene_scroll_advance(eqbars::small_pacing);
    eqbars::scene_eqbars_lower_bars();
    eqbars::scene_eqbars_move_stars(1.0f);
    eqbars::scene_eqbars_fade_step(1.0f);
    eqbars::scene_eqbars_sine_frame(1.0f);
    benchmark::DoNotOptimize(eqbars::scroll_buffer[0]);
  }
}
BENCHMARK(BM_EqbarsFrame);

// Every effect of the meter screen at once: the floor, the typer, the wave
// (its 1 MiB clear), the label and the four meters lit.
void BM_SynchookFrame(benchmark::State& state) {
  start_shell();
  synchook::synchook_data = &synchook_remake_064;
  synchook::scene_synchook_setup();
  for (auto _ : state) {
    synchook::floor_hold = synchook::typer_hold = 0;
    for (auto& level : synchook::meter_levels) level.store(7.0f);
    synchook::scene_synchook_typer_step();
    synchook::scene_synchook_update_wave();
    synchook::scene_synchook_floor_step();
    synchook::scene_synchook_slide_label();
    synchook::scene_synchook_move_meters(1.0f);
    synchook::scene_synchook_render_meters(1.0f);
    synchook::scene_synchook_move_stars();
    benchmark::DoNotOptimize(synchook::wave_buffer[0]);
  }
}
BENCHMARK(BM_SynchookFrame);

// The sprite on its path and three scroller steps.
void BM_PicspriteFrame(benchmark::State& state) {
  start_shell();
  picsprite::picsprite_data = &picsprite_remake_082;
  picsprite::scene_picsprite_setup();
  for (int f = 0; f < 50; f++) picsprite::scene_picsprite_picture_step();
  for (auto _ : state) {
    picsprite::scene_picsprite_picture_step();
    scene_scroll_steps(picsprite::scroll_pacing, 1.0f);
    benchmark::DoNotOptimize(picsprite::scroll_image[0]);
  }
}
BENCHMARK(BM_PicspriteFrame);

// A tick of the plasma and the pages, the plasma's colour choices for the
// window's columns, two scroller steps.
void BM_PlasmatextFrame(benchmark::State& state) {
  start_shell();
  window_width = 736;
  plasmatext::plasmatext_data = &plasmatext_remake_142;
  plasmatext::scene_plasmatext_setup();
  plasmatext::scene_plasmatext_convert_colours();
  for (auto _ : state) {
    plasmatext::plasma_tick = 1.0f;
    plasmatext::scene_plasmatext_move_bars();
    plasmatext::scene_plasmatext_plasma_tick();
    int sum = 0;
    for (int i = 0; i < window_width / 2; i++)
      for (int k = 1; k < plasmatext::PT_ROWS; k++) sum += plasmatext::scene_plasmatext_plasma_colour(i, k);
    scene_scroll_advance(plasmatext::scroll_pacing);
    plasmatext::scene_plasmatext_text_tick();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlasmatextFrame);
// The idle menu: the outline traced and filled, the scroller, the fade step
// with the logo.
void BM_VumenuFrame(benchmark::State& state) {
  start_shell();
  vumenu::vumenu_data = &vumenu_remake_083;
  vumenu::scene_vumenu_setup();
  vumenu::menu_fade_state = 3;
  for (auto _ : state) {
    vumenu::scene_vumenu_advance_state();
    vumenu::scene_vumenu_update_highlight();
    vumenu::scene_vumenu_draw_shape();
    scene_scroll_advance(vumenu::scroll_pacing);
    vumenu::scene_vumenu_fade_step();
    benchmark::DoNotOptimize(scene_work_buffer[0]);
  }
}
BENCHMARK(BM_VumenuFrame);

// The menu stage: the copper lines, the turning object, the band, the menu's
// value pass after a change and the letters (remake-179 at its faster pace).
void BM_MotionvecFrame(benchmark::State& state, const motionvec::MotionvecData* data) {
  start_shell();
  motionvec::motionvec_data = data;
  motionvec::scene_motionvec_setup();
  for (int f = 0; f < 123; f++) motionvec::scene_motionvec_object();
  motionvec::scene_part = 2;
  motionvec::band_hold = 0;
  motionvec::scene_motionvec_menu_text();
  for (auto _ : state) {
    motionvec::scene_motionvec_frame_steps();
    motionvec::scene_motionvec_copper_advance();
    motionvec::scene_motionvec_object();
    motionvec::scene_motionvec_band_fade();
    motionvec::panel_dirty = 1;
    motionvec::scene_motionvec_menu_text();
    motionvec::scene_motionvec_wobble();
    benchmark::DoNotOptimize(motionvec::object_buffer[0]);
  }
}
BENCHMARK_CAPTURE(BM_MotionvecFrame, remake_087, &motionvec_remake_087);
BENCHMARK_CAPTURE(BM_MotionvecFrame, remake_179, &motionvec_remake_179);

// Both fans traced and filled, and the scroller.
void BM_SunburstFrame(benchmark::State& state) {
  start_shell();
  sunburst::sunburst_data = &sunburst_remake_079;
  sunburst::scene_sunburst_setup();
  for (auto _ : state) {
    sunburst::scene_sunburst_draw(1.0f);
    scene_scroll_advance(sunburst::scroll_pacing);
    benchmark::DoNotOptimize(scene_work_buffer[0]);
  }
}
BENCHMARK(BM_SunburstFrame);
// The logo, the typer (a character or a wipe step every other frame) and the sprite's hop.
void BM_WipepagesFrame(benchmark::State& state) {
  start_shell();
  wipepages::data = &wipepages_remake_088;
  wipepages::scene_wipepages_setup();
  for (auto _ : state) {
    wipepages::scene_wipepages_logo_step();
    wipepages::scene_wipepages_sprite();
    if (wipepages::page_hold) {
      wipepages::page_hold = 0;
      wipepages::wipe_active = 1;
    }
    benchmark::DoNotOptimize(wipepages::page_buffer[0]);
  }
}
BENCHMARK(BM_WipepagesFrame);

// A tunnel tick every frame (copy and paste of 289 blocks, the window's
// conversion) and the panel's slide.
void BM_TunnelFrame(benchmark::State& state) {
  start_shell();
  tunnel::data = &tunnel_remake_106;
  tunnel::scene_tunnel_setup();
  tunnel::tunnel_phase = 1;
  for (auto _ : state) {
    tunnel::scene_tunnel_step();
    tunnel::text_hold = 0;
    tunnel::scene_tunnel_wipe_step();
    benchmark::DoNotOptimize(tunnel::tunnel_image[0]);
  }
}
BENCHMARK(BM_TunnelFrame);

// The picture's sharpening at its coarsest: the whole picture redrawn.
void BM_TunnelMosaicFrame(benchmark::State& state) {
  start_shell();
  tunnel::data = &tunnel_remake_106;
  tunnel::scene_tunnel_setup();
  for (auto _ : state) {
    tunnel::mosaic_timer = 0.0f;
    tunnel::scene_tunnel_mosaic_step();
    benchmark::DoNotOptimize(tunnel::picture_image[0]);
  }
}
BENCHMARK(BM_TunnelMosaicFrame);

// The SidMon screen: the sliding line, the wave scroller and a band update.
void BM_SidmonScreenFrame(benchmark::State& state) {
  start_shell();
  slidepage::title = &slidepage_remake_065;
  slidepage::scene_slidepage_init_tables();
  slidepage::scene_sidmontext_init_bands();
  slidepage::scene_slidepage_init_scroller();
  scene_go = 1;
  waiting = 0;
  for (auto _ : state) {
    slidepage::scene_slidepage_update_line();
    waiting = 0;
    scene_go = 1;
    slidepage::scene_slidepage_update_scroller();
    slidepage::band_update = 1;
    slidepage::scene_sidmontext_step_bands();
    benchmark::DoNotOptimize(slidepage::page_buffer[0]);
  }
}
BENCHMARK(BM_SidmonScreenFrame);

// The vector dots member in its text stage: the cube grid, the row waves, the
// scroller and the text driver (the dots as points need GL: the driver's
// bookkeeping only).
void BM_VecdotsMemberFrame(benchmark::State& state) {
  start_shell();
  vecdots::title = &vecdots_remake_067;
  vecdots::scene_vecdots_init_state();
  vecdots::scene_vecdots_init_tables();
  vecdots::scene_vecdots_init_cubes();
  vecdots::scene_vecdots_init_text();
  while (!vecdots::scene_vecdots_logo_step()) {
  }
  for (auto _ : state) {
    vecdots::scene_vecdots_draw_object();
    vecdots::scene_vecdots_scroller();
    vecdots::scene_vecdots_hold();
    benchmark::DoNotOptimize(vecdots::cube_buffer[0]);
  }
}
BENCHMARK(BM_VecdotsMemberFrame);

// The path letters at the fixed rate with the slowest pacing: the path moved,
// the letters clamped and turned, the curtain, and the fastest scroll (3
// steps of scroller A, 2 of B, each re-rendering its strip).
void BM_PathtextFrame(benchmark::State& state) {
  start_shell();
  pathtext::data = &pathtext_remake_063;
  pathtext::open_speed = 1.2f;
  pathtext::path_interval = 1.0f;
  pathtext::scene_pathtext_setup();
  pathtext::limit_a = 2.5f;
  pathtext::limit_b = 1.2f;
  for (auto _ : state) {
    pathtext::scene_pathtext_move_curtain();
    pathtext::scene_pathtext_scroll_a();
    pathtext::scene_pathtext_scroll_b();
    pathtext::scene_pathtext_move_letters();
    benchmark::DoNotOptimize(pathtext::texture_a[0]);
  }
}
BENCHMARK(BM_PathtextFrame);
// The two-tone logo after its switch (the turn about all three axes) and the scroller.
void BM_TonelogoFrame(benchmark::State& state) {
  start_shell();
  tonelogo::tonelogo_data = &tonelogo_remake_101;
  scene_clear_work_buffer();
  tonelogo::scene_tonelogo_init_object();
  tonelogo::scene_tonelogo_init_scroller();
  tonelogo::switch_state = tonelogo::TONELOGO_SWITCH_ARMED;
  for (auto _ : state) {
    tonelogo::scene_tonelogo_draw_object();
    scene_scroll_advance(tonelogo::tonelogo_pacing);
    benchmark::DoNotOptimize(scene_work_buffer[0]);
  }
}
BENCHMARK(BM_TonelogoFrame);

// Argument 0: remake-112, 1: remake-163 (its wider path).
void BM_FlycubeFrame(benchmark::State& state) {
  start_shell();
  flycube::flycube_data = state.range(0) ? &flycube_remake_163 : &flycube_remake_112;
  flycube::scene_flycube_setup();
  for (auto _ : state) {
    flycube::tick_flag = 1;
    rgba_clear_rect(flycube::FLYCUBE_BUFFER, 0, 0, 512, flycube::FLYCUBE_CUBE_ROWS);
    flycube::scene_cube_draw_object();
    flycube::scene_cube_bounce();
    benchmark::DoNotOptimize(flycube::flycube_buffer[0]);
  }
}
BENCHMARK(BM_FlycubeFrame)->Arg(0)->Arg(1);

// Argument 0: remake-095, 1: remake-167 (its own pages).
void BM_SpritevecFrame(benchmark::State& state) {
  start_shell();
  spritevec::spritevec_data = state.range(0) ? &spritevec_remake_167 : &spritevec_remake_095;
  spritevec::scene_spritevec_setup();
  for (int f = 0; f < 300; f++) spritevec::scene_spritevec_draw_object();  // the logo near
  for (auto _ : state) {
    spritevec::scene_script_tick();
    spritevec::scene_spritevec_draw_object();
    benchmark::DoNotOptimize(scene_work_buffer[0]);
  }
}
BENCHMARK(BM_SpritevecFrame)->Arg(0)->Arg(1);

void BM_TextwriterFrame(benchmark::State& state) {
  start_shell();
  textwriter::textwriter_data = &textwriter_remake_105;
  textwriter::scene_textwriter_setup();
  for (auto _ : state) {
    textwriter::scene_textwriter_update_object();
    benchmark::DoNotOptimize(textwriter::shape_buffer[0]);
  }
}
BENCHMARK(BM_TextwriterFrame);

// remake-168's one large star in its 200 x 200 corner, at rest, and the page's fade.
void BM_TextwriterLargeStarFrame(benchmark::State& state) {
  start_shell();
  textwriter::textwriter_data = &textwriter_remake_168;
  textwriter::scene_textwriter_setup();
  for (int f = 0; f < 130; f++) textwriter::scene_textwriter_update_object();
  for (auto _ : state) {
    textwriter::scene_textwriter_update_object();
    benchmark::DoNotOptimize(textwriter::shape_buffer[0]);
  }
}
BENCHMARK(BM_TextwriterLargeStarFrame);

void BM_XorpagesFrame(benchmark::State& state) {
  start_shell();
  xorpages::xorpages_data = &xorpages_remake_074;
  xorpages::scene_xorpages_setup();
  for (auto _ : state) {
    xorpages::scene_xorpages_step_animation();
    rgba_clear_rect(xorpages::OBJECT, 0, 0, 512, xorpages::XORPAGES_H);
    xorpages::scene_xorpages_draw_object();
    xorpages::scene_xorpages_typer_tick();
    benchmark::DoNotOptimize(xorpages::object_buffer[0]);
  }
}
BENCHMARK(BM_XorpagesFrame);

// The logo near and spinning, the stars and the typing (the plasma is GL lines).
void BM_VecobjFrame(benchmark::State& state) {
  start_shell();
  vecobj::vecobj_data = &vecobj_remake_086;
  vecobj::scene_vecobj_setup();
  for (int f = 0; f < 120; f++) vecobj::scene_vecobj_object();
  for (auto _ : state) {
    vecobj::scene_vecobj_object();
    vecobj::scene_vecobj_move_stars();
    vecobj::scene_vecobj_type_step();
    benchmark::DoNotOptimize(scene_work_buffer[0]);
  }
}
BENCHMARK(BM_VecobjFrame);

}  // namespace

BENCHMARK_MAIN();
