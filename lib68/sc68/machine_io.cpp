// The machines' address maps, the chips' catching up with the CPU, and interrupt wiring.
#include "machine.h"
#include <string.h>

static const uint64_t ST_CLOCK = 8010613, AMIGA_CLOCK = 7093790;
static const uint32_t AMIGA_LINE_CYCLES = 227 * 2, AMIGA_LINES = 313;
static const uint32_t ST_LINE_CYCLES = 512;
static const float YM_GAIN = 0.30f;      // three full channels stay below full scale
static const float STE_GAIN = 0.45f;
static const float PAULA_GAIN = 0.50f;   // two full channels per side
static const double LED_CUTOFF = 3275.0;

static uint64_t clock_of(const Machine* m) { return m->amiga ? AMIGA_CLOCK : ST_CLOCK; }

static uint64_t scale_time(uint64_t t, uint64_t num, uint64_t den) {
  if (t < ((uint64_t)1 << 40) && num < ((uint64_t)1 << 24)) return t * num / den;   // 38 hours at 8 MHz
  return (uint64_t)((unsigned __int128)t * num / den);
}

uint64_t machine_bus_now(const Machine* m) {
  // The CPU counts its cycles as it goes, so a chip access knows when it happens.
  uint64_t t = m->slice_start + (m->cpu.cycles - m->slice_cpu_cycles);
  uint64_t end = m->slice_start + (uint64_t)m->slice_len + 64;   // the last instruction may overrun
  if (t > end) t = end;
  return t < m->now ? m->now : t;
}

// ---- the mix -------------------------------------------------------------------------

// A stream's n output frames added into the mix; a mono stream's samples (mono 1) go to
// both sides, scaled by gain first.
static void mix_add(Machine* m, int s, const float* f, int n, int mono, float gain) {
  MixFifo* q = &m->fifo;
  if (m->discard) return;
  uint64_t at = q->produced[s];
  uint64_t room = q->cap - (at - q->read);   // cannot run out with a sized buffer; never overrun
  if ((uint64_t)n > room) n = (int)room;
  q->produced[s] = at + (uint64_t)n;
  if (m->muted) return;
  uint32_t slot = (uint32_t)(at % q->cap);
  while (n > 0) {   // up to the end of the ring, then on from its start
    int span = q->cap - slot < (uint32_t)n ? (int)(q->cap - slot) : n;
    float* d = q->mix + (size_t)slot * 2;
    if (mono) {
      for (int i = 0; i < span; i++) {
        float v = f[i] * gain;
        d[i * 2] += v;
        d[i * 2 + 1] += v;
      }
      f += span;
    } else {
      for (int i = 0; i < span * 2; i++) d[i] += f[i];
      f += span * 2;
    }
    n -= span;
    slot = 0;
  }
}

// ---- catching up ----------------------------------------------------------------------

// The YM catches up only when something changes what it sounds (a new YM gain, the CPU's
// halt), when the CPU reads one of its registers or its queue of register writes is full,
// and at the frame's end: it has no outputs the rest of the machine waits for. A register
// write waits in the queue with its tick; the chip makes it at that tick as it runs. Its
// ticks go to the resampler in blocks of MACHINE_YM_BLOCK; machine_flush passes on the rest.
static void ym_pass(Machine* m) {
  float out[MACHINE_YM_BLOCK / 2 + 8];   // host rates up to 96 kHz: under half the ticks
  int k = resample_run(&m->rs[STREAM_YM], m->ym_out, m->ym_held, out);
  m->ym_held = 0;
  float g = YM_GAIN * ((m->hw & SC68_HW_STE) ? ste_ym_gain(&m->ste) : 1.0f);
  mix_add(m, STREAM_YM, out, k, 1, g);   // the gain after the filter: fewer samples
}

static uint64_t ym_tick_of(uint64_t cycle) { return scale_time(cycle, (uint64_t)YM_TICK_RATE, ST_CLOCK); }

