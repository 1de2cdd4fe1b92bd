// remake-picgen: pictures drawn by code for the titles' backgrounds.
//
//   remake-picgen --kind starfield|checkerboard|plasma|landscape|bands|skyline|saucer|tumbler|balls|greyballs|holes|
//                        spintiles|dissolve
//                 --size WxH --output FILE [--format rgba|indexed|bmp]
//                 [--palette FILE] [--use-palette FILE] [--max-colours N] [--seed S]
//                 [--pitch PIXELS] [--colours C,C,...] [--count N] [--horizon ROW] [--tile N]
//                 [--frame WxH] [--columns N] [--sets N] [--holes X0,Y0,X1,Y1+X0,Y0,X1,Y1...]
//                 [--diameters D,D,...]
//
// starfield:    --count stars in three layers of brightness on black.
// checkerboard: a floor in perspective below --horizon, tiles of --tile pixels
//               at the front, in the first two --colours.
// plasma:       four summed sine waves through a palette cycling the --colours.
// landscape:    a sky blending the first two --colours from the top to the
//               horizon, then three ridges of mountains in the rest, darker
//               to the front.
// bands:        horizontal copper-like bands running through the --colours.
// skyline:      --count strips of equal height, each a silhouette of towers
//               and hills in the second colour on the first (black by
//               default), repeating seamlessly across the width.
// saucer, tumbler, balls, bubbles, greyballs: sprite sheets on black (see picgen.h);
//               --frame gives the frame size, --columns the saucer's frames a row,
//               --sets the balls' colour sets, --diameters the grey balls' sizes.
// holes:        a frame in the first colour with the --holes rectangles
//               (X0 <= x < X1, Y0 <= y < Y1) cut out in the second; with a black
//               frame the indexed form holds 0 for the frame and 1 in the holes.
// spintiles:    a film of --frame sized frames one below the other: a tile in the
//               second colour on the first turning once about its upright axis,
//               its face filled, its back only outlined.
// dissolve:     blocks of --tile rows from the top, each an ordered dither of
//               the second colour on the first, the first block all second
//               colour and each further one thinner, the last all first colour
//               (a pattern that reveals a picture block by block).
// Colours are hexadecimal RRGGBB. rgba: 4 bytes a pixel in rows of --pitch
// pixels (default the width); indexed: one byte a pixel and --palette FILE of
// 3-byte colours (index 0 is black); bmp: a 24-bit Windows bitmap.
// --use-palette FILE (indexed): the colours of another picture's palette file;
// black stays index 0 and every other colour takes the nearest entry from 1 on,
// so sprite sheets can be drawn in the palette of the picture they sit on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "picgen.h"

