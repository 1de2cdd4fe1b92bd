// remake-colours: colour tables (copper bars, fades, rasters) from gradient stops.
//   remake-colours --stops C,C,... --count N [--mirror] [--format amiga|rgb|rgba] --output OUT
// Stops are RRGGBB or 12-bit 0xRGB. --mirror runs the gradient up and back down
// (a raster bar). amiga: 16-bit big-endian 0x0RGB words (each component / 17,
// rounded); rgb: 3 bytes an entry; rgba: 4 bytes with alpha 255.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "image_out.h"

int main(int argc, char** argv) {
  std::vector<Rgb> stops;
  std::string format = "amiga", output;
  int count = 0;
  bool mirror = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--mirror") {
      mirror = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "remake-colours: missing value after %s\n", a.c_str());
      return 1;
    }
    std::string v = argv[++i];
    if (a == "--stops") {
      if (!parse_colour_list(v, stops)) {
        std::fprintf(stderr, "remake-colours: bad --stops %s\n", v.c_str());
        return 1;
      }
    } else if (a == "--count") count = std::atoi(v.c_str());
    else if (a == "--format") format = v;
    else if (a == "--output") output = v;
    else {
      std::fprintf(stderr, "remake-colours: unknown option %s\n", a.c_str());
      return 1;
    }
  }
  if (stops.empty() || count < 1 || count > 65536 || output.empty() ||
      (format != "amiga" && format != "rgb" && format != "rgba")) {
    std::fprintf(stderr, "usage: remake-colours --stops C,C,... --count N [--mirror] [--format amiga|rgb|rgba] --output OUT\n");
    return 1;
  }
  std::vector<unsigned char> out;
  for (int i = 0; i < count; ++i) {
    double t = count > 1 ? (double)i / (count - 1) : 0.0;
    if (mirror) t = 1.0 - std::fabs(2.0 * t - 1.0);
    Rgb c = gradient_at(stops, t);
    if (format == "amiga") {
      int r = (c.r + 8) / 17, g = (c.g + 8) / 17, b = (c.b + 8) / 17;
      out.push_back((unsigned char)r);
      out.push_back((unsigned char)(g << 4 | b));
    } else {
      out.push_back(c.r);
      out.push_back(c.g);
      out.push_back(c.b);
      if (format == "rgba") out.push_back(255);
    }
  }
  if (!write_bytes(output, out)) {
    std::fprintf(stderr, "remake-colours: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
