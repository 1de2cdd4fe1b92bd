// The SC68 container: identification string, then chunks (4-byte id, 32-bit little-endian
// size, data). sc68_parse checks the whole file and describes its tracks; it keeps
// pointers into the buffer it was given and never reads outside it.
#pragma once
#include <stdint.h>
#include <stddef.h>

static const int SC68_MAX_TRACKS = 99;
static const int SC68_TEXT = 48;
static const uint32_t SC68_DEFAULT_LOAD = 0x8000;
static const uint32_t SC68_LOAD_MIN = 0x800;        // below: vectors and the library's stubs
static const uint32_t SC68_LOAD_LIMIT = 0x80000 - 0x400;   // keep room for the stack
static const uint32_t SC68_MAX_RATE = 1000;

enum { SC68_HW_YM = 1, SC68_HW_STE = 2, SC68_HW_AMIGA = 4 };

enum Sc68Error {
  SC68_OK = 0,
  SC68_ERR_SHORT,       // smaller than the identification string and the first chunk
  SC68_ERR_IDENT,       // not an SC68 file
  SC68_ERR_CHUNK,       // a chunk id or size that does not fit
  SC68_ERR_VALUE,       // an integer chunk too short, or a value out of range
  SC68_ERR_NO_TRACK,
  SC68_ERR_NO_DATA,     // a track without data of its own or before it
  SC68_ERR_MEMORY,      // data that does not fit in the 68000's memory
  SC68_ERR_EXTERNAL,    // needs an external replay routine
  SC68_ERR_TOO_MANY,
};

struct Sc68Track {
  const uint8_t* data;
  uint32_t size;
  uint32_t load_addr;
  uint32_t d0;
  uint32_t rate;        // replay frames per second
  uint32_t frames;      // length in replay frames, 0 = plays on
  uint32_t hw;          // SC68_HW_* flags
  char name[SC68_TEXT], author[SC68_TEXT], composer[SC68_TEXT];
};

struct Sc68Disk {
  int track_count;
  int default_track;    // 1-based
  char name[SC68_TEXT];
  Sc68Track track[SC68_MAX_TRACKS];
};

extern const char SC68_IDENT[57];
int sc68_parse(const uint8_t* buf, size_t len, Sc68Disk* disk);   // 0 or an Sc68Error
