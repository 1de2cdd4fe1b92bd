#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data_pipeline_tests_data.h"
#include "gdi32.h"
#include "gfx_decrunch.h"
#include "resources.h"
#include "user32.h"
#include "../../platform/window/window_internal.h"

namespace {

TEST(Pipeline, CheckedPageIsItsLinesJoinedWithAClosingNul) {
  ASSERT_EQ(PAGE_SIZE, 4u * 40u + 1u);
  EXPECT_EQ(page[PAGE_SIZE - 1], 0);
  EXPECT_EQ(std::string((const char*)page, 9), "GREETINGS");
  EXPECT_EQ(page[39], '~');
  EXPECT_EQ(page[40], 'E');
}

// Codes in braces become their bytes, outside the charset's rule.
TEST(Pipeline, CheckedTextWithControlCodes) {
  const unsigned char want[] = {'A', 'B', 1, 65, 'C', 8, 200, 0, 0};
  ASSERT_EQ(CODES_SIZE, sizeof want);
  EXPECT_EQ(0, memcmp(codes, want, sizeof want));
}

TEST(Pipeline, FontGlyphAfterGlyphWithWidths) {
  const unsigned n = 90 - 32 + 1;
  ASSERT_EQ(FONT8_SIZE, n * 64u);
  ASSERT_EQ(FONT8_WIDTHS_SIZE, n);
  const unsigned char* a = font8 + ('A' - 32) * 64;  // "..###..." on the top row
  const unsigned char top[8] = {0, 0, 1, 1, 1, 0, 0, 0};
  EXPECT_EQ(std::memcmp(a, top, 8), 0);
  EXPECT_EQ(font8_widths[0], 4);            // space
  EXPECT_EQ(font8_widths['I' - 32], 5 + 1);  // ".####..." and one column of spacing
  EXPECT_EQ(font8_widths['M' - 32], 7 + 1);
  // a 1-bit strip: 4 glyphs of 16 pixels, 8 bytes a row, 16 rows
  EXPECT_EQ(FONT16_BITS_SIZE, 8u * 16u);
}

// Leaning and thinned cells keep their size: --slant 4 moves the four top
// rows of an 8-row cell one column right (into the free eighth column);
// --thin takes the right end off every run of two or more pixels.
TEST(Pipeline, LeaningAndThinnedGlyphsKeepTheirCells) {
  ASSERT_EQ(FONT8_SLANT_SIZE, 2u * 64u);
  ASSERT_EQ(FONT8_THIN_SIZE, 2u * 64u);
  auto row = [](const unsigned char* glyph, int y) {
    std::string s;
    for (int x = 0; x < 8; ++x) s += glyph[y * 8 + x] ? '#' : '.';
    return s;
  };
  const unsigned char* a = font8_slant;
  EXPECT_EQ(row(a, 0), "...###..");
  EXPECT_EQ(row(a, 3), ".##...##");
  EXPECT_EQ(row(a, 4), "#######.");
  EXPECT_EQ(row(a, 6), "##...##.");
  EXPECT_EQ(row(font8_thin, 0), "..##....");
  EXPECT_EQ(row(font8_thin, 4), "######..");
  EXPECT_EQ(row(font8_thin + 64, 0), "#....#..");  // H: two-pixel verticals become one
}

// " IAM" at widths 4, 4, 12 and 20 in rows of 48 words: each glyph's used
// columns centred in its own columns (narrowed to the width less two), the
// eight columns past the glyphs empty, every set dot the word 0x000080FF.
TEST(Pipeline, ProportionalFontGlyphsAtTheirWidths) {
  const int pitch = 48, rows = 8, widths[4] = {4, 4, 12, 20};
  const char chars[4] = {' ', 'I', 'A', 'M'};
  ASSERT_EQ(FONT8_PROP_SIZE, (unsigned)(pitch * rows * 4));
  auto word = [&](int x, int y) {
    const unsigned char* p = font8_prop + 4 * (y * pitch + x);
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
  };
  int left = 0;
  for (int g = 0; g < 4; ++g) {
    // The glyph's used columns in the 8 x 8 font.
    const unsigned char* art = font8 + (chars[g] - 32) * 64;
    int first = 8, last = -1;
    for (int i = 0; i < 64; ++i)
      if (art[i]) first = std::min(first, i % 8), last = std::max(last, i % 8);
    int used = last < 0 ? 0 : last - first + 1, out = std::min(used, widths[g] - 2);
    int lo = 1 << 30, hi = -1, dots = 0;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < pitch; ++x) {
        uint32_t w = word(x, y);
        if (!w) continue;
        EXPECT_EQ(w, 0x000080FFu) << x << "," << y;
        if (x < left || x >= left + widths[g]) continue;
        ++dots;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    if (used == 0) {
      EXPECT_EQ(dots, 0) << chars[g];
    } else {
      EXPECT_EQ(lo - left, (widths[g] - out) / 2) << chars[g];
      EXPECT_EQ(hi - lo + 1, out) << chars[g];
    }
    left += widths[g];
  }
  for (int y = 0; y < rows; ++y)
    for (int x = 40; x < pitch; ++x) EXPECT_EQ(word(x, y), 0u);
}

TEST(Pipeline, LogosInTheirSizesAndPalettes) {
  ASSERT_EQ(LOGO_SIZE, 128u * 32u * 4u);
  int opaque = 0;
  for (unsigned i = 3; i < LOGO_SIZE; i += 4) opaque += logo[i] == 255;
  EXPECT_GT(opaque, 200);
  EXPECT_EQ(logo[3], 0);  // the corner stays transparent
  // indexed: at most 8 colours with index 0 transparent; the palette as 12-bit words
  ASSERT_GE(LOGO_PALETTE_SIZE, 4u);
  EXPECT_LE(LOGO_PALETTE_SIZE, 16u);
  unsigned colours = LOGO_PALETTE_SIZE / 2;
  for (unsigned i = 0; i < LOGO_INDEXED_SIZE; ++i) ASSERT_LT(logo_indexed[i], colours);
  // in a given palette (transparent, red, blue): the top reddish rows take 1,
  // the bottom bluish ones 2, nothing else
  int red = 0, blue = 0;
  for (unsigned i = 0; i < LOGO_GIVEN_SIZE; ++i) {
    ASSERT_LE(logo_given[i], 2);
    (logo_given[i] == 1 ? red : blue) += logo_given[i] != 0;
  }
  EXPECT_GT(red, 20);
  EXPECT_GT(blue, 20);
  EXPECT_NE(logo_given[LOGO_GIVEN_SIZE / 4], 2);
}

TEST(Pipeline, AmigaColourTableOfARasterBar) {
  ASSERT_EQ(BAR_SIZE, 9u * 2u);
  auto entry = [](int i) { return bar[2 * i] << 8 | bar[2 * i + 1]; };
  EXPECT_EQ(entry(0), 0x000);
  EXPECT_EQ(entry(4), 0xFFF);  // light in the middle
  EXPECT_EQ(entry(8), 0x000);
  EXPECT_EQ(entry(2), 0xF80);
  EXPECT_EQ(entry(1), entry(7));
}

TEST(Pipeline, PackedDataUnpacksToTheSource) {
  std::strcpy(gfx_packed_tag, "QZWB");
  int length = gfx_packed_length((const char*)packed_page, (int)PACKED_PAGE_SIZE);
  ASSERT_EQ(length, (int)PAGE_SIZE);
  std::vector<unsigned char> out((size_t)length);
  ASSERT_EQ(gfx_decrunch(packed_page, out.data(), (int)PACKED_PAGE_SIZE, length), 1);
  EXPECT_EQ(std::memcmp(out.data(), page, PAGE_SIZE), 0);
  std::strcpy(gfx_packed_tag, "PP20");
}

TEST(Pipeline, ASizedBlobUnpacksTheSameAndIsItsSize) {
  std::strcpy(gfx_packed_tag, "QZWB");
  ASSERT_EQ(PACKED_PAGE_SIZED_SIZE, 400u);
  const int length = gfx_packed_length((const char*)packed_page_sized, 400);
  ASSERT_EQ(length, (int)PAGE_SIZE);
  std::vector<unsigned char> out((size_t)length);
  ASSERT_EQ(gfx_decrunch(packed_page_sized, out.data(), 400, length), 1);
  EXPECT_EQ(std::memcmp(out.data(), page, PAGE_SIZE), 0);
  // The padding stands between the header and the stream: the blob's end is
  // the unsized blob's end.
  EXPECT_EQ(std::memcmp(packed_page_sized + 400 - (PACKED_PAGE_SIZE - 8), packed_page + 8, PACKED_PAGE_SIZE - 8), 0);
  std::strcpy(gfx_packed_tag, "PP20");
}

// Each glyph's row holds its 4 turns; a quarter turn counter-clockwise takes
// the pixel at (x, y) to (y, 7 - x) in an 8 x 8 cell.
TEST(Pipeline, RotationsLayoutTurnsEachGlyphCounterClockwise) {
  ASSERT_EQ(FONT8_TURNS_SIZE, 2u * 8u * 32u);
  const int pitch = 32;
  for (int g = 0; g < 2; g++) {
    auto at = [&](int turn, int x, int y) { return font8_turns[(g * 8 + y) * pitch + 8 * turn + x]; };
    int set = 0;
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        set += at(0, x, y) != 0;
        EXPECT_EQ(at(1, y, 7 - x), at(0, x, y)) << g << ": " << x << "," << y;
        EXPECT_EQ(at(2, 7 - x, 7 - y), at(0, x, y)) << g << ": " << x << "," << y;
      }
    EXPECT_GT(set, 6);
  }
  // 'L' and 'F' differ, and so do their turns.
  EXPECT_NE(std::memcmp(font8_turns, font8_turns + 8, 8), 0);
}

