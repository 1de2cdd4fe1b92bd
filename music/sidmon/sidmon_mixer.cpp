// The four-voice mixer with the output filter.
#include "sidmon.h"

#include <cstdlib>
#include <cstring>

// Keeps module samples in one block of memory and turns four looping voices into blocks of 16-bit
// stereo. sidmon_mixer_store fills the memory, the voice setters change what is heard, and
// sidmon_mixer_render alternates driver ticks with mixing before it filters, narrows the stereo
// image and converts. The voices add into m->buffer, which has to be attached before rendering and
// carries the rest of an unfinished tick into the next block. Filter state and voice levels
// persist between blocks too.
TrackerMixer* sidmon_mixer_create() {
  TrackerMixer* m = static_cast<TrackerMixer*>(std::calloc(1, sizeof(TrackerMixer)));
  if (!m) return nullptr;
  m->memory = static_cast<int32_t*>(std::calloc(SIDMON_MEMORY_SAMPLES, sizeof(int32_t)));
  if (!m->memory) {
    std::free(m);
    return nullptr;
  }
  m->filter.forced = -1;
  static const double PAN[4] = {-1.0, 1.0, 1.0, -1.0};
  for (int i = 0; i < 4; i++) {
    m->voices[i].next = i < 3 ? &m->voices[i + 1] : nullptr;
    m->voices[i].pan = PAN[i];
    sidmon_voice_reset(&m->voices[i]);
  }
  m->silence_length = 4;
  // Clock ticks per output frame, about 80.43. A period divided by this gives the output frames
  // each source sample lasts: period 428 gives about 5.32.
  m->clock = 3546895.0 / 44100.0;
  m->master = 64.0 / 64.0 / 256.0;
  return m;
}

void sidmon_mixer_reset(TrackerMixer* m) {
  if (m->buffer) {
    m->buffer->samples_left = 0;
    std::memset(m->buffer->frames, 0, sizeof m->buffer->frames);
  }
  std::memset(m->filter.left, 0, sizeof m->filter.left);
  std::memset(m->filter.right, 0, sizeof m->filter.right);
  // Reserves four samples, still zero from calloc, as a silent loop. Each reset takes four more,
  // and later stores begin after them.
  if (m->fill <= SIDMON_MEMORY_SAMPLES - 4) {
    m->silence_start = m->fill;
    m->fill += 4;
  } else {
    m->full = 1;
    m->silence_start = 0;
  }
  for (MixerVoice& v : m->voices) sidmon_voice_reset(&v);
}

// Returns the index of the first stored sample, or 0 with full set when the length is negative or
// does not fit. Index 0 is also a valid start, so full is what tells failure. A position of 0 or
// more reads from there and leaves the stream where it was; a negative one reads on from the
// stream and advances it.
int sidmon_mixer_store(TrackerMixer* m, ModuleStream* s, int length, int position) {
  if (length < 0 || length > SIDMON_MEMORY_SAMPLES - m->fill) {
    m->full = 1;
    return 0;
  }
  int saved = s->position;
  int start = m->fill;
  if (position >= 0) s->position = position;
  int available = sidmon_stream_has(s, s->position, 0) ? s->length - s->position : 0;
  int copy = length < available ? length : available;
  // Only bytes the module really has are copied, but fill grows by the whole length. With length
  // 100 and 60 bytes left, the last 40 samples stay zero.
  for (int i = 0; i < copy; i++) m->memory[start + i] = (int8_t)s->data[s->position + i];
  if (position >= 0)
    s->position = saved;
  else
    s->position += copy;
  m->fill += length;
  return start;
}

void sidmon_mixer_set_master(TrackerMixer* m, int value) {
  if (value <= 0)
    m->master = 0.0;
  else
    m->master = (value < 64 ? value : 64) / 64.0 / 256.0;
}

// Acts only on a change of state, so enabling a running voice does not restart it. Pointer and
// length must be set first, because they are latched here.
void sidmon_voice_set_enabled(MixerVoice* v, int on) {
  if (v->enabled == on) return;
  v->enabled = on;
  v->position = v->sample_pointer;
  v->end = v->sample_pointer + v->sample_length;
  // With the timer at 1.0 the first frame after the delay fetches a sample at once.
  v->timer = 1.0;
  if (on) v->delay += 2;
}

void sidmon_voice_set_period(MixerVoice* v, int value) { v->period = value < 0 ? 0 : value > 65535 ? 65535 : value; }

void sidmon_voice_set_volume(MixerVoice* v, int value) { v->volume = value < 0 ? 0 : value > 64 ? 64 : value; }

void sidmon_voice_reset(MixerVoice* v) {
  v->enabled = 0;
  v->end = 0;
  v->position = 0;
  v->period = 50;
  v->volume = 0;
  v->timer = 0.0;
  v->left = 0.0;
  v->right = 0.0;
  v->delay = 0;
  v->sample_pointer = 0;
  v->sample_length = 0;
}

