// Setting a track up, running its frames, and handing out the mixed sound.
#include "machine.h"
#include <string.h>

static const double STREAM_RATE[STREAM_COUNT] = {YM_TICK_RATE, STE_TICK_RATE, PAULA_TICK_RATE};
static const int STREAM_CHANNELS[STREAM_COUNT] = {1, 2, 2};
static const uint32_t INIT_SECONDS = 2;      // init routines that precompute tables get this long

// 68000 code of the low-memory helpers (assembled from the listing beside each block).
// The start of both trap handlers, their own code following at 1:.
static const uint16_t TRAP_ENTRY_CODE[] = {
  0x48E7, 0x60E0,          // movem.l d1-d2/a0-a2,-(sp)
  0x41EF, 0x001A,          // lea 26(sp),a0            arguments after the exception frame
  0x082F, 0x0005, 0x0014,  // btst #5,20(sp)           called from supervisor mode?
  0x6602,                  // bne.s 1f
  0x4E68,                  // move.l usp,a0
};
// XBIOS: Supexec runs the routine here; the library answers the rest.
static const uint16_t TRAP14_CODE[] = {
  0x0C50, 0x0026,          // 1: cmp.w #38,(a0)        Supexec
  0x6608,                  // bne.s 2f
  0x2068, 0x0002,          // move.l 2(a0),a0
  0x4E90,                  // jsr (a0)
  0x6014,                  // bra.s 3f
  0x23C8, 0x00FF, 0xFE00,  // 2: move.l a0,SERVICE     the library answers the rest
  0x33FC, 0x0001, 0x00FF, 0xFE06,   // move.w #1,SERVICE+6
  0x2039, 0x00FF, 0xFE00,  // move.l SERVICE,d0
  0x4CDF, 0x0706,          // 3: movem.l (sp)+,d1-d2/a0-a2
  0x4E73,                  // rte
};
// GEMDOS: Pterm0, Pterm and Ptermres end the routine's call as its return does; Super
// switches modes here (from supervisor mode, 0 stays there and answers the user stack's
// top, which a later switch back to user mode takes for the supervisor stack: the exception
// frames then stay clear of the routine's stack); the library answers the rest.
static const uint16_t TRAP1_CODE[] = {
  0x3010,                  // 1: move.w (a0),d0
  0x672C,                  // beq.s term              Pterm0
  0x0C40, 0x004C,          // cmpi.w #$4C,d0          Pterm
  0x6726,                  // beq.s term
  0x0C40, 0x0031,          // cmpi.w #$31,d0          Ptermres
  0x6720,                  // beq.s term
  0x0C40, 0x0020,          // cmpi.w #$20,d0          Super
  0x671E,                  // beq.s super
  0x23C8, 0x00FF, 0xFE00,  // move.l a0,SERVICE
  0x33FC, 0x0001, 0x00FF, 0xFE0A,   // move.w #1,SERVICE+10
  0x2039, 0x00FF, 0xFE00,  // move.l SERVICE,d0
  0x4CDF, 0x0706,          // done: movem.l (sp)+,d1-d2/a0-a2
  0x4E73,                  // rte
  0x4EF8, (uint16_t)LOW_RETURN,   // term: jmp LOW_RETURN.w
  0x2028, 0x0002,          // super: move.l 2(a0),d0
  0x7201,                  // moveq #1,d1
  0x082F, 0x0005, 0x0014,  // btst #5,20(sp)
  0x6612,                  // bne.s from_super
  0xB081,                  // cmp.l d1,d0             user mode: inquiry?
  0x6604,                  // bne.s 2f
  0x7000,                  // moveq #0,d0
  0x60E0,                  // bra.s done
  0x2248,                  // 2: move.l a0,a1         the caller's stack becomes the supervisor's
  0x4A80,                  // tst.l d0
  0x671C,                  // beq.s switch
  0x2240,                  // move.l d0,a1            or the stack given does
  0x6018,                  // bra.s switch
  0xB081,                  // from_super: cmp.l d1,d0
  0x6604,                  // bne.s 3f
  0x70FF,                  // moveq #-1,d0
  0x60CE,                  // bra.s done
  0x4A80,                  // 3: tst.l d0
  0x6608,                  // bne.s 4f
  0x203C, (uint16_t)(MACHINE_USER_STACK >> 16), (uint16_t)MACHINE_USER_STACK,   // move.l #USER_STACK,d0
  0x60C2,                  // bra.s done
  0x4E60,                  // 4: move.l a0,usp        the caller's stack goes on in user mode
  0x2240,                  // move.l d0,a1            on the supervisor stack given
  0x45EF, 0x001A,          // switch: lea 26(sp),a2
  0x200A,                  // move.l a2,d0            answer: the old supervisor stack
  0x740C,                  // moveq #12,d2
  0x3322,                  // 5: move.w -(a2),-(a1)   registers and frame onto the new stack
  0x51CA, 0xFFFC,          // dbra d2,5b
  0x0A29, 0x0020, 0x0014,  // eori.b #$20,20(a1)      the other mode after the rte
  0x2E49,                  // move.l a1,sp
  0x60A6,                  // bra.s done
};
static const uint16_t RETURN_CODE[] = {
  0x33FC, 0x0001, 0x00FF, 0xFE08,   // move.w #1,SERVICE+8   the routine came back
  0x4E72, 0x2300,                   // 1: stop #$2300
  0x60FA,                           // bra.s 1b
};

