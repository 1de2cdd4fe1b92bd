// The SidMon screens' logo: seven bands of seven rows that bob up and down on
// their own, moved at most 120 times a second whatever the frame rate.
#include <cmath>

#include "slidepage.h"
#include "wgl.h"

namespace slidepage {

unsigned char band_phase[BANDS];
int band_offset[BANDS];
unsigned char band_step[256];
int band_update = 0;
FrameTimer band_timer;

void scene_sidmontext_init_bands() {
  for (int i = 0; i < BANDS; i++) {
    band_phase[i] = (unsigned char)(32 * i);
    band_offset[i] = 0;
  }
  for (int k = 0; k < 256; k++) {
    // A sine of amplitude 256, with two entries of its own.
    int s = (int)lround(256.0 * sin(2.0 * M_PI * k / 256.0));
    if (k == 154) s = -153;
    if (k == 155) s = -158;
    band_step[k] = (unsigned char)(((3 * s) >> 8) + 3);
  }
  band_update = 0;
  logo_upload = 1;
}

void scene_sidmontext_step_bands() {
  if (!band_update) return;
  band_update = 0;
  for (int i = 0; i < BANDS; i++) {
    const int s = band_step[band_phase[i]];
    band_phase[i] = (unsigned char)((band_phase[i] + s + 10) % 256);
    band_offset[i] = (12 * i + s) % 256;
  }
}

void scene_sidmontext_bands() {
  scene_sidmontext_step_bands();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (logo_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 56, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_upload = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  for (int i = 0; i < BANDS; i++) {
    const float v0 = (float)(BAND_ROWS * i) / 512.0f, v1 = (float)(BAND_ROWS * (i + 1)) / 512.0f;
    const float x0 = (float)centre_x, x1 = (float)(centre_x + 640);
    const float y0 = (float)(centre_y + 2 * (12 + band_offset[i])), y1 = y0 + 14.0f;
    glTexCoord2f(0.0f, v0);
    glVertex2f(x0, y0);
    glTexCoord2f(0.625f, v0);
    glVertex2f(x1, y0);
    glTexCoord2f(0.625f, v1);
    glVertex2f(x1, y1);
    glTexCoord2f(0.0f, v1);
    glVertex2f(x0, y1);
  }
  glEnd();
}

void scene_sidmontext_start_band_clock() { shell_timer_start(band_timer); }

void scene_sidmontext_band_clock() {
  if (!shell_timer_elapsed(band_timer, 0.008333334f)) return;
  band_update = 1;
  shell_timer_start(band_timer);
}

}  // namespace slidepage
