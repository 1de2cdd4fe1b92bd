// Writes the module as an XM file image (version 0x0104 layout).
#include <cstring>

#include "xmw.h"

namespace {

// Serialises the module by appending to one byte vector and never going back, so each size or
// count is known before the data it describes. The order is file header, patterns, then
// instruments, each with its sample headers followed by its sample data. Multi-byte numbers are
// little-endian and built from put8, which keeps only the low byte; negative fields therefore come
// out in two's complement. Nothing here reports an error, so range checks belong to the caller.
void put8(std::vector<uint8_t>& o, int v) { o.push_back((uint8_t)v); }
void put16(std::vector<uint8_t>& o, int v) {
  put8(o, v & 0xFF);
  put8(o, (v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& o, uint32_t v) {
  put16(o, (int)(v & 0xFFFF));
  put16(o, (int)(v >> 16));
}
// Writes exactly size bytes, cutting long text and padding short text with zeros; text that fills
// the field has no terminator.
void put_text(std::vector<uint8_t>& o, const std::string& s, size_t size) {
  for (size_t i = 0; i < size; i++) put8(o, i < s.size() ? (uint8_t)s[i] : 0);
}

// Packs the cells first because the header holds their packed size. A mask byte names the nonzero
// fields: note 49 with instrument 1 becomes 0x83 0x31 0x01, and a blank cell is the single byte
// 0x80.
void put_pattern(std::vector<uint8_t>& o, const XmwPattern& p, int channels) {
  std::vector<uint8_t> packed;
  if (!p.empty) {
    for (const XmwCell& c : p.cells) {
      uint8_t f[5] = {c.note, c.instrument, c.volume, c.effect, c.param};
      int mask = 0;
      for (int k = 0; k < 5; k++)
        if (f[k]) mask |= 1 << k;
      // A full cell goes without its mask byte. Readers tell the two apart by the top bit, which
      // is clear in ordinary notes up to 97.
      if (mask == 31) {
        packed.insert(packed.end(), f, f + 5);
        continue;
      }
      packed.push_back((uint8_t)(0x80 | mask));
      for (int k = 0; k < 5; k++)
        if (f[k]) packed.push_back(f[k]);
    }
  }
  (void)channels;
  // Header length: 4 for this field, 1 for the packing type, 2 for rows and 2 for the packed size.
  put32(o, 9);
  put8(o, 0);
  put16(o, p.rows);
  put16(o, (int)packed.size());
  o.insert(o.end(), packed.begin(), packed.end());
}

// Stored bytes of a sample: delta-coded 8- or 16-bit, or 4-bit packed.
std::vector<uint8_t> sample_bytes(const XmwSample& s) {
  if (!s.raw.empty()) return s.raw;
  std::vector<uint8_t> b;
  if (s.pack4) {
    static const int8_t table[16] = {0, 1, 2, 4, 8, 16, 32, 64, -1, -2, -4, -8, -16, -32, -64, -128};
    // The step table goes in front of the data, since the decoder looks up each 4-bit code in it.
    b.insert(b.end(), (const uint8_t*)table, (const uint8_t*)table + 16);
    // Follows the value the decoder will have reached, so rounding errors do not pile up. For 10,
    // 11 the closest step to 10 is 8 (code 4); from 8, steps 2 and 4 both miss 11 by one and the
    // first wins (code 2). The low half comes first, giving 0x24.
    int8_t a = 0;
    uint8_t byte = 0;
    for (size_t i = 0; i < s.values.size(); i++) {
      int best = 0, best_err = 1 << 20;
      for (int k = 0; k < 16; k++) {
        int e = (int8_t)(uint8_t)(a + table[k]) - s.values[i];
        if (e < 0) e = -e;
        if (e < best_err) best_err = e, best = k;
      }
      a = (int8_t)(uint8_t)(a + table[best]);
      if (i & 1) b.push_back((uint8_t)(byte | (best << 4)));
      else byte = (uint8_t)best;
    }
    // An odd count leaves one code waiting; its upper half stays 0.
    if (s.values.size() & 1) b.push_back(byte);
    return b;
  }
  // Differences may wrap: 100 then -100 is -200, stored as 56, and 100 + 56 wraps back to -100 in
  // 8 bits.
  int32_t prev = 0;
  for (int32_t v : s.values) {
    int32_t d = v - prev;
    prev = v;
    if (s.bits == 16) put16(b, d & 0xFFFF);
    else put8(b, d & 0xFF);
  }
  return b;
}

uint32_t sample_count(const XmwSample& s) {
  if (s.raw.empty()) return (uint32_t)s.values.size();
  return (uint32_t)(s.bits == 16 ? s.raw.size() / 2 : s.raw.size());
}

// The file has room for exactly 12 points, so unused ones are zeros.
void put_envelope_points(std::vector<uint8_t>& o, const XmwEnvelope& e) {
  for (int i = 0; i < 12; i++) {
    bool have = i < (int)e.points.size();
    put16(o, have ? e.points[i].first : 0);
    put16(o, have ? e.points[i].second : 0);
  }
}

// Bit 0 is on, bit 1 sustain, bit 2 loop; a negative position means not set. Sustain without a
// loop gives 3.
int envelope_type(const XmwEnvelope& e) {
  if (!e.on) return 0;
  return 1 | (e.sustain >= 0 ? 2 : 0) | (e.loop_start >= 0 ? 4 : 0);
}

void put_instrument(std::vector<uint8_t>& o, const XmwInstrument& ins) {
  // Size of everything up to the first sample header, including this field and the 22 reserved
  // bytes. Adding a field means changing it.
  put32(o, 263);
  put_text(o, ins.name, 22);
  put8(o, 0);
  put16(o, (int)ins.samples.size());
  put32(o, 40);
  o.insert(o.end(), ins.note_map, ins.note_map + 96);
  put_envelope_points(o, ins.volume);
  put_envelope_points(o, ins.panning);
  put8(o, (int)ins.volume.points.size());
  put8(o, (int)ins.panning.points.size());
  put8(o, ins.volume.sustain < 0 ? 0 : ins.volume.sustain);
  put8(o, ins.volume.loop_start < 0 ? 0 : ins.volume.loop_start);
  put8(o, ins.volume.loop_end < 0 ? 0 : ins.volume.loop_end);
  put8(o, ins.panning.sustain < 0 ? 0 : ins.panning.sustain);
  put8(o, ins.panning.loop_start < 0 ? 0 : ins.panning.loop_start);
  put8(o, ins.panning.loop_end < 0 ? 0 : ins.panning.loop_end);
  put8(o, envelope_type(ins.volume));
  put8(o, envelope_type(ins.panning));
  put8(o, ins.vib_type);
  put8(o, ins.vib_sweep);
  put8(o, ins.vib_depth);
  put8(o, ins.vib_rate);
  put16(o, ins.fadeout);
  for (int i = 0; i < 22; i++) put8(o, 0);  // reserved
  // Held back because all sample headers must precede the first sample's data.
  std::vector<std::vector<uint8_t>> data;
  for (const XmwSample& s : ins.samples) {
    data.push_back(sample_bytes(s));
    uint32_t unit = s.bits == 16 ? 2 : 1;
    // An override changes only the header; the data is still written in full. For packed samples
    // this is the unpacked count.
    uint32_t count = s.length_override >= 0 ? (uint32_t)s.length_override : sample_count(s);
    // Lengths and loop points are kept in samples but stored in bytes, so 16-bit ones double.
    put32(o, count * unit);
    put32(o, s.loop_start * unit);
    put32(o, s.loop_length * unit);
    put8(o, s.volume);
    put8(o, s.finetune & 0xFF);
    // Loop kind in bits 0 and 1, 16-bit in bit 4: a 16-bit ping-pong sample gives 18.
    put8(o, (s.loop_kind & 3) | (s.bits == 16 ? 16 : 0));
    put8(o, s.panning);
    put8(o, s.relative_note & 0xFF);
    put8(o, s.pack4 ? 0xAD : 0);
    put_text(o, s.name, 22);
  }
  for (const auto& d : data) o.insert(o.end(), d.begin(), d.end());
}

}  // namespace

std::vector<uint8_t> xmw_write(const XmwModule& m) {
  std::vector<uint8_t> o;
  put_text(o, "Extended Module: ", 17);
  put_text(o, m.name, 20);
  put8(o, 0x1A);
  put_text(o, "xm-writer", 20);
  put16(o, 0x0104);
  // Header size counted from this field: 4 + 8 two-byte fields + 256 order bytes.
  put32(o, 276);
  put16(o, (int)m.orders.size());
  put16(o, m.restart);
  put16(o, m.channels);
  // With 5 patterns defined and stored_patterns 2, the count is 2 and only the first two are
  // written; orders may still name the others.
  int stored = m.stored_patterns >= 0 ? m.stored_patterns : (int)m.patterns.size();
  put16(o, stored);
  put16(o, (int)m.instruments.size());
  put16(o, m.linear ? 1 : 0);
  put16(o, m.speed);
  put16(o, m.bpm);
  for (int i = 0; i < 256; i++) put8(o, i < (int)m.orders.size() ? m.orders[i] : 0);
  for (int p = 0; p < stored && p < (int)m.patterns.size(); p++) put_pattern(o, m.patterns[p], m.channels);
  for (const XmwInstrument& ins : m.instruments) put_instrument(o, ins);
  return o;
}
