#include "ym2149.h"
#include <math.h>
#include <string.h>

static const uint8_t YM_REG_MASK[16] = {0xFF, 0x0F, 0xFF, 0x0F, 0xFF, 0x0F, 0x1F, 0xFF,
                                        0x1F, 0x1F, 0x1F, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF};

// 10^((step - 31) x 1.5 / 20): 1.5 dB a step, step 0 silent.
const float YM_LEVELS[32] = {
  0.0000000f, 0.0056234f, 0.0066834f, 0.0079433f, 0.0094406f, 0.0112202f, 0.0133352f, 0.0158489f,
  0.0188365f, 0.0223872f, 0.0266073f, 0.0316228f, 0.0375837f, 0.0446684f, 0.0530884f, 0.0630957f,
  0.0749894f, 0.0891251f, 0.1059254f, 0.1258925f, 0.1496236f, 0.1778279f, 0.2113489f, 0.2511886f,
  0.2985383f, 0.3548134f, 0.4216965f, 0.5011872f, 0.5956621f, 0.7079458f, 0.8413951f, 1.0000000f,};

void ym_reset(YmChip* ym) {
  memset(ym, 0, sizeof(*ym));
  ym->reg[7] = 0xFF;        // everything off
  ym->lfsr = 1;
  ym->env_holding = 1;
}

static void ym_env_restart(YmChip* ym) {
  ym->env_count = 0;
  ym->env_pos = 0;
  ym->env_attack = (ym->reg[13] & 4) ? 1 : 0;
  ym->env_holding = 0;
  ym->env_level = ym->env_attack ? 0 : 31;
}

void ym_write(YmChip* ym, int reg, uint8_t value) {
  if (reg < 0 || reg > 15) return;
  ym->reg[reg] = value & YM_REG_MASK[reg];
  if (reg == 13) ym_env_restart(ym);
}

uint8_t ym_read(const YmChip* ym, int reg) {
  if (reg < 0 || reg > 15) return 0xFF;
  return ym->reg[reg];
}

// End of a 32-step ramp: the shape bits decide what follows (bit 3 continue, 2 attack,
// 1 alternate, 0 hold).
static void ym_env_ramp_end(YmChip* ym) {
  int shape = ym->reg[13];
  if (!(shape & 8)) {
    ym->env_holding = 1;
    ym->env_level = 0;
  } else if (shape & 1) {
    ym->env_holding = 1;
    ym->env_level = (ym->env_attack ^ ((shape >> 1) & 1)) ? 31 : 0;
  } else {
    if (shape & 2) ym->env_attack ^= 1;
    ym->env_pos = 0;
    ym->env_level = ym->env_attack ? 0 : 31;
  }
}

static float ym_output(const YmChip* ym, int mixer) {
  float sum = 0;
  for (int c = 0; c < 3; c++) {
    int gate = (ym->tone_bit[c] | ((mixer >> c) & 1)) & (ym->noise_bit | ((mixer >> (c + 3)) & 1));
    if (!gate) continue;
    int lv = ym->reg[8 + c];
    sum += (lv & 0x10) ? YM_LEVELS[ym->env_level] : (lv & 15 ? YM_LEVELS[(lv & 15) * 2 + 1] : 0.0f);
  }
  return sum;
}

void ym_run(YmChip* ym, int n, float* out) {
  int period[3];
  for (int c = 0; c < 3; c++) {
    period[c] = ym->reg[c * 2] | (ym->reg[c * 2 + 1] << 8);
    if (period[c] == 0) period[c] = 1;
  }
  int noise_period = ym->reg[6] ? ym->reg[6] * 2 : 2;   // shifts at 2 MHz / (16 x period)
  int env_period = ym->reg[11] | (ym->reg[12] << 8);
  if (env_period == 0) env_period = 1;
  int mixer = ym->reg[7];
  int noise_used = (mixer & 0x38) != 0x38;   // an unheard noise generator is left standing
  int i = 0;
  while (i < n) {
    // Ticks until the first counter fires; the ones before it change nothing.
    int d = period[0] - ym->tone_count[0];
    for (int c = 1; c < 3; c++)
      if (period[c] - ym->tone_count[c] < d) d = period[c] - ym->tone_count[c];
    if (noise_used && noise_period - ym->noise_count < d) d = noise_period - ym->noise_count;
    if (!ym->env_holding && env_period - ym->env_count < d) d = env_period - ym->env_count;
    if (d < 1) d = 1;
    int quiet = d - 1 < n - i ? d - 1 : n - i;
    if (quiet > 0) {
      float v = ym_output(ym, mixer);
      for (int k = 0; k < quiet; k++) out[i + k] = v;
      for (int c = 0; c < 3; c++) ym->tone_count[c] += quiet;
      if (noise_used) ym->noise_count += quiet;
      if (!ym->env_holding) ym->env_count += quiet;
      i += quiet;
      if (i == n) break;
    }
    // The tick on which something changes.
    for (int c = 0; c < 3; c++) {
      if (++ym->tone_count[c] >= period[c]) {
        ym->tone_count[c] = 0;
        ym->tone_bit[c] ^= 1;
      }
    }
    if (noise_used && ++ym->noise_count >= noise_period) {
      ym->noise_count = 0;
      uint32_t fb = (ym->lfsr ^ (ym->lfsr >> 3)) & 1;
      ym->lfsr = (ym->lfsr >> 1) | (fb << 16);
      ym->noise_bit = ym->lfsr & 1;
    }
    if (!ym->env_holding && ++ym->env_count >= env_period) {
      ym->env_count = 0;
      if (++ym->env_pos >= 32) ym_env_ramp_end(ym);
      else ym->env_level = ym->env_attack ? ym->env_pos : 31 - ym->env_pos;
    }
    out[i++] = ym_output(ym, mixer);
  }
}
