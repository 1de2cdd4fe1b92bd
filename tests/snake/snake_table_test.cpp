// The high-score table: where a new score goes, the name entry on it, and the
// file with its damaged forms.
#include "snake.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern const char SNAKE_TEXT_ALPHABET[];

namespace {

std::string tmp(const std::string& name) {
  mkdir(SNAKE_TEST_TMP, 0755);
  return std::string(SNAKE_TEST_TMP) + "/" + name;
}

// The table's file for the next load or save.
void use_file(const std::string& path) {
  static std::string kept;
  kept = path;
  snake_score_file = kept.c_str();
}

void type(const char* text) {
  for (const char* c = text; *c; ++c) snake_name_entry_char((unsigned char)*c);
}

std::vector<unsigned char> record(uint32_t score, const char* name, size_t name_bytes = 25) {
  std::vector<unsigned char> r = {(unsigned char)score, (unsigned char)(score >> 8), (unsigned char)(score >> 16),
                                  (unsigned char)(score >> 24)};
  for (size_t i = 0; i < 25; ++i) r.push_back(i < name_bytes && i < std::strlen(name) ? (unsigned char)name[i] : 0);
  return r;
}

void write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

class SnakeTable : public ::testing::Test {
 protected:
  void SetUp() override {
    snake_table_reset();
    snake_fonts_init();
    snake_name_entry = 1;
    snake_screen = 1;
  }
  void TearDown() override { snake_score_file = "hiscores.dat"; }
};

TEST_F(SnakeTable, BuiltInTableIsInRankOrderWithDottedNames) {
  EXPECT_STREQ(snake_table[0].name, "PLAYER 01................");
  EXPECT_EQ(snake_table[0].score, 1200000u);
  EXPECT_EQ(snake_table[9].score, 80724u);
  EXPECT_EQ(snake_table[10].score, 0u);
}

// A new score goes in above every entry it does not fall below; the entries
// under it move down by one and the tenth drops out.
TEST_F(SnakeTable, NewScoresAreInsertedInRankOrder) {
  struct Case {
    uint32_t score;
    int rank;  // 0: no place
  } cases[] = {{2000000, 1}, {1200000, 1}, {1000001, 2}, {100000, 9}, {90000, 10}, {80724, 10}, {80723, 0}, {0, 0}};
  for (const Case& c : cases) {
    snake_table_reset();
    HighScoreEntry before[11];
    std::memcpy(before, snake_table, sizeof before);
    ASSERT_EQ(snake_name_entry_start(c.score), c.rank != 0) << c.score;
    EXPECT_EQ(snake_name_entry_rank(), c.rank) << c.score;
    if (!c.rank) continue;
    EXPECT_EQ(snake_table[c.rank - 1].score, c.score);
    for (int i = 0; i < c.rank - 1; ++i) EXPECT_EQ(snake_table[i].score, before[i].score);
    for (int i = c.rank; i < 10; ++i) EXPECT_EQ(snake_table[i].score, before[i - 1].score);
    EXPECT_EQ(snake_table[10].score, 0u);
  }
}

TEST_F(SnakeTable, TypedNameIsUpperCasedKeptToTheAlphabetAndTheField) {
  ASSERT_TRUE(snake_name_entry_start(1500000));
  type("x");  // the first character after a game only puts the cursor on column 0
  EXPECT_EQ(snake_name_entry_column(), 0);
  snake_name_entry_char(0xE9);  // not in the font
  type("ab~c");
  EXPECT_STREQ(snake_table[0].name, "ABC");
  snake_name_entry_char('\b');
  EXPECT_STREQ(snake_table[0].name, "AB ");
  EXPECT_EQ(snake_name_entry_column(), 2);
  type("\b\b\b\b");  // at column 0 Backspace does nothing
  EXPECT_EQ(snake_name_entry_column(), 0);
  type("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  EXPECT_EQ(snake_name_entry_column(), 25);
  EXPECT_STREQ(snake_table[0].name, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  snake_redraw = 0;
  type("\r");
  EXPECT_EQ(snake_name_entry, 0);
  EXPECT_EQ(snake_screen_countdown, 666);
  EXPECT_EQ(snake_redraw, 0) << "Enter leaves the screen as it stands";
  EXPECT_EQ(snake_table[0].score, 1500000u);
  EXPECT_EQ(snake_table[1].score, 1200000u);
}

// When the attract countdown runs out during the entry the cursor goes back
// to column 0, from column -1 too: the next key is the name's first letter.
TEST_F(SnakeTable, CountdownPutsTheCursorOnTheFirstColumn) {
  struct Case {
    const char* before;
    const char* name;
  } cases[] = {{"", "AB"}, {"xQRS", "AB"}};
  for (const Case& c : cases) {
    snake_table_reset();
    ASSERT_TRUE(snake_name_entry_start(1500000));
    type(c.before);
    snake_name_entry_cursor_home();
    EXPECT_EQ(snake_name_entry_column(), 0) << c.before;
    type("ab");
    EXPECT_STREQ(snake_table[0].name, c.name) << c.before;
  }
}

TEST_F(SnakeTable, EscapePutsTheTableBack) {
  HighScoreEntry before[11];
  std::memcpy(before, snake_table, sizeof before);
  ASSERT_TRUE(snake_name_entry_start(800000));  // ties the third entry
  EXPECT_EQ(snake_name_entry_rank(), 3);
  type("xNEW");
  snake_name_entry_char(27);
  EXPECT_EQ(std::memcmp(before, snake_table, sizeof before), 0);
  EXPECT_EQ(snake_name_entry_rank(), 0);
}

TEST_F(SnakeTable, FileRoundTripIs290Bytes) {
  use_file(tmp("round.dat"));
  std::remove(snake_score_file);
  ASSERT_TRUE(snake_name_entry_start(999999));
  type("xZED");
  type("\r");
  ASSERT_EQ(snake_save_high_scores(), 1);
  std::vector<uint8_t> bytes = test_read_file(snake_score_file);
  ASSERT_EQ(bytes.size(), 290u);
  // Each name's 25 bytes as held: the typed name, its terminator and the
  // spaces the entry was blanked with; the built-in names fill all 25.
  EXPECT_EQ(std::string(bytes.begin() + 2 * 29 + 4, bytes.begin() + 3 * 29),
            std::string("ZED") + '\0' + std::string(21, ' '));
  EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 29), "PLAYER 01................");
  HighScoreEntry saved[11];
  std::memcpy(saved, snake_table, sizeof saved);
  snake_table_reset();
  snake_load_high_scores();
  for (int i = 0; i < 10; ++i) {
    EXPECT_STREQ(snake_table[i].name, saved[i].name);
    EXPECT_EQ(snake_table[i].score, saved[i].score);
  }
  EXPECT_STREQ(snake_table[2].name, "ZED");
}

// A save that cannot be made fails (the shell shows its box) and leaves the
// file as it was: here the temporary file's place is taken by a folder, and
// then the folder itself is missing.
TEST_F(SnakeTable, FailedSaveKeepsTheOldFile) {
  std::string file = tmp("kept.dat");
  write_file(file, std::vector<unsigned char>(290, 'A'));
  mkdir((file + ".new").c_str(), 0755);
  use_file(file);
  EXPECT_EQ(snake_save_high_scores(), 0);
  EXPECT_EQ(test_read_file(file), std::vector<uint8_t>(290, 'A'));
  rmdir((file + ".new").c_str());
  use_file(tmp("missing-folder/hiscores.dat"));
  EXPECT_EQ(snake_save_high_scores(), 0);
}

TEST_F(SnakeTable, DamagedFilesAreReadSafely) {
  std::vector<unsigned char> good;
  for (int i = 0; i < 10; ++i) {
    std::vector<unsigned char> r = record(1000u * (10 - i), "GOOD");
    good.insert(good.end(), r.begin(), r.end());
  }
  // Unsorted, with a name without terminator, bytes outside the font and a
  // score beyond nine digits.
  std::vector<unsigned char> odd;
  const uint32_t scores[10] = {5, 4000000000u, 7, 1, 9, 3, 8, 2, 6, 10};
  for (int i = 0; i < 10; ++i) {
    std::vector<unsigned char> r = record(scores[i], i == 2 ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "lower\x01\xff");
    odd.insert(odd.end(), r.begin(), r.end());
  }
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    bool built_in;
  } cases[] = {{"empty", {}, true},
               {"less than a record", std::vector<unsigned char>(good.begin(), good.begin() + 28), true},
               {"good", good, false},
               {"odd", odd, false}};
  use_file(tmp("damaged.dat"));
  for (const Case& c : cases) {
    write_file(snake_score_file, c.bytes);
    snake_table[0].score = 1;  // the load starts from the built-in table
    snake_load_high_scores();
    if (c.built_in) {
      EXPECT_EQ(snake_table[0].score, 1200000u) << c.what;
      continue;
    }
    for (int i = 0; i < 10; ++i) {
      EXPECT_LE(std::strlen(snake_table[i].name), 25u) << c.what;
      EXPECT_LE(snake_table[i].score, SNAKE_MAX_SCORE) << c.what;
      if (i) { EXPECT_GE(snake_table[i - 1].score, snake_table[i].score) << c.what; }
      for (const char* n = snake_table[i].name; *n; ++n) EXPECT_NE(std::strchr(SNAKE_TEXT_ALPHABET, *n), nullptr) << c.what;
    }
  }
  EXPECT_EQ(snake_table[0].score, SNAKE_MAX_SCORE);
  EXPECT_STREQ(snake_table[4].name, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_STREQ(snake_table[1].name, "       ");  // "lower" and the control bytes print as blanks
  std::remove(snake_score_file);
  snake_load_high_scores();  // missing: the built-in table
  EXPECT_EQ(snake_table[0].score, 1200000u);
}

// A short file gives the whole records it holds and leaves the entries it
// does not reach as they were; a longer file gives its first ten records.
TEST_F(SnakeTable, ShortAndLongFilesGiveTheRecordsTheyHold) {
  std::vector<unsigned char> file;
  for (int i = 0; i < 10; ++i) {
    std::string name = "FILE " + std::to_string(i);
    std::vector<unsigned char> r = record(5000000u - 1000u * (unsigned)i, name.c_str());
    file.insert(file.end(), r.begin(), r.end());
  }
  std::vector<unsigned char> eleventh = record(9000000u, "ELEVENTH");
  struct Case {
    const char* what;
    size_t bytes;  // of the file above
    bool eleventh;
    int records;
  } cases[] = {{"two and a part", 2 * 29 + 10, false, 2}, {"nine", 9 * 29, false, 9}, {"ten", 290, false, 10},
               {"eleven", 290, true, 10}, {"ten and a part", 290 + 5, false, 10}};
  use_file(tmp("records.dat"));
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes(file.begin(), file.begin() + (long)std::min(c.bytes, file.size()));
    if (c.eleventh) bytes.insert(bytes.end(), eleventh.begin(), eleventh.end());
    if (c.bytes > file.size()) bytes.resize(c.bytes, 'Z');
    write_file(snake_score_file, bytes);
    snake_table_reset();
    HighScoreEntry built_in[11];
    std::memcpy(built_in, snake_table, sizeof built_in);
    snake_load_high_scores();
    for (int i = 0; i < 10; ++i) {
      if (i < c.records) {
        EXPECT_EQ(snake_table[i].score, 5000000u - 1000u * (unsigned)i) << c.what << " " << i;
        EXPECT_EQ(std::string(snake_table[i].name), "FILE " + std::to_string(i)) << c.what << " " << i;
      } else {
        EXPECT_EQ(snake_table[i].score, built_in[i].score) << c.what << " " << i;
        EXPECT_STREQ(snake_table[i].name, built_in[i].name) << c.what << " " << i;
      }
    }
    EXPECT_EQ(snake_table[10].score, 0u) << c.what;
  }
}

}  // namespace

// A folder or a FIFO where the file should be holds no table: the built-in one
// is kept, at once (the alarm ends a test that would wait on the FIFO for ever).
TEST_F(SnakeTable, WhatIsNoFileGivesTheBuiltInTable) {
  use_file(tmp("stand-in.dat"));
  alarm(20);
  for (TestStandIn kind : TEST_STAND_INS) {
    ASSERT_TRUE(test_put_stand_in(snake_score_file, kind));
    snake_table[0].score = 1;
    snake_load_high_scores();
    EXPECT_EQ(snake_table[0].score, 1200000u) << test_stand_in_name(kind);
  }
  alarm(0);
  test_put_stand_in(snake_score_file, TEST_NOTHING);
}
