/*
 * Paints a cube, a text page and a small logo into RGBA buffers in software, then blends them as
 * textures over an animated picture inside a coloured band. scene_init shows one cleared frame,
 * decodes the picture, sets scene_ready and resets the state; until then scene_draw stops after
 * its clear. While opening is set, scene_draw runs the two yellow lines and returns early.
 * Afterwards each frame draws the cube from the current angles and distance, advances the
 * animation, and then uploads the buffers. Functions that change the text buffer signal this
 * through text_dirty, and all movement is scaled by one step value.
 */
#include "vectortrainer.h"

#include <cmath>
#include <cstring>

#include "gfx_png.h"
#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"

namespace vectortrainer {

const VectorTrainerTitle* title = nullptr;

unsigned char object_buffer[512 * 512 * 4];
unsigned char text_buffer[512 * 512 * 4];
unsigned char logo_buffer[1024 * 1024 * 4];
static const RgbaBuffer TEXT = {text_buffer, 512, 512};
static const RgbaBuffer LOGO = {logo_buffer, 1024, 1024};

int aga = 0;
HWND trainer_window = NULL;
int scene_ready = 0;
int opening;
float line_countdown;
int line_brightness;
float top_line, bottom_line;
float phase_1, phase_2;
int options[OPTION_COUNT];
int panel_height;
int text_dirty, page_printed, logo_uploaded;
int scene_x;

// Corners of a cube with half side 75 about the origin, so a rotated corner stays within about 130
// of the centre.
Vertex3 cube_vertices[8] = {{-75, -75, -75}, {-75, 75, -75}, {75, 75, -75}, {75, -75, -75},
                            {-75, -75, 75},  {-75, 75, 75},  {75, 75, 75},  {75, -75, 75}};
ProjectedPoint cube_projected[8];
FaceRecord cube_faces[6];
float rotated_z[8];
float angles[3];
float distance, minimum_distance, distance_step;
int object_x, object_y;
unsigned char shade_table[16][3];
static const float SPEEDS[3] = {0.5f, -1.0f, 1.5f};
// Corners of each face in order round its outline, so corners 1 and 3 lie on a diagonal; the cube
// drawing relies on this to split the face into two triangles.
static const int FACE_CORNERS[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 5, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}};

float logo_alpha, flash_counter, frame_countdown;
int flashing, flash_rising, logo_frame, logo_column, logo_row, sway, sway_step;
unsigned char small_palette[16][3];

// Restores the start state. Needs title, aga and fullscreen to be set already, because the
// palette, the cube's distance and its height are taken from them.
void scene_vectrainer_reset() {
  opening = 1;
  line_countdown = 4.0f;
  line_brightness = 0;
  top_line = 234.0f;
  bottom_line = 238.0f;
  phase_1 = 0.0f;
  // Starts at the table's length, 174, which the modulo in colour_lines turns into entry 0.
  phase_2 = (float)LINES_2;
  memset(options, 0, sizeof options);
  panel_height = 512;
  text_dirty = 1;
  page_printed = logo_uploaded = 0;
  for (int f = 0; f < 6; f++) {
    FaceRecord& r = cube_faces[f];
    r = FaceRecord{};
    r.i0 = FACE_CORNERS[f][0];
    r.i1 = FACE_CORNERS[f][1];
    r.i2 = FACE_CORNERS[f][2];
    r.i3 = FACE_CORNERS[f][3];
    r.colour = 0;
  }
  // Colour 0: red 68 for the five darkest shades, then 85 to 255 in steps of 17.
  for (int s = 0; s < 16; s++) {
    shade_table[s][0] = (unsigned char)(s < 5 ? 68 : 85 + 17 * (s - 5));
    shade_table[s][1] = shade_table[s][2] = 0;
  }
  angles[0] = angles[1] = angles[2] = 0.0f;
  // The start distance is also the near turning point, so the cube first moves away.
  minimum_distance = distance = aga ? 1200.0f : 1800.0f;
  distance_step = 4.0f;
  object_x = 200;
  object_y = fullscreen ? 120 : 128;
  logo_alpha = 0.0f;
  flash_counter = 0.0f;
  frame_countdown = 2.0f;
  flashing = flash_rising = 0;
  logo_frame = logo_column = logo_row = 0;
  sway = 6;
  sway_step = 1;
  memset(small_palette, 0, sizeof small_palette);
  // Caps the copy at the 16 entries of small_palette; with a shorter source palette the remaining
  // entries stay black from the memset.
  int colours = title->small_colours < 16 ? title->small_colours : 16;
  memcpy(small_palette, title->small_palette, (size_t)colours * 3);
  gfx_vector_use_title(28);
  gfx_vertices = cube_vertices;
  gfx_vertex_count = 8;
  gfx_faces = cube_faces;
  gfx_face_count = 6;
  gfx_face_normals();
}

