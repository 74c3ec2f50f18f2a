// The identification against its statement, on the stand-in platform of
// its tests (stand_in.h), whose look-up, open, size, bytes and names come
// from the input: exactly one
// message, or the information line and the verdict of the release table
// (tests/releases.h, written apart from the program's own), and the file
// closed whenever it was opened, before anything is said of its sign.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "identify.h"
#include "releases.h"
#include "stand_in.h"

char doompath[80];

// The input: a byte of flags (found, openable, near a release), eight bytes
// of size, a byte that says how many of the file's bytes follow (none to
// two), those bytes, then the stored name and the path, separated by a NUL.
// Near a release, the size is a release's of the table or one byte either
// side of it, chosen by the size's first two bytes, so that every release
// and both its neighbours are met whatever the fuzzer's luck.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 10)
        return 0;
    disk.found = data[0] & 1;
    disk.openable = data[0] & 2;
    disk.size = 0;
    for (int i = 1; i <= 8; ++i)
        disk.size = disk.size << 8 | data[i];
    if (data[0] & 4) {
        const auto &release = releases[data[1] % (sizeof releases / sizeof *releases)];
        disk.size = release.size + data[2] % 3 - 1;
    }
    size_t at = 10 + data[9] % 3;
    if (at > size)
        return 0;
    disk.bytes.assign(reinterpret_cast<const char *>(data) + 10, at - 10);
    const std::string rest(reinterpret_cast<const char *>(data) + at, size - at);
    const size_t split = rest.find('\0');
    disk.name = rest.substr(0, split).substr(0, 200);
    const std::string path =
        std::string(split == std::string::npos ? "DOOM.EXE" : rest.substr(split + 1).c_str())
            .substr(0, 79);
    strcpy(doompath, path.c_str());
    clear_stand_in();

    std::string expected;
    if (!disk.found) {
        expected = "\n*** Balvinor: file " + path + " not found.";
    } else if (!disk.openable) {
        expected = "\n*** Balvinor: cannot open input file.";
    } else {
        // Two bytes read; past the end, 255; the sign is a C string.
        std::string sign;
        for (size_t i = 0; i < 2; ++i)
            sign += i < disk.bytes.size() ? disk.bytes[i] : '\xff';
        sign = sign.c_str();
        if (sign != "MZ") {
            expected = "\n*** Balvinor: file not an executable (sign MZ is missing, found: " + sign + ").";
        } else {
            std::string digits = std::to_string(disk.size);
            if (digits.size() < 8)
                digits.insert(0, 8 - digits.size(), ' ');
            std::string label = "n unknown";
            for (const auto &r : releases)
                if (r.size == disk.size)
                    label = r.label;
            expected = "\n" + disk.name + " (" + path + ") " + digits + " bytes (id: MZ)" +
                       "\nThis seems to be a" + label + " executable.";
        }
    }
    identify_executable();
    if (out != expected || opens != closes) {
        fprintf(stderr, "said \"%s\", expected \"%s\"\n", out.c_str(), expected.c_str());
        abort();
    }
    return 0;
}
