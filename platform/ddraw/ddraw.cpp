// DirectDraw stand-in: the object, surfaces in system memory, the clipper,
// and showing a surface on its window through the layer's OpenGL presenter.
#include "ddraw.h"

#include "ddraw_internal.h"
#include "user32.h"
#include "../window/window_internal.h"

#include <cstring>
#include <vector>

namespace {

DDPIXELFORMAT forced_format{};
bool format_forced = false;
unsigned refused_depths = 0;

DDPIXELFORMAT rgb_format(DWORD bits, DWORD r, DWORD g, DWORD b) {
  DDPIXELFORMAT f{};
  f.dwSize = sizeof f;
  f.dwFlags = DDPF_RGB;
  f.dwRGBBitCount = bits;
  f.dwRBitMask = r;
  f.dwGBitMask = g;
  f.dwBBitMask = b;
  return f;
}

DDPIXELFORMAT mode_format(int bits) {
  if (format_forced) return forced_format;
  if (bits == 16) return rgb_format(16, 0xF800, 0x7E0, 0x1F);
  return rgb_format((DWORD)bits, 0xFF0000, 0xFF00, 0xFF);
}

class Clipper;

class Surface final : public IDirectDrawSurface {
 public:
  Surface(DirectDrawState* owner, int width, int height, DDPIXELFORMAT format, DWORD caps)
      : owner_(owner), width_(width), height_(height), format_(format), caps_(caps) {
    bytes_ = (int)format.dwRGBBitCount / 8;
    pitch_ = (width * bytes_ + 3) & ~3;
    pixels_.assign((size_t)pitch_ * (size_t)height, 0);
  }
  ULONG Release() override {
    if (back_) back_->Release();
    back_ = nullptr;
    if (owner_->primary == this) owner_->primary = nullptr;
    delete this;
    return 0;
  }
  HRESULT GetAttachedSurface(DDSCAPS* caps, IDirectDrawSurface** surface) override {
    if (!caps || !surface) return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    if (!(caps->dwCaps & DDSCAPS_BACKBUFFER) || !back_) return DDERR_NOTFOUND;
    *surface = back_;
    return DD_OK;
  }
  HRESULT GetPixelFormat(DDPIXELFORMAT* format) override {
    if (!format) return DDERR_INVALIDPARAMS;
    *format = format_;
    return DD_OK;
  }
  HRESULT GetSurfaceDesc(DDSURFACEDESC* desc) override {
    if (!desc) return DDERR_INVALIDPARAMS;
    describe(desc);
    desc->lpSurface = nullptr;
    return DD_OK;
  }
  HRESULT Lock(RECT* rect, DDSURFACEDESC* desc, DWORD, HANDLE) override {
    if (!desc || rect) return DDERR_INVALIDPARAMS;
    if (locked_) return DDERR_SURFACEBUSY;
    locked_ = true;
    describe(desc);
    return DD_OK;
  }
  HRESULT Unlock(LPVOID) override {
    locked_ = false;
    return DD_OK;
  }
  HRESULT IsLost() override { return DD_OK; }
  HRESULT Restore() override { return DD_OK; }
  HRESULT Flip(IDirectDrawSurface*, DWORD) override {
    if (!back_) return DDERR_NOFLIPHW;
    std::swap(pixels_, back_->pixels_);
    return show(width_, height_) ? DD_OK : DDERR_GENERIC;
  }
  HRESULT Blt(RECT*, IDirectDrawSurface* source, RECT*, DWORD, DDBLTFX*) override;
  HRESULT SetClipper(IDirectDrawClipper* clipper) override;

  void attach_back(Surface* back) { back_ = back; }

