// Runs a title program headless in automation mode and reads what it left:
// the exit code and stderr, PNG screenshots as RGBA, the WAV of everything it
// played; and the small measurements the title tests make on them.
//
// Link the test with libpng (PkgConfig::...) and define TITLES_TMP, the
// folder the runs write into, and X_SCREEN_PNG, the screen-reading helper
// (title_e2e_test does both).
#pragma once

#include <png.h>
#include <sys/wait.h>

#include "program_run.h"
#include "screen_grab.h"
#include "test_files.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace title_run {

struct Run {
  int exit_code = -1;  // -1 when the program did not exit normally
  std::string err;
};

inline std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string tmp_path(const std::string& name) { return std::string(TITLES_TMP) + "/" + name; }

inline bool file_exists(const std::string& path) { return std::ifstream(path).good(); }

// Runs `program` with the shell's environment words `env` in front (such as
// "env -u DISPLAY"); `tag` names its stderr file. The run's named mutexes
// live in the test's own folder, so a single-instance program is not taken
// for a second start by a run of another test beside it.
inline Run run_with(const std::string& env, const std::string& program, const std::string& tag) {
  std::string err = tmp_path(tag + ".err");
  std::string command = "mkdir -p '" + std::string(TITLES_TMP) + "' && " + env + " XDG_RUNTIME_DIR='" +
                        std::string(TITLES_TMP) + "' '" + program + "' >/dev/null 2>'" + err + "'";
  int status = program_run(command, err);
  Run r;
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = read_text(err);
  return r;
}

// Runs `program` with REMAKE_AUTOMATION=automation; `tag` names its stderr file.
// Files the automation names are removed before the run by the caller (remove_files).
inline Run run(const std::string& program, const std::string& automation, const std::string& tag) {
  return run_with("REMAKE_AUTOMATION='" + automation + "'", program, tag);
}

inline void remove_files(const std::vector<std::string>& paths) {
  for (const std::string& p : paths) std::remove(p.c_str());
}

// The lines of page `page` (from 0) of title remake-`number`'s built page
// text: pages ended by '@', lines by '~' (what follows a page's last '~' is
// no line).
inline std::vector<std::string> built_page_lines(int number, int page) {
  std::string text = read_text(std::string(TITLES_BUILD) + "/remake-" + std::to_string(number) + "/pages.txt");
  std::vector<std::string> lines;
  int p = 0;
  std::string line;
  for (char c : text) {
    if (c == '@') {
      if (p++ == page) return lines;
      lines.clear();
      line.clear();
    } else if (c == '~') {
      lines.push_back(line);
      line.clear();
    } else if (c) {
      line += c;
    }
  }
  return lines;
}

// One ending of a title: `frames` frames with the automation items `input`
// (each ended by ';') and a screenshot after frame `shot`, written to
// TAG.png. The exit code, stderr and whether the late screenshot was
// written (it is not when the program ended before that frame).
struct EndingRun {
  int exit_code = -1;
  bool late_shot = false;
  std::string err;
};
inline EndingRun run_ending(const std::string& program, const std::string& tag, int frames, const std::string& input,
                         int shot) {
  std::string late = tmp_path(tag + ".png");
  remove_files({late});
  Run r = run(program, "frames=" + std::to_string(frames) + ";" + input + "shot=" + std::to_string(shot) + ":" + late, tag);
  return EndingRun{r.exit_code, file_exists(late), r.err};
}

// ---------------------------------------------------------------- pictures


struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  bool load(const std::string& path) {
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    width = (int)image.width;
    height = (int)image.height;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    return png_image_finish_read(&image, NULL, rgba.data(), 0, NULL) != 0;
  }
  const unsigned char* at(int x, int y) const { return &rgba[4 * ((size_t)x + (size_t)y * width)]; }
  // 0xRRGGBB; 0 outside the picture.
  unsigned pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const unsigned char* p = at(x, y);
    return (unsigned)p[0] << 16 | (unsigned)p[1] << 8 | p[2];
  }
};

