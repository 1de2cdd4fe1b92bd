// The files of a render: the input read whole, the output written to its WAV
// file block by block, so that an hour of sound never sits in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Far more than any module or tune the tools play holds; a larger file is
// refused by its length, before it is read.
constexpr size_t RENDER_MAX_INPUT_BYTES = (size_t)64 << 20;

// The whole file (a regular file only). False when it cannot be read or is
// too large, said on standard error as "TOOL: ...".
bool render_read_file(const char* tool, const char* path, std::vector<uint8_t>* data);

// Fills `frames` frames (interleaved when stereo), at most the block size the
// stream was given; returns how many it gave, fewer when the music ended.
typedef int (*RenderFill)(void* user, int16_t* out, int frames);

struct RenderStream {
  const char* path;
  int rate, channels;
  int block_frames;  // the most frames one fill is asked for
};

// Writes `seconds` of the fill's output to stream.path. False when the file
// cannot be opened or a write fails (the message is the caller's).
bool render_stream_write(const RenderStream& stream, double seconds, RenderFill fill, void* user);
