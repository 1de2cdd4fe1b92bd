// The timed pager's scene state on the members' data: the typer's lines and
// codes, the character delay, the hold and the page fade with its page
// rhythm, the pacing after a long frame, the two-pass glyph writer, the
// scroller's speeds, codes and pause, the option page with its keys and
// number field, the mouse requests and the view transitions, and the star fade.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "timedpager.h"
#include "../fake_clock.h"
#include "timed_fixture.h"
#include "shell_internal.h"
#include "win32.h"

extern const timedpager::TimedData timed_remake_013, timed_remake_014, timed_remake_026, timed_remake_030;

// The scene links the host, which reads the title's tune: none here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace timedpager;

namespace {

const unsigned char* text_pixel(int x, int y) { return text_buffer + 4 * (x + y * TIMED_TEXT_BUFFER_WIDTH); }
unsigned rgb(const unsigned char* p) { return (unsigned)p[0] << 16 | (unsigned)p[1] << 8 | p[2]; }

char (&fixture_pages)[sizeof timed_fixture::pages] = timed_fixture::pages;
char fixture_scroll[64];
TimedData& fixture = timed_fixture::data;

void start(const TimedData& data) { timed_fixture::start(data, 'A'); }
using timed_fixture::frame;
void frames(int n) {
  for (int i = 0; i < n; i++) frame();
}
void set_line(int page, int line, const char* text) {
  char* at = fixture_pages + (page * 10 + line) * 88;
  memset(at, ' ', 88);
  memcpy(at, text, strlen(text));
}

TEST(TimedTyper, OneCharacterAFrameWithItsLineCodes) {
  start(timed_remake_013);
  set_line(0, 0, "~");
  set_line(0, 2, "AB^CD");
  set_line(0, 3, "~");
  frame();
  EXPECT_EQ(timed.typed_count, 88);
  EXPECT_EQ(timed.line_y, -1 + 11);  // a '~' on line 0: one row up, then glyph height + 3
  EXPECT_EQ(timed.typing_paused, 1);  // the character delay
  EXPECT_EQ(timed.wait_byte, 1);
  frames(88);  // line 1: one character a frame, then a line of glyph height + 2
  EXPECT_EQ(timed.typed_count, 176);
  EXPECT_EQ(timed.line_y, 10 + 10);
  frames(3);  // "AB" then '^': the rest of the line is skipped
  EXPECT_EQ(timed.typed_count, 264);
  EXPECT_EQ(timed.line, 3);
  EXPECT_EQ(timed.line_y, 30);
  frame();  // a later '~': glyph height + 3
  EXPECT_EQ(timed.line_y, 41);
  // The shadowed glyph: (51,51,51) one pixel right and down, then 170 where it
  // lands on the shadow and 204 elsewhere, all opaque.
  const int row = 20 + 91 + 10;
  int shadow = 0, face = 0, lit = 0;
  for (int y = row; y < row + 10; y++)
    for (int x = 0; x < 10; x++) {
      unsigned c = rgb(text_pixel(x, y));
      shadow += c == 0x333333, face += c == 0xAAAAAA, lit += c == 0xCCCCCC;
    }
  EXPECT_GT(shadow, 0);
  EXPECT_GT(face, 0);
  EXPECT_GT(lit, 0);
  EXPECT_EQ(texture_dirty, 1);
}

TEST(TimedTyper, HoldFadeAndPageRhythm) {
  start(timed_remake_013);
  memset(fixture_pages, '~', sizeof fixture_pages);
  frames(10);  // ten blank lines
  EXPECT_EQ(timed.typed_count, 880);
  frame();  // complete: the hold starts on timer A
  EXPECT_EQ(timed.hold, 1);
  EXPECT_EQ(timed.wait_byte, 2);
  EXPECT_EQ(timed.typing_paused, 0);  // the typer runs on during the hold
  fake_ms_clock::now += 7340;  // 7.357 s with the frame
  frame();
  EXPECT_EQ(timed.hold_running, 1);
  fake_ms_clock::now += 20;  // 7.37 s have passed: the hold has run out, the page fades
  frame();
  EXPECT_EQ(timed.hold, 0);
  EXPECT_EQ(timed.page_fade, 1);
  int fade_frames = 0;
  while (timed.page_index == 0 && fade_frames < 100) frame(), fade_frames++;
  EXPECT_GE(fade_frames, 50);
  EXPECT_LE(fade_frames, 52);
  EXPECT_FLOAT_EQ(timed.hold_time, TIMED_LATER_HOLD);  // 7.37 becomes 11.055 for good
  EXPECT_NEAR(timed.page_alpha, 0.98f, 1e-5);
  EXPECT_EQ(timed.typed_count, 0);
  // The next hold began while the old page faded: the second page changes
  // 11.055 s after the first fade began, however far its typing got.
  EXPECT_EQ(timed.hold, 1);
}

TEST(TimedTyper, LongFrameDoesNotStopTheTyper) {
  start(timed_remake_013);
  frame();
  EXPECT_EQ(timed.typed_count, 1);
  frame_speed = 3.5f;  // the sum reaches 1.75 in one frame
  frame();
  EXPECT_EQ(timed.typed_count, 2);
  EXPECT_FLOAT_EQ(timed.tick_accumulator, 0.0f);
  frame_speed = 1.0f;
  frames(5);
  EXPECT_EQ(timed.typed_count, 7);
}

TEST(TimedGlyph, RangeCheckedAndClipped) {
  start(timed_remake_013);
  EXPECT_EQ(timed_remake_013.font_glyphs, 95);
  scene_put_shadowed(0, 200, 0, 0, '\x1f');
  scene_put_shadowed(0, 200, 8, 0, (char)0x80);
  for (int y = 200; y < 210; y++)
    for (int x = 0; x < 20; x++) ASSERT_EQ(text_pixel(x, y)[3], 0);
  // The offsets are clipped, not the place: columns 716..719 of the face and
  // of the shadow one pixel further right.
  scene_put_shadowed(0, 200, 716, 0, 'M');
  int edge = 0;
  for (int y = 200; y < 210; y++) {
    edge += text_pixel(719, y)[3] == 255;
    for (int x = 721; x < 730; x++) ASSERT_EQ(text_pixel(x, y)[3], 0);
  }
  EXPECT_GT(edge, 0);
}

void set_scroll(const char* text) {
  memset(fixture_scroll, 0, sizeof fixture_scroll);
  memcpy(fixture_scroll, text, strlen(text));
  fixture.scroll_text = fixture_scroll;
  fixture.scroll_length = (int)strlen(text) + 1;
}
int strip_column_sum(int column) {  // set pixels of one strip column
  int n = 0;
  for (int r = 0; r < TIMED_STRIP_ROWS; r++) n += scroll_strip[r][column];
  return n;
}

TEST(TimedScroller, SpeedTableCodesAndPause) {
  start(timed_remake_013);
  set_scroll("A~B^CDEFG");
  // Seven pixels a frame from the first entry; nine bring the countdown below
  // -8: 'A' comes in at column 704 and the countdown gains 8.
  scene_pager_scroll();
  EXPECT_EQ(timed_scroll.countdown, -7);
  scene_pager_scroll();
  EXPECT_EQ(timed_scroll.position, 1);
  EXPECT_EQ(timed_scroll.countdown, -14 + 8);
  EXPECT_GT(strip_column_sum(704 - 5), 0);
  // '~' on the third pixel: the next entry (6) counts from the next pixel on,
  // so this frame runs six pixels in all.
  scene_pager_scroll();
  EXPECT_EQ(timed_scroll.speed_index, 1);
  EXPECT_EQ(timed_scroll.countdown, -4);
  for (int i = 0; i < 6 && !timed_scroll.paused; i++) scene_pager_scroll();
  ASSERT_EQ(timed_scroll.paused, 1);  // '^': paused with value 50 and timer B
  EXPECT_EQ(timed_scroll.pause_value, 50);
  EXPECT_EQ(timed_scroll.wait_byte, 3);
  const int position = timed_scroll.position;
  EXPECT_EQ(fixture_scroll[position - 1], '^');
  unsigned char before[TIMED_STRIP_ROWS][TIMED_STRIP_WIDTH];
  memcpy(before, scroll_strip, sizeof before);
  scene_pager_scroll();  // nothing moves while paused
  EXPECT_EQ(memcmp(before, scroll_strip, sizeof before), 0);
  EXPECT_EQ(timed_scroll.position, position);
  fake_ms_clock::now += 3001;  // the main loop ends the pause after 3.0 s
  scene_timed_wait_bytes();
  EXPECT_EQ(timed_scroll.pause_value, 0);
  scene_pager_scroll();
  EXPECT_EQ(timed_scroll.paused, 0);
  EXPECT_GT(timed_scroll.position, position);  // the character after the pause is read at once
  // The rendering: shadow (51,51,51) at (1, 2), then the raster colours at (0, 1).
  int shadow = 0, raster = 0;
  for (int y = 0; y < 12; y++)
    for (int x = 0; x < 704; x++) {
      unsigned c = rgb(scroll_buffer + 4 * (x + y * 1024));
      shadow += c == 0x333333;
      raster += c == 0xAA4444 || c == 0xAAAAAA || c == 0x000051;
    }
  EXPECT_GT(shadow, 0);
  EXPECT_GT(raster, 0);
}

TEST(TimedScroller, TextRestartsAndSpeedCodesStayInTheTable) {
  start(timed_remake_013);
  set_scroll("~~~~~~~~~~~~AB");  // more speed codes than table entries
  for (int i = 0; i < 200; i++) {
    scene_pager_scroll();
    ASSERT_LT(timed_scroll.position, fixture.scroll_length - 1) << i;
  }
  // remake-014's form: 2 pixels a step, 'a' pauses with 300 for 6.0 s, '~' is no code.
  start(timed_remake_014);
  set_scroll("AaB");
  for (int i = 0; i < 8; i++) scene_pager_scroll();
  EXPECT_EQ(timed_scroll.countdown, -16 + 8);
  for (int i = 0; i < 12 && !timed_scroll.paused; i++) scene_pager_scroll();
  EXPECT_EQ(timed_scroll.pause_value, 300);
  fake_ms_clock::now += 5990;
  scene_timed_wait_bytes();
  EXPECT_EQ(timed_scroll.pause_value, 300);
  fake_ms_clock::now += 20;
  scene_timed_wait_bytes();
  EXPECT_EQ(timed_scroll.pause_value, 0);
  // Only rows 1..9 are rendered in this form.
  memset(scroll_strip, 1, sizeof scroll_strip);
  scene_pager_scroll();
  EXPECT_EQ(scroll_buffer[3], 0);
  EXPECT_EQ(scroll_buffer[4 * 1024 * 9 + 3], 255);
  EXPECT_EQ(scroll_buffer[4 * 1024 * 10 + 3], 0);
}

using timed_fixture::send;

// Right click, the fade-out over, the transition: the option page printing.
void open_option_page() {
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  timed.fade_out = 0;
  ASSERT_EQ(scene_timed_transitions(), 0);
}
void print_option_page() {
  for (int i = 0; i < 40 && !timed_menu.options_shown; i++) frame(25);
}
// Set pixels of the third cell (column 65) of the option word on row `row`
// of the option page: none for "On " / "ON ".
int third_cell(int row, int pitch) {
  int n = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) n += text_pixel(65 * 8 + x, 21 + row * pitch + y)[3] == 255;
  return n;
}

