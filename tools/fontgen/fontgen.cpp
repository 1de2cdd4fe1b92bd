// remake-fontgen: a title's font data from a .font file.
//
//   remake-fontgen --font F.font --output OUT [options]
//   glyphs:    --charset TEXT | --charset-file FILE | --charset-range 32-90,...
//              (glyph i of the output is character i of the charset)
//   cells:     --scale N[xM] --cell WxH --bold --pad N|L,T,R,B --outline V
//              --shadow DX,DY,V --bevel LIGHT,DARK   (applied in the order given)
//   styles:    --slant STEP --thin --hollow V --scanlines V --cut ROW --round
//              --shift DX,DY --checker V             (the cell stays; see font_file.h)
//              --map FROM=TO,...                     (colour index changes)
//   layout:    --layout glyphs|strip|sheet:COLUMNS|prop|rotations:N   (glyphs: glyph n at byte n x w x h)
//              --glyph-widths W,W,...                (prop: one strip row, glyph n W[n] columns wide
//                                                     from the sum of the widths before it; its art
//                                                     centred in them, narrowed when wider than W - 2;
//                                                     rotations: glyph n in row n, its N turns by
//                                                     360/N degrees counter-clockwise side by side)
//              --pitch PIXELS                        (row length of the output, >= the layout)
//   format:    --format index|bits|rgba|rgb0         (bits: MSB first, rows padded to bytes;
//                                                     rgb0: as rgba with the fourth byte 0, so that
//                                                     a little-endian word is 0x00BBGGRR)
//              --colours I=RRGGBB,...  --gradient C,C,...  (rgba: index 1 shaded by cell row)
//   also:      --widths FILE (one byte a glyph)  --preview FILE.png
//              --blank-missing (characters the font has no glyph for get an empty cell)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "font_file.h"
#include "image_out.h"

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "remake-fontgen: %s\n", what.c_str());
  return 1;
}

