/* Layout of the song data our replay routines play, shared by the composer
   (host) and the routines (68000). All multi-byte fields are big-endian.

   Song header (SONG_HEADER_SIZE bytes), then the tables it points to:
     +0  u8  speed             replay frames per row
     +1  u8  channels          3 (YM-2149) or 4 (Paula)
     +2  u16 rows              rows in the song
     +4  u16 loop_row          row the song continues at after its last row
     +6  u16 song_start[3]     first row of songs 0, 1, 2 (picked by the song byte)
     +12 u8  instruments       number of instrument records
     +13 u8  marker_mode       MARKER_NONE, _MASK, _VOICE, _STICKY
     +14 u8  marker_offset     record offset of the first voice flag
     +15 u8  marker_stride     bytes between two voices' flags
     +16 u8  marker_tag[4]     the marker's 4 characters, each complemented, so
                               the plain tag exists only where the routine puts it
     +20 u16 instrument_table  offset of the instruments (from the header)
     +22 u16 row_table         offset of the rows
     +24 u16 period_table      offset of 96 u16 periods (note 1 = C-0)
     +26 u16 sample_table      offset of the sample recipes (Paula), 0 if none
     +28 u8  samples           number of sample recipes
     +29 u8  reserved
     +30 u16 song_size         bytes of song data; Paula samples are made behind it
   The song chosen at init is byte 12 of the routine's image (0, 1 or 2),
   moved on by the start value - 1 (the start value is the immediate word the
   start code loads into d0: bytes 16 and 17 of the image, 1 as built).
   Rows: rows x channels cells of CELL_SIZE bytes:
     +0 note (0 none, 1..96 note, NOTE_OFF), +1 instrument (0 = keep),
     +2 command (CMD_*), +3 parameter.
   Instrument (INSTRUMENT_SIZE bytes):
     +0 volume steps (1..16)  +1 sustain step  +2 release per frame (x1/16)
     +3 flags (INS_*)  +4 noise period  +5 noise frames  +6 arpeggio steps (0..8)
     +7 frames per arpeggio step  +8..15 arpeggio semitones (signed)
     +16 vibrato delay  +17 vibrato speed  +18 vibrato depth
     +19 pitch sweep per frame (signed period units)  +20 envelope shape (YM)
     +21 sample (Paula)  +22 fine tune (signed period units)  +23 reserved
     +24..39 volume steps (0..15)
   Sample recipe (SAMPLE_SIZE bytes, Paula):
     +0 kind (WAVE_*)  +1 length code (bytes = 32 << code)  +2 decay shift
     +3 colour (harmonics / noise filter)  +4 u16 pitch sweep  +6 reserved */
#ifndef TUNEKIT_FORMAT_H
#define TUNEKIT_FORMAT_H

#define SONG_HEADER_SIZE 32
#define CELL_SIZE 4
#define INSTRUMENT_SIZE 40
#define SAMPLE_SIZE 8
#define PERIOD_NOTES 96
#define NOTE_OFF 0x7f

#define MARKER_NONE 0
#define MARKER_MASK 1   /* one byte: bit v set while voice v struck this frame */
#define MARKER_VOICE 2  /* one byte per voice: 1 while it struck this frame */
#define MARKER_STICKY 3 /* one byte per voice: set on a strike, cleared by the reader */
#define MARKER_BYTES 120

#define CMD_NONE 0
#define CMD_VOLUME 1    /* parameter 0..15: volume scale for the voice */
#define CMD_CUE 2       /* parameter: written into the marker record's first byte */
#define CMD_SLIDE 3     /* parameter: signed period change per frame */

#define INS_TONE 1
#define INS_NOISE 2
#define INS_ENVELOPE 4  /* YM: the level follows the hardware envelope (buzz bass) */

#define WAVE_SQUARE 0
#define WAVE_SAW 1
#define WAVE_TRIANGLE 2
#define WAVE_PULSE 3
#define WAVE_ORGAN 4
#define WAVE_NOISE 5    /* noise burst with decay (snare, hat) */
#define WAVE_KICK 6     /* falling sine with decay */
#define WAVE_PLUCK 7    /* decaying square that softens (plucked string) */

#endif
