// remake-434 in automation mode, in both frame sizes and both window modes:
// every pixel of chosen frames as the scene's numbers give it (the keyed
// logo, the six bands over their reflection at their speeds, the
// proportional scroller with its one pause, the gradient behind what is
// black), the tune, and Escape ending the program.
#include "title_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using title_run::Picture;

std::string data(const char* file) { return title_run::read_text(std::string(TITLES_BUILD) + "/remake-434/" + file); }

const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 1234567890#$.!'@";
int width_of(char c) {
  switch (c) {
    case 'I': return 8;
    case 'M': case 'W': case ' ': return 24;
    case 'O': case '7': return 15;
    case 'Q': return 20;
    case '1': case '!': return 12;
    case '5': case '\'': return 17;
    case '#': case '$': return 37;
    case '.': return 10;
    case '@': return 0;
    default: return 16;
  }
}
int glyph_of(char c) {
  const char* f = c ? std::strchr(ALPHABET, c) : nullptr;
  return f ? (int)(f - ALPHABET) : 26;
}
int glyph_left(int g) {
  int x = 0;
  for (int i = 0; i < g; ++i) x += width_of(ALPHABET[i]);
  return x;
}
uint32_t word(const std::string& bytes, size_t i) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
uint32_t swapped(uint32_t w) { return (w & 0xFF00) | (w & 0xFF) << 16 | (w >> 16 & 0xFF); }

// The gradient band's 126 rows from their runs.
std::vector<uint32_t> gradient() {
  auto rgb = [](int r, int g, int b) { return (uint32_t)(r << 16 | g << 8 | b); };
  std::vector<uint32_t> rows;
  auto run = [&](uint32_t c, int n) { rows.insert(rows.end(), (size_t)n, c); };
  const int blue_rows[] = {5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 1, 1, 1, 1};
  for (int i = 0; i < 15; ++i) run(rgb(0, 0, 17 * (i + 1)), blue_rows[i]);
  for (int g = 17; g <= 238; g += 17) run(rgb(0, g, 255), 1);
  run(rgb(0, 255, 255), 22);
  run(rgb(136, 136, 136), 1);
  run(rgb(119, 119, 119), 1);
  run(rgb(0, 153, 153), 1);
  run(rgb(0, 136, 136), 2);
  for (int g = 119; g >= 17; g -= 17) run(rgb(0, g, 136), 2);
  run(rgb(0, 0, 136), 2);
  run(rgb(0, 0, 119), 2);
  run(rgb(0, 0, 102), 2);
  for (int b = 85; b >= 34; b -= 17) run(rgb(0, 0, b), 3);
  run(rgb(0, 0, 17), 9);
  return rows;
}

// The scroller's state after each frame, as its steps give it.
struct Scroller {
  std::string text;
  int s = 1, pointer = 0, threshold = 0, pause = 0;
  float x = 0;
  bool latch = false;
  // Each frame: the pause, the move, then the characters drawn (left edges).
  std::vector<std::pair<int, char>> frame() {
    if (pause > 0) --pause;
    if (pause == 0) {
      x -= 2.5f * (float)s;
      if (x < (float)-threshold) {
        x = 0;
        ++pointer;
        if (text[(size_t)pointer] == '@') ++pointer;
        if (pointer >= (int)text.size()) pointer = 0;
        threshold = width_of(text[(size_t)pointer]) * s;
      }
    }
    std::vector<std::pair<int, char>> drawn;
    int at = (int)std::trunc(x);
    for (size_t i = (size_t)pointer; at < 320 * s; i = (i + 1) % text.size()) {
      char c = text[i];
      if (c == '@') {
        if (!latch) pause = 100, latch = true;
        continue;
      }
      drawn.push_back({at, c});
      at += width_of(c) * s;
    }
    return drawn;
  }
};

struct Scene {
  std::string logo = data("logo.bin"), skyline = data("skyline.bin"), font = data("font.bin");
  std::string text = data("scroll.txt");
  std::vector<uint32_t> rows = gradient();
  Scene() { text = text.c_str(); }  // up to the NUL

