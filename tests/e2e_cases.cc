// The end-to-end table shared by the POSIX, DOS, Windows and web page runs.
#include "e2e.h"
#include "releases.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

const std::string banner =
    "Balvinor v" BALVINOR_VERSION " - Versiondetector for DOOM, DOOM][, Heretic or Hexen\n"
    "Written by the Balvinor developers, 2026.\n";

const std::string usage =
    "\nusage: Balvinor [--help]|[<doompath>]"
    "\n\n  --help         shows this help"
    "\n  <doompath>     path to your DOOM Game + name of executable"
    "\n\nexample: Balvinor c:\\games\\doom\\doom.exe";

std::string not_found(const std::string &path)
{
    return "\n*** Balvinor: file " + path + " not found.";
}

std::string no_sign(const std::string &found)
{
    return "\n*** Balvinor: file not an executable (sign MZ is missing, found: " + found + ").";
}

std::string verdict(const std::string &info_line, const std::string &label)
{
    return "\n" + info_line + "\nThis seems to be a" + label + " executable.";
}

const std::string doom19 = " DOOM I v1.9reg/DOOM II v1.9reg";
const std::string unknown = "n unknown";

namespace {

const std::string long79 = std::string(75, 'L') + ".EXE";
// A name that makes the information line longer than an output buffer.
const std::string name200 = std::string(196, 'N') + ".EXE";
const std::string long80 = std::string(76, 'L') + ".EXE";
// Names of characters beyond U+FFFF, each a pair of UTF-16 units, at the
// edges of the pair's arithmetic: U+10000, the first (D800 DC00); U+1F400,
// whose second unit is the first low surrogate (D83D DC00); U+1F600 (D83D
// DE00); and U+10FFFD, near the last (DBFF DFFD).
const std::string beyond_bmp[] = {"\xf0\x90\x80\x80.EXE", "\xf0\x9f\x90\x80.EXE",
                                  "\xf0\x9f\x98\x80.EXE", "\xf4\x8f\xbf\xbd.EXE"};

const std::vector<e2e_case> table = {
    {"no argument", {}, usage, programs},
    {"two arguments, the first an executable", {"DOOM.EXE", "DOOM.EXE"}, usage, programs},
    {"three arguments", {"a", "b", "c"}, usage, programs},
    {"help word -?", {"-?"}, usage, programs},
    {"help word -h", {"-h"}, usage, programs},
    {"help word --help", {"--help"}, usage, programs},
    {"-H is a path", {"-H"}, not_found("-H"), programs},
    {"--HELP is a path", {"--HELP"}, not_found("--HELP"), programs},
    {"-help is a path", {"-help"}, not_found("-help"), programs},
    {"missing file", {"NOFILE.EXE"}, not_found("NOFILE.EXE"), programs},
    // (A DOS command line cannot hold an empty argument.)
    {"an empty argument", {""}, not_found(""), posix | windows},
    {"a directory", {"GAMES"}, not_found("GAMES"), programs | web},

    {"DOOM v1.9", {"DOOM.EXE"}, verdict("DOOM.EXE (DOOM.EXE)   709905 bytes (id: MZ)", doom19),
     programs | web},
    {"Hexen", {"HEXEN.EXE"},
     verdict("HEXEN.EXE (HEXEN.EXE)   931829 bytes (id: MZ)", " Hexen v1.0"), programs | web},
    {"one byte short of DOOM v1.9", {"NEAR.EXE"},
     verdict("NEAR.EXE (NEAR.EXE)   709904 bytes (id: MZ)", unknown), programs | web},
    {"two-byte executable fills the field", {"TWO.EXE"},
     verdict("TWO.EXE (TWO.EXE)        2 bytes (id: MZ)", unknown), programs | web},
    {"nine digits overflow the field", {"BIG.EXE"},
     verdict("BIG.EXE (BIG.EXE) 123456789 bytes (id: MZ)", unknown), programs | web},

    // The page takes a file's name as its path, never as a command line.
    // (Only the page's folder has these files: on DOS and Windows -H would
    // find -h.)
    {"a file named --help", {"--help"},
     verdict("--help (--help)   709905 bytes (id: MZ)", doom19), web},
    {"a file named -h", {"-h"}, verdict("-h (-h)   709905 bytes (id: MZ)", doom19), web},
    {"a file named -?", {"-?"}, verdict("-? (-?)   709905 bytes (id: MZ)", doom19), web},

    {"reversed sign", {"ZM.EXE"}, no_sign("ZM"), programs | web},
    {"one-byte file", {"ONE.EXE"}, no_sign("M\xff"), programs | web},
    {"empty file", {"EMPTY.EXE"}, no_sign("\xff\xff"), programs | web},
    {"first byte zero", {"ZERO1.EXE"}, no_sign(""), programs | web},
    {"second byte zero", {"ZERO2.EXE"}, no_sign("M"), programs | web},
    // Read as text rather than binary, the file would end at its first byte.
    {"first byte DOS's end of file", {"CTRLZ.EXE"}, no_sign("\x1aZ"), programs | web},

    // A path that fits is taken whole, one that does not is refused whole.
    {"79-character path", {long79}, not_found(long79), programs},
    {"80-character path", {long80}, not_found(long80), posix | windows},
    {"80-character path", {long80}, "\n*** Balvinor: path longer than 79 characters.", dos},

    {"path with a blank", {"WITH BLANK.EXE"},
     verdict("WITH BLANK.EXE (WITH BLANK.EXE)   709905 bytes (id: MZ)", doom19), posix | windows | web},
    {"UTF-8 name", {"CAF\xc3\x89.EXE"},
     verdict("CAF\xc3\x89.EXE (CAF\xc3\x89.EXE)   709905 bytes (id: MZ)", doom19),
     posix | windows | web},
    {"4 GiB beyond DOOM v1.9", {"HUGE.EXE"},
     verdict("HUGE.EXE (HUGE.EXE) 4295677201 bytes (id: MZ)", unknown), posix | windows | web},
    {"40 GiB, nothing in the low 32 bits", {"FORTY.EXE"},
     verdict("FORTY.EXE (FORTY.EXE) 42949672960 bytes (id: MZ)", unknown), posix | windows | web},
    {"a name of 200 characters", {name200},
     verdict(name200 + " (" + name200 + ")   709905 bytes (id: MZ)", doom19), posix | windows | web},

    // Where the search is DOS's or Windows': names in any case, folders
    // with back slashes, wildcards, and devices, which look like files.
    {"a name typed in other case shows the stored name", {"doom.exe"},
     verdict("DOOM.EXE (doom.exe)   709905 bytes (id: MZ)", doom19), dos | windows},
    {"a path into a folder", {"GAMES\\DOOM2.EXE"},
     verdict("DOOM2.EXE (GAMES\\DOOM2.EXE)   709905 bytes (id: MZ)", doom19), dos | windows},
    {"a wildcard opens its match", {"DOO?.EXE"},
     verdict("DOOM.EXE (DOO?.EXE)   709905 bytes (id: MZ)", doom19), dos | windows},
    {"a wildcard in a subfolder", {"GAMES\\D*.EXE"},
     verdict("DOOM2.EXE (GAMES\\D*.EXE)   709905 bytes (id: MZ)", doom19), dos | windows},
    // A last component "." after a file's name names the file.
    {"a name and \\.", {"DOOM.EXE\\."},
     verdict("DOOM.EXE (DOOM.EXE\\.)   709905 bytes (id: MZ)", doom19), dos | windows},
    {"a path into a folder and \\.", {"GAMES\\DOOM2.EXE\\."},
     verdict("DOOM2.EXE (GAMES\\DOOM2.EXE\\.)   709905 bytes (id: MZ)", doom19), dos | windows},
    {"a folder up and back, and \\.", {"GAMES\\..\\DOOM.EXE\\."},
     verdict("DOOM.EXE (GAMES\\..\\DOOM.EXE\\.)   709905 bytes (id: MZ)", doom19),
     dos | windows},
    {"a name and \\. twice", {"DOOM.EXE\\.\\."},
     verdict("DOOM.EXE (DOOM.EXE\\.\\.)   709905 bytes (id: MZ)", doom19), dos | windows},
    {"a name, two back slashes and .", {"DOOM.EXE\\\\."},
     verdict("DOOM.EXE (DOOM.EXE\\\\.)   709905 bytes (id: MZ)", doom19), dos | windows},
    {"a name and /.", {"DOOM.EXE/."},
     verdict("DOOM.EXE (DOOM.EXE/.)   709905 bytes (id: MZ)", doom19), dos | windows},
    {"a name, \\. and a back slash", {"DOOM.EXE\\.\\"}, not_found("DOOM.EXE\\.\\"),
     dos | windows},
    {"a name and \\..", {"DOOM.EXE\\.."}, not_found("DOOM.EXE\\.."), dos | windows},
    {"the device NUL", {"NUL"}, not_found("NUL"), dos | windows},
    {"the device CON", {"CON"}, not_found("CON"), dos | windows},
    {"a device in a full path", {"C:\\NUL"}, not_found("C:\\NUL"), dos | windows},
};

// Every release's size and a byte either side are in files named for the size.
std::string size_name(unsigned long long size)
{
    return std::string("S").append(std::to_string(size)).append(".EXE");
}

}  // namespace

