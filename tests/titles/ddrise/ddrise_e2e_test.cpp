// remake-459, remake-460 and remake-465 in automation mode: the colour lines,
// the sine-coloured logo and the page that rises from behind the lower line,
// stands for 240 frames and splits, in both frame sizes and both window
// modes; the tune; and the ways out.
#include "title_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using title_run::Box;
using title_run::Picture;

std::string program(const char* name) { return std::string(TITLES_BIN) + "/" + name; }

// Frame k (from 1) shows the page with its top at row start - (k - 1) s until
// it reaches y1 + 2; it arrives after frame 83 and stands; the hold ends at
// frame 324, which starts the split: at frame k > 324 even text lines are
// moved right by 4 s (k - 324) and odd ones left by as much.
const int RISE_FRAME = 15, STAND_FRAME = 200, SPLIT_FRAME = 365;

struct Geometry {
  int s, y1, y2, logo_top, logo_bottom;
  int text_row(int frame) const {
    int row = 163 * s - (frame - 1) * s;
    return row < 80 * s ? 80 * s : row;
  }
};

Geometry geometry(int s) { return Geometry{s, 78 * s, 162 * s, 98 * s, 142 * s}; }

// Where pure white lies inside the rectangle: the text, which is drawn after
// the logo took its colours. (The logo's colour pattern leaves a few of its
// dots white where one line's run of dots does not reach the next line's.)
Box white_box(const Picture& p, Box r = Box{0, 0, 1 << 30, 1 << 30}) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = r.y0; y < p.height && y < r.y1; ++y)
    for (int x = r.x0; x < p.width && x < r.x1; ++x)
      if (p.pixel(x, y) == 0xFFFFFF) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1);
        b.y1 = std::max(b.y1, y + 1);
      }
  return b.x1 < 0 ? Box{} : b;
}

void check_frames(const std::vector<Picture>& shots, int s, const std::string& what) {
  const Geometry g = geometry(s);
  ASSERT_EQ(shots.size(), 4u) << what;
  for (const Picture& p : shots) {
    ASSERT_EQ(p.width, 320 * s) << what;
    ASSERT_EQ(p.height, 240 * s) << what;
    // The colour lines cover the whole width of their rows (two rows each when doubled).
    for (int r = 0; r < s; ++r)
      for (int x = 0; x < p.width; x += 7) {
        EXPECT_NE(p.pixel(x, g.y1 + r), 0u) << what << " upper line x " << x;
        EXPECT_NE(p.pixel(x, g.y2 + r), 0u) << what << " lower line x " << x;
      }
    EXPECT_TRUE(title_run::rect_empty(p, Box{0, 0, p.width, g.y1 - 15 * s})) << what << ": above the band";
    EXPECT_TRUE(title_run::rect_empty(p, Box{0, g.y2 + s, p.width, p.height})) << what << ": below the lower line";
  }
  // Frame 1: no text yet; the logo's dots take colours of the pattern.
  {
    const Picture& p = shots[0];
    Box logo = title_run::lit_box(p, Box{0, g.y1 + 4 * s, p.width, g.y2 - s});
    EXPECT_GE(logo.y0, g.logo_top) << what;
    EXPECT_LE(logo.y1, g.logo_bottom) << what;
    std::set<unsigned> colours;
    int lit = 0, white = 0;
    for (int y = logo.y0; y < logo.y1; ++y)
      for (int x = 0; x < p.width; ++x)
        if (unsigned c = p.pixel(x, y)) {
          colours.insert(c);
          ++lit;
          white += c == 0xFFFFFF;
        }
    EXPECT_GE(colours.size(), 20u) << what << ": the logo's colour pattern";
    EXPECT_LT(white * 20, lit) << what << ": white dots left in the logo";
    EXPECT_TRUE(white_box(p, Box{0, 0, p.width, g.logo_top}).empty()) << what;
    EXPECT_TRUE(white_box(p, Box{0, g.logo_bottom, p.width, p.height}).empty()) << what;
  }
  // Rising below the logo: white only from the page's top down to above the lower line.
  {
    Box w = white_box(shots[1], Box{0, g.logo_bottom, 320 * s, 240 * s});
    ASSERT_FALSE(w.empty()) << what;
    EXPECT_GE(w.y0, g.text_row(RISE_FRAME)) << what;
    EXPECT_LE(w.y1, g.y2 - 1) << what;
  }
  // Standing at y1 + 2: the page's first line is empty, its second starts 8 rows further.
  {
    Box w = white_box(shots[2], Box{0, 0, 320 * s, g.logo_top});
    ASSERT_FALSE(w.empty()) << what;
    EXPECT_EQ(w.y0, g.text_row(STAND_FRAME) + 8 * s) << what;
    EXPECT_EQ(g.text_row(STAND_FRAME), 80 * s);
  }
  // Splitting: the odd line above the logo has gone left, the even line below it right.
  {
    const Picture& p = shots[3];
    const int shift = 4 * s * (SPLIT_FRAME - 324), top = g.text_row(SPLIT_FRAME);
    Box odd = white_box(p, Box{0, top + 8 * s, p.width, top + 16 * s});
    Box even = white_box(p, Box{0, top + 64 * s, p.width, top + 72 * s});
    ASSERT_FALSE(odd.empty()) << what;
    ASSERT_FALSE(even.empty()) << what;
    EXPECT_LE(odd.x1, p.width - shift) << what;
    EXPECT_GE(even.x0, shift) << what;
    // Before the split the lines were centred: the even line's left edge moved by the shift.
    Box standing = white_box(shots[2], Box{0, top + 64 * s, p.width, top + 72 * s});
    EXPECT_EQ(even.x0, standing.x0 + shift) << what;
  }
}

