// The typer and sprite members run headless: the grey lines and the dark blue
// band, the first page typed glyph for glyph at double height, the sprite
// resting at the left after its two animations, the tune from the first
// frame (silence in the silent member); the right button skips the page wait;
// Escape ends with 27, a left click fades out and ends, closing ends with 0;
// full screen puts the lines at 40 and 540 on 800 x 600 and holds the sprite
// until the display is ready.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  unsigned shirt;  // palette entry 5, the sprite's shirt
  bool silent = false;  // no tune: the WAV is silence
};

// remake-043, -052, -053 and -061 show remake-040's sprite.
const Member MEMBERS[] = {{"remake-040", 0x2060E0}, {"remake-042", 0x20A040}, {"remake-043", 0x2060E0},
                          {"remake-052", 0x2060E0}, {"remake-053", 0x2060E0}, {"remake-055", 0x20C0C0},
                          {"remake-061", 0x2060E0}, {"remake-463", 0xE06020, true}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }
std::string built(const Member& m, const char* file) { return std::string(TITLES_BUILD) + "/" + m.name + "/" + file; }

// Windowed layout: 704 x 576, text area at (32, 36), lines at 36 and 536.
constexpr int WIDTH = 704, HEIGHT = 576, LEFT = 32, TOP = 36;

class TyperRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    font = read_text(built(GetParam(), "font.bin"));
    page = read_text(built(GetParam(), "page1.txt"));
    ASSERT_EQ(font.size(), 95u * 64u);
    ASSERT_FALSE(page.empty());
  }
  // Cells of the first page, typed by the page's rules, whose pixels differ
  // from the font: set ink is white, the rest is not.
  int wrong_cells(const Picture& p, int dy, int last_line) {
    int column = 0, line = 0, inverse = 1, wrong = 0;
    for (size_t i = 0; i < page.size() && page[i] != '^'; i++) {
      char c = page[i];
      if (c == '@') {
        inverse = !inverse;
        continue;
      }
      if (c == '~') {
        column = 0;
        if (i + 1 < page.size() && page[i + 1] != '^') line++;
        continue;
      }
      if (line <= last_line && column < 80) {
        bool bad = false;
        for (int y = 0; y < 8; y++)
          for (int x = 0; x < 8; x++) {
            bool ink = font[(size_t)(c - 32) * 64 + y * 8 + x] == inverse;
            bool white = p.pixel(LEFT + column * 8 + x, TOP + 2 * (line * 8 + 1 + y) + dy) == 0xFFFFFF;
            bad = bad || ink != white;
          }
        wrong += bad;
      }
      if (i + 1 < page.size() && page[i + 1] != '~') column++;
    }
    return wrong;
  }
  int lines() const {
    int n = 0;
    for (size_t i = 0; i + 1 < page.size(); i++) n += page[i] == '~' && page[i + 1] != '^';
    return n;
  }
  std::string font, page;
};

TEST_P(TyperRun, BandPageSpriteAndTune) {
  const Member& m = GetParam();
  std::string shot = tmp_path(std::string(m.name) + "-300.png"), wav = tmp_path(std::string(m.name) + ".wav");
  remove_files({shot, wav});
  title_run::Run r = run(program(m), "frames=300;shot=300:" + shot + ";wav=" + wav, std::string(m.name) + "-run");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int dy = scene_dy(p, HEIGHT);
  for (int x : {0, 350, p.width - 1}) {
    EXPECT_EQ(p.pixel(x, TOP + dy), 0xFFFFFFu) << x;
    EXPECT_EQ(p.pixel(x, TOP + 1 + dy), 0xFFFFFFu) << x;
    EXPECT_EQ(p.pixel(x, TOP + 500 + dy), 0xFFFFFFu) << x;
    EXPECT_EQ(p.pixel(x, TOP + 501 + dy), 0xFFFFFFu) << x;
    EXPECT_EQ(p.pixel(x, TOP + 502 + dy), 0u) << x;
    EXPECT_EQ(p.pixel(x, TOP - 1 + dy), 0u) << x;
  }
  EXPECT_EQ(p.pixel(WIDTH - 10, TOP + 400 + dy), 0x444477u);  // the band
  // By frame 300 the first page (6 characters every second frame) is typed.
  EXPECT_EQ(wrong_cells(p, dy, 100), 0);
  // The sprite rests at y 220: 32 x 76 pixels from (32, 36 + 440).
  Box shirt{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++)
      if (p.pixel(x, y) == m.shirt) {
        shirt.x0 = std::min(shirt.x0, x);
        shirt.y0 = std::min(shirt.y0, y);
        shirt.x1 = std::max(shirt.x1, x + 1);
        shirt.y1 = std::max(shirt.y1, y + 1);
      }
  ASSERT_FALSE(shirt.empty());
  EXPECT_GE(shirt.x0, LEFT);
  EXPECT_LE(shirt.x1, LEFT + 32);
  EXPECT_GE(shirt.y0, TOP + 440 + dy);
  EXPECT_LE(shirt.y1, TOP + 440 + 76 + dy);

  Wav w;
  if (m.silent) {
    if (w.load(wav)) {
      EXPECT_EQ(w.rms(0, w.frames()), 0.0);
    }
    return;
  }
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
  EXPECT_GT(w.rms_at(4.0, 0.5), 100.0);
}

