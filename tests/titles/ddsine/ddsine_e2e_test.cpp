// remake-425 in automation mode, in both frame sizes and both window modes:
// the landscape scrolling right, the riding object and the swaying logo at
// the places their motion gives, the text page in its cycling colours, the
// scroller in the colours of its screen rows, and the tune.
#include "title_run.h"

#include <gtest/gtest.h>

namespace {

using title_run::Picture;

std::vector<unsigned char> data(const char* file) {
  std::string d = title_run::read_text(std::string(TITLES_BUILD) + "/remake-425/" + file);
  return std::vector<unsigned char>(d.begin(), d.end());
}

unsigned colour(const std::vector<unsigned char>& palette, int i) {
  if (i == 255 || 3 * i + 2 >= (int)palette.size()) return 0;
  return (unsigned)palette[3 * i] << 16 | (unsigned)palette[3 * i + 1] << 8 | palette[3 * i + 2];
}

// Motion before frame k (from 1) is drawn: k - 1 steps.
struct Motion {
  int back_offset = 384, strip_x = 190, bounce_index = 0;
  void step(int s) {
    back_offset -= 2 * s;
    strip_x += 2 * s;
    if (back_offset < 0) back_offset = 384, strip_x = 190;
    if (strip_x > 320) strip_x = -62;
    bounce_index = (bounce_index + 4) % 256;
  }
};
Motion motion_at(int frame, int s) {
  Motion m;
  for (int k = 1; k < frame; ++k) m.step(s);
  return m;
}

// The row colours of the scroller, from row 75 on: 69 colours two rows each.
unsigned row_colour(int y) {
  std::vector<unsigned> c;
  for (int r = 0x77; r <= 0xFF; r += 0x11) c.push_back((unsigned)r << 16);
  for (int g = 0x11; g <= 0xFF; g += 0x11) c.push_back(0xFF0000 | (unsigned)g << 8);
  for (int k = 1; k <= 11; ++k) c.push_back((unsigned)(0xFF - 0x11 * k) << 16 | 0xFF00 | (unsigned)(0x11 * k));
  for (int k = 33; k >= 0; --k) c.push_back(c[k]);
  return y < 75 ? 0 : c[((y - 75) / 2) % 69];
}

// Entry i of the text page's colour cycle.
unsigned cycle(int i) {
  std::vector<unsigned> ramp;
  for (int v = 0x11; v <= 0xFF; v += 0x11) ramp.push_back((unsigned)v);
  for (int v = 0x11; v <= 0xFF; v += 0x11) ramp.push_back((unsigned)v << 8 | 0xFF);
  for (int v = 0xEE; v >= 0; v -= 0x11) ramp.push_back(0xFF00 | (unsigned)v);
  for (int v = 0xEE; v >= 0x11; v -= 0x11) ramp.push_back((unsigned)v << 8);
  return ramp[i % 59];
}

void check(const Picture& p, int frame, int s, const std::string& what) {
  ASSERT_EQ(p.width, 320 * s) << what;
  ASSERT_EQ(p.height, 240 * s) << what;
  static const std::vector<unsigned char> back = data("back.bin"), back_pal = data("back.pal"),
                                          strip = data("strip.bin"), strip_pal = data("strip.pal"),
                                          logo = data("logo.bin"), logo_pal = data("logo.pal");
  const Motion m = motion_at(frame, s);
  int wrong = 0;
  // Above the logo only the landscape shows.
  for (int y = 0; y < 12 * s; ++y)
    for (int x = 0; x < p.width; ++x)
      wrong += p.pixel(x, y) != colour(back_pal, back[(y / s) * 768 + m.back_offset + x / s]);
  EXPECT_EQ(wrong, 0) << what << ": landscape";
  // The logo, b / 2 columns in and 320 - b wide.
  const int b = (int)std::lround(40 + 40 * std::cos(2 * M_PI * m.bounce_index / 256));
  wrong = 0;
  int logo_dots = 0;
  for (int row = 0; row < 54; ++row)
    for (int col = 0; col < 320 - b; ++col) {
      int v = logo[row * 320 + b / 2 + col];
      if (!v) continue;
      ++logo_dots;
      wrong += p.pixel(col * s, 12 * s + row * s) != colour(logo_pal, v);
    }
  EXPECT_GT(logo_dots, 1000) << what;
  EXPECT_EQ(wrong, 0) << what << ": logo at bounce " << b;
  // The riding object, over everything but the logo.
  wrong = 0;
  int strip_dots = 0;
  for (int row = 0; row < 149; ++row)
    for (int col = 0; col < 32; ++col) {
      int x = m.strip_x * s + col * s, v = strip[row * 32 + col];
      if (x < 0 || x >= p.width || v == 93 || 74 * s + row * s >= p.height) continue;
      ++strip_dots;
      wrong += p.pixel(x, 74 * s + row * s) != (v == 0 ? 0x111111u : colour(strip_pal, v));
    }
  EXPECT_EQ(wrong, 0) << what << ": object at " << m.strip_x;
  // The text page: line r in colour cycle[(frame - 1) mod 113 + r], somewhere left of the object.
  for (int r : {0, 2, 4, 7}) {
    unsigned want = cycle((frame - 1) % 113 + r);
    int found = 0;
    for (int y = 85 * s + 16 * s * r; y < 85 * s + 16 * s * (r + 1); ++y)
      for (int x = 0; x < p.width; ++x) found += p.pixel(x, y) == want;
    EXPECT_GT(found, 0) << what << ": text line " << r;
  }
}

TEST(DdSine, Remake425DrawsItsScreenInBothSizesAndBothWindowModes) {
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
  const std::vector<int> frames{1, 60, 250};
  for (const Case& c : cases) {
    std::vector<std::string> files;
    std::string items = std::string("dialog=") + c.dialog + ";frames=250;shot=";
    for (size_t i = 0; i < frames.size(); ++i) {
      files.push_back(title_run::tmp_path(std::string("425-") + c.name + "-" + std::to_string(frames[i]) + ".png"));
      items += (i ? "," : "") + std::to_string(frames[i]) + ":" + files.back();
    }
    std::string wav = title_run::tmp_path(std::string("425-") + c.name + ".wav");
    files.push_back(wav);
    title_run::remove_files(files);
    title_run::Run r = title_run::run(std::string(TITLES_BIN) + "/remake-425", items + ";wav=" + wav,
                                      std::string("425-") + c.name);
    ASSERT_EQ(r.exit_code, 0) << c.name << ": " << r.err;
    Picture last;
    for (size_t i = 0; i < frames.size(); ++i) {
      Picture p;
      ASSERT_TRUE(p.load(files[i])) << files[i];
      check(p, frames[i], c.s, std::string(c.name) + " frame " + std::to_string(frames[i]));
      last = p;
    }
    // By frame 250 the scroller's letters are on screen in the colours of
    // their rows; at frame 1 only spaces are in view.
    auto scroller_dots = [](const Picture& p) {
      int n = 0;
      for (int y = 75; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) n += p.pixel(x, y) == row_colour(y);
      return n;
    };
    Picture first;
    ASSERT_TRUE(first.load(files[0]));
    EXPECT_GT(scroller_dots(last), 1000 * c.s * c.s) << c.name;
    EXPECT_LT(scroller_dots(first), 100 * c.s * c.s) << c.name;
    title_run::Wav sound;
    ASSERT_TRUE(sound.load(wav)) << c.name;
    EXPECT_GT(sound.rms_at(1.0, 3.0), 300.0) << c.name << ": the tune plays";
  }
}

}  // namespace