// Centres the 800 wide picture and the 512 high scene. A 720 x 576 window gives scene_x -40 and
// centre_y 32; 640 x 480 in full screen gives -80 and -16 + 6 = -10, so the edges are cropped.
void scene_vectrainer_layout() {
  scene_x = (window_width - 800) / 2;
  centre_y = (window_height - 512) / 2 + (fullscreen ? 6 : 0);
}

// A page character at (x, y) of the text buffer: its palette colours, index 0
// cleared, x kept inside 0..399.
static void put_char(int x, int y, char c) {
  // Codes outside 32 to 90 have no glyph and leave the buffer as it was; lower case letters fall
  // in this group.
  int glyph = (unsigned char)c - 32;
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 16; col++) {
      // A glyph is 16 pixels wide but the callers step by 8, so the next character overwrites the
      // right half of this one. Printing from left to right is therefore part of the result. There
      // is no check on y: the last page line ends at row 45 + 11 * 15 + 7 = 217, inside the 256
      // rows that are uploaded.
      int px = x + col;
      if (px < 0 || px > 399) continue;
      int index = title->font[row * FONT_SHEET_WIDTH + glyph * 16 + col];
      // An index past the palette is treated as transparent too, which keeps the palette read in
      // bounds.
      if (index == 0 || index >= title->font_colours) {
        rgba_put(TEXT, px, y + row, 0, 0, 0, 0);
      } else {
        const unsigned char* p = title->font_palette + 3 * index;
        rgba_put(TEXT, px, y + row, p[0], p[1], p[2], 255);
      }
    }
}

void scene_vectrainer_print_page() {
  for (int line = 0; line < PAGE_LINES; line++)
    for (int column = 0; column < PAGE_COLUMNS; column++)
      put_char(40 + 8 * column, 45 + 11 * line, title->page[line * PAGE_COLUMNS + column]);
  for (int i = 0; i < OPTION_COUNT; i++) {
    const char* word = options[i] ? "YEP" : "NOP";
    for (int k = 0; k < 3; k++) put_char(40 + 8 * (OPTION_COLUMN + k), 45 + 11 * (OPTION_FIRST_LINE + i), word[k]);
  }
  page_printed = 1;
  text_dirty = 1;
}

// Index 1 to 3 flips an option and reprints just its word; any index but 1 to 4 returns without
// asking for an upload.
void scene_vectrainer_toggle_option(int index) {
  if (index >= 1 && index <= OPTION_COUNT) {
    options[index - 1] = !options[index - 1];
    const char* word = options[index - 1] ? "YEP" : "NOP";
    for (int k = 0; k < 3; k++)
      put_char(40 + 8 * (OPTION_COLUMN + k), 45 + 11 * (OPTION_FIRST_LINE + index - 1), word[k]);
  } else if (index == 4) {
    // Height 106 shows 53 buffer rows at double size: the small logo and the first page line
    // remain and the rest of the page is hidden.
    panel_height = panel_height == 512 ? 106 : 512;
  } else {
    return;
  }
  text_dirty = 1;
}

void scene_vectrainer_draw_small_logo() {
  for (int y = 0; y < SMALL_LOGO_HEIGHT; y++)
    for (int x = 0; x < SMALL_LOGO_WIDTH; x++) {
      // The mask keeps the index inside the 16 palette entries. Index 0 clears its pixel, so a
      // redraw fully replaces the previous logo.
      int index = title->small_logo[y * SMALL_LOGO_WIDTH + x] & 15;
      const unsigned char* c = small_palette[index];
      if (index == 0) rgba_put(TEXT, 136 + x, 4 + y, 0, 0, 0, 0);
      else rgba_put(TEXT, 136 + x, 4 + y, c[0], c[1], c[2], 255);
    }
  text_dirty = 1;
}

// Brightens first, then parts the lines. Brightness needs 255 / 17 = 15 rises of 4 units each, 60
// frames at step 1; each line then travels 222 units, from 234 to 12 and from 238 to 460.
void scene_vectrainer_opening(float step) {
  if (line_brightness < 255) {
    line_countdown -= step;
    if (line_countdown <= 0.0f) {
      line_countdown = 4.0f;
      line_brightness += 17;
      if (line_brightness > 255) line_brightness = 255;
    }
    return;
  }
  top_line -= step;
  // The clamps assign the exact end values, which makes the float equality test below dependable.
  if (top_line <= 12.0f) top_line = 12.0f;
  bottom_line += step;
  if (bottom_line >= 460.0f) bottom_line = 460.0f;
  if (top_line == 12.0f && bottom_line == 460.0f) {
    opening = 0;
    sc68host_resume();
  }
}

