| Misbehaving replays, chosen by d0 at init (SCD0): 0 illegal instruction in play,
| 1 endless loop in play, 2 double fault in play (the CPU halts), 3 endless loop in init.
| Each first starts a YM tone.
    .include "header.inc"
mode:
    .long   0
init:
    lea     mode(%pc),%a0
    move.l  %d0,(%a0)
    lea     0xFF8800,%a0
    move.l  #0x00006400,(%a0)
    move.l  #0x07003E00,(%a0)
    move.l  #0x08000F00,(%a0)
    cmpi.l  #3,%d0
    beq.s   forever
stop:
    rts
play:
    move.l  mode(%pc),%d0
    beq.s   illegal_op
    cmpi.l  #1,%d0
    beq.s   forever
    lea     0x7FFF1,%sp             | odd stack: the address error cannot be stacked
    move.w  0x1001,%d0
    rts
illegal_op:
    illegal
    rts
forever:
    bra.s   forever
