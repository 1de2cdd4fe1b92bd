| The operating-system calls ripped tunes make: Supexec runs the set-up routine, which
| starts MFP timer A through Xbtimer (prescaler 200, data 41, handler toggling the YM
| channel A level: a 149.85 Hz square), and asks Kbdvbase and Iorec for their tables,
| storing the answers at offset 12 and 16.
    .include "header.inc"
kbd:
    .long   0
iorec:
    .long   0
init:
    pea     setup(%pc)
    move.w  #38,-(%sp)              | Supexec
    trap    #14
    addq.l  #6,%sp
stop:
play:
    rts
setup:
    lea     0xFF8800,%a0
    move.l  #0x07003F00,(%a0)
    move.l  #0x08000000,(%a0)
    pea     timer_a(%pc)
    move.w  #41,-(%sp)
    move.w  #7,-(%sp)
    move.w  #0,-(%sp)               | timer A
    move.w  #31,-(%sp)              | Xbtimer
    trap    #14
    lea     12(%sp),%sp
    move.w  #34,-(%sp)              | Kbdvbase
    trap    #14
    addq.l  #2,%sp
    lea     kbd(%pc),%a0
    move.l  %d0,(%a0)
    move.w  #1,-(%sp)
    move.w  #14,-(%sp)              | Iorec
    trap    #14
    addq.l  #4,%sp
    lea     iorec(%pc),%a0
    move.l  %d0,(%a0)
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
