// remake-405 in automation mode, doubled in a window and original in full
// screen: the two colour bars in their rotated rainbow colours, the stars at
// the places and greys their motion gives, the text pages in the gradient,
// the scroller's letters, the SoundMon tune in the WAV, and the exit codes.
#include "title_run.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using title_run::Picture;

std::string build_file(const char* file) { return title_run::read_text(std::string(TITLES_BUILD) + "/remake-405/" + file); }

// The rainbow table of 72 entries: eight ramps of nine colours, steps of 34.
std::vector<unsigned> rainbow() {
  static const int RAMPS[8][2][3] = {
      {{0, 34, 255}, {0, 255, 255}},  {{0, 255, -34}, {0, 255, 0}}, {{34, 255, 0}, {255, 255, 0}},
      {{255, -34, 0}, {255, 0, 0}},   {{255, 0, 34}, {255, 0, 255}}, {{-34, 0, 255}, {0, 0, 255}},
      {{0, 0, -34}, {0, 0, 0}},       {{0, 0, 34}, {0, 0, 255}},
  };
  std::vector<unsigned> t;
  for (auto& ramp : RAMPS) {
    for (int k = 0; k < 8; ++k) {
      unsigned c = 0;
      for (int ch = 0; ch < 3; ++ch) {
        int v = ramp[0][ch];
        v = v == 34 ? 34 * k : v == -34 ? 255 - 34 * k : v;
        c = c << 8 | (unsigned)v;
      }
      t.push_back(c);
    }
    t.push_back((unsigned)ramp[1][0] << 16 | (unsigned)ramp[1][1] << 8 | (unsigned)ramp[1][2]);
  }
  return t;
}

// The run time's rand() from its first state.
struct Rand {
  uint32_t state = 1;
  int next() {
    state = state * 214013u + 2531011u;
    return (int)(state >> 16 & 0x7FFF);
  }
};

// Gradient entry n: (v, v, 255).
unsigned gradient(int n) {
  static const int RUNS[31][2] = {{0, 5},   {17, 5},  {34, 5},  {51, 6},  {68, 5},  {85, 5},  {102, 6}, {119, 5},
                                  {136, 5}, {153, 5}, {170, 6}, {187, 5}, {204, 5}, {221, 6}, {238, 5}, {255, 5},
                                  {238, 5}, {221, 6}, {204, 5}, {187, 6}, {170, 5}, {153, 5}, {136, 6}, {119, 5},
                                  {102, 6}, {85, 5},  {68, 5},  {51, 6},  {34, 5},  {17, 6},  {0, 7}};
  for (auto& r : RUNS) {
    if (n < r[1]) return (unsigned)r[0] << 16 | (unsigned)r[0] << 8 | 255;
    n -= r[1];
  }
  return 0;
}

bool blue_text(unsigned c) { return c == 0x90 || c == 0x70 || ((c & 0xFF) == 0xFF && (c >> 16) == ((c >> 8) & 0xFF)); }

void check_bars(const Picture& p, int frame, int s, const std::string& what) {
  const std::vector<unsigned> table = rainbow();
  const int turns = frame / 2;  // the tables turn after every odd frame
  int wrong = 0;
  for (int x = 0; x < p.width; ++x) {
    const int e = x < 18 ? 0 : (x - 18) / 10 + 1;
    for (int k = 0; k < s; ++k) {
      wrong += p.pixel(x, 13 * s + k) != table[(e + turns) % 69];
      wrong += p.pixel(x, 188 * s + k) != table[((e - turns) % 69 + 69) % 69];
    }
  }
  EXPECT_EQ(wrong, 0) << what << ": colour bars";
}

// The grey (1..6) of the star on each pixel after `frame` frames, -1 where none is.
std::vector<int> star_layer(int frame, int s) {
  const int width = 320 * s;
  Rand r;
  std::vector<int> layer((size_t)width * 240 * s, -1);
  for (int i = 0; i < 600; ++i) {
    int x = r.next() % width, y = r.next() % (175 * s - 4) + 13 * s + 4, v = i % 6 + 1;
    for (int f = 0; f < frame; ++f) {
      x += v;
      if (x >= width) x = 0;
    }
    for (int dy = 0; dy < s; ++dy)
      for (int dx = 0; dx < s; ++dx)
        if (x + dx < width) layer[(size_t)(y + dy) * width + x + dx] = v;
  }
  return layer;
}

