// Entry point of BALVINOR.COM. DOS loads the program at offset 100h of a
// segment that CS, DS, ES and SS all point to; the C++ code is built with
// -m16 -mregparm=3, so it uses 32-bit registers, calll/retl, the first
// three arguments in EAX, EDX and ECX, and the result in EAX.
        .code16
        .section .start, "ax"
        .globl  _start
_start:
        cld
        // 32-bit code addresses the stack through ESP: clear its upper half.
        movzwl  %sp, %esp
        // DOS does not clear memory; .bss is not part of the file.
        movw    $bss_start, %di
        movw    $bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
        calll   split_command_tail      // argc in EAX, argv filled
        movl    $dos_argv, %edx
        calll   balvinor_main
        // Its result is the exit status.
        movb    $0x4c, %ah
        int     $0x21
