/*
 * Returns the offset just past the first tag that still has record_bytes after it within size, or
 * -1.
 */
#include "scene_marker.h"

#include <cstring>

int scene_find_marker(const unsigned char* memory, int size, const char tag[4], int record_bytes) {
  if (memory == nullptr || record_bytes < 0) return -1;
  for (long i = 0; i + 4 + (long)record_bytes <= (long)size; i++)
    if (memcmp(memory + i, tag, 4) == 0) return (int)i + 4;
  return -1;
}
