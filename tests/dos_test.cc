// End-to-end tests of BALVINOR.COM in DOSBox: the shared table on a mounted
// folder, then what only DOS has (stored names, wildcards, and on a FAT
// floppy image, file attributes and the volume label). DOSBox starts once and
// runs every case from one batch file, each into a file of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "e2e.h"

namespace {

// Eight folders below C:\ and a file in them, 79 characters in all.
const std::string deep_folder =
    "FOLDER01\\FOLDER02\\FOLDER03\\FOLDER04\\FOLDER05\\FOLDER06\\FOLDER07\\FOLDR08";
const std::string deep_doom = deep_folder + "\\DOOM.EXE";
// The same folders after a drive, without its root: 79 characters typed,
// a match of 79 after the drive's letter and colon.
const std::string deep_on_c = "C:" + deep_folder + "\\DOOM.*";
const std::string deep_on_a = "A:" + deep_folder + "\\DOOM.*";
// A folder of 66 characters beside FOLDR08, holding a name of 12.
const std::string folder66 = deep_folder.substr(0, deep_folder.rfind('\\')) + "\\AB\\";

// A wildcard whose folder holds dots: joined to the stored name, the folder
// as typed makes a path longer than DOS takes. PAD holds DOOM.EXE and the
// folder SUB, on C: and on A:.
const std::string dotted_full = "C:\\PAD\\" + repeat(".\\", 34) + "D*.*";
const std::string dotted_relative = repeat(".\\", 35) + "PAD\\D*.*";
const std::string dotted_up = "PAD\\" + repeat("SUB\\..\\", 3) + repeat(".\\", 25) + "D*.*";
const std::string dotted_floppy = "A:\\PAD\\" + repeat(".\\", 34) + "D*.*";
const std::string dotted_floppy_relative = "A:" + repeat(".\\", 34) + "PAD\\D*.*";

std::string doom_at(const std::string &path)
{
    return verdict("DOOM.EXE (" + path + ")   709905 bytes (id: MZ)", doom19);
}

// A folder 64 characters deep, as deep as DOS allows the current folder,
// which holds a name of 12; and a folder of one letter.
const std::string deepest_folder = deep_folder.substr(0, deep_folder.rfind('\\')) + "\\A";
const std::string dotted_tie = repeat(".\\", 34) + "A*.*";
const std::string dotted_short_canonical = "C:\\A\\" + repeat(".\\", 34) + "DO?M.*";
const std::string blank_tail = std::string(123, 'P');
// Eight folders of 66 characters in all, then ".\": joined to a name of 12,
// 80 characters as typed, where the canonical path is 79 after its "C:".
const std::string g1_folder =
    "G1\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\GGGGGGGG";
const std::string g1_dotted = g1_folder + "\\.\\*.*";

// C: is the fixture folder, A: a floppy image made by make_floppy(). These
// rows run from C:\.
const std::vector<e2e_case> dos_only = {
    {"a full path", {"c:\\games\\doom2.exe"},
     verdict("DOOM2.EXE (c:\\games\\doom2.exe)   709905 bytes (id: MZ)", doom19), dos},
    {"no extension, from a mounted folder", {"NOEXT"},
     verdict("NOEXT (NOEXT)        2 bytes (id: MZ)", unknown), dos},

    {"a hidden file", {"A:\\HIDDEN.EXE"}, not_found("A:\\HIDDEN.EXE"), dos},
    {"a system file", {"A:\\SYSTEM.EXE"}, not_found("A:\\SYSTEM.EXE"), dos},
    {"the volume label", {"A:\\BALVINOR"}, not_found("A:\\BALVINOR"), dos},
    {"a read-only file", {"A:\\RO.EXE"},
     verdict("RO.EXE (A:\\RO.EXE)   709905 bytes (id: MZ)", doom19), dos},
    {"a file without the archive bit", {"a:\\noarch.exe"},
     verdict("NOARCH.EXE (a:\\noarch.exe)        2 bytes (id: MZ)", unknown), dos},
    {"no extension, from a FAT image", {"A:\\NOEXT"},
     verdict("NOEXT. (A:\\NOEXT)        2 bytes (id: MZ)", unknown), dos},
    {"a wildcard on a FAT image opens the first match", {"A:\\W?.EXE"},
     verdict("W1.EXE (A:\\W?.EXE)        2 bytes (id: MZ)", unknown), dos},
    {"a wildcard reads the sign of its match, not of a hidden file before it", {"A:\\Q?.EXE"},
     no_sign("ZM"), dos},
    {"a wildcard passes over a directory before its match", {"A:\\D?.EXE"},
     verdict("D2.EXE (A:\\D?.EXE)        2 bytes (id: MZ)", unknown), dos},

    {"a wildcard after 34 dots in a full path", {dotted_full}, doom_at(dotted_full), dos},
    {"a wildcard after 35 dots in a relative path", {dotted_relative}, doom_at(dotted_relative),
     dos},
    {"a wildcard after folders up and back", {dotted_up}, doom_at(dotted_up), dos},
    {"a wildcard after 34 dots on a FAT image", {dotted_floppy}, doom_at(dotted_floppy), dos},
    {"a wildcard after 34 dots, relative, on a FAT image", {dotted_floppy_relative},
     doom_at(dotted_floppy_relative), dos},
    {"79 characters through eight folders", {deep_doom}, doom_at(deep_doom), dos},
    {"79 characters through eight folders, with a wildcard", {deep_folder + "\\DOOM.EX?"},
     doom_at(deep_folder + "\\DOOM.EX?"), dos},
    {"a wildcard after a drive whose match is 79 characters after it", {deep_on_c},
     doom_at(deep_on_c), dos},
    {"the same on a FAT image", {deep_on_a},
     verdict("DOOM.EXE (" + deep_on_a + ")        2 bytes (id: MZ)", unknown), dos},
    {"a wildcard in a folder of 66 characters finds a name of 12", {folder66 + "*.EXE"},
     verdict("ABCDEFGH.EXE (" + folder66 + "*.EXE)   709905 bytes (id: MZ)", doom19), dos},

    {"a full path and \\.", {"C:\\DOOM.EXE\\."}, doom_at("C:\\DOOM.EXE\\."), dos},
    // (Wine 8 takes a wildcard before \. as DOS does, Wine 10 finds nothing.)
    {"a wildcard and \\.", {"DOO?.EXE\\."}, doom_at("DOO?.EXE\\."), dos},
    {"a full path and \\. on a FAT image", {"A:\\RO.EXE\\."},
     verdict("RO.EXE (A:\\RO.EXE\\.)   709905 bytes (id: MZ)", doom19), dos},
    {"a wildcard and \\. on a FAT image", {"A:\\R?.EXE\\."},
     verdict("RO.EXE (A:\\R?.EXE\\.)   709905 bytes (id: MZ)", doom19), dos},

    // Real files named like devices, on a disk written elsewhere: DOS opens
    // each such name as its device, whatever the extension, so the search
    // passes them over (CON would wait for the keyboard).
    {"a wildcard passes over a file named NUL", {"DEV\\NU?.EXE"},
     verdict("NUX.EXE (DEV\\NU?.EXE)        2 bytes (id: MZ)", unknown), dos},
    {"a wildcard that finds only a file named PRN", {"DEV\\P*.EXE"}, not_found("DEV\\P*.EXE"),
     dos},
    {"a wildcard that finds only a file named LPT1", {"DEV\\LPT?.EXE"},
     not_found("DEV\\LPT?.EXE"), dos},
    {"a wildcard that finds only a file named AUX", {"DEV\\A?X.EXE"},
     not_found("DEV\\A?X.EXE"), dos},
    {"a wildcard that finds only a file named COM1", {"DEV\\COM?.EXE"},
     not_found("DEV\\COM?.EXE"), dos},
    {"a wildcard that finds only a file named CON", {"DEV\\C?N.EXE"},
     not_found("DEV\\C?N.EXE"), dos},
    {"a file named like a device, by its name", {"DEV\\NUL.EXE"}, not_found("DEV\\NUL.EXE"),
     dos},
    {"a wildcard passes over a file named NUL before its match on a FAT image",
     {"A:\\DEV\\NU?.EXE"}, verdict("NUX.EXE (A:\\DEV\\NU?.EXE)        2 bytes (id: MZ)", unknown),
     dos},
    {"a wildcard that finds only a file named CON on a FAT image", {"A:\\DEV\\C?N.EXE"},
     not_found("A:\\DEV\\C?N.EXE"), dos},
    {"a wildcard passes over more files named NUL than a program has handles",
     {"A:\\MANY\\NU?.*"}, verdict("NUX.EXE (A:\\MANY\\NU?.*)        2 bytes (id: MZ)", unknown),
     dos},

    {"a tab between two arguments", {"DOOM.EXE\tDOOM.EXE"}, usage, dos},
    // 126 characters, as many as the tail holds; the last one is an argument.
    {"a full command tail of two arguments", {blank_tail, "X"}, usage, dos},
    {"a wildcard after 34 dots in a folder of one letter", {dotted_short_canonical},
     doom_at(dotted_short_canonical), dos},
    {"a wildcard whose canonical path fits after its drive", {g1_dotted},
     verdict("ABCDEFGH.EXE (" + g1_dotted + ")   709905 bytes (id: MZ)", doom19), dos},
};

// Rows run from another current folder: the folder, below C:\, and the row.
const std::vector<std::pair<std::string, e2e_case>> from_folder = {
    // Joined to the name found, the dotted folder as typed and the canonical
    // one are both 80 characters.
    {deepest_folder, {"a wildcard after 34 dots from a folder 64 characters deep", {dotted_tie},
                      verdict("ABCDEFGH.EXE (" + dotted_tie + ")   709905 bytes (id: MZ)", doom19),
                      dos}},
    {"GAMES", {"a wildcard from the root, typed in a subfolder", {"\\DOO?.EXE"},
               doom_at("\\DOO?.EXE"), dos}},
};

// Names that DOS opens as devices, as files of a DOOM executable's sign and
// size; NUX.EXE is a file's name.
const char *const device_names[] = {"NUL.EXE", "AUX.EXE", "PRN.EXE", "COM1.EXE", "LPT1.EXE",
                                    "CON.EXE"};

// Renames the entry stored as from (8.3, as a directory holds it: "NUY
// EXE") to to in a FAT image: mtools stores a device's name as another
// (NUL~1.EXE), as DOS would not make it.
void rename_entry(const std::string &image, const std::string &from, const std::string &to)
{
    std::string bytes = read_file(image);
    size_t at = bytes.find(from);
    if (from.size() != 11 || to.size() != 11 || at == std::string::npos ||
        bytes.find(from, at + 1) != std::string::npos)
        throw std::runtime_error("no one entry " + from + " in " + image);
    std::fstream file(image, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(at));
    if (!file.write(to.data(), static_cast<std::streamsize>(to.size())))
        throw std::runtime_error("cannot write " + image);
}

void make_floppy(const std::string &dir)
{
    const std::string image = dir + "/FLOPPY.IMG";
    const struct {
        const char *name, *bytes;
        unsigned long long size;
        const char *attributes;
    } files[] = {
        {"HIDDEN.EXE", "MZ", 2, "+h"}, {"SYSTEM.EXE", "MZ", 2, "+s"},
        {"RO.EXE", "MZ", 709905, "+r"}, {"NOARCH.EXE", "MZ", 2, "-a"},
        {"NOEXT", "MZ", 2, "+a"},      {"W1.EXE", "MZ", 2, "+a"},
        {"W2.EXE", "ZM", 2, "+a"},     {"Q1.EXE", "MZ", 2, "+h"},
        {"Q2.EXE", "ZM", 2, "+a"},     {"D2.EXE", "MZ", 2, "+a"},
    };
    run_checked({"mformat", "-C", "-f", "1440", "-v", "BALVINOR", "-i", image, "::"});
    run_checked({"mmd", "-i", image, "::/PAD", "::/PAD/SUB"});
    run_checked({"mcopy", "-i", image, dir + "/PAD/DOOM.EXE", "::/PAD/DOOM.EXE"});
    std::string folder = "::/";
    for (char c : deep_folder + "\\") {
        if (c == '\\')
            run_checked({"mmd", "-i", image, folder});
        folder += c == '\\' ? '/' : c;
    }
    // (Small, as a floppy holds two DOOM.EXEs at most.)
    make_file(dir + "/floppy-DOOM.EXE", "MZ", 2);
    run_checked({"mcopy", "-i", image, dir + "/floppy-DOOM.EXE", folder + "DOOM.EXE"});
    // Entries keep the order they are made in: NUL.EXE before NUX.EXE, as
    // D1.EXE before D2.EXE.
    run_checked({"mmd", "-i", image, "::/DEV"});
    for (const char *name : {"NUY.EXE", "COY.EXE", "NUX.EXE"})
        run_checked({"mcopy", "-i", image, dir + "/DEV/NUX.EXE", std::string("::/DEV/") + name});
    rename_entry(image, "NUY     EXE", "NUL     EXE");
    rename_entry(image, "COY     EXE", "CON     EXE");
    // More of them than a program has handles (20), before a match.
    run_checked({"mmd", "-i", image, "::/MANY"});
    for (int i = 0; i < 24; ++i) {
        const std::string extension = std::to_string(100 + i);
        run_checked({"mcopy", "-i", image, dir + "/DEV/NUX.EXE", "::/MANY/NUY." + extension});
        rename_entry(image, "NUY     " + extension, "NUL     " + extension);
    }
    run_checked({"mcopy", "-i", image, dir + "/DEV/NUX.EXE", "::/MANY/NUX.EXE"});
    run_checked({"mmd", "-i", image, "::/D1.EXE"});
    for (const auto &f : files) {
        std::string host = dir + "/floppy-" + f.name;
        make_file(host, f.bytes, f.size);
        run_checked({"mcopy", "-i", image, host, std::string("::/") + f.name});
        run_checked({"mattrib", "-i", image, f.attributes, std::string("::/") + f.name});
    }
}

class Dos : public emulator_suite<Dos> {
public:
    static inline const std::vector<std::string> tools = {"dosbox", "mformat", "mcopy",
                                                          "mattrib", "mmd"};

