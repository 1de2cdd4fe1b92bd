// The ways the loader reads a module: from memory (also resources, read in
// place) or from a file. Every read is limited to what the source holds.
#include <cstdio>
#include <cstring>

#include "xm_internal.h"

static const uint8_t* xm_mem_data = nullptr;
static uint32_t xm_mem_size = 0;
static uint32_t xm_mem_position = 0;

void xm_memory_set(const void* data, uint32_t size) {
  xm_mem_data = static_cast<const uint8_t*>(data);
  xm_mem_size = data ? size : 0;
  xm_mem_position = 0;
}

static intptr_t xm_mem_open(const void* source) {
  xm_mem_position = 0;
  return reinterpret_cast<intptr_t>(source);
}

// Copies what is left up to count, then moves on by the full count, so once
// past the end every further read copies nothing.
static uint32_t xm_mem_read(void* destination, uint32_t count) {
  uint32_t copied = 0;
  if (xm_mem_position < xm_mem_size) {
    uint32_t left = xm_mem_size - xm_mem_position;
    copied = count < left ? count : left;
    std::memcpy(destination, xm_mem_data + xm_mem_position, copied);
  }
  uint64_t next = (uint64_t)xm_mem_position + count;
  xm_mem_position = next > xm_mem_size ? xm_mem_size : (uint32_t)next;
  return copied;
}

static uint32_t xm_mem_seek(int32_t offset, int origin) {
  int64_t target = origin == 0 ? (int64_t)offset : (int64_t)xm_mem_position + offset;
  if (xm_layout->second) {
    if (target >= 0 && target <= (int64_t)xm_mem_size) xm_mem_position = (uint32_t)target;
  } else {
    if (target < 0) target = 0;
    xm_mem_position = target > (int64_t)xm_mem_size ? xm_mem_size : (uint32_t)target;
  }
  return xm_mem_position;
}

static void xm_mem_close(intptr_t) {}

static uint32_t xm_mem_remaining() {
  return xm_mem_position < xm_mem_size ? xm_mem_size - xm_mem_position : 0;
}

const XmSourceOps xm_memory_ops = {xm_mem_open, xm_mem_read, xm_mem_seek, xm_mem_close,
                                   xm_mem_remaining};

// ---- file source ----
static FILE* xm_file = nullptr;
static uint32_t xm_file_size = 0;

static intptr_t xm_file_open(const void* source) {
  xm_file = std::fopen(static_cast<const char*>(source), "rb");
  xm_file_size = 0;
  if (xm_file && std::fseek(xm_file, 0, SEEK_END) == 0) {
    long size = std::ftell(xm_file);
    xm_file_size = size > 0 ? (uint32_t)size : 0;
    std::fseek(xm_file, 0, SEEK_SET);
  }
  return reinterpret_cast<intptr_t>(xm_file);
}

static uint32_t xm_file_read(void* destination, uint32_t count) {
  if (!xm_file) return 0;
  return (uint32_t)std::fread(destination, 1, count, xm_file);
}

static uint32_t xm_file_seek(int32_t offset, int origin) {
  if (!xm_file) return 0;
  long here = std::ftell(xm_file);
  int64_t target = origin == 0 ? (int64_t)offset : (int64_t)here + offset;
  if (xm_layout->second && (target < 0 || target > (int64_t)xm_file_size)) return (uint32_t)here;
  if (target < 0) target = 0;
  if (target > (int64_t)xm_file_size) target = xm_file_size;
  std::fseek(xm_file, (long)target, SEEK_SET);
  return (uint32_t)target;
}

static void xm_file_close(intptr_t) {
  if (xm_file) std::fclose(xm_file);
  xm_file = nullptr;
}

static uint32_t xm_file_remaining() {
  if (!xm_file) return 0;
  long here = std::ftell(xm_file);
  return here >= 0 && (uint32_t)here < xm_file_size ? xm_file_size - (uint32_t)here : 0;
}

const XmSourceOps xm_file_ops = {xm_file_open, xm_file_read, xm_file_seek, xm_file_close,
                                 xm_file_remaining};
