// The font tables the wipe-pages titles share, by character code: the glyph
// of each character in the 72-glyph sheet and its advance in pixels.
#include "wipepages.h"

namespace wipepages {

namespace {

// Builds two tables at compile time, one for a character's place in the glyph sheet and one for
// its advance, and answers lookups from them. The layout and the typer both take their advances
// from here, so a changed width moves the line starts as well as the letters.
struct FontTables {
  int glyph[128];
  unsigned char width[128];
};

constexpr FontTables make_tables() {
  FontTables t{};
  for (int c = 0; c < 128; c++) {
    // Codes not set below, capitals among them, keep glyph 0, which is also that of 'a', and
    // advance by nothing.
    t.glyph[c] = 0;
    t.width[c] = 0;
  }
  const char* narrow = "cfijlrst";
  const unsigned char narrow_widths[] = {6, 5, 4, 5, 4, 5, 6, 5};
  for (int c = 'a'; c <= 'z'; c++) {
    t.glyph[c] = c - 'a';
    t.width[c] = 7;
    // The two lists pair up by position: 'i' is third in narrow, so it gets the third width, 4.
    for (int k = 0; narrow[k]; k++)
      if (narrow[k] == c) t.width[c] = narrow_widths[k];
  }
  const char* marks = "^_`";
  for (int k = 0; k < 3; k++) {
    t.glyph[(int)marks[k]] = 26 + k;
    t.width[(int)marks[k]] = 7;
  }
  t.glyph[' '] = 29;
  t.width[' '] = 3;
  const unsigned char digit_widths[] = {7, 5, 6, 6, 7, 6, 7, 6, 7, 7};
  for (int d = 0; d < 10; d++) {
    t.glyph['0' + d] = 30 + d;
    t.width['0' + d] = digit_widths[d];
  }
  t.glyph['#'] = 40;
  t.width['#'] = 7;
  t.glyph['$'] = 41;
  t.width['$'] = 7;
  t.glyph[':'] = 42;
  t.width[':'] = 3;
  const char* punctuation = "!?.,-()+*'\"=";
  const unsigned char punctuation_widths[] = {4, 7, 4, 4, 5, 5, 5, 5, 7, 4, 5, 5};
  for (int k = 0; k < 12; k++) {
    t.glyph[(int)punctuation[k]] = 48 + k;
    t.width[(int)punctuation[k]] = punctuation_widths[k];
  }
  const char* brackets = "[\\]{|}";
  const unsigned char bracket_widths[] = {8, 8, 8, 6, 5, 6};
  for (int k = 0; k < 6; k++) {
    t.glyph[(int)brackets[k]] = 60 + k;
    t.width[(int)brackets[k]] = bracket_widths[k];
  }
  // The negative number makes scene_wipepages_put_glyph return without drawing.
  t.glyph['~'] = -1;
  t.width['~'] = 4;
  return t;
}

constexpr FontTables TABLES = make_tables();

}  // namespace

int glyph_number(char c) {
  // A plain char may be signed; the cast turns negative codes into 128 and above, which the range
  // test then catches.
  const unsigned char u = (unsigned char)c;
  return u < 128 ? TABLES.glyph[u] : 0;
}

int char_width(char c) {
  const unsigned char u = (unsigned char)c;
  return u < 128 ? TABLES.width[u] : 0;
}

}  // namespace wipepages
