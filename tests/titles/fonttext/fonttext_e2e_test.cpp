// The trainer menus run headless through their start-up dialog in the
// 720 x 576 window (the scene at (0, 32)): the copper lines behind the frame's
// holes, one table entry further a frame; the two sprites bouncing on their
// columns; the page with its option fields, F1 turning option 1 "ON ",
// remake-122's F6 raising its number; the scroller's first glyph entering at
// its 33rd step, four steps a frame; the module from the first frame. A left
// press ends remake-093 (exit code 1, its wParam); remake-122, remake-129 and
// remake-171 leave the menu for their second page on the first and end on the second.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const int CX = 0, CY = 32;
const char MENU_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,=;!?c()><*&%+-//`'[]{}|^v$#1234567890 ";
const char SCROLL_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890.,+!abcdefghijklmnopqrs ";
const unsigned GLYPH = 0xAA8899, SCROLL = 0x221188, GREY = 0xEEEEEE;
const int SPRITE_BOUNCE[40] = {155, 143, 131, 120, 108, 97, 86, 75, 65, 56, 47, 39, 32, 26, 20, 15, 11, 9, 7, 6,
                               6,   7,   9,   11,  15,  20, 26, 32, 39, 47, 56, 65, 75, 86, 97, 108, 120, 131, 143, 155};
const int SCROLL_BOUNCE[38] = {7, 7, 8, 9, 10, 11, 11, 12, 12, 12, 12, 12, 12, 12, 11, 10, 10, 9, 8,
                               7, 7, 6, 5, 4,  4,  3,  2,  2,  2,  2,  2,  2,  2,  3,  3,  4,  5, 6};

struct Title {
  const char* number;
  bool gated;
  int option_row;  // text row of option 1
  int number_row;  // 0: none
};
const Title TITLES[] = {{"093", false, 6, 0}, {"122", true, 5, 10}, {"129", true, 5, 0}, {"171", true, 5, 0}};

std::string data(const Title& t, const char* file) {
  return read_text(std::string(TITLES_BUILD) + "/remake-" + t.number + "/" + file);
}

unsigned copper_colour(int entry) {
  static const unsigned colours[29] = {0xEEDDDD, 0xEECCCC, 0xEEBBBB, 0xFFAAAA, 0xFF9999, 0xFF8888, 0xFF8899, 0xFF8899,
                                       0xFF88AA, 0xFF88AA, 0xFF88BB, 0xFF88CC, 0xFF88CC, 0xFF88DD, 0xFF88DD, 0xFF88EE,
                                       0xFF88EE, 0xFF88FF, 0xDD88EE, 0xBB77DD, 0x9977CC, 0x7766BB, 0x6666AA, 0x7777BB,
                                       0x8888BB, 0x9999CC, 0xAAAACC, 0xBBBBDD, 0xDDDDDD};
  return entry >= 366 && entry < 424 ? colours[(entry - 366) / 2] : GREY;
}

// Pixels of text cell (c, r) that disagree with the menu glyph of ch: set
// pixels in the glyph colour, the others in anything else.
int cell_mismatches(const Picture& p, int dy, const std::string& font, int c, int r, char ch) {
  const char* at = strchr(MENU_CHARSET, ch);
  int glyph = at && at[1] ? (int)(at - MENU_CHARSET) : 65;
  int wrong = 0;
  for (int i = 0; i < 16; i++)
    for (int j = 0; j < 16; j++) {
      bool set = font[(size_t)(i * 1056 + glyph * 16 + j)] != 0;
      wrong += set != (p.pixel(CX + 161 + 16 * c + j, CY + 150 + 22 * r + i + dy) == GLYPH);
    }
  return wrong;
}
int field_mismatches(const Picture& p, int dy, const std::string& font, int r, const char* text) {
  int wrong = 0;
  for (int k = 0; k < 3; k++) wrong += cell_mismatches(p, dy, font, 23 + k, r, text[k]);
  return wrong;
}

