// The water of the water start-up dialog: two height maps over the picture,
// drops where the mouse goes, a 5 ms thread timer that renders the refracted
// picture and updates the waves, and the copy onto the picture control.
#include <cstdlib>
#include <cstring>

#include "gdi32.h"
#include "shell_internal.h"
#include "shell_water.h"
#include "win32.h"

// Simulates waves on a pair of height maps and shows a picture refracted through them.
// shell_water_start builds the buffers in this one global record and starts a timer; each tick
// then steps the water and copies the frame to the control. Mouse messages feed in drops or switch
// the waves off. The timer callback and the dialog messages arrive on the same thread, so the
// record needs no lock. Failed starts and a vanished control both end in shell_water_free.
ShellWater shell_water = {0, 0, {nullptr, nullptr}, 0, 1, 5, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0};

static const int SHELL_WATER_PICTURE = 0x67;
static const UINT SHELL_WATER_PERIOD_MS = 5;

// A 32-bit bottom-up DIB section of width x height in a new memory DC.
static int shell_water_make_dib(int width, int height, HDC* dc, HBITMAP* bitmap, HGDIOBJ* old, DWORD** bits) {
  BITMAPINFO info;
  memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  *bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (!*bitmap) return 0;
  *dc = CreateCompatibleDC(nullptr);
  // The bitmap stays in the caller's field on this failure; shell_water_start clears it up through
  // shell_water_free.
  if (!*dc) return 0;
  *old = SelectObject(*dc, *bitmap);
  *bits = (DWORD*)pixels;
  return 1;
}

static void shell_water_release_dc(HDC* dc, HBITMAP* bitmap, HGDIOBJ* old) {
  // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
  if (*dc && *old) SelectObject(*dc, *old);
  if (*bitmap) DeleteObject(*bitmap);
  if (*dc) DeleteDC(*dc);
  *dc = nullptr;
  *bitmap = nullptr;
  *old = nullptr;
}

// Works from any half-built state: each handle is tested before release and cleared after it, so a
// second call does nothing more.
void shell_water_free() {
  ShellWater& w = shell_water;
  if (w.timer) KillTimer(nullptr, w.timer);
  w.timer = 0;
  shell_water_release_dc(&w.frame_dc, &w.frame_bitmap, &w.frame_old);
  shell_water_release_dc(&w.picture_dc, &w.picture_bitmap, &w.picture_old);
  shell_water_release_dc(&w.source_dc, &w.source_bitmap, &w.source_old);
  // The pixels belonged to the DIB sections just deleted, so these pointers are dropped and not
  // freed.
  w.frame = nullptr;
  w.source = nullptr;
  for (int i = 0; i < 2; i++) {
    free(w.maps[i]);
    w.maps[i] = nullptr;
  }
  // ReleaseDC needs the window handle, so control is cleared after this.
  if (w.control_dc) ReleaseDC(w.control, w.control_dc);
  w.control_dc = nullptr;
  w.control = nullptr;
  w.running = 0;
}

// Leaves partly made buffers in place on failure. Call shell_water_free before using it again,
// because the old handles are overwritten.
int shell_water_make_buffers(int width, int height) {
  ShellWater& w = shell_water;
  // The upper limit keeps width * height within int: 4096 x 4096 is 16,777,216 cells.
  if (width < 1 || height < 1 || width > 4096 || height > 4096) return 0;
  w.width = width;
  w.height = height;
  if (!shell_water_make_dib(width, height, &w.frame_dc, &w.frame_bitmap, &w.frame_old, &w.frame)) return 0;
  if (!shell_water_make_dib(width, height, &w.source_dc, &w.source_bitmap, &w.source_old, &w.source)) return 0;
  for (int i = 0; i < 2; i++) {
    // Zeroed heights mean the water starts flat.
    w.maps[i] = (int*)calloc((size_t)width * height, sizeof(int));
    if (!w.maps[i]) return 0;
  }
  w.current = 0;
  return 1;
}

