// Packer for the decruncher's blobs (gfx_decrunch): LZ matches over the data
// read from its end, coded into a bit stream that the decruncher reads
// backwards. See gfx_decrunch.h for the layout.
#pragma once

#include <cstddef>
#include <vector>

struct PackerOptions {
  char tag[4];       // the title's tag
  int widths[4];     // offset widths in bits of match kinds 0 to 3 (1 to 24)
  int chain_limit;   // match candidates looked at per position
};

extern const PackerOptions PACKER_DEFAULTS;  // "PP20", 9 10 12 13, 256

// Packs size bytes (1 to 16 MiB - 1) into out. Returns 0 on bad arguments.
int packer_pack(const unsigned char* data, size_t size, const PackerOptions& options,
                std::vector<unsigned char>& out);