void check_stars(const Picture& p, const std::vector<int>& layer, int s, const std::string& what) {
  const int width = 320 * s;
  int shown = 0, wrong = 0;
  for (int y = 13 * s + 4; y < 188 * s; ++y)
    for (int x = 0; x < width; ++x) {
      const int v = layer[(size_t)y * width + x];
      const unsigned c = p.pixel(x, y);
      if (v < 0) {
        wrong += c != 0 && !blue_text(c);
        continue;
      }
      const unsigned g = 51u * v, want = (g + (g << 8) + (g << 16)) & 0xFFFFFF;
      if (c == want) ++shown;
      else wrong += !blue_text(c);
    }
  EXPECT_GT(shown, 400 * s * s) << what << ": stars";
  EXPECT_EQ(wrong, 0) << what << ": stars";
}

// The text area without the star pixels: every gradient-coloured pixel has
// its row's colour. Gives the text's pixels (1 text, 2 shadow, 0 none, -1 a star).
std::vector<int> check_text(const Picture& p, const std::vector<int>& layer, int s, const std::string& what) {
  const int x0 = 40 * s, y0 = 13 * s + 5;
  std::vector<int> text;
  int wrong = 0;
  for (int k = 0; k < (60 * s + 10) * 2; ++k)
    for (int x = x0; x < x0 + 240 * s; ++x) {
      const unsigned c = p.pixel(x, y0 + k);
      if (layer[(size_t)(y0 + k) * 320 * s + x] >= 0) {
        text.push_back(-1);
      } else if (c == 0x90) {
        text.push_back(2);
      } else if (blue_text(c)) {
        text.push_back(1);
        wrong += c != gradient((int)((float)k * (1.2f / s)));
      } else {
        text.push_back(0);
      }
    }
  EXPECT_EQ(wrong, 0) << what << ": gradient";
  return text;
}

// Pixels lit in both pictures' text, and those that differ (stars left out).
std::pair<int, int> compare_text(const std::vector<int>& a, const std::vector<int>& b) {
  int lit = 0, differ = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] < 0 || b[i] < 0) continue;
    lit += a[i] == 1;
    differ += a[i] != b[i];
  }
  return {lit, differ};
}

// The scroller's letters in 0x0000FF between 64s and 256s on their rows, as
// its truncated steps put them (or under the next letter's shadows).
void check_scroller(const Picture& p, int frame, int s, const std::string& what) {
  const std::string text = build_file("scroll.txt").c_str(), font = build_file("font.bin");
  const std::string charset = title_run::read_text(DDSTARS_CHARSET);
  const int gw = 16 * s;
  int scroll_x = 0, position = 0;
  for (int f = 0; f < frame; ++f) {
    scroll_x = (int)((float)scroll_x - 1.5f * s);
    if (scroll_x < -gw) {
      scroll_x += gw;
      if (++position >= (int)text.size()) position = 0;
    }
  }
  int want = 0, wrong = 0;
  int n = position + 1;
  for (int x = scroll_x; x < 12 * gw; x += gw + 1, ++n) {
    const char ch = n < (int)text.size() ? text[n] : text[position];
    const size_t g = charset.find(ch);
    if (g == std::string::npos) continue;
    for (int r = 0; r < 12 * s; ++r)
      for (int c = 0; c < gw; ++c) {
        const int px = 64 * s + x + c;
        if (px <= 64 * s || px >= 256 * s || !font[g * 192 + (r / s) * 16 + c / s]) continue;
        // The next letter's shadows are drawn after this letter.
        const unsigned got = p.pixel(px, 164 * s + r);
        want += got == 0x0000FF;
        wrong += got != 0x0000FF && got != 0x90 && got != 0x70;
      }
  }
  EXPECT_GT(want, 200 * s * s) << what << ": scroller";
  EXPECT_EQ(wrong, 0) << what << ": scroller";
}

