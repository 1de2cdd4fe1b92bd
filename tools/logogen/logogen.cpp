// remake-logogen: title lettering from a .font, in the era's logo styles.
//
//   remake-logogen --font F.font --output OUT --text "TITLE" [--text "LINE 2"] [options]
//   lettering: --scale N[xM] --cell WxH --bold (font cells, as remake-fontgen)
//              --slant STEP --thin --round --hollow --cut ROW (the cells' styles of
//              remake-fontgen, where they stand; --hollow leaves the letters' insides empty)
//              --fixed (cell advance instead of the glyph widths) --gap N (extra columns)
//              --line-gap N
//   canvas:    --size WxH (default: the lettering plus its effects) --at X,Y (else centred)
//              --pitch PIXELS (row length of the output)
//   body:      --fill C,C,... (vertical gradient over each line) or --style chrome|gold|
//              rainbow|fire|ice|copper; --bands ROWS (the gradient repeats every ROWS rows)
//              --bevel (light top-left and dark bottom-right edges)
//   effects:   --outline C [--outline-width N]  --shadow C [--shadow-offset DX,DY]
//   ground:    --background C (default transparent)
//              --copper C,C,... [--copper-bars N] [--copper-height ROWS]  (raster bars)
//   format:    --format rgba|rgb0|indexed|bmp  (rgb0: rgba with the fourth byte 0, so that a
//              little-endian word is 0x00BBGGRR; indexed: one byte a pixel, index 0 transparent;
//              bmp: a bitmap resource, BITMAPINFOHEADER and 24-bit rows bottom-up;
//              bmp32: the same with 32-bit B, G, R, A rows, the form of icon resources)
//              --hotspot X,Y (bmp32: two little-endian WORDs first, the cursor form)
//              --palette FILE --palette-format rgb|amiga (3 bytes, or 2-byte 0x0RGB big-endian)
//              --max-colours N (indexed; default 256, colours beyond are mapped to the nearest)
//              --use-palette FILE (indexed: every colour is mapped to the nearest entry
//              from 1 on of this palette of 3-byte colours, entry 0 being transparent)
//   also:      --preview FILE.png
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "font_file.h"
#include "image_out.h"

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "remake-logogen: %s\n", what.c_str());
  return 1;
}

bool two_ints(const std::string& s, char sep, int& a, int& b) {
  std::string fmt = std::string("%d") + sep + "%d";
  return std::sscanf(s.c_str(), fmt.c_str(), &a, &b) == 2;
}

const char* style_stops(const std::string& style) {
  if (style == "chrome") return "FFFFFF,B8C8E8,5868A0,182050,A0B0E0,FFFFFF";
  if (style == "gold") return "FFFFC0,FFD040,B07010,603000,E0A020,FFF0A0";
  if (style == "rainbow") return "FF2020,FF9020,FFF020,20E040,2080FF,A040FF";
  if (style == "fire") return "FFFFA0,FFD000,FF6000,C01000,600000";
  if (style == "ice") return "FFFFFF,A0E0FF,40A0E0,1050A0,80D0FF";
  if (style == "copper") return "FFE0C0,E09060,904020,401000,C07040,FFD0A0";
  return nullptr;
}

struct Pixel {
  unsigned char r = 0, g = 0, b = 0, a = 0;
};

Rgb scaled(Rgb c, double f) {
  auto s = [f](int v) {
    double x = f >= 1.0 ? v + (255 - v) * (f - 1.0) : v * f;
    return (unsigned char)std::max(0.0, std::min(255.0, x + 0.5));
  };
  return Rgb{s(c.r), s(c.g), s(c.b)};
}

// Everything the command line asks for, the font shaped as it asks, and the
// placement the check works out.
struct Logo {
  std::string font_path, output, format = "rgba", palette_path, palette_format = "rgb", preview, use_palette_path;
  FontArt font;
  std::vector<std::string> lines;
  std::vector<Rgb> fill, copper;
  int width = 0, height = 0, at_x = -1, at_y = -1, pitch = 0, gap = 0, line_gap = 2, bands = 0;
  int outline_width = 1, shadow_dx = 2, shadow_dy = 2, copper_bars = 0, copper_height = 8;
  int max_colours = 256, hot_x = -1, hot_y = -1;
  bool fixed = false, bevel = false, has_outline = false, has_shadow = false, has_background = false;
  Rgb outline, shadow, background;
  // Placement.
  int text_w = 0, ox = 0, oy = 0;
  std::vector<int> line_w;
};

