| CIA-B timer A, continuous, latch 2364: 709379 / 2365 = 299.95 interrupts a second at
| level 6 (EXTER). Each toggles the volume of Paula channel 0, which plays a constant
| sample: the left output is a square of 149.97 Hz.
    .include "header.inc"
init:
    lea     0xDFF000,%a6
    lea     level6(%pc),%a0
    move.l  %a0,0x78
    lea     flat(%pc),%a0
    move.l  %a0,0xA0(%a6)
    move.w  #4,0xA4(%a6)
    move.w  #300,0xA6(%a6)
    move.w  #0,0xA8(%a6)
    move.w  #0x8201,0x96(%a6)
    move.b  #3,0xBFE201
    bset    #1,0xBFE001
    move.b  #2364&0xFF,0xBFD400     | timer A low
    move.b  #2364>>8,0xBFD500       | timer A high
    move.b  #0x81,0xBFDD00          | unmask timer A
    move.b  #0x11,0xBFDE00          | load, start, continuous
    move.w  #0xE000,0xDFF09A        | master and EXTER enabled
stop:
play:
    rts
level6:
    movem.l %d0/%a0,-(%sp)
    move.b  0xBFDD00,%d0            | acknowledge the CIA
    move.w  #0x2000,0xDFF09C
    lea     vol_word(%pc),%a0
    eori.w  #64,(%a0)
    move.w  (%a0),0xDFF0A8
    movem.l (%sp)+,%d0/%a0
    rte
vol_word:
    .word   0
flat:
    .fill   8,1,100
