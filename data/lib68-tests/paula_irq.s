| Paula channel 0 loops a 16-word sample at period 254: the block ends 3546895 / 254 / 32
| = 436.4 times a second. Its level-4 audio interrupt counts them at offset 12.
    .include "header.inc"
count:
    .long   0
init:
    lea     0xDFF000,%a6
    lea     level4(%pc),%a0
    move.l  %a0,0x70
    lea     wave(%pc),%a0
    move.l  %a0,0xA0(%a6)
    move.w  #16,0xA4(%a6)
    move.w  #254,0xA6(%a6)
    move.w  #64,0xA8(%a6)
    move.w  #0x7FFF,0x9C(%a6)
    move.w  #0xC080,0x9A(%a6)
    move.w  #0x8201,0x96(%a6)
stop:
play:
    rts
level4:
    move.l  %a0,-(%sp)
    lea     count(%pc),%a0
    addq.l  #1,(%a0)
    move.w  #0x0080,0xDFF09C
    move.l  (%sp)+,%a0
    rte
    .balign 2
wave:
    .fill   16,1,64
    .fill   16,1,-64