TEST(Pipeline, WritableTune) {
  unsigned char old = tune[0];
  tune[0] = 0x55;
  EXPECT_EQ(tune[0], 0x55);
  tune[0] = old;
  EXPECT_EQ(TUNE_SIZE, JINGLE_SIZE);
}

TEST(Pipeline, ResourcesByIdAndType) {
  HRSRC r = FindResourceA(nullptr, MAKEINTRESOURCEA(103), RT_BITMAP);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(SizeofResource(nullptr, r), PICTURE_SIZE);
  EXPECT_EQ(LockResource(LoadResource(nullptr, r)), (const void*)picture);
  EXPECT_EQ(FindResourceA(nullptr, "#103", RT_BITMAP), r);
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(104), RT_BITMAP), nullptr);
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(103), RT_ICON), nullptr);
  HRSRC wave = FindResourceA(nullptr, MAKEINTRESOURCEA(0x68), "wave");
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(LockResource(LoadResource(nullptr, wave)), (const void*)jingle);
}

// A resource by name: the icon PIPEICON, a 16 x 16 bitmap of 32 bits a pixel
// with alpha, found whatever the case of its name.
TEST(Pipeline, ResourcesByName) {
  HRSRC r = FindResourceA(nullptr, "PIPEICON", RT_ICON);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(FindResourceA(nullptr, "PipeIcon", RT_ICON), r);
  EXPECT_EQ(FindResourceA(nullptr, "PIPEICON", RT_BITMAP), nullptr);
  EXPECT_EQ(LockResource(LoadResource(nullptr, r)), (const void*)icon);
  BITMAPINFOHEADER h;
  ASSERT_GE(SizeofResource(nullptr, r), sizeof h + 16 * 16 * 4);
  std::memcpy(&h, icon, sizeof h);
  EXPECT_EQ(h.biWidth, 16);
  EXPECT_EQ(h.biHeight, 16);
  EXPECT_EQ(h.biBitCount, 32);
  EXPECT_EQ(icon[sizeof h + 3], 0xFF) << "opaque";
}

