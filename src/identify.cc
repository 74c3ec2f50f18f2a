// Identification of a game executable. Shared by every target: it reaches
// the system only through platform.h.
#include "identify.h"

#include <string.h>

#include "platform.h"

namespace {

struct version {
    uint32_t size;       // exact size of the executable in bytes
    const char *label;   // follows the "a" of the verdict line
};

// Sizes alone tell the releases apart; their order says nothing about which
// release came first.
constexpr version versions[] = {
    {555439, " DOOM I v1.4reg"},
    {579187, " DOOM I v?.??"},
    {580391, " DOOM I v1.2reg"},
    {686921, " DOOM II v1.666reg"},
    {687001, " DOOM I or DOOM II v1.666reg"},
    {709865, " DOOM I v1.8reg"},
    {709905, " DOOM I v1.9reg/DOOM II v1.9reg"},
    {715493, " The Ultimate DOOM v1.9"},
    {717239, " Heretic v1.0share/reg"},
    {931829, " Hexen v1.0"},
};

// No leading blank: with the article it reads "an unknown".
constexpr char unknown_label[] = "n unknown";

// The verdict is built in a buffer of this size.
constexpr unsigned verdict_size = 40;

constexpr bool labels_fit()
{
    for (const version &v : versions) {
        unsigned n = 0;
        while (v.label[n] != '\0')
            ++n;
        if (n >= verdict_size)
            return false;
    }
    return sizeof unknown_label <= verdict_size;
}
static_assert(labels_fit(), "a label does not fit the verdict buffer");

// Every DOS executable begins with these two bytes.
constexpr char dos_sign[] = "MZ";

}  // namespace

const char *version_label_for_size(uint64_t size)
{
    for (const version &v : versions)
        if (v.size == size)
            return v.label;
    return unknown_label;
}

void report_version(uint64_t size)
{
    char verdict[verdict_size];

    strcpy(verdict, version_label_for_size(size));
    print("\nThis seems to be a%s executable.", verdict);
}

void identify_executable()
{
    char sign[3] = {0, 0, 0};
    dir_entry entry;

    if (!find_file(doompath, entry)) {
        print("\n*** Balvinor: file %s not found.", doompath);
        return;
    }
    // A wildcard names many files: open the one that was found and sized.
    int file = open_input(entry.path);
    if (file == no_file) {
        print("\n*** Balvinor: cannot open input file.");
        return;
    }
    // Only the low eight bits are kept, so a read past the end leaves 255.
    sign[0] = static_cast<char>(read_byte(file));
    sign[1] = static_cast<char>(read_byte(file));
    close_input(file);

    if (strcmp(sign, dos_sign) != 0) {
        print("\n*** Balvinor: file not an executable (sign %s is missing, found: %s).",
              dos_sign, sign);
        return;
    }
    // The size is the one in the directory entry; the file is not measured.
    print("\n%s (%s) %8llu bytes (id: %s)", entry.name, doompath,
          static_cast<unsigned long long>(entry.size), sign);
    report_version(entry.size);
}
