// The end-to-end table shared by the POSIX, DOS, Windows and web page runs.
#include "e2e.h"
#include "releases.h"

#include <fcntl.h>
#include <signal.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

const std::string banner =
    "Balvinor v0.02 - Versiondetector for DOOM, DOOM][, Heretic or Hexen\n"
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

const std::vector<e2e_case> table = {
    {"no argument", {}, usage, everywhere},
    {"two arguments, the first an executable", {"DOOM.EXE", "DOOM.EXE"}, usage, everywhere},
    {"three arguments", {"a", "b", "c"}, usage, everywhere},
    {"help word -?", {"-?"}, usage, everywhere},
    {"help word -h", {"-h"}, usage, everywhere},
    {"help word --help", {"--help"}, usage, everywhere},
    {"-H is a path", {"-H"}, not_found("-H"), everywhere},
    {"--HELP is a path", {"--HELP"}, not_found("--HELP"), everywhere},
    {"-help is a path", {"-help"}, not_found("-help"), everywhere},
    {"missing file", {"NOFILE.EXE"}, not_found("NOFILE.EXE"), everywhere},
    // (A DOS command line cannot hold an empty argument.)
    {"an empty argument", {""}, not_found(""), posix | windows},
    {"a directory", {"GAMES"}, not_found("GAMES"), everywhere | web},

    {"DOOM v1.9", {"DOOM.EXE"}, verdict("DOOM.EXE (DOOM.EXE)   709905 bytes (id: MZ)", doom19),
     everywhere | web},
    {"Hexen", {"HEXEN.EXE"},
     verdict("HEXEN.EXE (HEXEN.EXE)   931829 bytes (id: MZ)", " Hexen v1.0"), everywhere | web},
    {"one byte short of DOOM v1.9", {"NEAR.EXE"},
     verdict("NEAR.EXE (NEAR.EXE)   709904 bytes (id: MZ)", unknown), everywhere | web},
    {"two-byte executable fills the field", {"TWO.EXE"},
     verdict("TWO.EXE (TWO.EXE)        2 bytes (id: MZ)", unknown), everywhere | web},
    {"nine digits overflow the field", {"BIG.EXE"},
     verdict("BIG.EXE (BIG.EXE) 123456789 bytes (id: MZ)", unknown), everywhere | web},

    // The page takes a file's name as its path, never as a command line.
    // (Only the page's folder has these files: on DOS and Windows -H would
    // find -h.)
    {"a file named --help", {"--help"},
     verdict("--help (--help)   709905 bytes (id: MZ)", doom19), web},
    {"a file named -h", {"-h"}, verdict("-h (-h)   709905 bytes (id: MZ)", doom19), web},
    {"a file named -?", {"-?"}, verdict("-? (-?)   709905 bytes (id: MZ)", doom19), web},

    {"reversed sign", {"ZM.EXE"}, no_sign("ZM"), everywhere | web},
    {"one-byte file", {"ONE.EXE"}, no_sign("M\xff"), everywhere | web},
    {"empty file", {"EMPTY.EXE"}, no_sign("\xff\xff"), everywhere | web},
    {"first byte zero", {"ZERO1.EXE"}, no_sign(""), everywhere | web},
    {"second byte zero", {"ZERO2.EXE"}, no_sign("M"), everywhere | web},
    // Read as text rather than binary, the file would end at its first byte.
    {"first byte DOS's end of file", {"CTRLZ.EXE"}, no_sign("\x1aZ"), everywhere | web},

    // A path that fits is taken whole, one that does not is refused whole.
    {"79-character path", {long79}, not_found(long79), everywhere},
    {"80-character path", {long80}, not_found(long80), posix | windows},
    {"80-character path", {long80}, "\n*** Balvinor: path longer than 79 characters.", dos},

    {"path with a blank", {"WITH BLANK.EXE"},
     verdict("WITH BLANK.EXE (WITH BLANK.EXE)   709905 bytes (id: MZ)", doom19), posix | windows | web},
    {"UTF-8 name", {"CAF\xc3\x89.EXE"},
     verdict("CAF\xc3\x89.EXE (CAF\xc3\x89.EXE)   709905 bytes (id: MZ)", doom19),
     posix | windows | web},
    {"4 GiB beyond DOOM v1.9", {"HUGE.EXE"},
     verdict("HUGE.EXE (HUGE.EXE) 4295677201 bytes (id: MZ)", unknown), posix | windows | web},
    {"5 GiB", {"FIVE.EXE"}, verdict("FIVE.EXE (FIVE.EXE) 5368709120 bytes (id: MZ)", unknown),
     posix | windows | web},
    {"40 GiB, nothing in the low 32 bits", {"FORTY.EXE"},
     verdict("FORTY.EXE (FORTY.EXE) 42949672960 bytes (id: MZ)", unknown), posix | windows | web},
    {"a name of 200 characters", {name200},
     verdict(name200 + " (" + name200 + ")   709905 bytes (id: MZ)", doom19), posix | windows | web},
};

