| STE DMA sound: a 64-byte mono square looped at 25033 Hz -> 391.1 Hz, amplitude 100/128.
| With d0 = 1 the microwire first sets the master volume to -12 dB.
    .include "header.inc"
init:
    tst.l   %d0
    beq.s   1f
    move.w  #0x07FF,0xFF8924
    move.w  #0x04E2,0xFF8922        | LMC1992: %10 address, %011 master, 34 -> -12 dB
1:  lea     wave(%pc),%a0
    move.l  %a0,%d0
    swap    %d0
    move.b  %d0,0xFF8903
    move.l  %a0,%d0
    lsr.w   #8,%d0
    move.b  %d0,0xFF8905
    move.l  %a0,%d0
    move.b  %d0,0xFF8907
    lea     64(%a0),%a0
    move.l  %a0,%d0
    swap    %d0
    move.b  %d0,0xFF890F
    move.l  %a0,%d0
    lsr.w   #8,%d0
    move.b  %d0,0xFF8911
    move.l  %a0,%d0
    move.b  %d0,0xFF8913
    move.b  #0x82,0xFF8921
    move.b  #3,0xFF8901
stop:
play:
    rts
    .balign 2
wave:
    .fill   32,1,100
    .fill   32,1,-100