TEST(DdStars, Remake405DrawsItsScreenAndPlaysItsTune) {
  struct Case {
    const char* name;
    const char* dialog;
    int s;
  } cases[] = {{"doubled-windowed", "500", 2}, {"original-full", "503,505,500", 1}};
  const std::vector<int> frames{1, 160, 300};
  for (const Case& c : cases) {
    std::vector<std::string> files;
    std::string items = std::string("dialog=") + c.dialog + ";frames=300;shot=";
    for (size_t i = 0; i < frames.size(); ++i) {
      files.push_back(title_run::tmp_path(std::string("405-") + c.name + "-" + std::to_string(frames[i]) + ".png"));
      items += (i ? "," : "") + std::to_string(frames[i]) + ":" + files.back();
    }
    const std::string wav = title_run::tmp_path(std::string("405-") + c.name + ".wav");
    title_run::remove_files(files);
    title_run::remove_files({wav});
    title_run::Run r = title_run::run(std::string(TITLES_BIN) + "/remake-405", items + ";wav=" + wav,
                                      std::string("405-") + c.name);
    ASSERT_EQ(r.exit_code, 0) << c.name << ": " << r.err;
    EXPECT_EQ(r.err.find("messagebox"), std::string::npos) << r.err;
    std::vector<std::vector<int>> text;
    for (size_t i = 0; i < frames.size(); ++i) {
      Picture p;
      ASSERT_TRUE(p.load(files[i])) << files[i];
      ASSERT_EQ(p.width, 320 * c.s);
      ASSERT_EQ(p.height, 240 * c.s);
      const std::string what = std::string(c.name) + " frame " + std::to_string(frames[i]);
      check_bars(p, frames[i], c.s, what);
      const std::vector<int> layer = star_layer(frames[i], c.s);
      check_stars(p, layer, c.s, what);
      text.push_back(check_text(p, layer, c.s, what));
      check_scroller(p, frames[i], c.s, what);
    }
    // Page 1 at the start, page 2 once its 150 cells are revealed.
    const auto changed = compare_text(text[0], text[1]), stands = compare_text(text[1], text[2]);
    EXPECT_GT(changed.first, 1000 * c.s * c.s) << c.name;
    EXPECT_GT(changed.second, 1000 * c.s * c.s) << c.name << ": the page changed";
    EXPECT_EQ(stands.second, 0) << c.name << ": the page stands until its 420th frame";
    title_run::Wav sound;
    ASSERT_TRUE(sound.load(wav)) << c.name;
    EXPECT_GT(sound.rms_at(1.0, 4.0), 1000.0) << c.name << ": the tune plays";
    // Both sides play: bass and drums on the left, lead and chords on the right.
    double left = 0, right = 0;
    for (size_t f = sound.rate; f < 4 * (size_t)sound.rate; ++f) {
      left += std::abs((double)sound.samples[2 * f]);
      right += std::abs((double)sound.samples[2 * f + 1]);
    }
    EXPECT_GT(left, 300.0 * 3 * sound.rate) << c.name;
    EXPECT_GT(right, 300.0 * 3 * sound.rate) << c.name;
    EXPECT_NE((long)left, (long)right) << c.name;
  }
}

TEST(DdStars, EscapeClosingTheDialogAndNoDisplayEndTheProgram) {
  struct Case {
    const char* name;
    std::string env, items;
    int code;
  } cases[] = {
      {"escape", "", "input=30:key:27:down", 0},
      {"click-full", "", "dialog=505,500;input=30:lclick:100:100", 0},
      {"cancel", "", "dialog=501", 0},
      {"closed", "", "frames=20", 0},
      {"no-display", "env -u DISPLAY", "", 1},
  };
  for (const Case& c : cases) {
    title_run::Run r = c.env.empty() ? title_run::run(std::string(TITLES_BIN) + "/remake-405", c.items, std::string("405-exit-") + c.name)
                                     : title_run::run_with(c.env, std::string(TITLES_BIN) + "/remake-405", std::string("405-exit-") + c.name);
    EXPECT_EQ(r.exit_code, c.code) << c.name << ": " << r.err;
  }
}

}  // namespace
