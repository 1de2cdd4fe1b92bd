// A desktop of a test's own, as a user meets one: a private X server
// (PrivateX) with a window manager (openbox), programs started on it outside
// automation mode, input made through XTest as a user's hand makes it, and
// what the X server knows of the programs' windows: where they are, what
// kind they are, what they show and how often it changes. Link the test with
// X11, Xtst and Xdamage.
#pragma once

#include "screen_grab.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace x_desktop {

inline double now_seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// Looks every 20 ms whether `done` holds, for up to `seconds`.
inline bool wait_until(double seconds, const std::function<bool()>& done) {
  double end = now_seconds() + seconds;
  for (;;) {
    if (done()) return true;
    if (now_seconds() > end) return false;
    usleep(20000);
  }
}

inline std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A program started on the desktop in a process group of its own, its
// standard output and error going to files. Ended (killed) with the record
// unless it ended itself.
struct Program {
  pid_t pid = 0;
  int exit_code = -1;  // once ended: its exit code, -1 when a signal ended it
  std::string out_path, err_path;

  std::string out() const { return read_text(out_path); }
  std::string err() const { return read_text(err_path); }
  bool running() {
    if (!pid) return false;
    int status;
    if (waitpid(pid, &status, WNOHANG) != pid) return true;
    exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid = 0;
    return false;
  }
  // True once its standard output holds `text`; false when it ended first
  // (or the time ran out).
  bool wait_output(const std::string& text, double seconds) {
    return wait_until(seconds, [&] { return out().find(text) != std::string::npos || !running(); }) &&
           out().find(text) != std::string::npos;
  }
  bool wait_exit(double seconds) {
    return wait_until(seconds, [&] { return !running(); });
  }
  ~Program() {
    if (pid) end_process_group(pid);
  }
};

