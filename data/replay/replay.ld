/* Replay image: the entry table first, code, then every variable as file data
   (no bss), and the song data appended right after. */
OUTPUT_FORMAT("elf32-m68k")
ENTRY(_start)
SECTIONS
{
  . = DEFINED(load_address) ? load_address : 0x8000;
  .text : { *(.text.entry) *(.text .text.*) *(.rodata .rodata.*) }
  .data : { *(.data .data.*) *(.bss .bss.*) *(COMMON) }
  . = ALIGN(2);
  replay_image_end = .;
  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
