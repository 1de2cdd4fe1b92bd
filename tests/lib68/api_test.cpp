// The library calls as the hosts use them: track end and restart, the per-frame hook,
// the memory query, refused calls, frame-by-frame rendering, runaway tunes.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include "signal.h"
#include "tune_files.h"

static uint32_t be32(const uint8_t* p) { return ((uint32_t)p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// The counter tune counts its play calls in the long at load address + 12.
static uint32_t play_count(api68_t* api) {
  int size = 0;
  uint8_t* mem = (uint8_t*)sc68host_api_get_memory(api, &size);
  return be32(mem + 0x8000 + 12);
}

TEST(Lib68Api, InitWritesTheDefaultRateBack) {
  api68_init_t init;
  memset(&init, 0, sizeof(init));
  api68_t* api = api68_init(&init);
  ASSERT_NE(api, nullptr);
  EXPECT_EQ(init.sampling_rate, 44100u);
  api68_shutdown(api);
}

static int allocs, frees;
static void* counting_alloc(size_t n) { allocs++; return malloc(n); }
static void counting_free(void* p) { frees++; free(p); }

TEST(Lib68Api, AllocationGoesThroughTheHooks) {
  allocs = frees = 0;
  api68_init_t init;
  memset(&init, 0, sizeof(init));
  init.alloc = counting_alloc;
  init.free = counting_free;
  api68_t* api = api68_init(&init);
  ASSERT_NE(api, nullptr);
  std::vector<uint8_t> tune = read_tune("counter");
  ASSERT_EQ(api68_load_mem(api, tune.data(), (int)tune.size()), 0);
  EXPECT_GT(allocs, 1);
  api68_shutdown(api);
  EXPECT_EQ(allocs, frees);
}

static std::string messages;
static void collect(void* cookie, const char* fmt, va_list list) {
  char text[256];
  vsnprintf(text, sizeof(text), fmt, list);
  messages += text;
  EXPECT_EQ(cookie, &messages);
}

TEST(Lib68Api, RefusalsAreReportedToTheMessageHandler) {
  messages.clear();
  api68_init_t init;
  memset(&init, 0, sizeof(init));
  init.debug = collect;
  init.debug_cookie = &messages;
  api68_t* api = api68_init(&init);
  ASSERT_NE(api, nullptr);
  const char junk[80] = "SC68 Music-file";
  EXPECT_NE(api68_load_mem(api, junk, sizeof(junk)), 0);
  EXPECT_NE(messages.find("not an SC68 file"), std::string::npos);
  api68_shutdown(api);
}

TEST(Lib68Api, RefusedCalls) {
  int16_t buf[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_NE(api68_play(nullptr, 1), 0);
  EXPECT_NE(api68_stop(nullptr), 0);
  EXPECT_EQ(api68_process(nullptr, buf, 2), -1);
  EXPECT_NE(api68_load_mem(nullptr, buf, 8), 0);
  api68_shutdown(nullptr);
  sc68host_api_restart(nullptr);                    // ignored
  int size = -1;
  EXPECT_EQ(sc68host_api_get_memory(nullptr, &size), nullptr);
  EXPECT_EQ(size, 0);
  Player p("counter");
  EXPECT_NE(api68_stop(p.api), 0);                  // no tune yet
  EXPECT_EQ(api68_process(p.api, buf, 2), -1);      // nothing loaded: writes nothing
  EXPECT_EQ(buf[0], 1);
  ASSERT_TRUE(p.start());
  EXPECT_NE(api68_play(p.api, 4), 0);               // the disk has three tracks
  EXPECT_NE(api68_play(p.api, -1), 0);
  EXPECT_EQ(api68_stop(p.api), 0);
  EXPECT_EQ(api68_process(p.api, buf, 2) & API68_IDLE_BIT, API68_IDLE_BIT);
  EXPECT_EQ(buf[0], 0);                             // stopped: silence
}

TEST(Lib68Api, LoopBitOnTheCallOfTheLastFrameThenTheTrackStartsAgain) {
  Player p("counter");
  ASSERT_TRUE(p.start(1));            // 10 frames at 50 Hz
  int16_t frame[2];
  int status = api68_process(p.api, frame, 1);
  EXPECT_TRUE(status & API68_CHANGE_BIT);
  EXPECT_EQ(play_count(p.api), 1u);
  int calls = 1, loop_call = -1;
  for (; calls < 20000 && loop_call < 0; calls++) {
    status = api68_process(p.api, frame, 1);
    if (status & API68_LOOP_BIT) {
      loop_call = calls;
      EXPECT_EQ(play_count(p.api), 10u);
    }
  }
  ASSERT_GT(loop_call, 0);
  // The tenth frame starts 9 x 160256 cycles in (output frame ~7940); it is emulated a
  // little before, by the resampler's look-ahead (under 1 ms).
  double expected = 9 * 160256 / 8010613.0 * 44100;
  EXPECT_LE(loop_call, expected + 1);
  EXPECT_GE(loop_call, expected - 44);
  // The last frame is played out, then the track runs from its start again.
  for (int i = 0; i < 900; i++) {
    status = api68_process(p.api, frame, 1);
    EXPECT_FALSE(status & API68_LOOP_BIT);
  }
  EXPECT_EQ(play_count(p.api), 1u);
}

TEST(Lib68Api, RestartEntryStartsTrackOneAtTheNextCall) {
  Player p("counter");
  ASSERT_TRUE(p.start(3));            // no length
  p.render(44100 / 2, 1000);
  EXPECT_GT(play_count(p.api), 20u);
  sc68host_api_restart(p.api);
  int16_t frame[2];
  int status = api68_process(p.api, frame, 1);
  EXPECT_TRUE(status & API68_CHANGE_BIT);
  EXPECT_EQ(play_count(p.api), 1u);
}

TEST(Lib68Api, TrackWithoutLengthPlaysOn) {
  Player p("counter");
  ASSERT_TRUE(p.start(3));
  std::vector<int16_t> pcm(2 * 11025);
  for (int i = 0; i < 16; i++) EXPECT_FALSE(api68_process(p.api, pcm.data(), 11025) & API68_LOOP_BIT);
  EXPECT_NEAR(play_count(p.api), 200.0, 2);
}

static int hook_calls;
static int hook_mismatch;
static api68_t* hook_api;
static void counting_hook(api68_t* api) {
  hook_calls++;
  if (api != hook_api || play_count(api) != (uint32_t)hook_calls) hook_mismatch++;   // play ran just before
}

TEST(Lib68Api, HookOncePerReplayFrameRightAfterPlay) {
  struct { int track; double per_second; } cases[] = {{3, 50}, {2, 200}};
  for (auto c : cases) {
    SCOPED_TRACE(c.track);
    sc68host_api_set_hook(nullptr, counting_hook);   // before any tune: the handle is not needed
    Player p("counter");
    hook_api = p.api;
    hook_calls = hook_mismatch = 0;
    ASSERT_TRUE(p.start(c.track));
    p.render(44100, 1);
    double seconds = c.track == 3 ? 160256 / 8010613.0 : 40064 / 8010613.0;   // frame length
    EXPECT_NEAR(hook_calls, 1.0 / seconds, 1.5);
    EXPECT_NEAR(hook_calls, c.per_second, c.per_second * 0.01 + 1);
    EXPECT_EQ(hook_mismatch, 0);
    sc68host_api_set_hook(nullptr, nullptr);
  }
}

TEST(Lib68Api, MemoryQueryGivesTheWholeAddressSpace) {
  Player p("counter");
  ASSERT_TRUE(p.start());
  p.render(100);
  int size = 0;
  uint8_t* mem = (uint8_t*)sc68host_api_get_memory(p.api, &size);
  ASSERT_NE(mem, nullptr);
  EXPECT_EQ(size, 524288);
  EXPECT_EQ(mem[0x8000], 0x60);       // the tune's first instruction (bra.w) at its load address
  EXPECT_EQ(mem[0x8001], 0x00);
}

TEST(Lib68Api, FrameByFrameEqualsBulkRendering) {
  const char* tunes[] = {"mfp_timer", "paula_loop", "ste_dma"};
  for (const char* t : tunes) {
    SCOPED_TRACE(t);
    Player a(t), b(t);
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start());
    std::vector<int16_t> bulk = a.render(22050, 11025), single = b.render(22050, 1);
    EXPECT_TRUE(bulk == single);
  }
}

// A call converts frames beyond what the host takes; they belong to their track. A track
// started or stopped in between is heard from its own start, or silent, at the next call,
// and what follows does not depend on how the host cut its calls.
TEST(Lib68Api, FramesWaitingAreDroppedWhenAnotherTrackStarts) {
  const int chunks[] = {11025, 1, 300};
  std::vector<int16_t> first;
  for (int chunk : chunks) {
    SCOPED_TRACE(chunk);
    Player p("paula_loop");
    ASSERT_TRUE(p.start(1));
    p.render(5000, chunk);
    ASSERT_EQ(api68_play(p.api, 2), 0);
    std::vector<int16_t> switched = p.render(4000, chunk);
    if (first.empty()) first = switched;
    EXPECT_TRUE(switched == first);
    p.render(700, chunk);
    ASSERT_EQ(api68_stop(p.api), 0);
    std::vector<int16_t> stopped = p.render(chunk, chunk);
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), 0), (long)stopped.size());
  }
}

