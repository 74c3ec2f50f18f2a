// The platform layer of the web page. The page's script reads what the
// program may know of a file (its name, its size, its first two bytes, or
// that it could not be read) before it calls identify(), so nothing here
// waits; the output goes back to the page through one imported function.
#include "platform.h"

#include <string.h>

#include "front_end.h"
#include "output.h"
#include "target.h"

// What the page imports into the module.
extern "C" [[clang::import_module("page"), clang::import_name("write")]] void
page_write(const char *text, unsigned length);

namespace {

// What the page says of a file; page.js names the same numbers.
enum kind : unsigned char { missing = 0, unreadable = 1, readable = 2 };

// One byte more than a path may hold, so that a longer name is refused
// rather than cut.
char name[path_size + 1];
kind file_kind;
uint64_t file_size;
unsigned char bytes[2];
unsigned byte_count, next_byte;

char out[256];
unsigned out_length;

}  // namespace

// The page writes the file's name, as UTF-8, here.
extern "C" char *name_buffer()
{
    return name;
}

extern "C" unsigned name_buffer_size()
{
    return sizeof name;
}

// One run of the program for one file, as if its name had been typed as the
// path: the name stands for both the stored name and the path. A chosen
// file is never a request for help, whatever its name (--help, -h), so the
// run starts after the command line's rules.
extern "C" void identify(int kind_of_file, double size, unsigned count, unsigned first,
                         unsigned second)
{
    file_kind = static_cast<kind>(kind_of_file);
    file_size = static_cast<uint64_t>(size);
    byte_count = count < 2 ? count : 2;
    bytes[0] = static_cast<unsigned char>(first);
    bytes[1] = static_cast<unsigned char>(second);
    show_banner();
    identify_path(name);
}

bool find_file(const char *path, dir_entry &entry)
{
    if (file_kind == missing)
        return false;
    entry.name = path;
    entry.path = path;
    entry.size = file_size;
    return true;
}

unsigned path_length(const char *path)
{
    return strlen(path);
}

int open_input(const char * /*path*/)
{
    if (file_kind != readable)
        return no_file;
    next_byte = 0;
    return 0;
}

int read_byte(int /*file*/)
{
    return next_byte < byte_count ? bytes[next_byte++] : end_of_file;
}

void close_input(int /*file*/)
{
}

void flush()
{
    page_write(out, out_length);
    out_length = 0;
}

void put(char c)
{
    if (out_length == sizeof out)
        flush();
    out[out_length++] = c;
}
