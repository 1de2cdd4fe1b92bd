// The big-endian module reader. Every read checks the data's bounds.
#include "sidmon.h"

#include <cstring>

// Reads big-endian values from a byte array it does not own, so the data must outlive the stream.
// Reads advance a shared position; one past the end yields zeros and sets overrun, which stays set
// until the stream is opened again. A loader can therefore read a run of fields and check overrun
// once.
void sidmon_stream_open(ModuleStream* s, const uint8_t* data, int length) {
  s->data = data;
  s->length = data && length > 0 ? length : 0;
  s->position = 0;
  s->overrun = 0;
}

int sidmon_stream_length(const ModuleStream* s) { return s->length; }
int sidmon_stream_remaining(const ModuleStream* s) { return s->length - s->position; }
int sidmon_stream_tell(const ModuleStream* s) { return s->position; }

// Takes any position unchecked; the next read tests it. The old position is returned so the caller
// can go back.
int sidmon_stream_seek(ModuleStream* s, int position) {
  int previous = s->position;
  s->position = position;
  return previous;
}

void sidmon_stream_skip(ModuleStream* s, int n) {
  // The 64-bit sum cannot overflow for a large skip. A target outside the data is clamped to the
  // nearer end.
  int64_t to = (int64_t)s->position + n;
  if (to < 0 || to > s->length) {
    s->overrun = 1;
    to = to < 0 ? 0 : s->length;
  }
  s->position = (int)to;
}

bool sidmon_stream_has(const ModuleStream* s, int64_t position, int64_t n) {
  return position >= 0 && n >= 0 && position + n <= s->length;
}

int sidmon_stream_read_u8(ModuleStream* s) {
  if (!sidmon_stream_has(s, s->position, 1)) {
    s->overrun = 1;
    return 0;
  }
  return s->data[s->position++];
}

int sidmon_stream_read_s8(ModuleStream* s) { return (int8_t)sidmon_stream_read_u8(s); }

int sidmon_stream_read_u16(ModuleStream* s) {
  // A separate statement fixes the byte order, as C++ leaves the operand order of | open. Bytes 12
  // 34 hex give 0x1234.
  int hi = sidmon_stream_read_u8(s);
  return (hi << 8) | sidmon_stream_read_u8(s);
}

int sidmon_stream_read_s16(ModuleStream* s) { return (int16_t)sidmon_stream_read_u16(s); }

uint32_t sidmon_stream_read_u32(ModuleStream* s) {
  uint32_t hi = (uint32_t)sidmon_stream_read_u16(s);
  return (hi << 16) | (uint32_t)sidmon_stream_read_u16(s);
}

int sidmon_stream_read_bytes(ModuleStream* s, uint8_t* buffer, int n) {
  if (n <= 0) return 0;
  // All or nothing: a short read clears the whole buffer and leaves the position alone.
  if (!sidmon_stream_has(s, s->position, n)) {
    s->overrun = 1;
    std::memset(buffer, 0, (size_t)n);
    return 0;
  }
  std::memcpy(buffer, s->data + s->position, (size_t)n);
  s->position += n;
  return n;
}
