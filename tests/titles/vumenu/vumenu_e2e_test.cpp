// The trainer menu titles run headless through their start-up dialog in the
// 720 x 576 window (scene area 640 x 400 at (40, 88)): the rules fade in at
// 2.5 a frame, the backdrop flashes to white and back, then the logo, the
// outline, the coloured text and the highlight bar under the pointer's row
// stand; a left press changes the option under the pointer, a right press
// fades to white and black and ends the program; Escape and closing end it
// at once. The SC68 members play from the first frame, remake-117 streams
// its MP3, the silent ones sound only in the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 88;  // (720 - 640) / 2, (576 - 400) / 2
enum Music { SILENT, SC68, MP3 };
struct Member {
  const char* number;
  bool shape, logo, seven_states;
  Music music;
  unsigned text;  // text colour (0xRRGGBB)
  int state_column;  // column of the first option's state
};
const Member MEMBERS[] = {
    {"083", true, true, false, SC68, 0xDDDDFF, 33},   {"117", true, true, false, MP3, 0xFFEEBB, 33},
    {"139", true, true, false, SC68, 0xCCFFCC, 31},   {"091", false, false, true, SILENT, 0xEEEEEE, 27},
    {"108", false, true, true, SILENT, 0xFFCCAA, 31}, {"096", false, true, false, SC68, 0xBBDDFF, 27},
    {"156", true, true, false, SC68, 0xFFDDBB, 31},   {"166", true, true, false, SC68, 0xDDFFFF, 24},
};
const unsigned BAR_TARGETS[24] = {0x441100, 0x552211, 0x663322, 0x774433, 0x885544, 0x996655, 0x997766, 0xAA8877,
                                  0xBB9988, 0xCCAA99, 0xDDBBAA, 0xEEDDEE, 0xDDCCDD, 0xCCBBDD, 0xBBAACC, 0xAA99BB,
                                  0x9988BB, 0x8877AA, 0x7777AA, 0x666699, 0x555588, 0x444488, 0x333377, 0x222266};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

int grey_max(const Picture& p, int x, int y0, int y1, int dy) {
  int best = -1;
  for (int y = y0; y <= y1; y++) {
    unsigned c = p.pixel(x, y + dy);
    if ((c >> 16) == (c & 0xFF) && ((c >> 8) & 0xFF) == (c & 0xFF) && (int)(c & 0xFF) > best) best = (int)(c & 0xFF);
  }
  return best;
}

bool outline_red(unsigned c) { return (c >> 8) == 0xAA11; }

