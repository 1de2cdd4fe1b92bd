#include "image_out.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

bool parse_colour(const std::string& text, Rgb& out) {
  std::string t = text;
  if (!t.empty() && t[0] == '#') t = t.substr(1);
  bool amiga = t.size() == 5 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
  if (amiga) t = t.substr(2);
  if (t.size() != (amiga ? 3u : 6u)) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(t.c_str(), &end, 16);
  if (*end) return false;
  if (amiga) {
    out.r = (unsigned char)(((v >> 8) & 15) * 17);
    out.g = (unsigned char)(((v >> 4) & 15) * 17);
    out.b = (unsigned char)((v & 15) * 17);
  } else {
    out.r = (unsigned char)(v >> 16);
    out.g = (unsigned char)(v >> 8);
    out.b = (unsigned char)v;
  }
  return true;
}

bool parse_colour_list(const std::string& text, std::vector<Rgb>& out) {
  out.clear();
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    Rgb c;
    if (!parse_colour(part, c)) return false;
    out.push_back(c);
  }
  return !out.empty();
}

Rgb gradient_at(const std::vector<Rgb>& stops, double t) {
  if (stops.empty()) return Rgb{255, 255, 255};
  if (stops.size() == 1) return stops[0];
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  double pos = t * (double)(stops.size() - 1);
  size_t i = (size_t)pos;
  if (i >= stops.size() - 1) return stops.back();
  double f = pos - (double)i;
  const Rgb& a = stops[i];
  const Rgb& b = stops[i + 1];
  auto mix = [f](int x, int y) { return (unsigned char)std::lround(x + (y - x) * f); };
  return Rgb{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

bool write_bytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

bool read_bytes(const std::string& path, std::vector<unsigned char>& bytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  unsigned char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  bool ok = !std::ferror(f);
  return std::fclose(f) == 0 && ok;
}

bool write_png_rgba(const std::string& path, int width, int height, const unsigned char* rgba) {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = (png_uint_32)width;
  image.height = (png_uint_32)height;
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr) != 0;
}
