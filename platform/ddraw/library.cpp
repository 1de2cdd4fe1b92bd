// LoadLibraryA and GetProcAddress over the layer's built-in libraries: a
// program binds them at run time by name, as it would the system's.
#include "ddraw_internal.h"

#include <cstring>
#include <strings.h>

namespace {

struct BuiltinLibrary {
  const char* name;
  FARPROC (*entry)(LPCSTR);
  int references;
};

BuiltinLibrary libraries[] = {{"ddraw", ddraw_entry, 0}};

bool same_library(const char* wanted, const char* name) {
  size_t n = std::strlen(name);
  if (strncasecmp(wanted, name, n) != 0) return false;
  return wanted[n] == 0 || strcasecmp(wanted + n, ".dll") == 0;
}

BuiltinLibrary* library_of(HMODULE module) {
  for (BuiltinLibrary& l : libraries)
    if (reinterpret_cast<HMODULE>(&l) == module) return &l;
  return nullptr;
}

}  // namespace

HMODULE WINAPI LoadLibraryA(LPCSTR name) {
  if (!name) return nullptr;
  for (BuiltinLibrary& l : libraries)
    if (same_library(name, l.name)) {
      ++l.references;
      return reinterpret_cast<HMODULE>(&l);
    }
  return nullptr;
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
  BuiltinLibrary* l = library_of(module);
  return (l && l->references > 0 && name) ? l->entry(name) : nullptr;
}

BOOL WINAPI FreeLibrary(HMODULE module) {
  BuiltinLibrary* l = library_of(module);
  if (!l || l->references <= 0) return FALSE;
  --l->references;
  return TRUE;
}