int shell_water_start(HWND picture) {
  ShellWater& w = shell_water;
  if (w.running) return 1;
  w.control = picture;
  w.control_dc = GetDC(picture);
  RECT client;
  if (!w.control_dc || !GetClientRect(picture, &client) ||
      !shell_water_make_buffers(client.right - client.left, client.bottom - client.top)) {
    shell_water_free();
    return 0;
  }
  // The title's picture, stretched over the whole control.
  int id = shell_title && shell_title->dialog_picture ? shell_title->dialog_picture : SHELL_WATER_PICTURE;
  w.picture_bitmap =
      (HBITMAP)LoadImageA(shell_state.app_instance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  BITMAP size;
  w.picture_dc = w.picture_bitmap ? CreateCompatibleDC(w.control_dc) : nullptr;
  if (!w.picture_dc || GetObjectA(w.picture_bitmap, sizeof size, &size) != (int)sizeof size) {
    shell_water_free();
    return 0;
  }
  w.picture_old = SelectObject(w.picture_dc, w.picture_bitmap);
  int picture_height = size.bmHeight < 0 ? -(int)size.bmHeight : (int)size.bmHeight;
  StretchBlt(w.source_dc, 0, 0, w.width, w.height, w.picture_dc, 0, 0, (int)size.bmWidth, picture_height, SRCCOPY);
  // With no window the timer gets its id from SetTimer, and the callback runs when the thread's
  // message loop dispatches WM_TIMER.
  w.timer = SetTimer(nullptr, 0, SHELL_WATER_PERIOD_MS, shell_water_timer_proc);
  if (!w.timer) {
    shell_water_free();
    return 0;
  }
  w.water_on = 1;
  w.running = 1;
  return 1;
}

static int shell_water_clamp(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

void shell_water_step() {
  ShellWater& w = shell_water;
  int width = w.width, height = w.height, total = width * height;
  // The drawing reads maps[0] on each step, whichever map is written next.
  const int* h = w.maps[0];
  // The picture seen through the water: each pixel looks at the picture
  // shifted by the slope under it and darkened or lightened by it.
  for (int row = 1; row < height - 1; row++)
    for (int column = 1; column < width - 1; column++) {
      int p = row * width + column;
      // With heights 80 here, 40 to the right and 64 one row on, d is 40 and the source lies 2
      // rows and 5 columns away. Each channel then loses 40: 200 becomes 160, and 30 is clamped to
      // 0.
      int d = h[p] - h[p + 1];
      int src = p + ((h[p] - h[p + width]) >> 3) * width + (d >> 3);
      // A source outside the picture leaves the pixel as the last frame had it.
      if (src <= 0 || src >= total) continue;
      DWORD c = w.source[src];
      int r = shell_water_clamp((int)((c >> 16) & 0xFF) - d);
      int g = shell_water_clamp((int)((c >> 8) & 0xFF) - d);
      int b = shell_water_clamp((int)(c & 0xFF) - d);
      w.frame[p] = (DWORD)r << 16 | (DWORD)g << 8 | (DWORD)b;
    }
  // The waves move on: the next map from the other, damped.
  int* next = w.maps[w.current];
  const int* s = w.maps[1 - w.current];
  for (int row = 1; row < height - 1; row++)
    for (int column = 1; column < width - 1; column++) {
      int p = row * width + column;
      // The eight neighbours over 4 give twice their average, from which the height two steps back
      // is subtracted. Neighbours at 100 and an old height of 80 give 200 - 80 = 120, and damping
      // by 120 >> 5 = 3 leaves 117.
      int sum = s[p - 1] + s[p + 1] + s[p - width] + s[p + width] + s[p - width - 1] + s[p - width + 1] +
                s[p + width - 1] + s[p + width + 1];
      int v = (sum >> 2) - next[p];
      // The map is updated in place; no other cell of it is read, so the scan order does not
      // matter.
      next[p] = v - (v >> w.damping_shift);
    }
  w.current = 1 - w.current;
}

// Adds strength to the cells inside a circle of the map written next. The next step subtracts that
// map, so on still water 50 turns into -50 and, after damping, -48.
void shell_water_drop(int x, int y, int radius, int strength) {
  ShellWater& w = shell_water;
  int* map = w.maps[w.current];
  if (!map) return;
  for (int i = -radius; i <= radius; i++)
    for (int j = -radius; j <= radius; j++) {
      // The rim is excluded: with radius 5 the offset 3, 4 gives 25 and is skipped, while 2, 4
      // gives 20 and counts.
      if (i * i + j * j >= radius * radius) continue;
      int column = x + j, row = y + i;
      // The border cells stay at 0, because the step reads them as neighbours but does not update
      // them.
      if (column < 1 || column > w.width - 2 || row < 1 || row > w.height - 2) continue;
      map[row * w.width + column] += strength;
    }
}

void CALLBACK shell_water_timer_proc(HWND, UINT, UINT_PTR, DWORD) {
  ShellWater& w = shell_water;
  // The timer is not tied to the dialog and can fire after the control is gone; this is where the
  // water is then released.
  if (!IsWindow(w.control)) {
    shell_water_free();
    return;
  }
  if (w.water_on) {
    shell_water_step();
  } else {
    // Flattens both maps, so no old wave returns when the water is switched on again. The frame is
    // not redrawn meanwhile, and the copy below repeats the last one.
    for (int i = 0; i < 2; i++) memset(w.maps[i], 0, (size_t)w.width * w.height * sizeof(int));
  }
  BITMAPINFO info;
  memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w.width;
  info.bmiHeader.biHeight = w.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(w.control_dc, 0, 0, (DWORD)w.width, (DWORD)w.height, 0, 0, 0, (UINT)w.height, w.frame, &info,
                    DIB_RGB_COLORS);
}

INT_PTR shell_water_mouse(HWND dialog, UINT message, LPARAM lparam) {
  ShellWater& w = shell_water;
  switch (message) {
    // A static control without SS_NOTIFY lets mouse hits through to its parent, so these messages
    // reach the dialog with dialog coordinates.
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: {
      POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ClientToScreen(dialog, &point);
      RECT rect;
      if (w.running && GetWindowRect(w.control, &rect) && point.x >= rect.left && point.x < rect.right &&
          point.y >= rect.top && point.y < rect.bottom) {
        // Rows count from the bottom in the bottom-up maps, so y is measured from the lower edge:
        // a point 10 pixels above it gives row 10.
        int x = point.x - rect.left, y = rect.bottom - point.y;
        if (message == WM_MOUSEMOVE)
          shell_water_drop(x, y, 5, 50);
        else
          shell_water_drop(x, y, 50, 500);
      }
      return 1;
    }
    case WM_LBUTTONUP:
      return 1;
    case WM_RBUTTONDOWN:
      w.water_on = 0;
      return 0;
    case WM_RBUTTONUP:
      w.water_on = 1;
      return 0;
    default:
      return 0;
  }
}
