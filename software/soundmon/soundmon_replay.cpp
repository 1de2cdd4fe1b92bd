// The SoundMon replayer: rows, effects and the synth instruments' shaping.
#include "soundmon_replay.h"

#include <cstring>

const uint16_t SOUNDMON_PERIODS[SOUNDMON_HIGHEST_NOTE - SOUNDMON_LOWEST_NOTE + 1] = {
    6848, 6464, 6080, 5760, 5440, 5120, 4832, 4576, 4320, 4064, 3840, 3616,  // -35..-24
    3424, 3232, 3040, 2880, 2720, 2560, 2416, 2288, 2160, 2032, 1920, 1808,  // -23..-12
    1712, 1616, 1520, 1440, 1360, 1280, 1208, 1144, 1080, 1016, 960,  904,   // -11..0
    856,  808,  760,  720,  680,  640,  604,  572,  540,  508,  480,  452,   // 1..12
    428,  404,  380,  360,  340,  320,  302,  286,  270,  254,  240,  226,   // 13..24
    214,  202,  190,  180,  170,  160,  151,  143,  135,  127,  120,  113,   // 25..36
    107,  101,  95,   90,   85,   80,   76,   72,   68,   64,   60,   57,    // 37..48
};

const int SOUNDMON_VIBRATO[8] = {0, 64, 128, 64, 0, -64, -128, -64};

int soundmon_period(int note) {
  return note < SOUNDMON_LOWEST_NOTE || note > SOUNDMON_HIGHEST_NOTE ? 0
                                                                    : SOUNDMON_PERIODS[note - SOUNDMON_LOWEST_NOTE];
}

int soundmon_rate(int period) { return period ? (SOUNDMON_CLOCK / period) & 0xFFFF : 0; }

void soundmon_replay_reset(SoundMonReplay* p, const SoundMonModule* module, SoundMonMixer* mixer) {
  std::memset(p, 0, sizeof *p);
  p->module = module;
  p->mixer = mixer;
  p->jump = -1;
  p->speed = 6;
  p->tick = -16;
}

namespace {

void set_rate(SoundMonReplay* p, int voice, int period) {
  soundmon_voice_rate(p->mixer, voice, soundmon_rate((uint16_t)period));
}

// The instrument's waveform bytes 0..31, read within the tables.
void copy_waveform(SoundMonReplay* p, int voice, const SoundMonInstrument* in) {
  for (int k = 0; k < SOUNDMON_WAVE_BYTES; ++k)
    p->waves[voice][k] = (uint8_t)soundmon_table_byte(p->module, in->waveform_table, k);
}

void point_overlay(SoundMonReplay* p, int voice) {
  soundmon_voice_overlay(p->mixer, voice, p->waves[voice], 0, SOUNDMON_WAVE_BYTES);
}

// One step along a table part: the position advances and wraps at the
// length, where a one-pass control (1) ends.
void advance(uint16_t* position, int length, uint8_t* control) {
  ++*position;
  if (*position >= length) {
    *position = 0;
    if (*control == 1) *control = 0;
  }
}

}  // namespace

void soundmon_arpeggio(SoundMonReplay* p, int voice, int value) {
  SoundMonVoiceState& v = p->voices[voice];
  int offset = p->arpeggio_phase == 1 ? (value & 15) : p->arpeggio_phase == 2 ? (value >> 4 & 15) : 0;
  v.period = (uint16_t)soundmon_period((int8_t)(v.note + offset));
  set_rate(p, voice, v.period);
}

void soundmon_slide(SoundMonReplay* p, int voice, int value) {
  SoundMonVoiceState& v = p->voices[voice];
  v.period = (uint16_t)(v.period + (int8_t)value);
  set_rate(p, voice, v.period);
}

void soundmon_vibrato(SoundMonReplay* p, int voice) {
  SoundMonVoiceState& v = p->voices[voice];
  if (!v.note || !v.vibrato_depth) return;
  set_rate(p, voice, v.period + SOUNDMON_VIBRATO[p->vibrato_phase] / v.vibrato_depth);
}

void soundmon_wave_average(SoundMonReplay* p, int voice) {
  uint8_t* b = p->waves[voice];
  int a = b[0];
  for (int k = 1; k <= 30; ++k) {
    a = (b[k + 1] + a) / 2;
    b[k] = (uint8_t)a;
  }
}

void soundmon_wave_transform(SoundMonReplay* p, int voice, int table, int step, int inverted) {
  uint8_t* b = p->waves[voice];
  for (int k = 0; k < SOUNDMON_WAVE_BYTES; ++k) {
    int t = soundmon_table_byte(p->module, table, k);
    if (inverted) t = 255 - t;
    b[k] = (uint8_t)(t <= b[k] ? b[k] - step : b[k] + step);
  }
}

