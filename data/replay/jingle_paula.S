| A tiny Paula routine for short tunes (the picture dialogs' jingles): two
| voices of a looped square cycle, a list of steps appended behind the image.
| Song data: u16 frames per step, then per step two u16 periods (voice 0 on
| the left, voice 1 on the right; 0 = the voice keeps sounding), ending with
| a period of 0xFFFF, after which the list starts again. The volume of a voice
| falls by 2 each frame from 64 when it is struck.
	.section .text.entry,"ax"
	.globl _start
_start:
	bra.w	init
	bra.w	stop
	bra.w	play

	.set	CUSTOM, 0xdff000
	.set	DMACON, 0x096
	.set	AUD0, 0x0a0
	.set	AUD1, 0x0b0

	.text
init:
	movem.l	%d0-%d1/%a0-%a2,-(%sp)
	lea	CUSTOM,%a2
	move.w	#0x0003,DMACON(%a2)
	lea	vars(%pc),%a1
	move.w	#1,(%a1)		| countdown: the first play strikes step 0
	clr.w	2(%a1)			| step
	clr.w	4(%a1)			| volume of voice 0
	clr.w	6(%a1)			| volume of voice 1
	lea	cycle(%pc),%a0
	move.l	%a0,AUD0(%a2)
	move.w	#8,AUD0+4(%a2)
	move.l	%a0,AUD1(%a2)
	move.w	#8,AUD1+4(%a2)
	clr.w	AUD0+8(%a2)
	clr.w	AUD1+8(%a2)
	move.w	#0x8203,DMACON(%a2)	| both voices run for ever, silent until struck
	movem.l	(%sp)+,%d0-%d1/%a0-%a2
	rts

stop:
	move.w	#0x0003,CUSTOM+DMACON
	clr.w	CUSTOM+AUD0+8
	clr.w	CUSTOM+AUD1+8
	rts

play:
	movem.l	%d0-%d1/%a0-%a2,-(%sp)
	lea	CUSTOM,%a2
	lea	vars(%pc),%a1
	subq.w	#1,(%a1)
	bgt.s	.fade
	lea	song(%pc),%a0
	move.w	(%a0)+,(%a1)		| frames per step
	move.w	2(%a1),%d0
	lsl.w	#2,%d0
	move.w	(%a0,%d0.w),%d1		| voice 0 period
	cmp.w	#0xffff,%d1
	bne.s	.strike
	clr.w	2(%a1)			| end of the list: from the top
	moveq	#0,%d0
	move.w	(%a0),%d1
.strike:
	addq.w	#1,2(%a1)
	tst.w	%d1
	beq.s	.voice1
	move.w	%d1,AUD0+6(%a2)
	move.w	#64,4(%a1)
.voice1:
	move.w	2(%a0,%d0.w),%d1	| voice 1 period
	beq.s	.fade
	move.w	%d1,AUD1+6(%a2)
	move.w	#64,6(%a1)
.fade:
	move.w	4(%a1),AUD0+8(%a2)
	move.w	6(%a1),AUD1+8(%a2)
	subq.w	#2,4(%a1)
	bpl.s	.fade1
	clr.w	4(%a1)
.fade1:
	subq.w	#2,6(%a1)
	bpl.s	.done
	clr.w	6(%a1)
.done:
	movem.l	(%sp)+,%d0-%d1/%a0-%a2
	rts

	.data
	.even
vars:	.word	0, 0, 0, 0
cycle:	.byte	80, 80, 80, 80, 80, 80, 80, 80, -80, -80, -80, -80, -80, -80, -80, -80
	.even
song:				| the step list is appended here

	.section .note.GNU-stack,"",%progbits
