// Scaled full screen: placement arithmetic and the framebuffer-object frame.
#include "present.h"

#include <SDL.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace {

// Turns a mode size and a target size into a centred rectangle, converts points and parts through
// that rectangle, and keeps an off-screen frame that is blitted into it. The arithmetic half
// touches no GL. The framebuffer half shares one table of entry points, filled on first use, and
// each of its functions does nothing, or reports failure, when that table is incomplete. A frame
// is created, bound for drawing, shown or read, then deleted, all with its context current.
// Creating, showing and reading put back the bindings they change.
int at_least_1(int v) { return v < 1 ? 1 : v; }

// Framebuffer-object entry points (GL 3.0 or ARB_framebuffer_object), looked
// up once; every GL on Linux hands out the same addresses for every context.
struct FramebufferCalls {
  PFNGLGENFRAMEBUFFERSPROC gen_framebuffers;
  PFNGLDELETEFRAMEBUFFERSPROC delete_framebuffers;
  PFNGLBINDFRAMEBUFFERPROC bind_framebuffer;
  PFNGLGENRENDERBUFFERSPROC gen_renderbuffers;
  PFNGLDELETERENDERBUFFERSPROC delete_renderbuffers;
  PFNGLBINDRENDERBUFFERPROC bind_renderbuffer;
  PFNGLRENDERBUFFERSTORAGEPROC renderbuffer_storage;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebuffer_renderbuffer;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC check_framebuffer_status;
  PFNGLBLITFRAMEBUFFERPROC blit_framebuffer;
  // loaded means the lookup was tried, present that it found all the entry points. A failed lookup
  // is therefore remembered and not repeated.
  bool loaded, present;
};
// Static storage starts this zeroed, so loaded is false before the first call.
FramebufferCalls gl;

template <typename F>
void look_up(F* f, const char* name) {
  *f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// The first call settles the answer for the rest of the run, so it must come once SDL has the GL
// library loaded.
bool have_framebuffers() {
  if (!gl.loaded) {
    gl.loaded = true;
    look_up(&gl.gen_framebuffers, "glGenFramebuffers");
    look_up(&gl.delete_framebuffers, "glDeleteFramebuffers");
    look_up(&gl.bind_framebuffer, "glBindFramebuffer");
    look_up(&gl.gen_renderbuffers, "glGenRenderbuffers");
    look_up(&gl.delete_renderbuffers, "glDeleteRenderbuffers");
    look_up(&gl.bind_renderbuffer, "glBindRenderbuffer");
    look_up(&gl.renderbuffer_storage, "glRenderbufferStorage");
    look_up(&gl.framebuffer_renderbuffer, "glFramebufferRenderbuffer");
    look_up(&gl.check_framebuffer_status, "glCheckFramebufferStatus");
    look_up(&gl.blit_framebuffer, "glBlitFramebuffer");
    // One missing entry point rules out the whole set, which lets callers use any pointer after
    // this single test.
    gl.present = gl.gen_framebuffers && gl.delete_framebuffers && gl.bind_framebuffer && gl.gen_renderbuffers &&
                 gl.delete_renderbuffers && gl.bind_renderbuffer && gl.renderbuffer_storage &&
                 gl.framebuffer_renderbuffer && gl.check_framebuffer_status && gl.blit_framebuffer;
  }
  return gl.present;
}

// Stencil wins over depth size: 32 depth bits with 8 stencil bits still give the packed 24/8
// format. Without stencil, 24 bits give 24 and 16 or fewer give 16. The caller picks the
// attachment point by comparing with the packed format.
GLenum depth_format(GLint depth_bits, GLint stencil_bits) {
  if (stencil_bits > 0) return GL_DEPTH24_STENCIL8;
  if (depth_bits > 24) return GL_DEPTH_COMPONENT32;
  if (depth_bits > 16) return GL_DEPTH_COMPONENT24;
  return GL_DEPTH_COMPONENT16;
}

}  // namespace

PresentPlace present_place(int mode_width, int mode_height, int target_width, int target_height) {
  long mw = at_least_1(mode_width), mh = at_least_1(mode_height);
  long tw = at_least_1(target_width), th = at_least_1(target_height);
  long w, h;
  // The smaller of the two whole quotients fits both ways. 640x480 on 1920x1080 gives min(3, 2) =
  // 2, so 1280x960 placed at (320, 60). Zero means the mode is larger than the target in some
  // direction.
  long whole = std::min(tw / mw, th / mh);
  if (whole >= 1) {
    w = mw * whole;
    h = mh * whole;
  } else if (tw * mh <= th * mw) {  // the width limits
    w = tw;
    h = std::max(1L, (mh * tw + mw / 2) / mw);
  } else {
    // The height limits: 800x600 on 640x400 gives h = 400 and w = (800 * 400 + 300) / 600 = 533,
    // at x = 53. Adding half the divisor rounds to nearest, and the floor of 1 keeps a very thin
    // picture visible.
    h = th;
    w = std::max(1L, (mw * th + mh / 2) / mh);
  }
  return PresentPlace{(int)((tw - w) / 2), (int)((th - h) / 2), (int)w, (int)h};
}