TEST(TimedOptionPage, PrintedLineByLineThenTheKeysAct) {
  const struct {
    const TimedData* data;
    int options, pitch, number_row;  // number row in text rows below the origin
  } cases[] = {{&timed_remake_013, 4, 11, 88}, {&timed_remake_014, 8, 10, 0}, {&timed_remake_026, 5, 10, 90},
               {&timed_remake_030, 5, 10, 0}};
  for (auto& c : cases) {
    start(*c.data);
    send(WM_KEYDOWN, VK_F1);  // nothing on the typed pages
    EXPECT_EQ(timed_menu.option_on[1], 0);
    open_option_page();
    EXPECT_EQ(timed_menu.menu_shown, 1);
    EXPECT_EQ(lines_per_page, 19);
    EXPECT_EQ(star_field_top, 0);
    EXPECT_FLOAT_EQ(timed.char_delay, 0.02f);
    frame(25);
    EXPECT_EQ(timed.line, 1);  // one line a call
    send(WM_KEYDOWN, VK_F1);   // still printing: nothing
    EXPECT_EQ(timed_menu.option_on[1], 0);
    print_option_page();
    ASSERT_EQ(timed_menu.options_shown, 1);
    for (int i = 1; i <= c.options + 1; i++) send(WM_KEYDOWN, VK_F1 + i - 1);
    frame(25);
    for (int i = 1; i <= c.options; i++) {
      EXPECT_EQ(timed_menu.option_on[i], 1) << i;
      EXPECT_EQ(third_cell(i + 3, c.pitch), 0) << i;  // "On " at column 63
    }
    if (c.options < TIMED_MAX_OPTIONS) {
      EXPECT_EQ(timed_menu.option_on[c.options + 1], 0);
    }
    send(WM_KEYDOWN, VK_F1);
    frame(25);
    EXPECT_GT(third_cell(4, c.pitch), 0);  // "Off"
    if (c.number_row) {
      for (int i = 0; i < 9; i++) send(WM_KEYDOWN, VK_UP);
      EXPECT_EQ(timed_menu.number_value, c.data->member->number_max);
      EXPECT_EQ(std::string(timed_menu.number_text), "00" + std::to_string(c.data->member->number_max));
      send(WM_KEYDOWN, VK_LEFT);
      EXPECT_EQ(timed_menu.number_value, c.data->member->number_max - 1);
      for (int i = 0; i < 9; i++) send(WM_KEYDOWN, VK_DOWN);
      EXPECT_STREQ(timed_menu.number_text, "001");
      frame(25);
      int lit = 0;
      for (int x = 63 * 8; x < 66 * 8; x++) lit += text_pixel(x, 21 + c.number_row + 2)[3] == 255;
      EXPECT_GT(lit, 0);
    } else {
      send(WM_KEYDOWN, VK_UP);
      EXPECT_EQ(timed_menu.number_value, 1);
    }
  }
}

