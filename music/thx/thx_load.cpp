// THX module loader, subsong selection and the song record's lifetime.
// The read position is checked against the size before every item; a module
// that ends early or whose header cannot be played is refused.
#include "thx_song.h"

#include <cstdlib>
#include <cstring>

// Parses a THX module into a song record, starts a chosen subsong and frees what was built.
// Loading walks the data with two independent readers, one for header lists, tracks and
// instruments, the other for the strings stored elsewhere. Any failure makes thx_song_load release
// the partial result, which works because the arrays begin zeroed. Waves are attached separately
// and survive a reload; selecting a subsong needs a loaded song.
void thx_voice_reset(ThxVoice* v) {
  memset(v, 0, sizeof *v);
  v->track_on = 1;
  v->track_master_volume = 64;
}

ThxSong* thx_song_create() {
  ThxSong* song = (ThxSong*)calloc(1, sizeof(ThxSong));
  if (!song) return nullptr;
  for (int n = 0; n < THX_VOICES; n++) thx_voice_reset(&song->voices[n]);
  return song;
}

// Passing null generates a private set that the song frees later; a set passed in stays the
// caller's and must outlive the song's use of it.
int thx_song_attach_waves(ThxSong* song, ThxWaves* waves) {
  if (!waves) {
    waves = (ThxWaves*)malloc(sizeof(ThxWaves));
    if (!waves) return 0;
    thx_waves_generate(waves);
    song->owns_waves = 1;
  }
  song->waves = waves;
  const int8_t* base = waves->data + 31 * THX_BLOCK;
  song->triangle_base = base + THX_TRIANGLES;
  song->sawtooth_base = base + THX_SAWTOOTHS;
  song->noise_base = base + THX_NOISE;
  song->square_source = nullptr;
  return 1;
}

// Frees the module data but keeps the record and its waves, so the song can be loaded again.
// Clearing the pointers makes a second call harmless.
void thx_song_release(ThxSong* song) {
  if (!song) return;
  free(song->name);
  free(song->positions);
  free(song->tracks);
  if (song->instruments) {
    // The bound is inclusive because the array has instrument_count + 1 entries, with entry 0 left
    // empty.
    for (int i = 0; i <= song->instrument_count; i++) {
      free(song->instruments[i].name);
      free(song->instruments[i].perf);
    }
  }
  free(song->instruments);
  free(song->subsongs);
  song->name = nullptr;
  song->positions = nullptr;
  song->tracks = nullptr;
  song->instruments = nullptr;
  song->subsongs = nullptr;
  song->instrument_count = song->position_count = song->subsong_count = 0;
  song->playing = 0;
}

namespace {
struct Reader {
  const uint8_t* data;
  uint32_t size;
  uint32_t at;
  // Testing at first keeps the subtraction from wrapping, and at + bytes is never formed, so it
  // cannot overflow.
  bool has(uint32_t bytes) const { return at <= size && bytes <= size - at; }
};
}  // namespace

// A NUL-terminated string at r.at; null when it does not end inside the module.
static char* read_string(Reader& r) {
  if (r.at >= r.size) return nullptr;
  const void* end = memchr(r.data + r.at, 0, r.size - r.at);
  if (!end) return nullptr;
  size_t length = (const uint8_t*)end - (r.data + r.at);
  char* s = (char*)malloc(length + 1);
  if (!s) return nullptr;
  // Copies the terminator too, then moves past it to the start of the next string.
  memcpy(s, r.data + r.at, length + 1);
  r.at += (uint32_t)length + 1;
  return s;
}

static int read_instrument(Reader& r, ThxInstrument* in) {
  if (!r.has(22)) return 0;
  const uint8_t* b = r.data + r.at;
  in->volume = b[0];
  in->wave_length = (b[1] & 7) > 5 ? 5 : (b[1] & 7);  // lengths 6 and 7 do not exist
  // The low five bits come from byte 1 and the sixth from the top of byte 12: 0x2B and 0x80 give 5
  // | 32 = 37.
  in->filter_speed = (b[1] >> 3) | ((b[12] >> 7) << 5);
  in->attack_frames = b[2];
  in->attack_volume = b[3];
  in->decay_frames = b[4];
  in->decay_volume = b[5];
  in->sustain_frames = b[6];
  in->release_frames = b[7];
  in->release_volume = b[8];
  in->filter_lower = b[12] & 0x7F;
  in->vibrato_delay = b[13];
  // Byte 14 packs three fields: 0xA3 gives release 1, frames 2 and depth 3.
  in->hardcut_release = b[14] >> 7;
  in->hardcut_frames = (b[14] >> 4) & 7;
  in->vibrato_depth = b[14] & 15;
  in->vibrato_speed = b[15];
  in->square_lower = b[16];
  in->square_upper = b[17];
  in->square_speed = b[18];
  in->filter_upper = b[19] & 0x3F;
  in->perf_speed = b[20];
  in->perf_length = b[21];
  r.at += 22;
  if (!r.has(4u * in->perf_length)) return 0;
  // An empty list still gets one entry, so null can only mean that memory ran out.
  in->perf = (ThxPerfEntry*)calloc(in->perf_length ? in->perf_length : 1, sizeof(ThxPerfEntry));
  if (!in->perf) return 0;
  for (int i = 0; i < in->perf_length; i++) {
    const uint8_t* e = r.data + r.at + 4 * i;
    ThxPerfEntry* p = &in->perf[i];
    // Two bytes hold five fields, with the waveform split across them. Bytes 2D C5 hex give
    // command2 1, command1 3, waveform 3, fixed 1 and note 5.
    p->command2 = e[0] >> 5;
    p->command1 = (e[0] >> 2) & 7;
    p->waveform = ((e[0] & 3) << 1) | (e[1] >> 7);
    p->fixed = (e[1] >> 6) & 1;
    p->note = e[1] & 0x3F;
    p->param1 = e[2];
    p->param2 = e[3];
  }
  r.at += 4u * in->perf_length;
  return 1;
}

