// Writes SC68 files: the identification string, then the chunks, little-endian sizes.
#pragma once
#include <stdint.h>
#include <string>
#include <vector>

struct Sc68PackTrack {
  std::vector<uint8_t> data;   // empty: reuse the previous track's data
  std::string name;
  uint32_t load_addr = 0;      // 0: default
  uint32_t d0 = 0;
  uint32_t rate = 0;           // 0: default
  uint32_t frames = 0;         // 0: none written
  uint32_t seconds = 0;        // 0: none written
  uint32_t hw = 0;             // 0: none written
};

struct Sc68PackDisk {
  std::string name, author;
  int default_track = 0;
  std::vector<Sc68PackTrack> tracks;
};

std::vector<uint8_t> sc68_pack(const Sc68PackDisk& disk);
