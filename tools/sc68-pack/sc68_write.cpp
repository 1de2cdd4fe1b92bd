#include "sc68_write.h"
#include <string.h>

static const char SC68_PACK_IDENT[] = "SC68 Music-file / (c) (BeN)jamin Gerard / SasHipA-Dev  ";

static void put_le32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) out[at + i] = (uint8_t)(v >> (8 * i));
}

static void chunk(std::vector<uint8_t>& out, const char* id, const void* data, size_t size) {
  size_t at = out.size();
  out.resize(at + 8 + size);
  memcpy(&out[at], id, 4);
  put_le32(out, at + 4, (uint32_t)size);
  if (size) memcpy(&out[at + 8], data, size);
}

static void chunk_int(std::vector<uint8_t>& out, const char* id, uint32_t v) {
  uint8_t b[4] = {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
  chunk(out, id, b, 4);
}

static void chunk_text(std::vector<uint8_t>& out, const char* id, const std::string& s) {
  chunk(out, id, s.c_str(), s.size() + 1);
}

std::vector<uint8_t> sc68_pack(const Sc68PackDisk& disk) {
  std::vector<uint8_t> out(SC68_PACK_IDENT, SC68_PACK_IDENT + sizeof(SC68_PACK_IDENT));   // 56 with NUL
  size_t head = out.size();
  chunk(out, "SC68", nullptr, 0);
  if (!disk.name.empty()) chunk_text(out, "SCFN", disk.name);
  if (!disk.author.empty()) chunk_text(out, "SCAN", disk.author);
  if (disk.default_track) chunk_int(out, "SCDF", (uint32_t)disk.default_track);
  for (const Sc68PackTrack& t : disk.tracks) {
    chunk(out, "SCMU", nullptr, 0);
    if (!t.name.empty()) chunk_text(out, "SCMN", t.name);
    if (t.d0) chunk_int(out, "SCD0", t.d0);
    if (t.load_addr) chunk_int(out, "SCAT", t.load_addr);
    if (t.seconds) chunk_int(out, "SCTI", t.seconds);
    if (t.frames) chunk_int(out, "SCFR", t.frames);
    if (t.rate) chunk_int(out, "SCFQ", t.rate);
    if (t.hw) chunk_int(out, "SCTY", t.hw);
    if (!t.data.empty()) chunk(out, "SCDA", t.data.data(), t.data.size());
  }
  chunk(out, "SCEF", nullptr, 0);
  put_le32(out, head + 4, (uint32_t)(out.size() - head - 8));
  return out;
}