static void sync_ym(Machine* m, uint64_t to) {
  uint64_t target = ym_tick_of(to);
  int done = 0;   // queued writes made
  if (!(m->hw & SC68_HW_YM)) {   // left out of the track: nothing of it is heard
    if (m->ym_ticks < target) m->ym_ticks = target;
  }
  while (m->ym_ticks < target) {
    int room = MACHINE_YM_BLOCK - m->ym_held;
    int n = (int)(target - m->ym_ticks > (uint64_t)room ? (uint64_t)room : target - m->ym_ticks);
    YmRegWrite w[MACHINE_YM_QUEUE];
    int count = 0;
    for (; done + count < m->ym_queued && m->ym_queue[done + count].tick <= m->ym_ticks + (uint64_t)n; count++) {
      const YmQueued* q = &m->ym_queue[done + count];
      w[count].tick = (uint32_t)(q->tick < m->ym_ticks ? 0 : q->tick - m->ym_ticks);
      w[count].reg = q->reg;
      w[count].value = q->value;
    }
    ym_run_writes(&m->ym, n, m->ym_out + m->ym_held, w, count);
    done += count;
    m->ym_ticks += (uint64_t)n;
    m->ym_held += n;
    if (m->ym_held == MACHINE_YM_BLOCK) ym_pass(m);
  }
  for (; done < m->ym_queued && m->ym_queue[done].tick <= target; done++)
    ym_write(&m->ym, m->ym_queue[done].reg, m->ym_queue[done].value);
  if (done) {
    m->ym_queued -= done;
    memmove(m->ym_queue, m->ym_queue + done, sizeof(YmQueued) * (size_t)m->ym_queued);
  }
}

// A write to the YM's data port, made at the tick the CPU reached (not before the chip's
// time or a write queued before it).
static void ym_queue_write(Machine* m, uint8_t v) {
  if (m->ym_queued == MACHINE_YM_QUEUE) sync_ym(m, m->now);
  uint64_t tick = ym_tick_of(m->now);
  if (tick < m->ym_ticks) tick = m->ym_ticks;
  if (m->ym_queued && tick < m->ym_queue[m->ym_queued - 1].tick) tick = m->ym_queue[m->ym_queued - 1].tick;
  YmQueued* q = &m->ym_queue[m->ym_queued++];
  q->tick = tick;
  q->reg = (uint8_t)m->ym.select;
  q->value = v;
}

static void paula_pass(Machine* m);

void machine_flush(Machine* m) {
  sync_ym(m, m->now);
  if (m->ym_held) ym_pass(m);
  if (m->paula_held) paula_pass(m);
}

// The DMA sound's ticks up to `target`, heard or only counting frame ends for timer A.
static void ste_catch_up(Machine* m, uint64_t target, int heard) {
  float in[256 * 2], out[(256 * 4 + 8) * 2];
  while (m->ste_ticks < target) {
    int n = (int)(target - m->ste_ticks > 256 ? 256 : target - m->ste_ticks);
    m->ste_ticks += (uint64_t)n;
    if (m->ste.control & 1) {
      int ends = ste_run(&m->ste, m->ram, MACHINE_RAM_SIZE, n, in);
      for (int e = 0; e < ends; e++) mfp_event(&m->mfp, MFP_TIMER_A);
    } else {
      memset(in, 0, sizeof(float) * 2 * (size_t)n);   // stopped: the DMA sound gives silence
    }
    if (!heard) continue;
    for (int i = 0; i < n * 2; i++) in[i] *= STE_GAIN;
    int k = resample_run(&m->rs[STREAM_STE], in, n, out);
    mix_add(m, STREAM_STE, out, k, 0, 1);
  }
}

static void sync_ste(Machine* m, uint64_t to) {
  uint64_t target = to / 160;
  int heard = (m->hw & SC68_HW_STE) != 0;
  if (!heard && !(m->ste.control & 1)) {   // neither heard nor counting frames for timer A
    if (m->ste_ticks < target) m->ste_ticks = target;
    return;
  }
  ste_catch_up(m, target, heard);
}

// Paula's output samples gathered so far, through the resampler and the "LED" filter, on
// to the mix. The filter follows the sound whether it is switched in or not, so that
// switching it in takes up where the sound is; a write that may switch it (CIA-A's port A)
// passes on what came before first. CIA-A PRA bit 1 low: filter in.
static void paula_pass(Machine* m) {
  float out[(MACHINE_PAULA_BLOCK + 8) * 2];   // host rates up to 96 kHz: fewer outputs than inputs
  int j = resample_run(&m->rs[STREAM_PAULA], m->paula_out, m->paula_held, out);
  m->paula_held = 0;
  lowpass2_run_stereo(&m->led[0], &m->led[1], out, j, !(cia_port_a(&m->cia[0]) & 2), PAULA_GAIN);
  mix_add(m, STREAM_PAULA, out, j, 0, 1);
}

