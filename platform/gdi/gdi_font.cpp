// Font objects: the description a program made them from. The stock font
// of the controls is one record that is never freed.
#include "gdi32.h"
#include "gdi_internal.h"

#include <cstring>
#include <unordered_set>

namespace {

struct GdiFont {
  LOGFONTA description;
  bool stock;
};

// The fonts that exist: a handle is looked up here before it is read, so a
// deleted or foreign one is refused without being touched.
std::unordered_set<const void*>& live = *new std::unordered_set<const void*>();

GdiFont* as_font(HGDIOBJ object) {
  return live.count(object) ? static_cast<GdiFont*>(object) : nullptr;
}

GdiFont* gui_font() {
  static GdiFont* f = [] {
    GdiFont* made = new GdiFont{{}, true};
    made->description.lfHeight = -11;
    made->description.lfWeight = 400;
    std::strcpy(made->description.lfFaceName, "MS Shell Dlg");
    live.insert(made);
    return made;
  }();
  return f;
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* description) {
  if (!description) return nullptr;
  GdiFont* f = new GdiFont{*description, false};
  f->description.lfFaceName[LF_FACESIZE - 1] = 0;
  live.insert(f);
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
  live.erase(f);
  delete f;
  return true;
}
