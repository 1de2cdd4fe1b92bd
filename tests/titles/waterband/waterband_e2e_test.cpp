// remake-217 and remake-226 run headless through their start-up dialogs in
// the 720 x 576 window, the scene from (24, 20): on (34, 17, 68) the logo
// doubled at the top, two red lines at rows 124 and 480, between them 176
// strips of two rows each showing the picture row the two wave phases give,
// half darkened under the text's letters, the sprite at (570, 506). A left
// press ends remake-217 at once (code 1); remake-226 fades its music out over
// 128 frames and then ends (code 0). Escape and closing end both; with
// vertical sync off the phases move by the speed factor at 600 and 20
// frames a second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 24, CY = 20, BAND_TOP = 124, LOWER_LINE = 480, STRIPS = 176;

// Where the band lies: windowed, or in full screen from the frame's corner.
struct Place {
  int cx, cy, band_top, strips, window_height;
};
const Place WINDOWED = {CX, CY, BAND_TOP, STRIPS, 576}, FULL_SCREEN = {0, 0, 108, 168, 480};
const unsigned CLEAR = 0x221144, RED = 0xFF0000;

struct Member {
  const char* title;
  bool fades_out;
};
const Member MEMBERS[] = {{"remake-217", false}, {"remake-226", true}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.title; }

struct BandData {
  std::string picture, palette, wave_bytes;
  int wave[256];
  explicit BandData(const std::string& title) {
    const std::string dir = std::string(TITLES_BUILD) + "/" + title + "/";
    picture = read_text(dir + "picture.idx");
    palette = read_text(dir + "picture.pal");
    wave_bytes = read_text(dir + "wave.bin");
    std::memset(wave, 0, sizeof wave);
    if (wave_bytes.size() == 1024) std::memcpy(wave, wave_bytes.data(), 1024);
  }
  unsigned colour(int x, int y) const {
    const unsigned char* c = (const unsigned char*)palette.data() + 3 * (unsigned char)picture[(size_t)(y * 320 + x)];
    return (unsigned)c[0] << 16 | (unsigned)c[1] << 8 | c[2];
  }
};

// The phases after `frames` frames at `speed`, as the scene moves them.
void phases_after(int frames, float speed, float& a, float& b) {
  a = b = 0.0f;
  for (int f = 0; f < frames; f++) {
    a += 0.5f * speed;
    if (a > 255.0f) a = 0.0f;
    b -= speed;
    if (b < 0.0f) b = 255.0f;
  }
}

bool near(unsigned c, unsigned want) {
  for (int s = 0; s < 24; s += 8) {
    const int d = (int)((c >> s) & 255) - (int)((want >> s) & 255);
    if (d < -1 || d > 1) return false;
  }
  return true;
}

// The share of sampled band pixels that show the picture row their strip
// takes with the phases' whole parts at (i, j) (or half of it under a letter).
double band_match_at(const Picture& p, const BandData& d, int i, int j, const Place& at = WINDOWED) {
  int right = 0, n = 0;
  const int dy = scene_dy(p, at.window_height);
  i = (i + 256) % 256;
  j = (j + 256) % 256;
  for (int k = 0; k < at.strips; k++) {
    const int row = (d.wave[i] + d.wave[j]) % 256;
    for (int x = 3; x < 320; x += 13) {
      const unsigned want = d.colour(x, row);
      const unsigned got = p.pixel(at.cx + 2 * x + 1, at.cy + at.band_top + 2 * k + 2 + dy);
      const unsigned half = (want >> 1) & 0x7F7F7F;
      n++;
      right += near(got, want) || near(got, half);
    }
    i = i == 0 ? 255 : i - 1;
    j = (j + 1) % 256;
  }
  return (double)right / n;
}

// The same after `frames` phase steps at `speed`.
double band_match(const Picture& p, const BandData& d, int frames, float speed) {
  float a, b;
  phases_after(frames, speed, a, b);
  return band_match_at(p, d, (int)b, (int)a);
}

// The best match of the frame's shot with the phases after the one or two
// steps before it or after them all (the first frame may measure no time),
// each within one unit (the speed factor measured from the frame time is not
// exactly 1, a tenth or three).
double best_band_match(const Picture& p, const BandData& d, int frame, float speed, const Place& at = WINDOWED) {
  double best = 0.0;
  for (int f : {frame - 2, frame - 1, frame}) {
    float a, b;
    phases_after(f, speed, a, b);
    for (int di = -1; di <= 1; di++)
      for (int dj = -1; dj <= 1; dj++) best = std::max(best, band_match_at(p, d, (int)b + di, (int)a + dj, at));
  }
  return best;
}

class WaterBandRun : public ::testing::TestWithParam<Member> {};