TEST(Pipeline, BitmapResourceAsADibSection) {
  HBITMAP bitmap = resources_load_bitmap(MAKEINTRESOURCEA(103));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info;
  ASSERT_EQ(GetObjectA(bitmap, sizeof info, &info), (int)sizeof info);
  EXPECT_EQ(info.bmWidth, 20);
  EXPECT_EQ(info.bmHeight, 9);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));  // ground
  int red = 0;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 20; ++x) red += GetPixel(dc, x, y) == RGB(255, 0, 0);
  EXPECT_GT(red, 20);  // the lettering
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  EXPECT_EQ(resources_load_bitmap(MAKEINTRESOURCEA(999)), nullptr);
}

// Dialog 100 from its resource: its controls made before WM_INITDIALOG at
// their places (2 x 2 pixels a dialog unit), with their ids, texts and
// styles. A resource cut inside its controls shows the box without them.
struct DialogSeen {
  int controls = 0;
  RECT link{}, ok{};
  char link_text[64] = {};
  LONG_PTR ok_style = 0;
  bool group_box = false;
};
DialogSeen dialog_seen;

INT_PTR CALLBACK look_at_dialog(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  DialogSeen& s = dialog_seen;
  s = DialogSeen{};
  HWND link = GetDlgItem(dialog, 1012), ok = GetDlgItem(dialog, 2);
  s.controls = (link ? 1 : 0) + (ok ? 1 : 0);
  if (link) {
    GetWindowRect(link, &s.link);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    s.link = RECT{s.link.left - origin.x, s.link.top - origin.y, s.link.right - origin.x, s.link.bottom - origin.y};
    std::snprintf(s.link_text, sizeof s.link_text, "%s", win_from_handle(link)->text.c_str());
  }
  if (ok) {
    GetWindowRect(ok, &s.ok);
    s.ok_style = GetWindowLongPtrA(ok, GWL_STYLE);
  }
  EndDialog(dialog, 7);
  return TRUE;
}