// Where a window's area lies on the screen.
struct Place {
  Window id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

class Desktop {
 public:
  // The server and the window manager, once the manager has taken the screen.
  bool start() {
    // Windows come and go while a test looks at them: a request about one
    // that has just gone is no fault of the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (!server_.start()) return false;
    display_ = XOpenDisplay(server_.display.c_str());
    if (!display_) return false;
    wm_ = start_process_group("DISPLAY=" + server_.display + " exec openbox --sm-disable >/dev/null 2>&1");
    if (!wm_) return false;
    int event, error, major, minor;
    if (!XDamageQueryExtension(display_, &damage_event_, &error) ||
        !XTestQueryExtension(display_, &event, &error, &major, &minor))
      return false;
    if (!wait_until(10.0, [&] { return !ids(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK").empty(); }))
      return false;
    // The manager says it has the screen before it has read its theme and
    // begun to map windows (on a new machine's first start, under load, that
    // can take many seconds), and a map request that comes in between is
    // lost. A window of our own, asked again every half second until the
    // manager maps it, says when it does, so that no test's first program
    // is lost.
    Window ready = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 16, 16, 0, 0, 0);
    XStoreName(display_, ready, "desktop ready");
    double asked = 0;
    bool mapped = wait_until(60.0, [&] {
      if (viewable(ready)) return true;
      if (now_seconds() - asked >= 0.5) {
        XMapWindow(display_, ready);
        XFlush(display_);
        asked = now_seconds();
      }
      return false;
    });
    XDestroyWindow(display_, ready);
    XFlush(display_);
    return mapped;
  }
  ~Desktop() {
    if (display_) XCloseDisplay(display_);
    if (wm_) end_process_group(wm_);
  }
  Display* display() const { return display_; }

  // Starts `command` (a shell command line) with this desktop as its
  // display, without a sound device, its runtime folder `runtime_dir`;
  // `files` is the path its .out and .err files begin with.
  bool run(Program* p, const std::string& command, const std::string& runtime_dir, const std::string& files) {
    p->out_path = files + ".out";
    p->err_path = files + ".err";
    std::remove(p->out_path.c_str());
    std::remove(p->err_path.c_str());
    p->pid = start_process_group("mkdir -p '" + runtime_dir + "' && DISPLAY=" + server_.display +
                                 " SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR='" + runtime_dir + "' exec " + command +
                                 " >'" + p->out_path + "' 2>'" + p->err_path + "'");
    return p->pid != 0;
  }

  // ---- windows ----

  Place place(Window w) {
    Place p;
    XWindowAttributes a;
    Window child;
    if (!w || !XGetWindowAttributes(display_, w, &a)) return p;
    if (!XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &p.x, &p.y, &child)) return p;
    p.id = w;
    p.width = a.width;
    p.height = a.height;
    return p;
  }

  bool viewable(Window w) {
    XWindowAttributes a;
    return w && XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable;
  }

  // The window's title: _NET_WM_NAME (UTF-8), else WM_NAME.
  std::string title(Window w) {
    std::string t = text(w, "_NET_WM_NAME");
    return t.empty() ? text(w, "WM_NAME") : t;
  }

  // A property of 8-bit items (a text) as it stands.
  std::string text(Window w, const char* property) {
    std::vector<char> t = items<char>(w, property, 8);
    return std::string(t.begin(), t.end());
  }

  // The first viewable window (the root's children and theirs, as the
  // window manager frames them) that `match` takes.
  Window find(const std::function<bool(Window)>& match) { return find_below(DefaultRootWindow(display_), match, 3); }

  // The viewable window called `name` of width x height (0: any size), within `seconds`.
  Place wait_window(const std::string& name, double seconds, int width = 0, int height = 0) {
    Window found = 0;
    wait_until(seconds, [&] {
      found = find([&](Window w) {
        if (title(w) != name) return false;
        Place p = place(w);
        return (!width || p.width == width) && (!height || p.height == height);
      });
      return found != 0;
    });
    return place(found);
  }

  // Whether w is gone from the screen within `seconds`.
  bool wait_gone(Window w, double seconds) {
    return wait_until(seconds, [&] { return !viewable(w); });
  }

  // The deepest window under the pointer.
  Window under_pointer() {
    Window w = DefaultRootWindow(display_), root, child;
    int rx, ry, x, y;
    unsigned mask;
    while (XQueryPointer(display_, w, &root, &child, &rx, &ry, &x, &y, &mask) && child) w = child;
    return w;
  }

  // Whether w has the keyboard (the focus is w or a window inside it)
  // within `seconds`. Keys go where the window manager put the focus, which
  // it gives a new window a moment after mapping it: a hand types once the
  // window shows it has the keyboard.
  bool wait_focus(Window w, double seconds) {
    return wait_until(seconds, [&] {
      Window focus = 0;
      int revert = 0;
      XGetInputFocus(display_, &focus, &revert);
      for (Window f = focus; f && f != PointerRoot && f != DefaultRootWindow(display_);) {
        if (f == w) return true;
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, f, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        f = parent;
      }
      return false;
    });
  }

  // ---- what the window manager and the programs say of a window ----

  Atom atom(const char* name) { return XInternAtom(display_, name, False); }

  // A property of 32-bit items (atoms, windows) as a list.
  std::vector<unsigned long> ids(Window w, const char* property) { return items<unsigned long>(w, property, 32); }

  // A property's items when they are of `format` bits (Xlib hands 32-bit
  // items out as longs); none otherwise.
  template <typename T>
  std::vector<T> items(Window w, const char* property, int format) {
    std::vector<T> list;
    Atom type;
    int got = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, w, atom(property), 0, 1024, False, AnyPropertyType, &type, &got, &count, &rest,
                           &data) == Success &&
        data && got == format) {
      const T* first = reinterpret_cast<const T*>(data);
      list.assign(first, first + count);
    }
    if (data) XFree(data);
    return list;
  }

  bool has_atom(Window w, const char* property, const char* value) {
    for (unsigned long a : ids(w, property))
      if (a == atom(value)) return true;
    return false;
  }

