| The GEMDOS calls of ripped tunes, chosen by d0 at init (SCD0). Play counts its calls in
| the long at offset 12; a call that comes back from an end of the program adds one to the
| long at offset 16; offset 20 keeps d0, offset 24 the tune's end.
| 0: memory, console and mode calls; each answer (and where noted the stack pointer or the
|    status register after the call) goes to the longs from offset 28 in the order made;
|    init comes back in user mode.
| 1, 2: init ends through Pterm0 (1) or Ptermres (2), play through Pterm after counting.
    .include "header.inc"
plays:
    .long   0
after_end:
    .long   0
mode:
    .long   0
tune_end:
    .long   0
results:
    .fill   32, 4, 0
text:
    .asciz  "the console"
    .balign 2

| fn, bytes of arguments: the call, its arguments taken off the stack, its answer kept.
.macro gemdos fn, args
    move.w  #\fn,-(%sp)
    trap    #1
    lea     \args+2(%sp),%sp
    move.l  %d0,(%a6)+
.endm
.macro super stack
    move.l  \stack,-(%sp)
    gemdos  0x20, 4
.endm

init:
    lea     mode(%pc),%a0
    move.l  %d0,(%a0)+
    lea     end(%pc),%a1
    move.l  %a1,(%a0)
    lea     results(%pc),%a6
    tst.l   %d0
    bne     ends
    move.l  #-1,-(%sp)
    gemdos  0x48, 4                 | 0: Malloc(-1): the largest free block, L
    move.l  %d0,%d7
    addq.l  #2,%d0
    move.l  %d0,-(%sp)
    gemdos  0x48, 4                 | 1: Malloc(L + 2): 0
    pea     1000.w
    gemdos  0x48, 4                 | 2: Malloc(1000): A
    move.l  %d0,%d6
    move.l  #-1,-(%sp)
    gemdos  0x48, 4                 | 3: Malloc(-1): L - 1000
    pea     999.w
    gemdos  0x48, 4                 | 4: Malloc(999): B, 1000 bytes below A
    move.l  %d0,%d5
    move.l  %d6,%d0
    addq.l  #2,%d0
    move.l  %d0,-(%sp)
    gemdos  0x49, 4                 | 5: Mfree(A + 2): EIMBA
    pea     2000.w
    move.l  %d5,-(%sp)
    clr.w   -(%sp)
    gemdos  0x4A, 10                | 6: Mshrink(0, B, 2000): EGSBF
    pea     100.w
    move.l  %d5,-(%sp)
    clr.w   -(%sp)
    gemdos  0x4A, 10                | 7: Mshrink(0, B, 100): 0
    move.l  %d6,-(%sp)
    gemdos  0x49, 4                 | 8: Mfree(A): 0
    move.l  %d6,-(%sp)
    gemdos  0x49, 4                 | 9: Mfree(A) again: EIMBA
    move.l  #-1,-(%sp)
    gemdos  0x48, 4                 | 10: Malloc(-1): L - 2000, below B
    pea     text(%pc)
    gemdos  0x09, 4                 | 11: Cconws: EINVFN, the text untouched
    gemdos  0x07, 0                 | 12: Crawcin: EINVFN
    super   #1                      | 13: in supervisor mode: -1
    super   #0                      | 14: stays there: S, the user stack's top
    move.l  %d0,%d4
    super   #1                      | 15: -1
    move.l  %sp,(%a6)+              | 16: the stack pointer, P
    super   %d4                     | 17: to user mode: the old supervisor stack, P - 6
    move.l  %sp,(%a6)+              | 18: the same stack, now the user's: P
    move.w  %sr,%d0
    move.l  %d0,(%a6)+              | 19: the status register
    super   #1                      | 20: in user mode: 0
    super   #0                      | 21: to supervisor mode: the old supervisor stack, S
    move.l  %d0,%d4
    move.l  %sp,(%a6)+              | 22: on the caller's stack: P
    move.w  %sr,%d0
    move.l  %d0,(%a6)+              | 23: the status register
    super   %d4                     | 24: back to user mode for the return
    rts

ends:
    cmpi.l  #2,%d0
    beq.s   1f
    clr.w   -(%sp)                  | Pterm0
    trap    #1
    bra.s   2f
1:  clr.w   -(%sp)
    clr.l   -(%sp)
    move.w  #0x31,-(%sp)            | Ptermres(0, 0)
    trap    #1
2:  lea     after_end(%pc),%a0
    addq.l  #1,(%a0)
stop:
    rts
play:
    lea     plays(%pc),%a0
    addq.l  #1,(%a0)
    move.l  mode(%pc),%d0
    beq.s   stop
    clr.w   -(%sp)
    move.w  #0x4C,-(%sp)            | Pterm(0)
    trap    #1
    lea     after_end(%pc),%a0
    addq.l  #1,(%a0)
    rts
end:
