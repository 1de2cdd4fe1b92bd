// Scaled full screen. A program in full screen draws into a frame of the
// display mode it chose while its window covers the desktop at the desktop's
// own mode; each presented frame is shown scaled with its aspect kept: by the
// largest whole factor that fits, or scaled down when it does not fit at all,
// centred with black around. The placement and the point conversions are
// plain arithmetic; the frame is an OpenGL framebuffer object of the current
// context. Any program drawing whole frames (OpenGL or software surfaces) shows
// them through this.
#pragma once

// A rectangle on the target, top-down pixel rows.
struct PresentPlace {
  int x, y, width, height;
};

// Where a screen of mode_width x mode_height lands on a target of
// target_width x target_height. Sizes below 1 count as 1.
PresentPlace present_place(int mode_width, int mode_height, int target_width, int target_height);

// The part of the placed mode's screen that the rectangle (x, y, width,
// height) of that screen covers on the target.
PresentPlace present_part(const PresentPlace& place, int mode_width, int mode_height, int x, int y, int width,
                          int height);

// A target point as a point of the mode's screen, held inside the screen
// (a point on the black bars goes to the nearest edge).
void present_to_mode(const PresentPlace& place, int mode_width, int mode_height, int* x, int* y);

// A point of the mode's screen on the target (the top-left of its pixel).
void present_to_target(const PresentPlace& place, int mode_width, int mode_height, int* x, int* y);

// The off-screen frame: colour without alpha and the depth and stencil of the
// window's own format.
struct PresentFrame {
  unsigned fbo, colour, depth;
  int width, height;
};

// Makes a frame in the current context, with depth and stencil bits as the
// framebuffer bound now has; false (nothing made) when the GL has no
// framebuffer objects or refuses the size.
bool present_frame_create(PresentFrame* frame, int width, int height);
// Deletes the frame's objects (the context that made it must be current).
void present_frame_delete(PresentFrame* frame);
// Binds the frame for drawing and reading.
void present_frame_bind(const PresentFrame& frame);

// Shows the frame on the window's own framebuffer of target_width x
// target_height pixels at `where` (from present_part), black elsewhere.
// Leaves the GL state as it found it.
void present_frame_show(const PresentFrame& frame, int target_width, int target_height, const PresentPlace& where);

// The frame's pixels as RGB rows, bottom row first (as glReadPixels gives
// them); rgb holds width x height x 3 bytes.
void present_frame_read(const PresentFrame& frame, unsigned char* rgb);

// glBindFramebuffer (also named glBindFramebufferEXT) as a program gets it
// from wglGetProcAddress: framebuffer 0 stands for `default_frame` (0: the
// window's own).
void present_bind_framebuffer(unsigned target, unsigned framebuffer, unsigned default_frame);
