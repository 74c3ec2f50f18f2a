// End-to-end tests of balvinor.exe under Wine: the shared table, then what
// only Windows has (case-blind names, hidden and system files, wildcards,
// both slashes, its path limit).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <sys/xattr.h>

#include <stdexcept>

#include "e2e.h"

namespace {

const std::string exe = program_under_test("BALVINOR_EXE", BALVINOR_EXE);

class Windows : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        missing = missing_tools({"wine", "wineserver", "tmux"});
        if (missing.empty())
            set_up_error = set_up_suite(prepare);
    }

    static void prepare()
    {
        // A private prefix; without a UTF-8 locale Wine mangles non-ASCII
        // arguments.
        setenv("WINEPREFIX", BALVINOR_WINEPREFIX, 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("WINEDLLOVERRIDES", "winedbg.exe=d", 1);
        // With the server and its services up first, a run takes a blink
        // instead of waiting for them to let go of its output.
        shell("mkdir -p \"$WINEPREFIX\" && wineserver -p >/dev/null 2>&1 &&"
              " wine wineboot >/dev/null 2>&1");

        dir = make_scratch_dir();
        make_fixtures(dir);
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
        make_dir(dir + "/" + accented135.substr(0, accented135.find('/')));
        make_file(dir + "/" + accented135, "MZ", 709905);
        for (const std::string &name : console_names)
            make_file(dir + "/" + name, "MZ", 709905);
    }

    static std::string repeat(const std::string &text, size_t times)
    {
        std::string out;
        while (times-- > 0)
            out += text;
        return out;
    }

    static void set_attributes(const std::string &name, const std::string &bits)
    {
        std::string path = dir + "/" + name;
        if (setxattr(path.c_str(), "user.DOSATTRIB", bits.data(), bits.size(), 0) != 0)
            throw std::runtime_error("the file system does not keep user extended attributes");
    }

    static void TearDownTestSuite()
    {
        if (!missing.empty())
            return;
        shell("wineserver -k");
        shell("rm -rf '" + dir + "'");
    }

    void SetUp() override { require_tools(missing, set_up_error); }

    static void expect_runs(const std::vector<e2e_case> &cases)
    {
        for (const e2e_case &c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<std::string> argv = {"wine", exe};
            argv.insert(argv.end(), c.args.begin(), c.args.end());
            result r = run_program(dir, argv);
            EXPECT_EQ(r.out, with_crlf(banner + c.expected));
            EXPECT_EQ(r.status, 1);
        }
    }

    // What a console window shows once the program has run in it with arg:
    // a tmux terminal, on a server of the test's own, read back as text.
    static std::string console_screen(const std::string &arg)
    {
        const std::string socket = "balvinor-test-" + std::to_string(getpid());
        shell("tmux -L " + socket + " new-session -d -s run -x 120 -y 20 \"cd '" + dir +
              "' && wine '" + exe + "' '" + arg + "'; sleep 60\"");
        std::string screen;
        for (int tries = 0; tries < 200; ++tries) {
            screen = run_program(dir, {"tmux", "-L", socket, "capture-pane", "-p", "-t", "run"}).out;
            if (screen.find(" executable.") != std::string::npos)
                break;
            usleep(100000);
        }
        shell("tmux -L " + socket + " kill-server");
        while (!screen.empty() && screen.back() == '\n')
            screen.pop_back();
        return screen;
    }

    static std::string missing, set_up_error, dir, accented135;
    static const std::string console_names[2];
};
// Names outside ASCII, in Latin-1 and outside it (Greek).
const std::string Windows::console_names[2] = {"D\xc3\x96\xc3\x96M.EXE",
                                               "\xce\x94\xce\x9f\xce\x9f\xce\x9c.EXE"};
