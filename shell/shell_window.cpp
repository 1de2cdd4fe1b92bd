// The title's one window with its OpenGL context: creation with the full-screen
// mode switch and every failure box, release in a fixed order, GL set-up and the
// 2D drawing space.
#include "shell_internal.h"
#include "win32.h"

// Builds the window and its GL context step by step and takes them down again. shell_create_window
// stores each handle in shell_state as soon as it has it, so shell_kill_window can serve both as
// the normal release and as the clean-up after a failed step. The global fullscreen tells the
// release whether the display mode must be restored. The size has to be stored by shell_resize_gl
// before shell_init_gl runs, because the 2D projection is made from it.
static const char SHELL_CLASS_NAME[] = "BrimelClass";
static const char SHELL_ERROR_CAPTION[] = "ERROR";
static const char SHELL_SHUTDOWN_CAPTION[] = "SHUTDOWN ERROR";

static const PIXELFORMATDESCRIPTOR pixel_format = {
    40, 1, PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER, PFD_TYPE_RGBA,
    32,                  // colour bits
    0, 0, 0, 0, 0, 0,    // colour bits and shifts ignored
    0, 0,                // no alpha
    0, 0, 0, 0, 0,       // no accumulation
    16,                  // depth bits
    0, 0,                // no stencil, no auxiliary buffers
    PFD_MAIN_PLANE, 0, 0, 0, 0};

static unsigned shell_window_flags() { return shell_title ? shell_title->window_flags : 0u; }

static void shell_shutdown_box(const char* text) {
  MessageBoxA(NULL, text, SHELL_SHUTDOWN_CAPTION, MB_OK | MB_ICONINFORMATION);
}

// Releases in the reverse order of creation: context, device context, window, class. Handles that
// are null are skipped, so it also works on a half-made window.
void shell_kill_window() {
  ShellState& w = shell_state;
  if (fullscreen) {
    // A null mode returns the display to the settings stored in the registry.
    ChangeDisplaySettingsA(NULL, 0);
    ShowCursor(TRUE);
  }
  if (w.gl_context) {
    if (!wglMakeCurrent(NULL, NULL)) shell_shutdown_box("Release Of DC And RC Failed.");
    if (!wglDeleteContext(w.gl_context)) shell_shutdown_box("Release Rendering Context Failed.");
    w.gl_context = NULL;
  }
  if (w.device_context && !ReleaseDC(w.window_handle, w.device_context)) {
    shell_shutdown_box("Release Device Context Failed.");
  }
  // Cleared even after a failed release, so a later call does not try the same handle again.
  w.device_context = NULL;
  if (w.window_handle && !DestroyWindow(w.window_handle)) {
    shell_shutdown_box("Could Not Release hWnd.");
  }
  w.window_handle = NULL;
  // Windows refuses to unregister a class while a window of it exists, so this follows
  // DestroyWindow.
  if (!UnregisterClassA(SHELL_CLASS_NAME, w.app_instance)) {
    shell_shutdown_box("Could Not Unregister Class.");
    w.app_instance = NULL;
  }
}

