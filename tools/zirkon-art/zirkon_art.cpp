// remake-zirkon-art: the pictures of the snake game, drawn by code.
//
//   remake-zirkon-art FONT8 FONT16 TEXTS OUTDIR
//
// FONT8 and FONT16 are glyph-art files (8x8 and 16x16 cells); TEXTS holds the
// lines of the option pictures, the panel captions and the logo as KEY=TEXT
// lines. Every picture is written as OUTDIR/NAME.png (RGBA, fully opaque).
#include "font_file.h"
#include "image_out.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width, height;
  std::vector<unsigned char> rgba;
  Picture(int w, int h) : width(w), height(h), rgba((size_t)w * h * 4, 0) {
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  }
  void set(int x, int y, unsigned rgb) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    unsigned char* p = &rgba[((size_t)y * width + x) * 4];
    p[0] = (unsigned char)(rgb >> 16);
    p[1] = (unsigned char)(rgb >> 8);
    p[2] = (unsigned char)rgb;
  }
  void fill(int x0, int y0, int x1, int y1, unsigned rgb) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) set(x, y, rgb);
  }
};

FontArt font8, font16;

// One glyph at (x, y) scaled by sx x sy, clipped to `clip` columns of the cell
// (0: the whole cell); the 16-pixel art is used where it has the glyph.
void glyph(Picture& p, int code, int x, int y, int scale, unsigned rgb, bool big, int clip_width = 0) {
  const FontArt& f = big && font16.glyphs[code].present ? font16 : font8;
  int s = (&f == &font8 && big) ? scale * 2 : scale;
  const GlyphArt& g = f.glyphs[code];
  if (!g.present) return;
  for (int gy = 0; gy < g.height; ++gy)
    for (int gx = 0; gx < g.width; ++gx) {
      if (!g.at(gx, gy)) continue;
      for (int j = 0; j < s; ++j)
        for (int i = 0; i < s; ++i) {
          int px = gx * s + i;
          if (clip_width && px >= clip_width) continue;
          p.set(x + px, y + gy * s + j, rgb);
        }
    }
}

// Text in 8x8 cells scaled by `scale`, one cell of 8 x scale a character.
void text(Picture& p, const std::string& t, int x, int y, int scale, unsigned rgb) {
  for (size_t i = 0; i < t.size(); ++i) glyph(p, (unsigned char)t[i], x + (int)i * 8 * scale, y, scale, rgb, false);
}

int centred(int width, const std::string& t, int scale) { return (width - (int)t.size() * 8 * scale) / 2; }

bool save(const std::string& dir, const std::string& name, const Picture& p) {
  if (write_png_rgba(dir + "/" + name + ".png", p.width, p.height, p.rgba.data())) return true;
  std::fprintf(stderr, "remake-zirkon-art: cannot write %s/%s.png\n", dir.c_str(), name.c_str());
  return false;
}

// The playfield colours the snake colours are chosen by.
const unsigned WALL = 0x420000, DEEP = 0x214573, MID = 0x42659C, LIGHT = 0x638ABD;

