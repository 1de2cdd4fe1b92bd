/* The song data sits right behind the routine's image. */
#include "replay.h"

#ifndef REPLAY_HOST
extern const u8 replay_image_end[];
const u8* replay_song_data(void) { return replay_image_end; }
#endif