// A mistake to report; empty when there is none.
std::string why(const std::string& what) { return what; }

// Reading: the font first, then every option in order (--bold, --scale and
// --cell shape the font where they stand).
std::string read_options(const std::vector<std::string>& args, Logo& o) {
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--font") o.font_path = args[i + 1];
  if (o.font_path.empty()) return why("--font is required");
  std::string error;
  if (!font_load(o.font_path, o.font, error)) return why(error);
  parse_colour_list(style_stops("chrome"), o.fill);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--bold") { font_bold(o.font); continue; }
    if (a == "--thin") { font_thin(o.font); continue; }
    if (a == "--round") { font_round(o.font); continue; }
    if (a == "--hollow") { font_hollow(o.font, 0); continue; }
    if (a == "--fixed") { o.fixed = true; continue; }
    if (a == "--bevel") { o.bevel = true; continue; }
    if (i + 1 >= args.size()) return why("missing value after " + a);
    std::string v = args[++i];
    int x = 0, y = 0;
    if (a == "--font") {
    } else if (a == "--output") o.output = v;
    else if (a == "--text") o.lines.push_back(v);
    else if (a == "--scale") {
      if (two_ints(v, 'x', x, y)) font_scale(o.font, x, y);
      else if ((x = std::atoi(v.c_str())) > 0) font_scale(o.font, x, x);
      else return why("bad --scale " + v);
    } else if (a == "--cell") {
      if (!two_ints(v, 'x', x, y) || x < 1 || y < 1 || x > 512 || y > 512) return why("bad --cell " + v);
      font_resample(o.font, x, y);
    } else if (a == "--slant") {
      if ((x = std::atoi(v.c_str())) < 1) return why("bad --slant " + v);
      font_slant(o.font, x);
    } else if (a == "--cut") font_cut(o.font, std::atoi(v.c_str()));
    else if (a == "--gap") o.gap = std::atoi(v.c_str());
    else if (a == "--line-gap") o.line_gap = std::atoi(v.c_str());
    else if (a == "--size") {
      if (!two_ints(v, 'x', o.width, o.height) || o.width < 1 || o.height < 1 || o.width > 4096 || o.height > 4096)
        return why("bad --size " + v);
    } else if (a == "--at") {
      if (!two_ints(v, ',', o.at_x, o.at_y)) return why("bad --at " + v);
    } else if (a == "--pitch") o.pitch = std::atoi(v.c_str());
    else if (a == "--fill") {
      if (!parse_colour_list(v, o.fill)) return why("bad --fill " + v);
    } else if (a == "--style") {
      if (!style_stops(v)) return why("unknown style " + v);
      parse_colour_list(style_stops(v), o.fill);
    } else if (a == "--bands") o.bands = std::atoi(v.c_str());
    else if (a == "--outline") {
      if (!parse_colour(v, o.outline)) return why("bad --outline " + v);
      o.has_outline = true;
    } else if (a == "--outline-width") o.outline_width = std::max(1, std::atoi(v.c_str()));
    else if (a == "--shadow") {
      if (!parse_colour(v, o.shadow)) return why("bad --shadow " + v);
      o.has_shadow = true;
    } else if (a == "--shadow-offset") {
      if (!two_ints(v, ',', o.shadow_dx, o.shadow_dy)) return why("bad --shadow-offset " + v);
    } else if (a == "--background") {
      if (!parse_colour(v, o.background)) return why("bad --background " + v);
      o.has_background = true;
    } else if (a == "--copper") {
      if (!parse_colour_list(v, o.copper)) return why("bad --copper " + v);
      if (o.copper_bars == 0) o.copper_bars = 1;
    } else if (a == "--copper-bars") o.copper_bars = std::atoi(v.c_str());
    else if (a == "--copper-height") o.copper_height = std::max(1, std::atoi(v.c_str()));
    else if (a == "--format") o.format = v;
    else if (a == "--palette") o.palette_path = v;
    else if (a == "--palette-format") o.palette_format = v;
    else if (a == "--use-palette") o.use_palette_path = v;
    else if (a == "--max-colours") o.max_colours = std::max(1, std::min(255, std::atoi(v.c_str()) - 1)) + 1;
    else if (a == "--preview") o.preview = v;
    else if (a == "--hotspot") {
      if (!two_ints(v, ',', o.hot_x, o.hot_y) || o.hot_x < 0 || o.hot_y < 0 || o.hot_x > 65535 || o.hot_y > 65535)
        return why("bad --hotspot " + v);
    } else return why("unknown option " + a);
  }
  return "";
}

