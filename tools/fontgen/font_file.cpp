#include "font_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

int pixel_value(char c) {
  if (c == '.') return 0;
  if (c == '#') return 1;
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return 10 + c - 'a';
  return -1;
}

int glyph_code(const std::string& name) {
  if (name == "space") return ' ';
  if (name.size() == 1) return (unsigned char)name[0];
  if (name.size() > 2 && name[0] == 'U' && name[1] == '+') {
    char* end = nullptr;
    long v = std::strtol(name.c_str() + 2, &end, 16);
    if (*end == 0 && v >= 0 && v <= 255) return (int)v;
  }
  return -1;
}

template <typename F>
void each_glyph(FontArt& font, F f) {
  for (GlyphArt& g : font.glyphs)
    if (g.present) f(g);
}

GlyphArt blank(int w, int h) {
  GlyphArt g;
  g.present = true;
  g.width = w;
  g.height = h;
  g.pixels.assign((size_t)w * h, 0);
  return g;
}

}  // namespace

bool font_load(const std::string& path, FontArt& font, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot read";
    return false;
  }
  std::string line;
  int line_no = 0;
  int current = -1, row = 0;
  auto fail = [&](const std::string& what) {
    error = path + ":" + std::to_string(line_no) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (current >= 0 && row < font.height) {
      if ((int)line.size() != font.width) return fail("glyph row must have " + std::to_string(font.width) + " pixels");
      GlyphArt& g = font.glyphs[current];
      for (int x = 0; x < font.width; ++x) {
        int v = pixel_value(line[x]);
        if (v < 0) return fail(std::string("bad pixel '") + line[x] + "'");
        g.pixels[(size_t)row * font.width + x] = (unsigned char)v;
      }
      ++row;
      continue;
    }
    current = -1;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "cell") {
      words >> font.width >> font.height;
      if (font.width < 1 || font.height < 1 || font.width > 256 || font.height > 256)
        return fail("bad cell size");
    } else if (key == "spacing") {
      words >> font.spacing;
    } else if (key == "space") {
      words >> font.space_width;
    } else if (key == "glyph") {
      if (font.width == 0) return fail("glyph before cell");
      std::string name = line.size() > 6 ? line.substr(6) : "";
      int code = glyph_code(name);
      if (code < 0) return fail("bad glyph name '" + name + "'");
      if (font.glyphs[code].present) return fail("glyph '" + name + "' drawn twice");
      font.glyphs[code] = blank(font.width, font.height);
      current = code;
      row = 0;
    } else {
      return fail("unknown line '" + line + "'");
    }
  }
  if (current >= 0 && row < font.height) return fail("glyph cut short");
  if (font.width == 0) return fail("no cell size");
  return true;
}

bool charset_from_file(const std::string& path, std::string& charset, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read";
    return false;
  }
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  charset.clear();
  for (char c : all)
    if (c != '\n' && c != '\r') charset += c;
  return true;
}

std::string charset_from_ranges(const std::string& ranges) {
  std::string out;
  std::istringstream in(ranges);
  std::string part;
  while (std::getline(in, part, ',')) {
    int first = 0, last = 0;
    if (std::sscanf(part.c_str(), "%d-%d", &first, &last) == 2) {
      for (int c = first; c <= last && c < 256; ++c) out += (char)c;
    } else if (std::sscanf(part.c_str(), "%d", &first) == 1) {
      out += (char)first;
    }
  }
  return out;
}

void font_scale(FontArt& font, int sx, int sy) {
  if (sx < 1 || sy < 1) return;
  font_resample(font, font.width * sx, font.height * sy);
}

void font_resample(FontArt& font, int width, int height) {
  if (width < 1 || height < 1) return;
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = blank(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        out.pixels[(size_t)y * width + x] = g.at(x * g.width / width, y * g.height / height);
    g = out;
  });
  if (font.space_width >= 0) font.space_width = font.space_width * width / font.width;
  font.spacing = font.spacing * width / font.width;
  font.width = width;
  font.height = height;
}

void font_bold(FontArt& font) {
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = g;
    for (int y = 0; y < g.height; ++y)
      for (int x = 1; x < g.width; ++x)
        if (!g.at(x, y) && g.at(x - 1, y)) out.pixels[(size_t)y * g.width + x] = g.at(x - 1, y);
    g = out;
  });
}

void font_pad(FontArt& font, int left, int top, int right, int bottom) {
  int w = font.width + left + right, h = font.height + top + bottom;
  if (w < 1 || h < 1) return;
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = blank(w, h);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        int nx = x + left, ny = y + top;
        if (nx >= 0 && ny >= 0 && nx < w && ny < h) out.pixels[(size_t)ny * w + nx] = g.at(x, y);
      }
    g = out;
  });
  font.width = w;
  font.height = h;
}

