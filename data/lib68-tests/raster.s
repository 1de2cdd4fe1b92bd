| Waits on the Amiga beam: init stores VPOSR/VHPOSR, busy-waits 10 lines on VHPOSR, stores
| them again (offsets 12 and 16).
    .include "header.inc"
before:
    .long   0
after:
    .long   0
init:
    lea     before(%pc),%a0
    move.l  0xDFF004,(%a0)
    move.b  0xDFF006,%d1
    add.b   #10,%d1
1:  cmp.b   0xDFF006,%d1
    bne.s   1b
    lea     after(%pc),%a0
    move.l  0xDFF004,(%a0)
stop:
play:
    rts
