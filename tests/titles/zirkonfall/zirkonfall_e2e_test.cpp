// Zirkonfall in automation mode: a game played by injected keys until the
// snake hits the wall, the name typed into the table and saved, the saved file
// shown again by a second run, and damaged files (or none) read without harm.
#include "test_files.h"
#include "title_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/Zirkonfall";
const unsigned SNAKE_COLOURS[4] = {0xBDDFFF, 0x5275AD, 0x739ACE, 0x73BADE};

std::string folder(const std::string& name) {
  std::string dir = tmp_path(name);
  mkdir(TITLES_TMP, 0755);
  mkdir(dir.c_str(), 0755);
  return dir;
}

// Runs the game in `dir` (where it keeps hiscores.dat).
title_run::Run run_in(const std::string& dir, const std::string& automation, const std::string& tag) {
  return run_with("cd '" + dir + "' && REMAKE_AUTOMATION='" + automation + "'", PROGRAM, tag);
}

void write_bytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// Ten low entries, so that any game earns a place.
std::vector<unsigned char> low_table() {
  std::vector<unsigned char> b;
  for (int i = 0; i < 10; ++i) {
    unsigned score = 10 - i;
    b.insert(b.end(), {(unsigned char)score, 0, 0, 0});
    std::string name = "LOW";
    name.resize(25, '\0');
    b.insert(b.end(), name.begin(), name.end());
  }
  return b;
}

int snake_pixels(const Picture& p) {
  int n = 0;
  for (int y = 102; y < 462; ++y)
    for (int x = 0; x < p.width; ++x)
      for (unsigned c : SNAKE_COLOURS) n += p.pixel(x, y) == c;
  return n;
}

int pixels_of(const Picture& p, Box b, unsigned colour) {
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) n += p.pixel(x, y) == colour;
  return n;
}