std::string Windows::missing, Windows::set_up_error, Windows::dir;
// A folder of 60 e-acutes, then a name of 70 and ".EXE": 135 characters, 265 bytes.
std::string Windows::accented135 =
    Windows::repeat("\xc3\xa9", 60) + "/" + Windows::repeat("\xc3\xa9", 70) + ".EXE";

TEST_F(Windows, SharedCases)
{
    expect_runs(cases_for(windows));
}

TEST_F(Windows, WhatOnlyWindowsHas)
{
    const std::string path259 = std::string(255, 'w') + ".EXE";
    const std::string path260 = std::string(256, 'w') + ".EXE";
    // The limit counts characters: 259 that take three bytes each still fit.
    const std::string wide259 = repeat("\xe6\xbc\xa2", 255) + ".EXE";
    const std::string accented260 = repeat("\xc3\xa9", 256) + ".EXE";
    std::string accented_dos = accented135;
    accented_dos[accented_dos.find('/')] = '\\';
    expect_runs({
        {"a name typed in other case shows the stored name", {"doom.exe"},
         verdict("DOOM.EXE (doom.exe)   709905 bytes (id: MZ)", doom19), windows},
        {"a back slash", {"GAMES\\DOOM2.EXE"},
         verdict("DOOM2.EXE (GAMES\\DOOM2.EXE)   709905 bytes (id: MZ)", doom19), windows},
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
        {"a wildcard opens its match", {"DOO?.EXE"},
         verdict("DOOM.EXE (DOO?.EXE)   709905 bytes (id: MZ)", doom19), windows},
        {"a wildcard in a subfolder", {"GAMES\\D*.EXE"},
         verdict("DOOM2.EXE (GAMES\\D*.EXE)   709905 bytes (id: MZ)", doom19), windows},
        {"a wildcard reads its match, not a hidden file beside it", {"WILD\\A?.EXE"},
         no_sign("ZM"), windows},
        {"a wildcard passes over a directory beside its match", {"WILD\\B?.EXE"},
         verdict("B2.EXE (WILD\\B?.EXE)        2 bytes (id: MZ)", unknown), windows},
        // Devices look like empty files to the search; COM1 would be read for ever.
        {"the device NUL", {"NUL"}, not_found("NUL"), windows},
        {"the device CON", {"CON"}, not_found("CON"), windows},
        {"the device COM1", {"COM1"}, not_found("COM1"), windows},
        {"a device in a full path", {"C:\\NUL"}, not_found("C:\\NUL"), windows},
        {"a device name with an extension", {"nul.txt"}, not_found("nul.txt"), windows},
        {"a name typed in other case, not ASCII", {"caf\xc3\xa9.exe"},
         verdict("CAF\xc3\x89.EXE (caf\xc3\xa9.exe)   709905 bytes (id: MZ)", doom19), windows},
        {"the longest path is taken whole", {path259},
         not_found(path259), windows},
        {"a longer one is refused", {path260},
         "\n*** Balvinor: path longer than 259 characters.", windows},
        {"a path of two-byte characters is measured in characters", {accented_dos},
         verdict(repeat("\xc3\xa9", 70) + ".EXE (" + accented_dos + ")   709905 bytes (id: MZ)",
                 doom19), windows},
        {"the longest path of three-byte characters is taken whole", {wide259},
         not_found(wide259), windows},
        {"a longer path of two-byte characters is refused", {accented260},
         "\n*** Balvinor: path longer than 259 characters.", windows},
    });
}

// A console decodes with its own code page; the program must hand it the
// names as they are. Output to a pipe keeps the program's UTF-8 bytes.
TEST_F(Windows, NamesShowRightInAConsole)
{
    for (const std::string &name : console_names) {
        SCOPED_TRACE(name);
        const std::string expected =
            verdict(name + " (" + name + ")   709905 bytes (id: MZ)", doom19);
        expect_runs({{"piped", {name}, expected, windows}});
        EXPECT_EQ(console_screen(name), banner + expected);
    }
}

}  // namespace
