// The motion-vector titles run headless through the plain start-up dialog in
// the 720 x 576 window (scene area 640 x 512 at (40, 32)): the green word
// drops in for 123 frames, the stars fade in for 238 more (119 in
// remake-179), then the menu,
// the red cursor lines, the copper lines and the music start together; a
// press changes the option under the pointer, a press on the leave line
// stops the music and fades the green page in, a click on it fades it out
// and ends the program with the wParam of the click's release (0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
struct Member {
  const char* number;
  int menu_top, first_line, toggle_row;
  int stars_frame;    // a frame of the stars' fade-in
  int page_fade;      // frames of the page's fade out
  double music_from;  // seconds into the WAV: the menu and its music start
};
// remake-179 moves faster: its stars take 119 frames, its page fades in 102.
const Member MEMBERS[] = {{"087", 108, 4, 3, 300, 128, 6.27},
                          {"118", 152, 7, 2, 300, 128, 6.27},
                          {"179", 193, 10, 0, 200, 102, 4.28}};
const unsigned MENU_WHITE = 0xDDDDFF;

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

bool is_green(unsigned c) { return (c & 0xFF00FF) == 0 && c; }
bool is_grey(unsigned c) { return c && (c >> 16) == (c & 0xFF) && ((c >> 8) & 0xFF) == (c & 0xFF); }

// Bounding box of the green pixels, in window rows.
Box green_box(const Picture& p, int dy) {
  return shifted(where_box(p, Box{0, 0, p.width, p.height}, is_green), -dy);
}

TEST(MotionvecRun, ActsMenuPageEndingAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) {
    SCOPED_TRACE(m.number);
    const std::string tag = std::string("remake-") + m.number;
    const int frames[] = {60, m.stars_frame, 415, 430, 640, 699 + m.page_fade, 700 + m.page_fade};
    std::string shots, wav = tmp_path(tag + ".wav");
    std::vector<std::string> files{wav};
    for (int f : frames) {
      files.push_back(tmp_path(tag + "-" + std::to_string(f) + ".png"));
      shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
    }
    remove_files(files);
    const int toggle_y = m.menu_top + 14 * m.toggle_row + 5, leave_y = 570;
    std::string input = "input=400:move:300:" + std::to_string(toggle_y) + ",420:lclick:300:" +
                        std::to_string(toggle_y) + ",480:move:300:570,500:lclick:300:570,700:lclick:300:300";
    (void)leave_y;
    title_run::Run r = run(program(m), "frames=900;wav=" + wav + ";shot=" + shots + ";" + input, tag);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    Picture p[6];
    for (int i = 0; i < 6; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
    EXPECT_FALSE(file_exists(files[7])) << "the loop ends after the page's last fade frame";
    int dy = scene_dy(p[0], 576);
    Box all{0, 0, 720, 576};

    // Frame 60, the drop-in: only the green word, no stars yet.
    EXPECT_GT(count_where(p[0], shifted(all, dy), is_green), 20);
    EXPECT_EQ(count_where(p[0], shifted(all, dy), is_grey), 0);
    // Frame 300, the stars fade in around the landed word: row 128 of the
    // object texture, centred on column 160, 308 / 350 of its 284 x 39 size.
    EXPECT_GT(count_where(p[1], shifted(all, dy), is_grey), 60);
    Box w = green_box(p[1], dy);
    EXPECT_NEAR((w.x0 + w.x1) / 2, CX + 320, 4);
    EXPECT_NEAR((w.y0 + w.y1) / 2, CY + 2 * 128, 4);
    EXPECT_NEAR(w.x1 - w.x0, 2 * 284 * 308 / 350, 6);
    EXPECT_NEAR(w.y1 - w.y0, 2 * 39 * 308 / 350, 6);

    // Frame 415, the menu: the five cursor lines in reds 85, 136, 221 across
    // the window on the pointer's row; the panel text; the copper lines.
    const Picture& menu = p[2];
    int line_y = m.menu_top + 14 * m.toggle_row;
    int reds = 0;
    for (int y = line_y - 2; y <= line_y + 10; y++) {
      unsigned c = menu.pixel(2, y + dy);
      if (c == 0x550000 || c == 0x880000 || c == 0xDD0000) reds++;
    }
    EXPECT_GE(reds, 8);
    EXPECT_EQ(menu.pixel(2, line_y - 4 + dy), 0u);
    EXPECT_EQ(menu.pixel(2, line_y + 12 + dy), 0u);
    EXPECT_GT(count_rgb(menu, shifted(Box{CX, CY, CX + 640, CY + 420}, dy), MENU_WHITE), 2000);
    EXPECT_GT(lit_pixels(menu, shifted(Box{CX, CY + 430, CX + 640, CY + 496}, dy)), 2000);

    // The press changed the option's value field (columns 37 to 39) at once.
    const int line = m.first_line + m.toggle_row;
    Box cell{CX + 2 * 296, CY + 2 * (10 + 7 * line), CX + 2 * 320, CY + 2 * (10 + 7 * line) + 12};
    int changed = 0;
    for (int y = cell.y0; y < cell.y1; y++)
      for (int x = cell.x0; x < cell.x1; x++)
        changed += (menu.pixel(x, y + dy) == MENU_WHITE) != (p[3].pixel(x, y + dy) == MENU_WHITE);
    EXPECT_GT(changed, 6);

    // Frame 640, the page: green text only, 416 wide from x 152, nothing else.
    const Picture& page = p[4];
    EXPECT_GT(count_rgb(page, shifted(all, dy), 0x00FF00), 1500);
    EXPECT_EQ(lit_pixels(page, all) - count_where(page, shifted(all, dy), is_green), 0);
    EXPECT_EQ(lit_pixels(page, shifted(Box{0, 0, 152, 576}, dy)), 0);
    EXPECT_EQ(lit_pixels(page, shifted(Box{152 + 416, 0, 720, 576}, dy)), 0);
    // Its last frame has faded out.
    EXPECT_EQ(count_rgb(p[5], shifted(all, dy), 0x00FF00), 0);

    // The music: none before the menu (frame 361 is 6.27 s into the WAV,
    // remake-179's frame 242 4.28 s), then until the leave press (frame 500,
    // 8.58 s).
    Wav wv;
    ASSERT_TRUE(wv.load(wav));
    EXPECT_EQ(wv.rms_at(0.0, m.music_from - 0.27), 0.0);
    EXPECT_GT(wv.rms_at(m.music_from + 0.23, 1.5), 100.0);
    EXPECT_EQ(wv.rms_at(9.2, 4.0), 0.0);
  }
}

