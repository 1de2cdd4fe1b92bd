// THX output classes. ThxOutput owns the mix buffer and the volume table, runs
// the song and mixes its four voices into one mono channel; it needs no device
// (the render tool and the tests use it directly). ThxWaveOut (thx_waveout.h)
// streams the result through waveOut from a worker thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "thx_song.h"

constexpr int THX_OPTION_BOOST = 0;
constexpr int THX_OPTION_INTERPOLATION = 1;

class ThxOutput {
 public:
  ThxOutput();
  virtual ~ThxOutput();

  virtual int init(int sample_rate, int bits, int frames_per_buffer, float boost, int frame_rate);
  virtual int uninit();
  virtual int set_float_option(int id, float value);
  virtual int set_int_option(int id, int value);
  virtual int get_float_option(int id, float* value);
  virtual int get_int_option(int id, int* value);
  virtual int start();
  virtual int stop();
  virtual int play(ThxSong* song);
  virtual int reset();
  virtual int pause();
  virtual int resume();
  virtual int set_volume(int volume);
  virtual int unused_operation(int a, int b);
  virtual void mix(int samples, int* cursor);
  virtual void render();

  // The mix buffer as 16-bit or 8-bit PCM (bits_per_sample decides) into out.
  void convert(void* out) const;
  int mix_length() const { return mix_samples; }
  const int32_t* mix_data() const { return mix_buffer; }
  int buffer_bytes() const { return mix_samples * bits_per_sample / 8; }

 protected:
  int bits_per_sample = 16;
  int sample_rate = 44100;
  int frames_per_buffer = 1;
  int frame_rate = 50;
  // Set by the main thread after the song, read by the device worker: the
  // worker that sees it set sees the song too.
  std::atomic<int> playing{0};
  int paused = 0;
  ThxSong* song = nullptr;
  int interpolation = 0;
  float boost = 1.0f;
  int32_t* mix_buffer = nullptr;
  int mix_samples = 0;
  int volume_table[65][256];
};

// Read positions (16.16) of the four voices in their 640-sample buffers,
// kept from call to call and shared by every output object.
extern uint32_t thx_voice_positions[THX_VOICES];
