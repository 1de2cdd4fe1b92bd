// Every title of a family shows its own texts and plays its own tunes, and has
// its own fonts and logos where the family gives each member its own; what
// members share they take from one source. Over the list of every title's family and generator notes
// that the build writes, and the titles' data folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <set>
#include <sstream>

#include "title_data.h"

namespace {

// Two texts with more than this share of lines (or of four-word runs) in
// common are one text with a few lines changed, not two.
const double NEAR_COPY = 0.3;

// Two module scores with more than this share of pattern rows in common are one
// tune with a few notes changed (drum-only rows are common to tunes of their own).
const double TUNE_NEAR_COPY = 0.5;

const TitleData& data() {
  static TitleData d;
  static bool loaded = title_data_load(TITLE_DATA_LIST, d);
  (void)loaded;
  return d;
}

std::vector<const TitleNote*> notes_of(const std::string& title, const std::string& kind,
                                       const std::string& name = "") {
  std::vector<const TitleNote*> out;
  auto it = data().notes.find(title);
  if (it == data().notes.end()) return out;
  for (const TitleNote& n : it->second)
    if (n.kind == kind && (name.empty() || n.name == name)) out.push_back(&n);
  return out;
}

// Things members of a family take from one source: the titles, the kind and
// the name of the output.
struct Shared {
  std::vector<const char*> titles;
  const char* kind;
  const char* name;
};

// The sprite-spiral run.
const std::vector<const char*> SPIRALS = {
    "remake-184", "remake-195", "remake-199", "remake-203", "remake-206", "remake-207", "remake-210",
    "remake-211", "remake-213", "remake-216", "remake-219", "remake-221", "remake-222", "remake-223",
    "remake-227", "remake-229", "remake-231", "remake-237", "remake-241", "remake-244"};

const Shared SHARED[] = {
    // one program built twice
    {{"remake-063", "remake-073"}, "text", "items.txt"},
    {{"remake-063", "remake-073"}, "text", "scroll_a.txt"},
    {{"remake-063", "remake-073"}, "text", "scroll_b.txt"},
    {{"remake-064", "remake-068"}, "text", "wave.txt"},
    {{"remake-064", "remake-068"}, "text", "floor.txt"},
    {{"remake-064", "remake-068"}, "text", "typer.txt"},
    {{"remake-064", "remake-068"}, "tune", "tune"},
    // the XOR layers: one object and one module, each its own pages and paths
    {{"remake-074", "remake-077"}, "table", "vertices.txt"},
    {{"remake-074", "remake-077"}, "table", "records.txt"},
    {{"remake-074", "remake-077"}, "module", "module.xm"},
    // the title slides: one path, each its own picture and texts
    {{"remake-110", "remake-138", "remake-147"}, "table", "path.txt"},
    // the wire plate: remake-113 is remake-089 with a longer scroll text, and
    // remake-187 has its start-up dialog and tune
    {{"remake-089", "remake-113", "remake-187"}, "tune", "tune"},
    {{"remake-089", "remake-113", "remake-187"}, "logo", "picture.bmp"},
    {{"remake-089", "remake-113", "remake-187"}, "tune", "jingle"},
    // the motion vectors: remake-179 plays remake-087's tune
    {{"remake-087", "remake-179"}, "tune", "tune"},
    // the music disks: one set of sound cues
    {{"remake-021", "remake-027"}, "module", "cue104.wav"},
    {{"remake-021", "remake-027"}, "module", "cue105.wav"},
    {{"remake-021", "remake-027"}, "module", "cue106.wav"},
    // the rising picture: remake-177 is remake-082 with a scroll text of its own
    {{"remake-082", "remake-177"}, "logo", "picture.idx"},
    {{"remake-082", "remake-177"}, "logo", "sprite.idx"},
    {{"remake-082", "remake-177"}, "tune", "tune"},
    // the vector-dot screens remake-067 and remake-071: one module
    {{"remake-067", "remake-071"}, "module", "music.xm"},
    // the checkerboard dot pages: one tune
    {{"remake-090", "remake-094", "remake-098", "remake-100", "remake-175"}, "tune", "tune"},
    // the tunnel titles: one tune and one picture, each its own pages
    {{"remake-106", "remake-134"}, "tune", "tune"},
    {{"remake-106", "remake-134"}, "picture", "picture.txt"},
    // the vector-logo titles: all but their pages and emblems
    {{"remake-086", "remake-109", "remake-115"}, "module", "module.xm"},
    {{"remake-086", "remake-109", "remake-115"}, "logo", "dialog.bmp"},
    {{"remake-086", "remake-109", "remake-115"}, "tune", "jingle"},
    // the wave pages: remake-111, -127 and -149 have their own pages (and
    // -127 its own module), the rest is remake-095's
    {{"remake-095", "remake-111", "remake-149"}, "module", "module.xm"},
    {{"remake-095", "remake-111", "remake-127", "remake-149"}, "logo", "sprite.idx"},
    {{"remake-095", "remake-111", "remake-127", "remake-149"}, "logo", "dialog.bmp"},
    {{"remake-095", "remake-111", "remake-127", "remake-149"}, "tune", "jingle"},
    // the typer and sprite members that differ from remake-040 in their tunes and timing
    {{"remake-040", "remake-043", "remake-052", "remake-053", "remake-061"}, "text", "page1.txt"},
    {{"remake-040", "remake-043", "remake-052", "remake-053", "remake-061"}, "text", "page2.txt"},
    {{"remake-040", "remake-043", "remake-052", "remake-053", "remake-061"}, "text", "page3.txt"},
    {{"remake-040", "remake-043", "remake-052", "remake-053", "remake-061"}, "text", "sprite.txt"},
    // the proportional pages: one module, each its own pages and logo
    {{"remake-081", "remake-085", "remake-120", "remake-124", "remake-152", "remake-154"}, "module", "module.xm"},
    // the SidMon music screens: one module and one logo, each its own lines and scroll text
    {{"remake-065", "remake-069", "remake-070"}, "logo", "logo.idx"},
    // the bouncing-sprite trainers: one module
    {{"remake-093", "remake-122", "remake-129", "remake-171"}, "module", "module.xm"},
    // the sprite fields: one tune, each its own texts
    {{"remake-116", "remake-128", "remake-133", "remake-137", "remake-157", "remake-174"}, "tune", "tune"},
    // the flying shapes: one logo, each its own text
    {{"remake-103", "remake-132", "remake-141", "remake-148", "remake-164"}, "logo", "logo.idx"},
    // the sprite spirals: one run, each with its own scroll text
    {SPIRALS, "logo", "dialog.bmp"},
    {SPIRALS, "tune", "jingle"},
    // the mouse option menus of one scene: one font sheet
    {{"remake-346", "remake-348", "remake-349"}, "font", "font.bin"},
    // set D: one program built twice, differing in timing or in where the
    // music comes from
    {{"remake-424", "remake-438"}, "text", "scroll_top.txt"},
    {{"remake-424", "remake-438"}, "text", "scroll_bottom.txt"},
    {{"remake-424", "remake-438"}, "module", "module.xm"},
    {{"remake-381", "remake-395"}, "text", "page0.txt"},
    {{"remake-381", "remake-395"}, "text", "page1.txt"},
    {{"remake-381", "remake-395"}, "text", "page2.txt"},
    {{"remake-381", "remake-395"}, "text", "page3.txt"},
    {{"remake-381", "remake-395"}, "text", "pattern.txt"},
    {{"remake-381", "remake-395"}, "module", "module.xm"},
    {{"remake-494", "remake-495"}, "text", "credits.txt"},
    {{"remake-494", "remake-495"}, "text", "scroll.txt"},
    {{"remake-494", "remake-495"}, "module", "module.xm"},
    {{"remake-426", "remake-462"}, "text", "pages.txt"},
    {{"remake-426", "remake-462"}, "text", "scroll.txt"},
    // the rising pages: one scene and its pages, each its own module
    {{"remake-459", "remake-460", "remake-465"}, "text", "pages.txt"},
    // the curtain: one scene and module, remake-448 its own pages
    {{"remake-444", "remake-448"}, "module", "module.xm"},
    // the vertical scroller's caps: one shape, each its own texts
    {{"remake-441", "remake-454"}, "text", "cap.txt"},
};

bool shared(const std::string& a, const std::string& b, const std::string& kind, const std::string& name) {
  for (const Shared& s : SHARED) {
    if (kind != s.kind || name != s.name) continue;
    auto has = [&](const std::string& t) {
      return std::find_if(s.titles.begin(), s.titles.end(), [&](const char* x) { return t == x; }) != s.titles.end();
    };
    if (has(a) && has(b)) return true;
  }
  return false;
}

// Families whose members each have their own font or logo: the scene, the kind
// and the output's name ("" for every output of that kind).
struct Own {
  const char* family;
  const char* kind;
  const char* name;
};

const Own OWN[] = {
    {"scene_centred", "font", "font.bin"},
    {"scene_vecobj", "logo", "emblem.idx"},
    {"scene_spritevec", "logo", "sprite.idx"},
    {"scene_spritevec", "logo", "dialog.bmp"},
    {"scene_flyletters", "font", "font.bin"},
    {"scene_flyletters", "logo", "picture.idx"},
    {"scene_pageseq", "font", "font.bin"},
    {"scene_pageseq", "logo", "logo.idx"},
    {"scene_rainbowtyper", "font", "font.bin"},
    {"scene_bandscroll", "font", "font.bin"},
    {"scene_bandscroll", "logo", "logo.idx"},
    {"scene_pager", "font", "font.bin"},
    {"scene_pager", "logo", "logo.bin"},
    {"scene_timedpager", "font", "font.bin"},
    {"scene_timedpager", "logo", "logo.rgba"},
    {"scene_mousemenu", "font", "font.bin"},
    {"scene_vumenu", "font", "font.bin"},
    {"scene_vumenu", "logo", "logo.idx"},
    {"scene_vumenu", "logo", "picture.bmp"},
    {"scene_proppages", "logo", "logo.idx"},
    {"scene_fonttext", "logo", "logo.idx"},
    {"scene_optmenu", "font", "font.bin"},
    {"scene_optmenu", "logo", "logo.idx"},
    {"scene_logoraster", "font", "font.bin"},
    {"scene_logoraster", "logo", "logo.idx"},
    {"scene_fadewindow", "font", "font.bin"},
    {"scene_fadewindow", "logo", "picture.idx"},
    {"scene_coppermenu", "font", "font.bin"},
    {"scene_optpage", "font", "font.bin"},
    {"scene_fadepage", "font", "font.bin"},
    {"scene_wipepage", "font", "font.bin"},
    {"scene_wipepage", "logo", "picture.idx"},
};

template <typename F>
void each_pair(F f) {
  for (const auto& [family, members] : data().members)
    for (size_t i = 0; i < members.size(); ++i)
      for (size_t j = i + 1; j < members.size(); ++j) f(family, members[i], members[j]);
}

std::string report(const std::vector<std::string>& faults) {
  std::ostringstream out;
  out << faults.size() << " faults:\n";
  for (const std::string& f : faults) out << "  " << f << "\n";
  return out.str();
}

std::vector<std::string> files_of(const std::string& title) {
  std::vector<std::string> out;
  std::string dir = std::string(TITLE_DATA_DIR) + "/" + title;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') out.push_back(dir + "/" + e->d_name);
    closedir(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(TitleData, TheBuildListsEveryTitleWithItsFamily) {
  ASSERT_GT(data().family_of.size(), 400u);
  EXPECT_EQ(data().family_of.count("remake-106"), 1u);
  EXPECT_EQ(data().family_of.at("remake-106"), data().family_of.at("remake-134"));
  EXPECT_FALSE(notes_of("remake-134", "text").empty());
}

// A member's texts are its own: not another member's source, not the same once
// each title's number is masked, and not one with a few lines changed.
TEST(TitleData, MembersTextsAreTheirOwn) {
  std::vector<std::string> faults;
  each_pair([&](const std::string& family, const std::string& a, const std::string& b) {
    for (const TitleNote* x : notes_of(a, "text"))
      for (const TitleNote* y : notes_of(b, "text")) {
        if (x->value == y->value) {
          if (x->name != y->name || !shared(a, b, "text", x->name))
            faults.push_back(family + ": " + a + " and " + b + " take one source for " + x->name);
          continue;
        }
        double like = text_likeness(read_file(x->value), title_number(a), read_file(y->value), title_number(b));
        if (like > NEAR_COPY) {
          char share[32];
          std::snprintf(share, sizeof share, "%.2f", like);
          faults.push_back(family + ": " + a + " " + x->name + " and " + b + " " + y->name + " share " + share);
        }
      }
  });
  EXPECT_TRUE(faults.empty()) << report(faults);
}

// A member's tunes are its own unless its family shares them by design: not
// another member's tune or module source, and no module whose score is another's
// with a few notes changed.
TEST(TitleData, MembersTunesAreTheirOwn) {
  std::vector<std::string> faults;
  each_pair([&](const std::string& family, const std::string& a, const std::string& b) {
    for (const char* kind : {"tune", "module"})
      for (const TitleNote* x : notes_of(a, kind))
        for (const TitleNote* y : notes_of(b, kind, x->name)) {
          if (shared(a, b, kind, x->name)) continue;
          if (x->value == y->value) {
            faults.push_back(family + ": " + a + " and " + b + " play one " + kind + " " + x->name + " (" + x->value + ")");
            continue;
          }
          if (std::string(kind) != "module") continue;
          const std::string xa = x->value.substr(0, x->value.find(' ')), yb = y->value.substr(0, y->value.find(' '));
          if (xa == yb) continue;  // one description rendered for another length
          double like = score_likeness(read_file(xa), read_file(yb));
          if (like > TUNE_NEAR_COPY) {
            char share[32];
            std::snprintf(share, sizeof share, "%.2f", like);
            faults.push_back(family + ": " + a + " " + x->name + " and " + b + " " + y->name + " share " + share +
                             " of their pattern rows");
          }
        }
  });
  EXPECT_TRUE(faults.empty()) << report(faults);
}

// No two members of a family keep copies of one file in their data folders:
// a thing they share has one source, a thing each has of its own differs.
TEST(TitleData, MembersKeepNoCopiesOfOneFile) {
  std::vector<std::string> faults;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> bodies;  // title -> (file, body)
  for (const auto& entry : data().family_of)
    for (const std::string& path : files_of(entry.first))
      bodies[entry.first].push_back({path, data_file_body(read_file(path), title_number(entry.first))});
  each_pair([&](const std::string& family, const std::string& a, const std::string& b) {
    for (const auto& [pa, ba] : bodies[a])
      for (const auto& [pb, bb] : bodies[b])
        if (ba == bb && !ba.empty())
          faults.push_back(family + ": " + pa.substr(pa.rfind('/', pa.rfind('/') - 1) + 1) + " is " +
                           pb.substr(pb.rfind('/', pb.rfind('/') - 1) + 1));
  });
  EXPECT_TRUE(faults.empty()) << report(faults);
}

// Members each given their own font or logo are drawn with their own style
// values, and their outputs differ (but for those that share it by design).
TEST(TitleData, OwnFontsAndLogosDiffer) {
  std::vector<std::string> faults;
  auto output = [&](const TitleNote* n) {
    std::string bytes = n->output.empty() ? "" : read_file(n->output);
    if (bytes.empty()) faults.push_back(n->name + ": " + n->output + " is not built");
    return bytes;
  };
  for (const Own& own : OWN) {
    auto it = data().members.find(own.family);
    if (it == data().members.end()) {
      faults.push_back(std::string(own.family) + ": no such family");
      continue;
    }
    const std::vector<std::string>& members = it->second;
    for (size_t i = 0; i < members.size(); ++i)
      for (size_t j = i + 1; j < members.size(); ++j)
        for (const TitleNote* x : notes_of(members[i], own.kind, own.name))
          for (const TitleNote* y : notes_of(members[j], own.kind, x->name)) {
            if (shared(members[i], members[j], own.kind, x->name)) continue;
            const std::string pair = std::string(own.family) + ": " + members[i] + " and " + members[j] + " ";
            if (x->value == y->value)
              faults.push_back(pair + "draw " + x->name + " alike (" + x->value + ")");
            else if (output(x) == output(y))
              faults.push_back(pair + "draw " + x->name + " to the same bytes");
          }
  }
  EXPECT_TRUE(faults.empty()) << report(faults);
}

// What members share by design they take from one source.
TEST(TitleData, SharedThingsHaveOneSource) {
  std::vector<std::string> faults;
  for (const Shared& s : SHARED) {
    std::set<std::string> values;
    for (const char* t : s.titles) {
      std::vector<const TitleNote*> n = notes_of(t, s.kind, s.name);
      if (n.empty()) faults.push_back(std::string(t) + ": no " + s.kind + " " + s.name);
      for (const TitleNote* x : n) values.insert(x->value);
    }
    if (values.size() > 1) faults.push_back(std::string(s.titles[0]) + " and the others: " + s.kind + " " + s.name +
                                            " from " + std::to_string(values.size()) + " sources");
  }
  EXPECT_TRUE(faults.empty()) << report(faults);
}

// The measures on small cases: a copy with the number changed and a line added
// is caught, two texts of their own with a stock line in common are not.
TEST(TitleDataMeasure, ACopyWithTheNumberChangedAndALineAddedIsCaught) {
  const std::string a = "REMAKE 106\n\nA TUNNEL OF CELLS\nZOOMS BEHIND THIS PANEL\n\nGREETINGS\nTO ALL OUR FRIENDS\n";
  const std::string b = "REMAKE 134\n\nA TUNNEL OF CELLS\nZOOMS BEHIND THIS PANEL\n\nGREETINGS\nTO ALL OUR FRIENDS\n__ UNDERLINED __\n";
  EXPECT_EQ(mask_number("REMAKE 106, 0106 and 1060", 106), "REMAKE #, # and 1060");
  EXPECT_GT(text_likeness(a, 106, b, 134), 0.99);
}

TEST(TitleDataMeasure, NamesSwappedInATemplateAreCaught) {
  const std::string a = "NIMBUS PRESENTS\nIRON WINGS\nCRACKED AND TRAINED FOR YOU\nPRESS THE RIGHT BUTTON\n"
                        "GREETINGS FROM NIMBUS\nTO ALL OUR FRIENDS IN THE SCENE\n";
  const std::string b = "VORTEX PRESENTS\nROCKET RALLY\nCRACKED AND TRAINED FOR YOU\nPRESS THE RIGHT BUTTON\n"
                        "GREETINGS FROM VORTEX\nTO ALL OUR FRIENDS IN THE SCENE\n";
  EXPECT_GT(text_likeness(a, 257, b, 264), NEAR_COPY);
}

TEST(TitleDataMeasure, OwnTextsWithAStockLineInCommonPass) {
  const std::string a = "NIMBUS PRESENTS\nIRON WINGS\nTRAINED BY KAROL ON A RAINY SUNDAY\nGREETINGS\n"
                        "HELLO TO THE TIDE AND TO MOSS\nNO SWAPPING THIS WEEK, THE POST IS ON STRIKE\n";
  const std::string b = "VORTEX CALLING\nROCKET RALLY +3\nTHE BOOSTER NEVER RUNS OUT\nGREETINGS\n"
                        "TO EVERYONE AT THE COPY PARTY IN DELFT\nWE STILL OWE YOU A DISK, BART\n";
  EXPECT_LT(text_likeness(a, 257, b, 264), NEAR_COPY);
}

// A scroll text on one line: the four-word runs tell a copy from an own text.
TEST(TitleDataMeasure, OneLineScrollTextsAreComparedByRunsOfWords) {
  const std::string a = "yo! here is remake-184, the sprite spiral. press escape to leave. greetings to all friends";
  const std::string b = "yo! here is remake-199, the sprite spiral. press escape to leave. greetings to all friends!";
  const std::string c = "hi there, this is the fast spiral of the crew. the balls spin round while the music plays";
  EXPECT_GT(text_likeness(a, 184, b, 199), 0.99);
  EXPECT_LT(text_likeness(a, 184, c, 199), NEAR_COPY);
}

TEST(TitleDataMeasure, ATuneWithAFewNotesChangedIsCaught) {
  const std::string a = "# one\npattern 0 rows 16\n 0 | C-3 01 .. ... | E-5 02 .. ...\n 2 | C-3 01 .. ... | G-5 02 .. ...\n"
                        " 4 | G-3 01 .. ... | C-6 02 .. ...\n 6 | C-3 01 .. ... | G-5 02 .. ...\n";
  const std::string b = "# two\npattern 0 rows 16\n 0 | C-3 01 .. ... | E-5 02 .. ...\n 2 | C-3 01  .. ... | G-5 02 .. ...\n"
                        " 4 | G-3 01 .. ... | C-6 02 .. ...\n 6 | C-3 01 .. ... | A#5 02 .. ...\n";
  const std::string c = "pattern 0 rows 16\n 0 | D-3 01 .. ... | F#5 02 .. ...\n 2 | --- .. .. ... | A-5 02 .. ...\n"
                        " 4 | A-3 01 .. ... | D-6 02 .. ...\n 6 | D-3 01 .. ... | --- .. .. ...\n";
  EXPECT_EQ(score_rows(a).size(), 4u);
  EXPECT_EQ(score_rows(b)[1], "2 | C-3 01 .. ... | G-5 02 .. ...");
  EXPECT_GT(score_likeness(a, b), TUNE_NEAR_COPY);
  EXPECT_LT(score_likeness(a, c), TUNE_NEAR_COPY);
}

TEST(TitleDataMeasure, DataFilesAreComparedWithoutTheirComments) {
  EXPECT_EQ(data_file_body("# remake-106: the picture\n0123  \n", 106),
            data_file_body("# remake-134: another comment\n0123\n", 134));
  EXPECT_NE(data_file_body("#0123\n", 106), data_file_body("#0124\n", 106));
}

}  // namespace
