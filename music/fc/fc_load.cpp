// Future Composer module loader: "SMOD" (versions 1.0 to 1.3) and "FC14" (1.4).
// Every offset and length of the header is checked against the module size;
// a sound or sequence that reaches beyond the module is cut to what is there.
#include "fc_core.h"

#include <cstdlib>
#include <cstring>

FcPlayer fc_player;

static const uint8_t SILENT_SEQUENCE[8] = {1, 0, 0, 0, 0, 0, 0, 0xE1};

static uint32_t be32(const uint8_t* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}
static uint32_t be16(const uint8_t* p) { return (uint32_t)p[0] << 8 | p[1]; }

// Count of 64-byte blocks at offset that lie inside the module.
static uint32_t fitting_blocks(uint32_t offset, uint32_t length, uint32_t size) {
  if (offset > size) return 0;
  uint32_t count = length / 64;
  uint32_t room = (size - offset) / 64;
  return count < room ? count : room;
}

// Cut a sound to the bytes [0, limit) of the copy and its repeat to the sound.
static void fit_sound(FcSound* s, uint32_t limit) {
  if (s->start >= limit) {
    s->start = limit;
    s->length = 0;
  } else if (s->length > (limit - s->start) / 2) {
    s->length = (limit - s->start) / 2;
  }
  uint32_t bytes = 2 * s->length;
  if (s->repeat_start >= bytes) s->repeat_start = 0;
  if (s->repeat_length > (bytes - s->repeat_start) / 2) s->repeat_length = (bytes - s->repeat_start) / 2;
}

void fc_reset_channels() {
  for (int n = 0; n < FC_VOICES; n++) {
    FcChannel* c = &fc_player.voices[n].channel;
    memset(c, 0, sizeof *c);
    c->length = 1;
    c->end = 1;
    c->repeat_end = 1;
    c->repeat_flag = 1;
  }
}

void fc_unload() {
  free(fc_player.data);
  memset(&fc_player, 0, sizeof fc_player);
}

int fc_load(const void* module, int size, int first_line) {
  fc_unload();
  FcPlayer& p = fc_player;
  const uint8_t* m = (const uint8_t*)module;
  if (!m || size < 100) return 0;
  int smod = memcmp(m, "SMOD", 4) == 0 && m[4] == 0;
  int fc14 = memcmp(m, "FC14", 4) == 0 && m[4] == 0;
  if (!smod && !fc14) {
    p.name = "unknown format";
    return 0;
  }
  uint32_t header = fc14 ? 180 : 100;
  uint32_t usize = (uint32_t)size;
  if (usize < header) return 0;

  p.data_len = usize + FC_ROOM + FC_BUILTIN_WAVE_BYTES;
  p.data = (uint8_t*)calloc(p.data_len, 1);
  if (!p.data) return 0;
  memcpy(p.data, m, usize);
  p.size = usize;
  p.silent = usize;
  memcpy(p.data + p.silent, SILENT_SEQUENCE, sizeof SILENT_SEQUENCE);
  p.is_smod = smod;
  p.is_fc14 = fc14;
  p.header_size = header;

  const uint8_t* d = p.data;
  p.seq_length = be32(d + 4);
  if (p.seq_length > usize - header) p.seq_length = usize - header;
  if (p.seq_length < 13) {
    fc_unload();
    return 0;
  }
  p.patterns = be32(d + 8);
  p.pattern_count = fitting_blocks(p.patterns, be32(d + 12), usize);
  p.freq_seqs = be32(d + 16);
  p.freq_count = fitting_blocks(p.freq_seqs, be32(d + 20), usize);
  p.vol_seqs = be32(d + 24);
  p.vol_count = fitting_blocks(p.vol_seqs, be32(d + 28), usize);
  p.sample_data = be32(d + 32);
  p.wave_data = fc14 ? be32(d + 36) : 0;

  // Samples one after another; "FC14" keeps 2 bytes behind each non-empty one.
  uint64_t at = p.sample_data;
  for (int i = 0; i < FC_SAMPLES; i++) {
    const uint8_t* e = d + 40 + 6 * i;
    FcSound* s = &p.sounds[i];
    s->start = at < usize ? (uint32_t)at : usize;
    s->length = be16(e);
    s->repeat_start = be16(e + 2);
    s->repeat_length = be16(e + 4);
    at += 2ull * s->length + (fc14 && s->length ? 2 : 0);
    fit_sound(s, usize);
    // One-shot samples (repeat length 1): "SMOD" silences their first two
    // bytes, "FC14" the two bytes behind them unless a pack tag follows.
    if (s->repeat_length == 1 && s->length > 0) {
      if (smod) {
        p.data[s->start] = p.data[s->start + 1] = 0;
      } else {
        uint8_t* b = p.data + s->start + 2 * s->length;  // inside the copy's zeroed room
        if (b[0] != 'S' && b[1] != 'S' && b[2] != 'M' && b[3] != 'P') b[0] = b[1] = 0;
      }
    }
  }
  if (fc14) {
    at = p.wave_data;
    for (int i = 0; i < 80; i++) {
      FcSound* s = &p.sounds[FC_SAMPLES + i];
      s->start = at < usize ? (uint32_t)at : usize;
      s->length = d[100 + i];
      s->repeat_start = 0;
      s->repeat_length = s->length;
      at += 2ull * s->length;
      fit_sound(s, usize);
    }
    p.sound_count = FC_SAMPLES + 80;
  } else {
    uint32_t base = usize + FC_ROOM;
    fc_build_waveforms((int8_t*)(p.data + base));
    for (int i = 0; i < FC_BUILTIN_WAVES; i++) {
      FcSound* s = &p.sounds[FC_SAMPLES + i];
      s->start = base + FC_WAVE_OFFSETS[i];
      s->length = FC_WAVE_WORDS[i];
      s->repeat_start = 0;
      s->repeat_length = s->length;
    }
    p.sound_count = FC_SAMPLES + FC_BUILTIN_WAVES;
  }

  uint32_t lines = p.seq_length / 13;
  if (first_line < 0 || (uint32_t)first_line >= lines) first_line = 0;
  uint32_t line = header + 13u * (uint32_t)first_line;
  fc_reset_channels();
  for (int n = 0; n < FC_VOICES; n++) {
    FcVoice* v = &p.voices[n];
    FcChannel keep = v->channel;
    memset(v, 0, sizeof *v);
    v->channel = keep;
    v->dma_bit = 1 << n;
    v->vol_speed = v->vol_counter = 1;
    v->vol_seq = p.silent;
    v->freq_seq = p.silent + 1;
    v->seq_start = header + 3 * n;
    v->seq_end = v->seq_start + p.seq_length;
    v->seq_pos = 13u * (uint32_t)first_line;
    v->pattern = p.patterns + 64u * d[line + 3 * n];
    v->transpose = (int8_t)d[line + 3 * n + 1];
    v->sound_transpose = (int8_t)d[line + 3 * n + 2];
  }
  p.speed = d[line + 12] ? d[line + 12] : 3;
  p.speed_counter = p.speed;
  p.seq_step_counter = 4;
  p.dma_mask = 0;
  p.tick_countdown = 0;  // the first tick runs with the first sample
  p.playing = 1;
  p.name = smod ? "Future Composer 1.0 - 1.3 (AMIGA)" : "Future Composer 1.4 (AMIGA)";
  return 1;
}
