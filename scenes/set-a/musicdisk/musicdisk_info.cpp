// The info screen of F1: each disk has its own (the typer over the wave grid,
// or the vector object show over the stars); this picks the disk's.
#include "musicdisk.h"

namespace musicdisk {

void scene_musicdisk_info_init() {
  if (title->layout->info == INFO_TYPER)
    scene_musicdisk_typer_init();
  else
    scene_musicdisk_show_init();
}

void scene_musicdisk_info_step() {
  if (title->layout->info == INFO_TYPER) {
    scene_musicdisk_typer_tick();
    scene_musicdisk_info_grid();
  } else {
    scene_musicdisk_stars();
    scene_musicdisk_show_step();
  }
}

void scene_musicdisk_info_under() {
  if (title->layout->info == INFO_SHOW && bands_behind) scene_musicdisk_draw_bands();
}

void scene_musicdisk_info_quads() {
  if (title->layout->info == INFO_TYPER)
    scene_musicdisk_typer_quads();
  else if (!bands_behind)
    scene_musicdisk_draw_bands();
}

float scene_musicdisk_info_alpha() { return title->layout->info == INFO_TYPER ? info_alpha : 1.0f; }

void scene_musicdisk_info_click() {
  if (title->layout->info == INFO_TYPER) {
    typer_end = 1;
    typer_pause = 0;
  } else {
    scene_musicdisk_show_click();
  }
}

}  // namespace musicdisk
