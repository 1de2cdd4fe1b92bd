// The DirectDraw stand-in and the shell's set-up in one process under the X
// server, in automation mode: every converter's output shown through a
// surface of its format, full screen at the frame size, and set-ups that fail.
#include "dd_internal.h"
#include "ddraw.h"
#include "title_run.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Draws known colour stripes through DirectDraw surfaces and compares the screenshots taken on the
// way with the colours each pixel format can hold. The windowed test presents one frame per format
// and reads back shots 1 to 8; the flip test presents once more and reads shot 9. The frame count
// runs on through the whole process, so those two tests must run in this order, and neither may
// present an extra frame. The last two tests look at failing set-ups and at the screen saver, and
// read no shots.
const int W = 320, H = 240;

struct Format {
  uint32_t bits, red, green, blue;
};
// The order matters: entry f is shown as frame f + 1, and the flip test uses entry 4 (5-6-5, red
// on top) for its 16-bit mode.
const Format FORMATS[] = {
    {32, 0xFF0000, 0xFF00, 0xFF}, {32, 0xFF, 0xFF00, 0xFF0000}, {24, 0xFF0000, 0xFF00, 0xFF},
    {24, 0xFF, 0xFF00, 0xFF0000}, {16, 0xF800, 0x7E0, 0x1F},    {16, 0x1F, 0x7E0, 0xF800},
    {16, 0x7C00, 0x3E0, 0x1F},    {16, 0x1F, 0x3E0, 0x7C00},
};
// Eight colours at 40 columns each fill the 320 columns of W exactly, so x / 40 runs from 0 to 7.
const uint32_t COLOURS[] = {0xFF8040, 0x123456, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0x010203};

std::string shot(int frame) { return title_run::tmp_path("ddraw-" + std::to_string(frame) + ".png"); }

// Each channel cut to the bits its format keeps.
uint32_t kept(uint32_t c, const Format& f) {
  // Only the number of bits in each mask counts, not its place, because pictures are compared as
  // red, green, blue whatever the surface's order. In 5-6-5, 0x123456 becomes 0x103450: 0x12 &
  // 0xF8, 0x34 & 0xFC, 0x56 & 0xF8. The dropped bits stay zero, so white is expected as 0xF8FCF8.
  int bits_r = __builtin_popcount(f.red), bits_g = __builtin_popcount(f.green), bits_b = __builtin_popcount(f.blue);
  auto cut = [](uint32_t v, int bits) { return v & (0xFFu << (8 - bits)) & 0xFF; };
  return cut(c >> 16 & 0xFF, bits_r) << 16 | cut(c >> 8 & 0xFF, bits_g) << 8 | cut(c & 0xFF, bits_b);
}

// Stripes of COLOURS, 40 columns each, converted into the locked surface.
void draw_stripes(IDirectDrawSurface* s, DdPixelConverter convert) {
  std::vector<uint32_t> row(W);
  for (int x = 0; x < W; ++x) row[x] = COLOURS[x / 40];
  DDSURFACEDESC d{};
  d.dwSize = sizeof d;
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(s->Lock(nullptr, &d, DDLOCK_WAIT, nullptr), DD_OK);
  ASSERT_EQ((int)d.dwWidth, W);
  // Rows are stepped by lPitch, since a surface's row may be longer than its pixels.
  for (int y = 0; y < H; ++y) convert(row.data(), (unsigned char*)d.lpSurface + y * d.lPitch, W);
  // A second Lock must be refused while the first is held, so this check has to come before
  // Unlock.
  EXPECT_EQ(s->Lock(nullptr, &d, DDLOCK_WAIT, nullptr), DDERR_SURFACEBUSY);
  s->Unlock(nullptr);
}

// Returns a new IDirectDraw that the caller must release. The checks are EXPECTs because gtest's
// ASSERTs work only in functions returning void.
IDirectDraw* create() {
  HMODULE lib = LoadLibraryA("DDRAW.DLL");
  EXPECT_NE(lib, nullptr);
  EXPECT_EQ(LoadLibraryA("opengl32.dll"), nullptr);
  auto make = reinterpret_cast<DirectDrawCreateProc>(reinterpret_cast<void*>(GetProcAddress(lib, "DirectDrawCreate")));
  EXPECT_EQ(GetProcAddress(lib, "DirectDrawCreateEx"), nullptr);
  IDirectDraw* dd = nullptr;
  EXPECT_EQ(make(nullptr, &dd, nullptr), DD_OK);
  return dd;
}

