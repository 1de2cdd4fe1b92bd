// m68k-conformance DIR...: runs the single-instruction 68000 test files (*.txt, *.txt.gz)
// in the given directories against the interpreter and prints a pass count per file.
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "m68k.h"

static const uint32_t TEST_RAM = 1u << 24;

struct Options { bool cycles = true, address_errors = true, verbose = false; };

struct State {
  uint32_t r[19];  // d0-d7 a0-a6 usp ssp sr pc
  uint16_t prefetch[2];
  std::vector<std::pair<uint32_t, uint8_t>> mem;
};

struct Test {
  std::string name;
  State before, after;
  int cycles = 0;
  bool address_error = false;
};

static std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) return out;
    start = p + 1;
  }
}

static bool parse_hex_list(const std::string& s, uint32_t* out, int n) {
  const char* p = s.c_str();
  for (int i = 0; i < n; i++) {
    char* end;
    out[i] = (uint32_t)strtoul(p, &end, 16);
    if (end == p) return false;
    p = end;
  }
  return true;
}

static bool parse_state(const std::string& regs, const std::string& pf, const std::string& mem, State& st) {
  uint32_t w[2];
  if (!parse_hex_list(regs, st.r, 19) || !parse_hex_list(pf, w, 2)) return false;
  st.prefetch[0] = (uint16_t)w[0];
  st.prefetch[1] = (uint16_t)w[1];
  st.mem.clear();
  for (const std::string& pair : split(mem, ' ')) {
    if (pair.empty()) continue;
    size_t colon = pair.find(':');
    if (colon == std::string::npos) return false;
    st.mem.push_back({(uint32_t)strtoul(pair.c_str(), nullptr, 16) & 0xffffff,
                      (uint8_t)strtoul(pair.c_str() + colon + 1, nullptr, 16)});
  }
  return true;
}

static bool parse_test(const std::string& line, Test& t) {
  std::vector<std::string> f = split(line, '\t');
  if (f.size() < 9) return false;
  t.name = f[0];
  if (!parse_state(f[1], f[2], f[3], t.before) || !parse_state(f[4], f[5], f[6], t.after)) return false;
  t.cycles = atoi(f[7].c_str());
  t.address_error = f[8].compare(0, 13, "address-error") == 0;
  return true;
}

static const char* REG_NAMES[19] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "a0", "a1",
                                    "a2", "a3", "a4", "a5", "a6", "usp", "ssp", "sr", "pc"};

// Runs one test; returns true when the final state matches.
static bool run_test(const Test& t, uint8_t* ram, M68kBus* bus, const Options& opt) {
  M68kCpu cpu;
  m68k_init(&cpu, bus);
  const State& b = t.before;
  for (int i = 0; i < 8; i++) cpu.d[i] = b.r[i];
  for (int i = 0; i < 7; i++) cpu.a[i] = b.r[8 + i];
  cpu.sr = (uint16_t)b.r[17];
  if (cpu.sr & 0x2000) { cpu.a[7] = b.r[16]; cpu.usp = b.r[15]; }
  else { cpu.a[7] = b.r[15]; cpu.ssp = b.r[16]; }
  cpu.pc = b.r[18];
  cpu.ir = b.prefetch[0];
  cpu.irc = b.prefetch[1];
  for (const auto& m : b.mem) ram[m.first] = m.second;

  int cycles = m68k_step(&cpu);

  uint32_t got[19];
  for (int i = 0; i < 8; i++) got[i] = cpu.d[i];
  for (int i = 0; i < 7; i++) got[8 + i] = cpu.a[i];
  got[15] = m68k_get_usp(&cpu);
  got[16] = m68k_get_ssp(&cpu);
  got[17] = cpu.sr;
  got[18] = cpu.pc;
  const State& a = t.after;
  std::string diff;
  char buf[128];
  for (int i = 0; i < 19; i++) {
    if (got[i] != a.r[i]) {
      snprintf(buf, sizeof buf, " %s=%x(want %x)", REG_NAMES[i], got[i], a.r[i]);
      diff += buf;
    }
  }
  if (cpu.ir != a.prefetch[0] || cpu.irc != a.prefetch[1]) {
    snprintf(buf, sizeof buf, " prefetch=%04x %04x(want %04x %04x)", cpu.ir, cpu.irc, a.prefetch[0], a.prefetch[1]);
    diff += buf;
  }
  for (const auto& m : a.mem) {
    if (ram[m.first] != m.second) {
      snprintf(buf, sizeof buf, " [%x]=%02x(want %02x)", m.first, ram[m.first], m.second);
      diff += buf;
    }
  }
  if (opt.cycles && cycles != t.cycles) {
    snprintf(buf, sizeof buf, " cycles=%d(want %d)", cycles, t.cycles);
    diff += buf;
  }
  if (cpu.halted) diff += " halted";
  for (const auto& m : b.mem) ram[m.first] = 0;
  for (const auto& m : a.mem) ram[m.first] = 0;
  if (!diff.empty() && opt.verbose) printf("  %s:%s\n", t.name.c_str(), diff.c_str());
  return diff.empty();
}