TEST(TimedOptionPage, AllOptionsSlotCoversTheMemberOptions) {
  start(timed_remake_013);
  open_option_page();
  scene_trainer_toggle_option(0);
  EXPECT_EQ(timed_menu.option_on[1] + timed_menu.option_on[2] + timed_menu.option_on[3], 3);
  EXPECT_EQ(timed_menu.option_on[4], 0);
  start(timed_remake_026);
  open_option_page();
  scene_trainer_toggle_option(0);
  EXPECT_EQ(timed_menu.option_on[4], 1);
  EXPECT_EQ(timed_menu.option_on[5], 0);
}

TEST(TimedViews, LeavingWithAndWithoutTheSecondPage) {
  for (int second : {0, 1}) {
    start(timed_remake_013);
    open_option_page();
    print_option_page();
    if (second) send(WM_KEYDOWN, VK_F4);
    send(WM_LBUTTONDOWN, MK_LBUTTON);
    EXPECT_EQ(timed_menu.left_click, 1);
    EXPECT_EQ(timed.fade_out, 1);
    EXPECT_EQ(timed_scroll.scroller_fade, second ? 0 : 1);
    EXPECT_EQ(scene_timed_transitions(), 0);  // waits for the stars to fade out
    timed.fade_out = 0;
    if (!second) {
      EXPECT_EQ(scene_timed_transitions(), 1);  // the loop ends after this frame
      continue;
    }
    EXPECT_EQ(scene_timed_transitions(), 0);
    EXPECT_EQ(timed.page_index, 1);
    EXPECT_EQ(timed_menu.menu_left, 1);
    EXPECT_EQ(timed_menu.options_shown, 0);
    print_option_page();
    EXPECT_EQ(timed_menu.options_shown, 0);  // no words on the second page
    send(WM_KEYDOWN, VK_F1);
    EXPECT_EQ(timed_menu.option_on[1], 0);
    send(WM_LBUTTONDOWN, MK_LBUTTON);
    send(WM_LBUTTONDOWN, MK_LBUTTON);  // a second click during the fade-out is ignored
    EXPECT_EQ(timed_scroll.scroller_fade, 1);
    timed.fade_out = 0;
    EXPECT_EQ(scene_timed_transitions(), 1);
    EXPECT_EQ(timed_menu.exit_request, 1);
  }
  // A left click on the typed pages fades everything out and ends the program.
  start(timed_remake_014);
  send(WM_LBUTTONDOWN, MK_LBUTTON);
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  EXPECT_EQ(timed_scroll.scroller_fade, 1);
  timed.fade_out = 0;
  timed_menu.right_click = 0;
  EXPECT_EQ(scene_timed_transitions(), 1);
}