size_t machine_kernel_floats(int s, double out_rate) {
  return resample_kernel_floats(resample_taps(STREAM_RATE[s], out_rate));
}
size_t machine_history_floats(int s, double out_rate) {
  return resample_history_floats(resample_taps(STREAM_RATE[s], out_rate), STREAM_CHANNELS[s], STREAM_RATE[s], out_rate);
}
uint32_t machine_mix_frames(double out_rate) {
  // The longest replay frame (1 Hz) plus what the slowest stream still holds back.
  return (uint32_t)(out_rate * 1.05) + 4096;
}

void machine_create(Machine* m, const MachineMemory* mem, double out_rate) {
  memset(m, 0, sizeof(*m));
  m->ram = mem->ram;
  m->out_rate = out_rate;
  for (int s = 0; s < STREAM_COUNT; s++) {
    m->rs_kernel[s] = mem->kernel[s];
    m->rs_hist[s] = mem->hist[s];
  }
  m->fifo.mix = mem->mix;
  m->fifo.cap = mem->mix_frames;
  machine_bus_setup(m);
  m68k_init(&m->cpu, &m->bus);
}

static void put16(uint8_t* ram, uint32_t a, uint16_t v) { ram[a] = (uint8_t)(v >> 8); ram[a + 1] = (uint8_t)v; }
static void put32(uint8_t* ram, uint32_t a, uint32_t v) { put16(ram, a, (uint16_t)(v >> 16)); put16(ram, a + 2, (uint16_t)v); }
static uint32_t put_code(uint8_t* ram, uint32_t a, const uint16_t* code, size_t bytes) {
  for (size_t i = 0; i < bytes / 2; i++) put16(ram, a + 2 * (uint32_t)i, code[i]);
  return a + (uint32_t)bytes;
}
static void put_trap(uint8_t* ram, uint32_t a, const uint16_t* code, size_t bytes) {
  put_code(ram, put_code(ram, a, TRAP_ENTRY_CODE, sizeof(TRAP_ENTRY_CODE)), code, bytes);
}

static void machine_low_memory(Machine* m) {
  uint8_t* ram = m->ram;
  memset(ram, 0, MACHINE_RAM_SIZE);
  put16(ram, 0, 0x4E73);                     // the vectors not set below lead to this rte
  put32(ram, 0x20, LOW_IDLE);                // privilege violation
  put32(ram, 0x84, LOW_TRAP1);
  put32(ram, 0xB8, LOW_TRAP14);
  put_trap(ram, LOW_TRAP1, TRAP1_CODE, sizeof(TRAP1_CODE));
  put_trap(ram, LOW_TRAP14, TRAP14_CODE, sizeof(TRAP14_CODE));
  put_code(ram, LOW_RETURN, RETURN_CODE, sizeof(RETURN_CODE));
  put16(ram, LOW_RTS, 0x4E75);
  for (uint32_t i = 0; i < 9; i++) put32(ram, LOW_KBDVBASE + 4 * i, LOW_RTS);   // keyboard vectors
  put32(ram, LOW_IOREC, LOW_SCRATCH);        // input buffer record: buffer, size, head, tail, low, high
  put16(ram, LOW_IOREC + 4, 64);
  put16(ram, LOW_IOREC + 10, 16);
  put16(ram, LOW_IOREC + 12, 48);
}

