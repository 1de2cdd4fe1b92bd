// Sample synthesis: waveforms, filtered noise, plucked strings and drums.
// Samples are thought of as played at 8363 Hz for their base note.
#include <cmath>
#include <cstdlib>
#include <map>

#include "xmw.h"

namespace {

// Builds one XmwSample from key=value words. The words go into a map, which sets the header fields
// and picks one source: stored deltas, listed values, or a generator. Generators fill a buffer of
// doubles around -1 to 1, which is then shaped, clipped and rounded to the sample's bit depth. The
// loop length comes last because its default needs the final sample count. Noise state is local to
// the call, so the same words give the same sample.
const double PI = 3.14159265358979323846;
// Needed only where a pitch is given in Hz, in kick and snare. The period key counts samples: 32
// gives 8363 / 32, about 261 Hz.
const double BASE_RATE = 8363.0;

// A linear congruential generator that relies on 32-bit wraparound. The lowest 8 bits are dropped
// because they repeat after short cycles; the next 16 map to -1 up to just under 1.
struct Noise {
  uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    return ((state >> 8) & 0xFFFF) / 32768.0 - 1.0;
  }
};

// Only the fraction of the phase counts, so one cycle is 1.0. The saw falls from 1 to -1; the
// triangle starts at -1 and peaks at half a cycle.
double wave_at(const std::string& kind, double phase) {
  double f = phase - std::floor(phase);
  if (kind == "sine") return std::sin(2 * PI * f);
  if (kind == "square") return f < 0.5 ? 1.0 : -1.0;
  if (kind == "saw") return 1.0 - 2.0 * f;
  if (kind == "triangle") return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
  return 0.0;
}

// Leaves the target alone when the key is missing, which is how the defaults set by the caller
// survive.
bool number(const std::map<std::string, std::string>& kv, const char* key, double* out) {
  auto it = kv.find(key);
  if (it == kv.end()) return false;
  *out = std::atof(it->second.c_str());
  return true;
}

// A trailing comma adds nothing, but an empty item between commas counts as 0.
std::vector<int32_t> parse_list(const std::string& text) {
  std::vector<int32_t> v;
  size_t at = 0;
  while (at < text.size()) {
    size_t comma = text.find(',', at);
    if (comma == std::string::npos) comma = text.size();
    v.push_back((int32_t)std::strtol(text.substr(at, comma - at).c_str(), nullptr, 0));
    at = comma + 1;
  }
  return v;
}

}  // namespace

