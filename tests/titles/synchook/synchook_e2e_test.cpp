// remake-064 and remake-068 run headless through the plain start-up dialog
// in the 720 x 576 window: the two labels at the top, the copper rows across
// the whole width, the typer's first glyphs in yellow, the meters lighting
// with the tune's voices, the wave text coming in at 3 (remake-068: 2)
// pixels of the strip a frame, the floor at the bottom; the tune plays from
// the start; closing, Escape and a click end them with their exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_endings.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 12;

struct Member {
  const char* number;
  int wave_steps;  // strip steps a frame
};
const Member MEMBERS[] = {{"064", 3}, {"068", 2}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

int count(const Picture& p, Box b, bool (*match)(unsigned)) {
  int n = 0;
  for (int y = std::max(0, b.y0); y < std::min(p.height, b.y1); y++)
    for (int x = std::max(0, b.x0); x < std::min(p.width, b.x1); x++) n += match(p.pixel(x, y));
  return n;
}

unsigned channel(unsigned c, int k) { return c >> (16 - 8 * k) & 255; }
// The wave's row colours: one channel 0, another bright.
bool wave_colour(unsigned c) {
  unsigned lo = std::min({channel(c, 0), channel(c, 1), channel(c, 2)});
  unsigned hi = std::max({channel(c, 0), channel(c, 1), channel(c, 2)});
  return lo == 0 && hi >= 200;
}
// Meter 0's level steps: (238..68, same, 255).
bool meter0_step(unsigned c) {
  unsigned r = channel(c, 0);
  return channel(c, 2) == 255 && channel(c, 1) == r && r >= 68 && r <= 238 && (r - 68) % 34 == 0;
}

int leftmost(const Picture& p, Box b, bool (*match)(unsigned)) {
  for (int x = b.x0; x < b.x1; x++)
    for (int y = b.y0; y < b.y1; y++)
      if (match(p.pixel(x, y))) return x;
  return -1;
}

TEST(SynchookRun, MetersTextsAndFloorOfBothMembers) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) {
    std::string tag = std::string("r") + m.number;
    std::vector<std::string> shots;
    std::string list;
    const int frames[] = {60, 150, 200, 250, 300, 350};
    for (int f : frames) {
      shots.push_back(tmp_path(tag + "-" + std::to_string(f) + ".png"));
      list += (list.empty() ? "" : ",") + std::to_string(f) + ":" + shots.back();
    }
    std::string wav = tmp_path(tag + ".wav");
    remove_files(shots);
    remove_files({wav});
    title_run::Run r = run(program(m), "frames=350;wav=" + wav + ";shot=" + list, tag + "-main");
    ASSERT_EQ(r.exit_code, 0) << m.number << r.err;
    std::vector<Picture> p(shots.size());
    for (size_t i = 0; i < shots.size(); i++) ASSERT_TRUE(p[i].load(shots[i])) << shots[i];
    int dy = scene_dy(p[0], 576);
    const Picture& first = p[0];

    // Labels: the upper in green at rows 20..30, the lower in pink at 32..42.
    EXPECT_GT(count(first, Box{CX, CY + 8 + dy, CX + 640, CY + 18 + dy}, [](unsigned c) { return c == 0x00FF00u; }), 100);
    EXPECT_GT(count(first, Box{0, CY + 20 + dy, 720, CY + 30 + dy}, [](unsigned c) { return c == 0xFFAACCu; }), 100);
    // Copper rows at 44 and 126, from the window's left edge on.
    auto copper = [](unsigned c) { return c != 0 && channel(c, 2) <= channel(c, 0); };
    EXPECT_GT(count(first, Box{0, CY + 31 + dy, 40, CY + 34 + dy}, copper), 20);
    EXPECT_GT(count(first, Box{0, CY + 113 + dy, 720, CY + 116 + dy}, copper), 400);
    // The typer's first glyphs in yellow at rows 68..100, the rest of the line not yet.
    auto yellow = [](unsigned c) { return c == 0xFFFF00u; };
    EXPECT_GT(count(first, Box{CX, CY + 56 + dy, CX + 640, CY + 88 + dy}, yellow), 50);
    EXPECT_EQ(count(first, Box{CX + 320, CY + 56 + dy, CX + 640, CY + 88 + dy}, yellow), 0);
    // The wave text: the first glyph entered after 17 strip steps and has
    // moved on by one strip column a step since, doubled on the screen.
    int steps = 60 * m.wave_steps, expected = CX + 2 * (320 - (steps - 17));
    int left = leftmost(first, Box{CX, CY + 156 + dy, CX + 640, CY + 384 + dy}, wave_colour);
    EXPECT_GE(left, expected - 4) << m.number;
    EXPECT_LE(left, expected + 14) << m.number;
    // The floor: grey shades at rows 396..568 only.
    auto grey = [](unsigned c) { return c != 0 && channel(c, 0) == channel(c, 1) && channel(c, 1) == channel(c, 2); };
    int floor = 0;
    for (const Picture& q : p) floor += count(q, Box{CX, CY + 384 + dy, CX + 640, CY + 564 + dy}, grey);
    EXPECT_GT(floor, 200);

    // Meter 0's level steps light after the tune's first voice 0 notes.
    int lit_shots = 0;
    for (size_t i = 1; i < p.size(); i++)
      lit_shots += count(p[i], Box{0, CY + 126 + dy, 720, CY + 190 + dy}, meter0_step) > 0;
    EXPECT_GE(lit_shots, 2) << m.number;

    Wav w;
    ASSERT_TRUE(w.load(wav));
    EXPECT_GT(w.rms_at(0.2, 0.5), 100.0);
    EXPECT_GT(w.rms_at(4.5, 1.0), 100.0);
  }
}

