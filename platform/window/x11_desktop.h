// What the window layer asks the X server itself, where SDL draws on one:
// SDL keeps the pointer's place only from the device motion it is told of (a
// pointer put in place without any, as xdotool and remote desktops put it,
// and a window that appears or moves under a resting pointer leave it
// behind), and it gives button events the last such place. Everywhere else
// (another video driver, no window yet) the calls answer false and the layer
// goes by SDL's own state.
#pragma once

#include <SDL.h>

// Has SDL pass on the X server's events as SDL_SYSWMEVENT (for
// x11_button_event), and keeps a request about a window that is gone
// meanwhile from ending the program.
void x11_watch_events();

// The X window behind an SDL window; 0 when it is not on an X server.
unsigned long x11_window_of(SDL_Window* window);

// The pointer as the X server has it now: desktop coordinates and SDL
// button flags (SDL_BUTTON_LMASK ...). `any` is one of the program's
// windows, for its connection to the server.
bool x11_pointer(SDL_Window* any, int* x, int* y, unsigned* buttons);

// A button press or release as the X server reported it: the window it
// went to, the button (SDL_BUTTON_LEFT ...), the point in that window and on
// the desktop.
struct X11ButtonEvent {
  unsigned long window;
  int button;
  bool press;
  int x, y;
  int root_x, root_y;
};
// False for every other event (the wheel's too).
bool x11_button_event(const SDL_Event& event, X11ButtonEvent* out);

// An invisible window over the whole desktop, under `popup` once that is
// shown (it is made before): a press anywhere but on the popup lands on it,
// and reaches neither the windows under it nor other programs. Returns its
// X window, 0 when there is no X server to ask.
unsigned long x11_press_catcher(SDL_Window* popup);
void x11_remove_press_catcher(unsigned long catcher);
