/* The replay routines' sequencer and the chip layer under it. The sequencer
   reads the song data of tunekit_format.h; each chip file (YM-2149, Paula)
   turns the voices' periods and levels into register writes. The same sources
   build for the 68000 and, for tests, for the host. */
#ifndef REPLAY_H
#define REPLAY_H

#include "tunekit_format.h"

typedef unsigned char u8;
typedef signed char s8;
typedef unsigned short u16;
typedef short s16;

#define MAX_VOICES 4

typedef struct Voice {
  const u8* instrument;  /* current instrument record, 0 = silent */
  u8 note;               /* 1..96, 0 = none */
  u8 struck;             /* a note started this frame */
  u8 released;
  u8 volume_step;
  u8 arp_pos, arp_tick;
  u8 vib_wait;
  u8 vib_pos;
  u8 noise_left;
  u8 volume_scale;       /* 0..15 */
  u8 level;              /* 0..240: volume step x 16, falling during release */
  s16 sweep;             /* accumulated pitch sweep and slide */
  s16 slide;             /* period change per frame from the slide command */
  u16 period;            /* output period of this frame */
  u8 out_level;          /* output level 0..15 of this frame */
} Voice;

extern Voice replay_voices[MAX_VOICES];
extern const u8* replay_song;
extern u8 replay_song_select;  /* byte 12 of the routine's image */
extern u16 replay_start_value; /* loaded by the start code, whose immediate ends at byte 17 */

/* Marker record the titles look for in the replay's memory: the 4-character
   tag, then MARKER_BYTES flag bytes. */
extern u8 replay_marker[4 + MARKER_BYTES];

u16 read_u16(const u8* p);

/* Sequencer entry points (the routine's init, stop and play). */
void replay_init(void);
void replay_stop(void);
void replay_play(void);

/* Chip layer, one implementation per chip. */
void chip_init(void);
void chip_silence(void);
void chip_output(void);  /* writes every voice's period and level of this frame */

/* Where the song data starts: the byte after the routine's own image. */
const u8* replay_song_data(void);

#endif