 private:
  void describe(DDSURFACEDESC* desc) {
    std::memset(desc, 0, sizeof *desc);
    desc->dwSize = sizeof *desc;
    desc->dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
    desc->dwWidth = (DWORD)width_;
    desc->dwHeight = (DWORD)height_;
    desc->lPitch = pitch_;
    desc->lpSurface = pixels_.data();
    desc->ddpfPixelFormat = format_;
    desc->ddsCaps.dwCaps = caps_;
  }
  // Presents this surface's pixels (width x height of them) on the owner's window.
  bool show(int width, int height) {
    HWND window = clipper_window_ ? clipper_window_ : owner_->window;
    return ddraw_present(window, pixels_.data(), pitch_, format_, width, height);
  }

  DirectDrawState* owner_;
  int width_, height_, bytes_, pitch_;
  DDPIXELFORMAT format_;
  DWORD caps_;
  std::vector<unsigned char> pixels_;
  Surface* back_ = nullptr;
  bool locked_ = false;
  HWND clipper_window_ = nullptr;

  friend class Clipper;
};

class Clipper final : public IDirectDrawClipper {
 public:
  ULONG Release() override {
    delete this;
    return 0;
  }
  HRESULT SetHWnd(DWORD, HWND window) override {
    window_ = window;
    return DD_OK;
  }
  HRESULT GetHWnd(HWND* window) override {
    if (!window) return DDERR_INVALIDPARAMS;
    *window = window_;
    return DD_OK;
  }
  HWND window() const { return window_; }

 private:
  HWND window_ = nullptr;
};

HRESULT Surface::SetClipper(IDirectDrawClipper* clipper) {
  clipper_window_ = clipper ? static_cast<Clipper*>(clipper)->window() : nullptr;
  return DD_OK;
}

HRESULT Surface::Blt(RECT*, IDirectDrawSurface* source, RECT*, DWORD, DDBLTFX*) {
  Surface* s = static_cast<Surface*>(source);
  if (!s) return DDERR_INVALIDPARAMS;
  if (!(caps_ & DDSCAPS_PRIMARYSURFACE)) {
    // Between surfaces of one format and size: a plain copy.
    if (s->pixels_.size() != pixels_.size()) return DDERR_INVALIDPARAMS;
    pixels_ = s->pixels_;
    return DD_OK;
  }
  // Onto the windowed primary: the source fills the clipper window's client area.
  HWND window = clipper_window_ ? clipper_window_ : owner_->window;
  return ddraw_present(window, s->pixels_.data(), s->pitch_, s->format_, s->width_, s->height_) ? DD_OK
                                                                                                 : DDERR_GENERIC;
}

class DirectDraw final : public IDirectDraw {
 public:
  ULONG Release() override {
    ddraw_presenter_release(state_.window);
    delete this;
    return 0;
  }
  HRESULT SetCooperativeLevel(HWND window, DWORD flags) override {
    if (window && !win_from_handle(window)) return DDERR_INVALIDPARAMS;
    state_.window = window;
    state_.exclusive = (flags & DDSCL_EXCLUSIVE) && (flags & DDSCL_FULLSCREEN);
    return DD_OK;
  }
  HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bits) override {
    if (!state_.exclusive) return DDERR_NOEXCLUSIVEMODE;
    int index = bits == 16 ? 0 : bits == 24 ? 1 : bits == 32 ? 2 : -1;
    if (index < 0 || (refused_depths & (1u << index))) return DDERR_INVALIDMODE;
    if (!ddraw_take_mode(state_.window, (int)width, (int)height, (int)bits)) return DDERR_INVALIDMODE;
    state_.mode_width = (int)width;
    state_.mode_height = (int)height;
    state_.mode_bits = (int)bits;
    return DD_OK;
  }
  HRESULT RestoreDisplayMode() override {
    if (state_.mode_bits) ChangeDisplaySettingsA(nullptr, 0);
    state_.mode_bits = 0;
    return DD_OK;
  }
  HRESULT CreateSurface(DDSURFACEDESC* desc, IDirectDrawSurface** surface, void*) override {
    if (!desc || !surface) return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    DWORD caps = (desc->dwFlags & DDSD_CAPS) ? desc->ddsCaps.dwCaps : 0;
    int width = 0, height = 0;
    if (caps & DDSCAPS_PRIMARYSURFACE) {
      if (state_.primary) return DDERR_GENERIC;
      if (state_.mode_bits) {
        width = state_.mode_width;
        height = state_.mode_height;
      } else {
        RECT r{};
        if (!state_.window || !GetClientRect(state_.window, &r)) return DDERR_GENERIC;
        width = r.right;
        height = r.bottom;
      }
    } else {
      if (!(desc->dwFlags & DDSD_WIDTH) || !(desc->dwFlags & DDSD_HEIGHT)) return DDERR_INVALIDPARAMS;
      width = (int)desc->dwWidth;
      height = (int)desc->dwHeight;
    }
    if (width < 1 || height < 1 || width > 8192 || height > 8192) return DDERR_INVALIDPARAMS;
    DDPIXELFORMAT format = mode_format(state_.mode_bits ? state_.mode_bits : 32);
    if (!(caps & DDSCAPS_PRIMARYSURFACE) && state_.primary) state_.primary->GetPixelFormat(&format);
    Surface* s = new Surface(&state_, width, height, format, caps);
    if (caps & DDSCAPS_PRIMARYSURFACE) {
      bool chain = (caps & DDSCAPS_FLIP) && (caps & DDSCAPS_COMPLEX) && (desc->dwFlags & DDSD_BACKBUFFERCOUNT);
      if ((caps & DDSCAPS_FLIP) && !state_.exclusive) {
        delete s;
        return DDERR_NOEXCLUSIVEMODE;
      }
      // However many back buffers are asked for, one is kept: a flip shows it.
      if (chain && desc->dwBackBufferCount >= 1)
        s->attach_back(new Surface(&state_, width, height, format, DDSCAPS_BACKBUFFER | DDSCAPS_FLIP));
      state_.primary = s;
    }
    *surface = s;
    return DD_OK;
  }
  HRESULT CreateClipper(DWORD, IDirectDrawClipper** clipper, void*) override {
    if (!clipper) return DDERR_INVALIDPARAMS;
    *clipper = new Clipper();
    return DD_OK;
  }

