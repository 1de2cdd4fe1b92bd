// m68k-replay-count FRAMES: runs the benchmark's replay loop for FRAMES frames and prints
// the 68000 instructions executed. Run under an instruction counter with FRAMES and with
// 0, the difference over this count is the host instructions per 68000 instruction:
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null m68k-replay-count 20
#include <stdio.h>
#include <stdlib.h>

#include "replay_loop.h"

int main(int argc, char** argv) {
  int frames = argc > 1 ? atoi(argv[1]) : 20;
  replay_loop::Loop loop;
  replay_loop::setup(&loop);
  uint64_t cycles = 0;
  for (int f = 0; f < frames; f++) cycles += replay_loop::frame(&loop);
  printf("%s build: %.0f 68000 instructions in %d frames\n", REMAKE_BUILD_TYPE, replay_loop::instructions(&loop, cycles),
         frames);
  return 0;
}
