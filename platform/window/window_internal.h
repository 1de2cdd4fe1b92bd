// Internal records of the window layer: windows, classes, device contexts, the
// message queue and the hooks between the window code, the dialogs and the
// automation mode. Not for programs; tests and the GDI code may include it.
#pragma once
#include "user32.h"

#include <SDL.h>
#include <string>
#include <vector>

struct WinWindow;

// The one device context of a window (GetDC hands out its address).
struct WinDC {
  uint32_t magic;
  WinWindow* window;
};

struct WinClass {
  std::string name;  // compared without case
  WNDCLASSA wc;
  bool builtin;
};

enum WinControlKind { CONTROL_NONE, CONTROL_BUTTON, CONTROL_STATIC };

struct WinWindow {
  uint32_t magic;
  WNDPROC proc;
  std::string class_name;
  UINT class_style;
  WinControlKind control;
  WinWindow* parent;
  WinWindow* owner;  // a top-level window's owner (the parent given to CreateWindowExA)
  int id;  // control id (the menu argument of a child)
  DWORD style;
  DWORD ex_style;
  std::string text;
  // Window rectangle: screen coordinates for a top-level window, parent client
  // coordinates for a child. The client area starts frame_left/frame_top in.
  int x, y, width, height;
  int frame_left, frame_top, frame_right, frame_bottom;
  SDL_Window* sdl;
  uint32_t sdl_id;
  bool visible;
  bool minimised;
  bool fullscreen;
  bool destroyed;
  WinDC dc;
  // Controls.
  int check;        // BST_CHECKED or BST_UNCHECKED
  bool pressed;     // drawn pushed in
  HBITMAP image;    // STM_SETIMAGE
  HICON icon;       // an SS_ICON static's icon
  HICON icons[2];   // WM_SETICON: ICON_SMALL, ICON_BIG
  // What GDI drew on the window's device context: the client area as 32-bit
  // pixels 0x00RRGGBB, rows top-down; empty until something is drawn. A dialog
  // shows it in place of the control's own face.
  std::vector<uint32_t> painted;
  int painted_width, painted_height;
  // Dialogs.
  DLGPROC dialog_proc;
  bool dialog_ended;
  INT_PTR dialog_result;
  WinWindow* focus;  // the dialog's focused control
  bool dirty;        // needs drawing
  bool paint_pending;  // InvalidateRect: WM_PAINT at the next UpdateWindow
  LONG_PTR user_data;  // GWL_USERDATA
  std::vector<std::pair<std::string, HANDLE>> props;  // SetPropA
  HFONT font;          // WM_SETFONT
  bool gl_context;     // an OpenGL context has been current on it
  // An owned WS_POPUP with WS_EX_TOOLWINDOW and WS_EX_TOPMOST, as the
  // system's own menu windows are: shown as the desktop's popup menus are
  // (no frame, no task-bar entry, over its owner).
  bool popup_menu;
};

constexpr uint32_t WIN_WINDOW_MAGIC = 0x57494E44u;  // "WIND"
constexpr uint32_t WIN_DC_MAGIC = 0x57444320u;      // "WDC "

