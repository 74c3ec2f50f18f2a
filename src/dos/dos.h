// The one way into DOS: INT 21h with its registers in a struct.
#pragma once

#include <stdint.h>

struct dos_regs {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
    bool carry = false;   // set by DOS on failure
};

// DOS keeps every register that a service does not answer in. The registers
// go in and come back by value, so that they stay in CPU registers.
[[gnu::always_inline]] inline dos_regs int21(dos_regs r)
{
    asm volatile("int $0x21"
                 : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "=@ccc"(r.carry)
                 :
                 : "memory");
    return r;
}

// INT 21h function 60h, the one service that takes its buffers in SI and DI:
// writes the canonical form of path (drive, full folder, dots resolved,
// upper case), in at most 128 bytes, to `to`. False when DOS refuses.
[[gnu::always_inline]] inline bool canonical_form(const char *path, char *to)
{
    bool carry;
    uint16_t ax = 0x6000;
    asm volatile("int $0x21"
                 : "+a"(ax), "=@ccc"(carry)
                 : "S"(path), "D"(to)
                 : "memory");
    return !carry;
}

// Everything lives in one 64 KiB segment, so a pointer's low half is its
// offset in DS.
inline uint16_t offset_of(const void *p)
{
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p));
}
