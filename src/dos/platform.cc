// The platform layer on MS-DOS, over INT 21h.
#include "platform.h"

#include <string.h>

#include "dos.h"
#include "found_path.h"
#include "output.h"
#include "target.h"

namespace {

// The disk transfer area that find-first fills in.
struct [[gnu::packed]] find_data {
    uint8_t reserved[21];
    uint8_t attribute;
    uint16_t time, date;
    uint32_t size;
    char name[13];   // as stored: 8.3, upper case, zero-terminated
};
static_assert(sizeof(find_data) == 43);

find_data found;
char found_path[path_size + sizeof found.name];

// Find-first marks a character device (NUL, CON, AUX...) with this bit.
constexpr uint8_t device = 0x40;

}  // namespace

// Find-first with search attribute 0 matches ordinary files only: never
// directories, volume labels, hidden or system files. The last component
// of the path may hold ? and *. It does match device names, and reading
// one may never end (CON waits for the keyboard), so those are passed over.
bool find_file(const char *path, dir_entry &entry)
{
    int21({.ax = 0x1a00, .dx = offset_of(&found)});   // set the DTA
    if (int21({.ax = 0x4e00, .cx = 0, .dx = offset_of(path)}).carry ||
        (found.attribute & device) != 0)
        return false;
    join_found_path(found_path, path, found.name);
    entry.name = found.name;
    entry.path = found_path;
    entry.size = found.size;
    return true;
}

unsigned path_length(const char *path)
{
    return strlen(path);
}

int open_input(const char *path)
{
    dos_regs r = int21({.ax = 0x3d00, .dx = offset_of(path)});   // read only
    return r.carry ? no_file : r.ax;
}

int read_byte(int file)
{
    // DOS writes it; the compiler sees only its offset go by.
    unsigned char byte = 0;
    dos_regs r = int21({.ax = 0x3f00, .bx = static_cast<uint16_t>(file), .cx = 1,
                        .dx = offset_of(&byte)});
    return r.carry || r.ax != 1 ? end_of_file : byte;
}

void close_input(int file)
{
    int21({.ax = 0x3e00, .bx = static_cast<uint16_t>(file)});
}

namespace {

// Output is gathered here and written to handle 1 in as few calls as the
// text allows.
char out[128];
unsigned out_length;

}  // namespace

void flush()
{
    int21({.ax = 0x4000, .bx = 1, .cx = static_cast<uint16_t>(out_length),
           .dx = offset_of(out)});
    out_length = 0;
}

void put(char c)
{
    if (out_length >= sizeof out - 1)
        flush();
    if (c == '\n')
        out[out_length++] = '\r';
    out[out_length++] = c;
}
