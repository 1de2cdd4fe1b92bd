/* The sequencer shared by our replay routines: rows of notes, instruments with
   volume steps, arpeggios, vibrato, pitch sweeps and noise, and the marker
   record the titles follow. One call of replay_play is one replay frame. */
#include "replay.h"

Voice replay_voices[MAX_VOICES];
const u8* replay_song;
u8 replay_marker[4 + MARKER_BYTES];

static u8 tick;
static u16 row;
static u8 channels;

static const s8 vibrato_sine[32] = {0,   12,  24,  36,  45,  53,  59,  63,  64,  63,  59,
                                    53,  45,  36,  24,  12,  0,   -12, -24, -36, -45, -53,
                                    -59, -63, -64, -63, -59, -53, -45, -36, -24, -12};

/* Assembling the value byte by byte gives big-endian order on either build and works at odd
   addresses. */
u16 read_u16(const u8* p) { return (u16)((p[0] << 8) | p[1]); }

static void clear_bytes(u8* p, u16 n) {
  while (n--) *p++ = 0;
}

/* Indexes count from 1, so instrument 3 starts 80 bytes into the table. Index 0 or one above the
   song's count yields null, which update_voice turns into silence. */
static const u8* instrument_record(u8 index) {
  const u8* s = replay_song;
  if (index == 0 || index > s[12]) return 0;
  return s + read_u16(s + 20) + (u16)(index - 1) * INSTRUMENT_SIZE;
}

void replay_init(void) {
  const u8* s = replay_song_data();
  u8 song;
  replay_song = s;
  channels = s[1] > MAX_VOICES ? MAX_VOICES : s[1];
  clear_bytes((u8*)replay_voices, sizeof(replay_voices));
  clear_bytes(replay_marker, sizeof(replay_marker));
  if (s[13] != MARKER_NONE) {
    replay_marker[0] = (u8)~s[16];
    replay_marker[1] = (u8)~s[17];
    replay_marker[2] = (u8)~s[18];
    replay_marker[3] = (u8)~s[19];
  }
  /* The song byte picks the song; a start value other than 1 moves it on. */
  {
    /* A selector of 3 or more counts as 0, and a start value of 0 counts as 1. Selector 2 with
       start value 3 gives 2 + 2 = 4, reduced to song 1. */
    u16 n = (u16)((replay_song_select < 3 ? replay_song_select : 0) + (replay_start_value ? replay_start_value - 1 : 0));
    while (n >= 3) n -= 3;
    song = (u8)n;
  }
  row = read_u16(s + 6 + 2 * song);
  if (row >= read_u16(s + 2)) row = 0;
  /* The first replay_play decrements this to 0 and so reads a row at once. */
  tick = 1;
  {
    u8 v;
    /* Must follow the clearing above: a scale left at 0 would multiply levels by 1/16 and mute
       every voice. */
    for (v = 0; v < MAX_VOICES; v++) replay_voices[v].volume_scale = 15;
  }
  chip_init();
}

void replay_stop(void) { chip_silence(); }

/* The instrument is taken before the note is checked, so a cell without a note can swap the record
   under a sounding note, and a note with instrument 0 reuses the current one. */
static void strike(Voice* v, u8 note, u8 instrument) {
  if (instrument) v->instrument = instrument_record(instrument);
  /* NOTE_OFF lies above PERIOD_NOTES, so it has to be tested before the range check. It only
     starts the release; update_voice does the fading. */
  if (note == NOTE_OFF) {
    v->released = 1;
    return;
  }
  if (note == 0 || note > PERIOD_NOTES || !v->instrument) return;
  v->note = note;
  v->struck = 1;
  v->released = 0;
  v->volume_step = 0;
  v->arp_pos = 0;
  v->arp_tick = 0;
  v->vib_wait = v->instrument[16];
  v->vib_pos = 0;
  v->noise_left = v->instrument[5];
  v->sweep = 0;
  v->slide = 0;
  v->level = (u8)(v->instrument[24] << 4);
}

static void read_row(void) {
  const u8* s = replay_song;
  const u8* cell = s + read_u16(s + 22) + (u16)(row * channels) * CELL_SIZE;
  u8 c;
  for (c = 0; c < channels; c++, cell += CELL_SIZE) {
    Voice* v = &replay_voices[c];
    strike(v, cell[0], cell[1]);
    /* Commands run after strike, which zeroes slide; the other order would lose a slide given in
       the same cell as a note. The slide then lasts until the next strike or slide command. */
    switch (cell[2]) {
      case CMD_VOLUME:
        v->volume_scale = cell[3] > 15 ? 15 : cell[3];
        break;
      case CMD_CUE:
        replay_marker[4] = cell[3];
        break;
      case CMD_SLIDE:
        v->slide = (s8)cell[3];
        break;
    }
  }
  row++;
  if (row >= read_u16(s + 2)) row = read_u16(s + 4);
}

