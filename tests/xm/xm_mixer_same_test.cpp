// The voice mixer and the block conversions give the same bits as the plain
// one-frame-at-a-time mixer they grew from (xm_mixer_reference.cpp): chunk by
// chunk over every XM test module in both players and both layouts, with the
// eight-frame loops and with the plain ones; over voice states no module
// reaches; and for the conversions over edge values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "xm2_internal.h"
#include "xm2_render.h"
#include "xm_mixer_reference.h"
#include "xm_test_util.h"

namespace {

std::vector<std::string> all_modules() {
  std::vector<std::string> all;
  for (const std::string& dir :
       {std::string(XM_TESTDATA_DIR) + "/behaviour", std::string(XM_TESTDATA_DIR) + "/malformed",
        std::string(XM_FIXTURE_DIR), std::string(XM2_FIXTURE_DIR)}) {
    std::vector<std::string> some = test_files_in(dir, ".xm");
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

// The loop kinds there are to test: the eight-frame ones only where the processor has them.
std::vector<int> loop_kinds() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return {1, 0};
  return {0};
}

// Restores the processor's choice of loops whatever a test left.
struct WideChoice {
  int kept = xm_mix_wide;
  explicit WideChoice(int wide) { xm_mix_wide = wide; }
  ~WideChoice() { xm_mix_wide = kept; }
};

// Mixes one chunk with the player's mixer and with the reference, from the
// same voices into the same block contents; false at the first difference.
bool same_chunk(XmState* xm, float* fout, int64_t* iout, int frames, std::string* why) {
  XmVoice voices[XM_MAX_VOICES];
  std::memcpy(voices, xm->voices, sizeof voices);
  std::vector<float> floats(fout ? fout : nullptr, fout ? fout + 2 * frames : nullptr);
  std::vector<int64_t> ints(iout ? iout : nullptr, iout ? iout + 2 * frames : nullptr);
  xm_mix_voices(xm, fout, iout, frames);
  xm_reference::mix_voices(xm->layout, voices, fout ? floats.data() : nullptr, iout ? ints.data() : nullptr, frames);
  if (fout && std::memcmp(floats.data(), fout, floats.size() * sizeof(float)) != 0) {
    for (size_t i = 0; i < floats.size(); i++)
      if (std::memcmp(&floats[i], &fout[i], sizeof(float)) != 0) {
        *why = "float " + std::to_string(i) + ": " + std::to_string(fout[i]) + " against " + std::to_string(floats[i]);
        break;
      }
    return false;
  }
  if (iout && std::memcmp(ints.data(), iout, ints.size() * sizeof(int64_t)) != 0) {
    *why = "integers differ";
    return false;
  }
  for (int k = 0; k < XM_MAX_VOICES; k++)
    if (std::memcmp(&voices[k], &xm->voices[k], sizeof(XmVoice)) != 0) {
      *why = "voice " + std::to_string(k) + " differs after the chunk";
      return false;
    }
  return true;
}

// The levels of a block, as a pair of sums.
struct Sums {
  uint32_t left = 0, right = 0;
  bool operator==(const Sums& o) const { return left == o.left && right == o.right; }
};

// Master volumes: unity first, then others the player can be set to.
const int DIVISORS[] = {16, 17, 48, 80, 0x7FFFFFD0};
const int64_t MULTIPLIERS[] = {0x8000, 1, 87, 26029, 0xFFFF, 0x10000, 0xFFFFFFFFLL};

// Converts a float block with the player's conversion and the reference's at
// the first `volumes` master volumes; false at the first difference.
bool same_float_block(const float* in, int count, int volumes, std::string* why) {
  for (int k = 0; k < volumes; k++) {
    const int divisor = DIVISORS[k];
    std::vector<int16_t> a(count), b(count);
    Sums sa, sb;
    xm_convert_floats(in, a.data(), count, divisor, &sa.left, &sa.right);
    xm_reference::convert_floats(in, b.data(), count, divisor, &sb.left, &sb.right);
    if (a != b || !(sa == sb)) {
      *why = "float block at divisor " + std::to_string(divisor);
      return false;
    }
  }
  return true;
}

bool same_int_block(const int64_t* in, int count, int volumes, std::string* why) {
  for (int k = 0; k < volumes; k++) {
    const int64_t mult = MULTIPLIERS[k];
    std::vector<int16_t> a(count), b(count);
    Sums sa, sb;
    xm_convert_ints(in, a.data(), count, mult, &sa.left, &sa.right);
    xm_reference::convert_ints(in, b.data(), count, mult, &sb.left, &sb.right);
    if (a != b || !(sa == sb)) {
      *why = "integer block at multiplier " + std::to_string(mult);
      return false;
    }
  }
  return true;
}

// Plays up to `blocks` blocks of the first player's render instance as its
// block production does, each chunk and each block checked; "" when all agree.
std::string play_first(int blocks) {
  XmState* xm = &xm_offline;
  XmSong* g = &xm->song;
  std::string why;
  for (int b = 0; b < blocks; b++) {
    std::memset(xm->mix_floats, 0, sizeof xm->mix_floats);
    std::memset(xm->mix_ints, 0, sizeof xm->mix_ints);
    const bool integer = xm->layout->integer_mixer;
    int done = 0;
    while (done < XM_BLOCK_FRAMES) {
      if (g->samples_left == 0) {
        if (g->ended && g->tick == 0) return "";
        xm_engine_tick(xm);
        g->samples_left = g->samples_per_tick ? g->samples_per_tick : 1;
      }
      uint32_t chunk = XM_BLOCK_FRAMES - done;
      if (g->samples_left < chunk) chunk = g->samples_left;
      float* f = integer ? nullptr : xm->mix_floats + 2 * done;
      int64_t* i = integer ? xm->mix_ints + 2 * done : nullptr;
      if (!same_chunk(xm, f, i, (int)chunk, &why)) return "block " + std::to_string(b) + ": " + why;
      g->samples_left -= chunk;
      done += chunk;
    }
    bool same = integer ? same_int_block(xm->mix_ints, XM_BLOCK_FRAMES * 2, 1, &why)
                        : same_float_block(xm->mix_floats, XM_BLOCK_FRAMES * 2, 1, &why);
    if (!same) return "block " + std::to_string(b) + ": " + why;
  }
  return "";
}

// The same for the second player's song, as its block production does.
std::string play_second(Xm2Song* song, int blocks) {
  std::vector<float> block(XM2_BLOCK_FRAMES * 2);
  std::string why;
  for (int b = 0; b < blocks; b++) {
    std::fill(block.begin(), block.end(), 0.0f);
    if (!xm2_song_stretches(song, XM2_BLOCK_FRAMES, [&](int done, int c) {
          return same_chunk(song->engine, block.data() + 2 * done, nullptr, c, &why);
        }))
      return "block " + std::to_string(b) + ": " + why;
    std::vector<int16_t> a(block.size()), r(block.size());
    Sums sa, sr;
    xm_convert_floats(block.data(), a.data(), (int)block.size(), 16, &sa.left, &sa.right);
    xm_reference::convert_ring_floats(block.data(), r.data(), (int)block.size());
    if (a != r) return "block " + std::to_string(b) + ": ring samples differ";
  }
  return "";
}

const int SECONDS = 5;

TEST(XmMixerSame, EveryTestModuleInBothLayoutsChunkByChunk) {
  std::vector<std::string> files = all_modules();
  ASSERT_GT(files.size(), 100u);
  for (int wide : loop_kinds()) {
    WideChoice choice(wide);
    int played = 0;
    for (const std::string& f : files) {
      std::vector<uint8_t> bytes = xm_read_file(f);
      for (int layout : {1, 2}) {
        if (!xm_render_open(bytes.data(), (uint32_t)bytes.size(), layout, 0)) continue;
        int blocks = (int)(SECONDS * xm_render_rate() / XM_BLOCK_FRAMES);
        std::string why = play_first(blocks);
        xm_render_close();
        EXPECT_EQ(why, "") << f << " layout " << layout << (wide ? " (eight frames at a time)" : " (plain)");
        played++;
      }
    }
    EXPECT_GT(played, 150);
  }
}

TEST(XmMixerSame, EveryTestModuleInTheSecondPlayerChunkByChunk) {
  std::vector<std::string> files = all_modules();
  for (int wide : loop_kinds()) {
    WideChoice choice(wide);
    int played = 0;
    for (const std::string& f : files) {
      std::vector<uint8_t> bytes = xm_read_file(f);
      Xm2Song* song = xm2_render_open(bytes.data(), (int)bytes.size());
      if (!song) continue;
      std::string why = play_second(song, SECONDS * 1000 / XM2_BLOCK_MS);
      xm2_render_close();
      EXPECT_EQ(why, "") << f << (wide ? " (eight frames at a time)" : " (plain)");
      played++;
    }
    EXPECT_GT(played, 80);
  }
}

// A sample of its own with random points (the extremes among them), its extra
// point and the zero points after it.
struct RandomSample {
  XmSample s = {};
  std::vector<int16_t> data;
  RandomSample(std::mt19937& rng, uint32_t length, int kind) {
    std::uniform_int_distribution<int> point(-32768, 32767);
    data.resize(length + 1 + XM_SAMPLE_PAD);
    for (uint32_t i = 0; i <= length; i++)
      data[i] = (int16_t)(rng() % 5 == 0 ? (rng() & 1 ? 32767 : -32768) : point(rng));
    s.length = length;
    s.data = data.data();
    s.loop_kind = (uint8_t)kind;
    uint32_t ls = length ? rng() % length : 0;
    uint32_t ll = length - ls ? 1 + rng() % (length - ls) : 0;
    s.loop_start = kind ? ls : 0;
    s.loop_length = kind ? ll : length;
  }
};

// Steps from too small to measure to far beyond the sample rate, by 2^32.
double random_step(std::mt19937& rng) {
  const double steps[] = {0.0, 1e-9, 0.004, 0.3, 0.76, 0.999999, 1.0, 1.5, 1.999999, 2.0, 2.000001, 3.7, 17.3, 300.0};
  double s = steps[rng() % (sizeof steps / sizeof steps[0])];
  return rng() % 2 ? s : s * (0.9 + 0.2 * std::uniform_real_distribution<double>(0, 1)(rng));
}

// A voice in a random state the mixer may meet: anywhere in or just beyond
// its sample, either way, any ramp or at rest, current volumes of the rule
// set's scale and, in integers, far beyond it.
void random_voice(std::mt19937& rng, const XmLayout* L, XmVoice* v, const XmSample* s) {
  std::memset(v, 0, sizeof *v);
  v->sample = s;
  uint64_t span = ((uint64_t)s->length + 3) << 32;
  uint64_t p = ((uint64_t)rng() << 32 | rng()) % span;
  v->position = (uint32_t)(p >> 32);
  v->fraction = (uint32_t)p;
  uint64_t step = (uint64_t)(random_step(rng) * 4294967296.0);
  v->step_integer = (uint32_t)(step >> 32);
  v->step_fraction = (uint32_t)step;
  v->direction = (int32_t)(rng() % 2);
  v->target_left = (int32_t)(rng() % 256);
  v->target_right = (int32_t)(rng() % 256);
  v->last_target_left = rng() % 2 ? v->target_left : (int32_t)(rng() % 256);
  v->last_target_right = rng() % 2 ? v->target_right : (int32_t)(rng() % 256);
  const int ramps[] = {0, 0, 1, 7, 8, 9, 64, 127, 128, 300, 1500};
  v->ramp_frames = ramps[rng() % (sizeof ramps / sizeof ramps[0])];
  if (L->integer_mixer) {
    const int32_t far = rng() % 4 == 0 ? (1 << 30) + (int32_t)(rng() % 1000000) : 0;
    v->current_left = (int32_t)(rng() % 33000) - 200 + far;
    v->current_right = (int32_t)(rng() % 33000) - 200 - far;
    v->iramp_left = (int32_t)(rng() % 512) - 256;
    v->iramp_right = (int32_t)(rng() % 512) - 256;
  } else {
    const int scale = 255 << L->volume_fraction_bits;
    v->current_left = (int32_t)(rng() % (scale + 1));
    v->current_right = (int32_t)(rng() % (scale + 1));
    std::uniform_real_distribution<float> inc(-1.0f / 128, 1.0f / 128);
    v->ramp_inc_left = inc(rng);
    v->ramp_inc_right = inc(rng);
  }
  if (rng() % 2) {
    // At rest: no ramp runs and the volumes in use are the targets' (in
    // integers within a step of them), so no ramp starts either.
    v->ramp_frames = 0;
    v->last_target_left = v->target_left;
    v->last_target_right = v->target_right;
    if (L->integer_mixer) {
      v->current_left = 128 * v->target_left - (int32_t)(rng() % 128);
      v->current_right = 128 * v->target_right - (int32_t)(rng() % 128);
    } else {
      v->current_left = v->target_left << L->volume_fraction_bits;
      v->current_right = v->target_right << L->volume_fraction_bits;
    }
  }
}

TEST(XmMixerSame, RandomVoiceStatesInEveryRuleSet) {
  std::mt19937 rng(20240531);
  const uint32_t lengths[] = {0, 1, 2, 3, 9, 16, 17, 30, 100, 1000, 70000};
  const XmLayout* layouts[] = {xm_layout_get(1), xm_layout_get(2), xm_layout_player2()};
  std::string why;
  for (int wide : loop_kinds()) {
    WideChoice choice(wide);
    for (int round = 0; round < 3000; round++) {
      const XmLayout* L = layouts[round % 3];
      xm_offline.layout = L;
      RandomSample s(rng, lengths[rng() % (sizeof lengths / sizeof lengths[0])], (int)(rng() % 4));
      std::memset(xm_offline.voices, 0, sizeof xm_offline.voices);
      int count = 1 + (int)(rng() % 3);
      for (int k = 0; k < count; k++) random_voice(rng, L, &xm_offline.voices[(k * 37) % (2 * L->max_channels)], &s.s);
      int frames = 1 + (int)(rng() % XM_BLOCK_FRAMES);
      std::uniform_real_distribution<float> prior(-40000.0f, 40000.0f);
      for (int i = 0; i < 2 * frames; i++) {
        xm_offline.mix_floats[i] = prior(rng);
        xm_offline.mix_ints[i] = (int64_t)(rng() % 2000000000) - 1000000000;
      }
      float* f = L->integer_mixer ? nullptr : xm_offline.mix_floats;
      int64_t* i = L->integer_mixer ? xm_offline.mix_ints : nullptr;
      ASSERT_TRUE(same_chunk(&xm_offline, f, i, frames, &why))
          << "round " << round << " rule set " << L->number << " length " << s.s.length << " kind "
          << (int)s.s.loop_kind << (wide ? " (eight frames at a time)" : " (plain)") << ": " << why;
    }
  }
  std::memset(xm_offline.voices, 0, sizeof xm_offline.voices);
  xm_offline.layout = xm_layout_get(1);
}

TEST(XmMixerSame, ConversionsAtTheirEdges) {
  std::mt19937 rng(77);
  const float inf = std::numeric_limits<float>::infinity();
  const float edges[] = {0.0f,      -0.0f,    0.5f,          1.5f,          2.5f,           -2.5f,          32766.5f,
                         32767.0f,  32767.5f, 32768.0f,      -32768.0f,     -32768.5f,      -32769.0f,      40000.4f,
                         -40000.0f, 1e-40f,   2147483520.0f, 2147483648.0f, -2147483648.0f, -2147483904.0f, 1e20f,
                         -1e20f,    inf,      -inf,          std::nanf("")};
  const int64_t int_edges[] = {0,
                               1,
                               -1,
                               8159,
                               8160,
                               -8160,
                               16319,
                               16320,
                               24479,
                               24480,
                               32767LL * 16320 + 8159,
                               32767LL * 16320 + 8160,
                               -32767LL * 16320 - 8160,
                               1LL << 40,
                               -(1LL << 40),
                               (1LL << 62),
                               -(1LL << 62)};
  std::string why;
  for (int wide : loop_kinds()) {
    WideChoice choice(wide);
    for (int count : {0, 1, 7, 8, 9, 1768, 2048}) {
      for (int round = 0; round < 40; round++) {
        // Blocks of ordinary sums, then ones with an edge value here and there.
        std::vector<float> floats(count);
        std::vector<int64_t> ints(count);
        std::uniform_real_distribution<float> sum(-70000.0f, 70000.0f);
        std::uniform_int_distribution<int64_t> isum(-700000000LL, 700000000LL);
        for (int i = 0; i < count; i++) {
          bool edge = round >= 20 && rng() % 8 == 0;
          floats[i] = edge ? edges[rng() % (sizeof edges / sizeof edges[0])] : sum(rng);
          ints[i] = edge ? int_edges[rng() % (sizeof int_edges / sizeof int_edges[0])] : isum(rng);
        }
        ASSERT_TRUE(same_float_block(floats.data(), count, 5, &why)) << count << " " << round << ": " << why;
        ASSERT_TRUE(same_int_block(ints.data(), count, 7, &why)) << count << " " << round << ": " << why;
      }
    }
  }
}

}  // namespace
