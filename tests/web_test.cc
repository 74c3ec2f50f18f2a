// End-to-end tests of balvinor.html in headless Chromium and Firefox: the
// shared table's rows that need no typed path, each file chosen through the
// page, run by tests/web/page.test.mjs (node's test runner, puppeteer-core
// and the axe-core audit).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "e2e.h"

namespace {

std::string hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Writes the cases and their files into a folder of their own and runs the
// page's tests on them in one browser.
void run_page_tests(const std::string &browser, const std::string &executable)
{
    std::string missing = missing_tools({"node", executable});
    struct stat st;
    for (const std::string module : {"puppeteer-core", "axe-core"}) {
        if (stat((BALVINOR_WEB_TESTS "/node_modules/" + module).c_str(), &st) == 0)
            continue;
        if (!missing.empty())
            missing += ' ';
        missing += module + " (npm ci in tests/web)";
    }
    require_tools(missing);
    if (testing::Test::IsSkipped() || testing::Test::HasFailure())
        return;

    const scratch_dir scratch;
    const std::string &dir = scratch.path;
    make_fixtures(dir);
    for (const char *help_word : {"--help", "-h", "-?"})
        make_file(dir + "/" + help_word, "MZ", 709905);
    std::ofstream json(dir + "/cases.json");
    json << "{\"banner\": \"" << hex(banner) << "\", \"cases\": [\n";
    const char *separator = "";
    for (const e2e_case &c : cases_for(web)) {
        struct stat file;
        bool folder = stat((dir + "/" + c.args[0]).c_str(), &file) == 0 && S_ISDIR(file.st_mode);
        json << separator << "{\"what\": \"" << c.what << "\", \"file\": \"" << hex(c.args[0])
             << "\", \"folder\": " << (folder ? "true" : "false") << ", \"expected\": \""
             << hex(banner + c.expected) << "\"}";
        separator = ",\n";
    }
    json << "\n]}\n";
    json.close();

    // A browser reads file names in the locale's encoding; the fixtures'
    // are UTF-8. The pictures in the README are Chromium's.
    std::vector<std::string> argv = {"env", "LC_ALL=C.UTF-8", "BALVINOR_BROWSER=" + browser,
                                     "BALVINOR_PAGE=" BALVINOR_PAGE, "BALVINOR_CASES_DIR=" + dir};
    if (browser == "chromium")
        argv.push_back("BALVINOR_SCREENSHOT=" BALVINOR_SCREENSHOT);
    argv.insert(argv.end(), {"node", "--test", "page.test.mjs"});
    result r = run_program(BALVINOR_WEB_TESTS, argv);
    EXPECT_EQ(r.status, 0) << "the browser tests failed in " << browser << ":\n" << r.out;
}

TEST(Web, PageInChromium)
{
    run_page_tests("chromium", "chromium");
}

TEST(Web, PageInFirefox)
{
    run_page_tests("firefox", "firefox-esr");
}

}  // namespace