    static void prepare()
    {
        make_fixtures(dir);
        make_file(dir + "/NOEXT", "MZ", 2);
        make_dir(dir + "/PAD");
        make_dir(dir + "/PAD/SUB");
        make_file(dir + "/PAD/DOOM.EXE", "MZ", 709905);
        make_file_at(dir, deep_doom, "MZ", 709905);
        make_file_at(dir, folder66 + "ABCDEFGH.EXE", "MZ", 709905);
        make_file_at(dir, deepest_folder + "\\ABCDEFGH.EXE", "MZ", 709905);
        make_file_at(dir, "A\\DOOM.EXE", "MZ", 709905);
        make_file_at(dir, g1_folder + "\\ABCDEFGH.EXE", "MZ", 709905);
        make_dir(dir + "/DEV");
        for (const char *name : device_names)
            make_file(dir + "/DEV/" + name, "MZ", 709905);
        make_file(dir + "/DEV/NUX.EXE", "MZ", 2);
        make_floppy(dir);
        std::filesystem::copy_file(program_under_test("BALVINOR_COM", BALVINOR_COM),
                                   dir + "/BALVINOR.COM");
        make_dir(dir + "/OUT");

        for (const e2e_case &c : cases_for(dos))
            runs.push_back({c, ""});
        shared_runs = runs.size();
        for (const e2e_case &c : dos_only)
            runs.push_back({c, ""});
        for (const auto &[folder, c] : from_folder)
            runs.push_back({c, folder});
        // Each run writes its output to OUT\<n>.TXT and its errorlevel to
        // OUT\<n>.LVL. DOSBox always exits with 0, and "if errorlevel"
        // redirects even when false: the errorlevel is told by what the file
        // comes to hold. The output's redirection comes first, so that the
        // command tail ends where its last argument does.
        std::ofstream batch(dir + "/RUN.BAT", std::ios::binary);
        for (size_t i = 0; i < runs.size(); ++i) {
            const std::string out = "C:\\OUT\\" + std::to_string(i);
            batch << "cd \\" << runs[i].folder << "\r\n>" << out << ".TXT C:\\BALVINOR.COM";
            for (const std::string &arg : runs[i].c.args)
                batch << ' ' << arg;
            batch << "\r\nif errorlevel 1 echo 1 >> " << out << ".LVL\r\n"
                  << "if errorlevel 2 echo 2 >> " << out << ".LVL\r\n";
        }
        batch << "exit\r\n";
        batch.close();

        std::ofstream conf(dir + "/dosbox.conf");
        conf << "[sdl]\noutput=surface\n[cpu]\ncore=normal\ncycles=max\n[mixer]\nnosound=true\n";
        conf.close();
        // The folders are mounted by relative paths, which hold nothing
        // that DOSBox's command line would take apart.
        result r = run_program(dir, {"env", "HOME=" + dir, "SDL_VIDEODRIVER=dummy",
                                     "SDL_AUDIODRIVER=dummy", "timeout", "120", "dosbox", "-conf",
                                     "dosbox.conf", "-noconsole", "-c", "mount c .", "-c",
                                     "imgmount a FLOPPY.IMG -t floppy", "-c", "c:", "-c",
                                     "RUN.BAT"});
        if (r.status != 0)
            throw std::runtime_error("DOSBox ended with " + std::to_string(r.status) + ": " + r.out);
    }

    // DOSBox has ended with its batch.
    static void stop() {}

protected:
    // Checks the runs from first up to end.
    static void expect_runs(size_t first, size_t end)
    {
        for (size_t i = first; i < end; ++i) {
            SCOPED_TRACE(runs[i].c.what);
            const std::string out = dir + "/OUT/" + std::to_string(i);
            EXPECT_EQ(read_file(out + ".TXT"), with_crlf(banner + runs[i].c.expected));
            EXPECT_EQ(read_file(out + ".LVL"), "1\r\n") << "errorlevel not 1";
        }
    }

    // A row and the folder below C:\ that it runs from.
    struct run {
        e2e_case c;
        std::string folder;
    };
    static inline std::vector<run> runs;
    // The first of the runs are the shared table's.
    static inline size_t shared_runs;
};

TEST_F(Dos, SharedCases)
{
    expect_runs(0, shared_runs);
}

TEST_F(Dos, WhatOnlyDosHas)
{
    expect_runs(shared_runs, runs.size());
}

}  // namespace