/* One frame of one voice: volume steps and release, arpeggio, vibrato, sweep. */
static void update_voice(Voice* v) {
  const u8* ins = v->instrument;
  const u8* periods = replay_song + read_u16(replay_song + 24);
  s16 note, period;
  if (!ins || !v->note) {
    v->out_level = 0;
    return;
  }
  if (v->released) {
    /* A release value of 0 falls by 16, one whole volume step per frame. */
    u8 fall = ins[2] ? ins[2] : 16;
    v->level = v->level > fall ? (u8)(v->level - fall) : 0;
  } else {
    /* Step through the volume table up to the sustain step, or to its last
       step when the instrument has no sustain, and hold there. */
    u8 steps = ins[0] ? (ins[0] > 16 ? 16 : ins[0]) : 1;
    /* With 8 steps, sustain 3 holds at step 3, while sustain 9 holds at the last step, 7. */
    u8 hold = ins[1] < steps ? ins[1] : (u8)(steps - 1);
    v->level = (u8)(ins[24 + v->volume_step] << 4);
    if (v->volume_step < hold) v->volume_step++;
  }
  note = v->note;
  if (ins[6]) {
    note += (s8)ins[8 + v->arp_pos];
    if (++v->arp_tick >= (ins[7] ? ins[7] : 1)) {
      v->arp_tick = 0;
      if (++v->arp_pos >= ins[6] || v->arp_pos >= 8) v->arp_pos = 0;
    }
  }
  /* An arpeggio can push the note outside the period table, so it is limited before the lookup. */
  if (note < 1) note = 1;
  if (note > PERIOD_NOTES) note = PERIOD_NOTES;
  period = (s16)read_u16(periods + 2 * (note - 1));
  period += (s8)ins[22];
  if (v->vib_wait) {
    v->vib_wait--;
  } else if (ins[18]) {
    /* The sine peaks at 64, so the shift by 6 makes the depth the peak swing in period units. */
    period += (s16)(((s16)vibrato_sine[v->vib_pos & 31] * (s16)ins[18]) >> 6);
    v->vib_pos = (u8)(v->vib_pos + ins[17]);
  }
  /* The sum is kept between frames: a sweep of -2 without slide shifts the period by -2, -4, -6
     and so on. */
  v->sweep += (s8)ins[19] + v->slide;
  period += v->sweep;
  if (period < 1) period = 1;
  if (period > 4095) period = 4095;
  v->period = (u16)period;
  /* Scale 15 leaves the level unchanged; level 240 with scale 7 gives 15 * 8 >> 4 = 7. */
  v->out_level = (u8)(((v->level >> 4) * (v->volume_scale + 1)) >> 4);
  if (v->noise_left) v->noise_left--;
}

static void update_marker(void) {
  const u8* s = replay_song;
  u8 mode = s[13], at = s[14], stride = s[15], c;
  if (mode == MARKER_MASK) {
    u8 mask = 0;
    for (c = 0; c < channels; c++)
      if (replay_voices[c].struck) mask |= (u8)(1 << c);
    if (at < MARKER_BYTES) replay_marker[4 + at] = mask;
  } else if (mode == MARKER_VOICE || mode == MARKER_STICKY) {
    for (c = 0; c < channels; c++) {
      /* With offset 2 and stride 3, voice 2 uses flag 8, which is replay_marker[12]. */
      u16 i = (u16)(at + stride * c);
      if (i >= MARKER_BYTES) break;
      if (replay_voices[c].struck) replay_marker[4 + i] = 1;
      else if (mode == MARKER_VOICE) replay_marker[4 + i] = 0;
    }
  }
}

/* The order matters: struck flags are cleared before read_row can set them, and chip_output and
   update_marker both read them afterwards. The chip also needs the periods and levels update_voice
   has just worked out. */
void replay_play(void) {
  u8 c;
  if (!replay_song) return;
  for (c = 0; c < channels; c++) replay_voices[c].struck = 0;
  if (--tick == 0) {
    tick = replay_song[0] ? replay_song[0] : 1;
    read_row();
  }
  for (c = 0; c < channels; c++) update_voice(&replay_voices[c]);
  chip_output();
  update_marker();
}