// A creation step failed: release what exists, then show why.
static int shell_create_failed(const char* text) {
  // The release comes first so that the message box appears on the normal desktop and not in the
  // full-screen mode.
  shell_kill_window();
  MessageBoxA(NULL, text, SHELL_ERROR_CAPTION, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

int shell_create_window(const char* title, int width, int height, int bits, int fullscreen_flag) {
  ShellState& w = shell_state;
  unsigned flags = shell_window_flags();
  int screen_width = GetSystemMetrics(SM_CXSCREEN);
  int screen_height = GetSystemMetrics(SM_CYSCREEN);
  // GetSystemMetrics returns 0 on failure; the shell's own window size then stands in for the
  // screen.
  if (screen_width == 0) screen_width = window_width;
  if (screen_height == 0) screen_height = window_height;

  // Set before anything can fail, because shell_kill_window reads it. It may still fall back to 0
  // below.
  fullscreen = fullscreen_flag;
  w.app_instance = GetModuleHandleA(NULL);

  WNDCLASSA wc = {};
  // CS_OWNDC gives the window one private device context for its whole life, which keeps the pixel
  // format and GL context attached to it.
  wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = shell_title && shell_title->window_proc ? shell_title->window_proc : shell_window_proc;
  wc.hInstance = w.app_instance;
  wc.hIcon = LoadIconA(w.app_instance, MAKEINTRESOURCEA(0x66));
  wc.hCursor = (flags & SHELL_WINDOW_ARROW_CURSOR) ? LoadCursorA(NULL, IDC_ARROW)
                                                   : LoadCursorA(w.app_instance, MAKEINTRESOURCEA(0x65));
  wc.lpszClassName = SHELL_CLASS_NAME;
  if (!RegisterClassA(&wc)) {
    MessageBoxA(NULL, "Failed To Register The Window Class.", SHELL_ERROR_CAPTION,
                MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }

  if (fullscreen) {
    DEVMODEA mode = {};
    mode.dmSize = 148;
    mode.dmPelsWidth = (DWORD)width;
    mode.dmPelsHeight = (DWORD)height;
    mode.dmBitsPerPel = (DWORD)bits;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    // With vsync the mode is requested at 60 Hz and that rate is recorded; otherwise the frequency
    // field is not marked as set and display_refresh is left alone.
    if (vsync) {
      mode.dmDisplayFrequency = 60;
      mode.dmFields |= DM_DISPLAYFREQUENCY;
      display_refresh = 60;
    }
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
      const char* question = shell_title && shell_title->question_caption ? shell_title->question_caption
                                                                         : "Tavo GL";
      if (MessageBoxA(NULL,
                      "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use "
                      "Windowed Mode Instead?",
                      question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
        // From here on the window is created as a windowed one, and the release will not try to
        // restore a mode.
        fullscreen = 0;
      } else {
        MessageBoxA(NULL, "Program Will Now Close.", SHELL_ERROR_CAPTION, MB_OK | MB_ICONSTOP);
        return 0;
      }
    }
  }

  DWORD ex_style, style;
  int x, y;
  if (fullscreen) {
    ex_style = WS_EX_APPWINDOW;
    style = (flags & SHELL_WINDOW_NO_BORDER) ? WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN : WS_POPUP;
    x = 0;
    y = 0;
  } else {
    ex_style = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
    style = (flags & SHELL_WINDOW_NO_BORDER) ? WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN : WS_POPUP | WS_BORDER;
    // Centres the requested size: 640 x 480 on a 1920 x 1080 screen starts at 640, 300.
    x = (screen_width - width) / 2;
    y = (screen_height - height) / 2;
  }
  if (flags & SHELL_WINDOW_MINIMIZE_BOX) style |= WS_MINIMIZEBOX;
  ShowCursor(FALSE);

  RECT rect = {0, 0, width, height};
  AdjustWindowRectEx(&rect, style, FALSE, ex_style);
  int create_width = width, create_height = height;
  // With this flag the window grows so that its client area has the requested size. Without it the
  // request is the outer size, and a border takes its pixels from the client area.
  if (flags & SHELL_WINDOW_ADJUST_RECT) {
    create_width = rect.right - rect.left;
    create_height = rect.bottom - rect.top;
  }

  w.window_handle = CreateWindowExA(ex_style, SHELL_CLASS_NAME, title, style | WS_VISIBLE, x, y, create_width,
                                    create_height, NULL, NULL, w.app_instance, NULL);
  if (!w.window_handle) return shell_create_failed("Window Creation Error.");
  w.device_context = GetDC(w.window_handle);
  if (!w.device_context) return shell_create_failed("Can't Create A GL Device Context.");
  // The pixel format must be set before wglCreateContext, and a window's format can be set just
  // once.
  int format = ChoosePixelFormat(w.device_context, &pixel_format);
  if (!format) return shell_create_failed("Can't Find A Suitable PixelFormat.");
  if (!SetPixelFormat(w.device_context, format, &pixel_format))
    return shell_create_failed("Can't Set The PixelFormat.");
  w.gl_context = wglCreateContext(w.device_context);
  if (!w.gl_context) return shell_create_failed("Can't Create A GL Rendering Context.");
  if (!wglMakeCurrent(w.device_context, w.gl_context))
    return shell_create_failed("Can't Activate The GL Rendering Context.");

  ShowWindow(w.window_handle, SW_SHOW);
  SetForegroundWindow(w.window_handle);
  SetFocus(w.window_handle);
  // The context is current by now, as the GL calls in here and in shell_init_gl require.
  shell_resize_gl(width, height);
  if (!shell_init_gl()) return shell_create_failed("Initialization Failed.");
  return 1;
}

void shell_resize_gl(int width, int height) {
  // Keeps the aspect ratio below from dividing by 0 when the window has no height.
  if (height == 0) height = 1;
  shell_state.client_width = width;
  shell_state.client_height = height;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // This perspective holds for titles with SHELL_WINDOW_NO_ORTHO; for the others shell_init_gl
  // replaces it with the 2D space.
  gluPerspective(45.0, (GLdouble)width / (GLdouble)height, 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

int shell_init_gl() {
  const float* clear = shell_title ? shell_title->clear_colour : NULL;
  glShadeModel(GL_SMOOTH);
  if (clear)
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
  else
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  if (!(shell_window_flags() & SHELL_WINDOW_NO_ORTHO)) shell_set_ortho_2d();
  return 1;
}

// Maps one unit to one pixel with the origin at the top left and y downwards, from the size last
// stored by shell_resize_gl. It returns with the projection matrix selected, so a caller that
// wants the modelview matrix must select it.
void shell_set_ortho_2d() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The eye sits at z = 1, so drawing at z = 0 is 1 unit away, inside the 0.1 to 2.0 range; what
  // shows runs from z = 0.9 down to -1.
  gluLookAt(0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, (GLdouble)shell_state.client_width, (GLdouble)shell_state.client_height, 0.0, 0.1, 2.0);
}