namespace {

struct Options {
  std::string kind, output, format = "rgba", palette, use_palette;
  int width = 0, height = 0, pitch = 0, max_colours = 255, count = 150, horizon = -1, tile = 32;
  int frame_width = 16, frame_height = 16, columns = 1, sets = 8;
  uint32_t seed = 1;
  std::vector<Rgb> colours;
  std::vector<int> holes;  // four numbers a rectangle
  std::vector<int> diameters;  // greyballs: one a frame
};

int fail(const std::string& what) {
  std::fprintf(stderr, "remake-picgen: %s\n", what.c_str());
  return 1;
}

uint32_t next(uint32_t* s) {
  *s ^= *s << 13;
  *s ^= *s >> 17;
  *s ^= *s << 5;
  return *s;
}

Rgb mix(Rgb a, Rgb b, double t) {
  return {(int)std::lround(a.r + (b.r - a.r) * t), (int)std::lround(a.g + (b.g - a.g) * t),
          (int)std::lround(a.b + (b.b - a.b) * t)};
}

// A colour along the stops, t in 0..1.
Rgb along(const std::vector<Rgb>& stops, double t) {
  if (stops.size() == 1) return stops[0];
  t = std::fmin(1.0, std::fmax(0.0, t)) * (double)(stops.size() - 1);
  size_t i = (size_t)t;
  if (i >= stops.size() - 1) return stops.back();
  return mix(stops[i], stops[i + 1], t - (double)i);
}

void starfield(const Options& o, std::vector<Rgb>& px) {
  uint32_t s = o.seed;
  static const int levels[3] = {85, 170, 255};
  for (int i = 0; i < o.count; i++) {
    int x = (int)(next(&s) % (uint32_t)o.width), y = (int)(next(&s) % (uint32_t)o.height);
    int v = levels[i % 3];
    px[(size_t)y * o.width + x] = {v, v, v};
  }
}

void checkerboard(const Options& o, std::vector<Rgb>& px) {
  int horizon = o.horizon;
  for (int y = horizon + 1; y < o.height; y++) {
    // Depth from the eye falls as 1 / (distance below the horizon).
    double z = (double)(o.height - horizon) / (double)(y - horizon);
    double shade = 1.0 / std::fmax(1.0, z * 0.6);
    for (int x = 0; x < o.width; x++) {
      double wx = (x - o.width / 2.0) * z / o.tile, wz = z * 4.0;
      bool light = (((int)std::floor(wx) + (int)std::floor(wz)) & 1) == 0;
      Rgb c = light ? o.colours[0] : o.colours[1];
      px[(size_t)y * o.width + x] = mix(Rgb{0, 0, 0}, c, shade);
    }
  }
}

void plasma(const Options& o, std::vector<Rgb>& px) {
  double f = 6.283185307 / std::fmax(o.width, o.height);
  double phase = (o.seed % 360) * 0.0174533;
  std::vector<Rgb> cycle = o.colours;
  cycle.push_back(o.colours[0]);
  for (int y = 0; y < o.height; y++)
    for (int x = 0; x < o.width; x++) {
      double v = std::sin(x * f * 2 + phase) + std::sin(y * f * 3 - phase) + std::sin((x + y) * f * 1.5) +
                 std::sin(std::sqrt((double)(x - o.width / 2) * (x - o.width / 2) +
                                    (double)(y - o.height / 2) * (y - o.height / 2)) * f * 4);
      px[(size_t)y * o.width + x] = along(cycle, (v + 4.0) / 8.0);
    }
}

void skyline(const Options& o, std::vector<Rgb>& px) {
  int strips = std::max(1, o.count), strip_h = o.height / strips;
  uint32_t s = o.seed;
  const double two_pi = 6.283185307;
  for (int k = 0; k < strips; k++) {
    // Hills: sines of whole periods over the width, so the strip wraps round.
    double a1 = 0.15 + (next(&s) % 100) / 500.0, a2 = 0.08 + (next(&s) % 100) / 800.0;
    int p1 = 2 + (int)(next(&s) % 3), p2 = 5 + (int)(next(&s) % 5);
    double ph1 = (next(&s) % 628) / 100.0, ph2 = (next(&s) % 628) / 100.0;
    std::vector<int> top((size_t)o.width);
    for (int x = 0; x < o.width; x++) {
      double t = two_pi * x / o.width;
      double h = 0.25 + a1 * (1 + std::sin(p1 * t + ph1)) / 2 + a2 * (1 + std::sin(p2 * t + ph2)) / 2;
      top[(size_t)x] = (int)(strip_h * (1.0 - h));
    }
    // Towers: blocks of whole columns, taller than the hills round them.
    for (int x = 0; x < o.width;) {
      int w = 6 + (int)(next(&s) % 18), gap = 4 + (int)(next(&s) % 30);
      int rise = (int)(next(&s) % (uint32_t)std::max(1, strip_h / 2));
      for (int i = 0; i < w && x + i < o.width; i++) top[(size_t)(x + i)] = std::max(1, top[(size_t)(x + i)] - rise);
      x += w + gap;
    }
    for (int y = 0; y < strip_h; y++)
      for (int x = 0; x < o.width; x++)
        px[(size_t)(k * strip_h + y) * o.width + x] = y >= top[(size_t)x] ? o.colours[1] : o.colours[0];
  }
}

void landscape(const Options& o, std::vector<Rgb>& px) {
  int horizon = o.horizon;
  for (int y = 0; y < o.height; y++) {
    Rgb sky = along({o.colours[0], o.colours[1]}, (double)y / std::fmax(1, horizon));
    for (int x = 0; x < o.width; x++) px[(size_t)y * o.width + x] = sky;
  }
  Rgb ground = o.colours.size() > 2 ? o.colours[2] : Rgb{40, 80, 40};
  uint32_t s = o.seed;
  for (int ridge = 0; ridge < 3; ridge++) {
    // Midpoint displacement over the width, lower and darker to the front.
    int n = 1;
    while (n < o.width) n <<= 1;
    std::vector<double> h((size_t)n + 1, 0.0);
    double rough = (o.height - horizon) * 0.6;
    for (int step = n; step > 1; step >>= 1, rough *= 0.55)
      for (int i = step / 2; i < n; i += step)
        h[(size_t)i] = (h[(size_t)(i - step / 2)] + h[(size_t)(i + step / 2)]) / 2 +
                       ((double)(next(&s) % 2001) / 1000.0 - 1.0) * rough;
    double base = horizon + (o.height - horizon) * (0.25 + 0.25 * ridge);
    Rgb colour = mix(ground, Rgb{0, 0, 0}, 0.2 * (2 - ridge));
    colour = mix(colour, o.colours[1], 0.35 * (2 - ridge) / 2.0);
    for (int x = 0; x < o.width; x++) {
      int top = (int)std::lround(base - std::fabs(h[(size_t)x]) * (1.0 - 0.25 * ridge));
      for (int y = std::max(0, top); y < o.height; y++) px[(size_t)y * o.width + x] = colour;
    }
  }
}

void bands(const Options& o, std::vector<Rgb>& px) {
  for (int y = 0; y < o.height; y++) {
    Rgb c = along(o.colours, (double)y / std::fmax(1, o.height - 1));
    for (int x = 0; x < o.width; x++) px[(size_t)y * o.width + x] = c;
  }
}

bool write_file(const std::string& path, const std::vector<uint8_t>& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  return std::fclose(f) == 0 && ok;
}

void put(std::vector<uint8_t>& d, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) d.push_back((uint8_t)(v >> (8 * i)));
}

