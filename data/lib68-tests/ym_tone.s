| YM channel A: period 284 (2 MHz / (16 x 284) = 440.14 Hz), tone only, fixed level 15.
    .include "header.inc"
init:
    lea     0xFF8800,%a0
    move.b  #0,(%a0)
    move.b  #284-256,2(%a0)
    move.b  #1,(%a0)
    move.b  #1,2(%a0)
    move.l  #0x07003E00,(%a0)       | select and write in one go: mixer, tone A only
    move.b  #8,(%a0)
    move.b  #15,2(%a0)
stop:
play:
    rts
