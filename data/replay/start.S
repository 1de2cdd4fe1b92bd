| Entry table of our replay routines: +0 init, +4 stop, +8 play.
	.section .text.entry,"ax"
	.globl _start
_start:
	bra.w	start_stub
	bra.w	replay_stop
	bra.w	replay_play
| Byte 12: the song the routine starts with (0, 1 or 2), read by init; titles
| that switch songs write it in their copy of the tune.
	.globl	replay_song_select
replay_song_select:
	.byte	0, 0
| Byte 14: the start code. It loads the tune's start value into d0 (the low
| byte of its immediate is byte 17, which a title may rewrite), keeps it for
| init and goes on there.
start_stub:
	move.w	#1,%d0
	lea	replay_start_value(%pc),%a0
	move.w	%d0,(%a0)
	bra.w	replay_init
	.data
	.even
	.globl	replay_start_value
replay_start_value:
	.word	1
	.section .text.entry,"ax"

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