// The meters swing by frame_speed at any rate: 2.2 s into the run meter 0
// is at the left end of its swing (phase about 128, where the table is flat)
// at 20, 60 and 600 frames a second (vertical sync off); without the time
// scaling the 20 fps run would be at phase 42, 384 pixels further right.
TEST(SynchookRun, MetersKeepInStepAtOtherRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[0];
  struct {
    int fps, frames;
    const char* dialog;
  } rates[] = {{60, 132, "500"}, {20, 44, "503,500"}, {600, 1320, "503,500"}};
  int left[3];
  for (int i = 0; i < 3; i++) {
    std::string shot = tmp_path("r064-rate-" + std::to_string(rates[i].fps) + ".png");
    remove_files({shot});
    std::string frames = std::to_string(rates[i].frames);
    std::string automation = "fps=" + std::to_string(rates[i].fps) + ";dialog=" + rates[i].dialog +
                             ";frames=" + frames + ";shot=" + frames + ":" + shot;
    title_run::Run r = run(program(m), automation, "r064-rate");
    ASSERT_EQ(r.exit_code, 0) << rates[i].fps << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot));
    int dy = scene_dy(p, 576);
    // The gauge's white base line (sprite rows 30 and 31, from column 1, four
    // rows on the screen): the first run of 40 white pixels in one of its
    // rows (a star in front of it covers two rows at most).
    left[i] = -1;
    for (int y = CY + 126 + 60 + dy; y < CY + 126 + 64 + dy; y++)
      for (int x = 0; x + 40 < p.width; x++) {
        int run = 0;
        while (run < 40 && p.pixel(x + run, y) == 0xFFFFFFu) run++;
        if (run < 40) continue;
        if (left[i] < 0 || x < left[i]) left[i] = x;
        break;
      }
    ASSERT_GE(left[i], 0) << rates[i].fps;
  }
  for (int i = 0; i < 3; i++) EXPECT_NEAR(left[i], CX + 2, 2) << rates[i].fps;  // the base line from column 1
}

TEST(SynchookRun, EndsOnCloseEscapeAndALeftClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) expect_escape_click_close_endings(program(m), std::string("r") + m.number);
}

}  // namespace
