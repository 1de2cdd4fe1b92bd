// Threads, events, waits and memory of the kernel stand-in, in real time.
#include "kernel32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>

namespace {

struct Shared {
  HANDLE go;
  HANDLE done;
  std::atomic<int> runs{0};
};

DWORD WINAPI waiter(LPVOID p) {
  Shared* s = static_cast<Shared*>(p);
  WaitForSingleObject(s->go, INFINITE);
  s->runs++;
  SetEvent(s->done);
  return 42;
}

TEST(Kernel, EventWakesThreadAndExitCodeIsKept) {
  Shared s;
  s.go = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  s.done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE t = CreateThread(nullptr, 0, waiter, &s, 0, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(WaitForSingleObject(s.done, 20), WAIT_TIMEOUT);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  SetEvent(s.go);
  EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(s.done, 0), WAIT_OBJECT_0);  // manual reset stays set
  EXPECT_EQ(WaitForSingleObject(s.done, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(s.go, 0), WAIT_TIMEOUT);     // auto reset was consumed
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_EQ(s.runs.load(), 1);
  EXPECT_TRUE(CloseHandle(t));
  EXPECT_FALSE(CloseHandle(t));  // a closed handle is refused
  CloseHandle(s.go);
  CloseHandle(s.done);
}

DWORD WINAPI count_once(LPVOID p) {
  (*static_cast<std::atomic<int>*>(p))++;
  return 0;
}

TEST(Kernel, SuspendedThreadRunsOnlyAfterResume) {
  std::atomic<int> runs{0};
  HANDLE t = CreateThread(nullptr, 0, count_once, &runs, CREATE_SUSPENDED, nullptr);
  EXPECT_EQ(WaitForSingleObject(t, 30), WAIT_TIMEOUT);
  EXPECT_EQ(runs.load(), 0);
  EXPECT_TRUE(SetThreadPriority(t, THREAD_PRIORITY_TIME_CRITICAL));  // allowed or silently normal
  EXPECT_EQ(ResumeThread(t), 1u);
  EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
  EXPECT_EQ(runs.load(), 1);
  CloseHandle(t);
}

TEST(Kernel, TimeAdvancesAndSleepWaits) {
  LARGE_INTEGER f, a, b;
  ASSERT_TRUE(QueryPerformanceFrequency(&f));
  ASSERT_TRUE(QueryPerformanceCounter(&a));
  DWORD t0 = GetTickCount();
  Sleep(30);
  ASSERT_TRUE(QueryPerformanceCounter(&b));
  EXPECT_GE((b.QuadPart - a.QuadPart) * 1000 / f.QuadPart, 29);
  EXPECT_GE(GetTickCount() - t0, 29u);
}

TEST(Kernel, HeapBlocksAreZeroedOwnedAndFreedWithTheHeap) {
  HANDLE heap = HeapCreate(0, 0, 0);
  HANDLE other = HeapCreate(0, 0, 0);
  unsigned char* p = static_cast<unsigned char*>(HeapAlloc(heap, 0, 1000));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 1000; i++) ASSERT_EQ(p[i], 0);
  EXPECT_FALSE(HeapFree(other, 0, p));  // not that heap's block
  p[999] = 7;
  p = static_cast<unsigned char*>(HeapReAlloc(heap, 0, p, 2000));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[999], 7);
  EXPECT_EQ(p[1999], 0);
  HeapAlloc(heap, 0, 64);  // left for HeapDestroy to free (the leak checker would see it otherwise)
  EXPECT_TRUE(HeapFree(heap, 0, p));
  EXPECT_TRUE(HeapDestroy(heap));
  EXPECT_TRUE(HeapDestroy(other));
}

TEST(Kernel, GlobalMemory) {
  HGLOBAL g = GlobalAlloc(GMEM_ZEROINIT, 512);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(GlobalSize(g), 512u);
  EXPECT_EQ(static_cast<unsigned char*>(GlobalLock(g))[511], 0);
  EXPECT_EQ(GlobalFree(g), nullptr);
}

TEST(Kernel, MultiByteToWideChar) {
  WCHAR w[8];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "Ab\xe9", -1, w, 8), 4);
  EXPECT_EQ(w[0], 'A');
  EXPECT_EQ(w[2], 0xe9);
  EXPECT_EQ(w[3], 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "Ab", -1, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "too long", -1, w, 4), 0);
}

// The program's own path, cut to the buffer with its NUL; nothing without room.
TEST(Kernel, GetModuleFileNameGivesTheProgramsPath) {
  char path[4096];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(std::strlen(path), n);
  EXPECT_EQ(path[0], '/');
  EXPECT_NE(std::string(path).find("kernel"), std::string::npos) << path;
  char small[5];
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 4u);
  EXPECT_EQ(std::string(small), std::string(path, 4));
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, 0), 0u);
}

}  // namespace