// Runs `program` with the automation items and a screenshot after each of
// `frames` (files named after `tag`, removed first); the shots that were
// written, in order, up to the first that was not (a run that ended early).
inline std::vector<Picture> run_shots(const std::string& program, const std::string& tag, const std::string& items,
                                      const std::vector<int>& frames, Run& r) {
  std::string shots;
  std::vector<std::string> files;
  for (int f : frames) {
    files.push_back(tmp_path(tag + "-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  remove_files(files);
  r = run(program, items + "shot=" + shots, tag);
  std::vector<Picture> p;
  for (const std::string& f : files) {
    Picture q;
    if (!q.load(f)) break;
    p.push_back(q);
  }
  return p;
}

// A rectangle x0 <= x < x1, y0 <= y < y1; empty when x1 <= x0.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Pixels in the rectangle (clipped to the picture) that are not black.
inline int lit_pixels(const Picture& p, Box r) {
  int n = 0;
  for (int y = r.y0 < 0 ? 0 : r.y0; y < r.y1 && y < p.height; y++)
    for (int x = r.x0 < 0 ? 0 : r.x0; x < r.x1 && x < p.width; x++)
      if (p.pixel(x, y)) n++;
  return n;
}

inline bool rect_empty(const Picture& p, Box r) { return lit_pixels(p, r) == 0; }

// Pixels of the rectangle (clipped to both pictures) where two pictures differ.
inline int differing_pixels(const Picture& a, const Picture& b, Box r) {
  int n = 0;
  for (int y = r.y0 < 0 ? 0 : r.y0; y < r.y1 && y < a.height && y < b.height; y++)
    for (int x = r.x0 < 0 ? 0 : r.x0; x < r.x1 && x < a.width && x < b.width; x++) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// Pixels in the rectangle (clipped to the picture) for which pred(0xRRGGBB)
// holds, and those of exactly one colour.
template <class Pred>
inline int count_where(const Picture& p, Box r, Pred pred) {
  int n = 0;
  for (int y = r.y0 < 0 ? 0 : r.y0; y < r.y1 && y < p.height; y++)
    for (int x = r.x0 < 0 ? 0 : r.x0; x < r.x1 && x < p.width; x++) n += pred(p.pixel(x, y)) ? 1 : 0;
  return n;
}
inline int count_rgb(const Picture& p, Box r, unsigned rgb) {
  return count_where(p, r, [rgb](unsigned c) { return c == rgb; });
}

// Bounding box of the pixels in the rectangle for which pred holds (empty
// when none does).
template <class Pred>
inline Box where_box(const Picture& p, Box r, Pred pred) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = r.y0 < 0 ? 0 : r.y0; y < r.y1 && y < p.height; y++)
    for (int x = r.x0 < 0 ? 0 : r.x0; x < r.x1 && x < p.width; x++)
      if (pred(p.pixel(x, y))) {
        if (x < b.x0) b.x0 = x;
        if (y < b.y0) b.y0 = y;
        if (x + 1 > b.x1) b.x1 = x + 1;
        if (y + 1 > b.y1) b.y1 = y + 1;
      }
  if (b.x1 < 0) return Box{};
  return b;
}

// The GL viewport has the window's requested size and sits at the bottom left
// of the drawable; when the drawable is smaller (the frame of a window made
// without adjusting its rectangle), the scene's top rows lie above the
// picture. Scene row y is picture row y + scene_dy.
inline int scene_dy(const Picture& p, int window_height) { return p.height - window_height; }
inline Box shifted(Box b, int dy) { return Box{b.x0, b.y0 + dy, b.x1, b.y1 + dy}; }

// Bounding box of the non-black pixels inside the rectangle (the whole picture
// when none is given).
inline Box lit_box(const Picture& p, Box r = Box{0, 0, 1 << 30, 1 << 30}) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = r.y0 < 0 ? 0 : r.y0; y < r.y1 && y < p.height; y++)
    for (int x = r.x0 < 0 ? 0 : r.x0; x < r.x1 && x < p.width; x++)
      if (p.pixel(x, y)) {
        if (x < b.x0) b.x0 = x;
        if (y < b.y0) b.y0 = y;
        if (x + 1 > b.x1) b.x1 = x + 1;
        if (y + 1 > b.y1) b.y1 = y + 1;
      }
  if (b.x1 < 0) return Box{};
  return b;
}

// ---------------------------------------------------------------- full screen

// A windowed run's picture against the full-screen run's frame of the same
// scene and size. The bordered window's client area is the frame narrower and
// lower, its scene's top rows lie above the picture (scene_dy). The
// full-screen frame is an off-screen buffer, which Mesa rasterises in the other
// row order from a window's: where a row of a squashed texture meets a texel
// boundary exactly, the row may show its neighbour's texels. `differ` counts
// the pixels that differ, `wrong` those that equal neither vertical neighbour.
struct FrameCompare {
  int differ = 0, wrong = 0;
};
inline FrameCompare compare_with_full_screen(const Picture& windowed, const Picture& full) {
  const int dy = -scene_dy(windowed, full.height);
  FrameCompare r;
  for (int y = 0; y < windowed.height; y++)
    for (int x = 0; x < windowed.width; x++) {
      unsigned c = windowed.pixel(x, y);
      if (c == full.pixel(x, y + dy)) continue;
      r.differ++;
      r.wrong += c != full.pixel(x, y + dy - 1) && c != full.pixel(x, y + dy + 1);
    }
  return r;
}