// One run per member: shots at the rules' fade (60), the backdrop's rise
// (160), before and after a left press on the first option in the idle state
// (365, 400), the last frame of the closing fade and the one after it; the
// right press comes before frame 421, so the six-state members end after
// frame 421 + 256 and the seven-state ones 129 frames later.
TEST(VumenuRun, StagesMenuPressesEndingAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) {
    SCOPED_TRACE(m.number);
    const std::string tag = std::string("remake-") + m.number;
    const int end = 421 + 256 + (m.seven_states ? 129 : 0);
    const int frames[] = {60, 160, 365, 400, end, end + 1};
    std::string shots, wav = tmp_path(tag + ".wav");
    std::vector<std::string> files{wav};
    for (int f : frames) {
      files.push_back(tmp_path(tag + "-" + std::to_string(f) + ".png"));
      shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
    }
    remove_files(files);
    // The pointer on y 89 picks row 1 (the bar drawn at 126 + 24 below the
    // scene's top); at y 65 it picks row 0 for the press.
    std::string input = "input=300:move:300:89,368:move:300:65,370:lclick:300:65,380:move:300:89,421:rdown:300:89,"
                        "422:rup:300:89";
    title_run::Run r = run(program(m), "frames=1000;wav=" + wav + ";shot=" + shots + ";" + input, tag);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    Picture p[5];
    for (int i = 0; i < 5; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
    EXPECT_FALSE(file_exists(files[6])) << "the loop ends after the final state's frame";
    int dy = scene_dy(p[0], 576);

    // Frame 60: the rules at level 150 across the whole window, lines two
    // pixels wide at 122 and 362 below the scene's top; a black backdrop.
    for (int x : {2, 360, 717}) {
      EXPECT_EQ(grey_max(p[0], x, CY + 120, CY + 124, dy), 150) << x;
      EXPECT_EQ(grey_max(p[0], x, CY + 360, CY + 364, dy), 150) << x;
    }
    EXPECT_EQ(p[0].pixel(2, 40 + dy), 0u);
    // The scroller has moved 60 pixels: white text at the right end of its
    // row (work rows 182 to 191), nothing left of it.
    Box scroll_right{CX + 540, CY + 364, CX + 640, CY + 384}, scroll_left{CX, CY + 364, CX + 500, CY + 384};
    EXPECT_GT(count_rgb(p[0], shifted(scroll_right, dy), 0xFFFFFF), 50);
    EXPECT_EQ(lit_pixels(p[0], shifted(scroll_left, dy)), 0);

    // Frame 160: the clear colour is set before the frame's step, so it shows
    // the backdrop of frame 159, risen 2 a frame for 56 frames.
    EXPECT_NEAR(grey_max(p[1], 2, 40, 40, dy), 112 * 255 / 256, 1);

    // Frame 400, idle: black backdrop, the logo above the upper rule, the bar
    // in a bar colour on row 1 (rows 238 to 257 of the window), the text in
    // its colour, the outline in logo colour 32 (170, 17, blue cycling).
    const Picture& idle = p[3];
    EXPECT_EQ(idle.pixel(2, 40 + dy), 0u);
    int logo = lit_pixels(idle, shifted(Box{CX, CY, CX + 640, CY + 120}, dy));
    if (m.logo)
      EXPECT_GT(logo, 1500);
    else
      EXPECT_EQ(logo, 0);
    unsigned bar = idle.pixel(2, CY + 126 + 24 + 5 + dy);
    bool is_bar = false;
    for (unsigned c : BAR_TARGETS) is_bar = is_bar || c == bar;
    EXPECT_TRUE(is_bar) << std::hex << bar;
    EXPECT_EQ(idle.pixel(2, CY + 126 + 24 + dy), bar) << "20 rows high, from 150";
    EXPECT_EQ(idle.pixel(2, CY + 126 + 24 + 19 + dy), bar);
    EXPECT_NE(idle.pixel(2, CY + 126 + 24 + 20 + dy), bar);
    EXPECT_NE(idle.pixel(2, CY + 126 + 24 - 1 + dy), bar);
    Box band{CX, CY + 124, CX + 640, CY + 360};
    EXPECT_GT(count_rgb(idle, shifted(band, dy), m.text), 1000);
    int red = count_where(idle, shifted(band, dy), outline_red);
    if (m.shape)
      EXPECT_GT(red, 2000);
    else
      EXPECT_EQ(red, 0);

    // The press on row 0 redraws its state text at once ("NAP" to "YEP").
    Box cell{CX + 16 * m.state_column, CY + 126, CX + 16 * m.state_column + 48, CY + 142};
    EXPECT_GT(count_rgb(p[2], shifted(cell, dy), m.text), 50);
    EXPECT_GT(count_rgb(idle, shifted(cell, dy), m.text), 50);
    int changed = 0;
    for (int y = cell.y0; y < cell.y1; y++)
      for (int x = cell.x0; x < cell.x1; x++) changed += (p[2].pixel(x, y + dy) == m.text) != (idle.pixel(x, y + dy) == m.text);
    EXPECT_GT(changed, 20);

    // The last frame is black, the rules out.
    EXPECT_EQ(lit_pixels(p[4], Box{0, 0, p[4].width, p[4].height}), 0);

    Wav w;
    ASSERT_TRUE(w.load(wav));
    if (m.music == SILENT) {
      EXPECT_EQ(w.rms_at(1.0, 8.0), 0.0);
    } else {
      EXPECT_GT(w.rms_at(0.5, 1.0), 100.0);
      EXPECT_GT(w.rms_at(9.0, 1.0), 100.0);
    }
  }
}