TEST(Pipeline, DialogResourceWithItsControls) {
  ASSERT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(100), nullptr, look_at_dialog, 0), 7);
  EXPECT_EQ(dialog_seen.controls, 2);
  EXPECT_EQ(dialog_seen.link.left, 10);
  EXPECT_EQ(dialog_seen.link.top, 20);
  EXPECT_EQ(dialog_seen.link.right - dialog_seen.link.left, 100);
  EXPECT_EQ(dialog_seen.link.bottom - dialog_seen.link.top, 12);
  EXPECT_STREQ(dialog_seen.link_text, "https://example.org/");
  EXPECT_EQ(dialog_seen.ok.right - dialog_seen.ok.left, 80);
  EXPECT_EQ(dialog_seen.ok_style & (BS_TYPEMASK | WS_TABSTOP | WS_CHILD | WS_VISIBLE),
            (LONG_PTR)(BS_DEFPUSHBUTTON | WS_TABSTOP | WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(101), nullptr, look_at_dialog, 0), -1) << "no such dialog";

  // The same resource cut in the middle of its last control.
  std::vector<unsigned char> cut(dialog, dialog + DIALOG_SIZE - 6);
  static ResourceEntry entry;
  entry = ResourceEntry{RT_DIALOG, MAKEINTRESOURCEA(102), cut.data(), (DWORD)cut.size()};
  resources_register(&entry, 1);
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(102), nullptr, look_at_dialog, 0), 7);
  EXPECT_EQ(dialog_seen.controls, 0);
}

}  // namespace
