// The player's one global instance, the two layouts and the module heap.
#include "xm_internal.h"

static const uint16_t XM_VOLUME_TABLE_65[65] = {
    1,     87,    130,   164,   207,   260,   328,   413,   448,   483,   519,   564,   609,
    654,   710,   766,   823,   894,   965,   1036,  1126,  1216,  1305,  1417,  1529,  1642,
    1784,  1926,  2068,  2246,  2424,  2603,  2828,  3053,  3277,  3560,  3843,  4125,  4481,
    4837,  5193,  5641,  6089,  6538,  7102,  7666,  8231,  8941,  9651,  10362, 11256, 12150,
    13045, 14171, 15297, 16423, 17840, 19257, 20675, 22460, 24245, 26029, 28275, 30521, 32768};

static const uint16_t XM_VOLUME_TABLE_26[26] = {
    1,    130,  164,  207,  260,  328,   413,   519,   654,   823,   1036,  1305,  1642,
    2068, 2603, 3277, 4125, 5193, 6538, 8231, 10362, 13045, 16423, 20675, 26029, 32768};

static const XmLayout XM_LAYOUTS[3] = {
    {1, 44100, 32, 110250, 14317056u, 100, nullptr, 0, 0, 0},
    {2, 48000, 64, 120000, 14317456u, 0, XM_VOLUME_TABLE_65, 65, 1, 0},
    {3, 48000, 64, 120000, 14317456u, 0, XM_VOLUME_TABLE_26, 26, 1, 0},
};

static const XmLayout XM_LAYOUT_PLAYER2 = {4, 44100, 32, 110250, 14317056u, 100, nullptr, 0, 0, 1};

const XmLayout* xm_layout = &XM_LAYOUTS[0];
XmSong xm_song;
XmChannel xm_channels[XM_MAX_CHANNELS];
XmVoice xm_voices[XM_MAX_VOICES];
XmStats xm_stats;
char xm_title[21];
HANDLE xm_heap = 0;
int xm_write_index = 0;
int xm_volume_divisor = 0;
uint32_t xm_volume_multiplier = 0;
std::atomic<uint8_t> xm_hold{0};
uint8_t xm_play_once = 0;
const XmSourceOps* xm_source = &xm_memory_ops;
static int16_t xm_empty_points[1 + XM_SAMPLE_PAD];
const XmSample xm_empty_sample = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, xm_empty_points};
const XmInstrument xm_empty_instrument = {};

const XmLayout* xm_layout_get(int number) {
  if (number < 1 || number > 3) return nullptr;
  return &XM_LAYOUTS[number - 1];
}

const XmLayout* xm_layout_player2() { return &XM_LAYOUT_PLAYER2; }

void* xm_alloc(size_t bytes) {
  if (!xm_heap) return nullptr;
  return HeapAlloc(xm_heap, HEAP_ZERO_MEMORY | HEAP_NO_SERIALIZE, bytes);
}
