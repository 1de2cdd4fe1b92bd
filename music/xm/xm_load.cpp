// The XM module loader: header, patterns with unpacked cells, instruments and
// samples (8-bit, 16-bit and 4-bit delta packed) into the module heap.
// Nothing is trusted: counts beyond the tables are refused and every length is
// limited to what the source still holds.
#include <cstring>

#include "xm_internal.h"

static uint16_t xm_rd16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
static uint32_t xm_rd32(const uint8_t* p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static void xm_copy_title(XmState* xm, const uint8_t* header) {
  int n = 0;
  for (int i = 0; i < 20; i++) {
    signed char c = (signed char)header[17 + i];
    if (c >= 0x20) xm->title[n++] = c;
  }
  xm->title[n] = 0;
}

// Reads the next byte of a packed pattern; bytes beyond the packed data are 0.
static uint8_t xm_packed_byte(const XmState* xm, uint32_t* at, uint32_t size) {
  return *at < size ? xm->packed_buffer[(*at)++] : 0;
}

static int xm_load_pattern(XmState* xm, XmPattern* p) {
  const XmSourceOps* src = xm->source;
  uint8_t head[9] = {0};
  src->read(xm, head, 9);
  uint32_t head_length = xm_rd32(head);
  if (head_length > 9 && head_length < 0x10000) src->seek(xm, (int32_t)(head_length - 9), 1);
  p->rows = xm_rd16(head + 5);
  p->packed_size = xm_rd16(head + 7);
  int channels = xm->song.channel_count;
  if (xm->layout->cellless_patterns) {
    if (p->packed_size != 0 && (p->rows == 0 || p->rows > 256)) return 0;
  } else if (p->rows > 256) {
    return 0;  // more rows than a pattern holds
  }
  uint32_t cells = (uint32_t)p->rows * channels;
  if (xm->layout->cellless_patterns && p->packed_size == 0) return 1;  // rows without cells
  uint32_t size = p->packed_size;
  std::memset(xm->packed_buffer, 0, size);
  src->read(xm, xm->packed_buffer, size);
  if (cells > 0) {
    p->cells = static_cast<uint8_t*>(xm_alloc(xm, cells * 5));
    if (!p->cells) return 0;
  }
  if (size == 0) return 1;
  uint32_t at = 0;
  for (uint32_t c = 0; c < cells; c++) {
    uint8_t* cell = p->cells + c * 5;
    uint8_t b = xm_packed_byte(xm, &at, size);
    if (b & 0x80) {
      for (int k = 0; k < 5; k++)
        if (b & (1 << k)) cell[k] = xm_packed_byte(xm, &at, size);
    } else {
      cell[0] = b;
      for (int k = 1; k < 5; k++) cell[k] = xm_packed_byte(xm, &at, size);
    }
    if (cell[1] > xm->song.instrument_count) cell[1] = 0;
  }
  return 1;
}

// Keeps an envelope's counts and indices inside its 12 points.
static void xm_check_envelope(XmEnvPoint* pts, uint8_t* count, uint8_t* sustain, uint8_t* loop_start,
                              uint8_t* loop_end, uint8_t* type) {
  if (*count > XM_ENV_POINTS) *count = XM_ENV_POINTS;
  if (*count < 2) *type = 0;
  if (*sustain >= *count) *type &= (uint8_t)~2;
  if (*loop_start >= *count || *loop_end >= *count || *loop_start > *loop_end) *type &= (uint8_t)~4;
  for (int i = 0; i < XM_ENV_POINTS; i++)
    if (pts[i].y > 64) pts[i].y = 64;
}

void xm_parse_instrument(XmInstrument* ins, const uint8_t* b) {
  std::memcpy(ins->note_map, b, 96);
  for (int i = 0; i < XM_ENV_POINTS; i++) {
    ins->vol_env[i].x = xm_rd16(b + 96 + i * 4);
    ins->vol_env[i].y = xm_rd16(b + 98 + i * 4);
    ins->pan_env[i].x = xm_rd16(b + 144 + i * 4);
    ins->pan_env[i].y = xm_rd16(b + 146 + i * 4);
  }
  const uint8_t* t = b + 192;
  ins->vol_points = t[0];
  ins->pan_points = t[1];
  ins->vol_sustain = t[2];
  ins->vol_loop_start = t[3];
  ins->vol_loop_end = t[4];
  ins->pan_sustain = t[5];
  ins->pan_loop_start = t[6];
  ins->pan_loop_end = t[7];
  ins->vol_type = t[8];
  ins->pan_type = t[9];
  ins->vib_type = t[10];
  ins->vib_sweep = t[11];
  ins->vib_depth = t[12];
  ins->vib_rate = t[13];
  ins->fadeout = 2u * xm_rd16(t + 14);
  xm_check_envelope(ins->vol_env, &ins->vol_points, &ins->vol_sustain, &ins->vol_loop_start,
                    &ins->vol_loop_end, &ins->vol_type);
  xm_check_envelope(ins->pan_env, &ins->pan_points, &ins->pan_sustain, &ins->pan_loop_start,
                    &ins->pan_loop_end, &ins->pan_type);
}

static uint32_t xm_sample_bytes(const XmSample* s) {
  if (s->packing == 0xAD) return 16 + (s->length + 1) / 2;
  return s->is16 ? s->length * 2 : s->length;
}

// Limits a sample to the bytes left for it, so a lying header cannot make the
// loader allocate more than the module holds.
static void xm_limit_length(XmSample* s, uint32_t budget) {
  if (xm_sample_bytes(s) <= budget) return;
  if (s->packing == 0xAD) s->length = budget > 16 ? (budget - 16) * 2 : 0;
  else s->length = s->is16 ? budget / 2 : budget;
}

static void xm_set_loop(XmSample* s, uint8_t type) {
  if (s->loop_start > s->length) s->loop_start = s->length;
  if (s->loop_length > s->length - s->loop_start) s->loop_length = s->length - s->loop_start;
  s->loop_kind = type & 3;
  if (s->loop_kind == 0 || s->loop_length == 0) {
    s->loop_kind = 0;
    s->loop_start = 0;
    s->loop_length = s->length;
  }
}

static void xm_read_sample_data(XmState* xm, XmSample* s) {
  const XmSourceOps* src = xm->source;
  int16_t* d = s->data;
  uint32_t n = s->length;
  if (s->packing == 0xAD) {
    int8_t table[16] = {0};
    src->read(xm, table, 16);
    // The packed bytes go to the end of the data area, where the unpacked
    // samples written before them never reach a byte not yet read.
    uint32_t count = (n + 1) / 2;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(d) + 2 * ((size_t)n + 1 + XM_SAMPLE_PAD) - count;
    src->read(xm, bytes, count);
    int8_t a = 0;
    for (uint32_t i = 0; i < n; i++) {
      uint8_t nib = (i & 1) ? (bytes[i >> 1] >> 4) : (bytes[i >> 1] & 15);
      a = (int8_t)(uint8_t)(a + table[nib]);
      d[i] = (int16_t)(a * 256);
    }
  } else if (s->is16) {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(d);
    src->read(xm, bytes, n * 2);
    uint16_t prev = 0;
    for (uint32_t i = 0; i < n; i++) {
      prev = (uint16_t)(prev + (bytes[2 * i] | (bytes[2 * i + 1] << 8)));
      d[i] = (int16_t)prev;
    }
  } else {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(d);
    src->read(xm, bytes, n);
    for (uint32_t i = n; i-- > 0;) d[i] = (int16_t)(uint16_t)(bytes[i] << 8);
    uint16_t prev = 0;
    for (uint32_t i = 0; i < n; i++) {
      prev = (uint16_t)(prev + (uint16_t)d[i]);
      d[i] = (int16_t)prev;
    }
  }
  // The extra point that the interpolation reads after the last sample.
  uint32_t loop_end = s->loop_start + s->loop_length;
  if (xm->layout->guard_at_loop_end) {
    if (s->loop_kind == 1) d[loop_end] = d[s->loop_start];
    else if (s->loop_kind == 2 && loop_end > 0) d[loop_end] = d[loop_end - 1];
  } else {
    if (s->loop_kind == 2) d[n] = n > 0 ? d[n - 1] : 0;
    else if (s->loop_kind == 1) d[n] = d[s->loop_start];
    else d[n] = 0;
  }
}

static int xm_load_instrument(XmState* xm, XmInstrument* ins) {
  const XmSourceOps* src = xm->source;
  const int strict = xm->layout->strict_headers;
  uint32_t start = src->seek(xm, 0, 1);
  uint8_t head[33] = {0};
  src->read(xm, head, 33);
  uint32_t head_size = xm_rd32(head);
  uint32_t count = head[27];  // low byte of the sample count
  uint32_t sample_head_size = xm_rd32(head + 29);
  if (count > XM_MAX_SAMPLES) return 0;
  if (strict && count > 0 && sample_head_size > 40) return 0;
  if (strict && count == 0) {
    // The rest of the header from here; a short header (29 bytes) moves back.
    int64_t rest = (int64_t)head_size - 33;
    if (rest != 0) src->seek(xm, (int32_t)(rest > 0x7FFFFFFF ? 0x7FFFFFFF : rest), 1);
    return 1;
  }
  uint8_t body[208] = {0};
  src->read(xm, body, 208);
  xm_parse_instrument(ins, body);
  uint64_t next = (uint64_t)start + head_size;
  src->seek(xm, (int32_t)(next > 0x7FFFFFFF ? 0x7FFFFFFF : next), 0);
  ins->sample_count = count;

  uint32_t header_bytes = strict ? sample_head_size : 40;
  uint8_t sh[XM_MAX_SAMPLES][40];
  std::memset(sh, 0, sizeof sh);
  for (uint32_t k = 0; k < count; k++) src->read(xm, sh[k], header_bytes);

  uint32_t budget = src->remaining(xm);
  for (uint32_t k = 0; k < count; k++) {
    const uint8_t* h = sh[k];
    uint32_t length = xm_rd32(h), loop_start = xm_rd32(h + 4), loop_length = xm_rd32(h + 8);
    if (strict && length >= (1u << 22)) return 0;
    XmSample tmp = {};
    tmp.is16 = (h[14] >> 4) & 1;
    tmp.packing = h[17];
    if (tmp.packing == 0xAD && tmp.is16 && xm->layout->packed_16bit_refused) return 0;
    if (tmp.is16) {
      length /= 2;
      loop_start /= 2;
      loop_length /= 2;
    }
    tmp.length = length < (1u << 30) ? length : (1u << 30);
    xm_limit_length(&tmp, budget);
    uint32_t used = xm_sample_bytes(&tmp);
    budget = used < budget ? budget - used : 0;
    XmSample* s = static_cast<XmSample*>(
        xm_alloc(xm, sizeof(XmSample) + ((size_t)tmp.length + 1 + XM_SAMPLE_PAD) * sizeof(int16_t)));
    if (!s) return 0;
    *s = tmp;
    s->data = reinterpret_cast<int16_t*>(s + 1);
    s->loop_start = loop_start;
    s->loop_length = loop_length;
    s->volume = h[12];
    s->finetune = (int8_t)h[13];
    s->panning = h[15];
    s->relative_note = (int8_t)h[16];
    xm_set_loop(s, h[14]);
    ins->samples[k] = s;
  }
  for (uint32_t k = 0; k < count; k++) xm_read_sample_data(xm, ins->samples[k]);
  return 1;
}

int xm_load_module(XmState* xm, const uint8_t* h) {
  xm_copy_title(xm, h);
  XmSong* song = &xm->song;
  song->song_length = xm_rd16(h + 64);
  song->restart = xm_rd16(h + 66);
  song->stored_channels = xm_rd16(h + 68);
  uint16_t stored_patterns = xm_rd16(h + 70);
  song->instrument_count = h[72];  // low byte only
  song->flags = xm_rd16(h + 74);
  song->default_tempo = xm_rd16(h + 76);
  song->default_bpm = xm_rd16(h + 78);
  std::memcpy(song->orders, h + 80, XM_MAX_ORDERS);

  // The tables hold 256 orders, 256 patterns and the layout's channels.
  int channels = song->stored_channels & 0xFF;  // low byte only
  if (channels > xm->layout->max_channels) return 0;
  if (song->song_length > XM_MAX_ORDERS || stored_patterns > 256) return 0;
  if (xm->layout->strict_headers && (song->song_length == 0 || stored_patterns == 0 || channels == 0)) return 0;
  song->channel_count = channels;

  uint64_t first_pattern = 60ull + xm_rd32(h + 60);
  xm->source->seek(xm, (int32_t)(first_pattern > 0x7FFFFFFF ? 0x7FFFFFFF : first_pattern), 0);

  int highest = -1;
  int used_orders = song->song_length > 0 ? song->song_length : 1;
  for (int i = 0; i < used_orders; i++)
    if (song->orders[i] > highest) highest = song->orders[i];
  int slots = stored_patterns > highest + 1 ? stored_patterns : highest + 1;
  song->pattern_slots = (uint16_t)slots;

  size_t table_bytes = slots * sizeof(XmPattern) + (size_t)song->instrument_count * sizeof(XmInstrument);
  uint8_t* tables = static_cast<uint8_t*>(xm_alloc(xm, table_bytes ? table_bytes : 1));
  if (!tables) return 0;
  song->patterns = reinterpret_cast<XmPattern*>(tables);
  song->instruments = reinterpret_cast<XmInstrument*>(tables + slots * sizeof(XmPattern));

  for (int p = 0; p < stored_patterns; p++)
    if (!xm_load_pattern(xm, &song->patterns[p])) return 0;
  for (int p = stored_patterns; p < slots; p++) {
    XmPattern* pat = &song->patterns[p];
    pat->rows = 64;
    if (channels > 0) {
      pat->cells = static_cast<uint8_t*>(xm_alloc(xm, 64 * 5 * channels));
      if (!pat->cells) return 0;
    }
  }
  for (int i = 0; i < song->instrument_count; i++)
    if (!xm_load_instrument(xm, &song->instruments[i])) return 0;
  return 1;
}