PresentPlace present_part(const PresentPlace& place, int mode_width, int mode_height, int x, int y, int width,
                          int height) {
  long mw = at_least_1(mode_width), mh = at_least_1(mode_height);
  auto tx = [&](long v) { return (int)(place.x + v * place.width / mw); };
  auto ty = [&](long v) { return (int)(place.y + v * place.height / mh); };
  // Both edges are converted and then subtracted, rather than scaling the size, so neighbouring
  // parts meet without a gap or overlap. With 800 columns shown on 533, columns 0-2 get a width of
  // 1 and columns 3-5 a width of 2, sharing one edge.
  int x0 = tx(x), y0 = ty(y), x1 = tx((long)x + width), y1 = ty((long)y + height);
  return PresentPlace{x0, y0, x1 - x0, y1 - y0};
}

// Converts in place. With 640x480 shown at x = 320, 1280 wide, a target x of 1599 gives 1279 * 640
// / 1280 = 639, while 319 gives -1, which is clamped to 0. The place's sizes are raised to 1
// because they are divisors here.
void present_to_mode(const PresentPlace& place, int mode_width, int mode_height, int* x, int* y) {
  long mw = at_least_1(mode_width), mh = at_least_1(mode_height);
  long pw = at_least_1(place.width), ph = at_least_1(place.height);
  long dx = (long)*x - place.x, dy = (long)*y - place.y;
  // Floor division, so that a point left of or above the picture stays outside it.
  long mx = dx >= 0 ? dx * mw / pw : -((-dx * mw + pw - 1) / pw);
  long my = dy >= 0 ? dy * mh / ph : -((-dy * mh + ph - 1) / ph);
  *x = (int)std::clamp(mx, 0L, mw - 1);
  *y = (int)std::clamp(my, 0L, mh - 1);
}

// Nothing is clamped, so a point off the mode's screen lands outside the picture. When the picture
// is scaled down, several mode points can share one target pixel, and converting back need not
// return the same point.
void present_to_target(const PresentPlace& place, int mode_width, int mode_height, int* x, int* y) {
  long mw = at_least_1(mode_width), mh = at_least_1(mode_height);
  *x = (int)(place.x + (long)*x * place.width / mw);
  *y = (int)(place.y + (long)*y * place.height / mh);
}

bool present_frame_create(PresentFrame* frame, int width, int height) {
  *frame = PresentFrame{0, 0, 0, width, height};
  if (!have_framebuffers() || width < 1 || height < 1) return false;
  GLint depth_bits = 16, stencil_bits = 0;
  // These must be read before the new framebuffer is bound, since they describe the one bound at
  // the time. The starting values stand if a query writes nothing.
  glGetIntegerv(GL_DEPTH_BITS, &depth_bits);
  glGetIntegerv(GL_STENCIL_BITS, &stencil_bits);
  GLint old_renderbuffer = 0, old_draw = 0, old_read = 0;
  glGetIntegerv(GL_RENDERBUFFER_BINDING, &old_renderbuffer);
  // Draw and read bindings are saved apart because binding GL_FRAMEBUFFER below replaces both.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &old_draw);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &old_read);

  GLuint objects[2] = {0, 0};
  gl.gen_renderbuffers(2, objects);
  frame->colour = objects[0];
  frame->depth = objects[1];
  gl.bind_renderbuffer(GL_RENDERBUFFER, frame->colour);
  gl.renderbuffer_storage(GL_RENDERBUFFER, GL_RGB8, width, height);
  gl.bind_renderbuffer(GL_RENDERBUFFER, frame->depth);
  GLenum depth = depth_format(depth_bits, stencil_bits);
  gl.renderbuffer_storage(GL_RENDERBUFFER, depth, width, height);
  GLuint fbo = 0;
  gl.gen_framebuffers(1, &fbo);
  frame->fbo = fbo;
  gl.bind_framebuffer(GL_FRAMEBUFFER, fbo);
  gl.framebuffer_renderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame->colour);
  gl.framebuffer_renderbuffer(GL_FRAMEBUFFER, depth == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT
                                                                          : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, frame->depth);
  bool complete = gl.check_framebuffer_status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A new frame starts black, as a new window does.
    GLfloat clear[4];
    GLboolean mask[4];
    // The scissor test and the colour mask both limit glClear, so they are lifted for it and then
    // restored. Only colour is cleared; depth and stencil contents stay undefined until the
    // program clears them.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
  }
  // The old bindings return before a failed frame is deleted, so the deletion cannot disturb them.
  gl.bind_renderbuffer(GL_RENDERBUFFER, (GLuint)old_renderbuffer);
  gl.bind_framebuffer(GL_DRAW_FRAMEBUFFER, (GLuint)old_draw);
  gl.bind_framebuffer(GL_READ_FRAMEBUFFER, (GLuint)old_read);
  if (!complete) {
    present_frame_delete(frame);
    return false;
  }
  return true;
}

