// THX replay: one frame advances rows, envelopes, slides, vibrato, the
// performance lists, square and filter modulation, and leaves per voice a
// period, a volume and a 640-sample buffer for the output to mix.
// Track numbers, instruments, periods, filter and square positions are kept
// inside their tables whatever the module asks for.
#include "thx_song.h"

#include <algorithm>
#include <cstring>

// Advances the song by one frame per call of thx_song_play_frame and leaves finished sound state
// in each voice. When the row counter has run out, row_step reads the voices' rows, applies
// effects and restarts instruments. voice_frame then moves envelope, slides, performance list and
// modulation and picks a waveform, and voice_output copies the results to the fields for the
// mixer. Tempo, jumps and the noise state are shared through the song, so the voice order matters.
// The plant_ flags and new_waveform carry changes from one stage to the next.
const int THX_PERIODS[61] = {
    0, 3424, 3232, 3048, 2880, 2712, 2560, 2416, 2280, 2152, 2032, 1920, 1812, 1712, 1616, 1524,
    1440, 1356, 1280, 1208, 1140, 1076, 1016, 960, 906, 856, 808, 762, 720, 678, 640, 604,
    570, 538, 508, 480, 453, 428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240,
    226, 214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

const int THX_VIBRATO[64] = {
    0, 24, 49, 74, 97, 120, 141, 161, 180, 197, 212, 224, 235, 244, 250, 253,
    255, 253, 250, 244, 235, 224, 212, 197, 180, 161, 141, 120, 97, 74, 49, 24,
    0, -24, -49, -74, -97, -120, -141, -161, -180, -197, -212, -224, -235, -244, -250, -253,
    -255, -253, -250, -244, -235, -224, -212, -197, -180, -161, -141, -120, -97, -74, -49, -24};

// Note 0 gives period 0, which the last clamp in voice_frame raises to 113. The index is clamped
// because transpose can push it outside the table.
static int period_of(int note) { return THX_PERIODS[note < 0 ? 0 : note > 60 ? 60 : note]; }
static int clamp(int x, int lo, int hi) { return x < lo ? lo : x > hi ? hi : x; }

// Tracks lie one after another in a flat array: with 64 rows each, track 2 row 5 is entry 133.
// Anything out of range yields an all-zero row, which has no note, no instrument and an effect
// that does nothing.
static const ThxRow* row_of(const ThxSong* s, int track, int row) {
  static const ThxRow EMPTY = {0, 0, 0, 0};
  if (track < 0 || track > s->highest_track || row < 0 || row >= s->track_length) return &EMPTY;
  return &s->tracks[track * s->track_length + row];
}

static const ThxInstrument* instrument_of(const ThxSong* s, const ThxVoice* v) {
  return v->instrument > 0 && v->instrument <= s->instrument_count ? &s->instruments[v->instrument] : nullptr;
}

// Envelope volumes are 8.8 fixed point, so a step is the volume difference times 256 over the
// frame count: an attack to 64 in 3 frames steps by 5461. Attack, decay and release turn 0 frames
// into 1, which avoids a division by zero and still lets the stage reach its target.
static void start_instrument(ThxVoice* v, const ThxInstrument* in) {
  v->perf_sub_volume = 64;
  v->period_slide_speed = v->period_slide_period = v->period_slide_limit = 0;
  v->env_volume = 0;
  v->attack_frames = in->attack_frames ? in->attack_frames : 1;
  v->attack_step = in->attack_volume * 256 / v->attack_frames;
  v->decay_frames = in->decay_frames ? in->decay_frames : 1;
  v->decay_step = (in->decay_volume - in->attack_volume) * 256 / v->decay_frames;
  v->sustain_frames = in->sustain_frames;
  v->release_frames = in->release_frames ? in->release_frames : 1;
  v->release_step = (in->release_volume - in->decay_volume) * 256 / v->release_frames;
  v->wave_length = in->wave_length;
  v->note_max_volume = in->volume;
  v->vibrato_current = 0;
  v->vibrato_period = 0;
  v->vibrato_delay = in->vibrato_delay;
  v->vibrato_depth = in->vibrato_depth;
  v->vibrato_speed = in->vibrato_speed;
  v->hardcut_release = in->hardcut_release;
  v->hardcut_frames = in->hardcut_frames;
  v->square_on = v->square_wait = v->square_ignore = v->square_sliding_in = 0;
  // Square limits refer to the 128-sample wave and are scaled to this wave length: with
  // wave_length 3, a limit of 32 becomes 8.
  int shift = 5 - v->wave_length;
  int a = in->square_lower >> shift, b = in->square_upper >> shift;
  v->square_lower = a < b ? a : b;
  v->square_upper = a < b ? b : a;
  v->filter_speed = in->filter_speed;
  v->filter_lower = in->filter_lower < in->filter_upper ? in->filter_lower : in->filter_upper;
  v->filter_upper = in->filter_lower < in->filter_upper ? in->filter_upper : in->filter_lower;
  v->filter_pos = 32;
  v->filter_on = v->filter_wait = v->filter_sliding_in = 0;
  v->perf_speed = in->perf_speed;
  v->perf_wait = 0;
  v->perf_current = 0;
}

// The order is fixed: song flow first, then the instrument, then note and slide, and last the
// volume and pitch effects, which must override what the instrument has just set.
static void row_step(ThxSong* s, int n) {
  ThxVoice* v = &s->voices[n];
  if (!v->track_on) return;
  v->volume_slide_up = v->volume_slide_down = 0;
  const ThxRow* r = row_of(s, v->track, s->row);
  int note = r->note, instrument = r->instrument, fx = r->effect, param = r->parameter;
  int hi = param >> 4, lo = param & 15, decimal = hi * 10 + lo;

  switch (fx) {
    case 0x0:
      // Gives the hundreds of a later jump: 1 here and then effect B with 0x23 leads to position
      // 123. Voices are read in index order, so within one row the hundreds must come from a lower
      // voice.
      if (lo >= 1 && lo <= 9) s->position_jump = lo;
      break;
    case 0x5:
    case 0xA:
      v->volume_slide_down = lo;
      v->volume_slide_up = hi;
      break;
    case 0xB:
      // kept small: with tempo 0 the same row is read again every frame
      s->position_jump = (int)std::min<int64_t>((int64_t)s->position_jump * 100 + decimal, 1 << 20);
      s->pattern_break = 1;
      break;
    case 0xD:
      s->position_jump = s->position + 1;
      // a row at or beyond the track length would lie outside the track: row 0
      s->jump_row = decimal >= s->track_length ? 0 : decimal;
      s->pattern_break = 1;
      break;
    case 0xE:
      if (hi == 0xC && lo < s->tempo) {
        v->note_cut_wait = lo;
        if (lo) {
          v->note_cut_on = 1;
          v->hardcut_release = 0;
        }
      } else if (hi == 0xD) {
        // The first read only arms the delay and returns before instrument and note are touched.
        // When the wait is over, voice_frame reads the same row again, and the set flag lets it
        // through. A count of 3 starts the note on the row's fourth frame.
        if (v->note_delay_on) {
          v->note_delay_on = 0;
        } else if (lo < s->tempo) {
          v->note_delay_wait = lo;
          if (lo) {
            v->note_delay_on = 1;
            return;
          }
        }
      }
      break;
    case 0xF:
      s->tempo = param;
      break;
  }

  if (instrument && instrument <= s->instrument_count) {
    v->instrument = instrument;
    v->perf_instrument = &s->instruments[instrument];
    start_instrument(v, v->perf_instrument);
  }

  v->period_slide_on = 0;
  switch (fx) {
    case 0x3:
    case 0x5:
      if (param) v->period_slide_speed = param;
      if (note) {
        // The slide is an offset from the period of track_note, which stays unchanged here. From
        // note 25 (856) to note 37 (428) the target is -428.
        int target = period_of(note) - period_of(v->track_note);
        if (v->period_slide_period - target != 0) v->period_slide_limit = target;
      }
      // rows without a note keep sliding towards the last target
      v->period_slide_on = 1;
      v->period_slide_with_limit = 1;
      break;
    case 0x9:
      // Comes after start_instrument, which sets wave_length and clears square_ignore. The flag
      // makes the next performance command 3 leave this position alone.
      v->square_pos = param >> (5 - v->wave_length);
      v->plant_square = 1;
      v->square_ignore = 1;
      [[fallthrough]];
    default:
      if (note) {
        v->track_note = note;
        v->plant_period = 1;
      }
      break;
  }

  switch (fx) {
    case 0x1:
      v->period_slide_speed = -param;
      v->period_slide_on = 1;
      v->period_slide_with_limit = 0;
      break;
    case 0x2:
      v->period_slide_speed = param;
      v->period_slide_on = 1;
      v->period_slide_with_limit = 0;
      break;
    case 0xC:
      // Three ranges share the parameter: note volume, master volume of all voices, master volume
      // of this voice. 112 gives every voice 32, and values between the ranges are ignored.
      if (param <= 64) {
        v->note_max_volume = param;
      } else if (param >= 80 && param <= 144) {
        for (int k = 0; k < THX_VOICES; k++) s->voices[k].track_master_volume = param - 80;
      } else if (param >= 160 && param <= 224) {
        v->track_master_volume = param - 160;
      }
      break;
    case 0xE:
      if (hi == 0x1) {
        v->period_slide_period = -lo;
        v->plant_period = 1;
      } else if (hi == 0x2) {
        v->period_slide_period = lo;
        v->plant_period = 1;
      } else if (hi == 0x4) {
        v->vibrato_depth = lo;
      } else if (hi == 0xA) {
        v->note_max_volume = clamp(v->note_max_volume + lo, 0, 64);
      } else if (hi == 0xB) {
        v->note_max_volume = clamp(v->note_max_volume - lo, 0, 64);
      }
      break;
  }
}

static void toggle_square(ThxVoice* v, int sign) {
  v->square_on ^= 1;
  v->square_init = v->square_on;
  v->square_sign = sign;
}

static void perf_command(ThxSong* s, ThxVoice* v, int command, int param) {
  switch (command) {
    case 0:
      if (s->revision >= 1 && param) {
        v->filter_pos = param;
        v->new_waveform = 1;
      }
      break;
    case 1:
      v->perf_slide_speed = param;
      v->perf_slide_on = 1;
      break;
    case 2:
      v->perf_slide_speed = -param;
      v->perf_slide_on = 1;
      break;
    case 3:
      if (v->square_ignore)
        v->square_ignore = 0;
      else
        v->square_pos = param >> (5 - v->wave_length);
      break;
    case 4:
      // With revision 0 or parameter 0 only the square is toggled. Otherwise the low nibble
      // toggles the square and the high nibble the filter, 15 meaning a downward start: 0xF1
      // starts the square upwards and the filter downwards if both were off.
      if (s->revision == 0 || param == 0) {
        toggle_square(v, 1);
      } else {
        int lo = param & 15, hi = param >> 4;
        if (lo) toggle_square(v, lo == 15 ? -1 : 1);
        if (hi) {
          v->filter_on ^= 1;
          v->filter_init = v->filter_on;
          v->filter_sign = hi == 15 ? -1 : 1;
        }
      }
      break;
    case 5:
      v->perf_current = param;
      break;
    case 6:
      if (param <= 64)
        v->note_max_volume = param;
      else if (param >= 80 && param <= 144)
        v->perf_sub_volume = param - 80;
      else if (param >= 160 && param <= 224)
        v->track_master_volume = param - 160;
      break;
    case 7:
      v->perf_wait = v->perf_speed = param;
      break;
  }
}

// Position on a modulation range: start sliding in when outside, bounce at the limits.
static void modulation_init(int pos, int lower, int upper, int* sliding_in, int* sign) {
  if (pos <= lower) {
    *sliding_in = 1;
    *sign = 1;
  } else if (pos >= upper) {
    *sliding_in = 1;
    *sign = -1;
  }
}

static void modulation_bounce(int pos, int lower, int upper, int* sliding_in, int* sign) {
  if (pos == lower || pos == upper) {
    // After a slide-in, the first limit touched only clears the flag and the direction stays. With
    // limits 20 and 30 and a start at 10, the position climbs through 20 to 30 and then turns.
    // Reversing at 20 would send it back out.
    if (*sliding_in)
      *sliding_in = 0;
    else
      *sign = -*sign;
  }
}

// The state belongs to the song, so voices playing noise in one frame draw successive values. The
// right shift is signed and fills the top byte with ones when the top bit is set, so a plain
// rotate would give another sequence.
static void advance_noise(ThxSong* s) {
  uint32_t x = s->noise_state + 2239384u;
  uint32_t r = x << 24 | (uint32_t)((int32_t)x >> 8);
  s->noise_state = ((r + 782323u) ^ 0x4Bu) - 6735u;
}

static void voice_frame(ThxSong* s, int n) {
  ThxVoice* v = &s->voices[n];
  if (!v->track_on) return;
  const ThxInstrument* in = instrument_of(s, v);

  if (v->note_delay_on) {
    if (v->note_delay_wait <= 0)
      row_step(s, n);
    else
      v->note_delay_wait--;
    in = instrument_of(s, v);
  }

  if (v->hardcut_frames) {
    // Looks one row ahead, into next_track after the last row. If an instrument starts there, this
    // note ends hardcut_frames earlier: tempo 6 with 2 frames gives a wait of 4 and a release of
    // 2.
    const ThxRow* next = s->row + 1 < s->track_length ? row_of(s, v->track, s->row + 1) : row_of(s, v->next_track, 0);
    if (next->instrument) {
      int a = s->tempo - v->hardcut_frames;
      if (a < 0) a = 0;
      if (v->note_cut_on) {
        // Ends the look-ahead, so the pending cut is not armed again once it has fired.
        v->hardcut_frames = 0;
      } else {
        v->note_cut_on = 1;
        v->note_cut_wait = a;
        v->hardcut_release_frames = s->tempo - a;
      }
    }
  }

  if (v->note_cut_on) {
    if (v->note_cut_wait <= 0) {
      v->note_cut_on = 0;
      if (v->hardcut_release && in) {
        int frames = v->hardcut_release_frames > 0 ? v->hardcut_release_frames : 1;
        // Fades from the present level to the release volume: 16384 down to 0 in 2 frames steps by
        // -8192. With the earlier stages cleared, the envelope code below enters the release in
        // this same frame.
        v->release_step = -((v->env_volume - in->release_volume * 256) / frames);
        v->release_frames = frames;
        v->attack_frames = v->decay_frames = v->sustain_frames = 0;
      } else {
        v->note_max_volume = 0;
      }
    } else {
      v->note_cut_wait--;
    }
  }

  if (in) {
    // One stage advances per frame, and its last frame stores the exact target to remove rounding:
    // 3 attack frames to 64 add 5461 twice and then set 16384, where a third step would give
    // 16383.
    if (v->attack_frames) {
      v->env_volume += v->attack_step;
      if (--v->attack_frames < 1) v->env_volume = in->attack_volume * 256;
    } else if (v->decay_frames) {
      v->env_volume += v->decay_step;
      if (--v->decay_frames < 1) v->env_volume = in->decay_volume * 256;
    } else if (v->sustain_frames) {
      v->sustain_frames--;
    } else if (v->release_frames) {
      v->env_volume += v->release_step;
      if (--v->release_frames < 1) v->env_volume = in->release_volume * 256;
    }
  }

  v->note_max_volume = clamp(v->note_max_volume + v->volume_slide_up - v->volume_slide_down, 0, 64);

  if (v->period_slide_on) {
    if (v->period_slide_with_limit) {
      int d = v->period_slide_period - v->period_slide_limit;
      int step = d > 0 ? -v->period_slide_speed : v->period_slide_speed;
      if (d) {
        // A sign change in the distance means the step would pass the target, so the offset lands
        // on the limit. With limit -428 and speed 16 it reaches -416 after 26 steps, then -428.
        int after = d + step;
        v->period_slide_period = (d ^ after) < 0 ? v->period_slide_limit : v->period_slide_period + step;
        v->plant_period = 1;
      }
    } else {
      v->period_slide_period = clamp(v->period_slide_period + v->period_slide_speed, -65536, 65536);
      v->plant_period = 1;
    }
  }

  if (v->vibrato_depth) {
    if (v->vibrato_delay > 0) {
      v->vibrato_delay--;
    } else {
      v->vibrato_period = v->vibrato_depth * THX_VIBRATO[v->vibrato_current] >> 7;
      v->plant_period = 1;
      v->vibrato_current = (v->vibrato_current + v->vibrato_speed) & 63;
    }
  }

  if (in) {
    if (v->perf_current < in->perf_length) {
      if (--v->perf_wait < 1) {
        const ThxPerfEntry* e = &in->perf[v->perf_current++];
        // Set before the commands run because command 7 may replace it. For the same reason
        // perf_slide_on is cleared and perf_current moved on first: commands 1 and 2 switch the
        // slide on again, and command 5 jumps.
        v->perf_wait = v->perf_speed;
        if (e->waveform) {
          v->waveform = (e->waveform - 1) & 3;
          v->new_waveform = 1;
          v->perf_slide_speed = v->perf_slide_period = 0;
        }
        v->perf_slide_on = 0;
        perf_command(s, v, e->command1, e->param1);
        perf_command(s, v, e->command2, e->param2);
        if (e->note) {
          v->instrument_note = e->note;
          v->fixed_note = e->fixed;
          v->plant_period = 1;
        }
      }
    } else if (v->perf_wait > 0 && --v->perf_wait == 0) {
      v->perf_slide_speed = 0;
    }
  }

  if (v->perf_slide_on) {
    v->perf_slide_period = clamp(v->perf_slide_period - v->perf_slide_speed, -65536, 65536);
    if (v->perf_slide_period) v->plant_period = 1;
  }

  if (v->waveform == 2 && v->square_on && in) {
    if (--v->square_wait < 1) {
      if (v->square_init) {
        v->square_init = 0;
        modulation_init(v->square_pos, v->square_lower, v->square_upper, &v->square_sliding_in, &v->square_sign);
      }
      modulation_bounce(v->square_pos, v->square_lower, v->square_upper, &v->square_sliding_in, &v->square_sign);
      v->square_pos += v->square_sign;
      v->plant_square = 1;
      v->square_wait = in->square_speed;
    }
  }

  if (v->filter_on) {
    if (--v->filter_wait < 1) {
      if (v->filter_init) {
        v->filter_init = 0;
        modulation_init(v->filter_pos, v->filter_lower, v->filter_upper, &v->filter_sliding_in, &v->filter_sign);
      }
      // Low speeds take several steps a frame and high ones pause: speed 1 moves 4 steps every
      // frame, speed 5 moves 1 step every second frame.
      int times = v->filter_speed < 3 ? 5 - v->filter_speed : 1;
      for (int i = 0; i < times; i++) {
        modulation_bounce(v->filter_pos, v->filter_lower, v->filter_upper, &v->filter_sliding_in, &v->filter_sign);
        v->filter_pos += v->filter_sign;
      }
      v->new_waveform = 1;
      v->filter_wait = v->filter_speed - 3 < 1 ? 1 : v->filter_speed - 3;
    }
  }

  // Filter blocks 1..63 exist (32 unfiltered); square widths 1..32.
  int block = clamp(v->filter_pos, 1, 63) - 32;
  if (v->waveform == 2 || v->plant_square) {
    // Scales the position back to the 128-sample wave and folds it at half width: with wave_length
    // 3, position 10 gives 40, which becomes 24.
    int x = v->square_pos * (1 << (5 - v->wave_length));
    if (x > 32) x = 64 - x;
    x = clamp(x, 1, 32);
    const int8_t* src = s->waves->data + (31 + block) * THX_BLOCK + THX_SQUARES + 128 * (x - 1);
    // Thins the stored square to the voice's wave length; wave_length 3 takes every fourth sample,
    // 32 in all.
    int count = 4 << v->wave_length, step = 32 >> v->wave_length;
    for (int i = 0; i < count; i++) v->square_buffer[i] = src[i * step];
    s->square_source = v->square_buffer;
    v->new_waveform = 1;
    v->waveform = 2;
    v->plant_square = 0;
  }
  if (v->waveform == 3) v->new_waveform = 1;

  if (v->new_waveform) {
    switch (v->waveform) {
      case 0:
        v->audio_source = s->triangle_base + block * THX_BLOCK + THX_WAVE_OFFSETS[v->wave_length];
        break;
      case 1:
        v->audio_source = s->sawtooth_base + block * THX_BLOCK + THX_WAVE_OFFSETS[v->wave_length];
        break;
      case 2:
        v->audio_source = s->square_source ? s->square_source : v->square_buffer;
        break;
      default:
        // The mask allows offsets up to 1278, so the 640 bytes copied by voice_output end at 1918,
        // within the 1920 noise samples.
        v->audio_source = s->noise_base + block * THX_BLOCK + (s->noise_state & 0x4FE);
        advance_noise(s);
        break;
    }
  }

  int index = v->instrument_note;
  // Both notes count from 1, so one is taken off the sum: list note 1 with track note 25 plays
  // note 25. A fixed note ignores track note, transpose and track slide but still follows the list
  // slide and vibrato.
  if (!v->fixed_note) index += v->track_note + v->transpose - 1;
  int period = period_of(index);
  if (!v->fixed_note) period += v->period_slide_period;
  period += v->perf_slide_period + v->vibrato_period;
  v->audio_period = clamp(period, 113, 3424);

  // Every factor has 64 as full scale, and the shift by 6 after each product keeps it so: envelope
  // 64, note volume 32 and the rest at 64 give 32.
  v->audio_volume = clamp(((((((v->env_volume >> 8) * v->note_max_volume >> 6) * v->perf_sub_volume >> 6) *
                             v->track_master_volume) >> 6) * s->main_volume) >> 6, 0, 64);
}

static void voice_output(ThxSong* s, int n) {
  ThxVoice* v = &s->voices[n];
  (void)s;
  if (!v->track_on) {
    v->voice_volume = 0;
    return;
  }
  v->voice_volume = v->audio_volume;
  if (v->plant_period) {
    v->plant_period = 0;
    v->voice_period = v->audio_period;
  }
  if (v->new_waveform && v->audio_source) {
    if (v->waveform == 3) {
      memcpy(v->voice_buffer, v->audio_source, THX_VOICE_BUFFER);
    } else {
      int length = 4 << v->wave_length;
      for (int at = 0; at < THX_VOICE_BUFFER; at += length) memcpy(v->voice_buffer + at, v->audio_source, length);
    }
    // The extra byte repeats the first sample, so a reader looking one sample ahead meets the
    // start of the loop.
    v->voice_buffer[THX_VOICE_BUFFER] = v->voice_buffer[0];
  }
}

void thx_song_play_frame(ThxSong* s) {
  if (!s || !s->playing || !s->positions || !s->waves) return;
  if (s->step_wait <= 0) {
    if (s->next_position) {
      int next = s->position + 1 < s->position_count ? s->position + 1 : 0;
      for (int n = 0; n < THX_VOICES; n++) {
        ThxVoice* v = &s->voices[n];
        v->track = s->positions[s->position].track[n];
        v->transpose = s->positions[s->position].transpose[n];
        v->next_track = s->positions[next].track[n];
        v->next_transpose = s->positions[next].transpose[n];
      }
      s->next_position = 0;
    }
    for (int n = 0; n < THX_VOICES; n++) row_step(s, n);
    s->step_wait = s->tempo;
  }
  for (int n = 0; n < THX_VOICES; n++) voice_frame(s, n);
  s->frame_count++;
  // With tempo 0 the song stands still while the voices keep running.
  if (s->tempo > 0 && --s->step_wait <= 0) {
    // A jump requested in the row replaces the normal step. The end of the track takes the same
    // path, as a break to row 0 of the following position.
    if (!s->pattern_break) {
      s->row++;
      if (s->row >= s->track_length) {
        s->position_jump = s->position + 1;
        s->jump_row = 0;
        s->pattern_break = 1;
      }
    }
    if (s->pattern_break) {
      s->row = s->jump_row;
      s->jump_row = 0;
      s->pattern_break = 0;
      s->position = s->position_jump;
      s->position_jump = 0;
      // any position past the list (not only the one just after it) restarts
      if (s->position >= s->position_count || s->position < 0) s->position = s->restart;
      s->next_position = 1;
    }
  }
  for (int n = 0; n < THX_VOICES; n++) voice_output(s, n);
}
