// The MP3 stream of the FMOD titles: started first thing in the title's
// scene init (the title's own set-up follows it), stopped by the program
// entry after the main loop where other titles stop their music.
#pragma once

#include "fsound.h"

// The title's MP3 file, a fixed name relative to the working directory; the
// title sets it before fmodstream_start.
extern const char* fmodstream_file_name;
extern FSOUND_STREAM* fmod_stream;

// Returns only once the stream plays: an old library version (after a box),
// a failed initialisation or an MP3 that cannot be opened (after a line on
// standard error and a box naming the file) end the process with exit code 1.
void fmodstream_start();
void fmodstream_stop();