LRESULT CALLBACK plain_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// Width and height are those of the client area. AdjustWindowRectEx grows the rectangle outwards,
// so with a border left and top turn negative and the full size is the difference of the edges.
HWND make_window(DWORD style, int width, int height) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = plain_proc;
  wc.lpszClassName = "ddraw-test";
  RegisterClassA(&wc);
  RECT r{0, 0, width, height};
  AdjustWindowRectEx(&r, style, FALSE, 0);
  HWND w = CreateWindowExA(0, "ddraw-test", "ddraw", style, 10, 10, r.right - r.left, r.bottom - r.top, nullptr,
                           nullptr, nullptr, nullptr);
  ShowWindow(w, SW_SHOW);
  return w;
}

TEST(DdrawStandIn, EveryConverterShowsItsPixelsThroughAWindowedSurface) {
  HWND window = make_window(WS_POPUP | WS_BORDER | WS_VISIBLE, W, H);
  ASSERT_NE(window, nullptr);
  for (int f = 0; f < 8; ++f) {
    const Format& format = FORMATS[f];
    DDPIXELFORMAT pf{sizeof pf, DDPF_RGB, 0, format.bits, format.red, format.green, format.blue, 0};
    // Forced before the IDirectDraw is created, so that the primary surface reports this format.
    ddraw_force_pixel_format(&pf);
    IDirectDraw* dd = create();
    ASSERT_EQ(dd->SetCooperativeLevel(window, DDSCL_NORMAL), DD_OK);
    DDSURFACEDESC desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    IDirectDrawSurface *primary = nullptr, *offscreen = nullptr;
    ASSERT_EQ(dd->CreateSurface(&desc, &primary, nullptr), DD_OK);
    DDPIXELFORMAT got{};
    primary->GetPixelFormat(&got);
    EXPECT_EQ(got.dwRGBBitCount, format.bits);
    // No pixel format is given, so the offscreen surface takes the primary's, which is the one the
    // converter below writes.
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = W;
    desc.dwHeight = H;
    ASSERT_EQ(dd->CreateSurface(&desc, &offscreen, nullptr), DD_OK);
    IDirectDrawClipper* clipper = nullptr;
    ASSERT_EQ(dd->CreateClipper(0, &clipper, nullptr), DD_OK);
    clipper->SetHWnd(0, window);
    primary->SetClipper(clipper);
    draw_stripes(offscreen, dd_select_converter(format.bits, format.red, format.green, format.blue));
    // This is the pass's only present, which keeps frame f + 1 tied to format f.
    ASSERT_EQ(primary->Blt(nullptr, offscreen, nullptr, DDBLT_WAIT, nullptr), DD_OK);
    offscreen->Release();
    clipper->Release();
    primary->Release();
    dd->Release();
  }
  // The forced format outlasts the DirectDraw objects; left set, it would reach the next test.
  ddraw_force_pixel_format(nullptr);
  DestroyWindow(window);
  for (int f = 0; f < 8; ++f) {
    title_run::Picture p;
    ASSERT_TRUE(p.load(shot(f + 1))) << f;
    ASSERT_EQ(p.width, W);
    ASSERT_EQ(p.height, H);
    // Samples the middle of each stripe (columns 20, 60, up to 300), away from the edges between
    // colours.
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(p.pixel(40 * i + 20, 100), kept(COLOURS[i], FORMATS[f])) << "format " << f << " colour " << i;
  }
}

