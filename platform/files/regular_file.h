// Files a program or tool reads at run time. The open never waits (a FIFO
// without a writer would hold it for ever), and only a regular file is kept:
// a folder, FIFO, device or socket in the file's place is refused as a
// missing or unreadable file is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// The file open for reading in binary; nullptr when it is missing, cannot be
// read or is no regular file. *size (when given): its length at the open.
FILE* regular_file_open(const char* path, uint64_t* size = nullptr);

enum RegularFileRead {
  REGULAR_FILE_READ,       // *data holds the whole file
  REGULAR_FILE_FAILED,     // refused by regular_file_open, or a read failed
  REGULAR_FILE_TOO_LARGE,  // more than max_bytes: told by its length before a byte is read
};

// The whole file into *data, at most max_bytes of it; *data is empty unless
// the file was read.
RegularFileRead regular_file_read(const char* path, size_t max_bytes, std::vector<uint8_t>* data);
