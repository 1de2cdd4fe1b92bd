// The loader: an XM module read through the file callbacks into a song record
// of its own. Every read goes through xm2_read, which leaves what the file does
// not hold zeroed; counts that would reach past the engine's tables and lengths
// that no file of this size can hold are refused.
#include <cstdlib>
#include <cstring>

#include "xm2_internal.h"

// Builds a song record from an XM file: the module header and order table, the patterns, the
// instruments with their samples, and last the engine record over the finished tables. The handle
// and the file size are shared by the read helpers, so only one load may run at a time. Tables
// start out zeroed or filled with the shared empty sample, so a load refused at any point can be
// handed to xm2_free_song. The cells belong to the song's pattern table; the engine's table points
// at the same memory.
static void* xm2_handle = nullptr;
static int xm2_file_size = 0;

static int xm2_read(void* buffer, int count) {
  std::memset(buffer, 0, count);
  int got = xm2_file_callbacks.read(buffer, count, xm2_handle);
  return got < 0 ? 0 : got > count ? count : got;
}
static void xm2_seek(long long offset, int origin) {
  // A header size near 2^32 would turn negative as an int. Held at the largest int, the seek lands
  // on the end of the memory file, where reads give zeros.
  if (offset > 0x7FFFFFFF) offset = 0x7FFFFFFF;
  xm2_file_callbacks.seek(xm2_handle, (int)offset, origin);
}
static int xm2_tell() { return xm2_file_callbacks.tell(xm2_handle); }
static uint8_t xm2_byte() {
  uint8_t b = 0;
  xm2_read(&b, 1);
  return b;
}
static uint16_t xm2_rd16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
static uint32_t xm2_rd32(const uint8_t* p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static int xm2_load_pattern(Xm2Pattern* p, int channels) {
  uint8_t head[9];
  xm2_read(head, 9);  // header length (9 assumed) and packing type are not used
  int rows = xm2_rd16(head + 5);
  int packed = xm2_rd16(head + 7);
  if (rows > 256) return 0;  // more rows than a pattern holds
  p->rows = rows;
  size_t cells = (size_t)rows * channels;
  p->cells = static_cast<uint8_t*>(std::calloc(cells ? cells * 5 : 1, 1));
  if (!p->cells) return 0;
  // A packed size of 0 means no cells are stored; calloc has already left them all empty.
  if (packed == 0) return 1;
  for (size_t c = 0; c < cells; c++) {
    uint8_t* cell = p->cells + c * 5;
    uint8_t b = xm2_byte();
    // A set top bit makes the byte a mask of the fields that follow: 0x83 reads a note and an
    // instrument and leaves the other three at 0. Otherwise the byte is the note itself and the
    // other four fields follow.
    if (b & 0x80) {
      for (int k = 0; k < 5; k++)
        if (b & (1 << k)) cell[k] = xm2_byte();
    } else {
      cell[0] = b;
      for (int k = 1; k < 5; k++) cell[k] = xm2_byte();
    }
    // The file marks key-off as 97, the cells in memory as 255.
    if (cell[0] == 97) cell[0] = 255;
    if (cell[1] > 128) cell[1] = 0;
  }
  return 1;
}

static XmSample* xm2_empty() { return const_cast<XmSample*>(&xm_empty_sample); }

static XmSample* xm2_read_sample_header(const Xm2Song* song) {
  uint8_t h[40];
  xm2_read(h, 40);
  uint32_t length = xm2_rd32(h), loop_start = xm2_rd32(h + 4), loop_length = xm2_rd32(h + 8);
  uint8_t type = h[14];
  int is16 = (type >> 4) & 1;
  // A sample longer than the whole file cannot be in it.
  if (!song->sample_callback && length > (uint32_t)xm2_file_size) return nullptr;
  // With a sample callback the file size sets no bound, so this limit keeps the byte count within
  // an int.
  if (length > (1u << 28)) return nullptr;
  int kind = (type & 2) ? 2 : (type & 1) ? 1 : 0;  // ping-pong wins
  if (is16) {
    // The file counts bytes; from here on the three lengths count 16-bit values.
    length /= 2;
    loop_start /= 2;
    loop_length /= 2;
  }
  // A loop reaching past the sample is cut at its end.
  if (loop_start > length) loop_start = length;
  // The start is already at most the length, so the subtraction cannot wrap. A 16-bit sample of
  // 1000 bytes with loop start 600 and loop length 800 becomes 500, 300 and 400, and the loop is
  // cut to 200.
  if (loop_length > length - loop_start) loop_length = length - loop_start;
  // A loop of no length counts as no loop. The range then covers the whole sample, so start plus
  // length is still where playing ends.
  if (kind == 0 || loop_length == 0) {
    kind = 0;
    loop_start = 0;
    loop_length = length;
  }
  XmSample* s = static_cast<XmSample*>(std::calloc(1, sizeof(XmSample)));
  if (!s) return nullptr;
  // Two bytes per value even for 8-bit samples, which are widened in place. The 16 spare bytes
  // leave room for the guard point when the loop ends at the sample's end.
  s->data = static_cast<int16_t*>(std::calloc(2 * (size_t)length + 16, 1));
  if (!s->data) {
    std::free(s);
    return nullptr;
  }
  s->length = length;
  s->loop_start = loop_start;
  s->loop_length = loop_length;
  s->volume = h[12];
  s->finetune = (int8_t)h[13];
  s->is16 = (uint8_t)is16;
  s->panning = h[15];
  s->relative_note = (int8_t)h[16];
  s->loop_kind = (uint8_t)kind;
  return s;
}

static void xm2_read_sample_data(const Xm2Song* song, XmSample* s, int instrument, int sample) {
  uint32_t n = s->length;
  if (n == 0) return;
  int16_t* d = s->data;
  int bits = s->is16 ? 16 : 8;
  size_t bytes = (size_t)n * bits / 8;
  uint8_t* raw = reinterpret_cast<uint8_t*>(d);
  if (song->sample_callback) {
    song->sample_callback(raw, (int)bytes, bits, instrument, sample);
    // The callback supplied the data, so the file's own bytes are skipped to bring the next
    // sample's data into place.
    xm2_seek((long long)bytes, 1);
  } else {
    xm2_read(raw, (int)bytes);
  }
  // 8-bit values are widened in the same buffer from the last one down. Value i lands on bytes 2i
  // and 2i + 1, so going upwards would overwrite bytes not yet read.
  if (bits == 8)
    for (uint32_t i = n; i-- > 0;) d[i] = (int16_t)(uint16_t)(raw[i] << 8);
  else
    for (uint32_t i = 0; i < n; i++) d[i] = (int16_t)(uint16_t)(raw[2 * i] | (raw[2 * i + 1] << 8));
  // The file stores differences, summed here modulo 65536: the 8-bit bytes 10, 5, 254 become 10,
  // 15, 13, each times 256. Data from a callback is taken as finished values.
  if (!song->sample_callback) {
    uint16_t prev = 0;
    for (uint32_t i = 0; i < n; i++) {
      prev = (uint16_t)(prev + (uint16_t)d[i]);
      d[i] = (int16_t)prev;
    }
  }
  // The guard point the interpolation reads at the loop end.
  uint32_t end = s->loop_start + s->loop_length;
  // A ping-pong loop turns back at its last value, so that one is repeated; a forward loop goes on
  // with its first.
  if (s->loop_kind == 2 && end > 0) d[end] = d[end - 1];
  else if (s->loop_kind == 1) d[end] = d[s->loop_start];
}

static int xm2_load_instrument(Xm2Song* song, int index) {
  XmInstrument* ins = &song->instruments[index];
  // The header size counts from its own first byte, so the start is kept for the seeks below.
  int start = xm2_tell();
  uint8_t head[4];
  xm2_read(head, 4);
  uint32_t head_size = xm2_rd32(head);
  xm2_seek(23, 1);  // name and type
  uint8_t count_bytes[2];
  xm2_read(count_bytes, 2);
  uint32_t count = xm2_rd16(count_bytes);
  if (count > XM_MAX_SAMPLES) return 0;
  for (int k = 0; k < XM_MAX_SAMPLES; k++) ins->samples[k] = xm2_empty();
  if (count == 0) {
    xm2_seek((long long)start + head_size, 0);
    return 1;
  }
  uint8_t body[4 + 208];
  xm2_read(body, sizeof body);  // sample header size (not used), map, envelopes, settings
  xm_parse_instrument(ins, body + 4);
  // The read above has a fixed size whatever the header's length, so the file is placed again at
  // the first sample header.
  xm2_seek((long long)start + head_size, 0);
  ins->sample_count = count;
  // All sample headers of an instrument come before the data of its first sample, hence two loops.
  for (uint32_t k = 0; k < count; k++) {
    XmSample* s = xm2_read_sample_header(song);
    if (!s) return 0;
    ins->samples[k] = s;
  }
  for (uint32_t k = 0; k < count; k++) xm2_read_sample_data(song, ins->samples[k], index, (int)k);
  return 1;
}

static int xm2_load_module(Xm2Song* song) {
  xm2_seek(0, 2);
  xm2_file_size = xm2_tell();
  xm2_seek(0, 0);
  char magic[17];
  xm2_read(magic, 17);
  if (std::memcmp(magic, "Extended Module: ", 17) != 0) return 0;
  song->tick_function = xm2_engine_tick;
  song->default_global_volume = 64;
  xm2_seek(60, 0);
  uint8_t h[20 + 256];
  xm2_read(h, sizeof h);
  uint32_t header_size = xm2_rd32(h);
  song->song_length = xm2_rd16(h + 4);
  song->restart = xm2_rd16(h + 6);
  song->channel_count = xm2_rd16(h + 8);
  int stored = xm2_rd16(h + 10);
  song->instrument_count = xm2_rd16(h + 12);
  song->flags = xm2_rd16(h + 14);
  song->default_speed = xm2_rd16(h + 16);
  song->default_bpm = xm2_rd16(h + 18);
  std::memcpy(song->orders, h + 20, 256);
  // The engine holds 32 channels and 256 patterns.
  if (song->channel_count > XM2_MAX_CHANNELS || stored > 256) return 0;
  // The header size counts from offset 60, where its own field stands.
  xm2_seek(60ll + header_size, 0);

  int highest = -1;
  int scanned = song->song_length < 256 ? song->song_length : 256;
  for (int i = 0; i < scanned; i++)
    if (song->orders[i] > highest) highest = song->orders[i];
  // Orders may name patterns the file does not store. With 7 as the highest order entry and 6
  // patterns stored, there are 8 slots, and patterns 6 and 7 become 64 empty rows.
  song->used_patterns = highest + 1;
  song->pattern_slots = song->used_patterns > stored ? song->used_patterns : stored;
  int slots = song->pattern_slots;
  song->patterns = static_cast<Xm2Pattern*>(std::calloc(slots ? slots : 1, sizeof(Xm2Pattern)));
  song->engine_patterns = static_cast<XmPattern*>(std::calloc(slots ? slots : 1, sizeof(XmPattern)));
  if (!song->patterns || !song->engine_patterns) return 0;
  for (int p = 0; p < stored; p++)
    if (!xm2_load_pattern(&song->patterns[p], song->channel_count)) return 0;
  for (int p = stored; p < song->used_patterns; p++) {
    song->patterns[p].rows = 64;
    song->patterns[p].cells = static_cast<uint8_t*>(std::calloc(song->channel_count ? 64 * 5 * (size_t)song->channel_count : 1, 1));
    if (!song->patterns[p].cells) return 0;
  }
  for (int p = 0; p < slots; p++) {
    song->engine_patterns[p].rows = (uint16_t)song->patterns[p].rows;
    song->engine_patterns[p].cells = song->patterns[p].cells;
  }

  int count = song->instrument_count;
  song->instruments = static_cast<XmInstrument*>(std::calloc(count ? count : 1, sizeof(XmInstrument)));
  if (!song->instruments) return 0;
  for (int i = 0; i < count; i++) {
    for (int k = 0; k < XM_MAX_SAMPLES; k++) song->instruments[i].samples[k] = xm2_empty();
  }
  for (int i = 0; i < count; i++)
    if (!xm2_load_instrument(song, i)) return 0;
  // Comes last because it copies the header fields and the table pointers into the engine record.
  return xm2_engine_attach(song);
}

Xm2Song* xm2_load_song(const char* name, Xm2SampleCallback sample_callback) {
  if (!xm2_file_callbacks.open) return nullptr;
  Xm2Song* song = static_cast<Xm2Song*>(std::calloc(1, sizeof(Xm2Song)));
  if (!song) return nullptr;
  xm2_handle = xm2_file_callbacks.open(name);
  if (!xm2_handle) {
    std::free(song);
    return nullptr;
  }
  song->sample_callback = sample_callback;
  int ok = xm2_load_module(song);
  xm2_file_callbacks.close(xm2_handle);
  xm2_handle = nullptr;
  if (!ok) {
    xm2_free_song(song);
    return nullptr;
  }
  return song;
}

bool xm2_free_song(Xm2Song* song) {
  if (!song) return false;
  while (xm2_mixing) Sleep(1);
  // Ends the one shared stream, whichever song it plays, before the memory its thread reads is
  // freed.
  xm2_stop(song);
  if (song->instruments) {
    for (int i = 0; i < song->instrument_count; i++) {
      XmInstrument* ins = &song->instruments[i];
      for (int k = 0; k < XM_MAX_SAMPLES; k++) {
        XmSample* s = ins->samples[k];
        // The empty sample is shared by all songs and must not be freed.
        if (!s || s == &xm_empty_sample) continue;
        std::free(s->data);
        std::free(s);
      }
    }
    std::free(song->instruments);
  }
  // pattern_slots is set before the table is allocated, and slots not reached by the load hold
  // null cells, which free ignores.
  if (song->patterns)
    for (int p = 0; p < song->pattern_slots; p++) std::free(song->patterns[p].cells);
  std::free(song->patterns);
  std::free(song->engine_patterns);
  xm2_engine_detach(song);
  std::free(song);
  return true;
}
