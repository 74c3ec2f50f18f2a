/* BALVINOR.COM: a flat image loaded at offset 100h, after the program
   segment prefix, in a segment that holds code, data and stack alike. */
OUTPUT_FORMAT(binary)
OUTPUT_ARCH(i386)
ENTRY(_start)

psp = 0;

SECTIONS
{
    . = 0x100;
    .text : { KEEP(*(.start)) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    .constructors : { *(.init_array*) *(.ctors*) }
    image_end = .;
    .bss (NOLOAD) : {
        bss_start = .;
        *(.bss .bss.*) *(COMMON)
        bss_end = .;
    }
    /DISCARD/ : { *(.eh_frame*) *(.note*) *(.comment) }
}

ASSERT(SIZEOF(.constructors) == 0, "BALVINOR.COM has no runtime to run global constructors")
ASSERT(image_end - 0x100 <= 4096, "BALVINOR.COM is larger than 4 KiB")
/* DOS puts the stack at the top of the segment. */
ASSERT(bss_end <= 0x10000 - 4096, "BALVINOR.COM leaves less than 4 KiB of its segment for the stack")
