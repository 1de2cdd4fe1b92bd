// Packed data: PowerPacker-layout blobs with the title's own 4-character tag.
//
//   bytes 0-3         tag (gfx_packed_tag)
//   bytes 4-7         offset widths in bits of match kinds 0 to 3
//   8 .. size-5       bit stream, read from its last byte towards its first,
//                     each byte from its lowest bit up
//   size-4 .. size-2  unpacked length, 24-bit big-endian
//   size-1            bits to skip before the first code
//
// The decruncher checks every read against the stream and every write against
// the destination: a damaged or truncated blob unpacks nothing (the destination
// is left as it was) and gfx_decrunch returns 0.
#pragma once

// The title's tag, four characters; "PP20" until the title sets its own.
extern char gfx_packed_tag[5];

const int GFX_PACKED_OVERHEAD = 12;  // tag, widths, length and skip count

// The unpacked length, or 0 when the blob is too short or lacks the tag.
int gfx_packed_length(const char* blob, int size);

// Unpacks blob into dest[0 .. unpacked_len - 1] backwards from the end.
// Returns 1 when the whole blob decoded inside its bounds, else 0 with dest
// untouched. unpacked_len must be the blob's own length.
int gfx_decrunch(const unsigned char* blob, unsigned char* dest, int size, int unpacked_len);

// The bit reader of gfx_decrunch: the next n bits (n = 0 gives 0). Reading past
// the start of the stream gives 0 bits and sets gfx_bits_overrun.
int gfx_read_bits(int n);
extern int gfx_bits_overrun;