int write_picture(const Options& o, const std::vector<Rgb>& px) {
  std::vector<uint8_t> out;
  if (o.format == "rgba") {
    int pitch = o.pitch ? o.pitch : o.width;
    out.assign((size_t)pitch * o.height * 4, 0);
    for (int y = 0; y < o.height; y++)
      for (int x = 0; x < o.width; x++) {
        const Rgb& c = px[(size_t)y * o.width + x];
        uint8_t* p = &out[((size_t)y * pitch + x) * 4];
        p[0] = (uint8_t)c.r, p[1] = (uint8_t)c.g, p[2] = (uint8_t)c.b, p[3] = 255;
      }
  } else if (o.format == "bmp") {
    int row = (o.width * 3 + 3) & ~3;
    out.insert(out.end(), {'B', 'M'});
    put(out, (uint32_t)(54 + row * o.height), 4);
    put(out, 0, 4);
    put(out, 54, 4);
    put(out, 40, 4);
    put(out, (uint32_t)o.width, 4);
    put(out, (uint32_t)o.height, 4);
    put(out, 1, 2);
    put(out, 24, 2);
    put(out, 0, 4);
    put(out, (uint32_t)(row * o.height), 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    for (int y = o.height - 1; y >= 0; y--) {
      for (int x = 0; x < o.width; x++) {
        const Rgb& c = px[(size_t)y * o.width + x];
        out.push_back((uint8_t)c.b), out.push_back((uint8_t)c.g), out.push_back((uint8_t)c.r);
      }
      for (int k = o.width * 3; k < row; k++) out.push_back(0);
    }
  } else if (!o.use_palette.empty()) {
    std::vector<uint8_t> given;
    FILE* f = std::fopen(o.use_palette.c_str(), "rb");
    if (!f) return fail("cannot read " + o.use_palette);
    for (int c; (c = std::fgetc(f)) != EOF;) given.push_back((uint8_t)c);
    std::fclose(f);
    if (given.size() < 6 || given.size() % 3 || given.size() > 3 * 256) return fail("bad palette " + o.use_palette);
    const size_t n = given.size() / 3;
    for (const Rgb& c : px) {
      if (c.r == 0 && c.g == 0 && c.b == 0) {
        out.push_back(0);
        continue;
      }
      size_t best = 1;
      long best_d = -1;
      for (size_t i = 1; i < n; i++) {
        long dr = c.r - given[3 * i], dg = c.g - given[3 * i + 1], db = c.b - given[3 * i + 2];
        long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (best_d < 0 || d < best_d) best_d = d, best = i;
      }
      out.push_back((uint8_t)best);
    }
  } else {
    // Indexed: index 0 is black, then the colours in order of first use; past
    // the limit, colours are reduced to 3-3-2 bits until they fit.
    for (int bits = 8; bits >= 2; bits--) {
      std::map<uint32_t, int> index;
      std::vector<Rgb> palette{{0, 0, 0}};
      index[0] = 0;
      out.clear();
      int mask = (0xff << (8 - bits)) & 0xff;
      bool full = false;
      for (const Rgb& c : px) {
        Rgb q{c.r & mask, c.g & mask, c.b & mask};
        uint32_t key = (uint32_t)q.r << 16 | (uint32_t)q.g << 8 | (uint32_t)q.b;
        auto it = index.find(key);
        if (it == index.end()) {
          if ((int)palette.size() > o.max_colours) {
            full = true;
            break;
          }
          it = index.emplace(key, (int)palette.size()).first;
          palette.push_back(q);
        }
        out.push_back((uint8_t)it->second);
      }
      if (full) continue;
      std::vector<uint8_t> pal;
      for (const Rgb& c : palette) pal.push_back((uint8_t)c.r), pal.push_back((uint8_t)c.g), pal.push_back((uint8_t)c.b);
      if (!o.palette.empty() && !write_file(o.palette, pal)) return fail("cannot write " + o.palette);
      break;
    }
  }
  return write_file(o.output, out) ? 0 : fail("cannot write " + o.output);
}

void holes(const Options& o, std::vector<Rgb>& px) {
  for (Rgb& c : px) c = o.colours[0];
  for (size_t k = 0; k + 3 < o.holes.size(); k += 4)
    for (int y = std::max(0, o.holes[k + 1]); y < std::min(o.height, o.holes[k + 3]); y++)
      for (int x = std::max(0, o.holes[k]); x < std::min(o.width, o.holes[k + 2]); x++)
        px[(size_t)y * o.width + x] = o.colours[1];
}

void spintiles(const Options& o, std::vector<Rgb>& px) {
  for (Rgb& c : px) c = o.colours[0];
  const int frames = o.height / o.frame_height, w = o.frame_width, h = o.frame_height;
  for (int f = 0; f < frames; f++) {
    const double turn = std::cos(6.283185307 * f / frames);
    const int half = std::max(1, (int)std::lround((w / 2 - 4) * std::fabs(turn)));
    const int x0 = w / 2 - half, x1 = w / 2 + half, y0 = 2, y1 = h - 2;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        const bool edge = y == y0 || y == y1 - 1 || x == x0 || x == x1 - 1;
        if (turn >= 0 || edge) px[(size_t)(f * h + y) * o.width + x] = o.colours[1];
      }
  }
}

