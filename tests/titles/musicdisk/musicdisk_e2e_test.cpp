// remake-021 runs headless: the intro's grey steps and first picture with its
// cues, the music from the intro's last step, the main screen's pictures,
// scroller and balls, the panel opened by moving the pointer with the hovered
// track in red, a click that fades to that track and closes the panel, the
// typer info screen on F1, and Escape ending the program. remake-027 runs in
// the Mini mode: the small window at scale 1, the intro's black D steps, the
// panel opened by a right click, the vector show on F1 ended by a left click.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-021";

class MusicdiskRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

int count_colour(const Picture& p, Box b, unsigned colour) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y) == colour;
  return n;
}

// The intro's waits in units of 0.02 s: four grey steps of 50, picture A 50,
// two cues of 100 and 50, five D steps and six E steps of 25, then four of 100
// before the main screen. Each step takes the frame after its wait has run out.
const int GREY_2_FRAME = 61;                      // second grey step, level 68
const int PICTURE_A_FRAME = 4 * 61 + 1;           // after four waits of 1 s and A5
const int MUSIC_SECONDS = (200 + 50 + 100 + 50 + 125 + 150) / 50;  // 13.5 s of waits before E7
const int MAIN_FRAME = 1340;                       // after the 1075 units and the step frames

TEST_F(MusicdiskRun, IntroMainScreenPanelInfoAndEscape) {
  const int shots[] = {100, PICTURE_A_FRAME + 20, MAIN_FRAME + 60, MAIN_FRAME + 80, MAIN_FRAME + 130, MAIN_FRAME + 220};
  std::vector<std::string> files;
  const std::string wav = tmp_path("musicdisk.wav");
  // Move the pointer to open the panel (it lands below the list: the last
  // track), click it, then F1 and Escape.
  std::string automation = "frames=2000;wav=" + wav + ";input=" + std::to_string(MAIN_FRAME + 70) + ":move:300:560," +
                           std::to_string(MAIN_FRAME + 85) + ":lclick:300:560," + std::to_string(MAIN_FRAME + 140) +
                           ":key:0x70:down," + std::to_string(MAIN_FRAME + 141) + ":key:0x70:up," +
                           std::to_string(MAIN_FRAME + 240) + ":key:27:down;shot=";
  for (size_t i = 0; i < 6; i++) {
    files.push_back(tmp_path("musicdisk-" + std::to_string(shots[i]) + ".png"));
    automation += (i ? "," : "") + std::to_string(shots[i]) + ":" + files.back();
  }
  files.push_back(wav);
  remove_files(files);
  title_run::Run r = run(PROGRAM, automation, "musicdisk");
  // Escape ends the loop, and the program ends through ExitProcess(0).
  EXPECT_EQ(r.exit_code, 0) << r.err;

  Picture grey, picture_a, main_screen, panel, switched, info;
  ASSERT_TRUE(grey.load(files[0]));
  ASSERT_TRUE(picture_a.load(files[1]));
  ASSERT_TRUE(main_screen.load(files[2]));
  ASSERT_TRUE(panel.load(files[3]));
  ASSERT_TRUE(switched.load(files[4]));
  ASSERT_TRUE(info.load(files[5]));
  const int dy = scene_dy(grey, 576);
  // Scene point (x, y) is window (40 + 2x, 32 + 2y).
  auto scene = [&](int x0, int y0, int x1, int y1) { return Box{40 + 2 * x0, 32 + 2 * y0 + dy, 40 + 2 * x1, 32 + 2 * y1 + dy}; };

  // Frame 100: the second grey level fills the whole window.
  EXPECT_EQ(grey.pixel(5, 5 + dy), 0x444444u);
  EXPECT_EQ(grey.pixel(700, 560 + dy), 0x444444u);
  // Picture A covers the scene area; white (255) around it.
  EXPECT_GT(lit_pixels(picture_a, scene(0, 0, 320, 256)), 640 * 512 / 2);
  EXPECT_EQ(picture_a.pixel(10, 10 + dy), 0xFFFFFFu);

  // Main screen: black clear colour, the bands picture at scene rows 155..185,
  // the landscape at 194..221, the scroller at 235..242, the top logo.
  EXPECT_EQ(main_screen.pixel(10, 10 + dy), 0u);
  EXPECT_GT(lit_pixels(main_screen, scene(0, 156, 320, 185)), 600 * 50);
  EXPECT_GT(lit_pixels(main_screen, scene(0, 195, 320, 221)), 600 * 40);
  EXPECT_GT(lit_pixels(main_screen, scene(0, 235, 320, 243)), 200);
  EXPECT_TRUE(rect_empty(main_screen, scene(0, 244, 320, 256)));
  EXPECT_GT(lit_pixels(main_screen, scene(0, 0, 320, 63)), 2000);
  // Balls: something drawn in their box above the bands.
  EXPECT_GT(lit_pixels(main_screen, scene(80, 70, 240, 150)), 100);

  // The panel at scene (96, 56) to (224, 190): its frame in white, the
  // hovered (last) track's name in red.
  const Box PANEL = scene(96, 56, 224, 190);
  EXPECT_LT(count_colour(main_screen, PANEL, 0xFF0000), 250);
  EXPECT_GT(count_colour(panel, PANEL, 0xFF0000), 400);
  EXPECT_GT(count_colour(panel, PANEL, 0xFFFFFF), 1000);
  // Panel row 20 (page 0's first row) holds the frame's top edge.
  EXPECT_EQ(panel.pixel(40 + 2 * 150, 32 + 2 * (56 + 20) + dy), 0xFFFFFFu);
  // After the click: the fade, the switch, the panel closed.
  EXPECT_LT(count_colour(switched, PANEL, 0xFF0000), 250);
  // F1: the typer's yellow letters and the blue grid, no main-screen pictures.
  EXPECT_GT(count_colour(info, scene(0, 0, 320, 256), 0xFFFF00), 200);
  EXPECT_GT(count_colour(info, scene(0, 0, 320, 256), 0x0000FF), 200);
  EXPECT_LT(lit_pixels(info, scene(0, 195, 320, 221)), 2000);

  // Sound: the cues of the intro, then the music from E7 on, still playing
  // after the track change.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_EQ(w.rate, 44100);
  EXPECT_LT(w.rms_at(1.5, 2.0), 1.0) << "silence while the grey steps run";
  // The WAV starts with the dialog's quarter second.
  EXPECT_GT(w.rms_at(0.25 + PICTURE_A_FRAME / 60.0, 0.1), 50.0) << "cue 104 with picture A";
  EXPECT_LT(w.rms_at(0.25 + PICTURE_A_FRAME / 60.0 - 0.3, 0.25), 1.0) << "nothing before the first cue";
  EXPECT_GT(w.rms_at(MUSIC_SECONDS + 3.0, 5.0), 500.0);
  EXPECT_GT(w.rms_at((MAIN_FRAME + 120) / 60.0, 0.3), 500.0) << "the next track plays";
}

