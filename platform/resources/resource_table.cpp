// The registered resource tables and the lookups over them.
#include "resources.h"

#include <cctype>
#include <cstdlib>

namespace {

struct Table {
  const ResourceEntry* entries;
  int count;
};

const int MAX_TABLES = 64;
Table tables[MAX_TABLES];  // zero-initialised before any registration runs
int table_count = 0;

// An id from MAKEINTRESOURCEA or "#123"; -1 for a plain name.
long id_of(LPCSTR s) {
  if (IS_INTRESOURCE(s)) return (long)(ULONG_PTR)s;
  if (s[0] == '#' && s[1]) {
    char* end = nullptr;
    long v = std::strtol(s + 1, &end, 10);
    if (*end == 0 && v >= 0 && v <= 0xFFFF) return v;
  }
  return -1;
}

bool same(LPCSTR a, LPCSTR b) {
  if (!a || !b) return false;
  long ia = id_of(a), ib = id_of(b);
  if (ia >= 0 || ib >= 0) return ia == ib;
  for (; *a && *b; ++a, ++b)
    if (std::toupper((unsigned char)*a) != std::toupper((unsigned char)*b)) return false;
  return *a == *b;
}

const ResourceEntry* as_entry(HRSRC resource) {
  return reinterpret_cast<const ResourceEntry*>(resource);
}

}  // namespace

void resources_register(const ResourceEntry* entries, int count) {
  if (!entries || count <= 0 || table_count >= MAX_TABLES) return;
  tables[table_count].entries = entries;
  tables[table_count].count = count;
  ++table_count;
}

HRSRC FindResourceA(HMODULE, LPCSTR name, LPCSTR type) {
  for (int t = table_count - 1; t >= 0; --t)
    for (int i = 0; i < tables[t].count; ++i) {
      const ResourceEntry& e = tables[t].entries[i];
      if (same(e.type, type) && same(e.name, name))
        return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(&e));
    }
  return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  if (!resource) return nullptr;
  return const_cast<void*>(as_entry(resource)->data);
}

LPVOID LockResource(HGLOBAL loaded) {
  return loaded;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
  return resource ? as_entry(resource)->size : 0;
}