std::vector<e2e_case> cases_for(target t)
{
    std::vector<e2e_case> rows = table;
    for (const std::string &name : beyond_bmp)
        rows.push_back({"a name beyond U+FFFF", {name},
                        verdict(name + " (" + name + ")   709905 bytes (id: MZ)", doom19),
                        posix | windows | web});
    // Every target has these.
    for (const auto &r : releases) {
        for (unsigned long long size : {r.size - 1, r.size, r.size + 1}) {
            std::string name = size_name(size);
            rows.push_back({"a release's size, or a byte either side", {name},
                            verdict(name + " (" + name + ")   " + std::to_string(size) +
                                        " bytes (id: MZ)",
                                    size == r.size ? r.label : unknown),
                            programs | web});
        }
    }
    std::vector<e2e_case> chosen;
    for (const e2e_case &c : rows)
        if (c.targets & t)
            chosen.push_back(c);
    return chosen;
}

void make_fixtures(const std::string &dir)
{
    const struct {
        std::string name, bytes;
        unsigned long long size;
    } files[] = {
        {"DOOM.EXE", "MZ", 709905},
        {"HEXEN.EXE", "MZ", 931829},
        {"NEAR.EXE", "MZ", 709904},
        {"TWO.EXE", "MZ", 2},
        {"BIG.EXE", "MZ", 123456789},
        {"ZM.EXE", "ZM", 709905},
        {"ONE.EXE", "M", 1},
        {"EMPTY.EXE", "", 0},
        {"ZERO1.EXE", std::string("\0Z", 2), 709905},
        {"ZERO2.EXE", std::string("M\0", 2), 709905},
        {"CTRLZ.EXE", "\x1aZ", 709905},
        {"WITH BLANK.EXE", "MZ", 709905},
        {"CAF\xc3\x89.EXE", "MZ", 709905},
        {"HUGE.EXE", "MZ", (1ULL << 32) + 709905},
        {"FORTY.EXE", "MZ", 40ULL << 30},
        {name200, "MZ", 709905},
    };
    for (const auto &f : files)
        make_file(dir + "/" + f.name, f.bytes, f.size);
    for (const std::string &name : beyond_bmp)
        make_file(dir + "/" + name, "MZ", 709905);
    for (const auto &r : releases)
        for (unsigned long long size : {r.size - 1, r.size, r.size + 1})
            make_file(dir + "/" + size_name(size), "MZ", size);
    make_dir(dir + "/GAMES");
    make_file(dir + "/GAMES/DOOM2.EXE", "MZ", 709905);
}