// The top row of sprite 0's drawing (columns 44..105, left of the holes).
int sprite_top(const Picture& p, int dy) {
  for (int y = CY + 140; y < CY + 400; y++)
    for (int x = CX + 44; x < CX + 106; x++) {
      unsigned c = p.pixel(x, y + dy);
      if (c != 0xFFFFFF) return y;
    }
  return -1;
}

TEST(FonttextRun, CopperSpritesMenuScrollerAndExitOfEachTitle) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Title& t : TITLES) {
    const std::string tag = std::string("remake-") + t.number, program = std::string(TITLES_BIN) + "/" + tag;
    const int frames[] = {1, 20, 150, 220, 300};
    std::string shots, wav = tmp_path(tag + ".wav");
    std::vector<std::string> files{wav};
    for (int f : frames) {
      files.push_back(tmp_path(tag + "-" + std::to_string(f) + ".png"));
      shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
    }
    std::string late = tmp_path(tag + "-late.png");
    files.push_back(late);
    remove_files(files);
    std::string input = "input=100:key:0x70:down,101:key:0x70:up,110:key:0x75:down,111:key:0x75:up,"
                        "112:key:0x75:down,113:key:0x75:up,";
    input += t.gated ? "200:lclick:360:300,330:lclick:360:300" : "330:lclick:360:300";
    title_run::Run r = run(program, "frames=400;" + input + ";wav=" + wav + ";shot=" + shots + ",340:" + late, tag);
    ASSERT_EQ(r.exit_code, 1) << tag << r.err;  // the wParam of the ending left press
    EXPECT_FALSE(file_exists(late)) << tag;
    Picture p[5];
    for (int i = 0; i < 5; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
    const int dy = scene_dy(p[0], 576);
    const std::string menu_font = data(t, "menu_font.bin"), scroll_font = data(t, "scroll_font.bin"),
                      frame = data(t, "frame.idx"), pages = data(t, "pages.txt"), text = data(t, "scroll.txt"),
                      sprites = data(t, "sprites.idx");
    ASSERT_EQ(frame.size(), 720u * 314u);
    ASSERT_EQ(sprites.size(), 512u * 89u);

    // White round the picture; the copper behind the holes at column 110 (left
    // of the text, above the scroller): at frame f line i shows entry f + i.
    EXPECT_EQ(p[0].pixel(CX + 700, CY + 500 + dy), 0xFFFFFFu) << tag;
    for (int shot : {0, 4}) {
      int f = frames[shot], wrong = 0, holes = 0;
      for (int y = CY + 146; y < CY + 420; y++) {
        if (frame[(size_t)((y - CY - 146) * 720 + 110 - 42)] != 1) continue;
        holes++;
        wrong += p[shot].pixel(CX + 110, y + dy) != copper_colour(f + (y - CY - 146));
      }
      EXPECT_GT(holes, 200) << tag;
      EXPECT_EQ(wrong, 0) << tag << " frame " << f;
    }

    // Sprite 0: at frame f its table index is half of (f - 1) on a cycle of 79
    // frames; its drawing starts where its sheet's first used row is.
    int art_top = -1;
    for (int y = 0; y < 89 && art_top < 0; y++)
      for (int x = 0; x < 64; x++)
        if (sprites[(size_t)(y * 512 + x)]) {
          art_top = y;
          break;
        }
    for (int shot : {0, 4}) {
      int f = frames[shot], v = SPRITE_BOUNCE[((f - 1) % 79) / 2];
      EXPECT_EQ(sprite_top(p[shot], dy), CY + v + 140 + art_top) << tag << " frame " << f;
    }

    // The page: options "OFF" at first; F1 at frame 100 turns option 1 "ON ".
    for (int c = 0; c < 26; c++)
      EXPECT_EQ(cell_mismatches(p[0], dy, menu_font, c, 0, pages[(size_t)c]), 0) << tag << " column " << c;
    EXPECT_EQ(field_mismatches(p[0], dy, menu_font, t.option_row, "OFF"), 0) << tag;
    EXPECT_EQ(field_mismatches(p[2], dy, menu_font, t.option_row, "ON "), 0) << tag;
    EXPECT_EQ(field_mismatches(p[2], dy, menu_font, t.option_row + 1, "OFF"), 0) << tag;
    if (t.number_row) {
      EXPECT_EQ(field_mismatches(p[0], dy, menu_font, t.number_row, "  1"), 0) << tag;
      EXPECT_EQ(field_mismatches(p[2], dy, menu_font, t.number_row, "  3"), 0) << tag;
    }
    // The gated titles: the first left press shows the second page.
    if (t.gated) {
      for (int c = 0; c < 26; c++)
        EXPECT_EQ(cell_mismatches(p[3], dy, menu_font, c, 3, pages[(size_t)(286 + 3 * 26 + c)]), 0) << tag << " " << c;
    }

    // The scroller at frame 20: 80 steps, the first glyph in at the 33rd at
    // column 632, so its column 0 is at 585; the bounce at entry 9.
    const char* at = strchr(SCROLL_CHARSET, text[0]);
    int g = at && at[1] ? (int)(at - SCROLL_CHARSET) : 59, left = 32, top = 72;
    for (int y = 0; y < 72; y++)
      for (int x = 0; x < 32; x++)
        if (scroll_font[(size_t)(y * 1920 + g * 32 + x)]) {
          if (x < left) left = x;
          if (y < top) top = y;
        }
    int sx = -1, sy = -1;
    for (int x = CX + 44; x < CX + 676 && sx < 0; x++)
      for (int y = CY + 380; y < CY + 512; y++)
        if (p[1].pixel(x, y + dy) == SCROLL) {
          sx = x;
          break;
        }
    for (int y = CY + 380; y < CY + 512 && sy < 0; y++)
      for (int x = CX + 44; x < CX + 676; x++)
        if (p[1].pixel(x, y + dy) == SCROLL) {
          sy = y;
          break;
        }
    EXPECT_NEAR(sx, CX + 44 + 585 + left, 4) << tag;  // the first frame is paced by its own time
    EXPECT_EQ(sy, CY + 390 + 3 * SCROLL_BOUNCE[9] + top) << tag;

    Wav w;
    ASSERT_TRUE(w.load(wav)) << tag;
    EXPECT_GT(w.rms_at(0.3, 1.0), 100.0) << tag;
    EXPECT_GT(w.rms_at(4.0, 1.0), 100.0) << tag;
  }
}

