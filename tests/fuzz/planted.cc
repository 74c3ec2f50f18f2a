// A target with a fault planted in it, which the fuzz runner must report:
// an input that begins with "BUG" reads past its end.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size >= 3 && memcmp(data, "BUG", 3) == 0) {
        volatile uint8_t past = data[size];
        (void)past;
    }
    return 0;
}
