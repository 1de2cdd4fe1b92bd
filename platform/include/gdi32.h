// GDI: device-independent bitmaps and memory device contexts, kept in memory
// (no display device behind them). Only what the programs use is declared.
#pragma once
#include "win32_types.h"

#define BI_RGB 0
#define DIB_RGB_COLORS 0
#define CLR_INVALID 0xFFFFFFFFu
#define OBJ_BITMAP 7
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

typedef struct tagBITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;  // negative: rows top to bottom
  WORD biPlanes;
  WORD biBitCount;  // 8 (with colour table), 24 or 32
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;

#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
  WORD bfType;  // "BM"
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
} BITMAPFILEHEADER;
#pragma pack(pop)

typedef struct tagBITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
} BITMAP;

// A DIB section: pixels at *bits (rows of 4-byte multiples, bottom-up unless
// biHeight is negative, bytes B, G, R[, X]); colour table entries for 8 bits
// are read from bmiColors (biClrUsed of them, 256 when 0).
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits,
                         HANDLE section, DWORD offset);
HDC CreateCompatibleDC(HDC hdc);  // holds a 1 x 1 bitmap until another is selected
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);  // the previous bitmap, or null
COLORREF GetPixel(HDC hdc, int x, int y);        // 0x00BBGGRR, CLR_INVALID outside
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour);  // colour set, or CLR_INVALID
BOOL DeleteObject(HGDIOBJ object);  // a bitmap still selected goes when its DC goes
BOOL DeleteDC(HDC hdc);
int GetObjectA(HGDIOBJ object, int size, LPVOID out);  // BITMAP of a bitmap, LOGFONTA of a font

// Copies between device contexts: memory DCs, and the DC of a window (GetDC),
// whose pixels the window's dialog shows in place of the control's own face.
// Only SRCCOPY; sizes are scaled by nearest pixel; a negative size mirrors.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y,
                int src_width, int src_height, DWORD rop);
// A rectangle of a DIB (24 or 32 bits) onto the DC at (x, y): (src_x, src_y)
// is the rectangle's lower-left corner in a bottom-up DIB, its upper-left in a
// top-down one. `bits` holds the rows start_scan .. start_scan + lines - 1
// (counted as the DIB stores them); rows outside them are left alone.
// Returns the number of rows given, 0 on failure.
// A rectangle of the source DC onto the destination with a raster operation:
// SRCCOPY, SRCPAINT (or), SRCAND (and), SRCINVERT (exclusive or) on the
// 0x00RRGGBB values, BLACKNESS and WHITENESS without a source (src may be
// null). Parts outside either surface are left out. FALSE for other operations.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y, DWORD rop);
int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int src_x, int src_y,
                      UINT start_scan, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

// Text in the layer's own bold 5 x 7 font (cells 7 wide, lines 9 high with the
// ascent 7) on memory and window DCs; every DC starts with black text on an
// opaque white background.
#define TRANSPARENT 1
#define OPAQUE 2
typedef struct tagTEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
} TEXTMETRICA, *LPTEXTMETRICA;
COLORREF SetTextColor(HDC hdc, COLORREF colour);  // the previous colour
COLORREF SetBkColor(HDC hdc, COLORREF colour);
int SetBkMode(HDC hdc, int mode);
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length);
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size);
BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics);
COLORREF GetTextColor(HDC hdc);

// Fonts: records of their description. Text is always drawn in the layer's
// one bitmap font; of a font, the controls drawn by the layer take the
// underline. GetObjectA of a font gives its LOGFONTA.
#define LF_FACESIZE 32
typedef struct tagLOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *LPLOGFONTA;
HFONT CreateFontIndirectA(const LOGFONTA* font);
#define DEFAULT_GUI_FONT 17
HGDIOBJ GetStockObject(int object);  // DEFAULT_GUI_FONT only: the controls' font
