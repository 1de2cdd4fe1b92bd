| A timer A handler that takes half of its own period (1010.5 Hz: prescaler 64, data 38;
| about 4000 cycles of work) with software end of interrupt, and a play routine that counts
| its calls. Interrupts counted at offset 12, play calls at offset 16.
    .include "header.inc"
irqs:
    .long   0
plays:
    .long   0
init:
    lea     timer_a(%pc),%a1
    move.l  %a1,0x134
    move.b  #0,0xFFFA19
    move.b  #38,0xFFFA1F
    move.b  #5,0xFFFA19
    bset    #5,0xFFFA07
    bset    #5,0xFFFA13
stop:
    rts
play:
    lea     plays(%pc),%a0
    addq.l  #1,(%a0)
    rts
timer_a:
    movem.l %d0/%a0,-(%sp)
    lea     irqs(%pc),%a0
    addq.l  #1,(%a0)
    move.w  #380,%d0
1:  dbra    %d0,1b
    bclr    #5,0xFFFA0F
    movem.l (%sp)+,%d0/%a0
    rte
