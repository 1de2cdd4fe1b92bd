// remake-pack: packs a file into the decruncher's blob layout.
//   remake-pack --tag QZWB [--widths 9,10,12,13] [--size BYTES] INPUT OUTPUT
// --size: the blob made exactly BYTES long, with zeros that the decruncher
// never reads between the header and the stream (a larger blob fails).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "packer.h"

namespace {

int read_file(const char* path, std::vector<unsigned char>& data) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  unsigned char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
  int ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

int usage() {
  std::fprintf(stderr, "usage: remake-pack --tag TAG4 [--widths a,b,c,d] [--size BYTES] INPUT OUTPUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  PackerOptions options = PACKER_DEFAULTS;
  const char* paths[2] = {nullptr, nullptr};
  long size = 0;
  int npaths = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--tag") && i + 1 < argc) {
      if (std::strlen(argv[++i]) != 4) return usage();
      std::memcpy(options.tag, argv[i], 4);
    } else if (!std::strcmp(argv[i], "--widths") && i + 1 < argc) {
      int* w = options.widths;
      if (std::sscanf(argv[++i], "%d,%d,%d,%d", &w[0], &w[1], &w[2], &w[3]) != 4) return usage();
    } else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
      size = std::strtol(argv[++i], nullptr, 10);
      if (size <= 0) return usage();
    } else if (npaths < 2) {
      paths[npaths++] = argv[i];
    } else {
      return usage();
    }
  }
  if (npaths != 2) return usage();
  std::vector<unsigned char> data, blob;
  if (!read_file(paths[0], data)) {
    std::fprintf(stderr, "remake-pack: cannot read %s\n", paths[0]);
    return 1;
  }
  if (!packer_pack(data.data(), data.size(), options, blob)) {
    std::fprintf(stderr, "remake-pack: %s: empty, too large or bad widths\n", paths[0]);
    return 1;
  }
  if (size) {
    if ((long)blob.size() > size) {
      std::fprintf(stderr, "remake-pack: %s packs to %zu bytes, more than %ld\n", paths[0], blob.size(), size);
      return 1;
    }
    const size_t header = 8;  // tag and widths; the stream is read from its end
    blob.insert(blob.begin() + header, (size_t)size - blob.size(), 0);
  }
  FILE* f = std::fopen(paths[1], "wb");
  if (!f || std::fwrite(blob.data(), 1, blob.size(), f) != blob.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "remake-pack: cannot write %s\n", paths[1]);
    return 1;
  }
  return 0;
}