static int load(ThxSong* song, const uint8_t* m, uint32_t size) {
  // The size test comes first because the 14 header bytes are read without further checks.
  if (size < 14 || size == 65536 || memcmp(m, "THX", 3) != 0 || m[3] > 1) return 0;
  song->revision = m[3];
  // Bytes 4 and 5 give the offset of the strings: the song name, then one name per instrument in
  // order.
  Reader names = {m, size, (uint32_t)(m[4] << 8 | m[5])};
  song->name = read_string(names);
  if (!song->name) return 0;
  int track0_omitted = m[6] & 0x80;
  // Byte 6 carries three fields. 0xA3 means track 0 is omitted, the multiplier is 2 and the
  // position count's high bits are 3; with byte 7 at 0x10 that makes 784 positions.
  song->speed_multiplier = ((m[6] >> 5) & 3) + 1;
  song->position_count = (m[6] & 0x0F) << 8 | m[7];
  song->restart = m[8] << 8 | m[9];
  song->track_length = m[10];
  song->highest_track = m[11];
  song->subsong_count = m[13];
  if (song->position_count == 0 || song->track_length == 0) return 0;
  if (song->restart >= song->position_count) song->restart = 0;

  Reader r = {m, size, 14};
  if (!r.has(2u * song->subsong_count)) return 0;
  song->subsongs = (int*)calloc(song->subsong_count + 1, sizeof(int));
  if (!song->subsongs) return 0;
  for (int i = 0; i < song->subsong_count; i++) {
    int start = m[r.at + 2 * i] << 8 | m[r.at + 2 * i + 1];
    // A start beyond the position list falls back to 0, so later lookups stay inside the array.
    song->subsongs[i] = start < song->position_count ? start : 0;
  }
  r.at += 2u * song->subsong_count;

  if (!r.has(8u * song->position_count)) return 0;
  song->positions = (ThxPosition*)calloc(song->position_count, sizeof(ThxPosition));
  if (!song->positions) return 0;
  for (int p = 0; p < song->position_count; p++) {
    const uint8_t* b = m + r.at + 8 * p;
    for (int v = 0; v < THX_VOICES; v++) {
      song->positions[p].track[v] = b[2 * v];
      song->positions[p].transpose[v] = (int8_t)b[2 * v + 1];
    }
  }
  r.at += 8u * song->position_count;

  int tracks = song->highest_track + 1;
  song->tracks = (ThxRow*)calloc((size_t)tracks * song->track_length, sizeof(ThxRow));
  if (!song->tracks) return 0;
  // An omitted track 0 has no bytes in the module; its rows stay zero from calloc.
  for (int t = track0_omitted ? 1 : 0; t < tracks; t++) {
    if (!r.has(3u * song->track_length)) return 0;
    for (int row = 0; row < song->track_length; row++) {
      const uint8_t* b = m + r.at + 3 * row;
      ThxRow* out = &song->tracks[t * song->track_length + row];
      // Three bytes per row: 6 bits of note, 6 of instrument, 4 of effect, 8 of parameter. Bytes
      // 65 2C 40 hex give note 25, instrument 18, effect 12 and parameter 64.
      out->note = b[0] >> 2;
      out->instrument = (b[0] & 3) << 4 | b[1] >> 4;
      out->effect = b[1] & 0x0F;
      out->parameter = b[2];
    }
    r.at += 3u * song->track_length;
  }

  int count = m[12];
  song->instruments = (ThxInstrument*)calloc(count + 1, sizeof(ThxInstrument));
  if (!song->instruments) return 0;
  // Set before the entries are filled, so a failure midway still frees the names and lists already
  // read.
  song->instrument_count = count;
  for (int i = 1; i <= count; i++) {
    ThxInstrument* in = &song->instruments[i];
    if (!read_instrument(r, in)) return 0;
    in->name = read_string(names);
    if (!in->name) return 0;
  }
  return 1;
}

// The old module is released first, so a failed load leaves the song empty rather than with its
// former contents.
int thx_song_load(ThxSong* song, const void* data, int size) {
  if (!song || !data || size < 0) return 0;
  thx_song_release(song);
  if (load(song, (const uint8_t*)data, (uint32_t)size)) return 1;
  thx_song_release(song);
  return 0;
}

int thx_song_select_subsong(ThxSong* song, int number) {
  if (!song || !song->positions || number < 0 || number > song->subsong_count) return 0;
  // Number 0 is the main song from the first position; number n starts at entry n - 1 of the list,
  // which is why n may equal subsong_count.
  song->position = number == 0 ? 0 : song->subsongs[number - 1];
  song->position_jump = 0;
  song->pattern_break = 0;
  song->main_volume = 64;
  song->playing = 1;
  song->row = 0;
  song->jump_row = 0;
  song->tempo = 6;
  song->step_wait = 0;
  song->next_position = 1;
  song->frame_count = 0;
  for (int n = 0; n < THX_VOICES; n++) thx_voice_reset(&song->voices[n]);
  return 1;
}

void thx_song_free(ThxSong* song) {
  if (!song) return;
  thx_song_release(song);
  if (song->owns_waves) free(song->waves);
  free(song);
}
