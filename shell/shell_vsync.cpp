// Swap control through WGL_EXT_swap_control when the driver offers it.
#include <cstring>

#include "shell.h"
#include "wgl.h"

static PFNWGLSWAPINTERVALEXTPROC swap_interval_fn = NULL;

void shell_set_vsync(int interval) {
  if (!swap_interval_fn) {
    const char* extensions = (const char*)glGetString(GL_EXTENSIONS);
    if (!extensions || !strstr(extensions, "WGL_EXT_swap_control")) return;
    swap_interval_fn = (PFNWGLSWAPINTERVALEXTPROC)(void (*)(void))wglGetProcAddress("wglSwapIntervalEXT");
    if (!swap_interval_fn) return;
  }
  swap_interval_fn(interval);
}
