// The file callbacks through which modules are read, and the title's memory
// file over a private copy of its embedded module.
#include <cstdlib>
#include <cstring>

#include "xm2.h"

// Holds the five callbacks the loader reads through, and a memory file that can serve behind them.
// The module bytes are set first; each open then makes its own copy with its own position, which
// read and seek keep between 0 and the length, and close frees both.
Xm2FileCallbacks xm2_file_callbacks = {nullptr, nullptr, nullptr, nullptr, nullptr};

static const uint8_t* xm2_module_bytes = nullptr;
static int xm2_module_length = 0;

void xm2_set_file_callbacks(Xm2OpenFn open, Xm2CloseFn close, Xm2ReadFn read, Xm2SeekFn seek, Xm2TellFn tell) {
  // All five or none, so the loader need test only open before it uses the rest.
  if (open && close && read && seek && tell) xm2_file_callbacks = {open, close, read, seek, tell};
  else xm2_file_callbacks = {nullptr, nullptr, nullptr, nullptr, nullptr};
}

void xm2_memfile_set_module(const void* data, int length) {
  // Only the pointer is kept, so the bytes must stay valid for every later open.
  xm2_module_bytes = static_cast<const uint8_t*>(data);
  xm2_module_length = data && length > 0 ? length : 0;
}

void* xm2_memfile_open(const char*) {
  if (!xm2_module_bytes) return nullptr;
  Xm2MemFile* f = static_cast<Xm2MemFile*>(std::calloc(1, sizeof(Xm2MemFile)));
  if (!f) return nullptr;
  // One byte for an empty module, as malloc(0) may return NULL.
  f->data = static_cast<uint8_t*>(std::malloc(xm2_module_length ? xm2_module_length : 1));
  if (!f->data) {
    std::free(f);
    return nullptr;
  }
  std::memcpy(f->data, xm2_module_bytes, xm2_module_length);
  f->length = xm2_module_length;
  f->position = 0;
  return f;
}

void xm2_memfile_close(void* handle) {
  Xm2MemFile* f = static_cast<Xm2MemFile*>(handle);
  if (!f) return;
  std::free(f->data);
  std::free(f);
}

int xm2_memfile_read(void* buffer, int count, void* handle) {
  Xm2MemFile* f = static_cast<Xm2MemFile*>(handle);
  if (!f || count <= 0) return 0;
  // With length 100 and position 90, a read of 20 gives 10 bytes and the next read gives 0.
  if (count >= f->length - f->position) count = f->length - f->position;
  if (count <= 0) return 0;
  std::memcpy(buffer, f->data + f->position, count);
  f->position += count;
  return count;
}

void xm2_memfile_seek(void* handle, int offset, int origin) {
  Xm2MemFile* f = static_cast<Xm2MemFile*>(handle);
  if (!f) return;
  // Summed in 64 bits, so a large offset cannot overflow before it is clamped.
  long long p = origin == 0 ? offset : origin == 1 ? (long long)f->position + offset : (long long)f->length + offset;
  if (p > f->length) p = f->length;
  if (p < 0) p = 0;  // before the start: the start
  f->position = (int)p;
}

int xm2_memfile_tell(void* handle) {
  const Xm2MemFile* f = static_cast<const Xm2MemFile*>(handle);
  return f ? f->position : 0;
}
