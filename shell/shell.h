// The remake shell as a title sees it: program entry, start-up dialogs, GL
// window, main loop with frame timing, window procedure, scene textures, and
// the shell state that scenes read and write.
//
// A title is a const ShellTitle (below) plus its scene; its main() is
//
//     int main() { return shell_run_title(&my_title); }
//
// Everything a title changes about the shell (captions, sizes, loop form,
// window-procedure variant, texture set, dialog variant, extra per-frame work)
// is a field of that table. The shell's own workings (its state record, the
// clock it reads, the window-procedure rows) are in shell_internal.h.
#pragma once

#include "win32_types.h"

// ---------------------------------------------------------------- shell state

extern int window_width, window_height;  // requested window size
extern int fullscreen;                   // start-up option (may be cleared by shell_create_window)
extern int vsync;                        // start-up option
extern int start_cancelled;              // the start-up dialog was cancelled or closed
extern int window_active;                // 1 while the window is not minimised
extern int key_down[256];                // by virtual-key code

extern int display_refresh;    // Hz, read at start (60 when none is reported)
extern const int design_refresh;  // 60
extern float refresh_ratio;    // display_refresh / design_refresh
extern double frame_time;      // seconds, every frame
extern float frame_rate;       // 1 / frame_time
extern float frame_speed;      // speed factor for the scenes
extern int fast_frame;         // scenes step by frame_speed while set
extern int fast_frame_changed; // fast_frame flipped this frame

// Start delay: wait_state 1 = when wait_seconds have run out on the wait timer,
// clear waiting and set scene_go; 2 = only clear waiting (titles that allow it).
extern signed char wait_state;
extern int waiting;
extern int scene_go;
extern float wait_seconds;

// The window's device context, for the SwapBuffers of a title's own loop.
extern HDC& device_context;

extern int centre_x, centre_y;  // top left of the 640x480 scene area, set by scene_init

// Flags the window-procedure variants write.
extern int display_ready;      // start delay of a full-screen title has passed
extern int right_button_down;
extern int exit_requested;
extern int cursor_x, cursor_y, cursor_dx, cursor_dy;
extern int display_pending;    // start delay the scene sets (64) and the 1280 ms timer clears

// Copies of the start-up options kept by the dialog variants.
extern int vsync_copy, fullscreen_copy;
extern int music_started;      // set by Start in the start-mark dialog variant

extern unsigned int scene_textures[4];  // GL texture names of the title's set

// ---------------------------------------------------------------- frame timer

// A start count on the performance counter (when its frequency query succeeded
// at start) or the tick count.
struct FrameTimer {
  LONGLONG start;
  LONGLONG now;
};

void shell_timer_start();                 // the wait timer
int shell_timer_elapsed(float seconds);   // strictly more than seconds since the start
void shell_timer_start(FrameTimer& timer);  // any other instance, same code
int shell_timer_elapsed(FrameTimer& timer, float seconds);

void shell_set_vsync(int interval);

// ---------------------------------------------------------------- title table

// How the main loop takes messages and frames. In every form a frame runs only
// while the window is active, Escape (seen on a frame pass) ends the loop, and
// the loop returns the wParam of the last message it removed.
enum ShellLoopForm {
  // One message a pass, dispatched, and a frame on a pass without one; WM_QUIT
  // ends the loop, and so does WM_LBUTTONDOWN (while the title's
  // click_exit_flag, when it has one, is set); a true end test after
  // SwapBuffers ends it at once.
  SHELL_LOOP_A,
  // As A, but a left click is dispatched like any other message: only WM_QUIT,
  // Escape or the end test end the loop.
  SHELL_LOOP_B,
  // A message (when one waits) and a frame in the same pass; WM_QUIT (and with
  // SHELL_LOOP_CLICK_STOPS a left press) or a true end test only set the stop
  // flag, which ends the loop at the end of the pass, after that pass's frame.
  SHELL_LOOP_C,
  // As A, and a WM_MOUSEMOVE is removed from the queue without being dispatched.
  SHELL_LOOP_D,
};

enum ShellLoopFlags {
  SHELL_LOOP_START_DELAY = 1 << 0,     // arm the one-second start delay (state 1)
  SHELL_LOOP_NO_SPEED = 1 << 1,        // only frame_time is computed (no speed factor, no fast flag)
  SHELL_LOOP_NO_FAST = 1 << 2,         // speed factor but no fast flag
  SHELL_LOOP_DRAW_WHEN_READY = 1 << 3, // scene_draw only while display_ready (SwapBuffers always)
  SHELL_LOOP_CLICK_STOPS = 1 << 4,     // form C: WM_LBUTTONDOWN also sets the stop flag
  SHELL_LOOP_WAIT_STATE_2 = 1 << 5,    // the start-delay step also runs state 2
  SHELL_LOOP_ALWAYS_MEASURED = 1 << 6, // frame_speed from the frame time even at the design rate with vsync
  SHELL_LOOP_RIGHT_CLICK_STOPS = 1 << 7, // WM_RBUTTONDOWN also sets the stop flag (form C) or ends the loop (A, D)
  SHELL_LOOP_NO_TIMING = 1 << 8,       // no frame timing at all: a pass without a message only draws and swaps
};