static void sync_paula(Machine* m, uint64_t to) {
  uint64_t target = to / 2;
  while (m->paula_cc < target) {
    // Up to the output samples that fill the block, the one begun included.
    int room = MACHINE_PAULA_BLOCK - m->paula_held;
    uint64_t most = (uint64_t)(room * PAULA_TICK - m->paula.tick_phase);
    int n = (int)(target - m->paula_cc > most ? most : target - m->paula_cc);
    m->paula_held += paula_run(&m->paula, m->ram, MACHINE_RAM_SIZE, n, m->paula_out + m->paula_held * 2);
    m->paula_cc += (uint64_t)n;
    if (m->paula_held == MACHINE_PAULA_BLOCK) paula_pass(m);
  }
}

static void sync_cia(Machine* m, uint64_t to) {
  uint64_t target = to / 10;
  if (target <= m->cia_ticks) return;
  uint32_t n = (uint32_t)(target - m->cia_ticks > 0x7FFFFFFF ? 0x7FFFFFFF : target - m->cia_ticks);
  m->cia_ticks = target;
  static const uint16_t CIA_INTREQ[2] = {0x0008, 0x2000};   // PORTS (level 2), EXTER (level 6)
  for (int i = 0; i < 2; i++) {
    cia_run(&m->cia[i], n);
    int line = cia_irq(&m->cia[i]);
    if (line && !m->cia_line[i]) m->paula.intreq |= CIA_INTREQ[i];
    m->cia_line[i] = line;
  }
}

void machine_sync(Machine* m, uint64_t to) {
  if (to < m->now) to = m->now;
  if (m->amiga) {
    sync_paula(m, to);
    sync_cia(m, to);
  } else {
    mfp_catch_up(&m->mfp, scale_time(to, (uint64_t)MFP_CLOCK, ST_CLOCK));
    sync_ste(m, to);
    if (m->mfp.timer[MFP_TIMER_B].mode == 8) {   // timer B counts display lines
      uint64_t lines = to / ST_LINE_CYCLES;
      uint64_t n = lines - m->line_ticks;
      if (n > 1024) n = 1024;
      for (uint64_t i = 0; i < n; i++) mfp_event(&m->mfp, MFP_TIMER_B);
    }
    m->line_ticks = to / ST_LINE_CYCLES;
  }
}

void machine_update_irq(Machine* m) {
  int level = m->amiga ? paula_irq_level(&m->paula) : (mfp_irq(&m->mfp) ? 6 : 0);
  m68k_set_irq(&m->cpu, level);
}

uint64_t machine_next_event(const Machine* m) {
  uint64_t best = ~(uint64_t)0;
  if (m->amiga) {
    uint32_t cc = paula_next_interrupt(&m->paula);
    if (cc != PAULA_NEVER) best = (m->paula_cc + cc) * 2;
    uint32_t e = cia_next_interrupt(&m->cia[0]), e2 = cia_next_interrupt(&m->cia[1]);
    if (e2 < e) e = e2;
    if (e != CIA_NEVER && (m->cia_ticks + e) * 10 < best) best = (m->cia_ticks + e) * 10;
  } else {
    uint64_t t = mfp_next_event(&m->mfp);
    if (t != MFP_NEVER) {
      const uint64_t mfp = (uint64_t)MFP_CLOCK;   // the first CPU cycle at or after tick t
      best = t < ((uint64_t)1 << 40) ? (t * ST_CLOCK + mfp - 1) / mfp
                                     : (uint64_t)(((unsigned __int128)t * ST_CLOCK + mfp - 1) / mfp);
    }
    if (m->mfp.timer[MFP_TIMER_B].mode == 8) {
      uint64_t c = (m->now / ST_LINE_CYCLES + 1) * ST_LINE_CYCLES;
      if (c < best) best = c;
    }
    if (m->mfp.timer[MFP_TIMER_A].mode == 8 && (m->ste.control & 1)) {
      uint64_t c = m->now + 160;   // follow the sound DMA sample by sample
      if (c < best) best = c;
    }
  }
  return best;
}

