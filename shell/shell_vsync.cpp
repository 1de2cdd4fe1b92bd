// Swap control through WGL_EXT_swap_control when the driver offers it.
#include <cstring>

#include "shell_internal.h"
#include "wgl.h"

// Finds wglSwapIntervalEXT on demand, keeps the pointer in shell_state for later calls and passes
// the interval on; without a current context or the extension, nothing changes.
void shell_set_vsync(int interval) {
  if (!shell_state.swap_interval_fn) {
    const char* extensions = (const char*)glGetString(GL_EXTENSIONS);
    if (!extensions || !strstr(extensions, "WGL_EXT_swap_control")) return;
    shell_state.swap_interval_fn = (PFNWGLSWAPINTERVALEXTPROC)(void (*)(void))wglGetProcAddress("wglSwapIntervalEXT");
    if (!shell_state.swap_interval_fn) return;
  }
  shell_state.swap_interval_fn(interval);
}
