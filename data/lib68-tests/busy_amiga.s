| A replay of the usual weight for the benchmark: four Paula channels playing looped
| samples; every 6th frame it retriggers them the way trackers do (DMA off, new period and
| volume, wait a few raster lines on VHPOSR, DMA on, then set the loop part), with the
| audio interrupts enabled and served.
    .include "header.inc"
frame:
    .long   0
init:
    lea     0xDFF000,%a6
    move.w  #0x000F,0x96(%a6)
    lea     audio_irq(%pc),%a0
    move.l  %a0,0x70
    move.w  #0xC780,0x9A(%a6)       | audio 0-3 interrupts
    bset    #1,0xBFE001
stop:
    rts
play:
    movem.l %d0-%d4/%a0-%a2/%a6,-(%sp)
    lea     0xDFF000,%a6
    lea     frame(%pc),%a2
    addq.l  #1,(%a2)
    move.l  (%a2),%d0
    divu    #6,%d0
    swap    %d0
    tst.w   %d0
    bne     9f
    swap    %d0
    move.w  #0x000F,0x96(%a6)       | retrigger all four
    lea     0xA0(%a6),%a0
    lea     periods(%pc),%a1
    moveq   #0,%d2
1:  lea     wave(%pc),%a2
    move.l  %a2,(%a0)
    move.w  #64,4(%a0)
    move.w  %d0,%d1
    add.w   %d2,%d1
    and.w   #7,%d1
    add.w   %d1,%d1
    move.w  0(%a1,%d1.w),6(%a0)
    move.w  #48,8(%a0)
    lea     16(%a0),%a0
    addq.w  #1,%d2
    cmp.w   #4,%d2
    bne.s   1b
    move.b  6(%a6),%d3              | wait 5 raster lines
    addq.b  #5,%d3
2:  cmp.b   6(%a6),%d3
    bne.s   2b
    move.w  #0x820F,0x96(%a6)
    move.b  6(%a6),%d3
    addq.b  #5,%d3
3:  cmp.b   6(%a6),%d3
    bne.s   3b
    lea     0xA0(%a6),%a0
    moveq   #3,%d2
4:  lea     wave+64(%pc),%a2        | loop on the second half
    move.l  %a2,(%a0)
    move.w  #32,4(%a0)
    lea     16(%a0),%a0
    dbra    %d2,4b
9:  move.w  #400,%d1
5:  add.l   %d0,%d4
    ror.l   #3,%d4
    dbra    %d1,5b
    movem.l (%sp)+,%d0-%d4/%a0-%a2/%a6
    rts
audio_irq:
    move.w  #0x0780,0xDFF09C
    rte
periods:
    .word   428,381,339,320,285,254,226,214
    .balign 2
wave:
    .rept   8
    .byte   0,40,80,110,127,110,80,40,0,-40,-80,-110,-127,-110,-80,-40
    .endr
