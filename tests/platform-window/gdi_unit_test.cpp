// GDI copies between memory DCs with the raster operations, named mutexes as
// lock files, tray icons and the opening of web addresses. No display needed.
#include "win32.h"
#include "kernel32.h"
#include "shell32.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Dib {
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  uint32_t* bits = nullptr;
  int width = 0;
  Dib(int w, int h) : width(w) {
    BITMAPINFO info;
    std::memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* p = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = static_cast<uint32_t*>(p);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
  }
  ~Dib() {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  uint32_t& at(int x, int y) { return bits[y * width + x]; }
};

TEST(GdiBitBlt, RasterOperationsCombineTheColourValues) {
  struct Case {
    DWORD rop;
    uint32_t expected;
  } cases[] = {{SRCCOPY, 0x00F00F}, {SRCPAINT, 0x30F03F}, {SRCAND, 0x00000F}, {SRCINVERT, 0x30F030},
               {BLACKNESS, 0x000000}, {WHITENESS, 0xFFFFFF}};
  for (const Case& c : cases) {
    Dib src(4, 4), dest(4, 4);
    for (int i = 0; i < 16; ++i) {
      src.bits[i] = 0x00F00F;
      dest.bits[i] = 0x30003F;
    }
    ASSERT_TRUE(BitBlt(dest.dc, 1, 1, 2, 2, src.dc, 0, 0, c.rop)) << std::hex << c.rop;
    EXPECT_EQ(dest.at(1, 1) & 0xFFFFFF, c.expected) << std::hex << c.rop;
    EXPECT_EQ(dest.at(2, 2) & 0xFFFFFF, c.expected) << std::hex << c.rop;
    EXPECT_EQ(dest.at(0, 0), 0x30003Fu) << std::hex << c.rop;
    EXPECT_EQ(dest.at(3, 3), 0x30003Fu) << std::hex << c.rop;
  }
  Dib a(2, 2), b(2, 2);
  EXPECT_FALSE(BitBlt(a.dc, 0, 0, 2, 2, b.dc, 0, 0, 0x00BB0226u));  // not an operation the layer has
}

TEST(GdiBitBlt, CopiesAreClippedToBothSurfaces) {
  Dib src(8, 8), dest(4, 4);
  for (int i = 0; i < 64; ++i) src.bits[i] = (uint32_t)i;
  ASSERT_TRUE(BitBlt(dest.dc, -2, -2, 20, 20, src.dc, 5, 5, SRCCOPY));
  EXPECT_EQ(dest.at(0, 0), 7u * 8 + 7);  // the destination's (-2,-2) is the source's (5,5)
  EXPECT_EQ(dest.at(1, 1), 0u);          // past the source's edge: left alone
  ASSERT_TRUE(BitBlt(dest.dc, 0, 0, 4, 4, src.dc, 6, 6, SRCCOPY));
  EXPECT_EQ(dest.at(0, 0), 6u * 8 + 6);
  EXPECT_EQ(dest.at(1, 1), 7u * 8 + 7);
  EXPECT_EQ(dest.at(2, 2), 0u);  // past the source's edge
  ASSERT_TRUE(BitBlt(src.dc, 1, 0, 7, 1, src.dc, 0, 0, SRCCOPY));  // onto itself: reads the old row
  EXPECT_EQ(src.at(1, 0), 0u);
  EXPECT_EQ(src.at(7, 0), 6u);
}

TEST(NamedMutex, SecondHolderFindsItExistingAndCannotReleaseIt) {
  // The lock files go to a folder of the test's own, removed at the end.
  char folder[] = "/tmp/remake-mutex-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const char* was = std::getenv("XDG_RUNTIME_DIR");
  std::string before = was ? was : "";
  setenv("XDG_RUNTIME_DIR", folder, 1);
  std::string name = "RemakeTestMutex";
  HANDLE first = CreateMutexA(nullptr, TRUE, name.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), 0u);
  // Another process asks for the same name while the first handle is open.
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  pid_t child = fork();
  if (child == 0) {
    HANDLE second = CreateMutexA(nullptr, TRUE, name.c_str());
    char result = second && GetLastError() == ERROR_ALREADY_EXISTS && !ReleaseMutex(second) ? 'y' : 'n';
    if (write(pipe_fds[1], &result, 1) != 1) _exit(2);
    _exit(0);
  }
  char result = 0;
  ASSERT_EQ(read(pipe_fds[0], &result, 1), 1);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(result, 'y');
  EXPECT_TRUE(ReleaseMutex(first));
  EXPECT_FALSE(ReleaseMutex(first));  // released already
  EXPECT_TRUE(CloseHandle(first));
  // Closed: the next start makes it anew.
  HANDLE again = CreateMutexA(nullptr, TRUE, name.c_str());
  EXPECT_EQ(GetLastError(), 0u);
  EXPECT_TRUE(ReleaseMutex(again));
  CloseHandle(again);
  unlink((std::string(folder) + "/" + name + ".lock").c_str());
  EXPECT_EQ(rmdir(folder), 0) << "the lock file is where the runtime folder says";
  if (was) setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}

TEST(Shell, TrayIconsAreKeptPerWindowAndId) {
  NOTIFYICONDATAA data;
  std::memset(&data, 0, sizeof data);
  data.cbSize = sizeof data;
  data.uID = 2;
  EXPECT_TRUE(Shell_NotifyIconA(NIM_ADD, &data));
  EXPECT_FALSE(Shell_NotifyIconA(NIM_ADD, &data));
  EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &data));
  EXPECT_TRUE(Shell_NotifyIconA(NIM_DELETE, &data));
  EXPECT_FALSE(Shell_NotifyIconA(NIM_DELETE, &data));
}

TEST(Shell, WebAddressesAreOpenedOthersRefused) {
  // Automation mode (the test's environment) prints instead of starting xdg-open.
  ASSERT_NE(std::getenv("REMAKE_AUTOMATION"), nullptr);
  EXPECT_GT((intptr_t)ShellExecuteA(nullptr, "open", "https://example.org/zirkon", nullptr, nullptr, 1), 32);
  const char* refused[] = {"file:///etc/passwd", "https://a b", "https://x\n", "/bin/sh"};
  for (const char* r : refused)
    EXPECT_EQ((intptr_t)ShellExecuteA(nullptr, "open", r, nullptr, nullptr, 1), 2) << r;
  EXPECT_EQ((intptr_t)ShellExecuteA(nullptr, "print", "https://example.org", nullptr, nullptr, 1), 2);
}

}  // namespace
