/* Chip layer of the Amiga routine: four Paula voices playing samples that
   init synthesises into memory behind the song, from the song's recipes. */
#include "replay.h"

#define MAX_SAMPLES 16
#define SILENT_WORDS 2

typedef struct Sample {
  s8* start;
  u16 words;
  u8 looped;
} Sample;

static Sample samples[MAX_SAMPLES];
static s8* silence;

#ifdef REPLAY_HOST
extern void host_paula_write(u16 reg, u16 value);
extern void host_paula_pointer(u8 voice, const s8* start);
extern u8* host_sample_memory(void);
#define CUSTOM_W(r, v) host_paula_write((r), (v))
#define AUD_POINTER(c, p) host_paula_pointer((c), (p))
#define DMA_SETTLE() ((void)0)
#else
#define CUSTOM_W(r, v) (*(volatile u16*)(0xdff000 + (r)) = (v))
#define AUD_POINTER(c, p) (*(volatile s8* volatile*)(0xdff0a0 + 16 * (c)) = (p))
/* After switching a channel's DMA off, Paula needs a moment before it notices;
   the same after switching it on, before the loop registers are written. */
static void dma_settle(void) {
  volatile u16 n;
  for (n = 0; n < 120; n++) {
  }
}
#define DMA_SETTLE() dma_settle()
#endif

#define REG_DMACON 0x096
#define AUD_LEN(c) (0xa4 + 16 * (c))
#define AUD_PER(c) (0xa6 + 16 * (c))
#define AUD_VOL(c) (0xa8 + 16 * (c))

static const s8 sine32[32] = {0,   25,  49,  71,  90,   106,  117,  125,  127,  125,  117,
                              106, 90,  71,  49,  25,  0,    -25,  -49,  -71,  -90,  -106,
                              -117, -125, -127, -125, -117, -106, -90, -71, -49, -25};

static u16 noise_state = 0xace1;

static s8 noise_next(void) {
  u16 bit = (u16)(((noise_state >> 0) ^ (noise_state >> 2) ^ (noise_state >> 3) ^ (noise_state >> 5)) & 1);
  noise_state = (u16)((noise_state >> 1) | (bit << 15));
  return (s8)(noise_state & 0xff);
}

/* Level of the decay envelope at byte i: falls by one every 2^shift bytes. */
static s16 decay(u16 i, u8 shift) {
  s16 e = (s16)(255 - (i >> shift));
  return e > 0 ? e : 0;
}

static s8 wave_cycle(u8 kind, u8 colour, u8 i) {
  switch (kind) {
    case WAVE_SQUARE:
      return i < 16 ? 96 : -96;
    case WAVE_SAW:
      return (s8)(i * 7 - 108);
    case WAVE_TRIANGLE:
      return (s8)(i < 16 ? i * 14 - 108 : (31 - i) * 14 - 108);
    case WAVE_PULSE:
      return i < (colour ? colour : 8) ? 96 : -96;
    default: /* WAVE_ORGAN: fundamental, octave and fifth above */
      return (s8)((sine32[i] >> 1) + (sine32[(i * 2) & 31] >> 2) + (sine32[(i * 3) & 31] >> 3));
  }
}

static void make_sample(const u8* recipe, s8* out, u16 bytes) {
  u8 kind = recipe[0], shift = recipe[2], colour = recipe[3];
  u16 i;
  if (kind <= WAVE_ORGAN) {
    for (i = 0; i < bytes; i++) out[i] = wave_cycle(kind, colour, (u8)(i & 31));
  } else if (kind == WAVE_NOISE) {
    s16 y = 0;
    for (i = 0; i < bytes; i++) {
      s16 x = noise_next();
      y = (s16)(y + ((x - y) >> (colour & 7)));
      out[i] = (s8)((y * decay(i, shift)) >> 8);
    }
  } else if (kind == WAVE_KICK) {
    u16 phase = 0, step = read_u16(recipe + 4);
    for (i = 0; i < bytes; i++) {
      out[i] = (s8)((sine32[(phase >> 11) & 31] * decay(i, shift)) >> 8);
      phase = (u16)(phase + step);
      step = (u16)(step - (step >> 7));
    }
  } else { /* WAVE_PLUCK: each cycle the average of neighbours of the one before */
    for (i = 0; i < 32 && i < bytes; i++) out[i] = noise_next() > 0 ? 100 : -100;
    for (; i < bytes; i++) {
      s16 a = out[i - 32], b = out[i - 31];
      out[i] = (s8)((a + b) >> 1);
    }
  }
}

void chip_silence(void) {
  u8 c;
  CUSTOM_W(REG_DMACON, 0x000f);
  for (c = 0; c < 4; c++) CUSTOM_W(AUD_VOL(c), 0);
}

void chip_init(void) {
  const u8* s = replay_song;
  const u8* recipe = s + read_u16(s + 26);
  u8 n = s[28] > MAX_SAMPLES ? MAX_SAMPLES : s[28], k;
  s8* mem;
#ifdef REPLAY_HOST
  mem = (s8*)host_sample_memory();
#else
  mem = (s8*)(s + ((read_u16(s + 30) + 1) & ~1u));
#endif
  chip_silence();
  silence = mem;
  for (k = 0; k < 2 * SILENT_WORDS; k++) *mem++ = 0;
  for (k = 0; k < n; k++, recipe += SAMPLE_SIZE) {
    u16 bytes = (u16)(32u << (recipe[1] > 10 ? 10 : recipe[1]));
    samples[k].start = mem;
    samples[k].words = (u16)(bytes >> 1);
    samples[k].looped = recipe[0] <= WAVE_ORGAN;
    make_sample(recipe, mem, bytes);
    mem += bytes;
  }
  CUSTOM_W(REG_DMACON, 0x8200);
}

void chip_output(void) {
  u16 restart = 0;
  u8 c;
  for (c = 0; c < 4; c++)
    if (replay_voices[c].struck && replay_voices[c].instrument[21] < MAX_SAMPLES) restart |= (u16)(1 << c);
  if (restart) {
    CUSTOM_W(REG_DMACON, restart);
    DMA_SETTLE();
  }
  for (c = 0; c < 4; c++) {
    Voice* v = &replay_voices[c];
    if (restart & (1 << c)) {
      Sample* smp = &samples[v->instrument[21]];
      AUD_POINTER(c, smp->start ? smp->start : silence);
      CUSTOM_W(AUD_LEN(c), smp->words ? smp->words : SILENT_WORDS);
    }
    CUSTOM_W(AUD_PER(c), v->period < 124 ? 124 : v->period);
    CUSTOM_W(AUD_VOL(c), (u16)((v->out_level * 17) >> 2));  /* 0..15 -> 0..63 */
  }
  if (restart) {
    CUSTOM_W(REG_DMACON, (u16)(0x8000 | restart));
    DMA_SETTLE();
    /* What plays after the sample: the sample again when it loops, else silence. */
    for (c = 0; c < 4; c++) {
      if (!(restart & (1 << c))) continue;
      Sample* smp = &samples[replay_voices[c].instrument[21]];
      if (!smp->looped) {
        AUD_POINTER(c, silence);
        CUSTOM_W(AUD_LEN(c), SILENT_WORDS / 2 ? SILENT_WORDS / 2 : 1);
      }
    }
  }
}