bool xmw_synth(XmwSample* s, const std::vector<std::string>& words, std::string* error) {
  std::map<std::string, std::string> kv;
  for (const std::string& w : words) {
    size_t eq = w.find('=');
    if (eq == std::string::npos) {
      *error = "sample option without '=': " + w;
      return false;
    }
    // A repeated key keeps its last value.
    kv[w.substr(0, eq)] = w.substr(eq + 1);
  }
  double v;
  std::string kind = kv.count("wave") ? kv["wave"] : "sine";
  if (number(kv, "bits", &v)) s->bits = v == 16 ? 16 : 8;
  if (number(kv, "volume", &v)) s->volume = (int)v;
  if (number(kv, "finetune", &v)) s->finetune = (int)v;
  if (number(kv, "pan", &v)) s->panning = (int)v;
  if (number(kv, "relnote", &v)) s->relative_note = (int)v;
  if (number(kv, "headerlength", &v)) s->length_override = (int64_t)v;
  if (kv.count("pack")) s->pack4 = kv["pack"] == "4bit";
  if (kv.count("loop")) {
    const std::string& l = kv["loop"];
    s->loop_kind = l == "forward" ? 1 : l == "pingpong" ? 2 : l == "kind3" ? 3 : 0;
  }
  double len = 256, period = 32, amp = 0.8, halflife = 0, cutoff = 0.3, seed = 1, attack = 0;
  number(kv, "len", &len);
  number(kv, "period", &period);
  number(kv, "amp", &amp);
  number(kv, "halflife", &halflife);
  number(kv, "cutoff", &cutoff);
  number(kv, "seed", &seed);
  number(kv, "attack", &attack);
  // Pluck uses the whole part of the period as a ring size and divisor, so it must not reach 0.
  if (period < 1) period = 1;
  int n = (int)len;
  if (n < 0) n = 0;
  Noise noise{(uint32_t)seed * 2654435761u + 1};
  std::vector<double> out(n, 0.0);

  if (kv.count("deltas")) {
    for (int32_t b : parse_list(kv["deltas"])) s->raw.push_back((uint8_t)b);
  } else if (kv.count("data")) {
    for (int32_t x : parse_list(kv["data"])) s->values.push_back(x);
  } else if (kind == "sine" || kind == "square" || kind == "saw" || kind == "triangle") {
    for (int i = 0; i < n; i++) out[i] = wave_at(kind, i / period);
  } else if (kind == "noise") {
    double y = 0;
    for (int i = 0; i < n; i++) {
      // A one-pole low-pass: y moves by the cutoff fraction towards each new noise value. Very low
      // cutoffs come out quiet, so they are raised by 1 / 0.3.
      y += cutoff * (noise.next() - y);
      out[i] = y / (cutoff < 0.05 ? 0.3 : 1.0);
    }
  } else if (kind == "pluck") {
    // A Karplus-Strong string: a ring of one period of noise is played round and round, and each
    // value is averaged with its neighbour after use, so the tone grows duller and fades.
    int p = (int)period;
    std::vector<double> line(p);
    for (int i = 0; i < p; i++) line[i] = noise.next();
    double damping = 0.996;
    number(kv, "damping", &damping);
    for (int i = 0; i < n; i++) {
      int k = i % p;
      double next = line[(k + 1) % p];
      out[i] = line[k];
      line[k] = 0.5 * (line[k] + next) * damping;
    }
  } else if (kind == "kick") {
    double phase = 0;
    for (int i = 0; i < n; i++) {
      double t = (double)i / n;
      double f = 45.0 + 110.0 * std::exp(-t * 12.0);
      // The pitch slides from 155 Hz towards 45, so phase is summed step by step; multiplying time
      // by the current pitch would bend the wave wrongly.
      phase += f / BASE_RATE;
      out[i] = std::sin(2 * PI * phase) * std::exp(-t * 5.0);
    }
  } else if (kind == "snare") {
    double y = 0, phase = 0;
    for (int i = 0; i < n; i++) {
      double t = (double)i / n;
      y += 0.6 * (noise.next() - y);
      phase += 180.0 / BASE_RATE;
      out[i] = (0.7 * y + 0.4 * std::sin(2 * PI * phase)) * std::exp(-t * 7.0);
    }
  } else if (kind == "hat") {
    double low = 0;
    for (int i = 0; i < n; i++) {
      double t = (double)i / n;
      double x = noise.next();
      // Taking the low-passed part away from the noise leaves its high end.
      low += 0.2 * (x - low);
      out[i] = (x - low) * std::exp(-t * 10.0);
    }
  } else if (kind != "silence") {
    *error = "unknown wave: " + kind;
    return false;
  }

  // Listed values and stored deltas skip this, so amp, halflife and attack shape generated sound
  // only.
  if (s->raw.empty() && s->values.empty()) {
    double full = s->bits == 16 ? 32767.0 : 127.0;
    for (int i = 0; i < n; i++) {
      double x = out[i] * amp;
      // Halflife is in samples: with 100, sample 200 is at a quarter.
      if (halflife > 0) x *= std::pow(0.5, i / halflife);
      if (attack > 0 && i < attack) x *= i / attack;
      // Clipped before scaling, so 8-bit output stays within -127 to 127.
      if (x > 1) x = 1;
      if (x < -1) x = -1;
      s->values.push_back((int32_t)std::lrint(x * full));
    }
  }
  // Counts samples, not bytes: two raw bytes make one 16-bit sample.
  uint32_t count = s->raw.empty() ? (uint32_t)s->values.size() : (uint32_t)(s->bits == 16 ? s->raw.size() / 2 : s->raw.size());
  if (number(kv, "loopstart", &v)) s->loop_start = (uint32_t)v;
  // Without looplen the loop runs to the end, so loopstart must be read first: 256 samples with
  // start 200 give 56. A start past the end gives 0.
  if (number(kv, "looplen", &v)) s->loop_length = (uint32_t)v;
  else if (s->loop_kind) s->loop_length = count > s->loop_start ? count - s->loop_start : 0;
  return true;
}
