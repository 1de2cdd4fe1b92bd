// The frame and the pictures: the 704 x 564 DIB section in its memory DC, the
// decoded pictures each in a DC of their own, and their release.
#include "snake.h"

#include "gfx_png.h"

#include <cstring>

uint32_t* snake_frame = nullptr;
HDC snake_frame_dc = nullptr;
const uint32_t* snake_field_pixels = nullptr;
const uint32_t* snake_wall_pixels = nullptr;
SnakePicture snake_pictures[PIC_COUNT];


namespace {

HBITMAP frame_bitmap = nullptr;
bool graphics_made = false;

const SnakeBlob& blob_of(int id) {
  switch (id) {
    case PIC_LOGO: return snake_data.logo;
    case PIC_FIELD: return snake_data.playfield;
    case PIC_WALL: return snake_data.wall_mask;
    case PIC_PANEL: return snake_data.panel;
    case PIC_TEXT_FONT: return snake_data.text_font;
    case PIC_DIGIT_FONT: return snake_data.digit_font;
    case PIC_SCROLL_FONT: return snake_data.scroll_font;
    case PIC_KEYS: return snake_data.keys;
    case PIC_FIRE: return snake_data.fire;
    default:
      return id < PIC_OPTION_LIT ? snake_data.option_plain[id - PIC_OPTION_PLAIN]
                                 : snake_data.option_lit[id - PIC_OPTION_LIT];
  }
}

void load_picture(HWND window, int id) {
  SnakePicture& p = snake_pictures[id];
  p = SnakePicture{};
  const SnakeBlob& b = blob_of(id);
  p.bitmap = gfx_load_png(window, b.data, (int)b.size);
  if (!p.bitmap) return;
  BITMAP info;
  if (GetObjectA(p.bitmap, sizeof info, &info) == 0 || info.bmBitsPixel != 32) {
    DeleteObject(p.bitmap);
    p.bitmap = nullptr;
    return;
  }
  p.dc = CreateCompatibleDC(nullptr);
  if (p.dc) SelectObject(p.dc, p.bitmap);
  p.width = info.bmWidth;
  p.height = info.bmHeight;
  p.pixels = static_cast<const uint32_t*>(info.bmBits);
}

}  // namespace

bool snake_init_graphics(HWND window) {
  if (graphics_made) return true;
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = SNAKE_FRAME_W;
  info.bmiHeader.biHeight = -SNAKE_FRAME_H;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  frame_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  snake_frame_dc = CreateCompatibleDC(nullptr);
  if (!frame_bitmap || !bits || !snake_frame_dc) {
    if (frame_bitmap) DeleteObject(frame_bitmap);
    if (snake_frame_dc) DeleteDC(snake_frame_dc);
    frame_bitmap = nullptr;
    snake_frame_dc = nullptr;
    return false;
  }
  SelectObject(snake_frame_dc, frame_bitmap);
  snake_frame = static_cast<uint32_t*>(bits);
  gfx_png_caption = "Zirkon Falls";
  for (int id = 0; id < PIC_COUNT; ++id) load_picture(window, id);
  // The playfield tests need both pictures at the field's size.
  const SnakePicture& field = snake_pictures[PIC_FIELD];
  const SnakePicture& wall = snake_pictures[PIC_WALL];
  snake_field_pixels = field.width == SNAKE_FRAME_W && field.height == SNAKE_FIELD_H ? field.pixels : nullptr;
  snake_wall_pixels = wall.width == SNAKE_FRAME_W && wall.height == SNAKE_FIELD_H ? wall.pixels : nullptr;
  snake_scroller_make();
  graphics_made = true;
  snake_screen_countdown = SNAKE_SCREEN_TICKS[snake_screen & 3];
  snake_fonts_init();
  snake_new_game();
  snake_load_high_scores();
  return true;
}

// Safe to call again: everything released is cleared.
void snake_release_graphics() {
  snake_free_snakes();
  if (!graphics_made) return;
  graphics_made = false;
  snake_scroller_release();
  for (SnakePicture& p : snake_pictures) {
    if (p.dc) DeleteDC(p.dc);
    if (p.bitmap) DeleteObject(p.bitmap);
    p = SnakePicture{};
  }
  snake_field_pixels = snake_wall_pixels = nullptr;
  if (snake_frame_dc) DeleteDC(snake_frame_dc);
  if (frame_bitmap) DeleteObject(frame_bitmap);
  snake_frame_dc = nullptr;
  frame_bitmap = nullptr;
  snake_frame = nullptr;
}