TEST(DdrawStandIn, FullScreenFlipChainShowsTheFrameSize) {
  HWND window = make_window(WS_POPUP | WS_SYSMENU, 0, 0);
  IDirectDraw* dd = create();
  // Changing the mode needs exclusive access first, so the same call fails here and succeeds after
  // SetCooperativeLevel.
  EXPECT_EQ(dd->SetDisplayMode(W, H, 16), DDERR_NOEXCLUSIVEMODE);
  ASSERT_EQ(dd->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
  ASSERT_EQ(dd->SetDisplayMode(W, H, 16), DD_OK);
  DDSURFACEDESC desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  desc.dwBackBufferCount = 2;
  IDirectDrawSurface *primary = nullptr, *back = nullptr;
  ASSERT_EQ(dd->CreateSurface(&desc, &primary, nullptr), DD_OK);
  // Asks for the back buffer next in the chain, the one that Flip brings to the front.
  DDSCAPS caps{DDSCAPS_BACKBUFFER};
  ASSERT_EQ(primary->GetAttachedSurface(&caps, &back), DD_OK);
  DDPIXELFORMAT pf{};
  primary->GetPixelFormat(&pf);
  EXPECT_EQ(pf.dwRGBBitCount, 16u);
  EXPECT_EQ(pf.dwRBitMask, 0xF800u);
  draw_stripes(back, dd_select_converter(16, 0xF800, 0x7E0, 0x1F));
  ASSERT_EQ(primary->Flip(nullptr, DDFLIP_WAIT), DD_OK);
  primary->Release();
  dd->RestoreDisplayMode();
  dd->Release();
  DestroyWindow(window);
  title_run::Picture p;
  ASSERT_TRUE(p.load(shot(9)));
  EXPECT_EQ(p.width, W);
  EXPECT_EQ(p.height, H);
  // One point on the top row in the first stripe and one on the bottom row in the last check that
  // the picture spans the whole frame.
  EXPECT_EQ(p.pixel(20, 0), kept(COLOURS[0], FORMATS[4]));
  EXPECT_EQ(p.pixel(300, 239), kept(COLOURS[7], FORMATS[4]));
}

// Each case must make dd_init return 0 and name its reason on stderr. The "not rgb" case has the
// masks of a format that does have a converter, so only the missing DDPF_RGB flag can make it
// fail.
TEST(DdrawStandIn, ASetUpThatCannotFindAModeOrAConverterFailsAndSaysWhy) {
  struct Case {
    const char* name;
    int fullscreen;
    unsigned refused;
    DDPIXELFORMAT format;
    bool force;
    const char* reason;
  } cases[] = {
      {"no depth", 1, 7, {}, false, "no display mode"},
      {"8-bit", 0, 0, {sizeof(DDPIXELFORMAT), DDPF_RGB, 0, 8, 0xE0, 0x1C, 0x03, 0}, true, "no converter"},
      {"not rgb", 0, 0, {sizeof(DDPIXELFORMAT), 0, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0}, true, "not RGB"},
  };
  for (const Case& c : cases) {
    // All three settings are global, so each case sets every one of them and inherits nothing from
    // the case before.
    dd_fullscreen = c.fullscreen;
    ddraw_refuse_depths(c.refused);
    ddraw_force_pixel_format(c.force ? &c.format : nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dd_init(c.name, W, H), 0) << c.name;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.name << ": " << err;
    // A program ends here and leaves the rest to the system; the test lets go of it.
    DdDevice& d = dd_device;
    // Set-up can stop at different steps, so each pointer is tested before it is released.
    if (!c.fullscreen && d.drawing) d.drawing->Release();
    if (d.clipper) d.clipper->Release();
    if (d.primary) d.primary->Release();
    if (d.draw) d.draw->Release();
    if (d.library) FreeLibrary(d.library);
    if (d.window) DestroyWindow(d.window);
    // Clears the released pointers, so the next dd_init starts from an empty device.
    d = DdDevice{};
  }
  ddraw_refuse_depths(0);
  ddraw_force_pixel_format(nullptr);
}

TEST(DdrawStandIn, TheScreenSaverStaysOffWhileTheProgramRunsWithoutTouchingTheSetting) {
  HWND window = make_window(WS_POPUP | WS_BORDER | WS_VISIBLE, W, H);
  ASSERT_NE(window, nullptr);
  // The layer inhibits the screen saver for as long as its display is open
  // (the desktop's own setting comes back by itself when the program ends).
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  // The shell's window refuses the screen saver and monitor power-down.
  EXPECT_EQ(dd_window_proc(window, WM_SYSCOMMAND, SC_SCREENSAVE, 0), 0);
  // Calls the shell's window procedure directly; 0 means the command was handled and goes no
  // further. An lParam of 2 asks for the monitor to be switched off.
  EXPECT_EQ(dd_window_proc(window, WM_SYSCOMMAND, SC_MONITORPOWER, 2), 0);
  DestroyWindow(window);
}

}  // namespace

// Asks for shots of frames 1 to 9 as "shot=1:path,2:path,...", set in the environment before any
// test opens a window. Old pictures are deleted first, so a frame that is never shown fails to
// load instead of passing on a file from an earlier run.
int main(int argc, char** argv) {
  std::string items = "shot=";
  for (int f = 1; f <= 9; ++f) items += (f > 1 ? "," : "") + std::to_string(f) + ":" + shot(f);
  std::system(("mkdir -p '" + std::string(TITLES_TMP) + "'").c_str());
  for (int f = 1; f <= 9; ++f) std::remove(shot(f).c_str());
  setenv("REMAKE_AUTOMATION", items.c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
