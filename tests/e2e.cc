// The helpers of the end-to-end suites: fixture files, programs run without
// a shell, the tools a suite needs, and the main that tells CTest of a skip.
#include "e2e.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Writes the bytes, then lets ftruncate set the length: for "MZ" and 709905 the file holds two
// written bytes, and the rest reads as zeros. A size below the number of bytes would cut them. An
// older file at the path is emptied first. The result of close counts too, as some file systems
// report a failed write only there.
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

// Puts a CR before every LF without looking at what precedes it, so the text must come with bare
// LFs: a CR LF would turn into CR CR LF.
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
    // A variable that is set but empty counts as unset.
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

// ASSERT_EQ, FAIL and GTEST_SKIP return from this function only. Called from SetUp, that is
// enough: GoogleTest leaves out the test's body after a fatal failure or a skip there.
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
    // mkdtemp replaces the X's within name itself, so name is the real path afterwards. It makes
    // the folder for its owner alone, hence the chmod.
    if (mkdtemp(name.data()) == nullptr || chmod(name.c_str(), 0755) != 0)
        throw std::runtime_error("cannot make a scratch folder in " + temporary_folder());
    return name;
}

std::string missing_tools(const std::vector<std::string> &tools)
{
    const char *path = getenv("PATH");
    std::string missing;
    for (const std::string &tool : tools) {
        // A tool given with a slash is tested as a path and is never searched for on PATH.
        bool found = tool.find('/') != std::string::npos && access(tool.c_str(), X_OK) == 0;
        std::string folders = path != nullptr ? path : "";
        // The bound is <= so that an empty last entry is visited too. For "/bin:" the first pass
        // takes "/bin" and the second starts at 5, the size, and takes "", which stands for the
        // current folder. An unset PATH gives one such empty entry.
        for (size_t start = 0; !found && start <= folders.size();) {
            size_t end = std::min(folders.find(':', start), folders.size());
            std::string folder = folders.substr(start, end - start);
            found = tool.find('/') == std::string::npos &&
                    access(((folder.empty() ? "." : folder) + "/" + tool).c_str(), X_OK) == 0;
            start = end + 1;
        }
        if (!found)
            missing += (missing.empty() ? "" : " ") + tool;
    }
    return missing;
}

// Within single quotes a shell gives only the closing quote a meaning, so each one in the text
// ends the quoting, adds an escaped quote and starts again: it's becomes 'it'\''s'.
std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

void run_checked(const std::vector<std::string> &argv, const std::string &dir)
{
    result r = run_program(dir, argv, output::discarded);
    if (r.status != 0) {
        std::string line;
        for (const std::string &a : argv)
            line.append(line.empty() ? "" : " ").append(quoted(a));
        throw std::runtime_error("failed: " + line);
    }
}

scratch_dir::scratch_dir() : path(make_scratch_dir()) {}

scratch_dir::~scratch_dir()
{
    std::error_code ignored;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // end the tests while another exception is on its way.
    std::filesystem::remove_all(path, ignored);
}

std::string read_file(const std::string &path)
{
    // Binary mode keeps CR LF as it stands, for comparison with with_crlf's text. A file that
    // cannot be opened gives an empty text, not an exception.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// Ends at end of file or at an error. A pipe comes to its end only when every copy of its writing
// end is closed, so callers close their own first.
std::string read_all(int fd)
{
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    return text;
}

// Reads byte by byte so that nothing beyond the line break is taken from the pipe: run_probe
// leaves the rest to read_all.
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

// Starts argv (looked up on PATH) in dir, as a shell starts a program: with
// the default action for SIGPIPE, whatever the test runner ignores; its
// streams as the file actions set them. Gives its process id, or -1 where it
// could not be started (a shell's status 127).
pid_t spawn_in(const std::string &dir, std::vector<std::string> argv,
               posix_spawn_file_actions_t &actions)
{
    posix_spawnattr_t attributes;
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // File actions run in the order they were added, so the change of folder comes after the
    // caller's redirections.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<char *> cargv;
    // The pointers lead into argv's own strings, which is why argv is a copy that may be written
    // to and must stay unchanged until the spawn.
    for (std::string &a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    pid_t pid;
    int error = posix_spawnp(&pid, cargv[0], &actions, &attributes, cargv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // The caller's actions end here, whether or not the program started; callers neither destroy
    // nor reuse them.
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// The exit status, or -1 when a signal ended it.
int wait_for(pid_t pid)
{
    int status;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

result run_program(const std::string &dir, std::vector<std::string> argv, output how)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        throw std::runtime_error("pipe");
    // Closed before the program starts, so that even its first write finds no reader.
    if (how == output::unread)
        close(pipe_fds[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (how) {
    case output::piped:
    case output::unread:
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
        break;
    case output::input_closed:
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, 0);
        break;
    case output::closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    case output::full:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case output::discarded:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // Descriptor 2 copies 1, so this has to follow the opening of /dev/null.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        break;
    }
    if (how != output::unread)
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    pid_t pid = spawn_in(dir, argv, actions);
    // With this end still open here, read_all would never see the end of the output.
    close(pipe_fds[1]);
    result r;
    if (how != output::unread) {
        r.out = read_all(pipe_fds[0]);
        close(pipe_fds[0]);
    }
    // The output is read before the wait: a program that fills the pipe would otherwise block in
    // its write while this side waits for it to end.
    r.status = pid < 0 ? 127 : wait_for(pid);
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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_probe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_probe[1], 1);
    // The probe keeps only the copies at 0 and 1. If it held on to the writing end of its own
    // input, that input would never come to an end.
    for (int fd : {to_probe[0], to_probe[1], from_probe[0], from_probe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid = spawn_in(dir, argv, actions);
    if (pid < 0)
        throw std::runtime_error("cannot start " + argv[0]);
    close(to_probe[0]);
    close(from_probe[1]);
    std::string out = read_line(from_probe[0]);
    if (out == "found\n" || out == "found\r\n")
        between();
    // Sent whether or not the path was found, since the probe may be waiting for it. The result is
    // dropped, as a probe that has ended makes the write fail.
    ssize_t told = write(to_probe[1], "\n", 1);
    static_cast<void>(told);
    close(to_probe[1]);
    out += read_all(from_probe[0]);
    close(from_probe[0]);
    wait_for(pid);
    return out;
}

// A suite whose tests were skipped, for want of a tool, exits with 77, which
// CTest shows as a skip; any failure fails, whatever was skipped beside it.
// A filter that selects no test fails too: the suites and the checks of the
// downloads name their tests by filter, and a renamed test would otherwise
// leave them checking nothing.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    int status = RUN_ALL_TESTS();
    const testing::UnitTest &run = *testing::UnitTest::GetInstance();
    // A run that only lists the tests runs none either, and must not count as a filter without a
    // match.
    if (status == 0 && run.test_to_run_count() == 0 && !GTEST_FLAG_GET(list_tests)) {
        std::fprintf(stderr, "FAILED: no test matches the filter %s\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    if (status == 0 && run.skipped_test_count() > 0)
        return skipped;
    return status;
}
