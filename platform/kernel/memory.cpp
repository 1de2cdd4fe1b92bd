// Private heaps and global memory of the kernel stand-in. Every block carries a
// header naming its heap, so a foreign pointer is refused and destroying a heap
// frees what is still in it. Allocations are always zeroed.
#include "kernel32.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

struct Heap;

struct alignas(16) BlockHeader {
  Heap* heap;
  BlockHeader* prev;
  BlockHeader* next;
  size_t size;
  uint32_t magic;
};

constexpr uint32_t BLOCK_MAGIC = 0x48454150;  // "HEAP"

struct Heap {
  std::mutex lock;
  BlockHeader* first = nullptr;
  uint32_t magic = BLOCK_MAGIC;
};

Heap& process_heap = *new Heap;  // lives as long as the process

BlockHeader* header_of(LPVOID block) {
  if (!block) return nullptr;
  BlockHeader* h = reinterpret_cast<BlockHeader*>(static_cast<char*>(block) - sizeof(BlockHeader));
  return h->magic == BLOCK_MAGIC ? h : nullptr;
}

void unlink_locked(Heap* heap, BlockHeader* h) {
  if (h->prev) h->prev->next = h->next; else heap->first = h->next;
  if (h->next) h->next->prev = h->prev;
}

Heap* heap_of(HANDLE handle) {
  Heap* heap = static_cast<Heap*>(handle);
  return heap && heap->magic == BLOCK_MAGIC ? heap : nullptr;
}

}  // namespace

HANDLE HeapCreate(DWORD, SIZE_T, SIZE_T) { return new Heap(); }

HANDLE GetProcessHeap() { return &process_heap; }

BOOL HeapDestroy(HANDLE handle) {
  Heap* heap = heap_of(handle);
  if (!heap || heap == &process_heap) return FALSE;
  for (BlockHeader* h = heap->first; h;) {
    BlockHeader* next = h->next;
    h->magic = 0;
    std::free(h);
    h = next;
  }
  heap->magic = 0;
  delete heap;
  return TRUE;
}

LPVOID HeapAlloc(HANDLE handle, DWORD, SIZE_T bytes) {
  Heap* heap = heap_of(handle);
  if (!heap) return nullptr;
  BlockHeader* h = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + bytes));
  if (!h) return nullptr;
  h->heap = heap;
  h->size = bytes;
  h->magic = BLOCK_MAGIC;
  std::lock_guard<std::mutex> g(heap->lock);
  h->next = heap->first;
  if (heap->first) heap->first->prev = h;
  heap->first = h;
  return h + 1;
}

BOOL HeapFree(HANDLE handle, DWORD, LPVOID block) {
  Heap* heap = heap_of(handle);
  if (!heap) return FALSE;
  if (!block) return TRUE;
  BlockHeader* h = header_of(block);
  if (!h || h->heap != heap) return FALSE;
  {
    std::lock_guard<std::mutex> g(heap->lock);
    unlink_locked(heap, h);
  }
  h->magic = 0;
  std::free(h);
  return TRUE;
}

LPVOID HeapReAlloc(HANDLE handle, DWORD flags, LPVOID block, SIZE_T bytes) {
  BlockHeader* old = header_of(block);
  if (!old || old->heap != heap_of(handle)) return nullptr;
  LPVOID fresh = HeapAlloc(handle, flags, bytes);
  if (!fresh) return nullptr;
  std::memcpy(fresh, block, old->size < bytes ? old->size : bytes);
  HeapFree(handle, 0, block);
  return fresh;
}

// Global memory: fixed blocks whose handle is the pointer itself.
namespace {
struct alignas(16) GlobalHeader {
  size_t size;
  uint32_t magic;
};
constexpr uint32_t GLOBAL_MAGIC = 0x474c4f42;  // "GLOB"

GlobalHeader* global_header(HGLOBAL memory) {
  if (!memory) return nullptr;
  GlobalHeader* h = reinterpret_cast<GlobalHeader*>(static_cast<char*>(memory) - sizeof(GlobalHeader));
  return h->magic == GLOBAL_MAGIC ? h : nullptr;
}
}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  GlobalHeader* h = static_cast<GlobalHeader*>(std::calloc(1, sizeof(GlobalHeader) + bytes));
  if (!h) return NULL;
  h->size = bytes;
  h->magic = GLOBAL_MAGIC;
  return h + 1;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  if (!memory) return NULL;
  GlobalHeader* h = global_header(memory);
  if (!h) return memory;  // not ours: the failure result is the handle itself
  h->magic = 0;
  std::free(h);
  return NULL;
}

LPVOID GlobalLock(HGLOBAL memory) { return global_header(memory) ? memory : nullptr; }

BOOL GlobalUnlock(HGLOBAL) { return FALSE; }  // fixed blocks have no lock count

SIZE_T GlobalSize(HGLOBAL memory) {
  GlobalHeader* h = global_header(memory);
  return h ? h->size : 0;
}
