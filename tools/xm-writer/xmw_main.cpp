// xm-writer DESCRIPTION.txt OUT.xm: writes an XM module from its text description.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "xmw.h"

// Loads the description into memory and writes the image only after xmw_parse has succeeded, so a
// bad description leaves an existing output file as it was; wrong usage exits with 2, other
// failures with 1.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: xm-writer DESCRIPTION.txt OUT.xm\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "xm-writer: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  XmwModule m;
  std::string error;
  if (!xmw_parse(text.str(), &m, &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::vector<uint8_t> bytes = xmw_write(m);
  // Binary mode keeps 0x0A bytes from being expanded on Windows.
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
  if (!out) {
    std::fprintf(stderr, "xm-writer: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
