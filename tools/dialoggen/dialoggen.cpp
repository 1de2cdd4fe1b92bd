// remake-dialog: a dialog resource from a text description.
//
//   remake-dialog SOURCE.dlg OUT.bin
//
// The description, one statement a line ('#' starts a comment; texts in double
// quotes; sizes in dialog units):
//   dialog WIDTH HEIGHT "CAPTION" STYLE...        the dialog box (first line)
//   font POINTS "FACE"                            sets DS_SETFONT
//   control CLASS ID "TEXT" X Y WIDTH HEIGHT STYLE...
// CLASS is BUTTON or STATIC; ID -1 is "no id"; every control is WS_CHILD and
// WS_VISIBLE. Styles are the names of the window, dialog, button and static
// styles. The output is the DLGTEMPLATE, its strings in UTF-16 and each
// control's DLGITEMTEMPLATE on a 4-byte boundary, as the resource compiler
// lays them out. A bad line fails with its number.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "user32.h"

namespace {

struct Style {
  const char* name;
  DWORD value;
};
#define STYLE(s) {#s, s}
const Style STYLES[] = {
    STYLE(WS_POPUP),       STYLE(WS_CHILD),       STYLE(WS_VISIBLE),       STYLE(WS_DISABLED),  STYLE(WS_CAPTION),
    STYLE(WS_BORDER),      STYLE(WS_DLGFRAME),    STYLE(WS_SYSMENU),       STYLE(WS_GROUP),     STYLE(WS_TABSTOP),
    STYLE(WS_MINIMIZEBOX), STYLE(DS_MODALFRAME),  STYLE(DS_CENTER),        STYLE(DS_3DLOOK),    STYLE(BS_PUSHBUTTON),
    STYLE(BS_DEFPUSHBUTTON), STYLE(BS_CHECKBOX),  STYLE(BS_AUTOCHECKBOX),  STYLE(BS_RADIOBUTTON),
    STYLE(BS_AUTORADIOBUTTON), STYLE(BS_GROUPBOX), STYLE(SS_LEFT),         STYLE(SS_CENTER),    STYLE(SS_RIGHT),
    STYLE(SS_ICON),        STYLE(SS_BITMAP),      STYLE(SS_NOTIFY),        STYLE(SS_CENTERIMAGE), STYLE(SS_SUNKEN),
};
#undef STYLE

struct Line {
  std::vector<std::string> words;  // a quoted text is one word, its quotes kept
};

bool split(const std::string& text, Line* line) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
      ++i;
    } else if (text[i] == '#') {
      break;
    } else if (text[i] == '"') {
      size_t end = text.find('"', i + 1);
      if (end == std::string::npos) return false;
      line->words.push_back(text.substr(i, end - i + 1));
      i = end + 1;
    } else {
      size_t end = text.find_first_of(" \t\r", i);
      if (end == std::string::npos) end = text.size();
      line->words.push_back(text.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

bool quoted(const std::string& w, std::string* out) {
  if (w.size() < 2 || w.front() != '"' || w.back() != '"') return false;
  *out = w.substr(1, w.size() - 2);
  return true;
}

bool number(const std::string& w, long lo, long hi, long* out) {
  char* end = nullptr;
  long v = std::strtol(w.c_str(), &end, 10);
  if (w.empty() || *end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

bool styles(const std::vector<std::string>& words, size_t from, DWORD* out) {
  for (size_t i = from; i < words.size(); ++i) {
    bool found = false;
    for (const Style& s : STYLES)
      if (words[i] == s.name) *out |= s.value, found = true;
    if (!found) return false;
  }
  return true;
}

struct Out {
  std::vector<unsigned char> bytes;
  void word(unsigned v) {
    bytes.push_back((unsigned char)v);
    bytes.push_back((unsigned char)(v >> 8));
  }
  void dword(DWORD v) {
    word(v & 0xFFFF);
    word(v >> 16);
  }
  // Latin-1 text as UTF-16, ended by a 0.
  void text(const std::string& s) {
    for (unsigned char c : s) word(c);
    word(0);
  }
  void align4() {
    while (bytes.size() % 4) bytes.push_back(0);
  }
};

int fail(const std::string& source, int line, const std::string& why) {
  std::fprintf(stderr, "remake-dialog: %s:%d: %s\n", source.c_str(), line, why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: remake-dialog SOURCE.dlg OUT.bin\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) return fail(argv[1], 0, "cannot be read");
  DWORD dialog_style = 0;
  long width = 0, height = 0, points = 0;
  std::string caption, face;
  bool have_dialog = false, have_font = false;
  struct Control {
    DWORD style;
    long x, y, cx, cy, id;
    bool button;
    std::string text;
  };
  std::vector<Control> controls;
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    Line line;
    if (!split(text, &line)) return fail(argv[1], n, "a text without its closing quote");
    const std::vector<std::string>& w = line.words;
    if (w.empty()) continue;
    if (w[0] == "dialog") {
      if (have_dialog || w.size() < 4 || !number(w[1], 1, 32767, &width) || !number(w[2], 1, 32767, &height) ||
          !quoted(w[3], &caption) || !styles(w, 4, &dialog_style))
        return fail(argv[1], n, "dialog WIDTH HEIGHT \"CAPTION\" STYLE...");
      have_dialog = true;
    } else if (w[0] == "font") {
      if (!have_dialog || w.size() != 3 || !number(w[1], 1, 72, &points) || !quoted(w[2], &face))
        return fail(argv[1], n, "font POINTS \"FACE\" after the dialog line");
      have_font = true;
    } else if (w[0] == "control") {
      Control c{WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, 0, false, ""};
      if (!have_dialog || w.size() < 8 || (w[1] != "BUTTON" && w[1] != "STATIC") || !number(w[2], -1, 65534, &c.id) ||
          !quoted(w[3], &c.text) || !number(w[4], -32768, 32767, &c.x) || !number(w[5], -32768, 32767, &c.y) ||
          !number(w[6], 0, 32767, &c.cx) || !number(w[7], 0, 32767, &c.cy) || !styles(w, 8, &c.style))
        return fail(argv[1], n, "control BUTTON|STATIC ID \"TEXT\" X Y WIDTH HEIGHT STYLE...");
      c.button = w[1] == "BUTTON";
      controls.push_back(c);
    } else {
      return fail(argv[1], n, "unknown statement '" + w[0] + "'");
    }
  }
  if (!have_dialog) return fail(argv[1], 0, "no dialog line");
  Out out;
  out.dword(dialog_style | (have_font ? DS_SETFONT : 0));
  out.dword(0);
  out.word((unsigned)controls.size());
  out.word(0);
  out.word(0);
  out.word((unsigned)width);
  out.word((unsigned)height);
  out.word(0);  // no menu
  out.word(0);  // the dialog class
  out.text(caption);
  if (have_font) {
    out.word((unsigned)points);
    out.text(face);
  }
  for (const Control& c : controls) {
    out.align4();
    out.dword(c.style);
    out.dword(0);
    out.word((unsigned)c.x & 0xFFFF);
    out.word((unsigned)c.y & 0xFFFF);
    out.word((unsigned)c.cx);
    out.word((unsigned)c.cy);
    out.word(c.id < 0 ? 0xFFFF : (unsigned)c.id);
    out.word(0xFFFF);
    out.word(c.button ? 0x0080 : 0x0082);
    out.text(c.text);
    out.word(0);  // no creation data
  }
  FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(out.bytes.data(), 1, out.bytes.size(), f) != out.bytes.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "remake-dialog: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