void soundmon_synth_step(SoundMonReplay* p, int voice) {
  SoundMonVoiceState& v = p->voices[voice];
  const SoundMonInstrument* in = soundmon_instrument(p->module, v.instrument);
  if (!in || !in->synth) return;
  const SoundMonModule* m = p->module;
  int changed = 0;
  if (v.adsr_control && --v.adsr_counter == 0) {
    v.adsr_counter = (uint8_t)in->adsr_speed;
    soundmon_voice_volume(p->mixer, voice, (soundmon_table_byte(m, in->adsr_table, v.adsr_position) * v.volume) >> 8);
    advance(&v.adsr_position, in->adsr_length, &v.adsr_control);
  }
  if (v.lfo_control && --v.lfo_counter == 0) {
    v.lfo_counter = (uint8_t)in->lfo_speed;
    int d = in->lfo_depth ? in->lfo_depth : 1;
    set_rate(p, voice, v.period + (soundmon_table_byte(m, in->lfo_table, v.lfo_position) - 128) / d);
    advance(&v.lfo_position, in->lfo_length, &v.lfo_control);
  }
  if (v.eg_control && --v.eg_counter == 0) {
    v.eg_counter = (uint8_t)in->eg_speed;
    int x = soundmon_table_byte(m, in->eg_table, v.eg_position);
    copy_waveform(p, voice, in);
    for (int k = 0; k < x / 8; ++k) p->waves[voice][k] = (uint8_t)(255 - p->waves[voice][k]);
    advance(&v.eg_position, in->eg_length, &v.eg_control);
    changed = 1;
  }
  if (v.fx_control && --v.fx_counter == 0) {
    v.fx_counter = 1;
    switch (v.fx_control) {
      case 1:
        soundmon_wave_average(p, voice);
        v.fx_counter = (uint8_t)in->fx_speed;
        changed = 1;
        break;
      case 2:
        soundmon_wave_transform(p, voice, in->waveform_table, in->fx_speed, 1);
        changed = 1;
        break;
      case 3:
      case 5:
        soundmon_wave_transform(p, voice, in->waveform_table, in->fx_speed, 0);
        changed = 1;
        break;
      case 4:
        // Toward the table above the waveform's, when the module has one.
        if (in->waveform_table + 1 < m->table_count) {
          soundmon_wave_transform(p, voice, in->waveform_table + 1, in->fx_speed, 0);
          changed = 1;
        }
        break;
    }
  }
  if (v.mod_control && --v.mod_counter == 0) {
    v.mod_counter = (uint8_t)in->mod_speed;
    p->waves[voice][SOUNDMON_WAVE_BYTES - 1] = (uint8_t)soundmon_table_byte(m, in->mod_table, v.mod_position);
    advance(&v.mod_position, in->mod_length, &v.mod_control);
    changed = 1;
  }
  if (changed) point_overlay(p, voice);
}

void soundmon_tick_effects(SoundMonReplay* p) {
  p->arpeggio_phase = (int16_t)(p->arpeggio_phase == 2 ? 0 : p->arpeggio_phase + 1);
  p->vibrato_phase = (p->vibrato_phase + 1) % 8;
  for (int voice = 0; voice < SOUNDMON_VOICES; ++voice) {
    SoundMonVoiceState& v = p->voices[voice];
    if (soundmon_is_synth(p->module, v.instrument)) soundmon_synth_step(p, voice);
    if (v.vibrato_depth) soundmon_vibrato(p, voice);
    if (v.autoarpeggio) soundmon_arpeggio(p, voice, v.autoarpeggio);
    else if (v.effect == 0 && v.param) soundmon_arpeggio(p, voice, v.param);
    if (v.autoslide) soundmon_slide(p, voice, v.autoslide);
  }
}

