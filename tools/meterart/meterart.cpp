// remake-meterart: the pictures of the music-synchronised meter screens that
// are drawn by code: the gauge animation, the perspective floor map, the
// typer's dissolve masks and the sliding label's path.
//
//   remake-meterart --sprite FILE --floor FILE --masks FILE --path FILE
//
// sprite: 32 rows x 48 frame slots x 48 columns, one byte a pixel (pixel
//         (c, r) of frame f at (r x 48 + f) x 48 + c): a half-round gauge
//         whose six rings are level steps 1 (inner) to 6 (outer), with a rim
//         and a needle of value 7 sweeping across frames 0..45; slots 46, 47 blank.
// floor:  320 x 86 bytes of 1..6: the floor's six columns repeated across the
//         width, wider toward the bottom rows and leaning, so they run diagonally.
// masks:  8 masks of 16 x 16 side by side in rows of 128 bytes, 1 = reveal,
//         each holding the one before: 6, 17, 41, 78, 145, 212, 245, 256 pixels.
// path:   512 x offsets of the lower label, 0..191.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool write_file(const std::string& path, const std::vector<uint8_t>& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  return std::fclose(f) == 0 && ok;
}

std::vector<uint8_t> sprite() {
  const int W = 48, H = 32, SLOTS = 48, FRAMES = 46;
  std::vector<uint8_t> out((size_t)W * H * SLOTS, 0);
  const double cx = 23.5, cy = 30.0;
  for (int f = 0; f < FRAMES; f++) {
    double needle = M_PI * (1.0 - (double)f / (FRAMES - 1));  // from the left to the right
    for (int r = 0; r < H; r++)
      for (int c = 0; c < W; c++) {
        double dx = c - cx, dy = cy - r, d = std::sqrt(dx * dx + dy * dy);
        int v = 0;
        if (dy >= -1.0 && d <= 23.0) {
          if (d > 21.5 || dy < 0.5) v = 7;                 // rim and base line
          else if (d > 5.0) v = 1 + (int)((d - 5.0) / 2.75);  // rings 1..6
          if (v > 7) v = 7;
          double a = std::atan2(dy, dx), diff = std::fabs(a - needle);
          if (d < 21.5 && diff * d < 1.0) v = 7;           // the needle
        }
        out[((size_t)r * SLOTS + f) * W + c] = (uint8_t)v;
      }
  }
  return out;
}

std::vector<uint8_t> floor_map() {
  const int W = 320, H = 86;
  std::vector<uint8_t> out((size_t)W * H);
  for (int r = 0; r < H; r++) {
    double cell = 2.0 + 6.0 * r / (H - 1);  // columns wider toward the front
    for (int i = 0; i < W; i++) {
      double u = (i - 160.0 + 0.6 * r) / cell;
      int k = (int)std::floor(u) % 6;
      if (k < 0) k += 6;
      out[(size_t)r * W + i] = (uint8_t)(1 + k);
    }
  }
  return out;
}

std::vector<uint8_t> masks() {
  const int counts[8] = {6, 17, 41, 78, 145, 212, 245, 256};
  int order[256];
  for (int i = 0; i < 256; i++) order[i] = i;
  uint32_t state = 64;  // a fixed shuffle from the middle outwards
  for (int i = 255; i > 0; i--) {
    state = state * 214013u + 2531011u;
    int j = (int)((state >> 16) % (uint32_t)(i + 1));
    int t = order[i];
    order[i] = order[j];
    order[j] = t;
  }
  std::vector<uint8_t> out(128 * 16, 0);
  for (int k = 0; k < 8; k++)
    for (int n = 0; n < counts[k]; n++) {
      int p = order[n];
      out[(size_t)(p / 16) * 128 + 16 * k + p % 16] = 1;
    }
  return out;
}

std::vector<uint8_t> path() {
  std::vector<uint8_t> out(512);
  for (int p = 0; p < 512; p++) {
    double v;
    if (p < 64) v = 191.0 * 0.5 * (1.0 + std::cos(M_PI * p / 64.0));  // 191 through 128 and 95 to 0
    else if (p < 128) v = 24.0 * std::exp(-(p - 64) / 16.0) * std::fabs(std::sin(M_PI * (p - 64) / 12.0));
    else if (p < 256) v = 0.0;
    else if (p < 384) v = 2.0 * std::abs((p - 256) % 32 - 16);  // zigzag between 0 and 32
    else v = 191.0 * 0.5 * (1.0 - std::cos(M_PI * (p - 384) / 127.0));
    if (v < 0.0) v = 0.0;
    if (v > 191.0) v = 191.0;
    out[p] = (uint8_t)std::lround(v);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string files[4];
  const char* names[4] = {"--sprite", "--floor", "--masks", "--path"};
  for (int i = 1; i + 1 < argc; i += 2) {
    int k = 0;
    while (k < 4 && std::strcmp(argv[i], names[k]) != 0) k++;
    if (k == 4) {
      std::fprintf(stderr, "remake-meterart: unknown option %s\n", argv[i]);
      return 2;
    }
    files[k] = argv[i + 1];
  }
  std::vector<uint8_t> (*makers[4])() = {sprite, floor_map, masks, path};
  for (int k = 0; k < 4; k++) {
    if (files[k].empty()) {
      std::fprintf(stderr, "usage: remake-meterart --sprite FILE --floor FILE --masks FILE --path FILE\n");
      return 2;
    }
    if (!write_file(files[k], makers[k]())) {
      std::fprintf(stderr, "remake-meterart: cannot write %s\n", files[k].c_str());
      return 1;
    }
  }
  return 0;
}