TEST(FonttextRun, EscapeAndClosingEndEachTitle) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Title& t : TITLES) {
    const std::string tag = std::string("remake-") + t.number, program = std::string(TITLES_BIN) + "/" + tag;
    title_run::Run escape = run(program, "frames=30;input=10:key:27:down", tag + "-escape");
    EXPECT_EQ(escape.exit_code, 27) << tag << escape.err;
    title_run::Run close = run(program, "frames=12", tag + "-close");
    EXPECT_EQ(close.exit_code, 0) << tag << close.err;
  }
}

// With vertical sync off the copper moves by the speed factor: after 2 s a run
// at 600 and one at 20 frames a second show the band where the 60 fps run has
// it, within one step of the 20 fps run (3 rows).
TEST(FonttextTiming, CopperStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-093";
  const std::vector<RateRun> runs = {{"60", "", 120}, {"600", "fps=600;dialog=502,500;", 1200}, {"20", "fps=20;dialog=502,500;", 40}};
  std::vector<Picture> shots = shots_at_rates(program, "remake-093", runs);
  int band_top[3];
  for (int i = 0; i < 3; i++) {
    const Picture& p = shots[(size_t)i];
    ASSERT_GT(p.width, 0) << runs[(size_t)i].tag;
    int dy = scene_dy(p, 576);
    band_top[i] = -1;
    for (int y = CY + 146; y < CY + 450 && band_top[i] < 0; y++)
      if (p.pixel(CX + 110, y + dy) == 0xEEDDDD) band_top[i] = y;
  }
  ASSERT_GT(band_top[0], 0);
  EXPECT_NEAR(band_top[1], band_top[0], 3);
  EXPECT_NEAR(band_top[2], band_top[0], 3);
}

}  // namespace
