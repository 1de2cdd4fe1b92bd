| Asks the operating system for a block in init (GEMDOS Malloc), copies its replay routine
| with its note table and frame count there, and plays from the copy: YM channel A at level
| 15 steps through the periods 284, 213 and 142, ten replay frames each, over and over.
| Keeps the block's address at offset 12, its own end at offset 16 and where the frame
| count lies in the replay at offset 20.
    .include "header.inc"
block:
    .long   0
tune_end:
    .long   0
frame_at:
    .long   frame-replay
init:
    lea     end(%pc),%a0
    lea     tune_end(%pc),%a1
    move.l  %a0,(%a1)
    pea     replay_end-replay
    move.w  #0x48,-(%sp)            | Malloc
    trap    #1
    addq.l  #6,%sp
    lea     block(%pc),%a1
    move.l  %d0,(%a1)
    beq.s   stop
    move.l  %d0,%a1
    lea     replay(%pc),%a0
    move.w  #(replay_end-replay)/2-1,%d1
1:  move.w  (%a0)+,(%a1)+
    dbra    %d1,1b
    lea     0xFF8800,%a0
    move.l  #0x07003E00,(%a0)       | mixer: tone A only
    move.l  #0x08000F00,(%a0)
stop:
    rts
play:
    move.l  block(%pc),%d0
    beq.s   stop
    move.l  %d0,%a0
    jmp     (%a0)

| The replay, run from the block: channel A's period for the frame.
replay:
    lea     frame(%pc),%a0
    moveq   #0,%d0
    move.w  (%a0),%d0
    addq.w  #1,(%a0)
    divu    #30,%d0
    swap    %d0                     | the frame within the three notes
    ext.l   %d0
    divu    #10,%d0                 | the note
    add.w   %d0,%d0
    move.w  notes(%pc,%d0.w),%d0
    lea     0xFF8800,%a0
    move.b  #0,(%a0)
    move.b  %d0,2(%a0)
    lsr.w   #8,%d0
    move.b  #1,(%a0)
    move.b  %d0,2(%a0)
    rts
notes:
    .word   284, 213, 142
frame:
    .word   0
replay_end:
end:
