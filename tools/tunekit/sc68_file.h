// Writes SC68 tune files: the identification string, then the chunks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Sc68Track {
  std::string disk_name, track_name, author;
  uint32_t load_address = 0x8000;
  uint32_t rate = 50;
  uint32_t hardware = 1;   // 1 YM-2149, 2 STE DMA, 4 Paula
  uint32_t frames = 0;     // track length in replay frames, 0 = none
  uint32_t d0 = 0;
  std::vector<uint8_t> data;  // the 68000 code and data
  int data_byte = -1;      // with file_offset: this byte of data must sit at
  int file_offset = -1;    //   this offset of the file (a title writes it there)
  int file_size = 0;       // exact size of the file (data padded), 0 = as it comes
};

// One track's file; false with a message when the placement or size cannot be met.
bool sc68_write(const Sc68Track& track, std::vector<uint8_t>* file, std::string* error);
