// LoadImageA over the resource tables: bitmap resources as DIB sections.
#include "resources.h"
#include "user32.h"

HANDLE WINAPI LoadImageA(HINSTANCE, LPCSTR name, UINT type, int width, int height, UINT) {
  if (type != IMAGE_BITMAP || width != 0 || height != 0) return nullptr;
  return resources_load_bitmap(name);
}
