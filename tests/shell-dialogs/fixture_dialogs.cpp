// A small title for the picture dialogs' end-to-end tests. FIXTURE_DIALOG picks
// the dialog: retro (picture 0x67), retro68 (picture 0x68 and the music flag),
// water, remix, or quiet (the retro dialog without a jingle). The scene draws a
// grey screen and reports the options it was started with.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fixture_dialogs_data.h"
#include "sc68host.h"
#include "shell.h"
#include "shell_water.h"
#include "wgl.h"

static int music_flag = 1;

static void fixture_report(const char* when) {
  printf("dialogs: %s vsync=%d fullscreen=%d vsync_copy=%d fullscreen_copy=%d play_original_tune=%d "
         "music_flag=%d jingle_playing=%d water_running=%d\n",
         when, vsync, fullscreen, vsync_copy, fullscreen_copy, play_original_tune, music_flag,
         sc68_device != nullptr, shell_water.running);
  fflush(stdout);
}

static void fixture_scene_init() { fixture_report("scene_init"); }

static int fixture_scene_draw() {
  glClearColor(0.25f, 0.25f, 0.25f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  return 1;
}

static void fixture_music_exit() { fixture_report("music_exit"); }

int main() {
  ShellTitle title;
  title.window_caption = "Darid Iverorad Edered";
  title.scene_init = fixture_scene_init;
  title.scene_draw = fixture_scene_draw;
  title.music_exit = fixture_music_exit;
  title.dialog_proc = shell_retro_dialog_proc;
  title.dialog_jingle = dialogs_jingle;
  title.dialog_jingle_size = (int)DIALOGS_JINGLE_SIZE;
  const char* kind = getenv("FIXTURE_DIALOG");
  if (kind && strcmp(kind, "retro68") == 0) {
    title.dialog_picture = 0x68;
    title.dialog_music_flag = &music_flag;
  } else if (kind && strcmp(kind, "water") == 0) {
    title.dialog_proc = shell_water_dialog_proc;
  } else if (kind && strcmp(kind, "remix") == 0) {
    title.dialog_proc = shell_remix_dialog_proc;
    title.dialog_jingle = nullptr;
  } else if (kind && strcmp(kind, "quiet") == 0) {
    title.dialog_jingle = nullptr;
  }
  int code = shell_run_title(&title);
  fixture_report("exit");
  return code;
}
