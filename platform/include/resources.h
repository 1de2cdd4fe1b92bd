// Resources found by id: the tables a title's embedded data registers (the
// generated data file of the title does so before main runs), looked up with
// the Windows resource calls.
//
// Data formats of our resources:
//   RT_BITMAP  a BMP file's BITMAPINFOHEADER, colour table and pixels (the
//              14-byte file header may be present too); 8, 24 or 32 bits
//   RT_ICON    as RT_BITMAP with 32 bits a pixel, alpha in the fourth byte
//   RT_CURSOR  two little-endian WORDs (hot spot x, y), then as RT_ICON
//   RT_DIALOG  a DLGTEMPLATE with its controls (DLGITEMTEMPLATEs), as in memory
//   "WAVE"     a RIFF WAVE file
#pragma once
#include "win32_types.h"

#define RT_CURSOR MAKEINTRESOURCEA(1)
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_RCDATA MAKEINTRESOURCEA(10)

struct ResourceEntry {
  LPCSTR type;  // RT_* or a type name such as "WAVE"
  LPCSTR name;  // MAKEINTRESOURCEA(id) or a name
  const void* data;
  DWORD size;
};

// Adds a table to the lookup (up to 64 tables; later tables are searched first).
void resources_register(const ResourceEntry* entries, int count);

// The module handle is ignored: every program has one module. Integer ids and
// "#123" names are the same; type and name strings compare without case.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// The RT_BITMAP resource id as a DIB section (null when it is missing or
// malformed); the caller deletes it with DeleteObject. The body of LoadImageA
// for bitmap resources.
HBITMAP resources_load_bitmap(LPCSTR name);
