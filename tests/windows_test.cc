// End-to-end tests of balvinor.exe under Wine: the shared table, then what
// only Windows has (case-blind names, hidden and system files, wildcards,
// both slashes, its path limit).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/xattr.h>

#include "e2e.h"

namespace {

class Windows : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        missing = missing_tools({"wine", "wineserver"});
        if (!missing.empty())
            return;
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
        for (const char *name : {"HIDDEN.EXE", "SYSTEM.EXE", ".DOT.EXE"})
            make_file(dir + "/" + name, "MZ", 709905);
        // Wine keeps DOS attributes in this extended attribute.
        set_attributes("HIDDEN.EXE", "0x2");
        set_attributes("SYSTEM.EXE", "0x4");
    }

    static void set_attributes(const std::string &name, const std::string &bits)
    {
        std::string path = dir + "/" + name;
        ASSERT_EQ(setxattr(path.c_str(), "user.DOSATTRIB", bits.data(), bits.size(), 0), 0)
            << "the file system does not keep user extended attributes";
    }

    static void TearDownTestSuite()
    {
        if (!missing.empty())
            return;
        shell("wineserver -k");
        shell("rm -rf '" + dir + "'");
    }

    void SetUp() override { require_tools(missing); }

    static void expect_runs(const std::vector<e2e_case> &cases)
    {
        for (const e2e_case &c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<std::string> argv = {"wine", BALVINOR_EXE};
            argv.insert(argv.end(), c.args.begin(), c.args.end());
            result r = run_program(dir, argv);
            EXPECT_EQ(r.out, with_crlf(banner + c.expected));
            EXPECT_EQ(r.status, 1);
        }
    }

    static std::string missing, dir;
};
std::string Windows::missing, Windows::dir;

TEST_F(Windows, SharedCases)
{
    expect_runs(cases_for(windows));
}

TEST_F(Windows, WhatOnlyWindowsHas)
{
    const std::string path259 = std::string(255, 'w') + ".EXE";
    const std::string path260 = std::string(256, 'w') + ".EXE";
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
        {"a wildcard is found but not opened", {"DOO?.EXE"},
         "\n*** Balvinor: cannot open input file.", windows},
        {"a name typed in other case, not ASCII", {"caf\xc3\xa9.exe"},
         verdict("CAF\xc3\x89.EXE (caf\xc3\xa9.exe)   709905 bytes (id: MZ)", doom19), windows},
        {"the longest path is taken whole", {path259},
         not_found(path259), windows},
        {"a longer one is refused", {path260},
         "\n*** Balvinor: path longer than 259 characters.", windows},
    });
}

}  // namespace
