/* Chip layer of the Atari ST routine: three YM-2149 voices. Tone and noise
   come from the instrument's flags; a voice with the envelope flag plays the
   hardware envelope at its tone's pitch (the buzz bass). */
#include "replay.h"

#ifdef REPLAY_HOST
extern void host_ym_write(u8 reg, u8 value);
#define YM_WRITE(r, v) host_ym_write((r), (v))
#else
#define YM_SELECT (*(volatile u8*)0xff8800)
#define YM_DATA (*(volatile u8*)0xff8802)
#define YM_WRITE(r, v) (YM_SELECT = (r), YM_DATA = (v))
#endif

void chip_silence(void) {
  YM_WRITE(7, 0x3f);
  YM_WRITE(8, 0);
  YM_WRITE(9, 0);
  YM_WRITE(10, 0);
}

void chip_init(void) { chip_silence(); }

void chip_output(void) {
  u8 mixer = 0x3f, c;
  for (c = 0; c < 3; c++) {
    Voice* v = &replay_voices[c];
    const u8* ins = v->instrument;
    u8 flags = ins ? ins[3] : 0;
    if (!ins || v->out_level == 0) {
      YM_WRITE(8 + c, 0);
      continue;
    }
    YM_WRITE(2 * c, (u8)(v->period & 0xff));
    YM_WRITE(2 * c + 1, (u8)(v->period >> 8));
    if (flags & INS_TONE) mixer &= (u8)~(1 << c);
    if ((flags & INS_NOISE) && (ins[5] == 0 || v->noise_left)) {
      mixer &= (u8)~(8 << c);
      YM_WRITE(6, ins[4] & 31);
    }
    if (flags & INS_ENVELOPE) {
      u16 e = (u16)(v->period >> 4);
      if (e == 0) e = 1;
      YM_WRITE(11, (u8)(e & 0xff));
      YM_WRITE(12, (u8)(e >> 8));
      if (v->struck) YM_WRITE(13, ins[20] & 15);
      YM_WRITE(8 + c, 16);
    } else {
      YM_WRITE(8 + c, v->out_level);
    }
  }
  YM_WRITE(7, mixer);
}