// One windowed run and one full-screen run of a program, each with the
// automation items given and screenshots at the same frames.
struct PairedRuns {
  Run windowed, full;
  std::vector<Picture> windowed_shots, full_shots;  // empty when a run failed
};
inline PairedRuns run_windowed_and_full(const std::string& program, const std::string& windowed_items,
                                        const std::string& full_items, const std::vector<int>& frames,
                                        const std::string& tag) {
  PairedRuns r;
  std::vector<std::string> wf, ff;
  std::string wa = windowed_items + ";shot=", fa = full_items + ";shot=";
  for (size_t i = 0; i < frames.size(); i++) {
    const std::string k = std::to_string(frames[i]);
    wf.push_back(tmp_path(tag + "-windowed-" + k + ".png"));
    ff.push_back(tmp_path(tag + "-full-" + k + ".png"));
    wa += (i ? "," : "") + k + ":" + wf.back();
    fa += (i ? "," : "") + k + ":" + ff.back();
  }
  remove_files(wf);
  remove_files(ff);
  r.windowed = run(program, wa, tag + "-windowed");
  r.full = run(program, fa, tag + "-full");
  for (size_t i = 0; i < frames.size(); i++) {
    Picture a, b;
    if (!a.load(wf[i]) || !b.load(ff[i])) {
      r.windowed_shots.clear();
      r.full_shots.clear();
      break;
    }
    r.windowed_shots.push_back(a);
    r.full_shots.push_back(b);
  }
  return r;
}

// Pixels of `screen` (what the X server shows) that differ from `frame` shown
// at the whole scale `scale`, centred, with black around it.
inline int screen_mismatches(const Picture& screen, const Picture& frame, int scale) {
  const int x0 = (screen.width - frame.width * scale) / 2, y0 = (screen.height - frame.height * scale) / 2;
  int wrong = 0;
  for (int y = 0; y < screen.height; y++)
    for (int x = 0; x < screen.width; x++) {
      bool inside = x >= x0 && y >= y0 && x < x0 + frame.width * scale && y < y0 + frame.height * scale;
      unsigned want = inside ? frame.pixel((x - x0) / scale, (y - y0) / scale) : 0;
      wrong += screen.pixel(x, y) != want;
    }
  return wrong;
}

// Runs `program` on an X server of its own with the automation items `items`
// plus a screenshot of frame `frame` to `shot` and no frame after it, and
// saves what the 1024 x 768 screen shows then to `screen` (see screen_grab.h).
// True when both pictures load.
inline bool run_and_read_screen(const std::string& program, const std::string& items, int frame,
                                const std::string& tag, Picture* shot, Picture* screen) {
  std::string shot_file = tmp_path(tag + "-frame.png"), screen_file = tmp_path(tag + "-screen.png");
  std::string automation = items + ";shot=" + std::to_string(frame) + ":" + shot_file +
                           ";input=" + std::to_string(frame + 1) + ":minimise";
  if (std::system(("mkdir -p '" + std::string(TITLES_TMP) + "'").c_str()) != 0) return false;
  std::string command = "REMAKE_AUTOMATION='" + automation + "' '" + program + "' >/dev/null 2>'" +
                        tmp_path(tag + ".err") + "'";
  return grab_screen_after_shot(command, shot_file, X_SCREEN_PNG, screen_file) && shot->load(shot_file) &&
         screen->load(screen_file);
}

// ---------------------------------------------------------------- endings

// Ends a title by Escape (key down before frame 10) and by closing (after
// frame 30): Escape must end it at once with `escape_code` (the key's code 27
// where the loop returns the last message's parameter), closing with exit
// code 0 after its screenshot of frame 20. Returns what went otherwise, empty
// when both were right.
inline std::string escape_and_close_faults(const std::string& program, const std::string& tag, int escape_code = 27) {
  const struct {
    const char* name;
    const char* input;
    int exit_code;
    bool shot;
  } endings[] = {{"escape", "input=10:key:27:down;", escape_code, false}, {"close", "", 0, true}};
  std::string faults;
  for (const auto& e : endings) {
    EndingRun r = run_ending(program, tag + "-" + e.name, 30, e.input, 20);
    if (r.exit_code != e.exit_code)
      faults += std::string(e.name) + ": exit code " + std::to_string(r.exit_code) + " " + r.err + "\n";
    if (r.late_shot != e.shot)
      faults += std::string(e.name) + (e.shot ? ": ended before frame 20\n" : ": ran on to frame 20\n");
  }
  return faults;
}

// ---------------------------------------------------------------- streamed music