TEST(Zirkonfall, GamePlayedByKeysEntersItsScoreAndTheSavedTableIsShownAgain) {
  std::string dir = folder("game");
  std::string file = dir + "/hiscores.dat";
  write_bytes(file, low_table());
  remove_files({dir + "/title.png", dir + "/early.png", dir + "/grown.png", dir + "/over.png", dir + "/named.png",
                dir + "/wall.png"});
  // Space starts the game at frame 5; Up at 20 steers the snake from row 142
  // into the wall at the field's top (row 102 + 8); the crashed snake pulls
  // itself in and the game is over. Space shows the table (its character only
  // puts the cursor on column 0), "ZED" and Enter are typed, F6 saves.
  title_run::Run r = run_in(dir,
                 "fps=50;frames=200;shot=3:title.png,8:early.png,30:grown.png,110:over.png,180:named.png;"
                 "input=5:key:0x20:down,6:key:0x20:up,20:key:0x26:down,21:key:0x26:up,"
                 "120:key:0x20:down,121:key:0x20:up,130:char:90,131:char:69,132:char:68,140:char:13,"
                 "150:key:0x75:down,151:key:0x75:up",
                 "zirkonfall-game");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture title, early, grown, over, named;
  ASSERT_TRUE(title.load(dir + "/title.png") && early.load(dir + "/early.png") && grown.load(dir + "/grown.png") &&
              over.load(dir + "/over.png") && named.load(dir + "/named.png"));
  EXPECT_EQ(title.width, 704);
  EXPECT_EQ(title.height, 564);
  EXPECT_EQ(snake_pixels(title), 0);
  // The new snake: two segments that grow by nine, one 2 x 2 block a step.
  int first = snake_pixels(early), later = snake_pixels(grown);
  EXPECT_GT(first, 0);
  EXPECT_GT(later, first);
  EXPECT_LE(later, 11 * 4 + 4);
  EXPECT_EQ(snake_pixels(over), 0);  // gone after the crash
  // The table with the name as Enter left it: the heading blue during name
  // entry is over, the first line in the first line colour.
  EXPECT_GT(pixels_of(named, Box{64, 294, 640, 304}, 0xDEBA31), 100);
  EXPECT_EQ(pixels_of(named, Box{64, 266, 640, 276}, 0x0000FF), 0);

  std::vector<uint8_t> saved;
  {
    std::ifstream in(file, std::ios::binary);
    saved.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(saved.size(), 290u);
  unsigned score = saved[0] | saved[1] << 8 | saved[2] << 16 | (unsigned)saved[3] << 24;
  EXPECT_GT(score, 10u);
  EXPECT_LT(score, 1000u);  // steps and the crash, nothing eaten
  EXPECT_EQ(std::string(saved.begin() + 4, saved.begin() + 7), "ZED");
  EXPECT_EQ(saved[29], 10);  // the old first entry is second now

  // A second run shows the saved table with F5.
  remove_files({dir + "/table.png"});
  title_run::Run again = run_in(dir, "fps=50;frames=12;shot=10:table.png;input=3:key:0x74:down", "zirkonfall-table");
  ASSERT_EQ(again.exit_code, 0) << again.err;
  Picture table;
  ASSERT_TRUE(table.load(dir + "/table.png"));
  // The same first line, but for the cursor after "ZED" (column 3) that
  // Enter left on the screen.
  const Box cursor{(3 + 14) * 16, 294, (3 + 14) * 16 + 16, 304};
  EXPECT_GT(pixels_of(named, cursor, 0xDEBA31), 0);
  EXPECT_EQ(pixels_of(table, cursor, 0xDEBA31), 0);
  for (Box part : {Box{0, 294, cursor.x0, 304}, Box{cursor.x1, 294, 704, 304}})
    EXPECT_EQ(pixels_of(table, part, 0xDEBA31), pixels_of(named, part, 0xDEBA31));
}

TEST(Zirkonfall, DamagedScoreFilesAreShownAsATableWithoutHarm) {
  std::vector<unsigned char> unsorted = low_table();
  unsorted[29 * 4] = 0xFF;  // a score beyond nine digits in the middle
  unsorted[29 * 4 + 3] = 0xFF;
  for (int i = 4; i < 29; ++i) unsorted[i] = 'Q';  // a name without terminator
  std::vector<unsigned char> truncated = low_table();
  truncated.resize(57);
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  } cases[] = {{"truncated", truncated},
               {"unsorted", unsorted},
               {"garbage", std::vector<unsigned char>(290, 0xFF)}};
  for (const Case& c : cases) {
    std::string dir = folder(std::string("damaged-") + c.name);
    write_bytes(dir + "/hiscores.dat", c.bytes);
    remove_files({dir + "/table.png"});
    title_run::Run r = run_in(dir, "fps=50;frames=12;shot=10:table.png;input=3:key:0x74:down", std::string("zirkonfall-") + c.name);
    ASSERT_EQ(r.exit_code, 0) << c.name << ": " << r.err;
    Picture table;
    ASSERT_TRUE(table.load(dir + "/table.png")) << c.name;
    EXPECT_GT(pixels_of(table, Box{64, 294, 640, 304}, 0xDEBA31), 100) << c.name;
    EXPECT_TRUE(rect_empty(table, Box{640, 280, 704, 440})) << c.name;  // nothing printed past the lines
  }
}

// Non-black pixels of a box, and whether every one of them is a pure red.
int lit_red(const Picture& p, Box b, bool* all_red) {
  int n = 0;
  *all_red = true;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      unsigned c = p.pixel(x, y);
      if (!c) continue;
      ++n;
      *all_red = *all_red && (c & 0x00FFFF) == 0;
    }
  return n;
}

