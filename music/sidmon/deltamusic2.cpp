#include "sidmon.h"
TrackerSong* deltamusic2_create_song(const uint8_t*, int) { TrackerSong* s = sidmon_song_alloc(sizeof(TrackerSong)); if (!s) return nullptr; sidmon_song_finish(s); return s; }
void deltamusic2_tick(TrackerSong*) {}
