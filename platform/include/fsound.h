// The FSOUND stream calls of the MP3 titles, over libmpg123: one looping MP3
// stream mixed into the layer's software mixer.
#pragma once

#define FSOUND_FREE (-1)
#define FSOUND_ALL (-3)

#define FSOUND_LOOP_OFF 0x00000001u
#define FSOUND_LOOP_NORMAL 0x00000002u

struct FSOUND_STREAM;

float FSOUND_GetVersion();
// Mixing rate, software channels, flags; TRUE (non-zero) on success.
signed char FSOUND_Init(int mix_rate, int max_channels, unsigned int flags);
void FSOUND_Close();
// Opens an MP3 file; the zero handle when it is missing or cannot be decoded.
FSOUND_STREAM* FSOUND_Stream_Open(const char* name, unsigned int mode, int offset, int length);
// Starts the stream on a channel (FSOUND_FREE: any); the channel, or -1.
int FSOUND_Stream_Play(int channel, FSOUND_STREAM* stream);
signed char FSOUND_Stream_Close(FSOUND_STREAM* stream);
// Volume 0..255 of one channel or of every channel (FSOUND_ALL).
signed char FSOUND_SetVolume(int channel, int volume);
