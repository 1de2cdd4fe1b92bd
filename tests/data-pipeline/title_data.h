// The titles' data as the build takes it: every title's family (the scene it
// runs), the notes its generators left (which text, font, logo, picture, tune
// or module it takes, from which source or with which style values) and the
// files of its data folder; and the measures that tell one title's text from a
// copy of another's.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TitleNote {
  std::string kind;   // text, font, logo, picture, tune, module
  std::string name;   // the output's file name, without the title's prefix
  std::string value;  // a source file, or the style values
  std::string output; // the file the generator writes, where it writes one
};

struct TitleData {
  std::map<std::string, std::string> family_of;                // remake-NNN -> scene
  std::map<std::string, std::vector<std::string>> members;     // scene -> titles, in order
  std::map<std::string, std::vector<TitleNote>> notes;         // remake-NNN -> notes
};

// The list the build writes: "family TITLE SCENE" and "note TITLE KIND NAME VALUE
// [OUTPUT]" lines, fields separated by tabs. False when it cannot be read.
bool title_data_load(const std::string& path, TitleData& out);

// The title's number (remake-034 -> 34).
int title_number(const std::string& title);

// The text with every run of digits that reads as the number (with or without
// leading zeros) replaced by '#'.
std::string mask_number(const std::string& text, int number);

// The text's lines as compared: upper case, each run of characters other than
// letters and digits one space, trimmed; lines without a letter or digit left out.
std::vector<std::string> text_lines(const std::string& text);

// The share of the smaller text's lines that the other text holds too (each line
// of the other counted once), from 0 to 1.
double shared_line_share(const std::vector<std::string>& a, const std::vector<std::string>& b);

// The same for runs of four words in a row (for texts of a few long lines such
// as scroll texts); 0 when either text has fewer than four words.
double shared_run_share(const std::string& a, const std::string& b);

// Both texts' number masked, the larger of the two shares.
double text_likeness(const std::string& a, int number_a, const std::string& b, int number_b);

// A module description's score as compared: its pattern rows (the lines that
// hold a '|' between channels, comments left out) in order, blanks collapsed.
std::vector<std::string> score_rows(const std::string& description);

// The share of the smaller score's rows that the other score holds too.
double score_likeness(const std::string& a, const std::string& b);

// A data file's content as compared: its number masked, without comment lines
// ("# ..." and a lone "#") and without trailing blanks.
std::string data_file_body(const std::string& content, int number);

std::string read_file(const std::string& path);
