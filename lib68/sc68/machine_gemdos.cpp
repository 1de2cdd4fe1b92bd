// The GEMDOS calls of ripped tunes, answered as the operating system would for a tune alone
// in the machine: memory comes from the free RAM above the tune, the rest of the calls
// answer an error and touch nothing. The 68000 handler in low memory serves the mode
// switches and the ends of the program itself (machine.cpp).
#include "machine.h"
#include <string.h>

static const uint32_t GEMDOS_EINVFN = (uint32_t)-32;   // no such function
static const uint32_t GEMDOS_EIMBA = (uint32_t)-40;    // not a block handed out
static const uint32_t GEMDOS_EGSBF = (uint32_t)-67;    // a block cannot grow

void machine_gemdos_reset(Machine* m, uint32_t free_start) {
  m->free_start = free_start < MACHINE_FREE_TOP ? free_start : MACHINE_FREE_TOP;
  m->blocks = 0;
}

// The free stretch below block i (below the top of the free memory for i == blocks).
static uint32_t gap_start(const Machine* m, int i) {
  return i == 0 ? m->free_start : m->block[i - 1].start + m->block[i - 1].size;
}
static uint32_t gap_end(const Machine* m, int i) { return i == m->blocks ? MACHINE_FREE_TOP : m->block[i].start; }

static int find_block(const Machine* m, uint32_t start) {
  for (int i = 0; i < m->blocks; i++)
    if (m->block[i].start == start) return i;
  return -1;
}

// Malloc: -1 asks for the size of the largest free stretch. A block is cut from the top of
// the highest stretch it fits in, so the memory right above the tune, where its
// uninitialised storage may lie beyond the data it was loaded with, goes last.
static uint32_t gemdos_malloc(Machine* m, uint32_t size) {
  if (size == 0xFFFFFFFFu) {
    uint32_t largest = 0;
    for (int i = 0; i <= m->blocks; i++)
      if (gap_end(m, i) - gap_start(m, i) > largest) largest = gap_end(m, i) - gap_start(m, i);
    return largest;
  }
  if (size == 0 || size > MACHINE_RAM_SIZE || m->blocks == MACHINE_BLOCKS) return 0;
  size = (size + 1) & ~1u;
  for (int i = m->blocks; i >= 0; i--) {
    if (gap_end(m, i) - gap_start(m, i) < size) continue;
    memmove(&m->block[i + 1], &m->block[i], sizeof(MachineBlock) * (size_t)(m->blocks - i));
    m->block[i].start = gap_end(m, i) - size;
    m->block[i].size = size;
    m->blocks++;
    return m->block[i].start;
  }
  return 0;
}

static uint32_t gemdos_mfree(Machine* m, uint32_t start) {
  int i = find_block(m, start);
  if (i < 0) return GEMDOS_EIMBA;
  m->blocks--;
  memmove(&m->block[i], &m->block[i + 1], sizeof(MachineBlock) * (size_t)(m->blocks - i));
  return 0;
}

// Mshrink keeps the block's start and gives back the memory above its new end.
static uint32_t gemdos_mshrink(Machine* m, uint32_t start, uint32_t size) {
  int i = find_block(m, start);
  if (i < 0) return GEMDOS_EIMBA;
  if (size > m->block[i].size) return GEMDOS_EGSBF;
  m->block[i].size = (size + 1) & ~1u;
  return 0;
}

uint32_t machine_gemdos_call(Machine* m, uint32_t args) {
  switch (machine_ram_read16(m, args)) {
    case 0x48: return gemdos_malloc(m, machine_ram_read32(m, args + 2));
    case 0x49: return gemdos_mfree(m, machine_ram_read32(m, args + 2));
    case 0x4A: return gemdos_mshrink(m, machine_ram_read32(m, args + 4), machine_ram_read32(m, args + 8));
    default: return GEMDOS_EINVFN;
  }
}
