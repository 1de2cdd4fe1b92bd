// remake-logogen: title lettering from a .font, in the era's logo styles.
//
//   remake-logogen --font F.font --output OUT --text "TITLE" [--text "LINE 2"] [options]
//   lettering: --scale N[xM] --cell WxH --bold (font cells, as remake-fontgen)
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
//   format:    --format rgba|indexed|bmp  (indexed: one byte a pixel, index 0 transparent;
//              bmp: a bitmap resource, BITMAPINFOHEADER and 24-bit rows bottom-up;
//              bmp32: the same with 32-bit B, G, R, A rows, the form of icon resources)
//              --hotspot X,Y (bmp32: two little-endian WORDs first, the cursor form)
//              --palette FILE --palette-format rgb|amiga (3 bytes, or 2-byte 0x0RGB big-endian)
//              --max-colours N (indexed; default 256, colours beyond are mapped to the nearest)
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string font_path, output, format = "rgba", palette_path, palette_format = "rgb", preview;
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--font") font_path = args[i + 1];
  if (font_path.empty()) return fail("--font is required");
  FontArt font;
  std::string error;
  if (!font_load(font_path, font, error)) return fail(error);

  std::vector<std::string> lines;
  std::vector<Rgb> fill, copper;
  parse_colour_list(style_stops("chrome"), fill);
  int width = 0, height = 0, at_x = -1, at_y = -1, pitch = 0, gap = 0, line_gap = 2, bands = 0;
  int outline_width = 1, shadow_dx = 2, shadow_dy = 2, copper_bars = 0, copper_height = 8;
  int max_colours = 256, hot_x = -1, hot_y = -1;
  bool fixed = false, bevel = false, has_outline = false, has_shadow = false, has_background = false;
  Rgb outline, shadow, background;

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--bold") { font_bold(font); continue; }
    if (a == "--fixed") { fixed = true; continue; }
    if (a == "--bevel") { bevel = true; continue; }
    if (i + 1 >= args.size()) return fail("missing value after " + a);
    std::string v = args[++i];
    int x = 0, y = 0;
    if (a == "--font") {
    } else if (a == "--output") output = v;
    else if (a == "--text") lines.push_back(v);
    else if (a == "--scale") {
      if (two_ints(v, 'x', x, y)) font_scale(font, x, y);
      else if ((x = std::atoi(v.c_str())) > 0) font_scale(font, x, x);
      else return fail("bad --scale " + v);
    } else if (a == "--cell") {
      if (!two_ints(v, 'x', x, y) || x < 1 || y < 1 || x > 512 || y > 512) return fail("bad --cell " + v);
      font_resample(font, x, y);
    } else if (a == "--gap") gap = std::atoi(v.c_str());
    else if (a == "--line-gap") line_gap = std::atoi(v.c_str());
    else if (a == "--size") {
      if (!two_ints(v, 'x', width, height) || width < 1 || height < 1 || width > 4096 || height > 4096)
        return fail("bad --size " + v);
    } else if (a == "--at") {
      if (!two_ints(v, ',', at_x, at_y)) return fail("bad --at " + v);
    } else if (a == "--pitch") pitch = std::atoi(v.c_str());
    else if (a == "--fill") {
      if (!parse_colour_list(v, fill)) return fail("bad --fill " + v);
    } else if (a == "--style") {
      if (!style_stops(v)) return fail("unknown style " + v);
      parse_colour_list(style_stops(v), fill);
    } else if (a == "--bands") bands = std::atoi(v.c_str());
    else if (a == "--outline") {
      if (!parse_colour(v, outline)) return fail("bad --outline " + v);
      has_outline = true;
    } else if (a == "--outline-width") outline_width = std::max(1, std::atoi(v.c_str()));
    else if (a == "--shadow") {
      if (!parse_colour(v, shadow)) return fail("bad --shadow " + v);
      has_shadow = true;
    } else if (a == "--shadow-offset") {
      if (!two_ints(v, ',', shadow_dx, shadow_dy)) return fail("bad --shadow-offset " + v);
    } else if (a == "--background") {
      if (!parse_colour(v, background)) return fail("bad --background " + v);
      has_background = true;
    } else if (a == "--copper") {
      if (!parse_colour_list(v, copper)) return fail("bad --copper " + v);
      if (copper_bars == 0) copper_bars = 1;
    } else if (a == "--copper-bars") copper_bars = std::atoi(v.c_str());
    else if (a == "--copper-height") copper_height = std::max(1, std::atoi(v.c_str()));
    else if (a == "--format") format = v;
    else if (a == "--palette") palette_path = v;
    else if (a == "--palette-format") palette_format = v;
    else if (a == "--max-colours") max_colours = std::max(1, std::min(255, std::atoi(v.c_str()) - 1)) + 1;
    else if (a == "--preview") preview = v;
    else if (a == "--hotspot") {
      if (!two_ints(v, ',', hot_x, hot_y) || hot_x < 0 || hot_y < 0 || hot_x > 65535 || hot_y > 65535)
        return fail("bad --hotspot " + v);
    } else return fail("unknown option " + a);
  }
  if (output.empty()) return fail("--output is required");
  if (lines.empty()) return fail("no --text given");
  if (format != "rgba" && format != "indexed" && format != "bmp" && format != "bmp32")
    return fail("unknown format " + format);

  // lettering mask
  int text_w = 0;
  std::vector<int> line_w;
  for (const std::string& line : lines) {
    int w = 0;
    for (char c : line) {
      if (!font.glyphs[(unsigned char)c].present) return fail(font_path + ": no glyph for '" + std::string(1, c) + "'");
      w += (fixed ? font.width : glyph_advance(font, (unsigned char)c)) + gap;
    }
    line_w.push_back(w);
    text_w = std::max(text_w, w);
  }
  int text_h = (int)lines.size() * font.height + ((int)lines.size() - 1) * line_gap;
  int margin = (has_outline ? outline_width : 0);
  int extra_x = margin * 2 + (has_shadow ? std::abs(shadow_dx) : 0);
  int extra_y = margin * 2 + (has_shadow ? std::abs(shadow_dy) : 0);
  if (width == 0) {
    width = text_w + extra_x;
    height = text_h + extra_y;
  }
  if (pitch == 0) pitch = width;
  if (pitch < width) return fail("--pitch below the width");
  int ox = at_x >= 0 ? at_x : (width - text_w - extra_x) / 2 + margin + (shadow_dx < 0 && has_shadow ? -shadow_dx : 0);
  int oy = at_y >= 0 ? at_y : (height - text_h - extra_y) / 2 + margin + (shadow_dy < 0 && has_shadow ? -shadow_dy : 0);

  std::vector<unsigned char> body((size_t)width * height, 0);
  std::vector<int> row_in_line((size_t)height, -1);
  for (size_t l = 0; l < lines.size(); ++l) {
    int x = ox + (text_w - line_w[l]) / 2;
    int y0 = oy + (int)l * (font.height + line_gap);
    for (int y = 0; y < font.height; ++y)
      if (y0 + y >= 0 && y0 + y < height) row_in_line[(size_t)(y0 + y)] = y;
    for (char c : lines[l]) {
      const GlyphArt& g = font.glyphs[(unsigned char)c];
      for (int y = 0; y < g.height; ++y)
        for (int gx = 0; gx < g.width; ++gx) {
          int px = x + gx, py = y0 + y;
          if (g.at(gx, y) && px >= 0 && py >= 0 && px < width && py < height) body[(size_t)py * width + px] = 1;
        }
      x += (fixed ? font.width : glyph_advance(font, (unsigned char)c)) + gap;
    }
  }
  auto is_body = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && body[(size_t)y * width + x];
  };

  // the outline ring, then the shadow of lettering and ring together
  std::vector<unsigned char> ring((size_t)width * height, 0);
  if (has_outline)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        bool near = false;
        for (int dy = -outline_width; dy <= outline_width && !near; ++dy)
          for (int dx = -outline_width; dx <= outline_width && !near; ++dx) near = is_body(x + dx, y + dy);
        ring[(size_t)y * width + x] = near && !is_body(x, y);
      }
  auto is_letter = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && (body[(size_t)y * width + x] || ring[(size_t)y * width + x]);
  };

  std::vector<Pixel> image((size_t)width * height);
  auto put = [&](int x, int y, Rgb c) { image[(size_t)y * width + x] = Pixel{c.r, c.g, c.b, 255}; };
  for (int y = 0; y < height; ++y) {
    Rgb ground = background;
    bool grounded = has_background;
    if (copper_bars > 0 && !copper.empty()) {
      int spacing = height / copper_bars;
      for (int k = 0; k < copper_bars; ++k) {
        int top = spacing * k + (spacing - copper_height) / 2;
        if (y >= top && y < top + copper_height) {
          double t = copper_height > 1 ? (double)(y - top) / (copper_height - 1) : 0.5;
          ground = gradient_at(copper, 1.0 - std::abs(2.0 * t - 1.0));  // light in the middle
          grounded = true;
        }
      }
    }
    for (int x = 0; x < width; ++x) {
      if (is_body(x, y)) {
        int r = row_in_line[(size_t)y];
        double t = bands > 1 ? (double)(r % bands) / (bands - 1)
                             : (font.height > 1 ? (double)r / (font.height - 1) : 0.0);
        Rgb c = gradient_at(fill, t);
        if (bevel) {
          if (!is_body(x, y - 1) || !is_body(x - 1, y)) c = scaled(c, 1.5);
          else if (!is_body(x, y + 1) || !is_body(x + 1, y)) c = scaled(c, 0.55);
        }
        put(x, y, c);
      } else if (ring[(size_t)y * width + x]) {
        put(x, y, outline);
      } else if (has_shadow && is_letter(x - shadow_dx, y - shadow_dy)) {
        put(x, y, shadow);
      } else if (grounded) {
        put(x, y, ground);
      }
    }
  }

  // output
  std::vector<unsigned char> out;
  std::vector<unsigned char> preview_rgba((size_t)pitch * height * 4, 0);
  if (format == "rgba") {
    out.assign((size_t)pitch * height * 4, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Pixel& p = image[(size_t)y * width + x];
        unsigned char* o = &out[4 * ((size_t)y * pitch + x)];
        o[0] = p.r, o[1] = p.g, o[2] = p.b, o[3] = p.a;
      }
    preview_rgba = out;
  } else if (format == "bmp" || format == "bmp32") {
    size_t bytes = format == "bmp" ? 3 : 4;
    size_t stride = ((size_t)width * bytes + 3) / 4 * 4;
    size_t head = hot_x >= 0 && bytes == 4 ? 4 : 0;
    out.assign(head + 40 + stride * height, 0);
    auto put32 = [&](size_t at, unsigned v) {
      for (int k = 0; k < 4; ++k) out[head + at + k] = (unsigned char)(v >> (8 * k));
    };
    if (head) {
      out[0] = (unsigned char)hot_x, out[1] = (unsigned char)(hot_x >> 8);
      out[2] = (unsigned char)hot_y, out[3] = (unsigned char)(hot_y >> 8);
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
      if (palette_format == "amiga") return (unsigned)(p.r / 17) << 8 | (p.g / 17) << 4 | (p.b / 17);
      return (unsigned)p.r << 16 | p.g << 8 | p.b;
    };
    for (const Pixel& p : image)
      if (p.a) ++counts[key(p)];
    std::vector<std::pair<int, unsigned>> popular;
    for (auto& kv : counts) popular.push_back({-kv.second, kv.first});
    std::sort(popular.begin(), popular.end());
    if ((int)popular.size() > max_colours - 1) popular.resize((size_t)max_colours - 1);
    std::vector<Rgb> palette(1);  // 0: transparent
    for (auto& pc : popular) {
      unsigned k = pc.second;
      palette.push_back(palette_format == "amiga"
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
    if (!palette_path.empty()) {
      std::vector<unsigned char> pal;
      for (const Rgb& c : palette) {
        if (palette_format == "amiga") {
          pal.push_back((unsigned char)(c.r / 17));
          pal.push_back((unsigned char)((c.g / 17) << 4 | (c.b / 17)));
        } else {
          pal.push_back(c.r), pal.push_back(c.g), pal.push_back(c.b);
        }
      }
      if (!write_bytes(palette_path, pal)) return fail("cannot write " + palette_path);
    }
  }
  if (!write_bytes(output, out)) return fail("cannot write " + output);
  if (!preview.empty()) {
    for (size_t p = 0; p < preview_rgba.size(); p += 4)
      if (!preview_rgba[p + 3]) preview_rgba[p + 2] = 48, preview_rgba[p + 3] = 255;
    if (!write_png_rgba(preview, pitch, height, preview_rgba.data())) return fail("cannot write " + preview);
  }
  return 0;
}
