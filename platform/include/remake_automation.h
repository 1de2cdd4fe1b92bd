// Automation mode: when REMAKE_AUTOMATION is set the program runs unattended and
// deterministically. Its value is a list of key=value items separated by ';':
//   fps=N            virtual clock rate (default 60)
//   dialog=ID,...    start-up dialog controls clicked in order (default 500), a
//                    quarter second of virtual time before each click and before
//                    the close box is pressed when the list runs out
//   msgbox=yes|no|ok|cancel   answer to every message box (default: its first button)
//   frames=N         WM_CLOSE after the N-th SwapBuffers
//   shot=K:FILE.png,...       client area saved after the K-th SwapBuffers
//   wav=FILE.wav     everything played, mixed into a 44100 Hz 16-bit stereo WAV
//   input=K:WHAT,... events injected before frame K (see AutomationInput)
// An unknown key or a malformed value ends the program with exit code 2; a shot
// or WAV that cannot be written makes it end with exit code 1.
#pragma once

#include <string>
#include <vector>

struct AutomationInput {
  enum Kind { KEY_DOWN, KEY_UP, CHAR, LCLICK, RDOWN, RUP, MOVE, MINIMISE, RESTORE, LDOWN, LUP };
  int frame;  // injected before this frame (1 = before the first SwapBuffers)
  Kind kind;
  int a;      // key: virtual-key code; char: character code; mouse: x
  int b;      // mouse: y
};

struct AutomationShot {
  int frame;
  std::string path;
};

struct AutomationConfig {
  int fps = 60;
  std::vector<int> dialog{500};
  std::string msgbox;  // "" = the box's first button
  int frames = 0;      // 0 = run until the program ends by itself
  std::vector<AutomationShot> shots;
  std::string wav;     // "" = audio consumed into nothing
  std::vector<AutomationInput> inputs;  // in frame order
};

bool automation_enabled();
const AutomationConfig& automation_config();

// Parses a REMAKE_AUTOMATION value; false with a message in *error when malformed.
bool automation_parse(const char* text, AutomationConfig* config, std::string* error);

// A shot or the WAV could not be written (error: the errno value, 0 when
// unknown): reported on standard error at once; the program then ends with
// exit code 1 after its own close path, whatever code it returns.
void automation_report_write_failure(const std::string& path, int error);
// Something else the run could not do, already said on standard error (a
// window that cannot be created): in automation mode the program likewise
// ends with exit code 1 whatever it returns.
void automation_report_failure();
// Arms that exit code; done once when automation mode starts.
void automation_watch_failures();
