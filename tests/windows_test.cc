// End-to-end tests of balvinor.exe, 64-bit or 32-bit, under Wine: the shared
// table, then what only Windows has (case-blind names, hidden and system
// files, wildcards, both slashes, its path limit, the console window).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "e2e.h"

namespace {

const std::string exe = program_under_test("BALVINOR_EXE", BALVINOR_EXE);
// The helpers built beside the program: lookup_probe.exe and launch.exe.
const std::string probes = program_under_test(
    "BALVINOR_WINDOWS_PROBES", std::filesystem::path(exe).parent_path().c_str());
// The Wine loader of the program's machine, which runs its probes too.
const std::string loader = program_under_test("BALVINOR_WINE", BALVINOR_WINE);

// Debian 13's Wine (10.0) crashes whenever TMPDIR is set, to any folder:
// its server and its loader start without it, and so keep their files in
// /tmp, while the suites' own scratch folders follow TMPDIR.
std::vector<std::string> without_tmpdir(std::vector<std::string> argv)
{
    argv.insert(argv.begin(), {"env", "-u", "TMPDIR"});
    return argv;
}

// Debian's loader has no preloader: it reserves Windows' fixed addresses
// only once it runs, and with address space randomisation about one start in
// ten thousand finds its heap over them ("failed to map the shared user
// data") and ends, silent, before the program runs. Every Windows program
// is started so: through a loader, without randomisation.
std::vector<std::string> wine(std::vector<std::string> argv)
{
    argv.insert(argv.begin(), {"setarch", "-R", loader});
    return without_tmpdir(argv);
}

// A console window: a tmux terminal on a server of its own, running one
// command in dir, its output and input redirected as a shell's redirection
// says. The command's exit status goes to a file, and tmux's
// channel "ended" is signalled when it has ended, so that every wait waits
// for what it needs to see.
class terminal {
public:
    terminal(const std::string &dir, const std::vector<std::string> &argv,
             const std::string &redirection = "")
        : socket("balvinor-test-" + std::to_string(getpid()) + "-" + std::to_string(++count)),
          status(dir + "/" + socket + ".status")
    {
        std::string command;
        for (const std::string &word : argv)
            command += quoted(word) + " ";
        const std::string script = dir + "/" + socket + ".sh";
        std::ofstream(script) << "cd " << quoted(dir) << " && " << command << redirection
                              << "\necho $? > "
                              << quoted(status) << "\ntmux -L " << socket
                              << " wait-for -S ended\nsleep 600\n";
        // Wide enough for the longest line, unwrapped.
        run_checked({"tmux", "-L", socket, "new-session", "-d", "-s", "run", "-x", "1200", "-y",
                     "30", "sh " + quoted(script)});
    }
    ~terminal() { run_program("/", {"tmux", "-L", socket, "kill-server"}, output::discarded); }

    // What the window shows, less the blank lines below the text.
    std::string screen() const
    {
        std::string text =
            run_program("/", {"tmux", "-L", socket, "capture-pane", "-p", "-t", "run"}).out;
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

    // Waits until the window shows text; false when it has not after a minute.
    bool shows(const std::string &text) const
    {
        for (int tries = 0; tries < 600; ++tries) {
            if (screen().find(text) != std::string::npos)
                return true;
            usleep(100000);
        }
        return false;
    }

    bool running() const { return read_file(status).empty(); }
    void press_key() const { run_checked({"tmux", "-L", socket, "send-keys", "-t", "run", "x"}); }

    // Waits until the command has ended, a minute at most; gives its status.
    int wait_end() const
    {
        if (run_program("/", {"timeout", "60", "tmux", "-L", socket, "wait-for", "ended"}).status != 0)
            return -1;
        return std::stoi(read_file(status));
    }

private:
    static inline int count = 0;
    std::string socket, status;
};

class Windows : public emulator_suite<Windows> {
public:
    static inline const std::vector<std::string> tools = {"wine", "wineserver", "setarch", "tmux",
                                                          "timeout"};

