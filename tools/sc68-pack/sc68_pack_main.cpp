// sc68-pack OUT.sc68 [--name N] [--author A] [--default T]
//           --track BIN [--title T] [--load ADDR] [--d0 V] [--rate HZ] [--frames N]
//           [--seconds S] [--hw FLAGS] [--track BIN ...]
// Packs 68000 replay binaries (init at +0, stop at +4, play at +8) into an SC68 file.
// Options after a --track apply to that track; "--track -" reuses the previous data.
#include "sc68_write.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static bool read_file(const char* path, std::vector<uint8_t>& out) {
  FILE* f = fopen(path, "rb");
  if (!f) return false;
  uint8_t buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0) out.insert(out.end(), buf, buf + n);
  fclose(f);
  return true;
}

static bool number(const char* s, uint32_t* v) {
  char* end;
  unsigned long x = strtoul(s, &end, 0);
  if (!*s || *end || x > 0xFFFFFFFFul) return false;
  *v = (uint32_t)x;
  return true;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: sc68-pack OUT.sc68 [--name N] [--author A] [--default T] --track BIN [track options]...\n");
    return 2;
  }
  Sc68PackDisk disk;
  for (int i = 2; i < argc; i++) {
    const char* opt = argv[i];
    if (i + 1 >= argc) { fprintf(stderr, "sc68-pack: %s needs a value\n", opt); return 2; }
    const char* val = argv[++i];
    uint32_t v = 0;
    bool numeric = strcmp(opt, "--name") && strcmp(opt, "--author") && strcmp(opt, "--track") && strcmp(opt, "--title");
    if (numeric && !number(val, &v)) { fprintf(stderr, "sc68-pack: bad number %s\n", val); return 2; }
    if (!strcmp(opt, "--name")) disk.name = val;
    else if (!strcmp(opt, "--author")) disk.author = val;
    else if (!strcmp(opt, "--default")) disk.default_track = (int)v;
    else if (!strcmp(opt, "--track")) {
      disk.tracks.emplace_back();
      if (strcmp(val, "-") && !read_file(val, disk.tracks.back().data)) {
        fprintf(stderr, "sc68-pack: cannot read %s\n", val);
        return 1;
      }
    } else if (disk.tracks.empty()) {
      fprintf(stderr, "sc68-pack: %s before any --track\n", opt);
      return 2;
    } else {
      Sc68PackTrack& t = disk.tracks.back();
      if (!strcmp(opt, "--title")) t.name = val;
      else if (!strcmp(opt, "--load")) t.load_addr = v;
      else if (!strcmp(opt, "--d0")) t.d0 = v;
      else if (!strcmp(opt, "--rate")) t.rate = v;
      else if (!strcmp(opt, "--frames")) t.frames = v;
      else if (!strcmp(opt, "--seconds")) t.seconds = v;
      else if (!strcmp(opt, "--hw")) t.hw = v;
      else { fprintf(stderr, "sc68-pack: unknown option %s\n", opt); return 2; }
    }
  }
  if (disk.tracks.empty()) { fprintf(stderr, "sc68-pack: no track\n"); return 2; }
  std::vector<uint8_t> out = sc68_pack(disk);
  FILE* f = fopen(argv[1], "wb");
  if (!f || fwrite(out.data(), 1, out.size(), f) != out.size()) {
    fprintf(stderr, "sc68-pack: cannot write %s\n", argv[1]);
    if (f) fclose(f);
    return 1;
  }
  fclose(f);
  return 0;
}