void present_frame_delete(PresentFrame* frame) {
  if (!have_framebuffers()) return;
  // GL ignores the name 0 for renderbuffers, and the frame is zeroed afterwards, so deleting a
  // half-made or already deleted frame is harmless.
  if (frame->fbo) gl.delete_framebuffers(1, &frame->fbo);
  GLuint objects[2] = {frame->colour, frame->depth};
  gl.delete_renderbuffers(2, objects);
  *frame = PresentFrame{0, 0, 0, 0, 0};
}

// A deleted frame has fbo 0, so binding it selects the window's own framebuffer.
void present_frame_bind(const PresentFrame& frame) {
  if (have_framebuffers()) gl.bind_framebuffer(GL_FRAMEBUFFER, frame.fbo);
}

void present_frame_show(const PresentFrame& frame, int target_width, int target_height, const PresentPlace& where) {
  if (!have_framebuffers() || !frame.fbo) return;
  GLfloat clear[4];
  GLboolean mask[4];
  GLint old_draw = 0, old_read = 0;
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &old_draw);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &old_read);
  // An enabled scissor box would cut both the clear and the blit, and a colour mask would leave
  // channels of the bars uncleared.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.bind_framebuffer(GL_DRAW_FRAMEBUFFER, 0);
  gl.bind_framebuffer(GL_READ_FRAMEBUFFER, frame.fbo);
  // When the picture fills the target, the blit overwrites every pixel and the clear can be
  // skipped.
  bool covers = where.x <= 0 && where.y <= 0 && where.x + where.width >= target_width &&
                where.y + where.height >= target_height;
  if (!covers) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
  }
  // GL rows run bottom-up.
  int y0 = target_height - (where.y + where.height);
  // Nearest sampling keeps pixels sharp when both directions grow by the same whole factor, as
  // 640x480 to 1280x960 does. Any other size, such as 533x400 from 800x600, is smoothed.
  bool whole = where.width % frame.width == 0 && where.height % frame.height == 0 &&
               where.width / frame.width == where.height / frame.height;
  gl.blit_framebuffer(0, 0, frame.width, frame.height, where.x, y0, where.x + where.width, y0 + where.height,
                      GL_COLOR_BUFFER_BIT, whole ? GL_NEAREST : GL_LINEAR);
  gl.bind_framebuffer(GL_DRAW_FRAMEBUFFER, (GLuint)old_draw);
  gl.bind_framebuffer(GL_READ_FRAMEBUFFER, (GLuint)old_read);
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

void present_frame_read(const PresentFrame& frame, unsigned char* rgb) {
  if (!have_framebuffers() || !frame.fbo) return;
  GLint old_read = 0, align = 4;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &old_read);
  glGetIntegerv(GL_PACK_ALIGNMENT, &align);
  gl.bind_framebuffer(GL_READ_FRAMEBUFFER, frame.fbo);
  // Rows must be packed tightly to fit width x height x 3 bytes: a width of 3 takes 9 bytes a row,
  // but the usual alignment of 4 would pad it to 12 and run past the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  glPixelStorei(GL_PACK_ALIGNMENT, align);
  gl.bind_framebuffer(GL_READ_FRAMEBUFFER, (GLuint)old_read);
}

// A program that binds 0 to return to its screen reaches the off-screen frame instead: with
// default_frame 5, 0 binds 5 and 7 still binds 7.
void present_bind_framebuffer(unsigned target, unsigned framebuffer, unsigned default_frame) {
  if (!have_framebuffers()) return;
  gl.bind_framebuffer((GLenum)target, framebuffer ? framebuffer : default_frame);
}
