// Files in tests: whole files as bytes, the files of a folder, the samples of
// the 16-bit WAV files the audio layer and the render tools write, and what
// may lie in a file's place instead of it.
#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::vector<uint8_t> test_read_file(const std::string& path) {
  std::vector<uint8_t> data;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return data;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  return data;
}

// The files of a folder whose names end in `ending`, as paths, sorted.
inline std::vector<std::string> test_files_in(const std::string& dir, const std::string& ending) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > ending.size() && n.compare(n.size() - ending.size(), ending.size(), ending) == 0)
        names.push_back(dir + "/" + n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The interleaved samples behind the 44-byte header.
inline std::vector<int16_t> test_read_wav(const std::string& path) {
  std::vector<uint8_t> f = test_read_file(path);
  std::vector<int16_t> samples;
  for (size_t i = 44; i + 1 < f.size(); i += 2) samples.push_back((int16_t)(f[i] | f[i + 1] << 8));
  return samples;
}

// What a program may find where it looks for a file, other than the file.
enum TestStandIn { TEST_NOTHING, TEST_FOLDER, TEST_FIFO };
constexpr TestStandIn TEST_STAND_INS[] = {TEST_NOTHING, TEST_FOLDER, TEST_FIFO};
inline const char* test_stand_in_name(TestStandIn kind) {
  return kind == TEST_FOLDER ? "a folder" : kind == TEST_FIFO ? "a FIFO" : "nothing";
}

// Puts `kind` at `path` in place of what lay there (a file or an empty
// folder); false when it cannot.
inline bool test_put_stand_in(const std::string& path, TestStandIn kind) {
  std::remove(path.c_str());
  if (kind == TEST_FOLDER) return mkdir(path.c_str(), 0755) == 0;
  if (kind == TEST_FIFO) return mkfifo(path.c_str(), 0644) == 0;
  struct stat st;
  return lstat(path.c_str(), &st) != 0;
}