// Checking: what must be given, the glyphs the text needs, and the placement
// of the lettering with its outline and shadow on the canvas.
std::string check(Logo& o) {
  if (o.output.empty()) return why("--output is required");
  if (o.lines.empty()) return why("no --text given");
  if (o.format != "rgba" && o.format != "rgb0" && o.format != "indexed" && o.format != "bmp" && o.format != "bmp32")
    return why("unknown format " + o.format);

  // lettering mask
  o.text_w = 0;
  o.line_w.clear();
  for (const std::string& line : o.lines) {
    int w = 0;
    for (char c : line) {
      if (!o.font.glyphs[(unsigned char)c].present) return why(o.font_path + ": no glyph for '" + std::string(1, c) + "'");
      w += (o.fixed ? o.font.width : glyph_advance(o.font, (unsigned char)c)) + o.gap;
    }
    o.line_w.push_back(w);
    o.text_w = std::max(o.text_w, w);
  }
  int text_h = (int)o.lines.size() * o.font.height + ((int)o.lines.size() - 1) * o.line_gap;
  int margin = (o.has_outline ? o.outline_width : 0);
  int extra_x = margin * 2 + (o.has_shadow ? std::abs(o.shadow_dx) : 0);
  int extra_y = margin * 2 + (o.has_shadow ? std::abs(o.shadow_dy) : 0);
  if (o.width == 0) {
    o.width = o.text_w + extra_x;
    o.height = text_h + extra_y;
  }
  if (o.pitch == 0) o.pitch = o.width;
  if (o.pitch < o.width) return why("--pitch below the width");
  o.ox = o.at_x >= 0 ? o.at_x : (o.width - o.text_w - extra_x) / 2 + margin + (o.shadow_dx < 0 && o.has_shadow ? -o.shadow_dx : 0);
  o.oy = o.at_y >= 0 ? o.at_y : (o.height - text_h - extra_y) / 2 + margin + (o.shadow_dy < 0 && o.has_shadow ? -o.shadow_dy : 0);

  return "";
}

