// What a running program shows on the X server. The program runs in automation
// mode with a screenshot of frame K and a minimise before frame K + 1, so it
// presents nothing after frame K and its window goes on showing that frame;
// once the screenshot is written the screen is saved through the x_screen_png
// helper, and the program (which waits for input that never comes) is ended.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// command: a shell command line; shot: the file the program's screenshot of
// its last frame goes to; helper: the x_screen_png program. True when the
// screen was saved to screen_png.
inline bool grab_screen_after_shot(const std::string& command, const std::string& shot, const std::string& helper,
                                   const std::string& screen_png) {
  std::remove(shot.c_str());
  std::remove(screen_png.c_str());
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setpgid(0, 0);
    execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
    _exit(127);
  }
  setpgid(pid, pid);
  bool shown = false;
  for (int i = 0; i < 600 && !shown; ++i) {  // up to 30 s
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) return false;  // ended before its shot
    FILE* f = std::fopen(shot.c_str(), "rb");
    if (f) {
      std::fclose(f);
      shown = true;
    } else {
      usleep(50000);
    }
  }
  bool saved = false;
  if (shown) {
    usleep(500000);  // the frame's present after its screenshot
    saved = std::system(("'" + helper + "' '" + screen_png + "'").c_str()) == 0;
  }
  kill(-pid, SIGKILL);  // the group started above: the shell and the program
  int status;
  waitpid(pid, &status, 0);
  return saved;
}
