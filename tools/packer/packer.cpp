/*
 * Reverses the input, finds repeats through chains of positions that share a two-byte pair, and
 * collects literals and matches as single bits that packer_pack finally folds into bytes from the
 * stream's end backwards. In Parser, find walks a chain, usable trims each candidate to what a
 * code can express, and bits_of prices it. A position is inserted only after it has been searched,
 * so the chains hold nothing but earlier positions and a distance is at least 1.
 */
#include "packer.h"

#include <cstring>

const PackerOptions PACKER_DEFAULTS = {{'P', 'P', '2', '0'}, {9, 10, 12, 13}, 256};

namespace {

// Bits in the order the decruncher reads them.
struct BitList {
  std::vector<unsigned char> bits;
  void put(unsigned value, int n) {
    for (int i = n - 1; i >= 0; --i) bits.push_back((value >> i) & 1u);
  }
};

struct Match {
  size_t length;  // 0: none
  size_t offset;  // distance - 1
  int kind;       // 0..3
  int long_offset;  // kind 3: e[3] bits instead of 7
};

struct Parser {
  const unsigned char* r;  // data read from its end: r[i] = data[size - 1 - i]
  // Owns the bytes r points to; a copied Parser would still point into the first one's buffer.
  std::vector<unsigned char> reversed;
  size_t n;
  PackerOptions opt;
  std::vector<int> head, prev;

  static unsigned key(const unsigned char* p) { return (unsigned)p[0] << 8 | p[1]; }

  void insert(size_t i) {
    if (i + 1 >= n) return;
    unsigned k = key(r + i);
    // The old head has to be saved before the next line replaces it, or the older positions are
    // lost.
    prev[i] = head[k];
    head[k] = (int)i;
  }

  // The longest match at i that the code can express for its distance.
  Match usable(size_t offset, size_t length) const {
    Match m = {0, offset, 0, 0};
    if (length >= 5 && (offset < 128 || offset < (1ul << opt.widths[3]))) {
      m.length = length;
      m.kind = 3;
      m.long_offset = offset >= 128;
      return m;
    }
    // Kinds 2, 1 and 0 have fixed lengths 4, 3 and 2, so a match of 9 too far back for kind 3 is
    // cut to 4 or less.
    for (int k = 2; k >= 0; --k) {
      size_t l = (size_t)k + 2;
      if (length >= l && offset < (1ul << opt.widths[k])) {
        m.length = l;
        m.kind = k;
        return m;
      }
    }
    return m;
  }

  static int bits_of(const Match& m, const PackerOptions& o) {
    if (m.kind < 3) return 2 + o.widths[m.kind];
    // Length 12 at offset 100 costs 2 + 1 + 7 + 6 = 16 bits: the 7 beyond length 5 takes two
    // groups, 7 and 0.
    return 2 + 1 + (m.long_offset ? o.widths[3] : 7) + 3 * (int)((m.length - 5) / 7 + 1);
  }