void font_outline(FontArt& font, unsigned char value) {
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = g;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        if (g.at(x, y)) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) {
            int nx = x + dx, ny = y + dy;
            near = nx >= 0 && ny >= 0 && nx < g.width && ny < g.height && g.at(nx, ny);
          }
        if (near) out.pixels[(size_t)y * g.width + x] = value;
      }
    g = out;
  });
}

void font_shadow(FontArt& font, int dx, int dy, unsigned char value) {
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = g;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        int sx = x - dx, sy = y - dy;
        if (!g.at(x, y) && sx >= 0 && sy >= 0 && sx < g.width && sy < g.height && g.at(sx, sy))
          out.pixels[(size_t)y * g.width + x] = value;
      }
    g = out;
  });
}

void font_bevel(FontArt& font, unsigned char light, unsigned char dark) {
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = g;
    auto empty = [&](int x, int y) {
      return x < 0 || y < 0 || x >= g.width || y >= g.height || g.at(x, y) == 0;
    };
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        if (g.at(x, y) != 1) continue;
        unsigned char& p = out.pixels[(size_t)y * g.width + x];
        if (empty(x, y - 1) || empty(x - 1, y)) p = light;
        else if (empty(x, y + 1) || empty(x + 1, y)) p = dark;
      }
    g = out;
  });
}

namespace {

bool set_at(const GlyphArt& g, int x, int y) { return x >= 0 && y >= 0 && x < g.width && y < g.height && g.at(x, y); }

}  // namespace

void font_slant(FontArt& font, int step) {
  if (step < 1) return;
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = blank(g.width, g.height);
    for (int y = 0; y < g.height; ++y) {
      int shift = (g.height - 1 - y) / step;
      for (int x = 0; x + shift < g.width; ++x) out.pixels[(size_t)y * g.width + x + shift] = g.at(x, y);
    }
    g = out;
  });
}

void font_thin(FontArt& font) {
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = g;
    for (int y = 0; y < g.height; ++y)
      for (int x = 1; x < g.width; ++x)
        if (g.at(x, y) && g.at(x - 1, y) && !set_at(g, x + 1, y)) out.pixels[(size_t)y * g.width + x] = 0;
    g = out;
  });
}

void font_hollow(FontArt& font, unsigned char value) {
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = g;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (g.at(x, y) && set_at(g, x - 1, y) && set_at(g, x + 1, y) && set_at(g, x, y - 1) && set_at(g, x, y + 1))
          out.pixels[(size_t)y * g.width + x] = value;
    g = out;
  });
}

void font_scanlines(FontArt& font, unsigned char value) {
  each_glyph(font, [&](GlyphArt& g) {
    for (int y = 1; y < g.height; y += 2)
      for (int x = 0; x < g.width; ++x)
        if (g.at(x, y)) g.pixels[(size_t)y * g.width + x] = value;
  });
}

void font_cut(FontArt& font, int row) {
  each_glyph(font, [&](GlyphArt& g) {
    if (row < 0 || row >= g.height) return;
    for (int x = 0; x < g.width; ++x) g.pixels[(size_t)row * g.width + x] = 0;
  });
}

void font_round(FontArt& font) {
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = g;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        if (!g.at(x, y)) continue;
        bool up = set_at(g, x, y - 1), down = set_at(g, x, y + 1), left = set_at(g, x - 1, y),
             right = set_at(g, x + 1, y);
        // A corner: set neighbours on two sides that meet, none on the other two.
        if ((up + down + left + right) == 2 && up != down && left != right) out.pixels[(size_t)y * g.width + x] = 0;
      }
    g = out;
  });
}

void font_shift(FontArt& font, int dx, int dy) {
  each_glyph(font, [&](GlyphArt& g) {
    GlyphArt out = blank(g.width, g.height);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (set_at(g, x - dx, y - dy)) out.pixels[(size_t)y * g.width + x] = g.at(x - dx, y - dy);
    g = out;
  });
}

void font_checker(FontArt& font, unsigned char value) {
  each_glyph(font, [&](GlyphArt& g) {
    for (int y = 0; y < g.height; ++y)
      for (int x = (y + 1) % 2; x < g.width; x += 2)
        if (g.at(x, y)) g.pixels[(size_t)y * g.width + x] = value;
  });
}

int glyph_advance(const FontArt& font, int code) {
  const GlyphArt& g = font.glyphs[code & 255];
  int used = 0;
  if (g.present)
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        if (g.at(x, y) && x + 1 > used) used = x + 1;
  if (used == 0) return font.space_width >= 0 ? font.space_width : font.width / 2;
  return used + font.spacing;
}
