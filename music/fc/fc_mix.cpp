// Four emulated Amiga channels mixed into signed 8-bit mono at 44100 Hz, and the
// packing of that stream into 22050 Hz 16-bit stereo: each pair of 8-bit samples
// becomes one 16-bit sample (first byte high, second low) on both channels.
#include "fc.h"
#include "fc_core.h"

#include <cstring>

void fc_fill(int8_t* out, int n) {
  FcPlayer& p = fc_player;
  for (int i = 0; i < n; i++) {
    if (p.tick_countdown == 0) {
      fc_tick();
      p.tick_countdown = FC_SAMPLES_PER_TICK;
    }
    p.tick_countdown--;
    int sum = 0;
    if (p.data) {
      for (int k = 0; k < FC_VOICES; k++) {
        FcChannel* c = &p.voices[k].channel;
        if (!c->dma) continue;
        c->fraction += c->step & 0xFFFF;
        c->current += (c->step >> 16) + (c->fraction >> 16);
        c->fraction &= 0xFFFF;
        if (c->current >= c->end && c->repeat_flag) {
          c->current = c->repeat;
          c->end = c->repeat_end;
        }
        if (c->current < c->end && c->current < p.data_len) {
          int s = (int8_t)p.data[c->current];
          sum += (s / 4 * c->effective_volume) / 64;
        }
      }
    }
    out[i] = (int8_t)sum;
  }
}

void fc_pack_pairs(const int8_t* in, int n, int16_t* out) {
  for (int i = 0; i + 1 < n; i += 2) {
    int16_t s = (int16_t)((uint16_t)(uint8_t)in[i] << 8 | (uint8_t)in[i + 1]);
    out[i] = s;
    out[i + 1] = s;
  }
}

void fc_render_into(uint8_t* out) {
  int8_t mix[FC_MIX_BYTES];
  fc_fill(mix, FC_MIX_BYTES);
  int16_t frames[FC_MIX_BYTES];
  fc_pack_pairs(mix, FC_MIX_BYTES, frames);
  memcpy(out, frames, sizeof frames);
}

void fc_render(void* buffer) { fc_render_into((uint8_t*)buffer); }