// Window-procedure variants: every one keeps the base rows (activation, close,
// keys, screen-saver refusal) and changes only the mouse and timer messages.
// "Swallowed" messages return 0 without default handling; "title" rows call the
// title's message_hook.
enum ShellProcVariant {
  SHELL_PROC_BASE,                          // nothing added
  SHELL_PROC_MOUSEMOVE_SWALLOWED,           // mouse moves swallowed
  SHELL_PROC_DELAY_1100_RIGHT_SPEED,        // 1100 ms start delay; left click exit_requested; right button held + title
  SHELL_PROC_ALL_MOUSE_SWALLOWED,           // create, timer, buttons swallowed
  SHELL_PROC_ALL_MOUSE_SWALLOWED_2,         // create, timer, moves, buttons swallowed
  SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT,   // all but the left press swallowed
  SHELL_PROC_LEFT_CLICK_ENDS,               // as above, left press sets exit_requested
  SHELL_PROC_DELAY_1100,                    // 1100 ms start delay; moves, left up, right button swallowed
  SHELL_PROC_RIGHT_HELD,                    // right_button_down; create, timer, moves, left up swallowed
  SHELL_PROC_RIGHT_HELD_2,                  // right_button_down only
  SHELL_PROC_MOUSE_MOVEMENT,                // cursor position and movement; right_button_down
  SHELL_PROC_DELAY_1280,                    // 1280 ms start delay; left press swallowed; right button held
  SHELL_PROC_LEFT_CLICK_STARTS_ENDING,      // left press to the title; other mouse swallowed
  SHELL_PROC_DELAY_1100_RIGHT_TUNE,         // 1100 ms start delay; right press held; right release to the title, then cleared
  SHELL_PROC_DELAY_1100_LEFT_FADE,          // 1100 ms start delay; left press exit_requested + title
  SHELL_PROC_LEFT_CLICK_SWALLOWED,          // left press swallowed
  SHELL_PROC_RIGHT_PAGE_CHANGE,             // right press to the title
  SHELL_PROC_LEFT_CLICK_ENDS_ONCE,          // left press to the title; right button swallowed
  SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_RIGHT,  // create, timer, moves, left and right press swallowed
  SHELL_PROC_RIGHT_HELD_3,                  // right_button_down only
  SHELL_PROC_OPTION_MENU,                   // cursor position; buttons to the title; left up swallowed
  SHELL_PROC_OPTION_MENU_2,                 // cursor position; left and right press to the title
  SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT_2, // all but the left press swallowed
  SHELL_PROC_DELAY_1280_PENDING,            // 1280 ms timer clears display_pending in full screen
  SHELL_PROC_CREATE_TIMER_MOVES_LEFT_UP_SWALLOWED, // create, timer, moves, left up swallowed
  SHELL_PROC_DELAY_2500_LEFT_TITLE,         // 2500 ms start delay; left press to the title; other mouse swallowed
  SHELL_PROC_LEFT_CLICK_TITLE,              // left press to the title; nothing else added
  SHELL_PROC_TRAINER_MOUSE,                 // cursor position; both presses to the title; right release swallowed
  SHELL_PROC_DELAY_1280_LEFT_TITLE,         // 1280 ms timer in full screen sets display_ready; left press to the title
  SHELL_PROC_DELAY_1100_LEFT_TITLE,         // 1100 ms start delay; left press to the title; right button swallowed
  SHELL_PROC_VARIANT_COUNT
};

enum ShellDialogVariant {
  SHELL_DIALOG_PLAIN,
  SHELL_DIALOG_OPTION_COPIES,        // vsync_copy and fullscreen_copy follow the options
  SHELL_DIALOG_OPTION_COPIES_START,  // as above, and Start sets music_started
  SHELL_DIALOG_VSYNC_COPY,           // only vsync_copy
};

enum ShellWindowFlags {
  SHELL_WINDOW_ADJUST_RECT = 1 << 0,   // window sized so that the client area is the requested size
  SHELL_WINDOW_ARROW_CURSOR = 1 << 1,  // system arrow instead of the cursor resource
  SHELL_WINDOW_NO_ORTHO = 1 << 2,      // the GL set-up leaves the 2D space to the scene's frame
  SHELL_WINDOW_NO_BORDER = 1 << 3,     // a popup without border in both modes
  SHELL_WINDOW_MINIMIZE_BOX = 1 << 4,  // the window's style has the minimise box
};