// The wall mask's blocks in playfield coordinates (x0, y0, x1, y1): the rim
// and two blocks clear of both start lines (rows 40 and 312).
const int BLOCKS[][4] = {{0, 0, 704, 8}, {0, 352, 704, 360}, {0, 0, 8, 360}, {696, 0, 704, 360},
                         {160, 120, 200, 240}, {504, 120, 544, 240}, {300, 170, 404, 190}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: remake-zirkon-art FONT8 FONT16 TEXTS OUTDIR\n");
    return 2;
  }
  std::string error;
  if (!font_load(argv[1], font8, error) || !font_load(argv[2], font16, error)) {
    std::fprintf(stderr, "remake-zirkon-art: %s\n", error.c_str());
    return 1;
  }
  std::map<std::string, std::string> texts;
  std::ifstream in(argv[3]);
  if (!in) {
    std::fprintf(stderr, "remake-zirkon-art: cannot read %s\n", argv[3]);
    return 1;
  }
  for (std::string line; std::getline(in, line);) {
    size_t eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    texts[line.substr(0, eq)] = line.substr(eq + 1);
  }
  std::string out = argv[4];
  bool ok = true;

  // Playfield: diagonal bands of the three blues, brick walls where the mask is set.
  Picture field(704, 360), mask(704, 360);
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 704; ++x) {
      int band = ((x + y) / 24) % 4;
      field.set(x, y, band == 0 ? DEEP : band == 1 || band == 3 ? MID : LIGHT);
    }
  for (const auto& b : BLOCKS) {
    mask.fill(b[0], b[1], b[2], b[3], 0xFFFFFF);
    for (int y = b[1]; y < b[3]; ++y)
      for (int x = b[0]; x < b[2]; ++x) field.set(x, y, (x % 8 == 0 || y % 4 == 0) ? 0x000000 : WALL);
  }
  ok &= save(out, "playfield", field) && save(out, "wallmask", mask);

  // Score panel: the four captions over the score columns.
  Picture panel(704, 62);
  text(panel, texts["panel_one"], 80, 8, 1, 0x9CB2DE);
  text(panel, texts["panel_best"], 272, 8, 1, 0xDEBA31);
  text(panel, texts["panel_two"], 448, 8, 1, 0x9CB2DE);
  text(panel, texts["panel_joins"], 238, 54, 1, 0x6B7B9C);
  panel.fill(0, 60, 704, 62, 0x214573);
  ok &= save(out, "panel", panel);

  // Title logo: two lines of the heavy capitals at four times their size.
  Picture logo(490, 192);
  const std::string top = texts["logo_top"], bottom = texts["logo_bottom"];
  for (int line = 0; line < 2; ++line) {
    const std::string& t = line == 0 ? top : bottom;
    int x0 = (490 - (int)t.size() * 64) / 2;
    for (int row = 0; row < 4; ++row) {
      unsigned shade[] = {0xDEBA31, 0xBD9A10, 0xAD8A00, 0x9C7500};
      for (size_t i = 0; i < t.size(); ++i) glyph(logo, (unsigned char)t[i], x0 + (int)i * 64, line * 96 + 16, 4, shade[line * 2 + row / 2], true);
    }
  }
  ok &= save(out, "logo", logo);

  // Glyph strips.
  const std::string digit_alphabet = "0123456789ADEGMPRSUV<> ";
  Picture digits(384, 16);
  for (size_t i = 0; i < digit_alphabet.size(); ++i)
    glyph(digits, (unsigned char)digit_alphabet[i], (int)i * 16, 0, 1, 0xFFFFFF, true);
  std::string text_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ:.,!?/-[]()&#";
  text_alphabet += (char)0xA8;
  text_alphabet += "0123456789+*=$;'%_<> @|{}";
  text_alphabet += (char)0xA3;
  text_alphabet += ' ';
  Picture text_font(1080, 10);
  for (size_t i = 0; i < text_alphabet.size(); ++i) {
    const GlyphArt& g = font8.glyphs[(unsigned char)text_alphabet[i]];
    if (!g.present) continue;
    for (int gy = 0; gy < g.height; ++gy)
      for (int gx = 0; gx < g.width; ++gx)
        if (g.at(gx, gy)) {
          text_font.set((int)i * 16 + gx * 2, gy + 1, 0xFFFFFF);
          text_font.set((int)i * 16 + gx * 2 + 1, gy + 1, 0xFFFFFF);
        }
  }
  const std::string scroll_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789()!?/:-^',. ";
  Picture scroll(1472, 50);
  int sx = 0;
  for (char c : scroll_alphabet) {
    int w = c == 'I' ? 20 : c == '1' ? 18 : c == '(' ? 20 : c == ')' ? 18 : c == '!' ? 12 : c == ':' ? 20 : 32;
    if (c == ' ') break;
    unsigned colours[] = {0xFFE08C, 0xE0A040, 0xC06820, 0x903010};
    Picture cell(32, 32);
    glyph(cell, (unsigned char)c, 0, 0, 2, 0xFFFFFF, true);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < w && x < 32; ++x)
        if (cell.rgba[((size_t)y * 32 + x) * 4]) scroll.set(sx + x, 9 + y, colours[y / 8]);
    sx += w;
  }
  ok &= save(out, "digitfont", digits) && save(out, "textfont", text_font) && save(out, "scrollfont", scroll);

  // Title screen lines, each plain and highlighted.
  struct Line {
    const char* name;
    int width, height;
  } lines[] = {{"opt_one", 546, 56}, {"opt_two", 546, 26}, {"opt_keyboard", 546, 26}, {"opt_joystick", 546, 26}};
  for (const Line& l : lines)
    for (int lit = 0; lit < 2; ++lit) {
      Picture p(l.width, l.height);
      std::string t = texts[l.name];
      text(p, t, centred(l.width, t, 2), l.height - 20, 2, lit ? 0xFFDE4A : 0x42659C);
      ok &= save(out, std::string(l.name) + (lit ? "_lit" : ""), p);
    }
  Picture keys(546, 44);
  text(keys, texts["keys_view"], centred(546, texts["keys_view"], 2), 4, 2, 0x9CB2DE);
  text(keys, texts["keys_save"], centred(546, texts["keys_save"], 2), 24, 2, 0x9CB2DE);
  Picture fire(180, 12);
  text(fire, texts["fire"], centred(180, texts["fire"], 1), 2, 1, 0xFFFFFF);
  ok &= save(out, "keys", keys) && save(out, "fire", fire);
  return ok ? 0 : 1;
}
