// The emulated machine a track runs on: 68000, memory, the chips of the track's hardware,
// the scheduler that interleaves them by cycle, and the mix of their outputs at the host rate.
#pragma once
#include <stdint.h>
#include "m68k.h"
#include "ym2149.h"
#include "mfp68901.h"
#include "ste_sound.h"
#include "paula.h"
#include "cia8520.h"
#include "resampler.h"
#include "filters.h"
#include "sc68_file.h"

static const uint32_t MACHINE_RAM_SIZE = 524288;
// The stacks the routines are called on: the supervisor's at the top of memory, the user's
// below it; the operating system's free memory ends a little below the user's.
static const uint32_t MACHINE_STACK_TOP = MACHINE_RAM_SIZE - 16;
static const uint32_t MACHINE_USER_STACK = MACHINE_STACK_TOP - 0x800;
static const uint32_t MACHINE_FREE_TOP = MACHINE_USER_STACK - 0x2000;
static const int MACHINE_BLOCKS = 32;         // memory blocks the operating system hands out at once

// Low memory the library sets up before each track.
static const uint32_t LOW_TRAP14 = 0x400;     // XBIOS handler
static const uint32_t LOW_RETURN = 0x500;     // where init and play return to: signal, then STOP
static const uint32_t LOW_IDLE = 0x508;       // the STOP; a privileged instruction in user mode ends here
static const uint32_t LOW_RTS = 0x520;
static const uint32_t LOW_KBDVBASE = 0x540;
static const uint32_t LOW_IOREC = 0x580;
static const uint32_t LOW_SCRATCH = 0x5C0;
static const uint32_t LOW_TRAP1 = 0x600;      // GEMDOS handler
// The library's own service port (an otherwise unused address on both machines).
static const uint32_t SERVICE_BASE = 0xFFFE00;

enum { STREAM_YM, STREAM_STE, STREAM_PAULA, STREAM_COUNT };
static const int MACHINE_YM_BLOCK = 1024;   // YM ticks gathered for one resampler call
static const int MACHINE_YM_QUEUE = 256;    // YM register writes waiting for the chip to run
static const int MACHINE_PAULA_BLOCK = 512;   // Paula's output samples gathered for one resampler call

// A YM register write at its tick, made when the chip next runs.
struct YmQueued {
  uint64_t tick;
  uint8_t reg, value;
};

// A block of memory the operating system handed out.
struct MachineBlock {
  uint32_t start, size;
};

// Output frames of every active stream meet here, summed, until the host takes them.
struct MixFifo {
  float* mix;              // cap stereo frames
  uint32_t cap;
  uint64_t read;
  uint64_t produced[STREAM_COUNT];
};

struct Machine {
  M68kCpu cpu;
  M68kBus bus;
  uint8_t* ram;
  int amiga;
  uint32_t hw;
  double cpu_clock;
  double out_rate;

  YmChip ym;
  MfpChip mfp;
  SteSound ste;
  PaulaChip paula;
  CiaChip cia[2];          // 0 = CIA-A, 1 = CIA-B
  int cia_line[2];

  uint64_t now;            // cycles since the track started
  uint64_t frame_end;      // where the current replay frame ends
  uint64_t slice_start, slice_cpu_cycles;
  int slice_len;
  uint64_t ym_ticks, ste_ticks, paula_cc, cia_ticks, line_ticks;   // chip time reached
  int muted;               // halted CPU: the chips' outputs are dropped
  int discard;             // init: nothing reaches the mix

  float ym_out[MACHINE_YM_BLOCK];   // the YM's ticks since its last pass through the resampler
  int ym_held;
  YmQueued ym_queue[MACHINE_YM_QUEUE];   // writes not yet made, in order
  int ym_queued;
  float paula_out[MACHINE_PAULA_BLOCK * 2];   // Paula's output samples since its last pass, stereo
  int paula_held;

  Resampler rs[STREAM_COUNT];
  float* rs_kernel[STREAM_COUNT];   // each stream's table and history, built when a track first needs it
  float* rs_hist[STREAM_COUNT];
  int rs_ready[STREAM_COUNT];
  LowPass2 led[2];
  MixFifo fifo;

  uint16_t service_hi, service_lo;
  uint32_t service_result;
  int returned;            // the init or play routine came back to LOW_RETURN

  // The operating system's memory: free from free_start to MACHINE_FREE_TOP but for the
  // blocks handed out (in order of address).
  uint32_t free_start;
  MachineBlock block[MACHINE_BLOCKS];
  int blocks;
};

// Memory blocks a machine needs for a host rate (the caller allocates them).
struct MachineMemory {
  uint8_t* ram;
  float* kernel[STREAM_COUNT];
  float* hist[STREAM_COUNT];
  float* mix;
  uint32_t mix_frames;
};
size_t machine_kernel_floats(int stream, double out_rate);
size_t machine_history_floats(int stream, double out_rate);
uint32_t machine_mix_frames(double out_rate);   // enough for the longest replay frame

void machine_create(Machine* m, const MachineMemory* mem, double out_rate);
// Sets the machine up for a track and runs its init routine. Returns 0, or -1 when init
// did not come back within its budget (the track still plays; its frames may be silent).
int machine_start(Machine* m, const Sc68Track* t);
// Runs one replay frame of `cycles`: calls the play routine at `play`, serves the chips and
// interrupts to the end of the frame; `hook` runs once, right after the routine came back
// (or at the frame's end if it never did).
void machine_frame(Machine* m, uint32_t play, uint32_t cycles, void (*hook)(void*), void* user);
uint32_t machine_frame_cycles(const Machine* m, uint32_t rate);

uint32_t machine_ready(const Machine* m);                  // mixed frames waiting
void machine_take(Machine* m, float* out, uint32_t n);     // n <= machine_ready; stereo

// Bus side (machine_io.cpp).
void machine_bus_setup(Machine* m);
uint64_t machine_bus_now(const Machine* m);
void machine_sync(Machine* m, uint64_t to);
void machine_flush(Machine* m);   // the sound gathered so far on to the mix
void machine_update_irq(Machine* m);
uint64_t machine_next_event(const Machine* m);
uint16_t machine_ram_read16(const Machine* m, uint32_t a);   // 0 outside RAM
uint32_t machine_ram_read32(const Machine* m, uint32_t a);

// The GEMDOS calls the library answers itself (machine_gemdos.cpp): the function's number
// and arguments at `args`; returns the call's result.
void machine_gemdos_reset(Machine* m, uint32_t free_start);
uint32_t machine_gemdos_call(Machine* m, uint32_t args);
