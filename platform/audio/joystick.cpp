// The joystick over SDL's game controllers: joystick n is the n-th connected
// controller. Axes report their extremes 0 and 65535 (or the centre), buttons
// 1 to 6 are A, B, X, Y and the two shoulder buttons. A capture polls on a
// layer thread and posts MM_JOYnBUTTONDOWN / UP to the window. In automation
// mode there is no joystick, so runs stay repeatable.
#include "kernel32.h"
#include "mmsystem.h"
#include "platform_clock.h"
#include "user32.h"

#include <SDL.h>

#include <cstdlib>

namespace {

constexpr int MAX_JOYSTICKS = 2;
constexpr int AXIS_THRESHOLD = 16000;

struct Capture {
  HWND window;
  UINT period;
  HANDLE thread;
  HANDLE stop_event;
};

bool subsystem_ready = false;
SDL_GameController* controllers[MAX_JOYSTICKS];
Capture captures[MAX_JOYSTICKS];

const SDL_GameControllerButton BUTTONS[6] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};

bool ensure_subsystem() {
  if (platform_clock_is_virtual()) return false;
  if (!subsystem_ready) subsystem_ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return subsystem_ready;
}

// Opens the controller for joystick `id` when it is connected (main thread).
SDL_GameController* controller_for(UINT id) {
  SDL_GameController*& c = controllers[id];
  if (c && !SDL_GameControllerGetAttached(c)) {
    SDL_GameControllerClose(c);
    c = nullptr;
  }
  if (c) return c;
  int seen = 0;
  for (int i = 0; i < SDL_NumJoysticks(); i++) {
    if (!SDL_IsGameController(i)) continue;
    if (seen++ == (int)id) return c = SDL_GameControllerOpen(i);
  }
  return nullptr;
}

UINT axis_position(SDL_GameController* c, SDL_GameControllerAxis axis, SDL_GameControllerButton low,
                   SDL_GameControllerButton high) {
  int v = SDL_GameControllerGetAxis(c, axis);
  if (v < -AXIS_THRESHOLD || SDL_GameControllerGetButton(c, low)) return 0;
  if (v > AXIS_THRESHOLD || SDL_GameControllerGetButton(c, high)) return 65535;
  return 32767;
}

void read_state(SDL_GameController* c, JOYINFO* info) {
  info->wXpos = axis_position(c, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                              SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  info->wYpos = axis_position(c, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_BUTTON_DPAD_UP,
                              SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  info->wZpos = 0;
  info->wButtons = 0;
  for (int b = 0; b < 6; b++)
    if (SDL_GameControllerGetButton(c, BUTTONS[b])) info->wButtons |= 1u << b;
}

DWORD WINAPI capture_main(LPVOID parameter) {
  UINT id = (UINT)(UINT_PTR)parameter;
  Capture* cap = &captures[id];
  UINT last_buttons = 0;
  while (WaitForSingleObject(cap->stop_event, cap->period) == WAIT_TIMEOUT) {
    JOYINFO info{};
    bool attached;
    // The controller's state is kept up to date by the window's event loop.
    SDL_LockJoysticks();
    attached = controllers[id] && SDL_GameControllerGetAttached(controllers[id]);
    if (attached) read_state(controllers[id], &info);
    SDL_UnlockJoysticks();
    if (!attached) continue;
    UINT now = info.wButtons & 0x0F;
    UINT pressed = now & ~last_buttons, released = last_buttons & ~now;
    LPARAM position = MAKELONG(info.wXpos, info.wYpos);
    if (pressed) PostMessageA(cap->window, MM_JOY1BUTTONDOWN + id, now | (pressed << 8), position);
    if (released) PostMessageA(cap->window, MM_JOY1BUTTONUP + id, now | (released << 8), position);
    last_buttons = now;
  }
  return 0;
}

}  // namespace

MMRESULT joyGetPos(UINT id, LPJOYINFO info) {
  if (id >= MAX_JOYSTICKS || !info) return JOYERR_PARMS;
  if (!ensure_subsystem()) return JOYERR_UNPLUGGED;
  SDL_GameControllerUpdate();
  SDL_GameController* c = controller_for(id);
  if (!c) return JOYERR_UNPLUGGED;
  read_state(c, info);
  return JOYERR_NOERROR;
}

// A capture still running at process exit ends before the layer goes away.
static void release_all_at_exit() {
  for (UINT id = 0; id < MAX_JOYSTICKS; id++) joyReleaseCapture(id);
}

MMRESULT joySetCapture(HWND window, UINT id, UINT period, BOOL) {
  if (id >= MAX_JOYSTICKS || !window) return JOYERR_PARMS;
  if (captures[id].thread) return JOYERR_NOCANDO;
  if (!ensure_subsystem() || !controller_for(id)) return JOYERR_UNPLUGGED;
  static bool exit_hook = false;
  if (!exit_hook) {
    exit_hook = true;
    std::atexit(release_all_at_exit);
  }
  Capture* cap = &captures[id];
  cap->window = window;
  cap->period = period < 10 ? 10 : period;
  cap->stop_event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  cap->thread = CreateThread(nullptr, 0, capture_main, (LPVOID)(UINT_PTR)id, 0, nullptr);
  if (!cap->thread) {
    CloseHandle(cap->stop_event);
    *cap = Capture{};
    return JOYERR_NOCANDO;
  }
  return JOYERR_NOERROR;
}

MMRESULT joyReleaseCapture(UINT id) {
  if (id >= MAX_JOYSTICKS) return JOYERR_PARMS;
  Capture* cap = &captures[id];
  if (!cap->thread) return JOYERR_NOERROR;
  SetEvent(cap->stop_event);
  WaitForSingleObject(cap->thread, INFINITE);
  CloseHandle(cap->thread);
  CloseHandle(cap->stop_event);
  *cap = Capture{};
  return JOYERR_NOERROR;
}