// Darkens by 3 for each full 100 units of distance: 255 at distance 1800 gives 255 - 54 = 201. A
// result below 1 becomes 17, while 1 to 16 are kept, so 17 is a substitute and not a lower limit.
int scene_vectrainer_face_red(int shade_red) {
  int red = shade_red - 3 * (int)(distance / 100.0f);
  return red < 1 ? 17 : red;
}

void scene_vectrainer_cube(float step) {
  for (int i = 0; i < 8; i++) {
    float rx, ry, rz;
    gfx_rotate_point(cube_vertices[i].x, cube_vertices[i].y, cube_vertices[i].z, angles[0], angles[1], angles[2], &rx,
                     &ry, &rz);
    // Perspective division: a larger rz is farther away and shrinks the offset. The distance stays
    // near 1200 or above and rz within about 130, so the divisor is positive. The y term is
    // negated because buffer rows count downward.
    cube_projected[i].x = 308.0f * rx / (distance + rz);
    cube_projected[i].y = -(308.0f * ry) / (distance + rz);
    rotated_z[i] = rz;
  }
  float zsum[6];
  for (int f = 0; f < 6; f++) {
    FaceRecord& r = cube_faces[f];
    gfx_rotate_point(r.nx, r.ny, r.nz, angles[0], angles[1], angles[2], &r.rnx, &r.rny, &r.rnz);
    float length = std::sqrt(r.rnx * r.rnx + r.rny * r.rny + r.rnz * r.rnz);
    // The share of the normal along the view axis, with the sign dropped: a face seen head-on gets
    // 15, one at 60 degrees gets (int)7.5 = 7. A zero normal gives 0 instead of a division by
    // zero.
    float light = length > 0.0f ? std::fabs(r.rnz) / length : 0.0f;
    if (light > 1.0f) light = 1.0f;
    r.light = (int)(15.0f * light);
    r.visible = r.rnz < 0.0f;
    zsum[f] = rotated_z[r.i0] + rotated_z[r.i1] + rotated_z[r.i2] + rotated_z[r.i3];
  }
  // One bubble pass a frame: the farthest face moves toward the front of the list.
  for (int k = 1; k < 6; k++)
    if (zsum[k - 1] < zsum[k]) {
      FaceRecord t = cube_faces[k - 1];
      cube_faces[k - 1] = cube_faces[k];
      cube_faces[k] = t;
    }
  // The span calls below take no buffer or offset argument, so these shared gfx variables are set
  // before the first of them.
  gfx_buffer_a = object_buffer;
  gfx_buffer_b = nullptr;
  gfx_projected = cube_projected;
  gfx_projected_count = 8;
  gfx_y_offset = (float)object_y;
  for (int f = 0; f < 6; f++) {
    const FaceRecord& r = cube_faces[f];
    gfx_reset_spans(1);
    int shade = r.colour * 16 + r.light;
    const unsigned char* c = shade_table[shade < 0 ? 0 : shade > 15 ? 15 : shade];
    int red = scene_vectrainer_face_red(c[0]);
    const int corner[4] = {r.i0, r.i1, r.i2, r.i3};
    // Outlines of the triangles 0-1-3 and 1-2-3, which share the diagonal 1-3. Both are traced
    // before the single fill, so the face is filled as one shape.
    static const int EDGES[6][2] = {{0, 1}, {1, 3}, {3, 0}, {1, 2}, {2, 3}, {3, 1}};
    for (const auto& e : EDGES) {
      const ProjectedPoint& a = cube_projected[corner[e[0]]];
      const ProjectedPoint& b = cube_projected[corner[e[1]]];
      gfx_draw_line_spans((int)(object_x + a.x), (int)(object_y + a.y), (int)(object_x + b.x), (int)(object_y + b.y),
                          red, c[1], c[2], 1);
    }
    gfx_polygon_y_extent(8);
    gfx_fill_spans(red, c[1], c[2]);
  }
  // Advancing after the drawing means the first cube appears unrotated.
  for (int a = 0; a < 3; a++) {
    angles[a] += SPEEDS[a] * step;
    if (angles[a] > 360.0f) angles[a] = 0.0f;
  }
}