  // Frame `frame` (from 1) at scale s.
  std::vector<uint32_t> expected(int frame, int s, int* pause_frames = nullptr) const {
    const int w = 320 * s, h = 240 * s;
    std::vector<uint32_t> fb((size_t)w * h, 0);
    auto dot = [&](int x, int y, uint32_t c) {
      for (int j = 0; j < s; ++j)
        for (int i = 0; i < s; ++i)
          if (x + i >= 0 && x + i < w && y + j >= 0 && y + j < h) fb[(size_t)(y + j) * w + x + i] = c;
    };
    for (int y = 0; y < 74; ++y)
      for (int x = 0; x < 320; ++x)
        if (uint32_t v = word(logo, (size_t)y * 320 + x)) dot(x * s, y * s, swapped(v));
    static const int speed[6] = {1, 2, 3, 4, 5, 6}, band_grey[6] = {68, 85, 102, 119, 136, 153},
                     reflection_grey[6] = {17, 34, 51, 68, 85, 102};
    for (int k = 0; k < 6; ++k) {
      int position = 0;
      for (int f = 1; f < frame; ++f) {
        position += speed[k];
        if (position > 640) position = 0;
      }
      auto set = [&](int row, int c) { return skyline[(size_t)row * 640 + (position + c) % 640] != 0; };
      for (int j = 0; j < 26; ++j)
        for (int c = 0; c < 320; ++c)
          if (set(130 - 26 * k + j, c)) dot(c * s, 79 * s + 4 * k * s + j * s, band_grey[k] * 0x010101u);
      for (int j = 0; j < 14; ++j)
        for (int c = 0; c < 320; ++c)
          if (156 - 26 * k - 2 * j < 156 && set(156 - 26 * k - 2 * j, c))
            dot(c * s, 125 * s + (10 - 2 * k) * s + j * s, reflection_grey[k] * 0x010101u);
    }
    Scroller sc;
    sc.text = text;
    sc.s = s;
    std::vector<std::pair<int, char>> drawn;
    int still = 0;
    float last_x = 1e9f;
    for (int f = 1; f <= frame; ++f) {
      drawn = sc.frame();
      still = (sc.x == last_x) ? still + 1 : 0;
      last_x = sc.x;
    }
    if (pause_frames) *pause_frames = still;
    for (const auto& [x0, c] : drawn) {
      const int g = glyph_of(c), left = glyph_left(g);
      for (int gy = 0; gy < 46; ++gy)
        for (int gx = 0; gx < width_of(c); ++gx) {
          uint32_t v = word(font, (size_t)gy * 728 + left + gx);
          if (v > 0 && x0 + gx * s >= 0 && x0 + gx * s <= w - 2) dot(x0 + gx * s, 150 * s + gy * s, swapped(v));
        }
    }
    for (int r = 0; r < 126; ++r)
      for (int x = 0; x < 320 * s; x += s)
        if (fb[(size_t)(44 * s + r * s) * w + x] == 0) dot(x, 44 * s + r * s, rows[(size_t)r]);
    return fb;
  }

  // The first frame at which the scroller stands still for the pause.
  int pause_start(int s) const {
    Scroller sc;
    sc.text = text;
    sc.s = s;
    for (int f = 1; f < 2000; ++f) {
      sc.frame();
      if (sc.pause == 100) return f;
    }
    return 0;
  }
};

int wrong_pixels(const Picture& p, const std::vector<uint32_t>& want) {
  int wrong = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) wrong += p.pixel(x, y) != want[(size_t)y * p.width + x];
  return wrong;
}

TEST(DdBands, Remake434DrawsItsScreenInBothSizesAndBothWindowModes) {
  const Scene scene;
  ASSERT_EQ(scene.logo.size(), 320u * 74u * 4u);
  ASSERT_EQ(scene.skyline.size(), 640u * 156u);
  ASSERT_EQ(scene.font.size(), 728u * 46u * 4u);
  ASSERT_EQ(std::count(scene.text.begin(), scene.text.end(), '@'), 1) << "one pause mark";
  struct Case {
    const char* name;
    const char* dialog;
    int s;
  } cases[] = {
      {"doubled-windowed", "500", 2},
      {"original-windowed", "503,500", 1},
      {"doubled-full", "505,500", 2},
      {"original-full", "503,505,500", 1},
  };
  for (const Case& c : cases) {
    const int pause = scene.pause_start(c.s);
    ASSERT_GT(pause, 2) << c.name;
    // The first frame, one during the pause and one after it.
    const std::vector<int> frames{1, pause + 60, pause + 120};
    std::vector<std::string> files;
    std::string items = std::string("dialog=") + c.dialog + ";frames=" + std::to_string(frames.back()) + ";shot=";
    for (size_t i = 0; i < frames.size(); ++i) {
      files.push_back(title_run::tmp_path(std::string("434-") + c.name + "-" + std::to_string(frames[i]) + ".png"));
      items += (i ? "," : "") + std::to_string(frames[i]) + ":" + files.back();
    }
    std::string wav = title_run::tmp_path(std::string("434-") + c.name + ".wav");
    files.push_back(wav);
    title_run::remove_files(files);
    title_run::Run r =
        title_run::run(std::string(TITLES_BIN) + "/remake-434", items + ";wav=" + wav, std::string("434-") + c.name);
    ASSERT_EQ(r.exit_code, 0) << c.name << ": " << r.err;
    for (size_t i = 0; i < frames.size(); ++i) {
      Picture p;
      ASSERT_TRUE(p.load(files[i])) << files[i];
      ASSERT_EQ(p.width, 320 * c.s);
      ASSERT_EQ(p.height, 240 * c.s);
      int still = 0;
      EXPECT_EQ(wrong_pixels(p, scene.expected(frames[i], c.s, &still)), 0)
          << c.name << " frame " << frames[i];
      if (i == 1) { EXPECT_EQ(still, 60) << c.name << ": the scroller stands during the pause"; }
      if (i == 2) { EXPECT_EQ(still, 0) << c.name << ": and moves again after it"; }
    }
    title_run::Wav sound;
    ASSERT_TRUE(sound.load(wav)) << c.name;
    EXPECT_GT(sound.rms_at(1.0, 3.0), 300.0) << c.name << ": the tune plays";
  }
}

TEST(DdBands, Remake434EndsOnEscape) {
  const std::string late = title_run::tmp_path("434-escape-60.png");
  title_run::remove_files({late});
  title_run::Run r = title_run::run(std::string(TITLES_BIN) + "/remake-434",
                                    "dialog=500;frames=100;shot=60:" + late + ";input=20:key:27:down", "434-escape");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(title_run::file_exists(late));
}

}  // namespace
