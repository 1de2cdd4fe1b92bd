// The SoundMon player's software mixer: voices that resample 8-bit unsigned
// instrument data by nearest neighbour, mixed 882 frames (one replay tick of
// 44100 Hz) at a time into 8-bit unsigned PCM, and the looping DirectSound
// buffer the blocks are streamed into.
#pragma once

#include <cstdint>

#include "dsound.h"
#include "soundmon_module.h"

constexpr int SOUNDMON_RATE = 44100;
constexpr int SOUNDMON_BLOCK_FRAMES = 882;
constexpr int SOUNDMON_RING_BYTES = 32768;

struct SoundMonVoice {
  const uint8_t* data;
  const uint8_t* overlay;
  uint16_t overlay_start, overlay_length;
  uint32_t length, loop_start, loop_length;  // bytes
  int volume;                                 // 0..64
  int left;                                   // 1 left, 0 right
  uint32_t position;                          // byte of the data now playing
  int active;
  double phase, step;  // one source byte each time the phase reaches the step
};

struct SoundMonMixer {
  HWND window;
  const SoundMonModule* module;
  int voice_count;
  int stereo;
  SoundMonVoice* voices;
  uint8_t* mix_buffer;  // SOUNDMON_BLOCK_FRAMES frames
  WAVEFORMATEX format;
  LPDIRECTSOUND sound;
  LPDIRECTSOUNDBUFFER primary, secondary;
  DWORD write_position;
  HANDLE stop_event;  // when set, a wait for room in the ring gives up
};

// The voices and the mix buffer, without any output (1 on success).
int soundmon_mixer_create(SoundMonMixer* mixer, const SoundMonModule* module, int voices, int stereo);
void soundmon_mixer_destroy(SoundMonMixer* mixer);
// One block of SOUNDMON_BLOCK_FRAMES frames into the mix buffer; its length in bytes.
int soundmon_mix_block(SoundMonMixer* mixer);

// Voice commands; a voice number outside the mixer's is ignored.
void soundmon_voice_start(SoundMonMixer* mixer, int voice, int instrument, int rate, int volume);
void soundmon_voice_stop(SoundMonMixer* mixer, int voice);
void soundmon_voice_rate(SoundMonMixer* mixer, int voice, int rate);
void soundmon_voice_volume(SoundMonMixer* mixer, int voice, int volume);
void soundmon_voice_side(SoundMonMixer* mixer, int voice, int pan);
void soundmon_voice_overlay(SoundMonMixer* mixer, int voice, const uint8_t* data, int start, int length);
// The voice's next frame: a left and a right byte (128 silence).
void soundmon_voice_render(SoundMonMixer* mixer, int voice, uint8_t* left, uint8_t* right);

// The DirectSound output (library soundmon): the voices and mix buffer, the
// device for the window and its looping 32768-byte buffer (1 on success).
int soundmon_mixer_open(SoundMonMixer* mixer, HWND window, const SoundMonModule* module, int voices, int stereo);
void soundmon_mixer_close(SoundMonMixer* mixer);
// Waits until the ring has room for the block and copies it in; gives up
// when the mixer's stop event is set.
void soundmon_write_ring(SoundMonMixer* mixer, const uint8_t* block, int length);