// ---- windows (window.cpp) ----
bool win_sdl_init();
// Whether the caller is the thread that owns the windows and their queue.
bool win_is_main_thread();
WinWindow* win_from_handle(HWND window);  // null for a stale or foreign handle
inline HWND win_handle(WinWindow* w) { return reinterpret_cast<HWND>(w); }
WinWindow* win_from_sdl_id(uint32_t id);
WinWindow* win_top_level(WinWindow* w);
const std::vector<WinWindow*>& win_all_windows();
// The top-level window the program draws in: the last one swapped, else the
// first non-dialog top-level window.
WinWindow* win_main_window();
void win_set_main_window(WinWindow* w);
// Screen position of the client area's top-left corner.
void win_client_origin(WinWindow* w, int* x, int* y);
// Moves the top-level window w so that its window rectangle starts at (x, y).
void win_place(WinWindow* w, int x, int y);
void win_frame_size(DWORD style, DWORD ex_style, int* left, int* top, int* right, int* bottom);
// Registers "BUTTON" and "STATIC" once.
void win_register_builtin_classes();
LRESULT CALLBACK win_button_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK win_static_proc(HWND, UINT, WPARAM, LPARAM);
// Cursor position in screen coordinates as the layer keeps it (automation and
// injected input move it; real mouse events too).
void win_set_cursor_screen(int x, int y);
POINT win_cursor_screen();  // the last known position, without asking the display
// Outside automation mode: the pointer where the desktop has it now (desktop
// coordinates) and the SDL flags of the buttons held; false in automation mode.
bool win_desktop_pointer(int* x, int* y, unsigned* buttons);
// Cursors (cursors.cpp): the program's RT_CURSOR resource (null when it has
// none or it is malformed), and the desktop pointer made of it (null for any
// other handle).
HCURSOR win_cursor_from_resource(LPCSTR name);
// Icons likewise: the program's RT_ICON resource (null when it has none or it
// is malformed), and the picture of a loaded icon or cursor (ARGB, rows
// top-down; null for a stand-in handle).
HICON win_icon_from_resource(LPCSTR name);
const uint32_t* win_icon_pixels(HICON icon, int* width, int* height);
// A top-level window's WM_SETICON icon with a picture (the big one, else the
// small one) as its desktop window's icon.
void win_show_window_icon(WinWindow* w);
SDL_Cursor* win_cursor_sdl(HCURSOR cursor);
// The cursor of the window's class (null when it has none).
HCURSOR win_class_cursor(WinWindow* w);

// ---- window device contexts (window_dc.cpp) ----
// The pixels behind a window's DC, made at the client size on first use
// (filled with the dialog face colour); false for anything but a window DC.
bool win_dc_pixels(HDC dc, uint32_t** pixels, int* width, int* height);
// GDI drew on the DC: its dialog is drawn again.
void win_dc_pixels_changed(HDC dc);

// Shows the picture GDI drew on a top-level window's DC as one presented
// frame (gdi_present.cpp).
void win_gdi_present(WinWindow* w);

