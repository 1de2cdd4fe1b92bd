// The title's texture set: created once from its RGBA buffers (or empty) by the
// scene set-up, deleted at shutdown.
#include "shell_internal.h"
#include "wgl.h"

// Describes the texture sets a title can choose from and turns the chosen one into GL textures.
// Each entry gives width, height and whether its pixels come from the title's buffer of the same
// index. shell_create_textures puts the names into scene_textures and counts them in shell_state,
// and shell_delete_textures uses that count to remove them. Both need a current GL context.
const ShellTextureSet SHELL_TEXTURES_3X512 = {3, {{512, 512, 1}, {512, 512, 1}, {512, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_4X512 = {4, {{512, 512, 1}, {512, 512, 1}, {512, 512, 1}, {512, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_512_512_64_512 = {4, {{512, 512, 1}, {512, 512, 1}, {64, 64, 1}, {512, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_1X512 = {1, {{512, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_1X512_EMPTY = {1, {{512, 512, 0}}};
const ShellTextureSet SHELL_TEXTURES_2X512 = {2, {{512, 512, 1}, {512, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_2X512_EMPTY = {2, {{512, 512, 0}, {512, 512, 0}}};
const ShellTextureSet SHELL_TEXTURES_3X512_EMPTY = {3, {{512, 512, 0}, {512, 512, 0}, {512, 512, 0}}};
const ShellTextureSet SHELL_TEXTURES_1X1024 = {1, {{1024, 1024, 1}}};
const ShellTextureSet SHELL_TEXTURES_1024_512 = {2, {{1024, 1024, 1}, {512, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_1024_512_1024 = {3, {{1024, 1024, 1}, {512, 512, 1}, {1024, 1024, 1}}};
const ShellTextureSet SHELL_TEXTURES_2X1024 = {2, {{1024, 1024, 1}, {1024, 1024, 1}}};
const ShellTextureSet SHELL_TEXTURES_512_1024_EMPTY = {2, {{512, 512, 0}, {1024, 1024, 0}}};
const ShellTextureSet SHELL_TEXTURES_1024_64 = {2, {{1024, 1024, 1}, {64, 64, 1}}};
const ShellTextureSet SHELL_TEXTURES_512_64 = {2, {{512, 512, 1}, {64, 64, 1}}};
const ShellTextureSet SHELL_TEXTURES_512_256 = {2, {{512, 512, 1}, {256, 256, 1}}};
const ShellTextureSet SHELL_TEXTURES_512_256X16 = {2, {{512, 512, 1}, {256, 16, 1}}};
const ShellTextureSet SHELL_TEXTURES_512_256_512 = {3, {{512, 512, 1}, {256, 256, 1}, {512, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_48_512_EMPTY = {2, {{48, 48, 0}, {512, 512, 0}}};
const ShellTextureSet SHELL_TEXTURES_512_256X2 = {3, {{512, 512, 1}, {256, 256, 1}, {256, 256, 1}}};
const ShellTextureSet SHELL_TEXTURES_2X256 = {2, {{256, 256, 1}, {256, 256, 1}}};
const ShellTextureSet SHELL_TEXTURES_128_1024X512 = {2, {{128, 128, 1}, {1024, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_256_1024X512 = {2, {{256, 256, 1}, {1024, 512, 1}}};
const ShellTextureSet SHELL_TEXTURES_2X512_1024 = {3, {{512, 512, 1}, {512, 512, 1}, {1024, 1024, 1}}};
const ShellTextureSet SHELL_TEXTURES_2X512_256 = {3, {{512, 512, 1}, {512, 512, 1}, {256, 256, 1}}};
const ShellTextureSet SHELL_TEXTURES_2X512_128 = {3, {{512, 512, 1}, {512, 512, 1}, {128, 128, 1}}};
const ShellTextureSet SHELL_TEXTURES_2X512_64 = {3, {{512, 512, 1}, {512, 512, 1}, {64, 64, 1}}};

// Sets the clear colour, flat shading and depth test even for a title without textures, then makes
// one texture per entry.
void shell_create_textures() {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  const ShellTextureSet* set = shell_title ? shell_title->textures : NULL;
  if (!set) return;
  // scene_textures has four slots, so a larger count is cut to 4.
  int count = set->count < 4 ? set->count : 4;
  for (int i = 0; i < count; i++) {
    const ShellTextureDef& def = set->textures[i];
    glGenTextures(1, &scene_textures[i]);
    glBindTexture(GL_TEXTURE_2D, scene_textures[i]);
    // Rows are read with no padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // One level is uploaded and no mipmaps; GL's default minifying filter would need them, and the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // With a null pointer GL reserves the storage but leaves its contents undefined, ready to be
    // filled later. Otherwise the buffer must hold width x height x 4 bytes: 1,048,576 for 512 x
    // 512.
    const void* pixels = def.from_buffer ? shell_title->texture_buffers[i] : NULL;
    glTexImage2D(GL_TEXTURE_2D, 0, 4, def.width, def.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Raised after each texture, so the count covers just the names generated so far.
    shell_state.texture_count = i + 1;
  }
}

void shell_delete_textures() {
  for (int i = 0; i < shell_state.texture_count; i++) glDeleteTextures(1, &scene_textures[i]);
  // With the count at 0 a second call deletes nothing.
  shell_state.texture_count = 0;
}

void shell_free_scene() { shell_delete_textures(); }