// A title that streams the MP3 beside it (remake-117, remake-462), copied
// into a folder of its own with nothing, a folder or a FIFO where the MP3
// should be, each run under a time limit: each must end with exit code 1
// before its first frame, naming the file on standard error and in its box.
// Returns what went otherwise, empty when every run was right.
inline std::string missing_mp3_faults(const std::string& program, const std::string& name) {
  const std::string dir = tmp_path("lone-" + name), copy = dir + "/" + name, mp3 = copy + ".mp3";
  const std::string shot = tmp_path("lone-" + name + ".png");
  if (std::system(("mkdir -p '" + dir + "' && cp '" + program + "' '" + copy + "'").c_str()) != 0)
    return "cannot copy " + program + "\n";
  const std::string said = mp3 + ": cannot be played (missing, unreadable or no MP3); the program ends\n"
                           "messagebox: FMOD error: Cannot open " + mp3 + ": the file is missing, unreadable or no MP3.\n";
  std::string faults;
  for (TestStandIn kind : TEST_STAND_INS) {
    const std::string what = std::string(test_stand_in_name(kind)) + ": ";
    if (!test_put_stand_in(mp3, kind)) return what + "cannot be put in the MP3's place\n";
    remove_files({shot});
    Run r = run_with("timeout 60 env REMAKE_AUTOMATION='frames=20;shot=1:" + shot + "'", copy, "lone-" + name);
    if (r.exit_code != 1) faults += what + "exit code " + std::to_string(r.exit_code) + " " + r.err + "\n";
    if (r.err.find(said) == std::string::npos) faults += what + "said " + r.err + "\n";
    if (file_exists(shot)) faults += what + "drew a frame\n";
  }
  test_put_stand_in(mp3, TEST_NOTHING);
  return faults;
}

// ---------------------------------------------------------------- sound

struct Wav {
  int channels = 0, rate = 0;
  std::vector<int16_t> samples;  // interleaved

  bool load(const std::string& path) {
    std::string d = read_text(path);
    if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return false;
    size_t at = 12;
    bool have_format = false;
    while (at + 8 <= d.size()) {
      uint32_t size;
      memcpy(&size, &d[at + 4], 4);
      std::string id = d.substr(at, 4);
      const char* body = &d[at + 8];
      if (id == "fmt " && size >= 16) {
        uint16_t ch, bits;
        uint32_t hz;
        memcpy(&ch, body + 2, 2);
        memcpy(&hz, body + 4, 4);
        memcpy(&bits, body + 14, 2);
        if (bits != 16) return false;
        channels = ch;
        rate = (int)hz;
        have_format = true;
      } else if (id == "data") {
        size_t n = size;
        if (at + 8 + n > d.size()) n = d.size() - at - 8;
        samples.resize(n / 2);
        memcpy(samples.data(), body, samples.size() * 2);
      }
      at += 8 + size + (size & 1);
    }
    return have_format && channels > 0;
  }
  size_t frames() const { return channels ? samples.size() / channels : 0; }
  // RMS over all channels of frames [first, last), in sample units.
  double rms(size_t first, size_t last) const {
    if (last > frames()) last = frames();
    if (first >= last) return 0.0;
    double sum = 0.0;
    for (size_t i = first * channels; i < last * channels; i++) sum += (double)samples[i] * samples[i];
    return std::sqrt(sum / (double)((last - first) * channels));
  }
  // RMS of the span of `seconds` starting at `from` seconds.
  double rms_at(double from, double seconds) const {
    return rms((size_t)(from * rate), (size_t)((from + seconds) * rate));
  }
};

// ---------------------------------------------------------------- a recorded run

// One run of a title with the automation items `items`, screenshots at
// `frames`, a WAV, and a further screenshot at frame `late` that a run ending
// earlier never takes (0: none).
struct RecordedRun {
  Run run;
  std::vector<Picture> shots;  // one a frame; empty when any failed to load
  bool late_shot = false;      // the screenshot of frame `late` was taken
  Wav wav;
  bool wav_loaded = false;
};
inline RecordedRun run_recorded(const std::string& program, const std::string& items, const std::vector<int>& frames,
                                int late, const std::string& tag) {
  std::string shots, wav = tmp_path(tag + ".wav"), late_file = tmp_path(tag + "-late.png");
  std::vector<std::string> files{wav, late_file}, pictures;
  for (int f : frames) {
    pictures.push_back(tmp_path(tag + "-" + std::to_string(f) + ".png"));
    files.push_back(pictures.back());
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + pictures.back();
  }
  if (late) shots += (shots.empty() ? "" : ",") + std::to_string(late) + ":" + late_file;
  remove_files(files);
  RecordedRun r;
  r.run = run(program, items + ";wav=" + wav + (shots.empty() ? "" : ";shot=" + shots), tag);
  for (const std::string& f : pictures) {
    Picture p;
    if (!p.load(f)) {
      r.shots.clear();
      break;
    }
    r.shots.push_back(p);
  }
  r.late_shot = late && file_exists(late_file);
  r.wav_loaded = r.wav.load(wav);
  return r;
}

}  // namespace title_run
