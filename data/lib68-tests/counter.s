| Counts its play calls in the long at offset 12 and sounds a quiet YM tone.
    .include "header.inc"
count:
    .long   0
init:
    lea     count(%pc),%a0
    clr.l   (%a0)
    lea     0xFF8800,%a0
    move.l  #0x00006400,(%a0)
    move.l  #0x07003E00,(%a0)
    move.l  #0x08000800,(%a0)
stop:
    rts
play:
    lea     count(%pc),%a0
    addq.l  #1,(%a0)
    rts