TrackerMixer* sidmon_get_mixer(TrackerSong* song) { return song->mixer; }

namespace {

// A sample of the memory; indexes a driver pointed outside it read silence.
inline double sample_at(const int32_t* memory, int index) {
  // The unsigned cast turns negative indexes into large ones, so one comparison covers both
  // bounds.
  return (unsigned)index < (unsigned)SIDMON_MEMORY_SAMPLES ? memory[index] : 0;
}

void mix_voice(TrackerMixer* m, MixerVoice* v, MixFrame* frames, int n) {
  // A stopped voice holds its last level instead of dropping to zero, which would click.
  if (!v->enabled || v->period <= 60) {
    for (int i = 0; i < n; i++) {
      frames[i].left += v->left;
      frames[i].right += v->right;
    }
    return;
  }
  const double speed = v->period / m->clock;
  // At volume 64 and full master this is 0.25. Hard panning doubles it to 0.5 on one side, so the
  // two voices sharing a side reach at most 1.0.
  const double value = v->volume * m->master;
  const double left_gain = value * (1.0 - v->pan);
  const double right_gain = value * (1.0 + v->pan);
  for (int i = 0; i < n; i++) {
    if (v->delay) {
      v->delay--;
    } else {
      v->timer -= 1.0;
      if (v->timer < 1.0) {
        double s = sample_at(m->memory, v->position) / 128.0;
        v->left = s * left_gain;
        v->right = s * right_gain;
        v->position++;
        // Adding the step rather than assigning it keeps the fraction. At 5.32 frames per sample,
        // some samples last five frames and others six.
        v->timer += speed;
        // Pointer and length are read again only here, so values written during playback take
        // effect when the current stretch ends. A one-shot can pass into its loop this way.
        if (v->position >= v->end) {
          v->position = v->sample_pointer;
          v->end = v->sample_pointer + v->sample_length;
        }
      }
    }
    frames[i].left += v->left;
    frames[i].right += v->right;
  }
}

inline int16_t to_pcm(double x) { return (int16_t)(x * 32767.0); }

}  // namespace

void sidmon_filter_run(OutputFilter* f, MixFrame* frame) {
  double* channel[2] = {&frame->left, &frame->right};
  double* state[2] = {f->left, f->right};
  // With forced at -1 the OR is -1 and the second stage stays off whatever led holds; with forced
  // at 0, led decides.
  const bool second = (f->led | f->forced) > 0;
  for (int c = 0; c < 2; c++) {
    double* s = state[c];
    double x = *channel[c];
    s[0] = 0.4860348337215757 * x + 0.5139651662784244 * s[0];
    // Adding and subtracting a tiny constant rounds a fading state to zero, which keeps slow
    // denormal arithmetic out of silent passages.
    s[0] += 1e-18;
    s[0] -= 1e-18;
    s[1] = 0.9314955486749749 * s[0] + 0.06850445132502514 * s[1];
    x = s[1];
    if (second) {
      s[2] = 0.52133458435322 * x + 0.47866541564678 * s[2];
      s[2] += 1e-18;
      s[2] -= 1e-18;
      s[3] = 0.52133458435322 * s[2] + 0.47866541564678 * s[3];
      s[4] = 0.52133458435322 * s[3] + 0.47866541564678 * s[4];
      x = s[4];
    }
    *channel[c] = x < -1.0 ? -1.0 : x > 1.0 ? 1.0 : x;
  }
}

void sidmon_mixer_render(TrackerMixer* m, TrackerSong* song, const SidmonDriver* driver, int16_t* output) {
  MixBuffer* b = m->buffer;
  int mixed = 0;
  while (mixed < SIDMON_BLOCK_FRAMES) {
    // samples_left starts at 0, so the first render begins with a tick. A tick may span two
    // blocks.
    if (b->samples_left == 0) {
      driver->tick(song);
      b->samples_left = b->samples_per_tick;
    }
    int n = b->samples_left < SIDMON_BLOCK_FRAMES - mixed ? b->samples_left : SIDMON_BLOCK_FRAMES - mixed;
    for (MixerVoice* v = &m->voices[0]; v; v = v->next) mix_voice(m, v, b->frames + mixed, n);
    b->samples_left -= n;
    mixed += n;
  }
  for (int i = 0; i < SIDMON_BLOCK_FRAMES; i++) {
    MixFrame* f = &b->frames[i];
    sidmon_filter_run(&m->filter, f);
    // The weights sum to 1 and the filter clamps to -1..1, so the result fits 16 bits.
    output[2 * i] = to_pcm(f->left * 0.7 + f->right * 0.3);
    output[2 * i + 1] = to_pcm(f->left * 0.3 + f->right * 0.7);
    // Voices add to the frames, so they must be zero before the next block.
    f->left = 0.0;
    f->right = 0.0;
  }
}