TEST_F(MusicdiskRun, MiniWindowIntroShowAndClose) {
  const std::string program = std::string(TITLES_BIN) + "/remake-027";
  const int shots[] = {530, 700, MAIN_FRAME + 60, MAIN_FRAME + 70, MAIN_FRAME + 380, MAIN_FRAME + 460};
  std::vector<std::string> files;
  const std::string wav = tmp_path("musicdisk-mini.wav");
  std::string automation = "dialog=506,500;frames=" + std::to_string(MAIN_FRAME + 470) + ";wav=" + wav +
                           ";input=" + std::to_string(MAIN_FRAME + 62) + ":move:200:150," +
                           std::to_string(MAIN_FRAME + 65) + ":rdown:200:150," + std::to_string(MAIN_FRAME + 66) +
                           ":rup:200:150," + std::to_string(MAIN_FRAME + 75) + ":key:0x70:down," +
                           std::to_string(MAIN_FRAME + 76) + ":key:0x70:up," + std::to_string(MAIN_FRAME + 390) +
                           ":lclick:200:150;shot=";
  for (size_t i = 0; i < 6; i++) {
    files.push_back(tmp_path("musicdisk-mini-" + std::to_string(shots[i]) + ".png"));
    automation += (i ? "," : "") + std::to_string(shots[i]) + ":" + files.back();
  }
  files.push_back(wav);
  remove_files(files);
  title_run::Run r = run(program, automation, "musicdisk-mini");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture black, picture_c, main_screen, panel, show, back;
  ASSERT_TRUE(black.load(files[0]));
  ASSERT_TRUE(picture_c.load(files[1]));
  ASSERT_TRUE(main_screen.load(files[2]));
  ASSERT_TRUE(panel.load(files[3]));
  ASSERT_TRUE(show.load(files[4]));
  ASSERT_TRUE(back.load(files[5]));
  const int dy = scene_dy(black, 288);
  // Mini: 360 x 288, scale 1, scene point (x, y) at window (20 + x, 16 + y).
  auto scene = [&](int x0, int y0, int x1, int y1) { return Box{20 + x0, 16 + y0 + dy, 20 + x1, 16 + y1 + dy}; };
  EXPECT_GT(black.width, 340);
  EXPECT_LT(black.width, 400) << "the halved window";
  // The D steps keep the screen black; picture C then fills scene rows 25..224.
  EXPECT_TRUE(rect_empty(black, scene(0, 0, 320, 256)));
  EXPECT_TRUE(rect_empty(picture_c, scene(0, 0, 320, 25)));
  EXPECT_GT(lit_pixels(picture_c, scene(0, 25, 320, 225)), 320 * 200 / 2);
  EXPECT_TRUE(rect_empty(picture_c, scene(0, 226, 320, 256)));
  // Main screen: picture 3 starts 16 pixels left of the scene and ends 16 short of its right edge.
  EXPECT_GT(lit_pixels(main_screen, scene(-16, 158, -10, 183)), 6 * 20);
  EXPECT_TRUE(rect_empty(main_screen, scene(306, 158, 320, 183)));
  // Moving the pointer leaves the panel closed in Mini; the right click opens it.
  const Box PANEL = scene(96, 56, 224, 190);
  EXPECT_LT(count_colour(main_screen, PANEL, 0xFFFFFF), 100);
  EXPECT_GT(count_colour(panel, PANEL, 0xFFFFFF), 800);
  // The show: the solid blue object over the stars, no main-screen pictures.
  EXPECT_GT(count_colour(show, scene(0, 0, 320, 256), 0x0000FF), 1000);
  EXPECT_LT(lit_pixels(show, scene(0, 195, 320, 221)), 1000);
  // The left click jumped to the fade-out: the main screen is back.
  EXPECT_GT(lit_pixels(back, scene(0, 195, 320, 221)), 300 * 20);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(MUSIC_SECONDS + 3.0, 5.0), 500.0);
  EXPECT_GT(w.rms_at((MAIN_FRAME + 300) / 60.0, 1.0), 500.0) << "the music plays on under the show";
}

