// The trace of a run that dies: whatever was written is whole lines, and it
// keeps up with the frames, so a crash or a kill loses at most the frame it
// came in.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DesktopTestSupport.h"

namespace velmorin::test {
namespace {

// velmorin started in the background, headless on a long script.
pid_t startLongRun(const TempDir& dir) {
    writeText(dir / "script.txt", "wait 3600\n");
    std::vector<std::string> args{VELMORIN_EXE, "--headless", "--assets", VELMORIN_TEST_ASSETS, "--data",
                                  dir / "data",  "--trace",    dir / "trace.jsonl", "--script", dir / "script.txt"};
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::string sup = std::string("LSAN_OPTIONS=suppressions=") + VELMORIN_TEST_LSAN_SUPPRESSIONS;
    std::string audio = "SDL_AUDIODRIVER=dummy";
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(audio.data());
    envp.push_back(sup.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    const std::string console = dir / "console.txt";
    posix_spawn_file_actions_addopen(&fa, 1, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, VELMORIN_EXE, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

TEST(TraceKillTest, AKilledRunLeavesTheFramesSoFarInWholeLines) {
    for (int signal : {SIGKILL, SIGABRT}) {
        SCOPED_TRACE(signal == SIGKILL ? "killed" : "aborted");
        TempDir dir;
        pid_t pid = startLongRun(dir);
        ASSERT_GT(pid, 0);
        // The main screen is in the trace long before the hour of frames ends:
        // the lines of each frame are out once it is over.
        bool seen = false;
        for (int i = 0; i < 6000 && !seen; ++i) {
            seen = readText(dir / "trace.jsonl").find("\"name\":\"MainScreen\"") != std::string::npos;
            if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid, signal);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(seen) << "nothing written while the run went on";
        EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended before it was stopped";

        const std::string text = readText(dir / "trace.jsonl");
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << "half a line at the end";
        size_t start = 0, lines = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            bool ok = false;
            parseJson(text.substr(start, end - start), &ok);
            EXPECT_TRUE(ok) << "line " << lines + 1 << " is not JSON";
            start = end + 1;
            ++lines;
        }
        EXPECT_GT(lines, 3u);
    }
}

}  // namespace
}  // namespace velmorin::test