bool two_ints(const std::string& s, char sep, int& a, int& b) {
  std::string fmt = std::string("%d") + sep + "%d";
  return std::sscanf(s.c_str(), fmt.c_str(), &a, &b) == 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string font_path, output, charset, layout = "glyphs", format = "index", widths_path, preview;
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--font") font_path = args[i + 1];
  if (font_path.empty()) return fail("--font is required");
  FontArt font;
  std::string error;
  if (!font_load(font_path, font, error)) return fail(error);

  int pitch = 0;
  bool blank_missing = false;
  std::vector<int> glyph_widths;
  std::vector<Rgb> colours(36);
  for (int i = 1; i < 36; ++i) colours[i] = Rgb{255, 255, 255};
  std::vector<Rgb> gradient;
  int remap[256];
  for (int i = 0; i < 256; ++i) remap[i] = i;

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool has = i + 1 < args.size();
    std::string v = has ? args[i + 1] : "";
    int x = 0, y = 0, z = 0, w = 0;
    if (a == "--bold") {
      font_bold(font);
      continue;
    }
    if (a == "--blank-missing") {
      blank_missing = true;
      continue;
    }
    if (a == "--thin" || a == "--round") {
      (a == "--thin" ? font_thin : font_round)(font);
      continue;
    }
    if (!has) return fail("missing value after " + a);
    ++i;
    if (a == "--font") {
    } else if (a == "--output") output = v;
    else if (a == "--charset") charset = v;
    else if (a == "--charset-file") {
      if (!charset_from_file(v, charset, error)) return fail(error);
    } else if (a == "--charset-range") charset = charset_from_ranges(v);
    else if (a == "--scale") {
      if (two_ints(v, 'x', x, y)) font_scale(font, x, y);
      else if ((x = std::atoi(v.c_str())) > 0) font_scale(font, x, x);
      else return fail("bad --scale " + v);
    } else if (a == "--cell") {
      if (!two_ints(v, 'x', x, y) || x < 1 || y < 1 || x > 512 || y > 512) return fail("bad --cell " + v);
      font_resample(font, x, y);
    } else if (a == "--pad") {
      if (std::sscanf(v.c_str(), "%d,%d,%d,%d", &x, &y, &z, &w) == 4) font_pad(font, x, y, z, w);
      else if ((x = std::atoi(v.c_str())) > 0) font_pad(font, x, x, x, x);
      else return fail("bad --pad " + v);
    } else if (a == "--outline") font_outline(font, (unsigned char)std::atoi(v.c_str()));
    else if (a == "--shadow") {
      if (std::sscanf(v.c_str(), "%d,%d,%d", &x, &y, &z) != 3) return fail("bad --shadow " + v);
      font_shadow(font, x, y, (unsigned char)z);
    } else if (a == "--bevel") {
      if (!two_ints(v, ',', x, y)) return fail("bad --bevel " + v);
      font_bevel(font, (unsigned char)x, (unsigned char)y);
    } else if (a == "--slant") {
      if ((x = std::atoi(v.c_str())) < 1) return fail("bad --slant " + v);
      font_slant(font, x);
    } else if (a == "--hollow") font_hollow(font, (unsigned char)std::atoi(v.c_str()));
    else if (a == "--scanlines") font_scanlines(font, (unsigned char)std::atoi(v.c_str()));
    else if (a == "--checker") font_checker(font, (unsigned char)std::atoi(v.c_str()));
    else if (a == "--cut") font_cut(font, std::atoi(v.c_str()));
    else if (a == "--shift") {
      if (!two_ints(v, ',', x, y)) return fail("bad --shift " + v);
      font_shift(font, x, y);
    } else if (a == "--map") {
      std::istringstream in(v);
      std::string part;
      while (std::getline(in, part, ','))
        if (two_ints(part, '=', x, y) && x >= 0 && x < 256) remap[x] = y & 255;
        else return fail("bad --map " + part);
    } else if (a == "--layout") layout = v;
    else if (a == "--pitch") pitch = std::atoi(v.c_str());
    else if (a == "--format") format = v;
    else if (a == "--colours") {
      std::istringstream in(v);
      std::string part;
      while (std::getline(in, part, ',')) {
        size_t eq = part.find('=');
        int index = eq == std::string::npos ? -1 : std::atoi(part.substr(0, eq).c_str());
        Rgb c;
        if (index < 0 || index >= 36 || !parse_colour(part.substr(eq + 1), c)) return fail("bad --colours " + part);
        colours[index] = c;
      }
    } else if (a == "--gradient") {
      if (!parse_colour_list(v, gradient)) return fail("bad --gradient " + v);
    } else if (a == "--widths") widths_path = v;
    else if (a == "--glyph-widths") {
      std::stringstream list(v);
      std::string part;
      while (std::getline(list, part, ',')) {
        char* end = nullptr;
        long n = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end || n < 0 || n > 512) return fail("bad --glyph-widths entry '" + part + "'");
        glyph_widths.push_back((int)n);
      }
    }
    else if (a == "--preview") preview = v;
    else return fail("unknown option " + a);
  }
  if (output.empty()) return fail("--output is required");
  if (charset.empty()) return fail("no charset given");
  for (char c : charset)
    if (!font.glyphs[(unsigned char)c].present && !blank_missing)
      return fail(font_path + ": no glyph for '" + std::string(1, c) + "' (code " +
                  std::to_string((unsigned char)c) + ")");

  // the layout as an index canvas
  int n = (int)charset.size(), cw = font.width, ch = font.height, columns = 1, turns = 0;
  const bool prop = layout == "prop";
  if (layout == "strip" || prop) columns = n;
  else if (layout.rfind("sheet:", 0) == 0) columns = std::atoi(layout.c_str() + 6);
  else if (layout.rfind("rotations:", 0) == 0) columns = turns = std::atoi(layout.c_str() + 10);
  else if (layout != "glyphs") return fail("unknown layout " + layout);
  if (columns < 1) return fail("bad layout " + layout);
  if (prop != !glyph_widths.empty()) return fail("--glyph-widths goes with --layout prop");
  if (prop && (int)glyph_widths.size() != n)
    return fail("--glyph-widths has " + std::to_string(glyph_widths.size()) + " widths for " + std::to_string(n) +
                " glyphs");
  // Left column of each glyph.
  std::vector<int> left(n + 1, 0);
  for (int i = 0; i < n; ++i) left[i + 1] = left[i] + (prop ? glyph_widths[i] : cw);
  int rows = turns ? n : (n + columns - 1) / columns;
  int width = prop ? left[n] : columns * cw, height = rows * ch;
  if (pitch == 0) pitch = width;
  if (pitch < width) return fail("--pitch below the layout's width " + std::to_string(width));
  std::vector<unsigned char> canvas((size_t)pitch * height, 0);
  std::vector<unsigned char> cell_row((size_t)pitch * height, 0);
  for (int i = 0; i < n && turns; ++i) {
    const GlyphArt& g = font.glyphs[(unsigned char)charset[i]];
    if (!g.present) continue;
    for (int k = 0; k < turns; ++k) {
      // Each cell pixel takes the glyph pixel that the turn brings to it
      // (nearest, about the cell's centre; y runs down the screen).
      const double a = 2.0 * 3.14159265358979323846 * k / turns, ca = std::cos(a), sa = std::sin(a);
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
          const double dx = x + 0.5 - cw / 2.0, dy = y + 0.5 - ch / 2.0;
          const int sx = (int)std::floor(dx * ca - dy * sa + cw / 2.0), sy = (int)std::floor(dx * sa + dy * ca + ch / 2.0);
          if (sx < 0 || sy < 0 || sx >= cw || sy >= ch) continue;
          canvas[(size_t)(i * ch + y) * pitch + k * cw + x] = (unsigned char)remap[g.at(sx, sy)];
          cell_row[(size_t)(i * ch + y) * pitch + k * cw + x] = (unsigned char)y;
        }
    }
  }
  for (int i = 0; i < n && !turns; ++i) {
    const GlyphArt& g = font.glyphs[(unsigned char)charset[i]];
    if (!g.present) continue;  // an empty cell
    int ox = prop ? left[i] : (i % columns) * cw, oy = prop ? 0 : (i / columns) * ch;
    // The columns of the cell that go out, and where: the whole cell, or for
    // a proportional glyph its used columns centred in its width.
    int from = 0, used = cw, out_w = cw;
    if (prop) {
      int first = cw, last = -1;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x)
          if (g.at(x, y)) first = std::min(first, x), last = std::max(last, x);
      if (last < 0) continue;
      from = first;
      used = last - first + 1;
      out_w = std::min(used, std::max(1, glyph_widths[i] - 2));
      if (glyph_widths[i] == 0) continue;
      ox += (glyph_widths[i] - out_w) / 2;
    }
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < out_w; ++x) {
        canvas[(size_t)(oy + y) * pitch + ox + x] = (unsigned char)remap[g.at(from + x * used / out_w, y)];
        cell_row[(size_t)(oy + y) * pitch + ox + x] = (unsigned char)y;
      }
  }

  std::vector<unsigned char> rgba((size_t)pitch * height * 4, 0);
  for (size_t p = 0; p < canvas.size(); ++p) {
    int index = canvas[p];
    if (index == 0) continue;
    Rgb c = index < 36 ? colours[index] : Rgb{255, 255, 255};
    if (index == 1 && !gradient.empty()) c = gradient_at(gradient, ch > 1 ? cell_row[p] / (double)(ch - 1) : 0);
    rgba[4 * p] = c.r;
    rgba[4 * p + 1] = c.g;
    rgba[4 * p + 2] = c.b;
    rgba[4 * p + 3] = 255;
  }

  std::vector<unsigned char> out;
  if (format == "index") {
    out = canvas;
  } else if (format == "rgba" || format == "rgb0") {
    out = rgba;
    if (format == "rgb0")
      for (size_t p = 3; p < out.size(); p += 4) out[p] = 0;
  } else if (format == "bits") {
    int row_bytes = (pitch + 7) / 8;
    out.assign((size_t)row_bytes * height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < pitch; ++x)
        if (canvas[(size_t)y * pitch + x]) out[(size_t)y * row_bytes + x / 8] |= (unsigned char)(0x80 >> (x % 8));
  } else {
    return fail("unknown format " + format);
  }
  if (!write_bytes(output, out)) return fail("cannot write " + output);
  if (!widths_path.empty()) {
    std::vector<unsigned char> widths;
    for (char c : charset) widths.push_back((unsigned char)glyph_advance(font, (unsigned char)c));
    if (!write_bytes(widths_path, widths)) return fail("cannot write " + widths_path);
  }
  if (!preview.empty()) {
    for (size_t p = 0; p < canvas.size(); ++p)
      if (canvas[p] == 0) rgba[4 * p + 2] = 64, rgba[4 * p + 3] = 255;  // dark blue ground
    if (!write_png_rgba(preview, pitch, height, rgba.data())) return fail("cannot write " + preview);
  }
  return 0;
}
