// The rule sets of the player, the stream's instance and the module heap.
#include <cstring>

#include "xm_internal.h"

static constexpr uint16_t XM_VOLUME_TABLE_65[65] = {
    1,     87,    130,   164,   207,   260,   328,   413,   448,   483,   519,   564,   609,
    654,   710,   766,   823,   894,   965,   1036,  1126,  1216,  1305,  1417,  1529,  1642,
    1784,  1926,  2068,  2246,  2424,  2603,  2828,  3053,  3277,  3560,  3843,  4125,  4481,
    4837,  5193,  5641,  6089,  6538,  7102,  7666,  8231,  8941,  9651,  10362, 11256, 12150,
    13045, 14171, 15297, 16423, 17840, 19257, 20675, 22460, 24245, 26029, 28275, 30521, 32768};

static constexpr uint16_t XM_VOLUME_TABLE_26[26] = {
    1,    130,  164,  207,  260,  328,   413,   519,   654,   823,   1036,  1305,  1642,
    2068, 2603, 3277, 4125, 5193, 6538, 8231, 10362, 13045, 16423, 20675, 26029, 32768};

// The first layout: 44100 Hz, float mixer, the mode argument.
static constexpr XmLayout xm_first_layout() {
  XmLayout L = {};
  L.number = 1;
  L.rate = 44100;
  L.max_channels = 32;
  L.tick_numerator = 110250;
  L.amiga_clock = 14317056u;
  L.min_frequency = 100;
  L.checks_magic = 1;
  L.packed_16bit_refused = 1;
  L.volume_column_porta_keeps_note = 1;
  L.song_end = XM_END_RESTART_IN_SONG;
  L.tremolo = XM_TREMOLO_WAVE_LIMITED;
  L.tremolo_keep_bits = 0xC0;
  L.offset_beyond = XM_OFFSET_KEEPS_VOICE;
  L.global_volume_min = 0;
  L.global_volume_max = 64;
  L.porta_up_floor = 56;
  L.linear_arpeggio_step = -64;
  L.trigger_resets_tremor = 1;
  L.volume_min = 0;
  L.volume_max = 64;
  L.total_volume = XM_TOTAL_ROUNDED;
  L.linear_base = 13.375 * 625.2710571;
  return L;
}

// The second layout: 48000 Hz, integer mixer, flag word, position, hold, jump
// and play once, and the master volume through a table of the given levels.
static constexpr XmLayout xm_second_layout(int number, const uint16_t* table, int levels) {
  XmLayout L = xm_first_layout();
  L.number = number;
  L.rate = 48000;
  L.max_channels = 64;
  L.tick_numerator = 120000;
  L.amiga_clock = 14317456u;
  L.min_frequency = 0;
  L.volume_table = table;
  L.volume_levels = levels;
  L.flag_word = 1;
  L.device_checked_at_write = 1;
  L.checks_magic = 0;
  L.strict_headers = 1;
  L.packed_16bit_refused = 0;
  L.cellless_patterns = 1;
  L.guard_at_loop_end = 1;
  L.seek_outside_ignored = 1;
  L.pending_row_as_set = 1;
  L.play_once_ends = 1;
  L.shared_porta_memory = 1;
  L.tremolo = XM_TREMOLO_WAVE;
  L.offset_beyond = XM_OFFSET_RESTARTS_VOICE;
  L.global_volume_min = -65535;
  L.global_volume_max = 65535;
  L.porta_up_floor = 1;
  L.porta_down_floor = 1;
  L.delay_keeps_panning = 1;
  L.trigger_resets_tremor = 0;
  L.vibrato_wave_step = 1;
  L.volume_min = -65535;
  L.volume_max = 65535;
  L.total_volume = XM_TOTAL_LIMITED;
  L.silent_period_40hz = 1;
  L.linear_base = 8363.0;
  L.integer_mixer = 1;
  return L;
}

// The second XM player (music/xm2): the first layout with its differences.
static constexpr XmLayout xm_player2_layout() {
  XmLayout L = xm_first_layout();
  L.number = 4;
  L.volume_column_porta_keeps_note = 0;
  L.key_off_is_255 = 1;
  L.break_row_limit = 63;
  L.pending_row_as_set = 1;
  L.song_end = XM_END_RESTART;
  L.tremolo_nibbles_apart = 1;
  L.tremolo = XM_TREMOLO_TABLE;
  L.tremolo_keep_bits = 0x40;
  L.offset_beyond = XM_OFFSET_FROM_START;
  L.fine_volume_one_memory = 1;
  L.linear_arpeggio_step = 64;
  L.truncated_tables = 1;
  L.ramp_wraps = 1;
  L.volume_max = 255;
  L.total_volume = XM_TOTAL_TRUNCATED;
  L.pan_span_divides = 1;
  L.linear_single_precision = 1;
  L.volume_fraction_bits = 8;
  return L;
}

static constexpr XmLayout XM_LAYOUTS[3] = {
    xm_first_layout(),
    xm_second_layout(2, XM_VOLUME_TABLE_65, 65),
    xm_second_layout(3, XM_VOLUME_TABLE_26, 26),
};

static constexpr XmLayout XM_LAYOUT_PLAYER2 = xm_player2_layout();

static int16_t xm_empty_points[1 + XM_SAMPLE_PAD];
const XmSample xm_empty_sample = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, xm_empty_points};
const XmInstrument xm_empty_instrument = {};

void xm_state_init(XmState* xm) {
  xm->layout = &XM_LAYOUTS[0];
  xm->playhead = &xm->song;
  std::memset(&xm->song, 0, sizeof xm->song);
  std::memset(xm->channels, 0, sizeof xm->channels);
  std::memset(xm->voices, 0, sizeof xm->voices);
  xm_reset_stats(xm);
  xm->heap = nullptr;
  xm->volume_divisor = 0;
  xm->volume_multiplier = 0;
  xm->hold = 0;
  xm->jump_order = -1;
  xm->play_once = 0;
  xm->jump_seen = 0;
  xm->source = &xm_memory_ops;
  xm->mem_data = nullptr;
  xm->mem_size = xm->mem_position = 0;
  xm->file = nullptr;
  xm->file_size = 0;
}

XmState::XmState() { xm_state_init(this); }

XmState xm_player;

const XmLayout* xm_layout_get(int number) {
  if (number < 1 || number > 3) return nullptr;
  return &XM_LAYOUTS[number - 1];
}

const XmLayout* xm_layout_player2() { return &XM_LAYOUT_PLAYER2; }

void* xm_alloc(XmState* xm, size_t bytes) {
  HANDLE heap = xm->heap.load(std::memory_order_relaxed);
  if (!heap) return nullptr;
  return HeapAlloc(heap, HEAP_ZERO_MEMORY | HEAP_NO_SERIALIZE, bytes);
}
