// remake-pack: packs a file into the decruncher's blob layout.
//   remake-pack --tag QZWB [--widths 9,10,12,13] INPUT OUTPUT
#include <cstdio>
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
  std::fprintf(stderr, "usage: remake-pack --tag TAG4 [--widths a,b,c,d] INPUT OUTPUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  PackerOptions options = PACKER_DEFAULTS;
  const char* paths[2] = {nullptr, nullptr};
  int npaths = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--tag") && i + 1 < argc) {
      if (std::strlen(argv[++i]) != 4) return usage();
      std::memcpy(options.tag, argv[i], 4);
    } else if (!std::strcmp(argv[i], "--widths") && i + 1 < argc) {
      int* w = options.widths;
      if (std::sscanf(argv[++i], "%d,%d,%d,%d", &w[0], &w[1], &w[2], &w[3]) != 4) return usage();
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
  FILE* f = std::fopen(paths[1], "wb");
  if (!f || std::fwrite(blob.data(), 1, blob.size(), f) != blob.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "remake-pack: cannot write %s\n", paths[1]);
    return 1;
  }
  return 0;
}