namespace {

// The mouse in the window: a left press drags the window (and the frame
// follows it), a right click opens menu 127 whose "Quit" ends the program; in
// full screen a left click ends the program and a right click does nothing.
TEST(DdSine, Remake425WindowMouseDragsOpensItsMenuAndEndsInFullScreen) {
  struct Case {
    const char* name;
    const char* dialog;
    const char* input;
    bool runs_to_the_end;
  } cases[] = {
      {"drag", "500", "3:ldown:100:100,4:move:130:110,5:move:160:130,6:lup:160:130", true},
      {"menu-quit", "500,40001", "5:rdown:100:100,5:rup:100:100", false},
      {"full-click", "505,500", "5:lclick:100:100", false},
      {"full-menu", "505,500,40001", "5:rdown:100:100,5:rup:100:100", true},
  };
  for (const Case& c : cases) {
    const std::string early = title_run::tmp_path(std::string("425-mouse-") + c.name + "-3.png"),
                      late = title_run::tmp_path(std::string("425-mouse-") + c.name + "-60.png");
    title_run::remove_files({early, late});
    title_run::Run r = title_run::run(std::string(TITLES_BIN) + "/remake-425",
                                      std::string("dialog=") + c.dialog + ";frames=60;shot=3:" + early + ",60:" +
                                          late + ";input=" + c.input,
                                      std::string("425-mouse-") + c.name);
    ASSERT_EQ(r.exit_code, 0) << c.name << ": " << r.err;
    EXPECT_TRUE(title_run::file_exists(early)) << c.name;
    EXPECT_EQ(title_run::file_exists(late), c.runs_to_the_end) << c.name;
    Picture p;
    if (c.runs_to_the_end && p.load(late)) check(p, 60, 2, std::string(c.name) + " frame 60");
  }
}

// What the X server shows after the drag: the frame at the window's new place.
TEST(DdSine, Remake425DraggedWindowShowsItsFrameWhereItWasDropped) {
  Picture frame, shown;
  ASSERT_TRUE(title_run::run_and_read_screen(std::string(TITLES_BIN) + "/remake-425",
                                             "dialog=500;input=3:ldown:100:100,4:move:160:130,5:lup:160:130", 20,
                                             "425-dropped", &frame, &shown));
  // 640 x 480 with a one-pixel border, centred on 1024 x 768, then moved by (60, 30).
  const int x0 = (1024 - 642) / 2 + 1 + 60, y0 = (768 - 482) / 2 + 1 + 30;
  int wrong = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) wrong += shown.pixel(x0 + x, y0 + y) != frame.pixel(x, y);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
