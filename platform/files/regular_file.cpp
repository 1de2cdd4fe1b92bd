#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FILE* regular_file_open(const char* path, uint64_t* size) {
  if (!path) return nullptr;
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  int flags = -1;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ok = ok && (flags = fcntl(fd, F_GETFL)) >= 0;
  ok = ok && (!(flags & O_NONBLOCK) || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0);
  FILE* f = ok ? fdopen(fd, "rb") : nullptr;
  if (!f) {
    close(fd);
    return nullptr;
  }
  if (size) *size = (uint64_t)st.st_size;
  return f;
}

RegularFileRead regular_file_read(const char* path, size_t max_bytes, std::vector<uint8_t>* data) {
  data->clear();
  uint64_t size = 0;
  FILE* f = regular_file_open(path, &size);
  if (!f) return REGULAR_FILE_FAILED;
  if (size > max_bytes) {
    std::fclose(f);
    return REGULAR_FILE_TOO_LARGE;
  }
  data->reserve((size_t)size);
  // Read to the end, not to the length: the file may have grown since, and
  // some files tell no length.
  RegularFileRead result = REGULAR_FILE_READ;
  uint8_t chunk[65536];
  size_t n;
  while (result == REGULAR_FILE_READ && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    if (n > max_bytes - data->size()) result = REGULAR_FILE_TOO_LARGE;
    else data->insert(data->end(), chunk, chunk + n);
  }
  if (std::ferror(f)) result = REGULAR_FILE_FAILED;
  std::fclose(f);
  if (result != REGULAR_FILE_READ) data->clear();
  return result;
}
