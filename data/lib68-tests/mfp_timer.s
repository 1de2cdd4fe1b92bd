| MFP timer A, prescaler 200, data 41: 2457600 / 200 / 41 = 299.7 interrupts a second.
| Each one toggles the YM channel A level between 0 and 15 (tone and noise off), so the
| output is a square of 149.85 Hz. Software end of interrupt (VR = 0x48).
    .include "header.inc"
init:
    lea     0xFF8800,%a0
    move.l  #0x07003F00,(%a0)
    move.l  #0x08000000,(%a0)
    lea     timer_a(%pc),%a1
    move.l  %a1,0x134
    move.b  #0,0xFFFA19
    move.b  #41,0xFFFA1F
    move.b  #7,0xFFFA19
    bset    #5,0xFFFA07
    bset    #5,0xFFFA13
stop:
play:
    rts
timer_a:
    move.l  %a0,-(%sp)
    lea     level(%pc),%a0
    eori.b  #15,(%a0)
    move.b  #8,0xFF8800
    move.b  (%a0),0xFF8802
    bclr    #5,0xFFFA0F
    move.l  (%sp)+,%a0
    rte
level:
    .byte   0
    .balign 2
