// The scan of a tune's emulated 68000 memory for the four-character marker
// that the tune's own replay code keeps in front of its flag bytes.
#pragma once

// Offset of the record just behind the first marker whose record of
// `record_bytes` bytes lies wholly inside the memory; -1 when there is none
// (also for no memory at all). Markers nearer the end than that are passed
// over, so a caller may read record_bytes bytes from the result.
int scene_find_marker(const unsigned char* memory, int size, const char tag[4], int record_bytes);