TEST(Lib68Api, OtherOutputRates) {
  unsigned rates[] = {22050, 48000, 96000};
  for (unsigned r : rates) {
    SCOPED_TRACE(r);
    Player p("ym_tone", r);
    EXPECT_EQ(p.init.sampling_rate, r);
    ASSERT_TRUE(p.start());
    std::vector<int16_t> pcm = p.render(r);
    Tone t = measure_tone(pcm, 0, r / 10, r);
    EXPECT_NEAR(t.freq, 2000000.0 / (16 * 284), 1.0);
  }
}

// A frame that begins while an interrupt handler runs calls the play routine once the
// handler is done: the timer goes on interrupting and every frame calls play.
TEST(Lib68Api, LongInterruptHandlersSurviveFrameStarts) {
  Player p("long_irq");
  ASSERT_TRUE(p.start());
  p.render(44100 * 2, 1);
  int size;
  uint8_t* mem = (uint8_t*)sc68host_api_get_memory(p.api, &size);
  double frame = 160256 / 8010613.0;
  uint32_t plays = be32(mem + 0x8000 + 16);
  EXPECT_NEAR(plays, 2.0 / frame, 2);
  EXPECT_NEAR(be32(mem + 0x8000 + 12), plays * frame * 2457600.0 / 64 / 38, 3);
}