// One texture of a set: size, and whether it starts from the title's buffer.
struct ShellTextureDef {
  int width, height;
  int from_buffer;
};
struct ShellTextureSet {
  int count;  // 1 to 4
  ShellTextureDef textures[4];
};
extern const ShellTextureSet SHELL_TEXTURES_3X512;          // 3 x 512x512 from buffers
extern const ShellTextureSet SHELL_TEXTURES_4X512;          // 4 x 512x512 from buffers
extern const ShellTextureSet SHELL_TEXTURES_512_512_64_512; // 512x512, 512x512, 64x64, 512x512 from buffers
extern const ShellTextureSet SHELL_TEXTURES_1X512;          // 1 x 512x512 from a buffer
extern const ShellTextureSet SHELL_TEXTURES_1X512_EMPTY;    // 1 x 512x512 empty
extern const ShellTextureSet SHELL_TEXTURES_2X512;          // 2 x 512x512 from buffers
extern const ShellTextureSet SHELL_TEXTURES_2X512_EMPTY;    // 2 x 512x512 empty
extern const ShellTextureSet SHELL_TEXTURES_3X512_EMPTY;    // 3 x 512x512 empty
extern const ShellTextureSet SHELL_TEXTURES_1X1024;         // 1 x 1024x1024 from a buffer
extern const ShellTextureSet SHELL_TEXTURES_1024_512;       // 1024x1024, 512x512 from buffers
extern const ShellTextureSet SHELL_TEXTURES_1024_512_1024;  // 1024, 512, 1024 from buffers
extern const ShellTextureSet SHELL_TEXTURES_2X1024;         // 2 x 1024x1024 from buffers
extern const ShellTextureSet SHELL_TEXTURES_512_1024_EMPTY; // 512x512, 1024x1024 empty
extern const ShellTextureSet SHELL_TEXTURES_1024_64;        // 1024x1024, 64x64 from buffers
extern const ShellTextureSet SHELL_TEXTURES_512_64;         // 512x512, 64x64 from buffers
extern const ShellTextureSet SHELL_TEXTURES_512_256;        // 512x512, 256x256 from buffers
extern const ShellTextureSet SHELL_TEXTURES_512_256X16;     // 512x512, 256x16 from buffers
extern const ShellTextureSet SHELL_TEXTURES_512_256_512;    // 512x512, 256x256, 512x512 from buffers
extern const ShellTextureSet SHELL_TEXTURES_512_256X2;      // 512x512, 2 x 256x256 from buffers
extern const ShellTextureSet SHELL_TEXTURES_2X256;          // 2 x 256x256 from buffers
extern const ShellTextureSet SHELL_TEXTURES_48_512_EMPTY;   // 48x48 (a repeating pattern), 512x512 empty
extern const ShellTextureSet SHELL_TEXTURES_128_1024X512;   // 128x128, 1024x512 from buffers
extern const ShellTextureSet SHELL_TEXTURES_256_1024X512;   // 256x256, 1024x512 from buffers
extern const ShellTextureSet SHELL_TEXTURES_2X512_1024;     // 2 x 512x512, 1024x1024 from buffers
extern const ShellTextureSet SHELL_TEXTURES_2X512_256;      // 2 x 512x512, 256x256 from buffers
extern const ShellTextureSet SHELL_TEXTURES_2X512_128;      // 2 x 512x512, 128x128 from buffers
extern const ShellTextureSet SHELL_TEXTURES_2X512_64;       // 2 x 512x512, 64x64 from buffers