// ---- the library's service port -------------------------------------------------------

uint32_t machine_ram_read32(const Machine* m, uint32_t a) {
  if (a > MACHINE_RAM_SIZE - 4) return 0;
  const uint8_t* p = m->ram + a;
  return ((uint32_t)p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
uint16_t machine_ram_read16(const Machine* m, uint32_t a) {
  if (a > MACHINE_RAM_SIZE - 2) return 0;
  return (uint16_t)((m->ram[a] << 8) | m->ram[a + 1]);
}
static void ram_write32(Machine* m, uint32_t a, uint32_t v) {
  if (a > MACHINE_RAM_SIZE - 4 || (a & 1)) return;
  m->ram[a] = (uint8_t)(v >> 24); m->ram[a + 1] = (uint8_t)(v >> 16);
  m->ram[a + 2] = (uint8_t)(v >> 8); m->ram[a + 3] = (uint8_t)v;
}

// The XBIOS calls ripped tunes make (Supexec is served by the 68000 handler itself); the
// others answer 0.
static uint32_t xbios_call(Machine* m, uint32_t args) {
  switch (machine_ram_read16(m, args)) {
    case 31: {   // Xbtimer(timer, control, data, vector)
      int timer = machine_ram_read16(m, args + 2) & 3;
      uint8_t ctrl = (uint8_t)machine_ram_read16(m, args + 4), data = (uint8_t)machine_ram_read16(m, args + 6);
      uint32_t vec = machine_ram_read32(m, args + 8);
      static const int CHANNEL[4] = {13, 8, 5, 4};
      int c = CHANNEL[timer];
      MfpChip* f = &m->mfp;
      if (timer == MFP_TIMER_C || timer == MFP_TIMER_D) {
        uint8_t cd = mfp_read(f, 14);
        cd = timer == MFP_TIMER_C ? (uint8_t)(cd & 0x07) : (uint8_t)(cd & 0x70);
        mfp_write(f, 14, cd);
        mfp_write(f, 15 + timer, data);
        mfp_write(f, 14, (uint8_t)(cd | (timer == MFP_TIMER_C ? (ctrl & 7) << 4 : (ctrl & 7))));
      } else {
        mfp_write(f, 12 + timer, 0);
        mfp_write(f, 15 + timer, data);
        mfp_write(f, 12 + timer, ctrl);
      }
      ram_write32(m, (uint32_t)((f->vr & 0xF0) + c) * 4, vec);
      int hi = c >= 8, bit = 1 << (c & 7);
      mfp_write(f, hi ? 3 : 4, (uint8_t)(mfp_read(f, hi ? 3 : 4) | bit));
      mfp_write(f, hi ? 9 : 10, (uint8_t)(mfp_read(f, hi ? 9 : 10) | bit));
      return 0;
    }
    case 34: return LOW_KBDVBASE;
    case 14: return LOW_IOREC;
    default: return 0;
  }
}

static uint16_t service_read(Machine* m, uint32_t a) {
  switch (a & 0xF) {
    case 0: return (uint16_t)(m->service_result >> 16);
    case 2: return (uint16_t)m->service_result;
    default: return 0;
  }
}

static void service_write(Machine* m, uint32_t a, uint16_t v) {
  switch (a & 0xF) {
    case 0: m->service_hi = v; break;
    case 2: m->service_lo = v; break;
    case 6: m->service_result = xbios_call(m, ((uint32_t)m->service_hi << 16) | m->service_lo); break;
    case 8: m->returned = 1; break;
    case 10: m->service_result = machine_gemdos_call(m, ((uint32_t)m->service_hi << 16) | m->service_lo); break;
    default: break;
  }
}

// ---- Atari ST map --------------------------------------------------------------------

// The YM's ports: a select register and a data register, mirrored through 0xFF8800-0xFF88FF.
static int st_ym_port(uint32_t a) { return (a & 0xFFFF00) == 0xFF8800; }

static uint8_t st_read8(Machine* m, uint32_t a) {
  if (st_ym_port(a)) {
    if ((a & 3) != 0) return 0xFF;
    if (m->ym_queued) sync_ym(m, m->now);   // the register as last written
    return ym_read(&m->ym, m->ym.select);
  }
  if (a >= 0xFF8900 && a < 0xFF8940) return ste_read(&m->ste, (int)(a & 0x3F));
  if (a >= 0xFFFA00 && a < 0xFFFA40) return (a & 1) ? mfp_read(&m->mfp, (int)((a - 0xFFFA01) >> 1)) : 0xFF;
  return 0xFF;
}

static void st_ym_write(Machine* m, uint32_t a, uint8_t v) {
  if ((a & 3) == 0) m->ym.select = v & 15;   // the chip ignores numbers above 15 itself
  else if ((a & 3) == 2) ym_queue_write(m, v);
}

static void st_write8(Machine* m, uint32_t a, uint8_t v) {
  if (st_ym_port(a)) {
    st_ym_write(m, a, v);
    return;
  }
  if (a >= 0xFF8900 && a < 0xFF8940) {
    if ((a & 0x3F) == 0x23) machine_flush(m);   // a microwire word may set the YM's gain
    ste_write(&m->ste, (int)(a & 0x3F), v);
    return;
  }
  if (a >= 0xFFFA00 && a < 0xFFFA40 && (a & 1)) mfp_write(&m->mfp, (int)((a - 0xFFFA01) >> 1), v);
}

// ---- Amiga map -----------------------------------------------------------------------

// VPOSR and VHPOSR: where the beam is at the machine's time.
static uint16_t amiga_beam_read(const Machine* m, uint32_t reg) {
  uint64_t pos = m->now % ((uint64_t)AMIGA_LINE_CYCLES * AMIGA_LINES);
  uint32_t line = (uint32_t)(pos / AMIGA_LINE_CYCLES), h = (uint32_t)(pos % AMIGA_LINE_CYCLES) / 2;
  if (reg == 0x004) return (uint16_t)(0x8000 | (line >> 8));   // long frame, PAL Agnus
  return (uint16_t)(((line & 0xFF) << 8) | (h & 0xFF));
}

static uint8_t cia_reg_read(Machine* m, uint32_t a, int* hit) {
  *hit = 1;
  if (a >= 0xBFE000 && a < 0xBFF000 && (a & 1)) return cia_read(&m->cia[0], (int)((a >> 8) & 15));
  if (a >= 0xBFD000 && a < 0xBFE000 && !(a & 1)) return cia_read(&m->cia[1], (int)((a >> 8) & 15));
  *hit = 0;
  return 0xFF;
}

static void cia_reg_write(Machine* m, uint32_t a, uint8_t v) {
  if (a >= 0xBFE000 && a < 0xBFF000 && (a & 1)) {
    int reg = (int)((a >> 8) & 15);
    if ((reg == 0 || reg == 2) && m->paula_held) paula_pass(m);   // the "LED" filter may switch
    cia_write(&m->cia[0], reg, v);
  } else if (a >= 0xBFD000 && a < 0xBFE000 && !(a & 1)) cia_write(&m->cia[1], (int)((a >> 8) & 15), v);
}

// ---- bus callbacks -------------------------------------------------------------------

static int is_io(uint32_t a) { return a >= 0xBF0000; }

// An access at `a`: the machine's time moves on to the CPU's and the chips catch up, except
// where the access answers to and changes nothing of theirs or of the interrupt lines: the
// Atari's YM ports (the YM keeps its own time and queue of writes) and the Amiga's beam
// position (it depends on the time alone; replays poll it in their waits). The chips then
// catch up at their next access or event, to the same state. Returns whether they caught up
// (only then can the interrupt level have changed).
static int io_enter(Machine* m, uint32_t a) {
  uint64_t t = machine_bus_now(m);
  const int time_only = m->amiga ? (a == 0xDFF004 || a == 0xDFF006) : st_ym_port(a);
  if (!time_only) machine_sync(m, t);
  m->now = t;
  return !time_only;
}

static uint16_t bus_read16(void* u, uint32_t a) {
  Machine* m = (Machine*)u;
  a &= 0xFFFFFE;
  if (!is_io(a)) return 0;
  io_enter(m, a);
  if ((a & 0xFFFFF0) == SERVICE_BASE) return service_read(m, a);
  if (m->amiga) {
    if (a == 0xDFF004 || a == 0xDFF006) return amiga_beam_read(m, a & 0x1FE);
    if (a >= 0xDFF000 && a < 0xDFF200) return paula_read(&m->paula, (int)(a & 0x1FE));
    int hit;
    uint8_t hi = cia_reg_read(m, a, &hit), lo = cia_reg_read(m, a + 1, &hit);
    return (uint16_t)((hi << 8) | lo);
  }
  return (uint16_t)((st_read8(m, a) << 8) | st_read8(m, a + 1));
}

static uint8_t bus_read8(void* u, uint32_t a) {
  Machine* m = (Machine*)u;
  a &= 0xFFFFFF;
  if (!is_io(a)) return 0;
  if (m->amiga) {
    if (a >= 0xDFF000 && a < 0xDFF200) {
      uint16_t w = bus_read16(u, a & ~1u);
      return (a & 1) ? (uint8_t)w : (uint8_t)(w >> 8);
    }
    io_enter(m, a);
    int hit;
    return cia_reg_read(m, a, &hit);
  }
  if ((a & 0xFFFFF0) == SERVICE_BASE) {
    uint16_t w = bus_read16(u, a & ~1u);
    return (a & 1) ? (uint8_t)w : (uint8_t)(w >> 8);
  }
  io_enter(m, a);
  return st_read8(m, a);
}

static void bus_write16(void* u, uint32_t a, uint16_t v) {
  Machine* m = (Machine*)u;
  a &= 0xFFFFFE;
  if (!is_io(a)) return;
  const int synced = io_enter(m, a);
  if ((a & 0xFFFFF0) == SERVICE_BASE) service_write(m, a, v);
  else if (m->amiga) {
    if (a >= 0xDFF000 && a < 0xDFF200) paula_write(&m->paula, m->ram, MACHINE_RAM_SIZE, (int)(a & 0x1FE), v);
    else { cia_reg_write(m, a, (uint8_t)(v >> 8)); cia_reg_write(m, a + 1, (uint8_t)v); }
  } else {
    st_write8(m, a, (uint8_t)(v >> 8));
    st_write8(m, a + 1, (uint8_t)v);
  }
  if (synced) machine_update_irq(m);
}

static void bus_write8(void* u, uint32_t a, uint8_t v) {
  Machine* m = (Machine*)u;
  a &= 0xFFFFFF;
  if (!m->amiga && st_ym_port(a)) {   // the most frequent write: only the time moves on (see io_enter)
    m->now = machine_bus_now(m);
    st_ym_write(m, a, v);
    return;
  }
  if (!is_io(a)) return;
  if ((a & 0xFFFFF0) == SERVICE_BASE || (m->amiga && a >= 0xDFF000 && a < 0xDFF200)) {
    bus_write16(u, a & ~1u, (uint16_t)((v << 8) | v));   // a byte reaches both halves of the word
    return;
  }
  const int synced = io_enter(m, a);
  if (m->amiga) cia_reg_write(m, a, v);
  else st_write8(m, a, v);
  if (synced) machine_update_irq(m);
}

static int bus_int_ack(void* u, int level) {
  Machine* m = (Machine*)u;
  int vec = -1;
  if (!m->amiga && level == 6) vec = mfp_ack(&m->mfp);
  machine_update_irq(m);
  return vec;
}

void machine_bus_setup(Machine* m) {
  memset(&m->bus, 0, sizeof(m->bus));
  m->bus.ram = m->ram;
  m->bus.ram_size = MACHINE_RAM_SIZE;
  m->bus.user = m;
  m->bus.read8 = bus_read8;
  m->bus.read16 = bus_read16;
  m->bus.write8 = bus_write8;
  m->bus.write16 = bus_write16;
  m->bus.int_ack = bus_int_ack;
  m->cpu_clock = (double)clock_of(m);
  lowpass2_init(&m->led[0], LED_CUTOFF, m->out_rate);
  lowpass2_init(&m->led[1], LED_CUTOFF, m->out_rate);
}