TEST_P(WaterBandRun, LogoLinesWobblingBandSpriteAndTheClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = GetParam();
  const BandData d(m.title);
  ASSERT_EQ(d.picture.size(), 320u * 256u);
  ASSERT_EQ(d.wave_bytes.size(), 1024u);
  const int click = 100, late = m.fades_out ? click + 160 : click + 20;
  RecordedRun r = run_recorded(program(m), "frames=400;input=" + std::to_string(click) + ":lclick:300:300",
                               {40, 77}, late, m.title);
  ASSERT_EQ(r.shots.size(), 2u) << r.run.err;
  for (size_t s = 0; s < r.shots.size(); s++) {
    const Picture& p = r.shots[s];
    const int dy = scene_dy(p, 576), frame = s ? 77 : 40;
    EXPECT_EQ(p.pixel(5, CY + 60 + dy), CLEAR);
    EXPECT_EQ(p.pixel(700, CY + 530 + dy), CLEAR);
    EXPECT_GT(count_where(p, Box{CX, CY + dy, CX + 640, CY + 124 + dy}, [](unsigned c) { return c != CLEAR; }), 8000)
        << "the logo";
    for (int line : {BAND_TOP, LOWER_LINE})
      EXPECT_GE(count_rgb(p, Box{0, CY + line - 2 + dy, 720, CY + line + 2 + dy}, RED), 2 * 710) << line;
    EXPECT_GT(count_where(p, Box{CX + 570, CY + 506 + dy, CX + 632, CY + 536 + dy}, [](unsigned c) { return c != CLEAR; }),
              150) << "the sprite";
    EXPECT_GT(best_band_match(p, d, frame, 1.0f), 0.97) << "frame " << frame;
    EXPECT_LT(band_match(p, d, frame + 20, 1.0f), 0.8) << "the band moves";
  }
  EXPECT_FALSE(r.late_shot);
  EXPECT_EQ(r.run.exit_code, m.fades_out ? 0 : 1) << r.run.err;
  ASSERT_TRUE(r.wav_loaded);
  const double playing = r.wav.rms_at(0.3, 1.2);
  EXPECT_GT(playing, 200.0) << "the module from the start";
  const double end = (double)r.wav.frames() / r.wav.rate;
  if (m.fades_out) {
    EXPECT_NEAR(end, (click + 128) / 60.0, 0.5) << "the fade's 128 frames after the click";
    EXPECT_LT(r.wav.rms_at(end - 0.3, 0.3), playing * 0.4) << "faded";
  } else {
    EXPECT_LT(end, (click + 10) / 60.0 + 0.5) << "ended by the click";
  }
}

TEST_P(WaterBandRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(escape_and_close_faults(program(GetParam()), GetParam().title), "");
}

// In full screen the 640 x 480 frame holds the scene from its corner: the red
// lines at rows 108 and 448, 168 strips between them, the sprite at (570,
// 452); drawn from the first frame, as the display starts ready.
TEST_P(WaterBandRun, FullScreenLayout) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = GetParam();
  if (!m.fades_out) GTEST_SKIP() << "one member is enough";
  const BandData d(m.title);
  RecordedRun r = run_recorded(program(m), "dialog=503,500;frames=12", {10}, 0, std::string(m.title) + "-full");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  EXPECT_EQ(p.width, 640);
  for (int line : {108, 448}) EXPECT_GE(count_rgb(p, Box{0, line - 2, 640, line + 2}, RED), 2 * 630) << line;
  EXPECT_EQ(count_rgb(p, Box{0, 120, 640, 440}, RED), 0);
  EXPECT_GT(count_where(p, Box{570, 452, 632, 480}, [](unsigned c) { return c != CLEAR; }), 100) << "the sprite";
  EXPECT_GT(best_band_match(p, d, 10, 1.0f, FULL_SCREEN), 0.97);
}

INSTANTIATE_TEST_SUITE_P(Members, WaterBandRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.title).substr(7); });

// With vertical sync off the phases move by the speed factor: at 600 and at
// 20 frames a second the band shows the rows the phases reach at that speed,
// half a second in as at 60.
TEST(WaterBandTiming, PhasesInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const BandData d("remake-217");
  const std::vector<RateRun> runs = {
      {"60", "dialog=502,500;", 30}, {"600", "fps=600;dialog=502,500;", 300}, {"20", "fps=20;dialog=502,500;", 10}};
  const float speeds[] = {1.0f, 0.1f, 3.0f};
  std::vector<Picture> shots = shots_at_rates(program(MEMBERS[0]), "remake-217", runs);
  for (size_t i = 0; i < runs.size(); i++) {
    ASSERT_GT(shots[i].width, 0) << runs[i].tag;
    EXPECT_GT(best_band_match(shots[i], d, runs[i].frame, speeds[i]), 0.97) << runs[i].tag;
  }
}

}  // namespace
