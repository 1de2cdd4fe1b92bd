// The GL state a scene frame starts from. Every family clears the screen and
// turns texturing, the depth test and culling off before it draws; they differ
// in the clear colour's alpha, in whether the clear comes first, and in whether
// the frame sets the 2D drawing space again.
#pragma once

enum SceneFrameReset {
  // Clear colour (0, 0, 0, 0) and depth 1.0; texturing, the depth test and
  // culling off; depth function GL_LEQUAL; then colour and depth cleared.
  SCENE_RESET_STATES_THEN_CLEAR,
  // The same with the clear colour (0, 0, 0, 1).
  SCENE_RESET_STATES_THEN_CLEAR_OPAQUE,
  // Clear colour (0, 0, 0, 1); colour and depth cleared; then texturing, the
  // depth test and culling off.
  SCENE_RESET_CLEAR_THEN_STATES,
  // As SCENE_RESET_CLEAR_THEN_STATES, then identity modelview and projection
  // matrices and the 2D drawing space over the window (shell_set_ortho_2d).
  SCENE_RESET_CLEAR_THEN_STATES_ORTHO,
};

// The first step of scene_draw, in the order of the given form.
void scene_reset_frame(SceneFrameReset form);
// The same with the clear colour (r, g, b) in place of black: alpha 0 in
// SCENE_RESET_STATES_THEN_CLEAR, 1 in the others.
void scene_reset_frame(SceneFrameReset form, float r, float g, float b);

// Texturing, blending (source alpha, one minus source alpha) and the alpha
// test on, as the textured quads of a frame want them; and all three off.
void scene_blend_on();
void scene_blend_off();

// While *dirty is set: the top `rows` rows of an RGBA buffer `width` pixels
// wide into the bound texture from its top left, and *dirty cleared.
void scene_upload_if_dirty(int* dirty, const unsigned char* pixels, int width, int rows);

// One quad in window coordinates from (x0, y0) to (x1, y1), textured with the
// bound texture from (0, 0) at the top left to (u, v) at the bottom right.
void scene_textured_quad(float u, float v, float x0, float y0, float x1, float y1);
// The same with the texture's rectangle (u0, v0) .. (u1, v1).
void scene_textured_rect(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1);
// The same quad's four corners (top left first, clockwise), inside the
// caller's glBegin(GL_QUADS).
void scene_rect_vertices(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1);
// The same with the rectangle given in texels of a 512 x 512 texture.
void scene_rect_vertices_512(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1);
// One quad in the current colour, without texture coordinates.
void scene_flat_quad(float x0, float y0, float x1, float y1);
// A strip across the window's width from row y0 to row y1 in colour (r, g, b):
// its colour and four vertices, inside the caller's glBegin(GL_QUADS).
void scene_band_vertices(int y0, int y1, int r, int g, int b);

// Textured quads drawn blended: texturing, blending (source alpha, one minus
// source alpha) and the alpha test on; and the three off again.
void scene_blended_textures_on();
void scene_blended_textures_off();
