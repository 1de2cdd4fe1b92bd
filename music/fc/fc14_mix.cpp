// The four emulated sound channels of the Future Composer 1.4 player: register
// writes, and the mixing of one tick (882 frames at 44100 Hz) with linear
// interpolation and hard left/right panning into 16-bit stereo.
#include "fc14_core.h"

#include <cstring>

Fc14Channel fc14_channels[FC14_VOICES];
static int32_t accumulators[FC14_FRAMES_PER_TICK * 2];

void fc14_reset_channels() {
  memset(fc14_channels, 0, sizeof fc14_channels);
  for (int n = 0; n < FC14_VOICES; n++) {
    fc14_channels[n].voice = n;
    fc14_channels[n].pan = (n == 0 || n == 3) ? 255 : 0;
    // idle channels point at the zero bytes behind the sample copy
    fc14_channels[n].next_start = fc14_channels[n].cur_start = FC14_SAMPLE_BYTES;
  }
}

void fc14_channel_period(Fc14Channel* c, int period) {
  if (period == 0) {
    c->on = 0;
    return;
  }
  if (period < 64) period = 64;
  if (period > 27392) period = 27392;
  c->frequency = 3546895u / (uint32_t)period;
}

void fc14_channel_volume(Fc14Channel* c, int volume) {
  int v = volume & 0xFF;
  c->volume = v > 63 ? 63 : v;
}

void fc14_channel_start(Fc14Channel* c, uint32_t start) { c->next_start = start; }

void fc14_channel_length(Fc14Channel* c, uint32_t words) {
  if (words == 0) {
    c->on = 0;
    return;
  }
  c->next_length = 2 * words;
}

void fc14_channel_on(Fc14Channel* c) {
  c->position = 0;
  c->cur_start = c->next_start;
  c->cur_length = c->cur_end = c->next_length;
  c->on = c->cur_length != 0;
}

void fc14_channel_off(Fc14Channel* c) { c->on = 0; }

// Sample bytes lie inside the copy: the loader fits every sound to it, and the
// two zero bytes behind it serve the interpolation of the last sample.
static void mix_channel(Fc14Channel* c) {
  const int8_t* data = fc14_state.samples;
  c->step = ((uint64_t)c->frequency << 32) / 44100u;
  int gain = (c->volume * 50) >> 5;
  c->left_gain = gain * c->pan * 256;
  c->right_gain = gain * (c->pan ^ 255) * 256;
  if (c->cur_length < 3) {
    c->on = 0;
    return;
  }
  for (int f = 0; f < FC14_FRAMES_PER_TICK; f++) {
    while ((c->position >> 32) >= c->cur_end) {
      c->position -= (uint64_t)c->cur_end << 32;
      c->cur_start = c->next_start;
      c->cur_length = c->cur_end = c->next_length;
      if (c->cur_length < 3 || c->cur_start + c->cur_length > FC14_SAMPLE_BYTES) {
        c->on = 0;
        return;
      }
    }
    uint32_t at = c->cur_start + (uint32_t)(c->position >> 32);
    int s0 = data[at];
    int s1 = data[at + 1];
    int fraction = (int)((uint32_t)c->position >> 18);
    int sample = s0 + (((s1 - s0) * fraction) >> 16);
    accumulators[2 * f] += sample * c->left_gain;
    accumulators[2 * f + 1] += sample * c->right_gain;
    c->position += c->step;
  }
}

void fc14_mix_tick(int16_t* out) {
  memset(accumulators, 0, sizeof accumulators);
  if (fc14_state.ready && fc14_state.playing) fc14_tick();
  for (int n = 0; n < FC14_VOICES; n++) {
    Fc14Channel* c = &fc14_channels[n];
    if (c->on && c->volume && c->cur_length && c->frequency) mix_channel(c);
  }
  for (int i = 0; i < FC14_FRAMES_PER_TICK * 2; i++) out[i] = (int16_t)(accumulators[i] >> 16);
}

void fc14_render_block(int16_t* out, int ticks) {
  for (int t = 0; t < ticks; t++) fc14_mix_tick(out + t * FC14_FRAMES_PER_TICK * 2);
}