// Drawing: the lettering's mask, the outline ring and the shadow, the body's
// gradient and bevel, and the ground with its raster bars.
std::vector<Pixel> draw(const Logo& o) {
  const int width = o.width, height = o.height;
  std::vector<unsigned char> body((size_t)width * height, 0);
  std::vector<int> row_in_line((size_t)height, -1);
  for (size_t l = 0; l < o.lines.size(); ++l) {
    int x = o.ox + (o.text_w - o.line_w[l]) / 2;
    int y0 = o.oy + (int)l * (o.font.height + o.line_gap);
    for (int y = 0; y < o.font.height; ++y)
      if (y0 + y >= 0 && y0 + y < height) row_in_line[(size_t)(y0 + y)] = y;
    for (char c : o.lines[l]) {
      const GlyphArt& g = o.font.glyphs[(unsigned char)c];
      for (int y = 0; y < g.height; ++y)
        for (int gx = 0; gx < g.width; ++gx) {
          int px = x + gx, py = y0 + y;
          if (g.at(gx, y) && px >= 0 && py >= 0 && px < width && py < height) body[(size_t)py * width + px] = 1;
        }
      x += (o.fixed ? o.font.width : glyph_advance(o.font, (unsigned char)c)) + o.gap;
    }
  }
  auto is_body = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && body[(size_t)y * width + x];
  };

  // the outline ring, then the shadow of lettering and ring together
  std::vector<unsigned char> ring((size_t)width * height, 0);
  if (o.has_outline)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        bool near = false;
        for (int dy = -o.outline_width; dy <= o.outline_width && !near; ++dy)
          for (int dx = -o.outline_width; dx <= o.outline_width && !near; ++dx) near = is_body(x + dx, y + dy);
        ring[(size_t)y * width + x] = near && !is_body(x, y);
      }
  auto is_letter = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && (body[(size_t)y * width + x] || ring[(size_t)y * width + x]);
  };

  std::vector<Pixel> image((size_t)width * height);
  auto put = [&](int x, int y, Rgb c) { image[(size_t)y * width + x] = Pixel{c.r, c.g, c.b, 255}; };
  for (int y = 0; y < height; ++y) {
    Rgb ground = o.background;
    bool grounded = o.has_background;
    if (o.copper_bars > 0 && !o.copper.empty()) {
      int spacing = height / o.copper_bars;
      for (int k = 0; k < o.copper_bars; ++k) {
        int top = spacing * k + (spacing - o.copper_height) / 2;
        if (y >= top && y < top + o.copper_height) {
          double t = o.copper_height > 1 ? (double)(y - top) / (o.copper_height - 1) : 0.5;
          ground = gradient_at(o.copper, 1.0 - std::abs(2.0 * t - 1.0));  // light in the middle
          grounded = true;
        }
      }
    }
    for (int x = 0; x < width; ++x) {
      if (is_body(x, y)) {
        int r = row_in_line[(size_t)y];
        double t = o.bands > 1 ? (double)(r % o.bands) / (o.bands - 1)
                             : (o.font.height > 1 ? (double)r / (o.font.height - 1) : 0.0);
        Rgb c = gradient_at(o.fill, t);
        if (o.bevel) {
          if (!is_body(x, y - 1) || !is_body(x - 1, y)) c = scaled(c, 1.5);
          else if (!is_body(x, y + 1) || !is_body(x + 1, y)) c = scaled(c, 0.55);
        }
        put(x, y, c);
      } else if (ring[(size_t)y * width + x]) {
        put(x, y, o.outline);
      } else if (o.has_shadow && is_letter(x - o.shadow_dx, y - o.shadow_dy)) {
        put(x, y, o.shadow);
      } else if (grounded) {
        put(x, y, ground);
      }
    }
  }

  return image;
}