// Escape ends the program at once with its key code, closing with 0; a left
// press does not end it.
TEST(VumenuRun, EscapeClosingAndALeftPress) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* input;
    int exit_code;
    bool late_shot;
  } endings[] = {{"escape", "input=10:key:27:down;", 27, false},
                 {"click", "input=10:lclick:300:300;", 0, true},
                 {"close", "", 0, true}};
  for (const Member* m : {&MEMBERS[0], &MEMBERS[7]})
    for (auto& e : endings) {
      EndingRun r = run_ending(program(*m), std::string("remake-") + m->number + "-" + e.tag, 30, e.input, 20);
      EXPECT_EQ(r.exit_code, e.exit_code) << m->number << " " << e.tag << r.err;
      EXPECT_EQ(r.late_shot, e.late_shot) << m->number << " " << e.tag;
    }
}

// Without its MP3 beside it (nothing, a folder or a FIFO in its place)
// remake-117 ends with exit code 1 before it draws, and says which file.
TEST(VumenuRun, TheStreamMemberNeedsItsMp3) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(missing_mp3_faults(program(MEMBERS[1]), "remake-117"), "");
}

// With vertical sync off the fades step by the speed factor: at 3 s the
// backdrop of a run at 600 frames a second is where the 60 fps run has it;
// remake-096 steps by it on every frame, so its run at 20 keeps step too.
TEST(VumenuTiming, FadesStayInStepWithTheFrameRate) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const Member* m;
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{&MEMBERS[0], "60", "", 180},
              {&MEMBERS[0], "600", "fps=600;dialog=502,500;", 1800},
              {&MEMBERS[5], "60", "", 180},
              {&MEMBERS[5], "600", "fps=600;dialog=502,500;", 1800},
              {&MEMBERS[5], "20", "fps=20;dialog=502,500;", 60}};
  int level[5];
  for (int i = 0; i < 5; i++) {
    std::string tag = std::string("remake-") + runs[i].m->number + "-fps" + runs[i].tag;
    std::string shot = tmp_path(tag + ".png");
    remove_files({shot});
    std::string f = std::to_string(runs[i].frame);
    title_run::Run r = run(program(*runs[i].m), std::string(runs[i].automation) + "frames=" + f + ";shot=" + f + ":" + shot, tag);
    ASSERT_EQ(r.exit_code, 0) << tag << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot)) << tag;
    level[i] = grey_max(p, 2, 40, 40, scene_dy(p, 576));
  }
  // 60 fps: the backdrop of frame 179, 2 a frame for 76 frames after the
  // rules' 103. At 20 fps a frame is 6 levels and the first frame, with no
  // time elapsed before it, moves nothing: within two and a half frames.
  EXPECT_NEAR(level[0], 152 * 255 / 256, 1);
  EXPECT_NEAR(level[1], level[0], 4);
  EXPECT_NEAR(level[3], level[2], 4);
  EXPECT_NEAR(level[4], level[2], 15);
}

// Full screen: the 640 x 480 frame with the scene area at its top left, the
// rules 122 and 362 rows down.
TEST(VumenuRun, FullScreenPlacesTheSceneAtTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-083-fullscreen.png");
  remove_files({shot});
  title_run::Run r = run(program(MEMBERS[0]), "dialog=503,500;frames=60;shot=60:" + shot, "remake-083-fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  EXPECT_EQ(grey_max(p, 5, 120, 124, 0), 150);
  EXPECT_EQ(grey_max(p, 5, 360, 364, 0), 150);
  EXPECT_EQ(grey_max(p, 5, 125, 358, 0), 0);
}

}  // namespace