void soundmon_read_row(SoundMonReplay* p) {
  const SoundMonModule* m = p->module;
  for (int voice = 0; voice < SOUNDMON_VOICES; ++voice) {
    SoundMonVoiceState& v = p->voices[voice];
    const uint8_t* entry = m->positions + SOUNDMON_POSITION_BYTES * p->position + 4 * voice;
    const int instrument_transpose = (int8_t)entry[2], note_transpose = (int8_t)entry[3];
    // A pattern the module does not hold (number 0) plays as empty rows.
    const uint8_t* cell = soundmon_pattern_row(m, soundmon_pattern_of(m, p->position, voice), p->row);
    int8_t note = cell ? (int8_t)cell[0] : 0;
    uint8_t instrument = cell ? cell[1] >> 4 : 0;
    const uint8_t effect = cell ? cell[1] & 15 : 0, param = cell ? cell[2] : 0;
    if (note_transpose && note && (effect != 10 || !(param & 0xF0))) note = (int8_t)(note + note_transpose);
    if (instrument_transpose && instrument && (effect != 10 || !(param & 0x0F)))
      instrument = (uint8_t)(instrument + instrument_transpose);

    v.restart = 0;
    if (note) {
      if (!instrument) instrument = v.instrument;
      v.autoslide = 0;
      v.autoarpeggio = 0;
      v.vibrato_depth = 0;
      if (effect < 13) {
        v.restart = 1;
        soundmon_voice_stop(p->mixer, voice);
        v.adsr_position = v.eg_position = v.mod_position = v.lfo_position = 0;
        v.adsr_counter = 1;
      }
    }
    v.new_note = 0;
    if (note) {
      v.new_note = 1;
      v.note = note;
      v.period = (uint16_t)soundmon_period(note);
      v.instrument = instrument;
      const SoundMonInstrument* in = soundmon_instrument(m, instrument);
      v.volume = in ? (uint8_t)in->volume : 0;
    }
    v.effect = effect;
    v.param = param;
    switch (effect) {
      case 1:
        v.volume = param;
        soundmon_voice_volume(p->mixer, voice, param);
        break;
      case 2:
        p->speed = param;
        break;
      case 4:
        v.period = (uint16_t)(v.period - param);
        set_rate(p, voice, v.period);
        break;
      case 5:
        v.period = (uint16_t)(v.period + param);
        set_rate(p, voice, v.period);
        break;
      case 6:
        v.vibrato_depth = param;
        v.autoslide = 0;
        v.autoarpeggio = 0;
        break;
      case 7:
        p->jump = param;
        break;
      case 8:
        v.autoslide = (int8_t)param;
        v.autoarpeggio = 0;
        v.vibrato_depth = 0;
        break;
      case 9:
        v.autoarpeggio = param;
        v.vibrato_depth = 0;
        v.autoslide = 0;
        break;
      case 11:
        v.fx_control = param;
        break;
      case 13:
        v.fx_control ^= 1;
        [[fallthrough]];
      case 14:
        v.adsr_position = 0;
        v.adsr_counter = 1;
        if (!v.adsr_control) v.adsr_control = 1;
        [[fallthrough]];
      case 15:
        v.autoarpeggio = param;
        break;
    }
  }
}

void soundmon_start_notes(SoundMonReplay* p) {
  for (int voice = 0; voice < SOUNDMON_VOICES; ++voice) {
    SoundMonVoiceState& v = p->voices[voice];
    if (v.restart) {
      const SoundMonInstrument* in = soundmon_instrument(p->module, v.instrument);
      int volume = v.volume;
      if (in && in->synth) {
        copy_waveform(p, voice, in);
        point_overlay(p, voice);
        if (v.effect != 14 && v.effect != 15) {
          v.eg_counter = (uint8_t)(in->eg_delay + 1);
          v.mod_counter = (uint8_t)(in->mod_delay + 1);
          v.lfo_counter = (uint8_t)(in->lfo_delay + 1);
          v.fx_counter = (uint8_t)(in->fx_delay + 1);
        }
        v.adsr_control = (uint8_t)in->adsr_control;
        v.lfo_control = (uint8_t)in->lfo_control;
        v.eg_control = (uint8_t)in->eg_control;
        v.fx_control = (uint8_t)in->fx_control;
        v.mod_control = (uint8_t)in->mod_control;
        if (v.effect != 15) v.adsr_counter = (uint8_t)in->adsr_speed;
        if (v.adsr_control) volume = (soundmon_table_byte(p->module, in->adsr_table, 0) * v.volume) >> 8;
      }
      // Starting the voice clears its overlay: a synth voice plays its
      // waveform from the table until the next change of its buffer.
      soundmon_voice_start(p->mixer, voice, v.instrument, soundmon_rate(v.period), volume);
    }
    if (v.period && v.new_note) {
      set_rate(p, voice, v.period);
      v.new_note = 0;
    }
  }
}

void soundmon_tick(SoundMonReplay* p) {
  soundmon_tick_effects(p);
  if (++p->tick < p->speed) return;
  soundmon_read_row(p);
  soundmon_start_notes(p);
  p->tick = 0;
  if (++p->row < SOUNDMON_ROWS) return;
  p->row = 0;
  // A jump past the song's end goes to its start.
  p->position = p->jump >= 0 ? p->jump : p->position + 1;
  p->jump = -1;
  if (p->position >= p->module->song_length) p->position = 0;
}
