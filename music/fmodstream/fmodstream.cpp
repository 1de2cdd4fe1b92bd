// The FMOD stream glue.
#include "fmodstream.h"

#include <cstdio>
#include <string>

#include "kernel32.h"
#include "user32.h"

const char* fmodstream_file_name = "music.mp3";
FSOUND_STREAM* fmod_stream = nullptr;

void fmodstream_start() {
  if (FSOUND_GetVersion() < 3.75f) {
    MessageBoxA(nullptr, "Error : You are using the wrong DLL version!", "FMOD error", MB_OK);
    ExitProcess(1);
  }
  if (!FSOUND_Init(44100, 32, 2)) ExitProcess(1);
  fmod_stream = FSOUND_Stream_Open(fmodstream_file_name, FSOUND_LOOP_NORMAL, 0, 0);
  if (!fmod_stream) {
    // Said on standard error and, for a user who started the program from a
    // desktop, in a box that says which file it is.
    fprintf(stderr, "%s: cannot be played (missing, unreadable or no MP3); the program ends\n", fmodstream_file_name);
    std::string text = std::string("Cannot open ") + fmodstream_file_name + ": the file is missing, unreadable or no MP3.";
    MessageBoxA(nullptr, text.c_str(), "FMOD error", MB_OK | MB_ICONERROR);
    ExitProcess(1);
  }
  FSOUND_Stream_Play(FSOUND_FREE, fmod_stream);
  FSOUND_SetVolume(FSOUND_ALL, 150);
}

void fmodstream_stop() {
  FSOUND_Stream_Close(fmod_stream);
  fmod_stream = nullptr;
  FSOUND_Close();
}