// Every release's size and a byte either side are in files named for the size.
std::string size_name(unsigned long long size)
{
    return std::string("S").append(std::to_string(size)).append(".EXE");
}

}  // namespace

std::vector<e2e_case> cases_for(target t)
{
    std::vector<e2e_case> chosen;
    for (const e2e_case &c : table)
        if (c.targets & t)
            chosen.push_back(c);
    // Every target has these.
    for (const auto &r : releases) {
        for (unsigned long long size : {r.size - 1, r.size, r.size + 1}) {
            std::string name = size_name(size);
            chosen.push_back({"a release's size, or a byte either side", {name},
                              verdict(name + " (" + name + ")   " + std::to_string(size) +
                                          " bytes (id: MZ)",
                                      size == r.size ? r.label : unknown),
                              everywhere | web});
        }
    }
    return chosen;
}

void make_file(const std::string &path, const std::string &bytes, unsigned long long size)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ftruncate(fd, static_cast<off_t>(size)) != 0 || close(fd) != 0)
        throw std::runtime_error("cannot make " + path);
}

void make_file_at(const std::string &dir, const std::string &dos_path, const std::string &bytes,
                  unsigned long long size)
{
    std::string path = dir + "/";
    for (char c : dos_path) {
        if (c == '\\') {
            mkdir(path.c_str(), 0755);   // it may be there already
            c = '/';
        }
        path += c;
    }
    make_file(path, bytes, size);
}

void make_dir(const std::string &path)
{
    if (mkdir(path.c_str(), 0755) != 0)
        throw std::runtime_error("cannot make " + path);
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
        {"FIVE.EXE", "MZ", 5ULL << 30},
        {"FORTY.EXE", "MZ", 40ULL << 30},
        {name200, "MZ", 709905},
    };
    for (const auto &f : files)
        make_file(dir + "/" + f.name, f.bytes, f.size);
    for (const auto &r : releases)
        for (unsigned long long size : {r.size - 1, r.size, r.size + 1})
            make_file(dir + "/" + size_name(size), "MZ", size);
    make_dir(dir + "/GAMES");
    make_file(dir + "/GAMES/DOOM2.EXE", "MZ", 709905);
}

