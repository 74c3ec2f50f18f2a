// The one way into DOS: INT 21h with its registers in a struct.
#pragma once

#include <stdint.h>

struct dos_regs {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
    // Buffers of the few services that take them here (function 60h).
    uint16_t si = 0, di = 0;
    bool carry = false;   // set by DOS on failure
};

// DOS keeps every register that a service does not answer in. The registers
// go in and come back by value, so that they stay in CPU registers. A call
// that leaves SI and DI at zero uses neither, and so leaves them out of the
// asm: else the compiler would clear and keep them at every call, a hundred
// bytes of BALVINOR.COM.
[[gnu::always_inline]] inline dos_regs int21(dos_regs r)
{
    if (__builtin_constant_p(r.si | r.di) && (r.si | r.di) == 0)
        asm volatile("int $0x21"
                     : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "=@ccc"(r.carry)
                     :
                     : "memory");
    else
        asm volatile("int $0x21"
                     : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "+S"(r.si), "+D"(r.di),
                       "=@ccc"(r.carry)
                     :
                     : "memory");
    return r;
}

// Everything lives in one 64 KiB segment, so a pointer's low half is its
// offset in DS.
inline uint16_t offset_of(const void *p)
{
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(p));
}
