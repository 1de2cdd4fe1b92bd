| STE DMA sound in stereo at 12517 Hz: left a square of 16 frames (782.3 Hz, 100/128),
| right a square of 8 frames (1564.6 Hz, 50/128).
    .include "header.inc"
init:
    lea     wave(%pc),%a0
    move.l  %a0,%d0
    swap    %d0
    move.b  %d0,0xFF8903
    move.l  %a0,%d0
    lsr.w   #8,%d0
    move.b  %d0,0xFF8905
    move.l  %a0,%d0
    move.b  %d0,0xFF8907
    lea     32(%a0),%a0
    move.l  %a0,%d0
    swap    %d0
    move.b  %d0,0xFF890F
    move.l  %a0,%d0
    lsr.w   #8,%d0
    move.b  %d0,0xFF8911
    move.l  %a0,%d0
    move.b  %d0,0xFF8913
    move.b  #0x01,0xFF8921
    move.b  #3,0xFF8901
stop:
play:
    rts
    .balign 2
wave:                               | 16 frames of left, right
    .byte   100,50,100,50,100,50,100,50,100,-50,100,-50,100,-50,100,-50
    .byte   -100,50,-100,50,-100,50,-100,50,-100,-50,-100,-50,-100,-50,-100,-50
