| A tiny YM-2149 routine for short tunes: two square voices (A and B; C stays
| silent), a list of steps appended behind the image. Song data: u16 frames
| per step, then per step two u16 tone periods (0 = the voice keeps
| sounding), ending with a period of 0xFFFF, after which the list starts
| again. A struck voice starts at level 15 and falls one level every two frames.
	.section .text.entry,"ax"
	.globl _start
_start:
	bra.w	init
	bra.w	stop
	bra.w	play

	.set	YM_SELECT, 0xff8800
	.set	YM_DATA, 0xff8802

	.text
| d0 = register, d1 = value
ym_write:
	move.b	%d0,YM_SELECT
	move.b	%d1,YM_DATA
	rts

init:
	movem.l	%d0-%d1/%a1,-(%sp)
	lea	vars(%pc),%a1
	move.w	#1,(%a1)		| countdown: the first play strikes step 0
	clr.w	2(%a1)			| step
	clr.w	4(%a1)			| level x 2 of voice A
	clr.w	6(%a1)			| level x 2 of voice B
	moveq	#7,%d0
	moveq	#0x3c,%d1		| tone on for A and B, everything else off
	bsr.w	ym_write
	moveq	#8,%d0
	moveq	#0,%d1
	bsr.w	ym_write
	moveq	#9,%d0
	bsr.w	ym_write
	moveq	#10,%d0
	bsr.w	ym_write
	movem.l	(%sp)+,%d0-%d1/%a1
	rts

stop:
	movem.l	%d0-%d1,-(%sp)
	moveq	#7,%d0
	moveq	#0x3f,%d1
	bsr.w	ym_write
	moveq	#8,%d0
	moveq	#0,%d1
	bsr.w	ym_write
	moveq	#9,%d0
	bsr.w	ym_write
	movem.l	(%sp)+,%d0-%d1
	rts

| a0 = the step's period of this voice, d2 = the voice's tone register
set_period:
	move.w	(%a0),%d1
	move.b	%d2,%d0
	bsr.w	ym_write
	lsr.w	#8,%d1
	addq.b	#1,%d0
	bra.w	ym_write

play:
	movem.l	%d0-%d2/%a0-%a1,-(%sp)
	lea	vars(%pc),%a1
	subq.w	#1,(%a1)
	bgt.s	.levels
	lea	song(%pc),%a0
	move.w	(%a0)+,(%a1)		| frames per step
	move.w	2(%a1),%d0
	lsl.w	#2,%d0
	add.w	%d0,%a0			| the step's two periods
	cmp.w	#0xffff,(%a0)
	bne.s	.strike
	clr.w	2(%a1)			| end of the list: from the top
	lea	song+2(%pc),%a0
.strike:
	addq.w	#1,2(%a1)
	tst.w	(%a0)
	beq.s	.voice_b
	moveq	#0,%d2
	bsr.w	set_period
	move.w	#31,4(%a1)
.voice_b:
	addq.l	#2,%a0
	tst.w	(%a0)
	beq.s	.levels
	moveq	#2,%d2
	bsr.w	set_period
	move.w	#31,6(%a1)
.levels:
	moveq	#8,%d0
	move.w	4(%a1),%d1
	lsr.w	#1,%d1
	bsr.w	ym_write
	moveq	#9,%d0
	move.w	6(%a1),%d1
	lsr.w	#1,%d1
	bsr.w	ym_write
	tst.w	4(%a1)
	beq.s	.fade_b
	subq.w	#1,4(%a1)
.fade_b:
	tst.w	6(%a1)
	beq.s	.done
	subq.w	#1,6(%a1)
.done:
	movem.l	(%sp)+,%d0-%d2/%a0-%a1
	rts

	.data
	.even
vars:	.word	0, 0, 0, 0
song:				| the step list is appended here

	.section .note.GNU-stack,"",%progbits