// Fades the layers in over about 50 units, starts a flash after about 320, and moves the picture,
// the cube and the flash on a slower tick. It runs after the cube is drawn, so a new distance or
// object_x shows in the next frame.
void scene_vectrainer_animate(float step) {
  logo_alpha += 0.02f * step;
  if (logo_alpha > 1.0f) logo_alpha = 1.0f;
  if (!flashing) {
    flash_counter += 0.5f * step;
    if (scene_round(flash_counter) == 160) {
      flashing = 1;
      flash_rising = 1;
    }
  }
  frame_countdown -= step;
  // At step 1 the countdown goes 1, 0, -1, so the tick comes on every third frame.
  if (scene_round(frame_countdown) < 0) {
    frame_countdown = 2.0f;
    logo_frame = (logo_frame + 1) % 6;
    // Six frames lie in two columns of three; row and frame both start at 0 and stay in step, so
    // frame 4 is column 1, row 1.
    logo_column = logo_frame < 3 ? 0 : 1;
    logo_row = (logo_row + 1) % 3;
    sway += sway_step;
    // Sway runs between 6 and 76 and turns at both ends. A larger sway moves the picture left by 2
    // screen pixels and the cube left by 4, since object_x changes by 2 in a buffer shown at
    // double size.
    if (sway >= 76 || sway <= 6) sway_step = -sway_step;
    object_x = 277 - 2 * sway;
    if (flashing) {
      unsigned char* c = small_palette[SMALL_LOGO_FLASH_ENTRY];
      int level = c[0];
      if (flash_rising) {
        level += 17;
        if (level >= 255) level = 255, flash_rising = 0;
      } else {
        level -= 17;
        // One rise and one fall make a flash; clearing the counter starts the wait for the next.
        if (level <= 0) level = 0, flashing = 0, flash_counter = 0.0f;
      }
      c[0] = c[1] = c[2] = (unsigned char)level;
      scene_vectrainer_draw_small_logo();
    }
  }
  distance += distance_step * step;
  if (scene_round(distance) > 4352 || scene_round(distance) < scene_round(minimum_distance)) distance_step = -distance_step;
}