typedef INT_PTR(CALLBACK* ShellDialogProc)(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Declare a title with designated initializers, in field order; every field
// left out keeps its default below:
//
//     static const ShellTitle my_title = {
//         .window_caption = "Darid Iverorad Edered",
//         .windowed_width = 720, .windowed_height = 576,
//         .fullscreen_width = 800, .fullscreen_height = 600,
//         .loop_form = SHELL_LOOP_B,
//         .proc_variant = SHELL_PROC_DELAY_1100,
//         .textures = &SHELL_TEXTURES_1X512,
//         .texture_buffers = {my_buffer},
//         .scene_init = my_scene_init, .scene_draw = my_scene_draw,
//         .music_exit = xm_stop_at_exit,
//         .end_test = my_end_test,
//     };
struct ShellTitle {
  const char* window_caption = "Darid Iverorad Edered";  // window title
  const char* dialog_caption = nullptr;    // start-up dialog caption; null = window_caption
  const char* question_caption = nullptr;  // refused full-screen question; null = "Tavo GL"
  int windowed_width = 640, windowed_height = 480;
  int fullscreen_width = 640, fullscreen_height = 480;

  ShellLoopForm loop_form = SHELL_LOOP_A;
  unsigned loop_flags = 0;                    // ShellLoopFlags
  ShellProcVariant proc_variant = SHELL_PROC_BASE;
  unsigned window_flags = 0;                  // ShellWindowFlags
  ShellDialogVariant dialog_variant = SHELL_DIALOG_PLAIN;
  ShellDialogProc dialog_proc = nullptr;      // another start-up dialog; null = shell_startup_dialog_proc
  // Picture dialogs (shell_retro_dialog_proc, shell_water_dialog_proc): the
  // jingle played while the dialog is open (null: none), the bitmap resource
  // of the picture (0: 0x67), and the title's music flag that "Retro!" clears
  // (null: none).
  const unsigned char* dialog_jingle = nullptr;
  int dialog_jingle_size = 0;
  int dialog_picture = 0;
  int* dialog_music_flag = nullptr;
  // The retro dialog's "Mini" check box (null: none): the flag it toggles;
  // "FullScreen" clears it, and turning it on clears the full-screen choice.
  int* dialog_mini_flag = nullptr;
  // The retro dialog's second start button (0: none): "Silent!" (504) sets the
  // music flag and starts without music.
  int dialog_silent_start = 0;

  const ShellTextureSet* textures = nullptr;  // null: the scene creates its own
  unsigned char* texture_buffers[4] = {};     // RgbaBuffer of each texture that starts from one
  const float* clear_colour = nullptr;        // GL set-up clear colour; null = (0, 0, 0, 0.5)

  // Scene hooks (each title links its own).
  void (*scene_init)() = nullptr;
  int (*scene_draw)() = nullptr;
  void (*music_exit)() = nullptr;             // the music back-end's stop routine, or scene_noop

  // Optional title work around the loop; null = none.
  void (*after_dialog)() = nullptr;      // after the start-up dialog, before the window (may change its size)
  void (*after_scene_init)() = nullptr;  // after scene_init and the swap interval
  void (*before_loop)() = nullptr;       // timers the title starts before the loop
  void (*before_draw)() = nullptr;       // each frame after the frame timing, before scene_draw
  int (*end_test)() = nullptr;           // after SwapBuffers: nonzero ends the loop
  int* click_exit_flag = nullptr;        // forms A, D: WM_LBUTTONDOWN leaves only while *flag != 0
  int* message_exit_flag = nullptr;      // forms A, B, D: a message taken while *flag != 0 ends the loop
  // Title side of the window-procedure variants: called for the messages the
  // variant hands to the title (menu, tune, page and ending flags).
  void (*message_hook)(UINT message, WPARAM wparam, LPARAM lparam) = nullptr;

  // Titles whose scene brings its own window procedure or main loop; null = the
  // shell's (shell_window_proc with proc_variant, shell_run_loop with loop_form).
  LRESULT(CALLBACK* window_proc)(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = nullptr;
  WPARAM (*run_loop)() = nullptr;  // returns the exit code (the last message's wParam)
};

extern const ShellTitle* shell_title;  // the running title

// ---------------------------------------------------------------- entry, loop

int shell_run_title(const ShellTitle* title);  // sets shell_title, calls shell_win_main
int shell_win_main(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

// The pieces a title's own entry or loop is built from.
WPARAM shell_run_loop();  // the title's loop form; returns the exit code
void shell_loop_reset();  // frequency query, previous count, flags cleared
void shell_frame_step();  // frame timing, speed factor, fast flag, start-delay step
void shell_read_display_refresh();

// ---------------------------------------------------------------- window and GL

int shell_create_window(const char* title, int width, int height, int bits, int fullscreen_flag);
void shell_kill_window();
void shell_resize_gl(int width, int height);
void shell_set_ortho_2d();

LRESULT CALLBACK shell_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int64_t scene_get_cursor_pos();  // client coordinates: y in the high half, x in the low

// ---------------------------------------------------------------- textures, dialogs, scene slots

void shell_create_textures();
void shell_free_scene();
void scene_noop();

INT_PTR CALLBACK shell_startup_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Picture dialogs (library shell_picture_dialogs):
// the retro dialog: the title's picture, "VSync" and "FullScreen" check boxes,
// "Retro!" and "or Die!", the title's jingle while it is open;
INT_PTR CALLBACK shell_retro_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// the same with "Remake!" and the picture rippling like water under the mouse;
INT_PTR CALLBACK shell_water_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// the plain dialog's options with "Remix", "Original" and "Cancel".
INT_PTR CALLBACK shell_remix_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

extern int play_original_tune;  // remix dialog: 0 = the XM remix, 1 = the original tune
