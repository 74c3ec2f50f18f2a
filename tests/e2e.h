// End-to-end cases: the built program, run with a command line in a folder of
// fixture files, must print exactly the expected text and exit with status 1.
// One table serves every target; each row says where it applies.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e_paths.h"

enum target : unsigned {
    posix = 1,
    dos = 2,
    windows = 4,
    // Every command-line program; the web page is apart.
    programs = posix | dos | windows,
    // The web page, for the rows that name one fixture and need no typed path.
    web = 8,
};

struct e2e_case {
    const char *what;
    std::vector<std::string> args;
    std::string expected;   // all output after the banner, with LF line ends
    unsigned targets;
};

// The texts a run ends with, after the banner.
std::string not_found(const std::string &path);
std::string no_sign(const std::string &found);
// The information line, then the verdict for a release label.
std::string verdict(const std::string &info_line, const std::string &label);
extern const std::string doom19;    // the label of 709905 bytes
extern const std::string unknown;   // the label of any unlisted size

// The rows of the table that apply to one target.
std::vector<e2e_case> cases_for(target t);

// Fills dir with the files the shared cases name. Their names are in upper
// case, and 8.3 where DOS sees them, so that the name a DOS search stores
// is the one typed.
void make_fixtures(const std::string &dir);

// A folder; throws when it cannot be made.
void make_dir(const std::string &path);

// A file that begins with bytes and is extended, sparsely, to size bytes.
void make_file(const std::string &path, const std::string &bytes, unsigned long long size);

// The same below dir, at a path as DOS and Windows type it (folders
// separated by \), with the folders it needs.
void make_file_at(const std::string &dir, const std::string &dos_path, const std::string &bytes,
                  unsigned long long size);

// The banner with its line break: the start of every run's output.
extern const std::string banner;
extern const std::string usage;

std::string with_crlf(const std::string &text);

// The text, times times over.
std::string repeat(const std::string &text, size_t times);

// Standard output to a pipe, closed, full (/dev/full), or to a pipe that
// nobody reads (its reader closed first); or to a pipe with standard input
// closed, so that the first file opened gets descriptor 0; or, with the
// standard error, to /dev/null, for a program that leaves a server behind
// that would hold a pipe open.
enum class output { piped, closed, full, unread, input_closed, discarded };

struct result {
    std::string out;
    int status;   // the exit status, or -1 when a signal ended the program
};

// Runs argv (looked up on PATH) in dir and collects what it writes to
// standard output, or gives it a closed or a full one.
result run_program(const std::string &dir, std::vector<std::string> argv,
                   output how = output::piped);

// Runs a probe of lookup_probe's kind (argv, in dir): once it has said that
// it found its path, calls between(), which changes the file, and then lets
// it open what it found. Gives all it wrote.
std::string run_probe(const std::string &dir, std::vector<std::string> argv,
                      const std::function<void()> &between);

// Runs the probe (argv, in dir, on RACE.EXE) once for each change that a
// test makes to a file of 709,905 bytes that begins with MZ between the
// probe's look-up and its open, and expects the open to reach it only where
// it is the very file that was looked up and sized.
void expect_file_changes(const std::string &dir, const std::vector<std::string> &argv, target t);

// The names of those tools that are not on PATH, separated by blanks.
std::string missing_tools(const std::vector<std::string> &tools);

// The program a suite runs: the one this build made, or another copy named in
// the environment variable (a download being checked, say).
std::string program_under_test(const char *variable, const char *built);

// Runs a suite's set-up and gives what went wrong, or nothing. GoogleTest
// reports a set-up that throws as one failure of the whole suite, apart from
// its tests, which would then run on what the set-up left half made; so each
// test fails instead, saying what went wrong (require_tools).
std::string set_up_suite(void (*prepare)());

// For a test's SetUp: where tools are missing, skips the test, visibly; in
// CI, where nothing may be skipped, fails it. With the tools there, fails it
// when the suite's set-up went wrong.
void require_tools(const std::string &missing, const std::string &set_up_error = "");

// The exit status that tells CTest a suite was skipped.
constexpr int skipped = 77;

// Runs argv (looked up on PATH) in dir, its output discarded; throws when
// it fails.
void run_checked(const std::vector<std::string> &argv, const std::string &dir = "/");

// The text as one word of a shell's command line, whatever it holds, for a
// tool that takes a command as one string (tmux).
std::string quoted(const std::string &text);

std::string read_file(const std::string &path);

// A fresh temporary folder, readable by everyone.
std::string make_scratch_dir();

// A scratch folder that goes with its holder, whatever went wrong.
struct scratch_dir {
    scratch_dir();
    ~scratch_dir();
    scratch_dir(const scratch_dir &) = delete;
    scratch_dir &operator=(const scratch_dir &) = delete;
    const std::string path;
};

// TMPDIR, or /tmp when it is unset or empty.
std::string temporary_folder();

// The base of a suite that runs its program in an emulator, set up once for
// all its tests, in a scratch folder of its own, where the tools it needs
// are there. Suite gives its tools, prepare() and stop(), which ends the
// emulator before its folder goes.
template <class Suite>
class emulator_suite : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        missing = missing_tools(Suite::tools);
        if (missing.empty())
            set_up_error = set_up_suite([] {
                dir = make_scratch_dir();
                Suite::prepare();
            });
    }
    static void TearDownTestSuite()
    {
        if (dir.empty())
            return;
        Suite::stop();
        std::filesystem::remove_all(dir);
    }
    void SetUp() override { require_tools(missing, set_up_error); }

    static inline std::string missing, set_up_error, dir;
};
