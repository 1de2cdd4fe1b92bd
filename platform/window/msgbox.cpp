// Message boxes: on the desktop a modal dialog of the layer's own (its text,
// a row of buttons, the first the default), or SDL's box when another thread
// than the windows' asks; in automation mode a line on stderr and the
// scripted answer. Closing a box answers as Escape.
#include "remake_automation.h"
#include "window_internal.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A box's buttons, and the answer of Escape, which closing the box gives too.
struct BoxButtons {
  int count;
  int ids[3];
  const char* texts[3];
  int escape;
};

const BoxButtons BOX_BUTTONS[6] = {
    {1, {IDOK}, {"OK"}, IDOK},
    {2, {IDOK, IDCANCEL}, {"OK", "Cancel"}, IDCANCEL},
    {3, {IDABORT, IDRETRY, IDIGNORE}, {"Abort", "Retry", "Ignore"}, IDABORT},
    {3, {IDYES, IDNO, IDCANCEL}, {"Yes", "No", "Cancel"}, IDCANCEL},
    {2, {IDYES, IDNO}, {"Yes", "No"}, IDNO},
    {2, {IDRETRY, IDCANCEL}, {"Retry", "Cancel"}, IDCANCEL},
};

// The box's layout in pixels (two to a dialog unit, both ways).
constexpr int MARGIN = 12, LINE_H = 14, TEXT_GAP = 16, BUTTON_W = 76, BUTTON_H = 24, BUTTON_GAP = 8,
              MIN_WIDTH = 160;

// A dialog template in memory, written as the dialog manager reads one.
struct TemplateWriter {
  std::vector<WORD> words;

  void dword(DWORD v) {
    words.push_back((WORD)(v & 0xFFFF));
    words.push_back((WORD)(v >> 16));
  }
  void word(WORD v) { words.push_back(v); }
  // The program's text is ANSI: each byte its own character.
  void text(const std::string& s) {
    for (unsigned char c : s) words.push_back(c);
    words.push_back(0);
  }
  void align4() {
    if (words.size() % 2) words.push_back(0);
  }
  void item(DWORD style, int x, int y, int cx, int cy, WORD id, WORD class_ordinal, const std::string& s) {
    align4();
    dword(style | WS_CHILD | WS_VISIBLE);
    dword(0);
    word((WORD)(x / 2));
    word((WORD)(y / 2));
    word((WORD)(cx / 2));
    word((WORD)(cy / 2));
    word(id);
    word(0xFFFF);
    word(class_ordinal);
    text(s);
    word(0);  // no creation data
  }
};

// The text's lines, each wrapped at a blank to at most `columns` characters
// (cut where a word is longer).
std::vector<std::string> lines_of(const std::string& text, size_t columns) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
      continue;
    }
    if (c == '\r') continue;
    std::string& line = lines.back();
    if (line.size() < columns) {
      line += c;
      continue;
    }
    size_t blank = line.rfind(' ');
    std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    if (blank != std::string::npos) line.erase(blank);
    lines.push_back(rest);
    if (c != ' ' || !rest.empty()) lines.back() += c;
  }
  return lines;
}

INT_PTR CALLBACK box_proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  const BoxButtons* b = reinterpret_cast<const BoxButtons*>(GetWindowLongPtrA(box, GWLP_USERDATA));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(box, GWLP_USERDATA, lparam);
      return TRUE;  // the first button has the focus
    case WM_COMMAND: {
      if (!b) return FALSE;
      int id = LOWORD(wparam);
      for (int i = 0; i < b->count; ++i)
        if (b->ids[i] == id) {
          EndDialog(box, id);
          return TRUE;
        }
      // Escape and the close box.
      if (id == IDCANCEL) EndDialog(box, b->escape);
      return TRUE;
    }
    default: return FALSE;
  }
}