// Writing: the picture in its format (and the palette), and the preview.
std::string write(const Logo& o, const std::vector<Pixel>& image) {
  const int width = o.width, height = o.height, pitch = o.pitch;
  // output
  std::vector<unsigned char> out;
  std::vector<unsigned char> preview_rgba((size_t)pitch * height * 4, 0);
  if (o.format == "rgba" || o.format == "rgb0") {
    out.assign((size_t)pitch * height * 4, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Pixel& p = image[(size_t)y * width + x];
        unsigned char* o = &out[4 * ((size_t)y * pitch + x)];
        o[0] = p.r, o[1] = p.g, o[2] = p.b, o[3] = p.a;
      }
    preview_rgba = out;
    if (o.format == "rgb0")
      for (size_t k = 3; k < out.size(); k += 4) out[k] = 0;
  } else if (o.format == "bmp" || o.format == "bmp32") {
    size_t bytes = o.format == "bmp" ? 3 : 4;
    size_t stride = ((size_t)width * bytes + 3) / 4 * 4;
    size_t head = o.hot_x >= 0 && bytes == 4 ? 4 : 0;
    out.assign(head + 40 + stride * height, 0);
    auto put32 = [&](size_t at, unsigned v) {
      for (int k = 0; k < 4; ++k) out[head + at + k] = (unsigned char)(v >> (8 * k));
    };
    if (head) {
      out[0] = (unsigned char)o.hot_x, out[1] = (unsigned char)(o.hot_x >> 8);
      out[2] = (unsigned char)o.hot_y, out[3] = (unsigned char)(o.hot_y >> 8);
    }
    put32(0, 40);
    put32(4, (unsigned)width);
    put32(8, (unsigned)height);
    out[head + 12] = 1;                         // planes
    out[head + 14] = (unsigned char)(8 * bytes);  // bits a pixel
    put32(20, (unsigned)(stride * height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Pixel& p = image[(size_t)y * width + x];
        unsigned char* o = &out[head + 40 + (size_t)(height - 1 - y) * stride + bytes * (size_t)x];
        o[0] = p.b, o[1] = p.g, o[2] = p.r;
        if (bytes == 4) o[3] = p.a;
        unsigned char* v = &preview_rgba[4 * ((size_t)y * pitch + x)];
        v[0] = p.r, v[1] = p.g, v[2] = p.b, v[3] = 255;
      }
  } else {
    std::map<unsigned, int> counts;
    auto key = [&](const Pixel& p) {
      if (o.palette_format == "amiga") return (unsigned)(p.r / 17) << 8 | (p.g / 17) << 4 | (p.b / 17);
      return (unsigned)p.r << 16 | p.g << 8 | p.b;
    };
    for (const Pixel& p : image)
      if (p.a) ++counts[key(p)];
    std::vector<std::pair<int, unsigned>> popular;
    for (auto& kv : counts) popular.push_back({-kv.second, kv.first});
    std::sort(popular.begin(), popular.end());
    if ((int)popular.size() > o.max_colours - 1) popular.resize((size_t)o.max_colours - 1);
    std::vector<Rgb> palette(1);  // 0: transparent
    if (!o.use_palette_path.empty()) {
      std::vector<unsigned char> given;
      if (!read_bytes(o.use_palette_path, given) || given.size() < 6 || given.size() % 3)
        return why("bad palette " + o.use_palette_path);
      palette.clear();
      for (size_t i = 0; i < given.size(); i += 3) palette.push_back(Rgb{given[i], given[i + 1], given[i + 2]});
      popular.clear();
    }
    for (auto& pc : popular) {
      unsigned k = pc.second;
      palette.push_back(o.palette_format == "amiga"
                            ? Rgb{(unsigned char)((k >> 8 & 15) * 17), (unsigned char)((k >> 4 & 15) * 17), (unsigned char)((k & 15) * 17)}
                            : Rgb{(unsigned char)(k >> 16), (unsigned char)(k >> 8), (unsigned char)k});
    }
    out.assign((size_t)pitch * height, 0);
    std::map<unsigned, int> index_of;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Pixel& p = image[(size_t)y * width + x];
        if (!p.a) continue;
        unsigned k = key(p);
        auto it = index_of.find(k);
        int best = 1;
        if (it != index_of.end()) {
          best = it->second;
        } else {
          long best_d = -1;
          for (size_t i = 1; i < palette.size(); ++i) {
            long dr = palette[i].r - p.r, dg = palette[i].g - p.g, db = palette[i].b - p.b;
            long d = dr * dr + dg * dg + db * db;
            if (best_d < 0 || d < best_d) best_d = d, best = (int)i;
          }
          index_of[k] = best;
        }
        out[(size_t)y * pitch + x] = (unsigned char)best;
        unsigned char* o = &preview_rgba[4 * ((size_t)y * pitch + x)];
        o[0] = palette[best].r, o[1] = palette[best].g, o[2] = palette[best].b, o[3] = 255;
      }
    if (!o.palette_path.empty()) {
      std::vector<unsigned char> pal;
      for (const Rgb& c : palette) {
        if (o.palette_format == "amiga") {
          pal.push_back((unsigned char)(c.r / 17));
          pal.push_back((unsigned char)((c.g / 17) << 4 | (c.b / 17)));
        } else {
          pal.push_back(c.r), pal.push_back(c.g), pal.push_back(c.b);
        }
      }
      if (!write_bytes(o.palette_path, pal)) return why("cannot write " + o.palette_path);
    }
  }
  if (!write_bytes(o.output, out)) return why("cannot write " + o.output);
  if (!o.preview.empty()) {
    for (size_t p = 0; p < preview_rgba.size(); p += 4)
      if (!preview_rgba[p + 3]) preview_rgba[p + 2] = 48, preview_rgba[p + 3] = 255;
    if (!write_png_rgba(o.preview, pitch, height, preview_rgba.data())) return why("cannot write " + o.preview);
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Logo logo;
  std::string error = read_options(args, logo);
  if (error.empty()) error = check(logo);
  if (error.empty()) error = write(logo, draw(logo));
  if (!error.empty()) return fail(error);
  return 0;
}