void dissolve(const Options& o, std::vector<Rgb>& px) {
  const int blocks = std::max(2, (o.height + o.tile - 1) / o.tile);
  for (int y = 0; y < o.height; y++) {
    // The share of the block that stays lit: 256 at block 0 down to 0.
    int lit = 256 * (blocks - 1 - y / o.tile) / (blocks - 1);
    for (int x = 0; x < o.width; x++) {
      // 8 x 8 Bayer threshold 0..63 from the bits of x and y, interleaved.
      int a = x & 7, b = (y % o.tile) & 7, t = 0;
      for (int bit = 2; bit >= 0; bit--) t = t << 2 | (((a >> bit) & 1) ^ ((b >> bit) & 1)) << 1 | ((b >> bit) & 1);
      px[(size_t)y * o.width + x] = 4 * t < lit ? o.colours[1] : o.colours[0];
    }
  }
}

bool parse_holes(const std::string& text, std::vector<int>* out) {
  out->clear();
  std::stringstream ss(text);
  std::string rect;
  while (std::getline(ss, rect, '+')) {
    int v[4];
    if (std::sscanf(rect.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]) != 4) return false;
    out->insert(out->end(), v, v + 4);
  }
  return !out->empty();
}

bool parse_colours(const std::string& text, std::vector<Rgb>* out) {
  std::stringstream ss(text);
  std::string item;
  out->clear();
  while (std::getline(ss, item, ',')) {
    char* end = nullptr;
    unsigned long v = std::strtoul(item.c_str(), &end, 16);
    if (item.size() != 6 || *end) return false;
    out->push_back({(int)(v >> 16) & 255, (int)(v >> 8) & 255, (int)v & 255});
  }
  return !out->empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (i + 1 >= argc) return fail("missing value after " + a);
    std::string v = argv[++i];
    if (a == "--kind") o.kind = v;
    else if (a == "--output") o.output = v;
    else if (a == "--format") o.format = v;
    else if (a == "--palette") o.palette = v;
    else if (a == "--use-palette") o.use_palette = v;
    else if (a == "--frame") {
      if (std::sscanf(v.c_str(), "%dx%d", &o.frame_width, &o.frame_height) != 2) return fail("bad --frame " + v);
    } else if (a == "--columns") o.columns = std::atoi(v.c_str());
    else if (a == "--sets") o.sets = std::atoi(v.c_str());
    else if (a == "--size") {
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2) return fail("bad --size " + v);
    } else if (a == "--pitch") o.pitch = std::atoi(v.c_str());
    else if (a == "--max-colours") o.max_colours = std::atoi(v.c_str());
    else if (a == "--seed") o.seed = (uint32_t)std::strtoul(v.c_str(), nullptr, 0);
    else if (a == "--count") o.count = std::atoi(v.c_str());
    else if (a == "--horizon") o.horizon = std::atoi(v.c_str());
    else if (a == "--tile") o.tile = std::atoi(v.c_str());
    else if (a == "--diameters") {
      o.diameters.clear();
      std::stringstream ss(v);
      std::string item;
      while (std::getline(ss, item, ',')) {
        int d = std::atoi(item.c_str());
        if (d < 0 || d > 4096) return fail("bad --diameters " + v);
        o.diameters.push_back(d);
      }
    } else if (a == "--holes") {
      if (!parse_holes(v, &o.holes)) return fail("bad --holes " + v);
    }
    else if (a == "--colours") {
      if (!parse_colours(v, &o.colours)) return fail("bad --colours " + v);
    } else return fail("unknown option " + a);
  }
  if (o.width <= 0 || o.height <= 0 || o.width > 4096 || o.height > 4096) return fail("--size WxH is needed (up to 4096)");
  if (o.output.empty()) return fail("--output is needed");
  if (o.format != "rgba" && o.format != "indexed" && o.format != "bmp") return fail("unknown format " + o.format);
  if (o.pitch && o.pitch < o.width) return fail("--pitch is below the width");
  if (o.max_colours < 2 || o.max_colours > 255) return fail("--max-colours runs from 2 to 255");
  if (!o.use_palette.empty() && (o.format != "indexed" || !o.palette.empty()))
    return fail("--use-palette is for the indexed format, without --palette");
  const bool sheet = o.kind == "saucer" || o.kind == "tumbler" || o.kind == "balls" || o.kind == "bubbles" ||
                     o.kind == "greyballs" || o.kind == "spintiles";
  if (sheet && (o.frame_width < 1 || o.frame_height < 1 || o.frame_width > o.width || o.frame_height > o.height))
    return fail("--frame must fit in --size");
  if (o.columns < 1 || o.sets < 1) return fail("--columns and --sets start at 1");
  if (o.seed == 0) o.seed = 1;
  if (o.colours.empty()) o.colours = {{0x20, 0x40, 0xc0}, {0xf0, 0xf0, 0xff}, {0x30, 0x70, 0x30}};
  if (o.colours.size() < 2) o.colours.push_back({255, 255, 255});
  if (o.horizon < 0 || o.horizon >= o.height) o.horizon = o.height / 2;
  if (o.tile < 1) o.tile = 1;
  std::vector<Rgb> px((size_t)o.width * o.height, Rgb{0, 0, 0});
  if (o.kind == "starfield") starfield(o, px);
  else if (o.kind == "checkerboard") checkerboard(o, px);
  else if (o.kind == "plasma") plasma(o, px);
  else if (o.kind == "landscape") landscape(o, px);
  else if (o.kind == "bands") bands(o, px);
  else if (o.kind == "skyline") skyline(o, px);
  else if (o.kind == "saucer") paint_saucer(o.width, o.height, o.frame_width, o.frame_height, o.columns, px);
  else if (o.kind == "tumbler") paint_tumbler(o.width, o.height, o.frame_width, px);
  else if (o.kind == "balls") paint_balls(o.width, o.height, o.sets, px);
  else if (o.kind == "bubbles") paint_bubbles(o.width, o.height, o.frame_width, px);
  else if (o.kind == "greyballs") paint_grey_balls(o.width, o.height, o.frame_width, o.diameters, px);
  else if (o.kind == "holes") holes(o, px);
  else if (o.kind == "spintiles") spintiles(o, px);
  else if (o.kind == "dissolve") dissolve(o, px);
  else return fail("unknown kind '" + o.kind + "'");
  return write_picture(o, px);
}
