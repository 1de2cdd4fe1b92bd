// What a running program shows on an X server of its own. The program runs in
// automation mode with a screenshot of frame K and a minimise before frame
// K + 1, so it presents nothing after frame K and its window goes on showing
// that frame; once the screenshot is written the screen is saved through the
// x_screen_png helper, and the program (which waits for input that never
// comes) is ended. The X server is a private 1024 x 768 Xvfb, so that windows
// of tests running beside it cannot cover the picture.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Starts `command` through the shell in a process group of its own; 0 on failure.
inline pid_t start_process_group(const std::string& command) {
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid);
  return pid > 0 ? pid : 0;
}

inline void end_process_group(pid_t pid) {
  kill(-pid, SIGKILL);
  int status;
  waitpid(pid, &status, 0);
}

// A private Xvfb of 1024 x 768 pixels; display is ":N" once it accepts clients.
struct PrivateX {
  pid_t pid = 0;
  std::string display;
  bool start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = start_process_group("exec Xvfb -displayfd " + std::to_string(fds[1]) +
                              " -screen 0 1024x768x24 -nolisten tcp -ac 2>/dev/null");
    close(fds[1]);
    if (!pid) {
      close(fds[0]);
      return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    display = ":" + number;
    return true;
  }
  ~PrivateX() {
    if (pid) end_process_group(pid);
  }
};

// command: a shell command line; shot: the file the program's screenshot of
// its last frame goes to; helper: the x_screen_png program. True when the
// screen was saved to screen_png.
inline bool grab_screen_after_shot(const std::string& command, const std::string& shot, const std::string& helper,
                                   const std::string& screen_png) {
  std::remove(shot.c_str());
  std::remove(screen_png.c_str());
  PrivateX x;
  if (!x.start()) return false;
  const std::string env = "DISPLAY=" + x.display + " ";
  pid_t pid = start_process_group(env + command);
  if (!pid) return false;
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
    saved = std::system((env + "'" + helper + "' '" + screen_png + "'").c_str()) == 0;
  }
  end_process_group(pid);
  return saved;
}
