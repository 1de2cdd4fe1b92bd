// The option-page and info-screen titles run headless: the "Start
// FullScreen ?" box (remake-491: the start-up dialog), the violet band between
// its marks, the logo of the info screens, the shadowed page in its quad at (centre_x,
// band_top), the function keys redrawing "On " / "Off" in place, the start
// level of remake-464 kept within 1..7; silent; they end on closing, Escape
// and a left click.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  int width, height;  // windowed
  int full_width, full_height;
  int centre_x, full_centre_x;
  int value_column, options, band_mark;
  bool number;
  const char* question;  // the box's caption; null: the start-up dialog
  bool info;             // the third band mark at 510 and the logo below the page
  int option_line;       // page line of option k: option_line + k
};

const Member MEMBERS[] = {
    {"remake-464", 720, 544, 640, 480, 40, 0, 61, 2, 360, true, "Darid Iverorad Edered", false, 8},
    {"remake-474", 640, 544, 800, 600, 0, 80, 58, 4, 510, false, "Darid Iverorad Edered", false, 8},
    {"remake-488", 640, 544, 640, 480, 0, 0, 59, 5, 360, false, "Darid Iverorad Edered", false, 8},
    {"remake-466", 640, 544, 800, 600, 0, 80, 59, 0, 360, false, "Screen Mode", true, 9},
    {"remake-478", 640, 544, 800, 600, 0, 80, 59, 2, 360, false, "Screen Mode", true, 9},
    {"remake-491", 640, 544, 800, 600, 0, 40, 59, 0, 360, false, nullptr, true, 9},
};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }

constexpr unsigned BAND = 0x110022, MARK = 0x220066, INK = 0x7788CC, SHADOW = 0x003322;

// The value cell of option line k (page line 8 + k): three characters from the
// value column, 9-pixel lines at double height from y0 = band_top / 2 + 5.
Box value_cell(const Member& m, int k, int centre_x, int dy) {
  int y = 16 + 2 * (8 + 5 + (m.option_line + k) * 9);
  return Box{centre_x + 8 * m.value_column, y + dy, centre_x + 8 * (m.value_column + 3) + 1, y + 18 + dy};
}

std::vector<unsigned> cell_pixels(const Picture& p, Box b) {
  std::vector<unsigned> v;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) v.push_back(p.pixel(x, y));
  return v;
}

int count(const Picture& p, Box b, unsigned c) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y) == c;
  return n;
}

class OptPageRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(OptPageRun, BandPageAndOptionKeys) {
  const Member& m = GetParam();
  std::string a = tmp_path(std::string(m.name) + "-a.png"), b = tmp_path(std::string(m.name) + "-b.png"),
              c = tmp_path(std::string(m.name) + "-c.png"), wav = tmp_path(std::string(m.name) + ".wav");
  remove_files({a, b, c, wav});
  // F1 once by frame 20, twice by frame 40; the last option key once; the arrows in remake-464.
  std::string keys = "10:key:0x70:down,11:key:0x70:up,12:key:" + std::to_string(0x6F + std::max(m.options, 1)) + ":down";
  keys += ",30:key:0x70:down,31:key:0x70:up";
  if (m.number) {
    keys += ",32:key:0x25:down,33:key:0x25:up";  // left at 1: stays 001
    for (int i = 0; i < 8; i++) keys += "," + std::to_string(34 + 2 * i) + ":key:0x27:down";  // right to 7
  }
  title_run::Run r = run(program(m), "msgbox=no;frames=60;input=" + keys + ";shot=5:" + a + ",20:" + b + ",60:" + c +
                                         ";wav=" + wav, m.name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find(std::string("messagebox: ") + (m.question ? m.question : "") + ": Start FullScreen ?") !=
                std::string::npos,
            m.question != nullptr)
      << r.err;
  Picture pa, pb, pc;
  ASSERT_TRUE(pa.load(a) && pb.load(b) && pc.load(c));
  const int dy = scene_dy(pa, m.height);
  // The band: marks at band_top + 2 and band_top + band mark 2, the band between.
  EXPECT_EQ(pa.pixel(m.width - 10, 16 + 2 + dy), MARK);
  EXPECT_EQ(pa.pixel(m.width - 10, 16 + 3 + dy), MARK);
  EXPECT_EQ(pa.pixel(m.width - 10, 16 + 4 + dy), BAND);
  EXPECT_EQ(pa.pixel(m.width - 10, 16 + m.band_mark - 1 + dy), BAND);
  EXPECT_EQ(pa.pixel(m.width - 10, 16 + m.band_mark + dy), MARK);
  EXPECT_EQ(pa.pixel(m.width - 10, 16 + m.band_mark + 2 + dy), 0u);
  // The page: ink and shadow inside the quad only.
  Box quad{m.centre_x, 16 + dy, m.centre_x + 640, 16 + 544 + dy};
  EXPECT_GT(count(pa, quad, INK), 2000);
  EXPECT_GT(count(pa, quad, SHADOW), 1000);
  EXPECT_EQ(count(pa, Box{0, 0, m.centre_x, pa.height}, INK), 0);