// Escape ends the program at once, also on the page, and closing with 0; a
// left press outside the menu does not end it.
TEST(MotionvecRun, EscapeClosingAndAClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* input;
    int frames, exit_code;
    bool late_shot;
  } endings[] = {{"escape", "input=10:key:27:down;", 30, 27, false},
                 {"page-escape", "input=380:move:300:570,385:lclick:300:570,400:key:27:down;", 420, 27, false},
                 {"click", "input=10:lclick:300:300;", 30, 0, true},
                 {"close", "", 30, 0, true}};
  for (auto& e : endings) {
    EndingRun r = run_ending(program(MEMBERS[0]), std::string("remake-087-") + e.tag, e.frames, e.input, e.frames - 10);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_EQ(r.late_shot, e.late_shot) << e.tag;
  }
  // remake-179 (its menu comes at frame 242): Escape at once and on its page.
  for (auto& e : endings) {
    if (std::string(e.tag) == "page-escape") {
      EndingRun r = run_ending(program(MEMBERS[2]), "remake-179-page-escape", 300,
                               "input=260:move:300:570,265:lclick:300:570,280:key:27:down;", 290);
      EXPECT_EQ(r.exit_code, 27) << r.err;
      EXPECT_FALSE(r.late_shot);
      continue;
    }
    EndingRun r = run_ending(program(MEMBERS[2]), std::string("remake-179-") + e.tag, e.frames, e.input, e.frames - 10);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_EQ(r.late_shot, e.late_shot) << e.tag;
  }
}

// With vertical sync off the drop-in steps by the speed factor: at 1.5 s a
// run at 600 frames a second shows the word where the 60 fps run has it. A
// run at 20 frames a second steps 1.0 a frame in remake-087 (slower, as
// designed) and still draws its word; remake-179 follows the speed factor
// without the fast flag, so its 20 fps run is in step too.
TEST(MotionvecTiming, DropInStaysInStepAtSixHundred) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{"60", "", 90}, {"600", "fps=600;dialog=503,500;", 900}, {"20", "fps=20;dialog=503,500;", 30}};
  for (const Member* m : {&MEMBERS[0], &MEMBERS[2]}) {
    Box b[3];
    for (int i = 0; i < 3; i++) {
      std::string tag = std::string("remake-") + m->number + "-fps" + runs[i].tag;
      std::string shot = tmp_path(tag + ".png");
      remove_files({shot});
      std::string f = std::to_string(runs[i].frame);
      title_run::Run r = run(program(*m), std::string(runs[i].automation) + "frames=" + f + ";shot=" + f + ":" + shot, tag);
      ASSERT_EQ(r.exit_code, 0) << tag << r.err;
      Picture p;
      ASSERT_TRUE(p.load(shot)) << tag;
      b[i] = green_box(p, scene_dy(p, 576));
      EXPECT_FALSE(b[i].empty()) << tag;
    }
    EXPECT_NEAR(b[1].y0, b[0].y0, 6) << m->number;
    EXPECT_NEAR(b[1].x1 - b[1].x0, b[0].x1 - b[0].x0, 6) << m->number;
    if (m == &MEMBERS[2]) {
      // Within two of the 20 fps run's steps (some 10 rows each at 1.5 s): its
      // first frames are timed from the loop's start.
      EXPECT_NEAR(b[2].y0, b[0].y0, 20);
      EXPECT_NEAR(b[2].x1 - b[2].x0, b[0].x1 - b[0].x0, 12);
    }
  }
}

// Full screen: the 640 x 480 frame, the scene area 16 rows above its top;
// the landed word 7 rows higher than windowed, at depth 365.
TEST(MotionvecRun, FullScreenLanding) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-087-fullscreen.png");
  remove_files({shot});
  title_run::Run r = run(program(MEMBERS[0]), "dialog=505,500;frames=200;shot=200:" + shot, "remake-087-fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  Box w = green_box(p, 0);
  EXPECT_NEAR((w.x0 + w.x1) / 2, 320, 4);
  EXPECT_NEAR((w.y0 + w.y1) / 2, -16 + 2 * 128, 4);
  EXPECT_NEAR(w.x1 - w.x0, 2 * 284 * 308 / 365, 6);
}

}  // namespace
