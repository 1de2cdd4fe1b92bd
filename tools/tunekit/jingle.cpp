#include "jingle.h"

#include <cmath>

namespace {

uint64_t hash_of(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The Paula routine plays a 16-byte cycle: 3546895 / (16 x frequency); the
// YM divides its 2 MHz clock by 16 x period.
int period_of(int semitone_from_a4, bool ym) {
  double f = 440.0 * std::pow(2.0, semitone_from_a4 / 12.0);
  return (int)std::lround(ym ? 125000.0 / f : 3546895.0 / (16.0 * f));
}

void put16(std::vector<uint8_t>& d, int v) {
  d.push_back((uint8_t)(v >> 8));
  d.push_back((uint8_t)v);
}

}  // namespace

std::vector<uint8_t> jingle_song(const std::string& seed, bool ym, int variations) {
  uint64_t h = hash_of(seed);
  static const int roots[] = {-9, -7, -5, -4, -2, 0};  // C, D, E, F, G, A (from A-4)
  static const int progressions[][4] = {{0, 8, 3, 10}, {0, 5, 10, 3}, {0, 10, 8, 7}, {0, 3, 7, 0}};
  const int root = roots[h % 6];
  const int* chords = progressions[(h >> 8) % 4];
  const bool major = (h >> 16) & 1;
  const int third = major ? 4 : 3;
  std::vector<uint8_t> d;
  put16(d, 5 + (int)((h >> 20) % 3));  // frames per step
  // Arpeggio figures over the chord's root, third, fifth and octave.
  static const int figures[4][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {0, 2, 1, 3}, {0, 3, 1, 2}};
  const int bass_octave = ym ? -12 : -24;
  for (int v = 0; v < (variations < 1 ? 1 : variations); v++) {
    for (int c = 0; c < 4; c++) {
      int base = root + chords[c];
      // Chords a third or a sixth above the key's root take their own third.
      int t = (chords[c] == 3 || chords[c] == 8 || chords[c] == 10) ? 7 - third : third;
      const int arp[4] = {0, t, 7, 12};
      const int* figure = figures[(v + ((h >> (24 + c)) & 1)) % 4];
      for (int s = 0; s < 4; s++) {
        put16(d, period_of(base + arp[figure[s]], ym));
        put16(d, s == 0 ? period_of(base + bass_octave, ym) : 0);
      }
    }
  }
  put16(d, 0xffff);
  put16(d, 0);
  return d;
}
