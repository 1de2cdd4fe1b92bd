/*
 * Turns register writes into a stereo float stream. ste_write stores register bytes, and setting
 * control bit 0 copies the programmed addresses into a working frame. ste_run then walks that
 * frame through RAM and scales each held sample pair by gains that ste_microwire decoded.
 * ste_ym_gain gives the caller the matching factor for the YM signal, which is not mixed here.
 */
#include "ste_sound.h"
#include <math.h>
#include <string.h>

static float ste_db(double db) { return (float)pow(10.0, db / 20.0); }

void ste_reset(SteSound* s) {
  memset(s, 0, sizeof(*s));
  s->mw_mask = 0x07FF;
  s->master_gain = s->left_gain = s->right_gain = 1.0f;
  s->ym_mix = 1;
}

float ste_ym_gain(const SteSound* s) {
  static const float MIX[4] = {0.25118864f, 1.0f, 0.0f, 0.0f};
  return MIX[s->ym_mix & 3] * s->master_gain;
}

// The microwire shifts the data bits that sit under the mask, highest first; the LMC1992
// takes the last 11: address (2 bits, %10), command (3 bits), value (6 bits).
static void ste_microwire(SteSound* s) {
  // With mask 0x07FF, data 0x04D4 gives address 2, command 3, value 20: master gain (20 - 40) * 2
  // = -40 dB, a factor of 0.01. Bits shifted in beyond the last 11 are ignored.
  uint32_t v = 0;
  for (int b = 15; b >= 0; b--)
    if (s->mw_mask & (1u << b)) v = (v << 1) | ((s->mw_data >> b) & 1);
  if (((v >> 9) & 3) != 2) return;
  int cmd = (v >> 6) & 7, val = v & 63;
  switch (cmd) {
    case 0: s->ym_mix = val & 3; break;
    case 3: s->master_gain = ste_db(((val > 40 ? 40 : val) - 40) * 2.0); break;
    case 4: s->right_gain = ste_db(((val > 20 ? 20 : val) - 20) * 2.0); break;
    case 5: s->left_gain = ste_db(((val > 20 ? 20 : val) - 20) * 2.0); break;
    default: break;   // bass and treble: kept flat
  }
}

// Start and end are latched here, so rewriting them during play takes effect only at the next
// start or loop. Zeroing sub makes the next tick fetch at once.
static void ste_start_frame(SteSound* s) {
  s->frame_start = s->start & ~1u;
  s->frame_end = s->end & ~1u;
  s->cur = s->frame_start;
  s->sub = 0;
}

uint8_t ste_read(const SteSound* s, int off) {
  switch (off) {
    case 0x01: return s->control;
    case 0x03: return (uint8_t)(s->start >> 16);
    case 0x05: return (uint8_t)(s->start >> 8);
    case 0x07: return (uint8_t)s->start;
    case 0x09: return (uint8_t)(s->cur >> 16);
    case 0x0B: return (uint8_t)(s->cur >> 8);
    case 0x0D: return (uint8_t)s->cur;
    case 0x0F: return (uint8_t)(s->end >> 16);
    case 0x11: return (uint8_t)(s->end >> 8);
    case 0x13: return (uint8_t)s->end;
    case 0x21: return s->mode;
    case 0x22: return (uint8_t)(s->mw_data >> 8);
    case 0x23: return (uint8_t)s->mw_data;
    case 0x24: return (uint8_t)(s->mw_mask >> 8);
    case 0x25: return (uint8_t)s->mw_mask;
    default: return 0;
  }
}

static void ste_set_byte(uint32_t* r, int shift, uint8_t v) {
  *r = (*r & ~(0xFFu << shift)) | ((uint32_t)v << shift);
}

void ste_write(SteSound* s, int off, uint8_t v) {
  switch (off) {
    case 0x01: {
      int was = s->control & 1;
      s->control = v & 3;
      // Only a 0 to 1 change restarts; writing 3 over 1 turns looping on without moving the
      // position.
      if (!was && (v & 1)) ste_start_frame(s);
      if (!(v & 1)) s->left = s->right = 0;
      break;
    }
    case 0x03: ste_set_byte(&s->start, 16, v & 0x3F); break;
    case 0x05: ste_set_byte(&s->start, 8, v); break;
    case 0x07: ste_set_byte(&s->start, 0, v & 0xFE); break;
    case 0x0F: ste_set_byte(&s->end, 16, v & 0x3F); break;
    case 0x11: ste_set_byte(&s->end, 8, v); break;
    case 0x13: ste_set_byte(&s->end, 0, v & 0xFE); break;
    case 0x21: s->mode = v & 0x8F; break;
    case 0x22: s->mw_data = (uint16_t)((s->mw_data & 0xFF) | (v << 8)); break;
    // The low byte triggers the decode, so the mask and the high data byte must already be in
    // place.
    case 0x23: s->mw_data = (uint16_t)((s->mw_data & 0xFF00) | v); ste_microwire(s); break;
    case 0x24: s->mw_mask = (uint16_t)((s->mw_mask & 0xFF) | (v << 8)); break;
    case 0x25: s->mw_mask = (uint16_t)((s->mw_mask & 0xFF00) | v); break;
    default: break;
  }
}

static float ste_byte(const uint8_t* ram, uint32_t size, uint32_t a) {
  return a < size ? (int8_t)ram[a] / 128.0f : 0.0f;
}

int ste_run(SteSound* s, const uint8_t* ram, uint32_t size, int n, float* out) {
  // Output ticks each sample is held, by mode bits 0-1.
  static const int DIV[4] = {8, 4, 2, 1};
  int ends = 0;
  for (int i = 0; i < n; i++) {
    if (s->control & 1) {
      if (s->sub == 0) {
        // Tested only when a new sample is due, so the last one keeps its full hold time.
        if (s->cur >= s->frame_end) {   // frame done: loop or stop
          ends++;
          if (s->control & 2) {
            ste_start_frame(s);
          } else {
            s->control &= ~1;
            s->left = s->right = 0;
          }
        }
        // Tested again because the frame may have just stopped, or the reloaded one may be empty.
        // After a loop the first sample is fetched in this same tick, leaving no gap.
        if ((s->control & 1) && s->cur < s->frame_end) {
          if (s->mode & 0x80) {
            s->left = s->right = ste_byte(ram, size, s->cur);
            s->cur += 1;
          } else {
            s->left = ste_byte(ram, size, s->cur);
            s->right = ste_byte(ram, size, s->cur + 1);
            s->cur += 2;
          }
        }
      }
      // The >= still wraps if a mode write shortens the hold midway, say sub at 5 when the divider
      // drops to 2.
      if (++s->sub >= DIV[s->mode & 3]) s->sub = 0;
    }
    out[i * 2] = s->left * s->left_gain * s->master_gain;
    out[i * 2 + 1] = s->right * s->right_gain * s->master_gain;
  }
  return ends;
}
