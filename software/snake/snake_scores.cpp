// The high-score table: the built-in ten, the name entry on a new entry, and
// the file "hiscores.dat" (ten records of a 4-byte little-endian score and 25
// name bytes), read record by record with checks and written through a
// temporary file.
#include "snake.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "regular_file.h"

HighScoreEntry snake_table[SNAKE_TABLE_SIZE + 1];
const char* snake_score_file = "hiscores.dat";

// The text font's alphabet (67 characters, the last a space).
extern const char SNAKE_TEXT_ALPHABET[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ:.,!?/-[]()&#\xA8"
    "0123456789+*=$;'%_<> @|{}\xA3 ";

namespace {

const int RECORD = 4 + SNAKE_NAME_LENGTH, FILE_SIZE = RECORD * SNAKE_TABLE_SIZE;

const uint32_t BUILT_IN[SNAKE_TABLE_SIZE] = {1200000, 1000000, 800000, 600000, 400000,
                                             232515,  200000,  145654, 100000, 80724};

// The name entry: the taken entry's rank (0 none), the cursor column and the
// table as it stood before the entry was put in.
int entry_rank = 0;
int entry_column = -1;
HighScoreEntry saved_table[SNAKE_TABLE_SIZE + 1];

bool in_alphabet(unsigned char c) {
  return c != 0 && std::memchr(SNAKE_TEXT_ALPHABET, c, sizeof SNAKE_TEXT_ALPHABET - 1) != nullptr;
}

void set_name(HighScoreEntry& e, const char* name, size_t length) {
  std::memset(e.name, 0, sizeof e.name);
  size_t n = 0;
  for (size_t i = 0; i < length && n < (size_t)SNAKE_NAME_LENGTH; ++i) {
    unsigned char c = (unsigned char)name[i];
    if (c == 0) break;
    e.name[n++] = in_alphabet(c) ? (char)c : ' ';
  }
}

// Stable sort by score, highest first.
void sort_table() {
  for (int i = 1; i < SNAKE_TABLE_SIZE; ++i) {
    HighScoreEntry e = snake_table[i];
    int j = i - 1;
    while (j >= 0 && snake_table[j].score < e.score) {
      snake_table[j + 1] = snake_table[j];
      --j;
    }
    snake_table[j + 1] = e;
  }
}

}  // namespace

void snake_table_reset() {
  std::memset(snake_table, 0, sizeof snake_table);
  for (int i = 0; i < SNAKE_TABLE_SIZE; ++i) {
    char name[SNAKE_NAME_LENGTH + 1];
    std::snprintf(name, sizeof name, "PLAYER %02d", i + 1);
    size_t n = std::strlen(name);
    std::memset(name + n, '.', (size_t)SNAKE_NAME_LENGTH - n);
    set_name(snake_table[i], name, SNAKE_NAME_LENGTH);
    snake_table[i].score = BUILT_IN[i];
  }
  entry_rank = 0;
  entry_column = -1;
}

bool snake_table_qualifies(uint32_t score) { return score > 0 && score >= snake_table[SNAKE_TABLE_SIZE - 1].score; }

bool snake_name_entry_start(uint32_t score) {
  if (!snake_table_qualifies(score)) return false;
  if (score > SNAKE_MAX_SCORE) score = SNAKE_MAX_SCORE;
  int at = 0;
  while (at < SNAKE_TABLE_SIZE && snake_table[at].score > score) ++at;
  if (at >= SNAKE_TABLE_SIZE) return false;
  std::memcpy(saved_table, snake_table, sizeof snake_table);
  for (int i = SNAKE_TABLE_SIZE - 1; i > at; --i) snake_table[i] = snake_table[i - 1];
  std::memset(snake_table[at].name, ' ', SNAKE_NAME_LENGTH);
  snake_table[at].name[SNAKE_NAME_LENGTH] = 0;
  snake_table[at].score = score;
  snake_table[SNAKE_TABLE_SIZE].score = 0;
  entry_rank = at + 1;
  entry_column = -1;
  return true;
}

void snake_name_entry_finish(bool keep) {
  if (!keep && entry_rank) std::memcpy(snake_table, saved_table, sizeof snake_table);
  entry_rank = 0;
  entry_column = -1;
}

int snake_name_entry_rank() { return entry_rank; }
int snake_name_entry_column() { return entry_column; }

// The attract countdown ran out during the entry: the cursor goes back to the
// name's first column, also from -1, so the next key is typed there.
void snake_name_entry_cursor_home() {
  if (entry_rank) entry_column = 0;
}

// One character typed on the high-score screen during name entry.
void snake_name_entry_char(unsigned ch) {
  if (!entry_rank) return;
  char* name = snake_table[entry_rank - 1].name;
  switch (ch) {
    case '\b':
      if (entry_column <= 0) return;
      --entry_column;
      name[entry_column] = ' ';
      name[entry_column + 1] = 0;
      snake_redraw = 1;
      return;
    case '\t':
    case '\n': return;
    case '\r':
      // The screen stays as it stands until its next redraw.
      snake_name_entry = 0;
      snake_name_entry_finish(true);
      snake_screen_countdown = 666;
      return;
    case 27:
      snake_name_entry = 0;
      snake_name_entry_finish(false);
      snake_screen_countdown = 666;
      snake_redraw = 1;
      return;
    default: break;
  }
  if (entry_column == -1) {
    entry_column = 0;  // the key that ended the game may still come through
    return;
  }
  if (entry_column < 0 || entry_column >= SNAKE_NAME_LENGTH || ch > 255) return;
  unsigned char c = (unsigned char)std::toupper((unsigned char)ch);
  if (!in_alphabet(c)) return;
  name[entry_column++] = (char)c;
  name[entry_column] = 0;  // entry_column <= 25: inside the field's terminator room
  snake_redraw = 1;
}

int snake_table_from_bytes(const unsigned char* bytes, long size) {
  if (!bytes || size < 0) return 0;
  int records = size / RECORD < SNAKE_TABLE_SIZE ? (int)(size / RECORD) : SNAKE_TABLE_SIZE;
  for (int i = 0; i < records; ++i) {
    const unsigned char* r = bytes + (size_t)i * RECORD;
    uint32_t score = (uint32_t)r[0] | (uint32_t)r[1] << 8 | (uint32_t)r[2] << 16 | (uint32_t)r[3] << 24;
    snake_table[i].score = score > SNAKE_MAX_SCORE ? SNAKE_MAX_SCORE : score;
    set_name(snake_table[i], reinterpret_cast<const char*>(r + 4), SNAKE_NAME_LENGTH);
  }
  snake_table[SNAKE_TABLE_SIZE] = HighScoreEntry{};
  sort_table();
  return records;
}

void snake_table_to_bytes(unsigned char out[290]) {
  for (int i = 0; i < SNAKE_TABLE_SIZE; ++i) {
    unsigned char* r = out + (size_t)i * RECORD;
    uint32_t s = snake_table[i].score;
    r[0] = (unsigned char)s;
    r[1] = (unsigned char)(s >> 8);
    r[2] = (unsigned char)(s >> 16);
    r[3] = (unsigned char)(s >> 24);
    std::memcpy(r + 4, snake_table[i].name, SNAKE_NAME_LENGTH);  // as held, past the terminator too
  }
}

void snake_load_high_scores() {
  snake_table_reset();
  FILE* f = regular_file_open(snake_score_file);
  if (!f) return;
  unsigned char bytes[FILE_SIZE];
  long got = (long)std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  snake_table_from_bytes(bytes, got);
}

int snake_save_high_scores() {
  unsigned char bytes[FILE_SIZE];
  snake_table_to_bytes(bytes);
  std::string temporary = std::string(snake_score_file) + ".new";
  FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) return 0;
  bool ok = std::fwrite(bytes, 1, sizeof bytes, f) == sizeof bytes;
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(temporary.c_str(), snake_score_file) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok ? 1 : 0;
}