 private:
  DirectDrawState state_;
};

HRESULT WINAPI direct_draw_create(void* guid, IDirectDraw** direct_draw, void*) {
  if (!direct_draw) return DDERR_INVALIDPARAMS;
  *direct_draw = nullptr;
  if (guid) return DDERR_INVALIDPARAMS;
  *direct_draw = new DirectDraw();
  return DD_OK;
}

}  // namespace

FARPROC ddraw_entry(LPCSTR name) {
  if (name && std::strcmp(name, "DirectDrawCreate") == 0)
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&direct_draw_create));
  return nullptr;
}

void ddraw_force_pixel_format(const DDPIXELFORMAT* format) {
  format_forced = format != nullptr;
  if (format) forced_format = *format;
}

void ddraw_refuse_depths(unsigned mask) { refused_depths = mask; }

namespace {
uint32_t spread(uint32_t value, uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!(mask & 1u)) {
    mask >>= 1;
    ++shift;
  }
  int bits = 0;
  while (mask & 1u) {
    mask >>= 1;
    ++bits;
  }
  uint32_t v = (value >> shift) & ((1u << bits) - 1u);
  return bits >= 8 ? (v >> (bits - 8)) & 0xFF : v << (8 - bits);
}
}  // namespace

uint32_t ddraw_decode_pixel(const DDPIXELFORMAT& format, const unsigned char* p) {
  uint32_t v = 0;
  int bytes = (int)format.dwRGBBitCount / 8;
  for (int i = 0; i < bytes && i < 4; ++i) v |= (uint32_t)p[i] << (8 * i);
  return spread(v, format.dwRBitMask) << 16 | spread(v, format.dwGBitMask) << 8 | spread(v, format.dwBBitMask);
}
