| Keeps what its init routine was given: d0, d1, d2, a0, a7 and the status register
| in the longs from offset 12, then the first long of memory and the trap #14 vector.
    .include "header.inc"
regs:
    .long   0, 0, 0, 0, 0, 0, 0, 0
init:
    move.l  %a1,-(%sp)
    lea     regs(%pc),%a1
    move.l  %d0,(%a1)+
    move.l  %d1,(%a1)+
    move.l  %d2,(%a1)+
    move.l  %a0,(%a1)+
    move.l  %sp,(%a1)
    addq.l  #4,(%a1)+
    clr.l   (%a1)
    move.w  %sr,2(%a1)
    addq.l  #4,%a1
    move.l  0.w,(%a1)+
    move.l  0xB8.w,(%a1)+
    move.l  (%sp)+,%a1
stop:
    rts
play:
    rts
