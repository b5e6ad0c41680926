// tools/stage.sh, which tools/run.sh and tools/test.sh run their stages
// through: a stage's output goes to the log and one line to the console; a
// failing stage prints the end of the log and stops with its status; of the
// tests, the console gets the failing ones' output and the summary only.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.h"

namespace {

// Writes a small bash script that sources the stage script, runs it in a child bash, and compares
// what reached the console with what reached the log. runStages does this for the given shell text
// and hands back a StageRun holding copies of both, since its folder is removed on return. The
// shell text runs under set -e, so an "echo never here" after a failing stage shows whether the
// script really stopped.
struct StageRun {
    int status = -1;
    std::string console;
    std::string log;
};

// Runs `body` after sourcing stage.sh with the log in a fresh folder.
StageRun runStages(const std::string& body) {
    plat::test::TempFolder dir("velmorin-stage");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before bash starts. Nothing here makes the out/ folder: the log can be read later only if
    // the sourced script creates it.
    std::ofstream(dir.file("script.sh")) << "set -euo pipefail\n. '" VELMORIN_STAGE_SCRIPT "'\n"
                                         << "stage_log demo '" << dir.file("out/demo.log") << "'\n"
                                         << body;
    const std::string cmd = "bash '" + dir.file("script.sh") + "' >'" + dir.file("console.txt") + "' 2>&1";
    StageRun r;
    int raw = std::system(cmd.c_str());
    // system() returns a wait status, not the exit code, so the code has to be unpacked. -1 stands
    // for a shell that did not exit normally and cannot be confused with a real code, 0 to 255.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.console = plat::test::TempFolder::read(dir.file("console.txt"));
    r.log = plat::test::TempFolder::read(dir.file("out/demo.log"));
    return r;
}

TEST(StageScriptTest, AStageIsOneLineAndItsOutputGoesToTheLog) {
    // The last echo is outside any stage, so its text belongs on the console, unlike the output of
    // the two stages before it.
    StageRun r = runStages("stage packages echo installing many packages\nstage build echo compiling\necho done\n");
    EXPECT_EQ(r.status, 0) << r.console;
    EXPECT_NE(r.console.find("demo: packages (output in "), std::string::npos) << r.console;
    EXPECT_NE(r.console.find("demo: build (output in "), std::string::npos) << r.console;
    // The log's path differs from run to run, so the line is checked by its start above and its
    // end here.
    EXPECT_NE(r.console.find("out/demo.log)\n"), std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("installing many packages"), std::string::npos) << r.console;
    EXPECT_NE(r.console.find("done"), std::string::npos) << r.console;
    EXPECT_NE(r.log.find("installing many packages\n"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("compiling\n"), std::string::npos) << r.log;
}

TEST(StageScriptTest, AFailingStagePrintsTheEndOfTheLogAndStops) {
    StageRun r = runStages(
        "noisy() { for i in $(seq 1 100); do echo \"line $i\"; done; echo 'the real error' >&2; return 3; }\n"
        "stage configure noisy\necho never here\n");
    // 3 is what noisy returns; a general failure code such as 1 would not do.
    EXPECT_EQ(r.status, 3) << r.console;
    EXPECT_NE(r.console.find("demo: configure failed (status 3); the end of "), std::string::npos) << r.console;
    // noisy writes this line to stderr, so the test also covers that stream being captured.
    EXPECT_NE(r.console.find("the real error"), std::string::npos) << r.console;
    EXPECT_NE(r.console.find("line 100"), std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("line 1\n"), std::string::npos) << r.console;  // only the end
    EXPECT_EQ(r.console.find("never here"), std::string::npos) << r.console;
    // The console is cut short, but the log keeps the output from its first line.
    EXPECT_NE(r.log.find("line 1\n"), std::string::npos);
}

// As CTest prints with --output-on-failure and -j.
const char* const kTests =
    "fake_ctest() {\n"
    "  echo 'Test project /b'\n"
    "  echo '      Start   1: core.Works'\n"
    "  echo '      Start   2: core.Breaks'\n"
    "  echo '1/3 Test   #1: core.Works ...................   Passed    0.01 sec'\n"
    "  echo '2/3 Test   #2: core.Breaks ..................***Failed    0.02 sec'\n"
    "  echo 'Expected equality of these values: 1 and 2'\n"
    "  echo '      Start   3: core.AlsoWorks'\n"
    "  echo '3/3 Test   #3: core.AlsoWorks ...............   Passed    0.01 sec'\n"
    "  echo\n"
    "  echo '67% tests passed, 1 tests failed out of 3'\n"
    "  echo 'The following tests FAILED:'\n"
    "  echo '\t  2 - core.Breaks (Failed)'\n"
    "  return 8\n"
    "}\n";

TEST(StageScriptTest, TheTestsShowTheFailuresAndTheSummaryOnly) {
    StageRun r = runStages(std::string(kTests) + "stage_tests fake_ctest\necho never here\n");
    EXPECT_EQ(r.status, 8) << r.console;
    // The "Expected equality" line carries no test name. It is shown because it follows the failed
    // result and comes before the next Start line.
    for (const char* shown : {"core.Breaks ..................***Failed", "Expected equality of these values: 1 and 2",
                              "67% tests passed, 1 tests failed out of 3", "2 - core.Breaks (Failed)",
                              "demo: the tests failed (status 8)"})
        EXPECT_NE(r.console.find(shown), std::string::npos) << shown << "\n" << r.console;
    // The dots tie the match to a passing test's result line, and "never here" shows that the
    // failure ended the script.
    for (const char* hidden : {"core.Works ....", "core.AlsoWorks ....", "Start   1", "never here"})
        EXPECT_EQ(r.console.find(hidden), std::string::npos) << hidden << "\n" << r.console;
    EXPECT_NE(r.log.find("1/3 Test   #1: core.Works"), std::string::npos) << r.log;

    // With no failure the status is 0 and the summary still has to appear, while the passing
    // test's own line stays hidden.
    StageRun passing = runStages(
        "fake_ctest() { echo '1/1 Test   #1: a.B ....   Passed    0.01 sec'; echo '100% tests passed, 0 tests "
        "failed out of 1'; }\nstage_tests fake_ctest\n");
    EXPECT_EQ(passing.status, 0) << passing.console;
    EXPECT_NE(passing.console.find("100% tests passed, 0 tests failed out of 1"), std::string::npos) << passing.console;
    EXPECT_EQ(passing.console.find("a.B ...."), std::string::npos) << passing.console;
}

}  // namespace
