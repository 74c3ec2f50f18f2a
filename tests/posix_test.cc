// End-to-end tests of the POSIX program: the shared table, then what only a
// POSIX system has (links, FIFOs, devices, permissions, long paths, closed
// standard output).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "e2e.h"

namespace {

// The program, and the emulator that runs it where it was built for another
// machine, as words, a program and its arguments, one a line (none: the
// program runs as it is).
const std::string program = program_under_test("BALVINOR_PROGRAM", BALVINOR_BINARY);
const std::vector<std::string> emulator = [] {
    std::vector<std::string> words;
    std::string line, text = program_under_test("BALVINOR_EMULATOR", BALVINOR_EMULATOR);
    for (std::istringstream lines(text); std::getline(lines, line);)
        words.push_back(line);
    return words;
}();

// Runs the program in dir with args; as another user when the tests run as
// root, so that file permissions apply.
result run(const std::string &dir, const std::vector<std::string> &args,
           output how = output::piped, bool unprivileged = false)
{
    std::vector<std::string> argv;
    std::string binary = program;
    if (unprivileged && geteuid() == 0) {
        // The build folder may be closed to other users; the scratch folder is not.
        binary = dir + "/balvinor";
        std::filesystem::copy_file(program, binary,
                                   std::filesystem::copy_options::overwrite_existing);
        argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    argv.insert(argv.end(), emulator.begin(), emulator.end());
    argv.push_back(binary);
    argv.insert(argv.end(), args.begin(), args.end());
    return run_program(dir, argv, how);
}

class Posix : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = make_scratch_dir();
        make_fixtures(dir);
    }
    static void TearDownTestSuite()
    {
        std::filesystem::remove_all(dir);
    }
    void SetUp() override
    {
        if (!emulator.empty())
            require_tools(missing_tools({emulator.front()}));
    }
    static std::string dir;
};
std::string Posix::dir;

void expect_run(const std::string &dir, const e2e_case &c)
{
    SCOPED_TRACE(c.what);
    result r = run(dir, c.args);
    EXPECT_EQ(r.out, banner + c.expected);
    EXPECT_EQ(r.status, 1);
}

TEST_F(Posix, SharedCases)
{
    for (const e2e_case &c : cases_for(posix))
        expect_run(dir, c);
}

std::string nested_path(const std::string &dir, size_t length)
{
    // Folders of 100 characters, then a file name that makes up the rest.
    std::string path;
    while (length - path.size() > 110) {
        path += std::string(99, 'd') + "/";
        mkdir((dir + "/" + path).c_str(), 0755);
    }
    path += std::string(length - path.size() - 4, 'f') + ".EXE";
    return path;
}

TEST_F(Posix, FilesOnlyPosixHas)
{
    ASSERT_EQ(mkfifo((dir + "/FIFO.EXE").c_str(), 0644), 0);
    ASSERT_EQ(symlink("DOOM.EXE", (dir + "/LINK.EXE").c_str()), 0);
    ASSERT_EQ(symlink("GONE.EXE", (dir + "/DANGLING.EXE").c_str()), 0);
    make_file(dir + "/RO.EXE", "MZ", 709905);
    ASSERT_EQ(chmod((dir + "/RO.EXE").c_str(), 0444), 0);
    make_file(dir + "/\xff.EXE", "MZ", 2);
    std::string path300 = nested_path(dir, 300);
    make_file(dir + "/" + path300, "MZ", 709905);
    std::string info300 = path300.substr(path300.rfind('/') + 1);
    info300.append(" (").append(path300).append(")   709905 bytes (id: MZ)");

    const std::string umlauts4095 = repeat("\xc3\xbc", 2047) + "p";

    const e2e_case cases[] = {
        {"a FIFO is never opened", {"FIFO.EXE"}, not_found("FIFO.EXE"), posix},
        {"a device", {"/dev/null"}, not_found("/dev/null"), posix},
        {"a dangling link", {"DANGLING.EXE"}, not_found("DANGLING.EXE"), posix},
        {"a link shows its own name", {"LINK.EXE"},
         verdict("LINK.EXE (LINK.EXE)   709905 bytes (id: MZ)", doom19), posix},
        {"a read-only file", {"RO.EXE"},
         verdict("RO.EXE (RO.EXE)   709905 bytes (id: MZ)", doom19), posix},
        {"the name leaves the folders out", {"./GAMES/DOOM2.EXE"},
         verdict("DOOM2.EXE (./GAMES/DOOM2.EXE)   709905 bytes (id: MZ)", doom19),
         posix},
        {"a name that is not UTF-8", {"\xff.EXE"},
         verdict("\xff.EXE (\xff.EXE)        2 bytes (id: MZ)", unknown),
         posix},
        {"a 300-character path", {path300},
         verdict(info300, doom19), posix},
        {"the longest path is taken whole", {std::string(4095, 'p')},
         not_found(std::string(4095, 'p')), posix},
        {"a longer one is refused", {std::string(4096, 'p')},
         "\n*** Balvinor: path longer than 4095 bytes.", posix},
        // The limit counts bytes, which a character outside ASCII takes two of.
        {"the longest path of two-byte characters is taken whole", {umlauts4095},
         not_found(umlauts4095), posix},
        {"2,048 two-byte characters are refused", {repeat("\xc3\xbc", 2048)},
         "\n*** Balvinor: path longer than 4095 bytes.", posix},
    };
    for (const e2e_case &c : cases)
        expect_run(dir, c);
}

TEST_F(Posix, FileThatCannotBeOpened)
{
    make_file(dir + "/SECRET.EXE", "MZ", 709905);
    ASSERT_EQ(chmod((dir + "/SECRET.EXE").c_str(), 0), 0);
    result r = run(dir, {"SECRET.EXE"}, output::piped, true);
    EXPECT_EQ(r.out, banner + "\n*** Balvinor: cannot open input file.");
    EXPECT_EQ(r.status, 1);
}

TEST_F(Posix, ClosedStandardStreams)
{
    for (output how : {output::closed, output::full, output::unread}) {
        for (const char *path : {"DOOM.EXE", "NOFILE.EXE"}) {
            result r = run(dir, {path}, how);
            EXPECT_EQ(r.status, 1) << path;
        }
    }
    // Descriptor 0 is a file like any other.
    result r = run(dir, {"DOOM.EXE"}, output::input_closed);
    EXPECT_EQ(r.out, banner + verdict("DOOM.EXE (DOOM.EXE)   709905 bytes (id: MZ)", doom19));
    EXPECT_EQ(r.status, 1);
}

// The look-up and the open are two steps, which the probe takes one at a
// time, so that the test changes the file in between: a file swapped or
// resized, or something that is no file in its place, is not read.
TEST_F(Posix, FileChangedBetweenLookUpAndOpen)
{
    expect_file_changes(dir, {BALVINOR_LOOKUP_PROBE}, posix);
}

}  // namespace