// The picture through the PNG wrapper, read back pixel by pixel.
static void load_picture() {
  HBITMAP bitmap = gfx_load_png(trainer_window, title->picture, title->picture_size);
  // Without a bitmap logo_buffer keeps its contents, and the rest of the scene runs on.
  if (!bitmap) return;
  HDC dc = CreateCompatibleDC(NULL);
  HGDIOBJ old = SelectObject(dc, bitmap);
  int rows = png_height < 1024 ? png_height : 1024;
  int columns = png_width < PICTURE_WIDTH ? png_width : PICTURE_WIDTH;
  for (int y = 0; y < rows; y++)
    for (int x = 0; x < columns; x++) {
      // A COLORREF holds red in its low byte, then green, then blue. Alpha is fixed at 255, so the
      // fade comes from the vertex colour alone.
      COLORREF c = GetPixel(dc, x, y);
      rgba_put(LOGO, x, y, (int)(c & 0xFF), (int)((c >> 8) & 0xFF), (int)((c >> 16) & 0xFF), 255);
    }
  // GDI cannot delete a bitmap that is still selected into a device context, so the old one goes
  // back first.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

void scene_init() {
  // The window shows black while the picture is decoded.
  scene_draw();
  SwapBuffers(device_context);
  sc68host_start(sc68host_title_tune, sc68host_title_tune_size);
  shell_create_textures();
  load_picture();
  scene_ready = 1;
  // Must come before the small logo is drawn, which reads the palette copied here.
  scene_vectrainer_reset();
  scene_vectrainer_layout();
  scene_vectrainer_draw_small_logo();
}

// Reads one big-endian 0x0RGB word and scales each 4-bit part to 0..1: 0x0F80 gives 1.0, 8 / 15 =
// 0.53 and 0.
static void line_colour(const unsigned char* table, int entry) {
  unsigned word = (unsigned)table[2 * entry] << 8 | table[2 * entry + 1];
  glColor3f(((word >> 8) & 15) / 15.0f, ((word >> 4) & 15) / 15.0f, (word & 15) / 15.0f);
}

static void colour_lines(float step) {
  const float cy = (float)centre_y;
  glBegin(GL_LINES);
  // One segment for every 8 pixels, 90 for a width of 720. A rising phase_1 runs its colours to
  // the left, a falling phase_2 runs the other line to the right.
  for (int i = 0; 8 * i < window_width; i++) {
    line_colour(title->lines_1, ((int)phase_1 + i) % LINES_1);
    glVertex2f((float)(8 * i), 460.0f + cy + 1.0f);
    glVertex2f((float)(8 * i + 8), 460.0f + cy + 1.0f);
    line_colour(title->lines_2, ((int)phase_2 + i) % LINES_2);
    glVertex2f((float)(8 * i), 12.0f + cy - 1.0f);
    glVertex2f((float)(8 * i + 8), 12.0f + cy - 1.0f);
  }
  glEnd();
  phase_1 += step;
  // The phase may equal the table length for a frame; the modulo above maps that to entry 0.
  if (phase_1 > (float)LINES_1) phase_1 = 0.0f;
  phase_2 -= step;
  if (phase_2 < 0.0f) phase_2 = (float)LINES_2;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  if (!scene_ready) return 1;
  const float step = fast_frame ? frame_speed : 1.0f;
  const float cy = (float)centre_y, w = (float)window_width;
  glColor3ub(0, 0, 51);
  scene_flat_quad(0.0f, top_line + cy, w, bottom_line + cy);
  glLineWidth(2.0f);
  if (opening) {
    scene_vectrainer_opening(step);
    glColor3ub((unsigned char)line_brightness, (unsigned char)line_brightness, 0);
    glBegin(GL_LINES);
    glVertex2f(0.0f, top_line + cy);
    glVertex2f(w, top_line + cy);
    glVertex2f(0.0f, bottom_line + cy);
    glVertex2f(w, bottom_line + cy);
    glEnd();
    // Nothing below runs during the opening, so the cube, the page and the fade start from their
    // reset values once the band is open.
    return 1;
  }
  colour_lines(step);

  // Just the upper 256 rows are cleared, the same rows that are uploaded and shown below.
  memset(object_buffer, 0, 512 * 256 * 4);
  scene_vectrainer_cube(step);
  if (!page_printed) scene_vectrainer_print_page();
  scene_vectrainer_animate(step);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (!logo_uploaded) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, PICTURE_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_uploaded = 1;
  }
  glColor4f(1.0f, 1.0f, 1.0f, logo_alpha);
  // Shows 400 texels across 800 pixels, offset by sway within a 448 x 192 frame of the picture.
  const float u0 = (448.0f * logo_column + (float)sway) / 1024.0f, u1 = u0 + 400.0f / 1024.0f;
  const float v0 = (192.0f * logo_row + 60.0f) / 1024.0f, v1 = (192.0f * (logo_row + 1) + 60.0f) / 1024.0f;
  glBegin(GL_QUADS);
  glTexCoord2f(u0, v0);
  glVertex2f(0.0f, 12.0f + cy);
  glTexCoord2f(u1, v0);
  glVertex2f(800.0f, 12.0f + cy);
  glTexCoord2f(u1, v1);
  glVertex2f(800.0f, 12.0f + cy + 384.0f);
  glTexCoord2f(u0, v1);
  glVertex2f(0.0f, 12.0f + cy + 384.0f);
  // The mirrored strip below.
  const float m0 = 192.0f * (logo_row + 1) / 1024.0f, m1 = (192.0f * (logo_row + 1) - 92.0f) / 1024.0f;
  // The main quad starts 60 rows into the frame, so the frame's lower edge, row 192 for logo_row
  // 0, lands at y 12 + 2 * 132 = 276. The strip starts there and runs back up to row 100, covering
  // what the main quad shows past that edge.
  glTexCoord2f(u0, m0);
  glVertex2f(0.0f, 460.0f + cy - 184.0f);
  glTexCoord2f(u1, m0);
  glVertex2f(800.0f, 460.0f + cy - 184.0f);
  glTexCoord2f(u1, m1);
  glVertex2f(800.0f, 460.0f + cy);
  glTexCoord2f(u0, m1);
  glVertex2f(0.0f, 460.0f + cy);
  glEnd();

  const float sx = (float)scene_x;
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, object_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, logo_alpha);
  scene_textured_quad(0.78125f, 0.5f, sx, 12.0f + cy, sx + 800.0f, 12.0f + cy + 512.0f);

  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  // Uploaded after scene_vectrainer_animate and the page print, so their changes appear in the
  // same frame.
  if (text_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
    text_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, logo_alpha);
  scene_textured_quad(0.78125f, (float)panel_height / 1024.0f, sx, 12.0f + cy, sx + 800.0f,
                      12.0f + cy + (float)panel_height);

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace vectortrainer