static void machine_clear_mix(Machine* m) {
  m->ym_held = m->paula_held = 0;
  memset(m->fifo.mix, 0, sizeof(float) * 2 * m->fifo.cap);
  m->fifo.read = 0;
  for (int s = 0; s < STREAM_COUNT; s++) {
    m->fifo.produced[s] = 0;
    if (m->rs_ready[s]) resample_clear(&m->rs[s]);
  }
  lowpass2_init(&m->led[0], 3275.0, m->out_rate);
  lowpass2_init(&m->led[1], 3275.0, m->out_rate);
}

// Calls the routine at pc as from a subroutine call whose return lands in LOW_RETURN.
static void machine_call(Machine* m, uint32_t pc) {
  M68kCpu* c = &m->cpu;
  m68k_set_sr(c, 0x2300);
  c->a[7] = MACHINE_STACK_TOP;               // the return address is the top of the stack
  put32(m->ram, MACHINE_STACK_TOP, LOW_RETURN);
  c->stopped = false;
  m->returned = 0;
  m68k_set_pc(c, pc);
}

// Runs the CPU and the chips to absolute cycle `end`, slice by slice up to each chip event.
// With `until_idle` it stops early, in short slices, once the CPU sits in its STOP.
static void machine_run_to(Machine* m, uint64_t end, int until_idle, void (*hook)(void*), void* user, int* hooked) {
  while (m->now < end) {
    if (until_idle && (m->cpu.stopped || m->cpu.halted)) return;
    uint64_t next = machine_next_event(m);
    if (next <= m->now) next = m->now + 1;
    if (next > end) next = end;
    uint64_t max = until_idle ? 32 : 0x100000;
    int len = (int)(next - m->now > max ? max : next - m->now);
    m->slice_start = m->now;
    m->slice_cpu_cycles = m->cpu.cycles;
    m->slice_len = len;
    int ran = len;
    if (!m->cpu.halted) {
      ran = m68k_execute(&m->cpu, len);
      if (ran < len) ran = len;
    }
    if (m->cpu.halted && !m->muted) {
      machine_flush(m);                      // what was heard before the halt stays heard
      m->muted = 1;
    }
    uint64_t t = m->slice_start + (uint64_t)ran;
    machine_sync(m, t);
    m->now = t;
    machine_update_irq(m);
    if (hook && m->returned && !*hooked) {
      *hooked = 1;
      hook(user);
    }
  }
}

// The resamplers of the streams a track's hardware sounds (the YM and the DMA sound by their
// flags, Paula on the Amiga): their tables are built the first time a track needs them.
static void machine_ready_streams(Machine* m) {
  const int needs[STREAM_COUNT] = {(m->hw & SC68_HW_YM) != 0, (m->hw & SC68_HW_STE) != 0, m->amiga};
  for (int s = 0; s < STREAM_COUNT; s++)
    if (needs[s] && !m->rs_ready[s]) {
      resample_init(&m->rs[s], STREAM_RATE[s], m->out_rate, STREAM_CHANNELS[s], m->rs_kernel[s], m->rs_hist[s]);
      m->rs_ready[s] = 1;
    }
}

