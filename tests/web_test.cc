// End-to-end tests of balvinor.html in headless Chromium: the shared table's
// rows that need no typed path, each file chosen through the page, run by
// tests/web/page.test.mjs (node's test runner and puppeteer-core).
#include <gtest/gtest.h>
#include <stdlib.h>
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

TEST(Web, PageInABrowser)
{
    std::string missing = missing_tools({"node", "chromium"});
    struct stat st;
    if (stat(BALVINOR_WEB_TESTS "/node_modules/puppeteer-core", &st) != 0)
        missing += (missing.empty() ? "" : " ") + std::string("puppeteer-core (npm ci in tests/web)");
    require_tools(missing);
    if (IsSkipped() || HasFailure())
        return;

    const std::string dir = make_scratch_dir();
    make_fixtures(dir);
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

    int status = system(("cd '" BALVINOR_WEB_TESTS "' && BALVINOR_PAGE='" BALVINOR_PAGE
                         "' BALVINOR_SCREENSHOT='" BALVINOR_SCREENSHOT "' BALVINOR_CASES_DIR='" +
                         dir + "' node --test page.test.mjs")
                            .c_str());
    EXPECT_EQ(status, 0) << "the browser tests failed";
    shell("rm -rf '" + dir + "'");
}

}  // namespace