// ---- message queue (messages.cpp) ----
// Posted messages are returned by PeekMessageA/GetMessageA; sent ones are
// delivered to their window procedure inside those calls, as the system does
// with activation, size and close notifications.
void win_post(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void win_send_later(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void win_drop_messages_of(WinWindow* w);
void win_kill_timers_of(WinWindow* w);
// Pumps SDL (and in automation mode the scripted input that is due) into the queue.
void win_pump_events();
// Mouse messages go to this window (a pressed control) until it is cleared.
void win_set_capture(WinWindow* w);
// Earliest due time (layer clock ns) of a timer, UINT64_MAX when none.
uint64_t win_next_timer_due();
void win_key_state_set(int vk, bool down);
bool win_key_state_down(int vk);
// The left mouse button is held (the scripted one in automation mode).
bool win_left_button_held();

// ---- window drag (drag.cpp) ----
// WM_SYSCOMMAND SC_MOVE from the mouse: the window's top level follows the
// pointer while the left button is held. False when it cannot be dragged
// (full screen, minimised, or the button is already up).
bool win_drag_begin(HWND window);
bool win_drag_active();
// While w is dragged: the client origin it had when the drag began.
bool win_drag_origin(WinWindow* w, int* x, int* y);
// A queued message the drag takes instead of the window (the pointer's moves
// and the button's release over the dragged window).
bool win_drag_takes(const MSG& m);

// ---- SDL event translation (sdl_messages.cpp) ----
struct WinMessage {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool sent;  // delivered as a sent message (not returned by PeekMessageA)
};
// Windows virtual-key code, set-1 scan code and extended flag of an SDL key.
struct WinKey {
  int vk;
  int scan;
  bool extended;
};
WinKey win_key_from_sdl(SDL_Scancode scancode, bool numlock);
// What the translation of one SDL event needs to know of the state around it.
struct WinEventContext {
  bool alt, shift, control;  // modifier keys held
  bool numlock;
  bool key_was_down;         // the key of a key event is already down (auto-repeat)
  bool minimised;            // the window is minimised
  int buttons;               // MK_ flags of the mouse buttons held before the event
  int screen_x, screen_y;    // cursor in screen coordinates (WM_MOUSEWHEEL)
  int client_width, client_height;
};
// The messages one SDL event becomes for the window it belongs to (client
// coordinates); returns how many were written (at most max).
int win_messages_from_sdl_event(const SDL_Event& event, const WinEventContext& context,
                                WinMessage* out, int max);
// The character TranslateMessage makes of a key with the given shift state
// (0: none).
int win_char_from_vk(int vk, bool shift, bool caps);
// MK_* flags of the mouse buttons held (SDL button mask).
LPARAM win_key_lparam(int scan, bool extended, bool alt, bool was_down, bool up);

// ---- popup menus (menu.cpp) ----
// Where a popup of width x height goes for the point (x, y) on the screen.
POINT win_popup_place(int x, int y, int width, int height, const RECT& screen);
// The open popup, when the X window named is the one that takes the
// desktop's presses outside it; null otherwise.
WinWindow* win_popup_menu_catching(unsigned long x_window);
// A button pressed anywhere but on the open popup (on another window, or
// outside it on the desktop): the popup ends and the press goes no further.
bool win_popup_menu_press_outside(WinWindow* popup, const MSG& m);

// ---- dialogs (dialog.cpp, dialog_draw.cpp) ----
// The layer's own 5 x 7 font, drawn bold (each set pixel also to its right)
// in cells of 7 x 7: the rows of a character's glyph, bit 4 the left column
// ('?' for characters outside ' ' to '~').
constexpr int WIN_GLYPH_ROWS = 7, WIN_GLYPH_CELL = 7;
const unsigned char* win_system_glyph(unsigned char ch);
bool win_is_dialog(WinWindow* w);
void win_dialog_invalidate(WinWindow* w);  // the window or its dialog needs drawing
void win_dialog_draw(WinWindow* dialog);
// The last picture drawn of a dialog's client area (ARGB rows top-down).
const uint32_t* win_dialog_pixels(int* width, int* height);
// Clicks a control as a user would: its own behaviour (check marks) and then
// WM_COMMAND BN_CLICKED to its dialog.
void win_click_control(WinWindow* control);
// The sibling controls of a control's WS_GROUP group, in creation order.
std::vector<WinWindow*> win_control_group(WinWindow* control);

// ---- automation (platform/automation/) ----
// Called at every SwapBuffers: before presenting (screenshots) and after the
// clock has moved (input, close).
void automation_before_present(WinWindow* w, int frame);
void automation_after_present(WinWindow* w, int frame);
// Posts the scripted input due before the next frame; called by the message
// pump. idle: the queue is empty and the program presents no frames (a
// minimised window), so the next batch is released without waiting.
bool automation_pump(bool idle);  // true when it posted something
// Virtual time at which the next scripted batch (or the close) is due while
// the program presents no frames: when its frame would have come had frames
// gone on at the automation rate since the last one. UINT64_MAX when nothing
// is left.
uint64_t automation_idle_due_ns();
// The scripted answer of a message box of the given type.
int automation_msgbox_answer(UINT type);
// The next scripted dialog click; false when the script has run out.
bool automation_next_dialog_click(int* id);
// Writes rows of RGB pixels (top row first) as a PNG; false on failure.
bool automation_write_png(const char* path, const unsigned char* rgb, int width, int height);
// Frames presented so far, through SwapBuffers or a GDI window's paint.
int wgl_frames_presented();
// One more frame was presented; returns the new count.
int wgl_count_frame();
// The pixels the program drew in w's client area as RGB rows, bottom row
// first: the back buffer of a window, the frame of a full-screen one. False
// when there is nothing to read.
bool wgl_read_client(WinWindow* w, std::vector<unsigned char>* rgb, int* width, int* height);
// w went in or out of full screen: the current context draws where w now shows.
void wgl_window_mode_changed(WinWindow* w);

// ---- display modes (display.cpp) ----
// Makes w a full-screen window when a mode is set and w is a top-level popup
// (not a dialog): it covers the desktop and shows the mode's screen scaled.
void display_apply_to_window(WinWindow* w);
struct PresentPlace;
// Where the client area of the full-screen window w lands on its SDL window's
// framebuffer of target_width x target_height pixels.
void display_frame_place(WinWindow* w, int target_width, int target_height, PresentPlace* where);
// A point of w's SDL window (its own coordinates) as a client point of w; the
// same point unless w is in full screen.
void display_window_to_client(WinWindow* w, int* x, int* y);
// Desktop coordinates and the screen coordinates the program sees (those of
// the mode it set; the same while none is set).
void display_desktop_to_screen(int* x, int* y);
void display_screen_to_desktop(int* x, int* y);
