// Message boxes: SDL's own message box on the desktop; in automation mode a
// line on stderr and the scripted answer. Closing a box answers as Escape.
#include "remake_automation.h"
#include "window_internal.h"

#include <cstdio>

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
  SDL_MessageBoxButtonData buttons[3];
  for (int i = 0; i < b.count; ++i) {
    buttons[i].flags = 0;
    if (i == 0) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (b.ids[i] == b.escape) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons[i].buttonid = b.ids[i];
    buttons[i].text = b.texts[i];
  }
  UINT icon = type & MB_ICONMASK;
  SDL_MessageBoxData data{};
  data.flags = icon == MB_ICONHAND          ? SDL_MESSAGEBOX_ERROR
               : icon == MB_ICONEXCLAMATION ? SDL_MESSAGEBOX_WARNING
                                            : SDL_MESSAGEBOX_INFORMATION;
  WinWindow* o = win_top_level(win_from_handle(owner));
  data.window = o ? o->sdl : nullptr;
  data.title = caption;
  data.message = text;
  data.numbuttons = b.count;
  data.buttons = buttons;
  int pressed = -1;
  if (!win_sdl_init() || SDL_ShowMessageBox(&data, &pressed) != 0) {
    // Nobody saw the question: it goes where a user may still read it, and
    // the first button answers.
    std::fprintf(stderr, "platform: a message box could not be shown (%s): %s: %s\n", SDL_GetError(), caption, text);
    return b.ids[0];
  }
  // Closed by the window manager without a button: as Escape.
  return pressed < 0 ? b.escape : pressed;
}