int machine_start(Machine* m, const Sc68Track* t) {
  m->hw = t->hw;
  m->amiga = (t->hw & SC68_HW_AMIGA) != 0;
  machine_ready_streams(m);
  machine_bus_setup(m);
  ym_reset(&m->ym);
  m->ym_queued = 0;
  mfp_reset(&m->mfp);
  ste_reset(&m->ste);
  paula_reset(&m->paula);
  cia_reset(&m->cia[0]);
  cia_reset(&m->cia[1]);
  m->cia[0].ddra = 0x03;                     // as the system leaves it: LED on, filter in
  m->cia_line[0] = m->cia_line[1] = 0;
  m->now = m->ym_ticks = m->ste_ticks = m->paula_cc = m->cia_ticks = m->line_ticks = 0;
  m->muted = 0;
  machine_low_memory(m);
  memcpy(m->ram + t->load_addr, t->data, t->size);
  machine_gemdos_reset(m, (t->load_addr + t->size + 1) & ~1u);
  machine_clear_mix(m);

  M68kCpu* c = &m->cpu;
  m68k_reset(c);
  c->halted = false;
  for (int i = 0; i < 8; i++) c->d[i] = c->a[i] = 0;
  m68k_set_usp(c, MACHINE_USER_STACK);
  machine_call(m, t->load_addr);
  c->d[0] = t->d0;
  c->d[1] = (t->hw & SC68_HW_STE) ? 0 : 1;
  c->d[2] = t->size;
  c->a[0] = t->load_addr;

  m->discard = 1;
  int hooked = 0;
  uint64_t limit = (uint64_t)(m->cpu_clock * INIT_SECONDS);
  uint64_t step = machine_frame_cycles(m, 50);
  while (!m->returned && !m->cpu.halted && m->now < limit) machine_run_to(m, m->now + step, 0, nullptr, nullptr, &hooked);
  machine_flush(m);                          // init's sound is not heard
  m->discard = 0;
  int ok = m->returned ? 0 : -1;
  machine_clear_mix(m);
  m->muted = m->cpu.halted ? 1 : 0;
  m->frame_end = m->now;
  return ok;
}

uint32_t machine_frame_cycles(const Machine* m, uint32_t rate) {
  if (rate == 0) rate = 50;
  if (m->amiga) {
    if (rate == 50) return 227 * 2 * 313;   // one PAL frame of the beam
    return (uint32_t)((7093790 + rate - 1) / rate);
  }
  if (rate == 50) return 160256;            // 313 lines of 512 cycles
  uint32_t c = (8000000 + rate - 1) / rate;
  return (c + 31) & ~31u;
}

void machine_frame(Machine* m, uint32_t play, uint32_t cycles, void (*hook)(void*), void* user) {
  uint64_t end = m->frame_end + cycles;   // frames keep their length whatever the CPU overran
  m->frame_end = end;
  int hooked = 0;
  if (!m->cpu.halted) {
    // The routine came back last time: let an interrupt handler that is still running end
    // first, as the frame interrupt would wait for it. A routine that never came back is
    // abandoned and called afresh.
    if (m->returned) machine_run_to(m, end, 1, nullptr, nullptr, &hooked);
    if (!m->cpu.halted && (m->cpu.stopped || !m->returned)) machine_call(m, play);
  }
  machine_run_to(m, end, 0, hook, user, &hooked);
  machine_flush(m);
  if (hook && !hooked) hook(user);
}

uint32_t machine_ready(const Machine* m) {
  uint64_t ready = ~(uint64_t)0;
  static const uint32_t HW_OF_STREAM[STREAM_COUNT] = {SC68_HW_YM, SC68_HW_STE, SC68_HW_AMIGA};
  for (int s = 0; s < STREAM_COUNT; s++) {
    if (!(m->hw & HW_OF_STREAM[s])) continue;
    if (s != STREAM_PAULA && m->amiga) continue;
    if (m->fifo.produced[s] < ready) ready = m->fifo.produced[s];
  }
  if (ready == ~(uint64_t)0) return 0;
  return (uint32_t)(ready - m->fifo.read);
}

void machine_take(Machine* m, float* out, uint32_t n) {
  MixFifo* q = &m->fifo;
  uint32_t slot = (uint32_t)(q->read % q->cap);
  q->read += n;
  while (n > 0) {   // up to the end of the ring, then on from its start; the slots are left empty
    uint32_t span = q->cap - slot < n ? q->cap - slot : n;
    memcpy(out, q->mix + (size_t)slot * 2, sizeof(float) * 2 * span);
    memset(q->mix + (size_t)slot * 2, 0, sizeof(float) * 2 * span);
    out += span * 2;
    n -= span;
    slot = 0;
  }
}