  if (m.info) {
    // The third mark, and the doubled 320 x 70 logo from band_top + 366 between the marks.
    EXPECT_EQ(pa.pixel(m.width - 10, 16 + 510 + dy), MARK);
    EXPECT_EQ(pa.pixel(m.width - 10, 16 + 511 + dy), MARK);
    Box logo = lit_box(pa, Box{0, 16 + 362 + dy, pa.width, 16 + 510 + dy});
    ASSERT_FALSE(logo.empty());
    EXPECT_GE(logo.x0, m.centre_x);
    EXPECT_LE(logo.x1, m.centre_x + 640);
    EXPECT_GE(logo.y0 - dy, 16 + 366);
    EXPECT_LE(logo.y1 - dy, 16 + 366 + 140);
    EXPECT_GT(logo.x1 - logo.x0, 400);
  }
  if (m.options == 0) {
    // Nothing changes after the first upload.
    EXPECT_EQ(pa.rgba, pc.rgba);
    return;
  }
  // Option 1: "Off" at start, "On " after F1, "Off" again after the second F1.
  Box one = value_cell(m, 1, m.centre_x, dy);
  EXPECT_GT(count(pa, one, INK), 20);
  EXPECT_NE(cell_pixels(pa, one), cell_pixels(pb, one));
  EXPECT_EQ(cell_pixels(pa, one), cell_pixels(pc, one));
  // The last option changed once; option 2 of a member with more options did not.
  Box last = value_cell(m, m.options, m.centre_x, dy);
  EXPECT_NE(cell_pixels(pa, last), cell_pixels(pc, last));
  if (m.options > 2) {
    Box two = value_cell(m, 2, m.centre_x, dy);
    EXPECT_EQ(cell_pixels(pa, two), cell_pixels(pc, two));
  }
  if (m.number) {
    // 001 at frame 20 (left at 1 changes nothing), 007 at the end (right stops at 7).
    Box n = value_cell(m, 3, m.centre_x, dy);
    EXPECT_EQ(cell_pixels(pa, n), cell_pixels(pb, n));
    EXPECT_NE(cell_pixels(pa, n), cell_pixels(pc, n));
  }
  Wav w;
  if (w.load(wav)) {
    EXPECT_EQ(w.rms(0, w.frames()), 0.0);
  }
}

TEST_P(OptPageRun, FullScreenPlacesTheQuad) {
  const Member& m = GetParam();
  std::string shot = tmp_path(std::string(m.name) + "-full.png");
  remove_files({shot});
  title_run::Run r = run(program(m), std::string(m.question ? "msgbox=yes" : "dialog=505,500") + ";frames=10;shot=10:" + shot,
                         std::string(m.name) + "-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  EXPECT_EQ(p.width, m.full_width);
  EXPECT_EQ(p.height, m.full_height);
  EXPECT_EQ(p.pixel(5, 2), MARK);  // band_top 0
  EXPECT_EQ(count(p, Box{0, 0, m.full_centre_x, p.height}, INK), 0);
  EXPECT_GT(count(p, Box{m.full_centre_x, 0, m.full_centre_x + 640, p.height}, INK), 2000);
}

TEST_P(OptPageRun, EndsOnEscapeAndOnALeftClick) {
  const Member& m = GetParam();
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=5:key:27:down", 27}, {"click", "input=5:lclick:300:300", 1}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string(m.name) + "-" + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(program(m), std::string("msgbox=no;frames=40;") + e.input + ";shot=20:" + late,
                           std::string(m.name) + "-" + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, OptPageRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