// A box asked from a thread that owns no windows (a sound callback's error):
// SDL's own box, which needs nothing of the layer's windows.
int sdl_box(const BoxButtons& b, const char* text, const char* caption, UINT type) {
  SDL_MessageBoxButtonData buttons[3];
  for (int i = 0; i < b.count; ++i) {
    buttons[i].flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    if (b.ids[i] == b.escape) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons[i].buttonid = b.ids[i];
    buttons[i].text = b.texts[i];
  }
  UINT icon = type & MB_ICONMASK;
  SDL_MessageBoxData data{};
  data.flags = icon == MB_ICONHAND          ? SDL_MESSAGEBOX_ERROR
               : icon == MB_ICONEXCLAMATION ? SDL_MESSAGEBOX_WARNING
                                            : SDL_MESSAGEBOX_INFORMATION;
  data.title = caption;
  data.message = text;
  data.numbuttons = b.count;
  data.buttons = buttons;
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return -1;
  return pressed < 0 ? b.escape : pressed;
}

// The layer's own box, modal over its owner; -1 when it cannot be made.
int layer_box(const BoxButtons& b, HWND owner, const char* text, const char* caption) {
  // As wide as its text, up to five eighths of the screen.
  size_t columns = (size_t)std::max(16, GetSystemMetrics(SM_CXSCREEN) * 5 / 8 / WIN_GLYPH_CELL);
  std::vector<std::string> lines = lines_of(text, columns);
  int text_w = 0;
  for (const std::string& l : lines) text_w = std::max(text_w, (int)l.size() * WIN_GLYPH_CELL);
  int buttons_w = b.count * BUTTON_W + (b.count - 1) * BUTTON_GAP;
  int width = std::max({MIN_WIDTH, text_w + 2 * MARGIN, buttons_w + 2 * MARGIN});
  width += width % 2;
  int buttons_y = MARGIN + (int)lines.size() * LINE_H + TEXT_GAP;
  int height = buttons_y + BUTTON_H + MARGIN;

  TemplateWriter t;
  t.dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER);
  t.dword(0);
  t.word((WORD)(lines.size() + (size_t)b.count));
  t.word(0);
  t.word(0);
  t.word((WORD)(width / 2));
  t.word((WORD)(height / 2));
  t.word(0);  // no menu
  t.word(0);  // the dialog class
  t.text(caption);
  for (size_t i = 0; i < lines.size(); ++i)
    t.item(SS_LEFT, MARGIN, MARGIN + (int)i * LINE_H, width - 2 * MARGIN, LINE_H, 0xFFFF, 0x0082, lines[i]);
  int x = (width - buttons_w) / 2;
  x -= x % 2;
  for (int i = 0; i < b.count; ++i, x += BUTTON_W + BUTTON_GAP)
    t.item((i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (i == 0 ? WS_GROUP : 0), x, buttons_y,
           BUTTON_W, BUTTON_H, (WORD)b.ids[i], 0x0080, b.texts[i]);
  t.align4();

  INT_PTR answer = DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(t.words.data()), owner,
                                           box_proc, reinterpret_cast<LPARAM>(&b));
  // Ended without an answer (the program was asked to quit meanwhile): as Escape.
  return answer == -1 ? -1 : answer > 0 ? (int)answer : b.escape;
}

}  // namespace

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  if (!text) text = "";
  if (!caption) caption = "Error";
  UINT kind = type & MB_TYPEMASK;
  const BoxButtons& b = BOX_BUTTONS[kind < 6 ? kind : 0];
  if (automation_enabled()) {
    // Automation mode's record of the box.
    std::fprintf(stderr, "messagebox: %s: %s\n", caption, text);
    std::fflush(stderr);
    return automation_msgbox_answer(type);
  }
  int answer = win_is_main_thread() ? layer_box(b, owner, text, caption) : sdl_box(b, text, caption, type);
  if (answer == -1) {
    // Nobody saw the question: it goes where a user may still read it, and
    // the first button answers.
    std::fprintf(stderr, "platform: a message box could not be shown: %s: %s\n", caption, text);
    return b.ids[0];
  }
  return answer;
}
