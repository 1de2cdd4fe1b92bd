// The info screen of F1: each disk has its own (the typer over the wave grid,
// or the vector object show over the stars); this picks the disk's.
#include "musicdisk.h"

namespace musicdisk {

void scene_musicdisk_info_init() {
  if (title->layout->info == INFO_TYPER) scene_musicdisk_typer_init();
}

void scene_musicdisk_info_step() {
  if (title->layout->info == INFO_TYPER) {
    scene_musicdisk_typer_tick();
    scene_musicdisk_info_grid();
  }
}

void scene_musicdisk_info_quads() {
  if (title->layout->info == INFO_TYPER) scene_musicdisk_typer_quads();
}

float scene_musicdisk_info_alpha() { return title->layout->info == INFO_TYPER ? info_alpha : 1.0f; }

void scene_musicdisk_info_click() {
  if (title->layout->info == INFO_TYPER) {
    typer_end = 1;
    typer_pause = 0;
  }
}

}  // namespace musicdisk