std::string with_crlf(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string repeat(const std::string &text, size_t times)
{
    std::string out;
    while (times-- > 0)
        out += text;
    return out;
}

std::string program_under_test(const char *variable, const char *built)
{
    const char *named = getenv(variable);
    return named != nullptr && *named != '\0' ? named : built;
}

std::string set_up_suite(void (*prepare)())
{
    try {
        prepare();
        return "";
    } catch (const std::exception &e) {
        return e.what();
    }
}

void require_tools(const std::string &missing, const std::string &set_up_error)
{
    if (missing.empty()) {
        ASSERT_EQ(set_up_error, "") << "the suite's set-up failed";
        return;
    }
    const char *ci = getenv("CI");
    if (ci != nullptr && std::string(ci) == "true")
        FAIL() << "missing in CI: " << missing;
    GTEST_SKIP() << "these tests need " << missing;
}

std::string temporary_folder()
{
    const char *tmp = getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

std::string make_scratch_dir()
{
    std::string name = temporary_folder() + "/balvinor-test.XXXXXX";
    if (mkdtemp(name.data()) == nullptr || chmod(name.c_str(), 0755) != 0)
        throw std::runtime_error("cannot make a scratch folder");
    return name;
}

std::string missing_tools(const std::vector<std::string> &tools)
{
    std::string missing;
    for (const std::string &tool : tools)
        if (system(("command -v '" + tool + "' >/dev/null 2>&1").c_str()) != 0)
            missing += (missing.empty() ? "" : " ") + tool;
    return missing;
}

void shell(const std::string &command)
{
    if (system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

std::string read_all(int fd)
{
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    return text;
}

std::string read_line(int fd)
{
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1) {
        line += c;
        if (c == '\n')
            break;
    }
    return line;
}

}  // namespace

result run_program(const std::string &dir, std::vector<std::string> argv, output how)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        throw std::runtime_error("pipe");
    if (how == output::unread)
        close(pipe_fds[0]);
    pid_t pid = fork();
    if (pid == 0) {
        // As a shell starts it, whatever the test runner ignores.
        signal(SIGPIPE, SIG_DFL);
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        if (how == output::piped || how == output::unread || how == output::input_closed)
            dup2(pipe_fds[1], 1);
        else if (how == output::full)
            dup2(open("/dev/full", O_WRONLY), 1);
        else
            close(1);
        if (how == output::input_closed)
            close(0);
        if (how != output::unread)
            close(pipe_fds[0]);
        close(pipe_fds[1]);
        std::vector<char *> cargv;
        for (std::string &a : argv)
            cargv.push_back(a.data());
        cargv.push_back(nullptr);
        execvp(cargv[0], cargv.data());
        _exit(127);
    }
    close(pipe_fds[1]);
    result r;
    if (how != output::unread) {
        r.out = read_all(pipe_fds[0]);
        close(pipe_fds[0]);
    }
    int status;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string run_probe(const std::string &dir, std::vector<std::string> argv,
                      const std::function<void()> &between)
{
    int to_probe[2], from_probe[2];
    if (pipe(to_probe) != 0 || pipe(from_probe) != 0)
        throw std::runtime_error("pipe");
    // A probe that has ended already closed its input; what it said tells why.
    signal(SIGPIPE, SIG_IGN);
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        dup2(to_probe[0], 0);
        dup2(from_probe[1], 1);
        for (int fd : {to_probe[0], to_probe[1], from_probe[0], from_probe[1]})
            close(fd);
        std::vector<char *> cargv;
        for (std::string &a : argv)
            cargv.push_back(a.data());
        cargv.push_back(nullptr);
        execvp(cargv[0], cargv.data());
        _exit(127);
    }
    close(to_probe[0]);
    close(from_probe[1]);
    std::string out = read_line(from_probe[0]);
    if (out == "found\n" || out == "found\r\n")
        between();
    ssize_t told = write(to_probe[1], "\n", 1);
    static_cast<void>(told);
    close(to_probe[1]);
    out += read_all(from_probe[0]);
    close(from_probe[0]);
    waitpid(pid, nullptr, 0);
    return out;
}

const std::vector<file_change> file_changes = {
    {"left as it is", [](const std::string &) {}, true},
    {"another file renamed over it",
     [](const std::string &path) {
         make_file(path + ".new", "MZ", 12);
         std::filesystem::rename(path + ".new", path);
     },
     false},
    {"written to another size",
     [](const std::string &path) { std::filesystem::resize_file(path, 12); }, false},
    {"a folder in its place",
     [](const std::string &path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
     },
     false},
    {"removed", [](const std::string &path) { std::filesystem::remove(path); }, false},
};
