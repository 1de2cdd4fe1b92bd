#include "title_data.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace {

std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, sep)) out.push_back(field);
  return out;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    if (std::isalnum((unsigned char)c)) {
      word += (char)std::toupper((unsigned char)c);
    } else if (!word.empty()) {
      out.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

}  // namespace

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool title_data_load(const std::string& path, TitleData& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f = split(line, '\t');
    if (f.size() == 3 && f[0] == "family") {
      out.family_of[f[1]] = f[2];
      out.members[f[2]].push_back(f[1]);
    } else if (f.size() >= 4 && f[0] == "note") {
      out.notes[f[1]].push_back(TitleNote{f[2], f[3], f.size() > 4 ? f[4] : "", f.size() > 5 ? f[5] : ""});
    }
  }
  return true;
}

int title_number(const std::string& title) {
  size_t dash = title.rfind('-');
  return dash == std::string::npos ? -1 : std::atoi(title.c_str() + dash + 1);
}

std::string mask_number(const std::string& text, int number) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (!std::isdigit((unsigned char)text[i])) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && std::isdigit((unsigned char)text[end])) ++end;
    std::string run = text.substr(i, end - i);
    size_t first = run.find_first_not_of('0');
    std::string digits = first == std::string::npos ? "0" : run.substr(first);
    out += digits == std::to_string(number) ? "#" : run;
    i = end;
  }
  return out;
}

std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& line : split(text, '\n')) {
    std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    std::string joined;
    for (const std::string& x : w) joined += (joined.empty() ? "" : " ") + x;
    out.push_back(joined);
  }
  return out;
}

double shared_line_share(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.empty() || b.empty()) return 0.0;
  std::multiset<std::string> other(b.begin(), b.end());
  size_t common = 0;
  for (const std::string& line : a) {
    auto hit = other.find(line);
    if (hit == other.end()) continue;
    other.erase(hit);
    ++common;
  }
  return (double)common / (double)std::min(a.size(), b.size());
}

double shared_run_share(const std::string& a, const std::string& b) {
  auto runs = [](const std::string& text) {
    std::vector<std::string> w = words(text);
    std::set<std::string> out;
    for (size_t i = 0; i + 4 <= w.size(); ++i) out.insert(w[i] + " " + w[i + 1] + " " + w[i + 2] + " " + w[i + 3]);
    return out;
  };
  std::set<std::string> ra = runs(a), rb = runs(b);
  if (ra.empty() || rb.empty()) return 0.0;
  size_t common = 0;
  for (const std::string& r : ra) common += rb.count(r);
  return (double)common / (double)std::min(ra.size(), rb.size());
}

std::vector<std::string> score_rows(const std::string& description) {
  std::vector<std::string> out;
  for (const std::string& line : split(description, '\n')) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#' || line.find('|') == std::string::npos) continue;
    std::string row;
    bool blank = false;
    for (size_t i = first; i < line.size(); ++i) {
      const bool space = line[i] == ' ' || line[i] == '\t' || line[i] == '\r';
      if (space) {
        blank = true;
        continue;
      }
      if (blank && !row.empty()) row += ' ';
      blank = false;
      row += line[i];
    }
    out.push_back(row);
  }
  return out;
}

double score_likeness(const std::string& a, const std::string& b) {
  return shared_line_share(score_rows(a), score_rows(b));
}

double text_likeness(const std::string& a, int number_a, const std::string& b, int number_b) {
  std::string ma = mask_number(a, number_a), mb = mask_number(b, number_b);
  return std::max(shared_line_share(text_lines(ma), text_lines(mb)), shared_run_share(ma, mb));
}

std::string data_file_body(const std::string& content, int number) {
  std::string out;
  for (std::string line : split(mask_number(content, number), '\n')) {
    while (!line.empty() && std::isspace((unsigned char)line.back())) line.pop_back();
    if (line == "#" || line.rfind("# ", 0) == 0) continue;
    out += line + "\n";
  }
  return out;
}
