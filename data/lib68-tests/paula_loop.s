| Paula channel 0 (left): 32-byte square, period 254 -> 3546895 / 254 / 32 = 436.4 Hz, volume 64.
| Channel 1 (right): 16-byte square, period 200 -> 1108.4 Hz, volume 32. LED filter off,
| or left on when d0 is 1.
    .include "header.inc"
init:
    lea     0xDFF000,%a6
    move.w  #0x000F,0x96(%a6)
    lea     wave0(%pc),%a0
    move.l  %a0,0xA0(%a6)
    move.w  #16,0xA4(%a6)
    move.w  #254,0xA6(%a6)
    move.w  #64,0xA8(%a6)
    lea     wave1(%pc),%a0
    move.l  %a0,0xB0(%a6)
    move.w  #8,0xB4(%a6)
    move.w  #200,0xB6(%a6)
    move.w  #32,0xB8(%a6)
    move.w  #0x8203,0x96(%a6)
    move.b  #3,0xBFE201             | CIA-A DDRA
    tst.l   %d0
    bne.s   stop
    bset    #1,0xBFE001             | filter off
stop:
play:
    rts
    .balign 2
wave0:
    .fill   16,1,64
    .fill   16,1,-64
wave1:
    .fill   8,1,100
    .fill   8,1,-100
