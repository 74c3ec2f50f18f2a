// Tests of the formatter of the builds without a C library, against a
// stand-in for the output it writes through.
#include <gtest/gtest.h>

#include <string>

#include "output.h"
#include "platform.h"

namespace {

std::string out;
int flushes;

}  // namespace

void put(char c)
{
    out += c;
}

void flush()
{
    ++flushes;
}

namespace {

std::string printed(const char *format, unsigned long long number = 0)
{
    out.clear();
    flushes = 0;
    print(format, number);
    EXPECT_EQ(flushes, 1) << format;
    return out;
}

TEST(Print, Numbers)
{
    const struct {
        unsigned long long number;
        const char *plain, *in8;
    } cases[] = {
        {0, "0", "       0"},
        {2, "2", "       2"},
        {12345678, "12345678", "12345678"},
        {123456789, "123456789", "123456789"},
        // Each 16 bits of a 64-bit size count: 4 GiB beyond DOOM v1.9, 2^48,
        // ten times that, the largest.
        {(1ULL << 32) + 709905, "4295677201", "4295677201"},
        {1ULL << 48, "281474976710656", "281474976710656"},
        {10ULL << 48, "2814749767106560", "2814749767106560"},
        {~0ULL, "18446744073709551615", "18446744073709551615"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(printed("%llu", c.number), c.plain);
        EXPECT_EQ(printed("%8llu", c.number), c.in8);
    }
}

TEST(Print, TextsAndUnknownDirectives)
{
    out.clear();
    print("\n%s (%s)", "DOOM.EXE", "doom.exe");
    EXPECT_EQ(out, "\nDOOM.EXE (doom.exe)");
    // A width and the 0 flag, as printf takes them.
    out.clear();
    print("[%5s][%1s][%08llu][%02llu]", "ab", "abc", 709905ULL, 123ULL);
    EXPECT_EQ(out, "[   ab][abc][00709905][123]");
    // What the formatter does not know comes out as written, and the
    // format's end is its end.
    for (const char *format : {"%d", "%lu", "%8lu", "%-8s", "size %", "100%% sure", "%8"})
        EXPECT_EQ(printed(format), format);
}

}  // namespace
