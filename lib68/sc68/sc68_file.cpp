#include "sc68_file.h"
#include <string.h>

const char SC68_IDENT[57] = "SC68 Music-file / (c) (BeN)jamin Gerard / SasHipA-Dev  ";
static const size_t SC68_IDENT_SIZE = 56;   // with its NUL

static uint32_t sc68_le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24);
}

static void sc68_text(char* dst, const uint8_t* src, uint32_t size) {
  uint32_t n = 0;
  while (n < size && n < (uint32_t)SC68_TEXT - 1 && src[n]) {
    dst[n] = (char)src[n];
    n++;
  }
  dst[n] = 0;
}

static bool sc68_id(const uint8_t* p, const char* id) { return memcmp(p, id, 4) == 0; }

// Fills the defaults of a track that its chunks did not give, and checks it.
static int sc68_finish_track(Sc68Disk* disk, int i, uint32_t seconds, bool has_frames, bool external) {
  Sc68Track* t = &disk->track[i];
  if (external) return SC68_ERR_EXTERNAL;
  if (!t->data) {
    if (i == 0) return SC68_ERR_NO_DATA;
    t->data = disk->track[i - 1].data;
    t->size = disk->track[i - 1].size;
  }
  if (t->size == 0) return SC68_ERR_NO_DATA;
  if (t->load_addr == 0) t->load_addr = SC68_DEFAULT_LOAD;
  if ((t->load_addr & 1) || t->load_addr < SC68_LOAD_MIN || t->load_addr >= SC68_LOAD_LIMIT ||
      t->size > SC68_LOAD_LIMIT - t->load_addr)
    return SC68_ERR_MEMORY;
  if (t->rate == 0) t->rate = 50;
  if (t->rate > SC68_MAX_RATE) return SC68_ERR_VALUE;
  if (!has_frames) {
    uint64_t f = (uint64_t)seconds * t->rate;
    t->frames = f > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)f;
  }
  if (t->hw == 0) t->hw = SC68_HW_YM;
  if (!t->name[0]) memcpy(t->name, disk->name, SC68_TEXT);
  if (!t->composer[0]) memcpy(t->composer, t->author, SC68_TEXT);
  return SC68_OK;
}

int sc68_parse(const uint8_t* buf, size_t len, Sc68Disk* disk) {
  memset(disk, 0, sizeof(*disk));
  if (!buf || len < SC68_IDENT_SIZE + 8) return SC68_ERR_SHORT;
  if (memcmp(buf, SC68_IDENT, SC68_IDENT_SIZE) != 0) return SC68_ERR_IDENT;
  const uint8_t* p = buf + SC68_IDENT_SIZE;
  if (!sc68_id(p, "SC68")) return SC68_ERR_IDENT;
  uint32_t total = sc68_le32(p + 4);
  size_t avail = len - SC68_IDENT_SIZE - 8;
  if (total > avail) return SC68_ERR_CHUNK;
  strcpy(disk->name, "???");
  char disk_author[SC68_TEXT] = "???";

  size_t pos = SC68_IDENT_SIZE + 8, end = pos + total;
  int cur = -1;                  // track being described
  uint32_t seconds = 0;
  bool has_frames = false, external = false;
  while (pos < end) {
    // Some writers pad an odd-sized chunk to an even length with one zero byte.
    if ((pos & 1) && buf[pos] == 0 && end - pos >= 3 && buf[pos + 1] == 'S' && buf[pos + 2] == 'C') pos++;
    if (end - pos < 8) return SC68_ERR_CHUNK;
    const uint8_t* c = buf + pos;
    if (c[0] != 'S' || c[1] != 'C') return SC68_ERR_CHUNK;
    uint32_t size = sc68_le32(c + 4);
    if (size > end - pos - 8) return SC68_ERR_CHUNK;
    const uint8_t* d = c + 8;
    pos += 8 + (size_t)size;
    if (sc68_id(c, "SCEF")) break;
    if (sc68_id(c, "SCMU")) {
      if (cur >= 0) {
        int e = sc68_finish_track(disk, cur, seconds, has_frames, external);
        if (e) return e;
      }
      if (++cur >= SC68_MAX_TRACKS) return SC68_ERR_TOO_MANY;
      disk->track_count = cur + 1;
      memcpy(disk->track[cur].author, disk_author, SC68_TEXT);
      seconds = 0;
      has_frames = external = false;
      continue;
    }
    bool integer = sc68_id(c, "SCDF") || sc68_id(c, "SCD0") || sc68_id(c, "SCAT") ||
                   sc68_id(c, "SCTI") || sc68_id(c, "SCFR") || sc68_id(c, "SCFQ") ||
                   sc68_id(c, "SCTY");
    if (integer && size < 4) return SC68_ERR_VALUE;
    uint32_t v = integer ? sc68_le32(d) : 0;
    if (sc68_id(c, "SCFN")) { sc68_text(disk->name, d, size); continue; }
    if (sc68_id(c, "SCDF")) { disk->default_track = (int)(v > 0x7FFFFFFF ? 0 : v); continue; }
    if (cur < 0) {
      if (sc68_id(c, "SCAN")) sc68_text(disk_author, d, size);
      continue;                  // other chunks before the first track say nothing
    }
    Sc68Track* t = &disk->track[cur];
    if (sc68_id(c, "SCMN")) sc68_text(t->name, d, size);
    else if (sc68_id(c, "SCAN")) sc68_text(t->author, d, size);
    else if (sc68_id(c, "SCCN")) sc68_text(t->composer, d, size);
    else if (sc68_id(c, "SCD0")) t->d0 = v;
    else if (sc68_id(c, "SCAT")) t->load_addr = v;
    else if (sc68_id(c, "SCTI")) seconds = v;
    else if (sc68_id(c, "SCFR")) { t->frames = v; has_frames = true; }
    else if (sc68_id(c, "SCFQ")) t->rate = v;
    else if (sc68_id(c, "SCTY")) t->hw = v & (SC68_HW_YM | SC68_HW_STE | SC68_HW_AMIGA);
    else if (sc68_id(c, "SCRE")) external = true;
    else if (sc68_id(c, "SCDA")) { t->data = d; t->size = size; }
  }
  if (cur < 0) return SC68_ERR_NO_TRACK;
  int e = sc68_finish_track(disk, cur, seconds, has_frames, external);
  if (e) return e;
  if (disk->default_track < 1 || disk->default_track > disk->track_count) disk->default_track = 1;
  return SC68_OK;
}
