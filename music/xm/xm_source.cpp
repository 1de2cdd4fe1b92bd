// The ways the loader reads a module: from memory (also resources, read in
// place) or from a file. Every read is limited to what the source holds.
#include <cstdio>
#include <cstring>

#include "regular_file.h"
#include "xm_internal.h"

void xm_memory_set(XmState* xm, const void* data, uint32_t size) {
  xm->mem_data = static_cast<const uint8_t*>(data);
  xm->mem_size = data ? size : 0;
  xm->mem_position = 0;
}

static intptr_t xm_mem_open(XmState* xm, const void* source) {
  xm->mem_position = 0;
  return reinterpret_cast<intptr_t>(source);
}

// Copies what is left up to count, then moves on by the full count, so once
// past the end every further read copies nothing.
static uint32_t xm_mem_read(XmState* xm, void* destination, uint32_t count) {
  uint32_t copied = 0;
  if (xm->mem_position < xm->mem_size) {
    uint32_t left = xm->mem_size - xm->mem_position;
    copied = count < left ? count : left;
    std::memcpy(destination, xm->mem_data + xm->mem_position, copied);
  }
  uint64_t next = (uint64_t)xm->mem_position + count;
  xm->mem_position = next > xm->mem_size ? xm->mem_size : (uint32_t)next;
  return copied;
}

static uint32_t xm_mem_seek(XmState* xm, int32_t offset, int origin) {
  int64_t target = origin == 0 ? (int64_t)offset : (int64_t)xm->mem_position + offset;
  if (xm->layout->seek_outside_ignored) {
    if (target >= 0 && target <= (int64_t)xm->mem_size) xm->mem_position = (uint32_t)target;
  } else {
    if (target < 0) target = 0;
    xm->mem_position = target > (int64_t)xm->mem_size ? xm->mem_size : (uint32_t)target;
  }
  return xm->mem_position;
}

static void xm_mem_close(XmState*, intptr_t) {}

static uint32_t xm_mem_remaining(XmState* xm) {
  return xm->mem_position < xm->mem_size ? xm->mem_size - xm->mem_position : 0;
}

const XmSourceOps xm_memory_ops = {xm_mem_open, xm_mem_read, xm_mem_seek, xm_mem_close,
                                   xm_mem_remaining};

// ---- file source ----
static intptr_t xm_file_open(XmState* xm, const void* source) {
  xm->file = regular_file_open(static_cast<const char*>(source));
  xm->file_size = 0;
  if (xm->file && std::fseek(xm->file, 0, SEEK_END) == 0) {
    long size = std::ftell(xm->file);
    xm->file_size = size > 0 ? (uint32_t)size : 0;
    std::fseek(xm->file, 0, SEEK_SET);
  }
  return reinterpret_cast<intptr_t>(xm->file);
}

static uint32_t xm_file_read(XmState* xm, void* destination, uint32_t count) {
  if (!xm->file) return 0;
  return (uint32_t)std::fread(destination, 1, count, xm->file);
}

static uint32_t xm_file_seek(XmState* xm, int32_t offset, int origin) {
  if (!xm->file) return 0;
  long here = std::ftell(xm->file);
  int64_t target = origin == 0 ? (int64_t)offset : (int64_t)here + offset;
  if (xm->layout->seek_outside_ignored && (target < 0 || target > (int64_t)xm->file_size)) return (uint32_t)here;
  if (target < 0) target = 0;
  if (target > (int64_t)xm->file_size) target = xm->file_size;
  std::fseek(xm->file, (long)target, SEEK_SET);
  return (uint32_t)target;
}

static void xm_file_close(XmState* xm, intptr_t) {
  if (xm->file) std::fclose(xm->file);
  xm->file = nullptr;
}

static uint32_t xm_file_remaining(XmState* xm) {
  if (!xm->file) return 0;
  long here = std::ftell(xm->file);
  return here >= 0 && (uint32_t)here < xm->file_size ? xm->file_size - (uint32_t)here : 0;
}

const XmSourceOps xm_file_ops = {xm_file_open, xm_file_read, xm_file_seek, xm_file_close,
                                 xm_file_remaining};