// The title's "SPACE OR FIRE TO START" pulses in red and is lit again after
// each lowest point of the pulse (ticks 128 and 256 here); the high-score
// heading shown after the title (from tick 669) takes the title's pulse as it
// stands, lit all the while.
TEST(Zirkonfall, TheTitleLineAndTheHighScoreHeadingPulseLit) {
  std::string dir = folder("pulse");
  remove_files({dir + "/title.png", dir + "/scores.png"});
  title_run::Run r = run_in(dir, "fps=50;frames=905;shot=300:title.png,900:scores.png", "zirkonfall-pulse");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture title, scores;
  ASSERT_TRUE(title.load(dir + "/title.png") && scores.load(dir + "/scores.png"));
  bool red = false;
  EXPECT_GT(lit_red(title, Box{284, 275, 492, 287}, &red), 100) << "the fire-to-start line";
  EXPECT_TRUE(red);
  EXPECT_GT(lit_red(scores, Box{64, 266, 640, 276}, &red), 100) << "the heading";
  EXPECT_TRUE(red);
}

// Nothing, a folder or a FIFO where hiscores.dat should be: no table is read,
// and the game starts at once (the runs have a time limit) with the built-in
// table, the same picture in each case.
TEST(Zirkonfall, ScoreFilesThatAreNoFilesGiveTheBuiltInTable) {
  std::vector<Picture> tables;
  for (TestStandIn kind : TEST_STAND_INS) {
    const std::string name = test_stand_in_name(kind);
    std::string dir = folder("stand-in-" + std::to_string(tables.size()));
    ASSERT_TRUE(test_put_stand_in(dir + "/hiscores.dat", kind)) << name;
    remove_files({dir + "/table.png"});
    title_run::Run r = run_with("cd '" + dir + "' && timeout 60 env REMAKE_AUTOMATION='fps=50;frames=12;shot=10:table.png;"
                                "input=3:key:0x74:down'",
                                PROGRAM, "zirkonfall-stand-in");
    ASSERT_EQ(r.exit_code, 0) << name << ": " << r.err;
    tables.emplace_back();
    ASSERT_TRUE(tables.back().load(dir + "/table.png")) << name;
    EXPECT_GT(pixels_of(tables.back(), Box{64, 294, 640, 304}, 0xDEBA31), 100) << name;
    EXPECT_EQ(tables.back().rgba, tables[0].rgba) << name;
  }
}

// During a game a right click opens menu 127 (pausing the game); "About"
// opens the about box, whose link is clicked and whose OK closes it; the game
// then goes on.
TEST(Zirkonfall, AboutBoxFromTheMenuOpensItsLinkAndClosesBackIntoTheGame) {
  std::string dir = folder("about");
  remove_files({dir + "/before.png", dir + "/after.png"});
  title_run::Run r = run_in(dir,
                            "fps=50;frames=140;dialog=40006,1012,2;shot=9:before.png,139:after.png;"
                            "input=3:key:0x20:down,4:key:0x20:up,10:rdown:300:300,11:rup:300:300",
                            "zirkonfall-about");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("shellexecute: open https://"), std::string::npos) << r.err;
  Picture before, after;
  ASSERT_TRUE(before.load(dir + "/before.png") && after.load(dir + "/after.png"));
  // The snake went on growing after the box closed.
  EXPECT_GT(snake_pixels(after), snake_pixels(before));
}

// Minimised, the game pauses its music (xm_pause) and restored resumes it
// (xm_resume): the tune stops for the two seconds the window stays minimised.
TEST(Zirkonfall, MinimisingPausesTheMusic) {
  std::string dir = folder("minimise");
  remove_files({dir + "/tune.wav", dir + "/after.png"});
  title_run::Run r = run_in(dir,
                            "fps=50;frames=300;wav=tune.wav;shot=290:after.png;input=100:minimise,200:restore",
                            "zirkonfall-minimise");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Wav w;
  ASSERT_TRUE(w.load(dir + "/tune.wav"));
  // Minimised after frame 99 (1.98 s) until frame 199 would have come (3.98 s).
  EXPECT_GT(w.rms_at(0.5, 1.4), 300.0) << "the tune before";
  EXPECT_LT(w.rms_at(2.05, 1.85), 1.0) << "silence while minimised";
  EXPECT_GT(w.rms_at(4.1, 1.5), 300.0) << "the tune again after the restore";
  EXPECT_NEAR((double)w.samples.size() / w.channels / w.rate, 300 / 50.0 + 2.0, 0.1) << "the minimised time passed";
  Picture after;
  ASSERT_TRUE(after.load(dir + "/after.png"));
  EXPECT_EQ(after.width, 704);
}