// A runaway tune never hangs or crashes; a halted CPU gives silence.
TEST(Lib68Api, RunawayTunes) {
  for (int track = 1; track <= 4; track++) {
    SCOPED_TRACE(track);
    Player p("runaway");
    ASSERT_TRUE(p.start(track));
    auto t0 = std::chrono::steady_clock::now();
    std::vector<int16_t> pcm = p.render(44100 * 2);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(secs, 20.0);
    if (track == 3) {
      int loud = 0;
      for (int16_t s : pcm) loud += s != 0;
      EXPECT_EQ(loud, 0);
    }
  }
}

// What each track's init routine is given, as the tune kept it (longs from load address + 12):
// d0 = its value, d1 = 0 on an STE and 1 on a plain ST, d2 = the data size, a0 = the load
// address, a7 16 bytes below the top of memory, supervisor mode at level 3, an rte at 0.
TEST(Lib68Api, InitRoutineRegistersAndLowMemory) {
  struct Case { int track; uint32_t d0, d1; } cases[] = {{1, 0x1234, 1}, {2, 7, 0}};
  for (const Case& c : cases) {
    Player p("init_regs");
    ASSERT_TRUE(p.start(c.track));
    p.render(10);
    int size = 0;
    uint8_t* mem = (uint8_t*)sc68host_api_get_memory(p.api, &size);
    const uint8_t* r = mem + 0x8000 + 12;
    EXPECT_EQ(be32(r), c.d0) << c.track;
    EXPECT_EQ(be32(r + 4), c.d1) << c.track;
    EXPECT_EQ(be32(r + 8), 84u);              // the assembled init_regs binary
    EXPECT_EQ(be32(r + 12), 0x8000u);
    EXPECT_EQ(be32(r + 16), 524288u - 16) << c.track;
    EXPECT_EQ(be32(r + 20) & 0xFF00, 0x2300u);
    EXPECT_EQ(be32(r + 24) >> 16, 0x4E73u);   // rte at address 0
    EXPECT_NE(be32(r + 28), 0u);              // trap #14 handler installed
  }
}
