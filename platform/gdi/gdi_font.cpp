// Font objects: the description a program made them from. The stock font
// of the controls is one record that is never freed.
#include "gdi32.h"
#include "gdi_internal.h"

#include <cstdlib>
#include <cstring>

namespace {

// The first field tells the kinds of objects apart, as the bitmaps' does.
constexpr int FONT_MAGIC = 0x464F4E54;  // "FONT"

struct GdiFont {
  int magic;
  LOGFONTA description;
  bool stock;
};

GdiFont* as_font(HGDIOBJ object) {
  GdiFont* f = static_cast<GdiFont*>(object);
  return (f && f->magic == FONT_MAGIC) ? f : nullptr;
}

GdiFont* gui_font() {
  static GdiFont* f = [] {
    GdiFont* made = new GdiFont{FONT_MAGIC, {}, true};
    made->description.lfHeight = -11;
    made->description.lfWeight = 400;
    std::strcpy(made->description.lfFaceName, "MS Shell Dlg");
    return made;
  }();
  return f;
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* description) {
  if (!description) return nullptr;
  GdiFont* f = new GdiFont{FONT_MAGIC, *description, false};
  f->description.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(static_cast<HGDIOBJ>(f));
}

HGDIOBJ GetStockObject(int object) { return object == DEFAULT_GUI_FONT ? static_cast<HGDIOBJ>(gui_font()) : nullptr; }

bool gdi_font_description(HGDIOBJ object, LOGFONTA* out) {
  GdiFont* f = as_font(object);
  if (!f) return false;
  *out = f->description;
  return true;
}

bool gdi_delete_font(HGDIOBJ object) {
  GdiFont* f = as_font(object);
  if (!f) return false;
  if (f->stock) return true;  // stock objects stay
  f->magic = 0;
  delete f;
  return true;
}
