// The DOS command tail's split against what any right split must give: the
// length byte at 80h, at most 126 characters from 81h, up to a CR; every
// argument after the empty program name a whole word of that text (a run
// of neither blank nor tab, as a C string, up to a NUL it may hold), the
// words in order, as many as the text has word starts. Whatever lies past
// the length is poisoned, so a read of it is seen, and each input follows
// a split of a full tail, so an argument that is not ended shows its
// letters.
#include <sanitizer/asan_interface.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

// The program segment prefix the splitter reads.
extern "C" unsigned char psp[256];
alignas(8) unsigned char psp[256];
extern "C" char *dos_argv[65];
extern "C" int split_command_tail();

namespace {

bool separator(char c)
{
    return c == ' ' || c == '\t';
}

// Splits a tail of 127 bytes, of which only the first `readable` may be
// read.
int split(unsigned char length, const unsigned char *tail, size_t readable)
{
    ASAN_UNPOISON_MEMORY_REGION(psp, sizeof psp);
    psp[0x80] = length;
    memcpy(psp + 0x81, tail, 127);
    ASAN_POISON_MEMORY_REGION(psp + 0x81 + readable, sizeof psp - 0x81 - readable);
    const int argc = split_command_tail();
    ASAN_UNPOISON_MEMORY_REGION(psp, sizeof psp);
    return argc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > 1 + 127)
        return 0;
    unsigned char tail[127];
    memset(tail, 'x', sizeof tail);
    split(126, tail, 126);

    const size_t length = data[0] < 126 ? data[0] : 126;
    std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    text.resize(length);
    text = text.substr(0, text.find('\r'));
    // The bytes after a CR are the splitter's to read, those after the
    // length are not.
    memset(tail, 0, sizeof tail);
    memcpy(tail, data + 1, size - 1);
    const int argc = split(data[0], tail, length);
    size_t starts = 0;
    for (size_t i = 0; i < text.size(); ++i)
        starts += !separator(text[i]) && (i == 0 || separator(text[i - 1]));
    if (argc != static_cast<int>(starts) + 1 || strcmp(dos_argv[0], "") != 0)
        abort();
    size_t from = 0;
    for (int k = 1; k < argc; ++k) {
        // The word that starts next, ended by a separator or the text's end.
        const size_t start = text.find_first_not_of(" \t", from);
        if (start == std::string::npos)
            abort();
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        const std::string word = text.substr(start, end - start);
        if (strcmp(dos_argv[k], word.c_str()) != 0)
            abort();
        from = end;
    }
    return 0;
}
