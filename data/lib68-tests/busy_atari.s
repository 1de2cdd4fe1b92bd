| A replay of the usual weight for the benchmark: every frame it walks a note table for
| the three YM channels (tone periods, levels, envelope, noise), and a timer A digi-drum
| at 7.68 kHz writes sample levels into channel C, as digi tunes do.
    .include "header.inc"
frame:
    .long   0
digipos:
    .long   0
init:
    lea     0xFF8800,%a0
    move.l  #0x07003800,(%a0)       | tones on, noise off
    move.l  #0x0B001000,(%a0)
    move.l  #0x0C000000,(%a0)
    move.l  #0x0D000A00,(%a0)       | envelope triangle
    lea     timer_a(%pc),%a1
    move.l  %a1,0x134
    move.b  #0,0xFFFA19
    move.b  #80,0xFFFA1F            | 2457600 / 4 / 80 = 7680 Hz
    move.b  #1,0xFFFA19
    bset    #5,0xFFFA07
    bset    #5,0xFFFA13
stop:
    rts
play:
    movem.l %d0-%d3/%a0-%a2,-(%sp)
    lea     frame(%pc),%a2
    addq.l  #1,(%a2)
    move.l  (%a2),%d0
    lea     notes(%pc),%a1
    lea     0xFF8800,%a0
    moveq   #0,%d2                  | channel
1:  move.l  %d0,%d1
    add.l   %d2,%d1
    add.l   %d2,%d1
    lsr.l   #2,%d1
    and.w   #15,%d1
    add.w   %d1,%d1
    move.w  0(%a1,%d1.w),%d3
    move.b  %d2,%d1
    add.b   %d1,%d1
    move.b  %d1,(%a0)
    move.b  %d3,2(%a0)
    addq.b  #1,%d1
    move.b  %d1,(%a0)
    lsr.w   #8,%d3
    move.b  %d3,2(%a0)
    move.b  %d2,%d1
    addq.b  #8,%d1
    move.b  %d1,(%a0)
    move.b  %d0,%d3
    and.b   #15,%d3
    or.b    #8,%d3
    move.b  %d3,2(%a0)
    addq.w  #1,%d2
    cmp.w   #2,%d2
    bne.s   1b
    move.w  #400,%d1                | some arithmetic, as replays do
2:  add.l   %d0,%d3
    ror.l   #3,%d3
    dbra    %d1,2b
    movem.l (%sp)+,%d0-%d3/%a0-%a2
    rts
timer_a:
    movem.l %d0/%a0,-(%sp)
    lea     digipos(%pc),%a0
    move.l  (%a0),%d0
    addq.l  #1,%d0
    and.l   #255,%d0
    move.l  %d0,(%a0)
    lea     drum(%pc),%a0
    move.b  #10,0xFF8800
    move.b  0(%a0,%d0.w),0xFF8802
    bclr    #5,0xFFFA0F
    movem.l (%sp)+,%d0/%a0
    rte
notes:
    .word   478,451,426,402,379,358,338,319,301,284,268,253,239,225,213,201
drum:
    .rept   16
    .byte   15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0
    .endr
    .balign 2