    static void prepare()
    {
        // A prefix of the suite's own, so that suites run side by side;
        // without a UTF-8 locale Wine mangles non-ASCII arguments.
        setenv("WINEPREFIX", (dir + "/prefix").c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("WINEDLLOVERRIDES", "winedbg.exe=d", 1);
        // Asked for a console's window, Debian 13's Wine looks for a Wayland
        // display, and without a runtime folder the Wayland library says so
        // on the console.
        make_dir(dir + "/run");
        chmod((dir + "/run").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (dir + "/run").c_str(), 1);
        // With the server and its services up first, a run takes a blink
        // instead of waiting for them to let go of its output.
        make_dir(dir + "/prefix");
        run_checked(without_tmpdir({"wineserver", "-p"}));
        run_checked(wine({"wineboot"}), dir);
        // Drive A:, the first letter there is, is the fixtures' folder.
        if (symlink(dir.c_str(), (dir + "/prefix/dosdevices/a:").c_str()) != 0)
            throw std::runtime_error("cannot make drive A:");

        make_fixtures(dir);
        // Drive C:, for paths short and in the device namespace, and a
        // link and a FIFO that the search there sees as files, as it sees
        // Linux's devices on drive Z:.
        const std::string drive_c = dir + "/prefix/drive_c";
        make_file_at(drive_c, "T\\D.EXE", "MZ", 709905);
        if (symlink("/dev/zero", (drive_c + "/T/ZERO.EXE").c_str()) != 0 ||
            mkfifo((drive_c + "/T/FIFO.EXE").c_str(), 0644) != 0)
            throw std::runtime_error("cannot make the link and the FIFO in drive C:");
        // Names of devices, found through a wildcard.
        make_file_at(dir, "DEV\\NUL.TXT", "MZ", 709905);
        make_file(dir + "/DEV/AUX", "MZ", 709905);
        make_file(dir + "/COM1.EXE", "MZ", 709905);
        // A file whose path takes the longest that fits: 259 units.
        make_file_at(dir, path259, "MZ", 709905);
        // Named with what a lone surrogate would become if it were replaced.
        make_file(dir + "/A\xef\xbf\xbd.EXE", "MZ", 931829);
        // Where cmd can start it by a relative name.
        make_dir(dir + "/PROGRAM");
        std::filesystem::copy_file(exe, dir + "/PROGRAM/balvinor.exe");
        // A name outside the code page, typed where only DOOM.EXE is: with
        // the code page's "?" in its place it would match.
        make_dir(dir + "/GREEK");
        make_file(dir + "/GREEK/DOOM.EXE", "MZ", 709905);
        make_dir(dir + "/WILD");
        for (const char *name : {"HIDDEN.EXE", "SYSTEM.EXE", ".DOT.EXE", "WILD/A1.EXE"})
            make_file(dir + "/" + name, "MZ", 709905);
        // A wildcard beside a hidden file and beside a directory.
        make_file(dir + "/WILD/A2.EXE", "ZM", 709905);
        make_dir(dir + "/WILD/B1.EXE");
        make_file(dir + "/WILD/B2.EXE", "MZ", 2);
        // Wine keeps DOS attributes in this extended attribute.
        set_attributes("HIDDEN.EXE", "0x2");
        set_attributes("SYSTEM.EXE", "0x4");
        set_attributes("WILD/A1.EXE", "0x2");
        // Paths whose characters take two bytes in UTF-8.
        make_file_at(dir, accented135, "MZ", 709905);
        for (const std::string &path : console_paths)
            make_file_at(dir, path, "MZ", 709905);
        // A wildcard in a folder of 252 three-byte characters, 752 bytes.
        make_file_at(dir, han252 + "\\A.EXE", "MZ", 709905);
        // Two ordinary files that one wildcard matches: the first decides.
        make_file_at(dir, "TWO\\A.EXE", "MZ", 709905);
        make_file_at(dir, "TWO\\B.EXE", "ZM", 709905);
        // Stored names that a path cannot name again: Windows trims a last
        // component's trailing dots and blanks, and splits a name from
        // Linux at its backslash. Each stands beside the file it would name,
        // of another sign, or alone. (A "?" that ends a wildcard matches no
        // character in Wine 10, one in Wine 8: "B.EXE ?" matches the name
        // with two blanks alone in both.)
        make_file_at(dir, "TWIN\\A.EXE", "MZ", 709905);
        make_file(dir + "/TWIN/A.EXE.", "XY", 709905);
        make_file_at(dir, "TWIN\\B.EXE", "MZ", 709905);
        make_file(dir + "/TWIN/B.EXE  ", "XY", 709905);
        make_file_at(dir, "LONE\\C.EXE.", "MZ", 709905);
        make_file_at(dir, "LONE\\TR.EXE.", "MZ", 709905);
        make_file_at(dir, "SEP\\WEIRD\\B.EXE", "MZ", 709905);
        make_file(dir + "/SEP/WEIRD\\B.EXE", "XY", 709905);
        // A match that makes the found path longer than the longest typed.
        make_file_at(dir, folder200 + "\\" + name100, "MZ", 709905);
    }

    static void set_attributes(const std::string &name, const std::string &bits)
    {
        std::string path = dir + "/" + name;
        if (setxattr(path.c_str(), "user.DOSATTRIB", bits.data(), bits.size(), 0) != 0)
            throw std::runtime_error("the file system does not keep user extended attributes");
    }

    static void stop()
    {
        // The server may be gone already; it must be gone before its prefix.
        run_program("/", without_tmpdir({"wineserver", "-k"}), output::discarded);
        if (run_program("/", without_tmpdir({"wineserver", "-w"}), output::discarded).status != 0)
            ADD_FAILURE() << "wineserver -w";
        // Debian's server keeps its socket in a folder of its own in /tmp,
        // named in the prefix, and leaves it there.
        const std::string server = read_file(dir + "/prefix/wineserver");
        if (server.rfind("wine-", 0) == 0 && server.find('/') == std::string::npos)
            std::filesystem::remove_all("/tmp/" + server);
    }

protected:
    static void expect_runs(const std::vector<e2e_case> &cases)
    {
        for (const e2e_case &c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<std::string> argv = {exe};
            argv.insert(argv.end(), c.args.begin(), c.args.end());
            result r = run_program(dir, wine(argv));
            EXPECT_EQ(r.out, with_crlf(banner + c.expected));
            EXPECT_EQ(r.status, 1);
        }
    }

    static std::string accented135;
    static const std::string console_paths[3], han252, path259, folder200, name100;
};
const std::string han = "\xe6\xbc\xa2";
// Names outside ASCII, in Latin-1 and outside it (Greek); and a path of 257
// CJK characters, whose information line takes 1,039 bytes. (Wine's console
// keeps one UTF-16 unit a cell and shows each half of a pair as U+FFFD, so a
// name beyond U+FFFF cannot show right in it.)
const std::string Windows::console_paths[3] = {
    "D\xc3\x96\xc3\x96M.EXE", "\xce\x94\xce\x9f\xce\x9f\xce\x9c.EXE",
    repeat(han, 84) + "\\" + repeat(han, 84) + "\\" + repeat(han, 83) + ".EXE"};
// No folder's name may take more than 255 bytes here.
const std::string Windows::han252 =
    repeat(han, 84) + "\\" + repeat(han, 84) + "\\" + repeat(han, 82);
const std::string Windows::folder200 = std::string(200, 'F');
const std::string Windows::name100 = std::string(96, 'N') + ".EXE";
// Two folders' worth, as no name of one folder may take more than 255 bytes.
const std::string Windows::path259 = std::string(127, 'w') + "\\" + std::string(127, 'w') + ".EXE";
// A folder of 60 e-acutes, then a name of 70 and ".EXE": 135 characters, 265 bytes.
std::string Windows::accented135 =
    repeat("\xc3\xa9", 60) + "\\" + repeat("\xc3\xa9", 70) + ".EXE";

TEST_F(Windows, SharedCases)
{
    expect_runs(cases_for(windows));
}

TEST_F(Windows, WhatOnlyWindowsHas)
{
    const std::string path260 = std::string(256, 'w') + ".EXE";
    // The limit counts characters: 259 that take three bytes each still fit.
    const std::string wide259 = repeat("\xe6\xbc\xa2", 259);
    const std::string cannot_open = "\n*** Balvinor: cannot open input file.";
    const std::string short_doom = verdict("D.EXE (C:\\T\\D.EXE)   709905 bytes (id: MZ)", doom19);
    const std::string accented260 = repeat("\xc3\xa9", 256) + ".EXE";
    // A character beyond U+FFFF takes two units of the limit.
    const std::string smiley259 = std::string(253, 's') + "\xf0\x9f\x98\x80.EXE";
    const std::string smiley260 = std::string(254, 's') + "\xf0\x9f\x98\x80.EXE";
    const std::string greek_doom = "GREEK\\" + console_paths[1];
    // The fixtures' folder in the device namespace on the first drive and
    // the last: A:, and Z:, Linux's root.
    std::string fixtures_on_z = "\\\\.\\Z:" + dir + "\\DOOM.EXE";
    std::replace(fixtures_on_z.begin(), fixtures_on_z.end(), '/', '\\');
    const std::string fixtures_on_a = "\\\\.\\A:\\DOOM.EXE";
    expect_runs({
        {"a forward slash", {"GAMES/DOOM2.EXE"},
         verdict("DOOM2.EXE (GAMES/DOOM2.EXE)   709905 bytes (id: MZ)", doom19), windows},
        {"a directory typed with its slash", {"GAMES\\"},
         not_found("GAMES\\"), windows},
        {"a hidden file", {"HIDDEN.EXE"}, not_found("HIDDEN.EXE"), windows},
        {"a system file", {"SYSTEM.EXE"}, not_found("SYSTEM.EXE"), windows},
        {"a name that begins with a dot is hidden", {".DOT.EXE"},
         not_found(".DOT.EXE"), windows},
        {"a wildcard that matches only hidden files", {"HID*.EXE"},
         not_found("HID*.EXE"), windows},
        {"a wildcard reads its match, not a hidden file beside it", {"WILD\\A?.EXE"},
         no_sign("ZM"), windows},
        {"of two ordinary files a wildcard matches, the first is read", {"TWO\\?.EXE"},
         verdict("A.EXE (TWO\\?.EXE)   709905 bytes (id: MZ)", doom19), windows},
        {"a wildcard whose match makes a found path of 301 units", {folder200 + "\\*.EXE"},
         verdict(name100 + " (" + folder200 + "\\*.EXE)   709905 bytes (id: MZ)", doom19),
         windows},
        {"a wildcard passes over a directory beside its match", {"WILD\\B?.EXE"},
         verdict("B2.EXE (WILD\\B?.EXE)        2 bytes (id: MZ)", unknown), windows},
        // Devices look like empty files to the search; a serial port would be
        // read for ever.
        {"a device name with an extension", {"nul.txt"}, not_found("nul.txt"), windows},
        {"the console's input", {"CONIN$"}, not_found("CONIN$"), windows},
        {"the console's output", {"CONOUT$"}, not_found("CONOUT$"), windows},
        {"a wildcard that finds a device's name with an extension", {"DEV\\NU*.TXT"},
         not_found("DEV\\NU*.TXT"), windows},
        {"a wildcard that finds a device's name", {"COM?.EXE"}, not_found("COM?.EXE"), windows},
        {"a wildcard that finds a device's very name", {"DEV\\AU?"}, not_found("DEV\\AU?"),
         windows},
        // A found name that the path made of it would not name again is
        // passed over; after \\?\ a path opens the name as stored.
        {"a name with trailing blanks, beside the name without", {"TWIN\\B.EXE ?"},
         not_found("TWIN\\B.EXE ?"), windows},
        {"a wildcard passes over a name with a trailing dot", {"TWIN\\A*"},
         verdict("A.EXE (TWIN\\A*)   709905 bytes (id: MZ)", doom19), windows},
        {"a name with a trailing dot, alone", {"LONE\\C.EXE?"}, not_found("LONE\\C.EXE?"),
         windows},
        {"a name with a trailing dot, before \\.", {"LONE\\TR.EXE?\\."},
         not_found("LONE\\TR.EXE?\\."), windows},
        {"a name holding a backslash, beside the folder it would name", {"SEP\\W*"},
         not_found("SEP\\W*"), windows},
        {"a name with trailing blanks, after \\\\?\\", {"\\\\?\\A:\\TWIN\\B.EXE ?"},
         no_sign("XY"), windows},
        {"a name with a trailing dot, alone, after \\\\?\\", {"\\\\?\\A:\\LONE\\C.EXE?"},
         verdict("C.EXE. (\\\\?\\A:\\LONE\\C.EXE?)   709905 bytes (id: MZ)", doom19), windows},
        {"a name holding a backslash, after \\\\?\\", {"\\\\?\\A:\\SEP\\W*"},
         not_found("\\\\?\\A:\\SEP\\W*"), windows},
        // A file's full path is as short as a device's.
        {"a short full path", {"C:\\T\\D.EXE"}, short_doom, windows},
        {"a full path and \\.", {"C:\\T\\D.EXE\\."},
         verdict("D.EXE (C:\\T\\D.EXE\\.)   709905 bytes (id: MZ)", doom19), windows},
        // The device namespace also names a drive's files, at any length.
        {"a drive's file in the device namespace", {"\\\\.\\C:\\T\\D.EXE"},
         verdict("D.EXE (\\\\.\\C:\\T\\D.EXE)   709905 bytes (id: MZ)", doom19), windows},
        {"the same with forward slashes", {"//./C:/T/D.EXE"},
         verdict("D.EXE (//./C:/T/D.EXE)   709905 bytes (id: MZ)", doom19), windows},
        {"a wildcard in the device namespace", {"\\\\.\\C:\\T\\D*.EXE"},
         verdict("D.EXE (\\\\.\\C:\\T\\D*.EXE)   709905 bytes (id: MZ)", doom19), windows},
        {"a file of drive A: in the device namespace", {fixtures_on_a},
         verdict("DOOM.EXE (" + fixtures_on_a + ")   709905 bytes (id: MZ)", doom19), windows},
        {"a file of drive Z: in the device namespace", {fixtures_on_z},
         verdict("DOOM.EXE (" + fixtures_on_z + ")   709905 bytes (id: MZ)", doom19), windows},
        {"the device NUL by its own path", {"\\\\.\\NUL"}, not_found("\\\\.\\NUL"), windows},
        {"a serial port by its own path", {"\\\\.\\COM1"}, not_found("\\\\.\\COM1"),
         windows},
        {"a disk", {"\\\\.\\PhysicalDrive0"}, not_found("\\\\.\\PhysicalDrive0"), windows},
        {"a drive itself", {"\\\\.\\C:"}, not_found("\\\\.\\C:"), windows},
        {"a named pipe", {"\\\\.\\pipe\\x"}, not_found("\\\\.\\pipe\\x"), windows},
        // What the search sees as a file but is none is closed unread.
        {"Linux's /dev/zero", {"Z:\\dev\\zero"}, cannot_open, windows},
        {"Linux's /dev/null", {"Z:\\dev\\null"}, cannot_open, windows},
        {"Linux's /dev/urandom", {"Z:\\dev\\urandom"}, cannot_open, windows},
        {"a link to /dev/zero", {"C:\\T\\ZERO.EXE"}, cannot_open, windows},
        {"a FIFO", {"C:\\T\\FIFO.EXE"}, cannot_open, windows},
        {"a wildcard in a folder of 752 bytes", {han252 + "\\*.EXE"},
         verdict("A.EXE (" + han252 + "\\*.EXE)   709905 bytes (id: MZ)", doom19), windows},
        {"a name outside the code page is no wildcard", {greek_doom},
         not_found(greek_doom), windows},
        {"a name typed in other case, not ASCII", {"caf\xc3\xa9.exe"},
         verdict("CAF\xc3\x89.EXE (caf\xc3\xa9.exe)   709905 bytes (id: MZ)", doom19), windows},
        {"the longest path is taken whole", {path259},
         verdict(std::string(127, 'w') + ".EXE (" + path259 + ")   709905 bytes (id: MZ)", doom19),
         windows},
        {"a longer one is refused", {path260},
         "\n*** Balvinor: path longer than 259 UTF-16 units.", windows},
        {"a path of two-byte characters is measured in characters", {accented135},
         verdict(repeat("\xc3\xa9", 70) + ".EXE (" + accented135 + ")   709905 bytes (id: MZ)",
                 doom19), windows},
        {"the longest path of three-byte characters is taken whole", {wide259},
         not_found(wide259), windows},
        {"a longer path of two-byte characters is refused", {accented260},
         "\n*** Balvinor: path longer than 259 UTF-16 units.", windows},
        {"the longest path with a character beyond U+FFFF is taken whole", {smiley259},
         not_found(smiley259), windows},
        {"a longer one is refused", {smiley260},
         "\n*** Balvinor: path longer than 259 UTF-16 units.", windows},
    });
}

// The probe looks a file up and opens it, with the test's change between.
TEST_F(Windows, FileChangedBetweenLookUpAndOpen)
{
    const std::string probe = probes + "/lookup_probe.exe";
    expect_file_changes(dir, wine({probe}), windows);
}

// A command line in UTF-16, as hex, for launch.exe.
std::string utf16_hex(const std::string &ascii)
{
    std::string hex;
    for (char c : ascii)
        hex += "00" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
    return hex;
}

// A command line may hold what no UTF-8 text can: a lone surrogate. Such a
// path names no file, never one whose name holds U+FFFD in its place; and
// it is one unit long, as every other unit, up to the limit.
TEST_F(Windows, LoneSurrogateNamesNoOtherFile)
{
    const std::string launch = probes + "/launch.exe";
    for (size_t before : {1, 254}) {
        SCOPED_TRACE(before + 5);
        const std::string line = utf16_hex("PROGRAM\\balvinor.exe " + std::string(before, 'A')) +
                                 "d800" + utf16_hex(".EXE");
        result r = run_program(dir, wine({launch, line}));
        EXPECT_EQ(r.out, with_crlf(banner + not_found(std::string(before, 'A') + "\xed\xa0\x80.EXE")));
        EXPECT_EQ(r.status, 1);
    }
}

// A console decodes with its own code page; the program must hand it the
// names as they are. Output to a pipe keeps the program's UTF-8 bytes.
// Started from cmd, the program shares cmd's console and ends by itself.
TEST_F(Windows, NamesShowRightInAConsole)
{
    for (const std::string &path : console_paths) {
        SCOPED_TRACE(path);
        const std::string name = path.substr(path.rfind('\\') + 1);
        const std::string expected =
            verdict(name + " (" + path + ")   709905 bytes (id: MZ)", doom19);
        expect_runs({{"piped", {path}, expected, windows}});
        terminal window(dir, wine({"cmd", "/c", "PROGRAM\\balvinor.exe", path}));
        EXPECT_EQ(window.wait_end(), 1);
        EXPECT_EQ(window.screen(), banner + expected);
    }
}

// Started from Explorer, the program is alone in a window that closes when
// it ends, so it waits for a key; wherever its window outlives it, it does
// not.
TEST_F(Windows, WaitsForAKeyOnlyWhenAloneInItsConsole)
{
    const std::string doom =
        banner + verdict("DOOM.EXE (DOOM.EXE)   709905 bytes (id: MZ)", doom19);
    const std::string prompt = "\n\nPress any key to close this window.";

    const std::vector<std::string> program = wine({"PROGRAM/balvinor.exe", "DOOM.EXE"});
    terminal alone(dir, program);
    ASSERT_TRUE(alone.shows(prompt.substr(2))) << alone.screen();
    EXPECT_EQ(alone.screen(), doom + prompt);
    EXPECT_TRUE(alone.running());
    alone.press_key();
    EXPECT_EQ(alone.wait_end(), 1);

    terminal from_cmd(dir, wine({"cmd", "/c", "PROGRAM\\balvinor.exe", "DOOM.EXE"}));
    EXPECT_EQ(from_cmd.wait_end(), 1);
    EXPECT_EQ(from_cmd.screen(), doom);

    terminal redirected(dir, program, "> DOOM.OUT");
    EXPECT_EQ(redirected.wait_end(), 1);
    EXPECT_EQ(redirected.screen(), "");
    EXPECT_EQ(read_file(dir + "/DOOM.OUT"), with_crlf(doom));

    terminal no_keyboard(dir, program, "< /dev/null");
    EXPECT_EQ(no_keyboard.wait_end(), 1);
    EXPECT_EQ(no_keyboard.screen(), doom);

    // Alone in a console that has no window, as a scheduler or a service
    // starts it, where nobody could press a key (124: still waiting).
    const std::string launch = probes + "/launch.exe";
    for (const std::string args : {"DOOM.EXE", "--help"}) {
        SCOPED_TRACE(args);
        result hidden = run_program(
            dir, wine({launch, "--hidden", utf16_hex("PROGRAM\\balvinor.exe " + args)}));
        EXPECT_EQ(hidden.status, 1);
    }
}

}  // namespace
