| Entry table of our replay routines: +0 init, +4 stop, +8 play.
	.section .text.entry,"ax"
	.globl _start
_start:
	bra.w	replay_init
	bra.w	replay_stop
	bra.w	replay_play
| The song the routine starts with (0, 1 or 2), read by init; titles that
| switch songs write it in their copy of the tune.
	.globl	replay_song_select
replay_song_select:
	.byte	0, 0

| 32-bit multiply for the compiler (the 68000 has only 16 x 16 bit multiplies).
	.text
	.globl	__mulsi3
__mulsi3:
	move.l	%d2,-(%sp)
	move.w	8(%sp),%d1
	mulu.w	14(%sp),%d1
	move.w	12(%sp),%d2
	mulu.w	10(%sp),%d2
	add.w	%d2,%d1
	swap	%d1
	clr.w	%d1
	move.w	10(%sp),%d0
	mulu.w	14(%sp),%d0
	add.l	%d1,%d0
	move.l	(%sp)+,%d2
	rts

	.section .note.GNU-stack,"",%progbits
