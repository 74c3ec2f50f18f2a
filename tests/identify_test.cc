// Tests of the identification, run against a stand-in for the platform layer
// (stand_in.h) so that every file the tests need is described rather than
// made.
#include "identify.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include "found_path.h"
#include "platform.h"
#include "releases.h"
#include "stand_in.h"

char doompath[256];

namespace {

// Runs one identification on file and leaves the result in out, opened and the counts. The reset
// comes before identify_executable, so what a test then reads belongs to this run alone.
void run(const char *path, const stand_in_file &file)
{
    // Installed on every run because ReportsEachBrokenRule leaves its own handler behind. A broken
    // rule fails the calling test here, where the default handler would abort the whole process.
    broken_rule = [](const char *rule) { ADD_FAILURE() << rule; };
    disk = file;
    clear_stand_in();
    // The "%s" keeps a percent sign in a path literal. A path beyond 255 characters would be cut.
    snprintf(doompath, sizeof doompath, "%s", path);
    identify_executable();
}

}  // namespace

TEST(VersionTable, ExactSizesOnly)
{
    for (const auto &r : releases) {
        SCOPED_TRACE(r.size);
        EXPECT_STREQ(version_label_for_size(r.size), r.label);
        EXPECT_STREQ(version_label_for_size(r.size - 1), "n unknown");
        EXPECT_STREQ(version_label_for_size(r.size + 1), "n unknown");
        // A file of 4 GiB or more is never one of these, whatever its low 32 bits.
        EXPECT_STREQ(version_label_for_size(r.size + (uint64_t{1} << 32)), "n unknown");
    }
    EXPECT_STREQ(version_label_for_size(0), "n unknown");
    EXPECT_STREQ(version_label_for_size(UINT64_MAX), "n unknown");
}

TEST(ReportVersion, PrintsVerdictLine)
{
    clear_stand_in();
    report_version(709905);
    EXPECT_EQ(out, "\nThis seems to be a DOOM I v1.9reg/DOOM II v1.9reg executable.");
    // Output accumulates across calls, so the second verdict needs an empty string.
    out.clear();
    report_version(709906);
    EXPECT_EQ(out, "\nThis seems to be an unknown executable.");
}

// Tries all 65,536 pairs. The "MZ" behind each pair catches a check that looks further than the
// first two bytes.
TEST(Identify, OnlyMZPassesOfAllTwoByteBeginnings)
{
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            stand_in_file file;
            file.bytes = {static_cast<char>(first), static_cast<char>(second), 'M', 'Z'};
            file.size = 4;
            run("doom.exe", file);

            std::string expected;
            if (first == 'M' && second == 'Z') {
                expected = "\nDOOM.EXE (doom.exe)        4 bytes (id: MZ)"
                           "\nThis seems to be an unknown executable.";
            } else {
                // The bytes found are shown as text: a zero byte ends it.
                std::string found = file.bytes.substr(0, 2).c_str();
                // For example, 'M' followed by a zero byte gives "found: M).", and a leading zero
                // byte gives "found: ).", whatever comes second.
                expected = "\n*** Balvinor: file not an executable (sign MZ is missing, found: " +
                           found + ").";
            }
            // ASSERT rather than EXPECT, so that a general fault stops at the first pair instead
            // of failing thousands of times.
            ASSERT_EQ(out, expected) << first << ' ' << second;
            ASSERT_EQ(opens, 1);
            ASSERT_EQ(closes, 1);
            // Both bytes are read even when the first is already wrong, since the message shows
            // both.
            ASSERT_EQ(reads, 2);
        }
    }
}

// A byte missing at the end shows as 0xff in the message, so an empty file is reported like any
// other file without the sign, and is still closed.
TEST(Identify, ShortFilesReadAs255PastTheEnd)
{
    const struct {
        const char *bytes;
        const char *found;
    } cases[] = {
        {"", "\xff\xff"},
        {"M", "M\xff"},
        {"Z", "Z\xff"},
    };
    for (const auto &c : cases) {
        stand_in_file file;
        file.bytes = c.bytes;
        file.size = file.bytes.size();
        run("short.exe", file);
        EXPECT_EQ(out, std::string("\n*** Balvinor: file not an executable (sign MZ is missing, "
                                   "found: ") + c.found + ").");
        EXPECT_EQ(closes, 1);
    }
}

TEST(Identify, MissingFileIsNeverOpened)
{
    stand_in_file file;
    file.found = false;
    run("C:\\Games\\Doom\\doom.exe", file);
    EXPECT_EQ(out, "\n*** Balvinor: file C:\\Games\\Doom\\doom.exe not found.");
    EXPECT_EQ(opens, 0);
}

// Typed pattern and found entry differ here, which shows where each is used: the entry's path is
// opened and its name comes first in the line, while the parentheses keep the pattern as typed.
TEST(Identify, OpensTheEntryTheSearchFound)
{
    stand_in_file file;
    file.name = "DOOM2.EXE";
    file.path = "C:\\GAMES\\DOOM2.EXE";
    file.bytes = "MZ";
    file.size = 709905;
    run("C:\\GAMES\\D*.EXE", file);
    EXPECT_EQ(opened, file.path);
    EXPECT_EQ(out, "\nDOOM2.EXE (C:\\GAMES\\D*.EXE)   709905 bytes (id: MZ)"
                   "\nThis seems to be a DOOM I v1.9reg/DOOM II v1.9reg executable.");
}

