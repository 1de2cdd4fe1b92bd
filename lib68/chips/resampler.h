// Band-limited sample-rate conversion: a windowed-sinc low-pass evaluated at each output
// instant (polyphase table), used to bring a chip's own-rate output down to the host rate.
#pragma once
#include <stdint.h>
#include <stddef.h>

struct Resampler {
  int channels;          // 1 or 2, samples interleaved
  int taps;              // kernel length in input samples
  int phases;            // sub-sample positions in the table (table holds phases + 1 rows)
  const float* kernel;   // (phases + 1) * taps weights, each row sums to 1
  float* hist;           // channels * 2 * taps: the last `taps` inputs, stored twice
  int w;                 // next write slot in hist (0 .. taps-1)
  uint64_t count;        // inputs taken so far
  uint64_t next;         // input-time of the next output, 32.32 fixed point
  uint64_t step;         // input samples per output sample, 32.32 fixed point
};

// Sizes of the two blocks resample_init needs, in floats.
int resample_taps(double in_rate, double out_rate);
size_t resample_kernel_floats(int taps);
size_t resample_history_floats(int taps, int channels);

// Builds the kernel into kernel_mem (pass null to share an existing one via `shared`).
void resample_init(Resampler* r, double in_rate, double out_rate, int channels,
                   float* kernel_mem, float* hist_mem);
void resample_clear(Resampler* r);

// Takes n input frames; writes the output frames that became due into out (interleaved),
// returns their number. out must hold n * out_rate / in_rate + 4 frames.
int resample_run(Resampler* r, const float* in, int n, float* out);