// A left press drags the window by its client area: the X server shows the
// frame where the window was dropped.
TEST(Zirkonfall, ALeftPressDragsTheWindow) {
  Picture frame, screen;
  ASSERT_TRUE(run_and_read_screen(PROGRAM, "fps=50;input=20:ldown:300:300,21:move:320:310,22:move:340:320,23:lup:340:320",
                                  40, "zirkonfall-drag", &frame, &screen));
  ASSERT_EQ(frame.width, 704);
  ASSERT_EQ(frame.height, 564);
  // 706 x 566 with its one-pixel border, centred for a 704 x 564 frame, then moved by (40, 20).
  const int x0 = (1024 - 704) / 2 + 1 + 40, y0 = (768 - 564) / 2 + 1 + 20;
  int wrong = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) wrong += screen.pixel(x0 + x, y0 + y) != frame.pixel(x, y);
  EXPECT_EQ(wrong, 0);
}

// With "Sound On/Off" chosen from the menu, eating plays WAVE 129 over the
// tune. Two runs steer the snake from its start (row 142, going right) down
// column 290 through the red food at (290, 374); one turns the sound on from
// the menu, the other closes the menu without a choice. Their sound is the
// same but for the bite, a third of a second long.
TEST(Zirkonfall, EatingWithTheSoundOnPlaysItsSound) {
  std::string dir = folder("bite");
  auto run_game = [&](const std::string& tag, const std::string& dialog) {
    remove_files({dir + "/" + tag + ".wav", dir + "/" + tag + ".png"});
    return run_in(dir,
                  "fps=50;frames=650;" + dialog + "wav=" + tag + ".wav;shot=640:" + tag +
                      ".png;input=5:key:0x20:down,6:key:0x20:up,270:key:0x28:down,271:key:0x28:up,"
                      "300:rdown:300:300,301:rup:300:300",
                  "zirkonfall-" + tag);
  };
  title_run::Run on = run_game("sound-on", "dialog=40015;"), off = run_game("sound-off", "");
  ASSERT_EQ(on.exit_code, 0) << on.err;
  ASSERT_EQ(off.exit_code, 0) << off.err;
  Picture eaten;
  ASSERT_TRUE(eaten.load(dir + "/sound-on.png"));
  EXPECT_EQ(pixels_of(eaten, Box{290, 374, 294, 378}, 0xFF0000), 0) << "the red food was eaten";
  Wav a, b;
  ASSERT_TRUE(a.load(dir + "/sound-on.wav") && b.load(dir + "/sound-off.wav"));
  ASSERT_EQ(a.samples.size(), b.samples.size());
  size_t first = a.samples.size(), last = 0;
  double energy = 0;
  for (size_t i = 0; i < a.samples.size(); ++i)
    if (a.samples[i] != b.samples[i]) {
      first = std::min(first, i);
      last = i;
      double d = (double)a.samples[i] - b.samples[i];
      energy += d * d;
    }
  ASSERT_LT(first, a.samples.size()) << "the bite is heard";
  const double frames_per_second = a.rate * a.channels;
  EXPECT_GT(first / frames_per_second, 6.0) << "not before the snake reaches the food";
  EXPECT_LT((last - first) / frames_per_second, 0.35) << "one bite of 0.3 s";
  EXPECT_GT(std::sqrt(energy / (double)(last - first + 1)), 300.0);
}

}  // namespace
