// Future Composer 1.4 loader of the DirectSound player: header, sequence lines,
// patterns, volume and frequency sequences and the sample and waveform data are
// copied into fixed tables. Every source range is checked against the module size.
#include "fc14_core.h"

#include <cstring>

Fc14State fc14_state;

static uint32_t be32(const uint8_t* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}
static uint32_t be16(const uint8_t* p) { return (uint32_t)p[0] << 8 | p[1]; }

static int range_ok(uint32_t offset, uint64_t bytes, uint32_t size) {
  // The subtraction runs only when offset <= size, so it cannot wrap.
  return offset <= size && bytes <= size - offset;
}

void fc14_clear_state() { memset(&fc14_state, 0, sizeof fc14_state); }

// Keeps sound and repeat inside the copy. Offset 81900 with length 20 leaves 20 bytes, so the
// length becomes 10 words. A sound starting beyond the copy becomes empty.
static void fit_sound(Fc14Sound* s) {
  if (s->offset >= FC14_SAMPLE_BYTES) {
    s->offset = FC14_SAMPLE_BYTES;
    s->length = 0;
  } else if (s->length > (FC14_SAMPLE_BYTES - s->offset) / 2) {
    s->length = (FC14_SAMPLE_BYTES - s->offset) / 2;
  }
  uint32_t bytes = 2 * s->length;
  if (s->repeat_start >= bytes) s->repeat_start = 0;
  if (s->repeat_length > (bytes - s->repeat_start) / 2) s->repeat_length = (bytes - s->repeat_start) / 2;
}

int fc14_load_module(const void* module, int size) {
  Fc14State& s = fc14_state;
  const uint8_t* m = (const uint8_t*)module;
  if (!m || size < 180) return 0;
  uint32_t usize = (uint32_t)size;
  uint32_t lines = be32(m + 4) / 13;
  // The remainder keeps counts at 255 or less, so slot 255 is never overwritten and stays the
  // silent sequence.
  uint32_t pat_off = be32(m + 8), pat_count = (be32(m + 12) / 64) % 256;
  uint32_t freq_off = be32(m + 16), freq_count = (be32(m + 20) / 64) % 256;
  uint32_t vol_off = be32(m + 24), vol_count = (be32(m + 28) / 64) % 256;
  uint32_t sample_off = be32(m + 32);
  if (lines > FC14_TABLE_SLOTS) lines = FC14_TABLE_SLOTS;
  if (lines == 0 || !range_ok(180, 13ull * lines, usize) || !range_ok(pat_off, 64ull * pat_count, usize) ||
      !range_ok(freq_off, 64ull * freq_count, usize) || !range_ok(vol_off, 64ull * vol_count, usize) ||
      sample_off > usize)
    return 0;

  int ready = s.ready;  // the output's state survives a new module
  fc14_clear_state();
  s.ready = ready;
  s.module = m;
  s.line_count = lines;
  s.pattern_count = pat_count;
  s.freq_count = freq_count;
  s.vol_count = vol_count;
  s.seq_size = lines * 16;
  s.vol_seqs[FC14_SILENT_SLOT * 64] = 0xE1;
  s.freq_seqs[FC14_SILENT_SLOT * 64] = 0xE1;
  // Lines of 13 bytes go into 16-byte slots, so the replay can step seq_pos by 16; byte 12 holds
  // the speed.
  for (uint32_t i = 0; i < lines; i++) memcpy(s.lines + 16 * i, m + 180 + 13 * i, 13);
  memcpy(s.patterns, m + pat_off, 64 * pat_count);
  memcpy(s.freq_seqs, m + freq_off, 64 * freq_count);
  memcpy(s.vol_seqs, m + vol_off, 64 * vol_count);

  uint64_t at = 0;
  for (int i = 0; i < 10; i++) {
    Fc14Sound* snd = &s.sounds[i];
    const uint8_t* e = m + 40 + 6 * i;
    snd->offset = at < FC14_SAMPLE_BYTES ? (uint32_t)at : FC14_SAMPLE_BYTES;
    snd->length = be16(e);
    snd->repeat_start = be16(e + 2);
    snd->repeat_length = be16(e + 4);
    // A sample of 100 words moves the offset by 202 bytes, as two bytes follow it; lengths 0 and 1
    // take no room.
    if (snd->length > 1) at += 2ull * snd->length + 2;
    fit_sound(snd);
  }
  // The waveforms are read straight behind the samples, with at running on, but without the two
  // extra bytes.
  for (int i = 0; i < 80; i++) {
    Fc14Sound* snd = &s.sounds[10 + i];
    uint32_t len = m[100 + i] < 128 ? m[100 + i] : 128;
    snd->offset = at < FC14_SAMPLE_BYTES ? (uint32_t)at : FC14_SAMPLE_BYTES;
    snd->length = len;
    snd->repeat_start = 0;
    snd->repeat_length = len;
    if (len > 1) at += 2ull * len;
    fit_sound(snd);
  }
  uint64_t total = at;
  if (total > FC14_SAMPLE_BYTES) total = FC14_SAMPLE_BYTES;
  // A module that ends early gives fewer bytes; the rest of the copy stays zero from the clearing.
  if (total > usize - sample_off) total = usize - sample_off;
  memcpy(s.samples, m + sample_off, (size_t)total);
  s.sample_data = sample_off;

  // The first tick counts this down to 0 and steps the rows at once.
  s.speed_counter = 1;
  s.speed = s.lines[12] ? s.lines[12] : 3;
  for (int n = 0; n < FC14_VOICES; n++) {
    Fc14Voice* v = &s.voices[n];
    v->number = n;
    v->vol_speed = v->vol_counter = 1;
    // 64 means the pattern is finished, so the first row step fetches a sequence line.
    v->row_pos = 64;
    v->vol_seq = FC14_SILENT_SLOT * 64;
    v->freq_seq = FC14_SILENT_SLOT * 64;
  }
  s.seq_pos = s.seq_size;
  return 1;
}
