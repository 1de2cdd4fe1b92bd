// The music disk's entry: the retro dialog with "Mini", a 720 x 576 window
// (640 x 480 in full screen, halved in Mini mode), its own window procedure
// and loop; the cues are the program's WAVE resources 104 to 106. The disk ends
// through ExitProcess(0).
#include <cstring>

#include "gfx_decrunch.h"
#include "musicdisk.h"
#include "mmsystem.h"
#include "win32.h"

namespace musicdisk {

int scene_musicdisk_main(const MusicdiskTitle* disk) {
  title = disk;
  memcpy(gfx_packed_tag, disk->tag, 4);
  gfx_packed_tag[4] = 0;
  for (int i = 0; i < 3; i++) platform_add_wave_resource((WORD)(104 + i), disk->cues[i], (DWORD)disk->cue_sizes[i]);
  static ShellTitle shell;
  shell.window_caption = disk->caption;
  shell.windowed_width = 720;
  shell.windowed_height = 576;
  shell.fullscreen_width = 640;
  shell.fullscreen_height = 480;
  shell.dialog_proc = shell_retro_dialog_proc;
  shell.dialog_jingle = disk->jingle;
  shell.dialog_jingle_size = disk->jingle_size;
  shell.dialog_picture = 103;
  shell.dialog_mini_flag = &musicdisk_mini;
  shell.textures = &MUSICDISK_TEXTURES;
  shell.texture_buffers[0] = main_pixels;
  shell.texture_buffers[1] = info_pixels;
  shell.texture_buffers[2] = picture_pixels;
  shell.texture_buffers[3] = panel_pixels;
  shell.scene_init = scene_init;
  shell.scene_draw = scene_draw;
  shell.music_exit = scene_musicdisk_exit;
  shell.after_dialog = scene_musicdisk_after_dialog;
  shell.before_loop = scene_musicdisk_before_loop;
  shell.window_proc = scene_musicdisk_window_proc;
  shell.run_loop = scene_musicdisk_run_loop;
  scene_musicdisk_reset();
  // However the loop ended (Escape, closing, a cancelled dialog), the disk
  // ends through ExitProcess(0).
  shell_run_title(&shell);
  ExitProcess(0);
  return 0;
}

}  // namespace musicdisk
