// remake-textcheck: checks a title's text against its rules and writes it as
// program data. Any broken rule fails with "FILE:LINE: why" and exit code 1,
// so a bad page fails the build.
//
//   remake-textcheck [rules] [--output OUT] SOURCE
//   --width N            every line has exactly N characters
//   --lines N            pages of exactly N lines (the source is a run of pages)
//   --charset TEXT | --charset-file FILE | --charset-range 32-90,...
//                        the characters a line may use
//   --controls TEXT      further characters allowed (control codes of the family)
//   --codes              "{N,N,...}" in a line stands for those bytes (decimal, 0 to 255):
//                        control codes and their parameters, outside the charset rules
//   --line-end C, --page-end C   appended after each line / page in the output
//   --end C              appended once at the end (default: a NUL byte; "none" for nothing)
// The output is the lines without their line breaks, joined.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "remake-textcheck: %s\n", what.c_str());
  return 1;
}

std::string ranges(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    int a = 0, b = 0;
    if (std::sscanf(part.c_str(), "%d-%d", &a, &b) == 2)
      for (int c = a; c <= b && c < 256; ++c) out += (char)c;
    else if (std::sscanf(part.c_str(), "%d", &a) == 1)
      out += (char)a;
  }
  return out;
}

std::string printable(unsigned char c) {
  if (c >= 32 && c < 127) return std::string("'") + (char)c + "'";
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%02X", c);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  int width = -1, lines_per_page = 0;
  std::string charset, controls, output, source;
  std::string line_end, page_end, end(1, '\0');
  bool have_charset = false, codes = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--codes") {
      codes = true;
      continue;
    }
    if (a.rfind("--", 0) != 0) {
      if (!source.empty()) return fail("more than one source");
      source = a;
      continue;
    }
    if (i + 1 >= argc) return fail("missing value after " + a);
    std::string v = argv[++i];
    if (a == "--width") width = std::atoi(v.c_str());
    else if (a == "--lines") lines_per_page = std::atoi(v.c_str());
    else if (a == "--charset") charset = v, have_charset = true;
    else if (a == "--charset-range") charset = ranges(v), have_charset = true;
    else if (a == "--charset-file") {
      std::ifstream in(v, std::ios::binary);
      if (!in) return fail(v + ": cannot read");
      std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      charset.clear();
      for (char c : all)
        if (c != '\n' && c != '\r') charset += c;
      have_charset = true;
    } else if (a == "--controls") controls = v;
    else if (a == "--line-end") line_end = v;
    else if (a == "--page-end") page_end = v;
    else if (a == "--end") end = v == "none" ? "" : v;
    else if (a == "--output") output = v;
    else return fail("unknown option " + a);
  }
  if (source.empty()) return fail("no source given");
  std::ifstream in(source, std::ios::binary);
  if (!in) return fail(source + ": cannot read");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }

  bool allowed[256] = {};
  if (have_charset) {
    for (unsigned char c : charset) allowed[c] = true;
    for (unsigned char c : controls) allowed[c] = true;
  }
  int errors = 0;
  auto report = [&](size_t n, const std::string& why) {
    std::fprintf(stderr, "%s:%zu: %s\n", source.c_str(), n, why.c_str());
    ++errors;
  };
  // With --codes each line's "{...}" groups become their bytes, marked as codes.
  std::vector<std::vector<bool>> is_code(lines.size());
  for (size_t n = 0; n < lines.size(); ++n) {
    std::string& l = lines[n];
    is_code[n].assign(l.size(), false);
    if (!codes) continue;
    std::string out;
    std::vector<bool> marks;
    for (size_t k = 0; k < l.size(); ++k) {
      if (l[k] != '{') {
        out += l[k];
        marks.push_back(false);
        continue;
      }
      size_t close = l.find('}', k);
      if (close == std::string::npos) {
        report(n + 1, "column " + std::to_string(k + 1) + ": '{' without '}'");
        break;
      }
      std::string group = l.substr(k + 1, close - k - 1) + ",";
      size_t at = 0;
      while (at < group.size()) {
        size_t comma = group.find(',', at);
        std::string number = group.substr(at, comma - at);
        char* end_ptr = nullptr;
        long v = std::strtol(number.c_str(), &end_ptr, 10);
        if (number.empty() || *end_ptr || v < 0 || v > 255) {
          report(n + 1, "column " + std::to_string(k + 1) + ": bad code '" + number + "'");
          break;
        }
        out += (char)v;
        marks.push_back(true);
        at = comma + 1;
      }
      k = close;
    }
    l = out;
    is_code[n] = marks;
  }
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    if (width >= 0 && (int)l.size() != width)
      report(n + 1, "line has " + std::to_string(l.size()) + " characters, the page needs " + std::to_string(width));
    if (have_charset)
      for (size_t k = 0; k < l.size(); ++k)
        if (!allowed[(unsigned char)l[k]] && !is_code[n][k]) {
          report(n + 1, "column " + std::to_string(k + 1) + ": " + printable((unsigned char)l[k]) +
                            " is not in the charset");
          break;
        }
  }
  if (lines_per_page > 0 && (lines.empty() || lines.size() % (size_t)lines_per_page != 0))
    report(lines.size(), std::to_string(lines.size()) + " lines do not make whole pages of " +
                             std::to_string(lines_per_page));
  if (errors) return 1;

  if (output.empty()) return 0;
  std::string out;
  for (size_t n = 0; n < lines.size(); ++n) {
    out += lines[n] + line_end;
    if (lines_per_page > 0 && (n + 1) % (size_t)lines_per_page == 0) out += page_end;
  }
  out += end;
  FILE* f = std::fopen(output.c_str(), "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0)
    return fail("cannot write " + output);
  return 0;
}