  Match find(size_t i) const {
    Match best = {0, 0, 0, 0};
    if (i + 1 >= n) return best;
    // Starts at 7 because kind 3's short offset reaches 128 back even when all widths are smaller.
    int max_width = 7;
    for (int w : opt.widths) max_width = w > max_width ? w : max_width;
    size_t window = 1ul << max_width;
    int tries = opt.chain_limit;
    double best_gain = 0;
    for (int j = head[key(r + i)]; j >= 0 && tries-- > 0; j = prev[j]) {
      size_t distance = i - (size_t)j;
      // Chains run from newest to oldest, so every later candidate is farther still.
      if (distance > window) break;
      size_t l = 0;
      while (i + l < n && r[j + l] == r[i + l]) ++l;
      Match m = usable(distance - 1, l);
      if (m.length == 0) continue;
      double gain = 9.0 * (double)m.length - bits_of(m, opt);
      if (gain > best_gain) {
        best_gain = gain;
        best = m;
      }
    }
    return best;
  }
};

void put_literals(BitList& out, const unsigned char* r, size_t from, size_t count) {
  // The count must be at least 1, as 0 would wrap round. Six literals give v = 5, written as 3
  // then 2; a 3 means another group follows.
  size_t v = count - 1;
  while (v >= 3) {
    out.put(3, 2);
    v -= 3;
  }
  out.put((unsigned)v, 2);
  for (size_t i = 0; i < count; ++i) out.put(r[from + i], 8);
}

void put_match(BitList& out, const Match& m, const PackerOptions& o) {
  out.put((unsigned)m.kind, 2);
  if (m.kind < 3) {
    out.put((unsigned)m.offset, o.widths[m.kind]);
    return;
  }
  out.put((unsigned)m.long_offset, 1);
  out.put((unsigned)m.offset, m.long_offset ? o.widths[3] : 7);
  size_t extra = m.length - 5;
  while (extra >= 7) {
    out.put(7, 3);
    extra -= 7;
  }
  out.put((unsigned)extra, 3);
}

}  // namespace

int packer_pack(const unsigned char* data, size_t size, const PackerOptions& options,
                std::vector<unsigned char>& out) {
  if (data == nullptr || size == 0 || size > 0xFFFFFF) return 0;
  for (int w : options.widths)
    if (w < 1 || w > 24) return 0;

  Parser p;
  p.reversed.assign(data, data + size);
  for (size_t i = 0; i < size / 2; ++i) std::swap(p.reversed[i], p.reversed[size - 1 - i]);
  p.r = p.reversed.data();
  p.n = size;
  p.opt = options;
  if (p.opt.chain_limit < 1) p.opt.chain_limit = 1;
  p.head.assign(65536, -1);
  p.prev.assign(size, -1);

  BitList bits;
  size_t i = 0;
  size_t run_start = 0, run = 0;  // pending literals
  while (i < size) {
    Match m = i == 0 ? Match{0, 0, 0, 0} : p.find(i);
    if (m.length != 0) {
      // one step of lazy matching: a better match at the next byte wins
      Match next = p.find(i + 1);
      // The byte at i then joins the literals, and the search starts afresh at i + 1.
      if (next.length > m.length + 1) m.length = 0;
    }
    if (m.length == 0) {
      if (run == 0) run_start = i;
      ++run;
      p.insert(i);
      ++i;
      continue;
    }
    if (run > 0) {
      // A literal run is followed directly by its match without another flag bit, unless the data
      // ends there.
      bits.put(0, 1);
      put_literals(bits, p.r, run_start, run);
      run = 0;
    } else {
      bits.put(1, 1);
    }
    put_match(bits, m, options);
    for (size_t k = 0; k < m.length; ++k) p.insert(i + k);
    i += m.length;
  }
  if (run > 0) {
    bits.put(0, 1);
    put_literals(bits, p.r, run_start, run);
  }

  size_t total = bits.bits.size();
  // 13 bits need 3 of padding, 16 need none.
  int skip = (int)((8 - total % 8) % 8);
  size_t stream_bytes = (total + (size_t)skip) / 8;
  out.assign(8 + stream_bytes + 4, 0);
  std::memcpy(out.data(), options.tag, 4);
  for (int k = 0; k < 4; ++k) out[4 + k] = (unsigned char)options.widths[k];
  unsigned char* stream = out.data() + 8;
  // read position j (skip bits first) sits in the byte j / 8 from the end, bit j % 8
  for (size_t b = 0; b < total; ++b) {
    size_t j = b + (size_t)skip;
    stream[stream_bytes - 1 - j / 8] |= (unsigned char)(bits.bits[b] << (j % 8));
  }
  size_t end = out.size();
  out[end - 4] = (unsigned char)(size >> 16);
  out[end - 3] = (unsigned char)(size >> 8);
  out[end - 2] = (unsigned char)size;
  out[end - 1] = (unsigned char)skip;
  return 1;
}