// Both music disks end through ExitProcess(0): Escape ends them at once with
// exit code 0, not the key's code, and closing the window with 0 too.
TEST_F(MusicdiskRun, EscapeAndClosingEndWithExitCodeZero) {
  for (const char* n : {"021", "027"})
    EXPECT_EQ(escape_and_close_faults(std::string(TITLES_BIN) + "/remake-" + n, std::string("musicdisk-end-") + n, 0), "")
        << n;
}

// In the Mini mode a left press drags the window (SC_MOVE from the caption):
// the X server shows picture C where the window was dropped.
TEST_F(MusicdiskRun, MiniWindowIsDraggedByALeftPress) {
  Picture frame, screen;
  ASSERT_TRUE(run_and_read_screen(std::string(TITLES_BIN) + "/remake-027",
                                  "dialog=506,500;input=10:ldown:100:100,11:move:130:110,12:move:150:120,"
                                  "13:lup:150:120",
                                  700, "musicdisk-mini-drag", &frame, &screen));
  // The halved 360 x 288 window with its one-pixel border, centred on the
  // 1024 x 768 screen, then moved by (50, 20).
  ASSERT_EQ(frame.width, 358);
  ASSERT_EQ(frame.height, 286);
  const int x0 = (1024 - 360) / 2 + 1 + 50, y0 = (768 - 288) / 2 + 1 + 20;
  EXPECT_GT(lit_pixels(frame, Box{0, 0, frame.width, frame.height}), 320 * 200 / 2) << "picture C";
  int wrong = 0;
  for (int y = 0; y < frame.height; y++)
    for (int x = 0; x < frame.width; x++) wrong += screen.pixel(x0 + x, y0 + y) != frame.pixel(x, y);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