  Window transient_for(Window w) {
    Window owner = 0;
    return XGetTransientForHint(display_, w, &owner) ? owner : 0;
  }

  bool override_redirect(Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(display_, w, &a) && a.override_redirect;
  }

  // Whether the window manager lists w among the windows a task bar shows.
  bool managed(Window w) {
    for (unsigned long c : ids(DefaultRootWindow(display_), "_NET_CLIENT_LIST"))
      if (c == w) return true;
    return false;
  }

  // ---- input, as a user's hand makes it ----

  // The pointer to (x, y) as a device's motion would take it.
  void move(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
  }
  // The pointer put at (x, y) as xdotool and remote desktops put it: a warp,
  // no device motion at all.
  void warp(int x, int y) {
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, x, y);
    XSync(display_, False);
  }
  void button(int b, bool down) {
    XTestFakeButtonEvent(display_, (unsigned)b, down ? True : False, CurrentTime);
    XSync(display_, False);
  }
  // A press and release where the pointer is, taken by the desktop before
  // the pointer moves on: the window manager holds the pointer while it looks
  // at a press (and passes it on), and a motion made meanwhile would come
  // before the release.
  void click(int b) {
    button(b, true);
    button(b, false);
    settle();
  }
  // Waits until nobody holds the pointer (up to 20 s).
  bool settle() {
    return wait_until(20.0, [&] {
      Window root = DefaultRootWindow(display_);
      if (XGrabPointer(display_, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) !=
          GrabSuccess)
        return false;
      XUngrabPointer(display_, CurrentTime);
      XSync(display_, False);
      return true;
    });
  }
  void key(KeySym k, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, k), down ? True : False, CurrentTime);
    XSync(display_, False);
  }

  // The window manager closes w, as its close button does (a pager's request).
  void close(Window w) {
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = atom("_NET_CLOSE_WINDOW");
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(display_, False);
  }

  // ---- what the screen shows ----

  // The frames w presents in `seconds` from the next one (waited for up to
  // 20 s): its content changes as the server reports them, each drawing
  // operation one (a swap or a blit draws the whole window in one); -1 when
  // none comes.
  int count_frames(Window w, double seconds) {
    Damage damage = XDamageCreate(display_, w, XDamageReportRawRectangles);
    XSync(display_, False);
    int frames = -1;
    double end = now_seconds() + 20.0;
    pollfd p{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
      while (XPending(display_)) {
        XEvent e;
        XNextEvent(display_, &e);
        if (e.type != damage_event_ + XDamageNotify || reinterpret_cast<XDamageNotifyEvent*>(&e)->more) continue;
        if (frames < 0) end = now_seconds() + seconds;  // the first: the count starts
        ++frames;
      }
      double left = end - now_seconds();
      if (left <= 0) break;
      poll(&p, 1, (int)(left * 1000) + 1);
    }
    XDamageDestroy(display_, damage);
    XSync(display_, False);
    return frames;
  }

  // The pixels of a rectangle of the screen as 0xRRGGBB, rows top-down.
  std::vector<uint32_t> pixels(int x, int y, int width, int height) {
    std::vector<uint32_t> out;
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, (unsigned)width, (unsigned)height,
                              AllPlanes, ZPixmap);
    if (!image) return out;
    out.reserve((size_t)width * height);
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col) out.push_back((uint32_t)XGetPixel(image, col, row) & 0xFFFFFFu);
    XDestroyImage(image);
    return out;
  }

 private:
  Window find_below(Window parent, const std::function<bool(Window)>& match, int depth) {
    Window root, up, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display_, parent, &root, &up, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      if (viewable(children[i]) && match(children[i])) found = children[i];
      if (!found && depth > 1) found = find_below(children[i], match, depth - 1);
    }
    if (children) XFree(children);
    return found;
  }

  PrivateX server_;
  Display* display_ = nullptr;
  pid_t wm_ = 0;
  int damage_event_ = 0;
};

}  // namespace x_desktop