TEST(DdRise, Remake459DrawsItsScreenInBothSizesAndBothWindowModes) {
  struct Case {
    const char* name;
    const char* dialog;
    int s;
  } cases[] = {
      {"original-windowed", "503,504,500", 1},
      {"doubled-windowed", "502,504,500", 2},
      {"original-full", "503,505,500", 1},
      {"doubled-full", "502,505,500", 2},
  };
  const std::vector<int> frames{1, RISE_FRAME, STAND_FRAME, SPLIT_FRAME};
  for (const Case& c : cases) {
    std::vector<std::string> files;
    std::string items = std::string("dialog=") + c.dialog + ";frames=" + std::to_string(SPLIT_FRAME) + ";shot=";
    for (size_t i = 0; i < frames.size(); ++i) {
      files.push_back(title_run::tmp_path(std::string("459-") + c.name + "-" + std::to_string(frames[i]) + ".png"));
      items += (i ? "," : "") + std::to_string(frames[i]) + ":" + files.back();
    }
    std::string wav = title_run::tmp_path(std::string("459-") + c.name + ".wav");
    files.push_back(wav);
    title_run::remove_files(files);
    title_run::Run r = title_run::run(program("remake-459"), items + ";wav=" + wav, std::string("459-") + c.name);
    ASSERT_EQ(r.exit_code, 0) << c.name << ": " << r.err;
    std::vector<Picture> shots(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) ASSERT_TRUE(shots[i].load(files[i])) << files[i];
    check_frames(shots, c.s, c.name);
    title_run::Wav sound;
    ASSERT_TRUE(sound.load(wav)) << c.name;
    EXPECT_GT(sound.frames(), 44100u * 5) << c.name;
    EXPECT_GT(sound.rms_at(1.0, 4.0), 300.0) << c.name << ": the tune plays";
  }
}

// The three programs differ only in their tunes: remake-460 and remake-465
// show remake-459's logo and pages at the same frame, and each plays a tune of
// its own.
TEST(DdRise, Remake460AndRemake465ShowTheSharedScreenAndPlayTheirOwnTune) {
  Picture shots[3];
  title_run::Wav sounds[3];
  const char* names[] = {"remake-459", "remake-460", "remake-465"};
  for (int i = 0; i < 3; ++i) {
    std::string shot = title_run::tmp_path(std::string(names[i]) + "-shared.png");
    std::string wav = title_run::tmp_path(std::string(names[i]) + "-shared.wav");
    title_run::remove_files({shot, wav});
    title_run::Run r =
        title_run::run(program(names[i]), "frames=240;shot=200:" + shot + ";wav=" + wav, names[i]);
    ASSERT_EQ(r.exit_code, 0) << names[i] << ": " << r.err;
    ASSERT_TRUE(shots[i].load(shot));
    EXPECT_EQ(shots[i].width, 320);
    Box w = white_box(shots[i], Box{0, 0, 320, 98});
    EXPECT_EQ(w.y0, 88) << names[i];
    ASSERT_TRUE(sounds[i].load(wav));
    EXPECT_GT(sounds[i].rms_at(1.0, 3.0), 300.0) << names[i];
  }
  for (int i = 1; i < 3; ++i) {
    // The same lettering and the same page, pixel for pixel.
    Box a = title_run::lit_box(shots[0], Box{0, 98, 320, 142}), b = title_run::lit_box(shots[i], Box{0, 98, 320, 142});
    EXPECT_EQ(a.x0, b.x0) << names[i];
    EXPECT_EQ(a.x1, b.x1) << names[i];
    EXPECT_EQ(white_box(shots[0], Box{0, 0, 320, 98}).x0, white_box(shots[i], Box{0, 0, 320, 98}).x0) << names[i];
    for (int y = 0; y < 98; ++y)
      for (int x = 0; x < 320; ++x)
        ASSERT_EQ(shots[0].pixel(x, y) == 0xFFFFFFu, shots[i].pixel(x, y) == 0xFFFFFFu) << names[i] << " " << x << "," << y;
    // Another tune: the first second of sound differs.
    const size_t n = std::min(sounds[0].samples.size(), sounds[i].samples.size());
    ASSERT_GT(n, 44100u * 2);
    size_t differ = 0;
    for (size_t k = 44100 * 2; k < 44100 * 4 && k < n; ++k) differ += sounds[0].samples[k] != sounds[i].samples[k];
    EXPECT_GT(differ, 44100u) << names[i] << " plays its own tune";
  }
}

TEST(DdRise, EscapeClosingAndTheDialogEndTheProgram) {
  struct Case {
    const char* name;
    std::string items;
    int code;
  } cases[] = {
      {"escape", "input=30:key:27:down", 0},
      {"escape-full", "dialog=505,500;input=30:key:27:down", 0},
      {"click-full", "dialog=505,500;input=30:lclick:100:100", 0},
      {"cancel", "dialog=501", 0},
      {"dialog-closed", "dialog=503", 0},
  };
  for (const Case& c : cases) {
    title_run::Run r = title_run::run(program("remake-459"), c.items, std::string("459-exit-") + c.name);
    EXPECT_EQ(r.exit_code, c.code) << c.name << ": " << r.err;
  }
  // A left click in a window drags it and does not end the program: it runs
  // on to its frame count, so a shot after the click is written.
  std::string shot = title_run::tmp_path("459-click-window.png");
  title_run::remove_files({shot});
  title_run::Run r = title_run::run(program("remake-459"), "frames=40;input=10:lclick:100:100;shot=40:" + shot,
                                    "459-click-window");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(title_run::file_exists(shot));
}

}  // namespace
