// WGL stand-in: pixel formats, OpenGL contexts on a window's device context and
// buffer swaps, over SDL2's OpenGL compatibility context (Mesa). Brings in the
// OpenGL 1.1 and GLU headers the scenes draw with.
#pragma once
#include "win32_types.h"
#include <GL/gl.h>
#include <GL/glu.h>

typedef struct tagPIXELFORMATDESCRIPTOR {
  WORD nSize;
  WORD nVersion;
  DWORD dwFlags;
  BYTE iPixelType;
  BYTE cColorBits;
  BYTE cRedBits;
  BYTE cRedShift;
  BYTE cGreenBits;
  BYTE cGreenShift;
  BYTE cBlueBits;
  BYTE cBlueShift;
  BYTE cAlphaBits;
  BYTE cAlphaShift;
  BYTE cAccumBits;
  BYTE cAccumRedBits;
  BYTE cAccumGreenBits;
  BYTE cAccumBlueBits;
  BYTE cAccumAlphaBits;
  BYTE cDepthBits;
  BYTE cStencilBits;
  BYTE cAuxBuffers;
  BYTE iLayerType;
  BYTE bReserved;
  DWORD dwLayerMask;
  DWORD dwVisibleMask;
  DWORD dwDamageMask;
} PIXELFORMATDESCRIPTOR, *LPPIXELFORMATDESCRIPTOR;
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "PIXELFORMATDESCRIPTOR is 40 bytes");

#define PFD_DOUBLEBUFFER 0x00000001u
#define PFD_DRAW_TO_WINDOW 0x00000004u
#define PFD_SUPPORT_OPENGL 0x00000020u
#define PFD_TYPE_RGBA 0
#define PFD_MAIN_PLANE 0

// A function address to cast to its own type (void (*)(void) casts without warnings).
typedef void(WINAPI* PROC)(void);

// Format 1 is the one double-buffered RGBA format with depth (and stencil) a
// window can have; ChoosePixelFormat returns 1 for a descriptor that asks for
// OpenGL drawing to a window, 0 otherwise.
int WINAPI ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor);
BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* descriptor);
int WINAPI DescribePixelFormat(HDC dc, int format, UINT bytes, LPPIXELFORMATDESCRIPTOR descriptor);

HGLRC WINAPI wglCreateContext(HDC dc);
// wglMakeCurrent(NULL, NULL) releases the current context.
BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC context);
BOOL WINAPI wglDeleteContext(HGLRC context);
HGLRC WINAPI wglGetCurrentContext(void);
// Knows "wglSwapIntervalEXT" and "wglGetSwapIntervalEXT"; other names go to the
// GL library's own lookup.
PROC WINAPI wglGetProcAddress(LPCSTR name);
typedef BOOL(WINAPI* PFNWGLSWAPINTERVALEXTPROC)(int interval);
typedef int(WINAPI* PFNWGLGETSWAPINTERVALEXTPROC)(void);

// Presents the back buffer. In automation mode it then advances the virtual
// clock by one frame and runs the scripted screenshots, input and close.
BOOL WINAPI SwapBuffers(HDC dc);

// glGetString as the programs see it: GL_EXTENSIONS also names
// WGL_EXT_swap_control when the context can set a swap interval.
const GLubyte* WINAPI wgl_get_string(GLenum name);
#define glGetString wgl_get_string