// Holding the right button on the waiting page wipes it at once, bottom up:
// 30 frames later its last lines are gone while its first still stand.
TEST_P(TyperRun, RightButtonSkipsTheWait) {
  const Member& m = GetParam();
  std::string shot = tmp_path(std::string(m.name) + "-skip.png");
  remove_files({shot});
  title_run::Run r = run(program(m), "frames=232;input=220:rdown:300:300;shot=232:" + shot, std::string(m.name) + "-skip");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int dy = scene_dy(p, HEIGHT);
  int last = lines();
  EXPECT_EQ(wrong_cells(p, dy, 3), 0);
  // Rows of the last line: no white left.
  int white = 0;
  for (int y = TOP + 2 * (last * 8 + 1); y < TOP + 2 * (last * 8 + 9); y++)
    for (int x = LEFT; x < LEFT + 640; x++) white += p.pixel(x, y + dy) == 0xFFFFFF;
  EXPECT_EQ(white, 0);
}

TEST_P(TyperRun, Endings) {
  const Member& m = GetParam();
  struct {
    const char* tag;
    const char* input;
    int exit_code;
    bool ends_early;
  } endings[] = {{"escape", "input=5:key:27:down", 27, true},
                 {"click", "input=5:lclick:300:300", 0, true},
                 {"close", "input=3:move:20:20", 0, false}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string(m.name) + "-" + e.tag + ".png");
    remove_files({late});
    // The fade-out takes 50 steps of 20 ms, one every second frame.
    title_run::Run end = run(program(m), std::string("frames=140;") + e.input + ";shot=130:" + late,
                             std::string(m.name) + "-" + e.tag);
    EXPECT_EQ(end.exit_code, e.exit_code) << e.tag << end.err;
    EXPECT_EQ(file_exists(late), !e.ends_early) << e.tag;
  }
}

// Full screen (800 x 600, taken without asking): lines at 40 and 540, the
// text area centred at left (800 - 640) / 2 = 80; the sprite waits at y 276
// (quad top 40 + 2 x 276) until the display is ready 1100 ms (66 frames) in,
// then rises 4 units (8 rows) a frame.
TEST_P(TyperRun, FullScreen) {
  const Member& m = GetParam();
  const int frames[] = {10, 66, 67, 70};
  std::string shots, files[4];
  for (int i = 0; i < 4; i++) {
    files[i] = tmp_path(std::string(m.name) + "-full-" + std::to_string(frames[i]) + ".png");
    shots += (i ? "," : "") + std::to_string(frames[i]) + ":" + files[i];
  }
  remove_files({files[0], files[1], files[2], files[3]});
  title_run::Run r = run(program(m), "dialog=505,500;frames=70;shot=" + shots, std::string(m.name) + "-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("Use Windowed Mode Instead?"), std::string::npos) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i])) << frames[i];
  ASSERT_EQ(p[0].width, 800);
  ASSERT_EQ(p[0].height, 600);
  for (int y : {40, 41, 540, 541}) EXPECT_EQ(p[0].pixel(400, y), 0xFFFFFFu) << y;
  EXPECT_EQ(p[0].pixel(400, 39), 0u);
  EXPECT_EQ(p[0].pixel(400, 542), 0u);
  EXPECT_EQ(p[0].pixel(400, 300), 0x444477u);
  // The text area is centred: typing has begun at its left.
  int left = 1 << 30;
  for (int y = 42; y < 100; y++)
    for (int x = 0; x < p[0].width; x++)
      if (p[0].pixel(x, y) == 0xFFFFFF) left = std::min(left, x);
  EXPECT_GE(left, 80);
  EXPECT_LT(left, 100);
  // The sprite's first drawn row below the band, in its 32 columns at the left.
  auto sprite_top = [](const Picture& q) {
    for (int y = 542; y < q.height; y++)
      for (int x = 80; x < 112; x++)
        if (q.pixel(x, y) != 0) return y;
    return -1;
  };
  const int rest = sprite_top(p[0]);
  ASSERT_GE(rest, 40 + 2 * 276);
  EXPECT_EQ(sprite_top(p[1]), rest);  // still waiting at 1100 ms
  EXPECT_EQ(sprite_top(p[2]), rest - 8);
  EXPECT_EQ(sprite_top(p[3]), rest - 32);
  for (int y = 542; y < 600; y++)
    for (int x : {79, 112}) EXPECT_EQ(p[0].pixel(x, y), 0u) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Titles, TyperRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
