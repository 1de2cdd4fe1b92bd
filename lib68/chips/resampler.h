// Band-limited sample-rate conversion: a windowed-sinc low-pass evaluated at each output
// instant (polyphase table), used to bring a chip's own-rate output down to the host rate.
//
// The chips' outputs hold each value for many of their own ticks, so the filter is kept in
// step form: each output is the input level at the start of its window plus every change
// inside the window times the kernel's tail sum from there on. An output costs one term
// per change in its window; where changes crowd the window (noise, buzzer envelopes,
// Paula's sample steps) it takes the whole window of differences at once, whichever is
// cheaper. Both add the same terms, so the result depends only on the input, never on how
// it was cut into calls.
//
// An input five or more times faster than the output (the YM at 250 kHz) goes through two
// stages: a 23-tap half-band filter to half its rate, then a windowed sinc (Kaiser window)
// from there. The step form takes the two stages' joint kernel on the input itself, so a
// few changes cost what they cost in one stage; a crowded window sums the halved input
// (worked out for the stretches that need it) with under half the taps. The two forms are
// the same filter: they differ by the rounding of floats alone.
#pragma once
#include <stdint.h>
#include <stddef.h>

struct Resampler {
  int channels;          // 1 or 2, samples interleaved
  int taps;              // kernel length in input samples
  int phases;            // sub-sample positions in the table (table holds phases + 1 rows)
  const float* tail;     // (phases + 1) * taps: row p, entry m = sum of the kernel from m on, [0] = 0
  int halved;            // two stages (see above)
  int half_taps;         // the second stage's kernel length, in halved inputs
  const float* half_kernel;   // (phases + 1) * half_taps: the second stage's weights
  float half_band[8];    // the half-band filter's taps at odd distances 1, 3, 5 ... (the centre is 1/2)
  float* half_in;        // per channel half_cap: the halved input, from halved input half_first on
  int half_cap;
  int64_t half_first, half_next;   // halved inputs kept: [half_first, half_next)
  float* diff;           // per channel: input differences, then the inputs; windows end at pos
  int pos;               // next write slot in diff; the window moves back when it is full
  int wide;              // the processor has AVX (the same sums, in the same order, either way)
  uint32_t* change_at;   // ring of the inputs that differ from the one before (input numbers)
  float* change_to;      // their values, channels each
  uint32_t change_mask;  // ring size - 1 (a power of two)
  uint32_t change_head, change_tail;   // ring positions: oldest kept, next free
  uint32_t most;         // changes a window takes one by one; more take the whole window
  uint32_t crowd_changes;   // changes so far in the current stretch (see resample_take)
  uint64_t crowd_spans;  // two stages: bit s % 64 set where stretch s ended crowded (its last input a mark)
  float last[2];         // the latest input
  uint64_t count;        // inputs taken so far
  uint64_t next;         // input-time of the next output, 32.32 fixed point
  uint64_t step;         // input samples per output sample, 32.32 fixed point
};

// Sizes of the two blocks resample_init needs, in floats. taps: resample_taps of the rates.
int resample_taps(double in_rate, double out_rate);
size_t resample_kernel_floats(int taps);
size_t resample_history_floats(int taps, int channels, double in_rate, double out_rate);

// Builds the table into kernel_mem; hist_mem holds the input side (history and changes).
void resample_init(Resampler* r, double in_rate, double out_rate, int channels,
                   float* kernel_mem, float* hist_mem);
void resample_clear(Resampler* r);

// Takes n input frames; writes the output frames that became due into out (interleaved),
// returns their number. out must hold n * out_rate / in_rate + 4 frames.
int resample_run(Resampler* r, const float* in, int n, float* out);