// While the logo fades in, the right button does nothing: the option page
// would hide the logo whose fade-in ends the start flag, and the typer that
// prints the option page waits for that flag.
TEST(TimedViews, RightClickWaitsForTheLogoFadeIn) {
  start(timed_remake_013);
  timed.start_flag = 1;
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  EXPECT_EQ(timed_menu.right_click, 0);
  EXPECT_EQ(timed.fade_out, 0);
  timed.start_flag = 0;
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  EXPECT_EQ(timed_menu.right_click, 1);
  EXPECT_EQ(timed.fade_out, 1);
  EXPECT_EQ(timed_scroll.scroller_fade, 0);  // the scroller keeps full alpha
}

TEST(TimedStars, FadeOutThenRestored) {
  start(timed_remake_013);
  scene_stars_init();
  EXPECT_FLOAT_EQ(timed.star_levels[2], 170.0f);
  timed.fade_out = 1;
  int n = 0;
  while (timed.fade_out && n < 100) scene_stars_draw(), n++;
  EXPECT_GE(n, 34);
  EXPECT_LE(n, 36);
  // Restored to 119, 170, 255 and one step down on the frame of the reset.
  EXPECT_FLOAT_EQ(timed.star_levels[0], 112.0f);
  EXPECT_FLOAT_EQ(timed.star_levels[2], 250.0f);
  // Stars above the field top stay still; with the option page all move.
  stars[0] = {10.0f, 100.0f, 1};
  scene_stars_draw();
  EXPECT_FLOAT_EQ(stars[0].x, 10.0f);
  star_field_top = 0;
  frame_speed = 0.5f;
  scene_stars_draw();
  EXPECT_FLOAT_EQ(stars[0].x, 11.0f);
}

TEST(TimedLogo, FadesInWhileTheStartFlagIsSet) {
  start(timed_remake_013);
  send(WM_CREATE, 0);  // windowed: at once
  EXPECT_EQ(timed.start_flag, 1);
  EXPECT_EQ(timed_remake_013.layout->glyph_height, 8);
  EXPECT_EQ(timed_remake_014.layout->glyph_height, 7);
  EXPECT_EQ(timed_remake_014.layout->marks[1], 398);
  scene_logo_to_rgba();
  int opaque = 0;
  for (int y = 0; y < 83; y++)
    for (int x = 0; x < 352; x++) opaque += logo_buffer[4 * (x + y * 512) + 3] == 255;
  EXPECT_GT(opaque, 352 * 83 / 8);
}

}  // namespace