void expect_file_changes(const std::string &dir, const std::vector<std::string> &argv, target t)
{
    const struct {
        const char *what;
        std::function<void(const std::string &path)> change;
        unsigned opened;   // the targets whose probe still opens it
    } changes[] = {
        {"left as it is", [](const std::string &) {}, posix | windows},
        {"another file renamed over it",
         [](const std::string &path) {
             make_file(path + ".new", "MZ", 12);
             std::filesystem::rename(path + ".new", path);
         },
         0},
        {"another file of the same size renamed over it",
         [](const std::string &path) {
             make_file(path + ".new", "MZ", 709905);
             std::filesystem::rename(path + ".new", path);
         },
         0},
        {"written to a smaller size",
         [](const std::string &path) { std::filesystem::resize_file(path, 12); }, 0},
        {"written to a larger size",
         [](const std::string &path) { std::filesystem::resize_file(path, 709906); }, 0},
        {"a folder in its place",
         [](const std::string &path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         0},
        {"removed", [](const std::string &path) { std::filesystem::remove(path); }, 0},
        // On Windows the search saw its attributes and times, and another
        // of either is another file; a POSIX file is the same file still.
        {"made read-only",
         [](const std::string &path) {
             using std::filesystem::perms;
             std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
         },
         posix},
        {"its time changed",
         [](const std::string &path) {
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) -
                                                        std::chrono::hours(24));
         },
         posix},
        // Opening it must not wait for a writer.
        {"a FIFO in its place",
         [](const std::string &path) {
             std::filesystem::remove(path);
             if (mkfifo(path.c_str(), 0644) != 0)
                 throw std::runtime_error("cannot make " + path);
         },
         0},
    };
    const std::string race = dir + "/RACE.EXE";
    std::vector<std::string> probe = argv;
    probe.push_back("RACE.EXE");
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        make_file(race, "MZ", 709905);
        std::string expected = c.opened & t ? "found\nopened\n" : "found\nnot opened\n";
        EXPECT_EQ(run_probe(dir, probe, [&] { c.change(race); }),
                  t == windows ? with_crlf(expected) : expected);
        std::filesystem::remove_all(race);
    }
}