// The stored name replaces the last component, and the folder part before it, up to a slash,
// backslash or drive colon, stays as typed. Final "." components go first, with their separators:
// "games\..\D*.EXE\\." becomes "games\..\D*.EXE", then "games\..\DOOM.EXE". A "." further forward
// stays, and "x.." is an ordinary name.
TEST(FoundPath, FolderAsTypedThenStoredName)
{
    const struct {
        const char *pattern, *name, *path;
    } cases[] = {
        {"D*.EXE", "DOOM.EXE", "DOOM.EXE"},
        {"games\\D?OM.EXE", "DOOM.EXE", "games\\DOOM.EXE"},
        {"c:\\games\\doom\\*.*", "DOOM.EXE", "c:\\games\\doom\\DOOM.EXE"},
        {"sub/dir/G*.EXE", "GAME.EXE", "sub/dir/GAME.EXE"},
        {"mixed/sub\\*.EXE", "A.EXE", "mixed/sub\\A.EXE"},
        {"C:D*.EXE", "DOOM.EXE", "C:DOOM.EXE"},
        {"A:\\", "X", "A:\\X"},
        // A last component "." is the file before it; ".." is no file.
        {"doom.exe\\.", "DOOM.EXE", "DOOM.EXE"},
        {"C:\\games\\doom.exe\\.\\.", "DOOM.EXE", "C:\\games\\DOOM.EXE"},
        {"games\\..\\D*.EXE\\\\.", "DOOM.EXE", "games\\..\\DOOM.EXE"},
        {"C:d*.exe/.", "DOOM.EXE", "C:DOOM.EXE"},
        {"games\\.\\D*.EXE", "DOOM.EXE", "games\\.\\DOOM.EXE"},
        {"games\\x..", "DOOM.EXE", "games\\DOOM.EXE"},
        {"games\\..", "X", "games\\X"},
        {"\\.", "X", "X"},
    };
    for (const auto &c : cases) {
        // The longest result in the table has 22 characters. A longer row must still fit, with its
        // terminator.
        char path[64];
        join_found_path(path, c.pattern, c.name);
        EXPECT_STREQ(path, c.path) << c.pattern;
    }
}

TEST(Identify, FileThatCannotBeOpened)
{
    stand_in_file file;
    file.openable = false;
    run("doom.exe", file);
    EXPECT_EQ(out, "\n*** Balvinor: cannot open input file.");
    EXPECT_EQ(closes, 0);
}

// The size is padded to eight columns after one blank, and longer numbers widen the line instead
// of being cut. The last row is 2^32 + 709905 = 4295677201: cut to 32 bits it would pass for v1.9.
TEST(Identify, InformationLineAndVerdict)
{
    const struct {
        uint64_t size;
        const char *expected;
    } cases[] = {
        {709905, "\nDOOM.EXE (c:\\games\\doom\\doom.exe)   709905 bytes (id: MZ)"
                 "\nThis seems to be a DOOM I v1.9reg/DOOM II v1.9reg executable."},
        {2, "\nDOOM.EXE (c:\\games\\doom\\doom.exe)        2 bytes (id: MZ)"
            "\nThis seems to be an unknown executable."},
        {12345678, "\nDOOM.EXE (c:\\games\\doom\\doom.exe) 12345678 bytes (id: MZ)"
                   "\nThis seems to be an unknown executable."},
        {123456789, "\nDOOM.EXE (c:\\games\\doom\\doom.exe) 123456789 bytes (id: MZ)"
                    "\nThis seems to be an unknown executable."},
        {(uint64_t{1} << 32) + 709905,
         "\nDOOM.EXE (c:\\games\\doom\\doom.exe) 4295677201 bytes (id: MZ)"
         "\nThis seems to be an unknown executable."},
    };
    for (const auto &c : cases) {
        // Only two bytes behind any size: the verdict comes from the entry alone.
        stand_in_file file;
        file.bytes = "MZ";
        file.size = c.size;
        run("c:\\games\\doom\\doom.exe", file);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(reads, 2);
    }
}

// The stand-in holds the identification to the platform's rules: each
// broken one is reported.
TEST(StandIn, ReportsEachBrokenRule)
{
    // Static because a lambda that converts to a plain function pointer cannot capture a local
    // variable.
    static std::string broken;
    broken_rule = [](const char *rule) { broken = rule; };
    const struct {
        const char *rule;
        void (*calls)();
    } cases[] = {
        {"a print while the file is open", [] { open_input("DOOM.EXE"); print("x"); }},
        {"a file opened twice", [] { open_input("DOOM.EXE"); open_input("DOOM.EXE"); }},
        {"a read of a file that is not open", [] { read_byte(5); }},
        {"a close of a file that is not open", [] { close_input(5); }},
        {"the search is for another path than doompath",
         [] { dir_entry entry; find_file("OTHER.EXE", entry); }},
    };
    for (const auto &c : cases) {
        disk = stand_in_file{};
        clear_stand_in();
        snprintf(doompath, sizeof doompath, "%s", "DOOM.EXE");
        // Without this, a row that reports nothing could pass on the rule left by the row before.
        broken.clear();
        c.calls();
        EXPECT_EQ(broken, c.rule);
    }
}
