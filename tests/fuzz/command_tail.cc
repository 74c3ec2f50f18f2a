// The DOS command tail's split against its statement: the length byte at
// 80h, at most 126 characters from 81h, up to a CR; words separated by
// blanks and tabs, each an argument (as a C string, up to a NUL it may
// hold), after the empty program name.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

// The program segment prefix the splitter reads.
extern "C" unsigned char psp[256];
unsigned char psp[256];
extern "C" char *dos_argv[65];
extern "C" int split_command_tail();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > 1 + 127)
        return 0;
    memset(psp, 0, sizeof psp);
    psp[0x80] = data[0];
    memcpy(psp + 0x81, data + 1, size - 1);

    std::vector<std::string> words;
    bool in_word = false;
    for (unsigned i = 0; i < (data[0] < 126 ? data[0] : 126u) && psp[0x81 + i] != '\r'; ++i) {
        const char c = static_cast<char>(psp[0x81 + i]);
        if (c == ' ' || c == '\t') {
            in_word = false;
            continue;
        }
        if (!in_word)
            words.emplace_back();
        words.back() += c;
        in_word = true;
    }

    const int argc = split_command_tail();
    if (argc != static_cast<int>(words.size()) + 1 || strcmp(dos_argv[0], "") != 0)
        abort();
    for (size_t i = 0; i < words.size(); ++i)
        if (strcmp(dos_argv[i + 1], words[i].c_str()) != 0)
            abort();
    return 0;
}
