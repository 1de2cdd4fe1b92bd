// tunekit: the tune kit's command-line tool.
//   tunekit generate --seed S [--chip ym|paula] [--title T] [--author A] [--rate N]
//                    [--speed N] [--load ADDR] [--marker TAG MODE OFFSET STRIDE]
//                    [--size N] [--song-byte-at N | --start-value-at N] -o OUT.score
//   tunekit build SCORE --replay ROUTINE.bin -o OUT.sc68
//   tunekit jingle --seed S --title T [--chip paula|ym] [--variations N] [--size N]
//                  --replay JINGLE.bin -o OUT.sc68
#include "generate.h"
#include "jingle.h"
#include "sc68_file.h"
#include "score.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: tunekit generate --seed S [--chip ym|paula] [--title T] [--author A] [--rate N] [--speed N]\n"
               "                        [--load ADDR] [--marker TAG MODE OFFSET STRIDE] [--size N]\n"
               "                        [--song-byte-at N] -o OUT.score\n"
               "       tunekit build SCORE --replay ROUTINE.bin -o OUT.sc68\n"
               "       tunekit jingle --seed S --title T [--chip paula|ym] [--variations N] [--size N]\n"
               "                      --replay JINGLE.bin -o OUT.sc68\n");
  return 2;
}

bool read_file(const std::string& path, std::string* out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  out->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool write_file(const std::string& path, const void* data, size_t size) {
  std::ofstream f(path, std::ios::binary);
  f.write(static_cast<const char*>(data), (std::streamsize)size);
  return (bool)f;
}

int generate(int argc, char** argv) {
  GenerateOptions o;
  std::string title, author, out, marker[4];
  int rate = 50, size = 0, song_byte_at = -1, start_value_at = -1;
  long load = 0x8000;
  bool has_marker = false;
  for (int i = 2; i < argc; i++) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--marker" && i + 4 < argc) {
      for (int k = 0; k < 4; k++) marker[k] = argv[++i];
      has_marker = true;
      continue;
    }
    if (!(v = value())) return usage();
    if (a == "--seed") o.seed = v;
    else if (a == "--chip") o.chip = v;
    else if (a == "--title") title = v;
    else if (a == "--author") author = v;
    else if (a == "--rate") rate = std::atoi(v);
    else if (a == "--speed") o.speed = std::atoi(v);
    else if (a == "--load") load = std::strtol(v, nullptr, 0);
    else if (a == "--size") size = std::atoi(v);
    else if (a == "--song-byte-at") song_byte_at = std::atoi(v);
    else if (a == "--start-value-at") start_value_at = std::atoi(v);
    else if (a == "-o") out = v;
    else return usage();
  }
  if (out.empty() || (o.chip != "ym" && o.chip != "paula")) return usage();
  Score s = generate_score(o);
  if (!title.empty()) s.title = title;
  if (!author.empty()) s.author = author;
  s.rate = rate;
  s.load = (uint32_t)load;
  s.file_size = size;
  s.song_byte_at = song_byte_at;
  s.start_value_at = start_value_at;
  if (has_marker) {
    std::string text = score_write(s) + "marker " + marker[0] + " " + marker[1] + " " + marker[2] + " " + marker[3] + "\n";
    std::string err;
    if (!score_parse(text, &s, &err)) {
      std::fprintf(stderr, "tunekit: %s\n", err.c_str());
      return 1;
    }
  }
  std::string text = score_write(s);
  if (!write_file(out, text.data(), text.size())) {
    std::fprintf(stderr, "tunekit: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

int build(int argc, char** argv) {
  std::string score_path, replay_path, out;
  for (int i = 2; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--replay" && i + 1 < argc) replay_path = argv[++i];
    else if (a == "-o" && i + 1 < argc) out = argv[++i];
    else if (score_path.empty() && a[0] != '-') score_path = a;
    else return usage();
  }
  if (score_path.empty() || replay_path.empty() || out.empty()) return usage();
  std::string text, routine;
  if (!read_file(score_path, &text) || !read_file(replay_path, &routine)) {
    std::fprintf(stderr, "tunekit: cannot read %s or %s\n", score_path.c_str(), replay_path.c_str());
    return 1;
  }
  Score s;
  std::string err;
  if (!score_parse(text, &s, &err)) {
    std::fprintf(stderr, "tunekit: %s: %s\n", score_path.c_str(), err.c_str());
    return 1;
  }
  uint32_t frames = 0;
  std::vector<uint8_t> song = score_compile(s, &frames, &err);
  if (song.empty()) {
    std::fprintf(stderr, "tunekit: %s: %s\n", score_path.c_str(), err.c_str());
    return 1;
  }
  Sc68Track t;
  t.disk_name = s.title;
  t.track_name = s.title;
  t.author = s.author;
  t.load_address = s.load;
  t.rate = (uint32_t)s.rate;
  t.hardware = s.chip == "paula" ? 4 : 1;
  t.frames = frames;
  t.data.assign(routine.begin(), routine.end());
  if (t.data.size() & 1) t.data.push_back(0);
  t.data.insert(t.data.end(), song.begin(), song.end());
  // A title may write the routine's song byte (image byte 12) or the low byte
  // of its start value (image byte 17) at a fixed offset of the file.
  if (s.song_byte_at >= 0 && s.start_value_at >= 0) {
    std::fprintf(stderr, "tunekit: %s: place the song byte or the start value, not both\n", score_path.c_str());
    return 1;
  }
  t.data_byte = s.song_byte_at >= 0 ? 12 : (s.start_value_at >= 0 ? 17 : -1);
  t.file_offset = s.song_byte_at >= 0 ? s.song_byte_at : s.start_value_at;
  t.file_size = s.file_size;
  std::vector<uint8_t> file;
  if (!sc68_write(t, &file, &err)) {
    std::fprintf(stderr, "tunekit: %s: %s\n", score_path.c_str(), err.c_str());
    return 1;
  }
  if (!write_file(out, file.data(), file.size())) {
    std::fprintf(stderr, "tunekit: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

int jingle(int argc, char** argv) {
  std::string seed, title = "Jingle", replay_path, out, chip = "paula";
  int size = 0, variations = 1;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--seed") seed = v;
    else if (a == "--title") title = v;
    else if (a == "--size") size = std::atoi(v.c_str());
    else if (a == "--chip") chip = v;
    else if (a == "--variations") variations = std::atoi(v.c_str());
    else if (a == "--replay") replay_path = v;
    else if (a == "-o") out = v;
    else return usage();
  }
  std::string routine;
  if (seed.empty() || out.empty() || (chip != "paula" && chip != "ym") || !read_file(replay_path, &routine))
    return usage();
  Sc68Track t;
  t.disk_name = title;
  t.author = "";
  t.hardware = chip == "ym" ? 1 : 4;
  t.data.assign(routine.begin(), routine.end());
  if (t.data.size() & 1) t.data.push_back(0);
  std::vector<uint8_t> song = jingle_song(seed, chip == "ym", variations);
  t.data.insert(t.data.end(), song.begin(), song.end());
  t.file_size = size;
  std::vector<uint8_t> file;
  std::string err;
  if (!sc68_write(t, &file, &err) || !write_file(out, file.data(), file.size())) {
    std::fprintf(stderr, "tunekit: jingle: %s\n", err.empty() ? "cannot write the file" : err.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  if (!std::strcmp(argv[1], "generate")) return generate(argc, argv);
  if (!std::strcmp(argv[1], "build")) return build(argc, argv);
  if (!std::strcmp(argv[1], "jingle")) return jingle(argc, argv);
  return usage();
}
