// The shell state every scene reads, and the shell's own record, with their
// start values.
#include "shell_internal.h"

// Defines the globals through which the shell and the scenes share settings, timing, input and
// window state, set to what holds before any dialog or window has run.
int window_width = 640, window_height = 480;
int fullscreen = 0;
int vsync = 1;
int start_cancelled = 0;
int window_active = 1;
int key_down[256];

int display_refresh = 0;
const int design_refresh = 60;
float refresh_ratio = 0.0f;
double frame_time = 0.0;
float frame_rate = 0.0f;
float frame_speed = 0.0f;
int fast_frame = 0;
int fast_frame_changed = 0;

signed char wait_state = 0;
int waiting = 0;
int scene_go = 1;
float wait_seconds = 3.0f;

int centre_x = 0, centre_y = 0;

int display_ready = 0;
int right_button_down = 0;
int exit_requested = 0;
int cursor_x = 0, cursor_y = 0, cursor_dx = 0, cursor_dy = 0;
int display_pending = 0;

// These match the start values of vsync and fullscreen above.
int vsync_copy = 1, fullscreen_copy = 0;
int music_started = 1;

unsigned int scene_textures[4];

const ShellTitle* shell_title = NULL;

ShellState shell_state;
// An alias for the record's field: a write through either name shows in both.
HDC& device_context = shell_state.device_context;

void scene_noop() {}
