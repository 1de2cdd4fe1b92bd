// Writes a raw 16-bit little-endian mono tone for the test MP3:
// make_tone FILE FREQUENCY SECONDS AMPLITUDE (44100 Hz).
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  double frequency = std::atof(argv[2]), seconds = std::atof(argv[3]), amplitude = std::atof(argv[4]);
  long frames = (long)(seconds * 44100);
  for (long n = 0; n < frames; n++) {
    int v = (int)std::lround(amplitude * std::sin(2.0 * M_PI * frequency * (double)n / 44100));
    unsigned char b[2] = {(unsigned char)(v & 0xFF), (unsigned char)((v >> 8) & 0xFF)};
    std::fwrite(b, 1, 2, f);
  }
  std::fclose(f);
  return 0;
}