static bool read_line(gzFile f, std::string& line) {
  line.clear();
  char buf[4096];
  while (gzgets(f, buf, sizeof buf)) {
    line += buf;
    if (!line.empty() && line.back() == '\n') { line.pop_back(); return true; }
  }
  return !line.empty();
}

static bool ends_with(const std::string& s, const char* suffix) {
  size_t n = strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

int main(int argc, char** argv) {
  Options opt;
  std::vector<std::string> dirs;
  for (int i = 1; i < argc; i++) {
    if (!strcmp(argv[i], "--no-cycles")) opt.cycles = false;
    else if (!strcmp(argv[i], "--skip-address-errors")) opt.address_errors = false;
    else if (!strcmp(argv[i], "--verbose")) opt.verbose = true;
    else if (argv[i][0] == '-') { fprintf(stderr, "unknown option %s\n", argv[i]); return 2; }
    else dirs.push_back(argv[i]);
  }
  if (dirs.empty()) {
    fprintf(stderr, "usage: m68k-conformance [--no-cycles] [--skip-address-errors] [--verbose] DIR...\n");
    return 2;
  }
  std::vector<uint8_t> ram(TEST_RAM);
  M68kBus bus = {};
  bus.ram = ram.data();
  bus.ram_size = TEST_RAM;

  long total_pass = 0, total_fail = 0;
  for (const std::string& dir : dirs) {
    DIR* d = opendir(dir.c_str());
    if (!d) { fprintf(stderr, "cannot open %s\n", dir.c_str()); return 2; }
    std::vector<std::string> files;
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (ends_with(n, ".txt") || ends_with(n, ".txt.gz")) files.push_back(n);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
      std::string path = dir + "/" + file;
      gzFile f = gzopen(path.c_str(), "rb");
      if (!f) { fprintf(stderr, "cannot open %s\n", path.c_str()); total_fail++; continue; }
      std::string name = file.substr(0, file.size() - (ends_with(file, ".gz") ? 7 : 4));
      long pass = 0, count = 0;
      std::string line;
      Test t;
      while (read_line(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (!parse_test(line, t)) { fprintf(stderr, "%s: bad line\n", path.c_str()); count++; continue; }
        if (t.address_error && !opt.address_errors) continue;
        count++;
        if (run_test(t, ram.data(), &bus, opt)) pass++;
      }
      gzclose(f);
      printf("%s: passed %ld of %ld\n", name.c_str(), pass, count);
      total_pass += pass;
      total_fail += count - pass;
    }
  }
  printf("%ld passed, %ld failed\n", total_pass, total_fail);
  return total_fail ? 1 : 0;
}
