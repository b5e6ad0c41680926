// The game in a real X window (Xvfb on a display of its own): the window
// opens on the X driver, the frames change from the splash to the main
// screen, and a click - pushed through the window's own event queue, as the
// mouse's clicks arrive - reaches the game and the main screen's frame
// changes after it.

#include <gtest/gtest.h>

#include <poll.h>

#include <cstdlib>

#include "DesktopTestSupport.h"

namespace velmorin::test {
namespace {

std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

// An Xvfb server on a free display number (it picks one and tells us
// through -displayfd); stopped at the end.
class Xvfb {
public:
    bool start(std::string& error) {
        std::string exe = findOnPath("Xvfb");
        if (exe.empty()) {
            error = "no Xvfb";
            return false;
        }
        int fds[2];
        if (::pipe(fds) != 0) return false;
        std::vector<std::string> args{exe, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawn(&pid_, exe.c_str(), &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        ::close(fds[1]);
        if (rc != 0) {
            ::close(fds[0]);
            error = "cannot start Xvfb";
            pid_ = 0;
            return false;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 20000) > 0) {
            char c;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) {
            error = "Xvfb named no display";
            return false;
        }
        display_ = ":" + number;
        return true;
    }
    ~Xvfb() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

TEST(WindowSessionTest, AClickInTheWindowReachesTheMainScreenAndItsFrameChanges) {
    if (findOnPath("Xvfb").empty()) GTEST_SKIP() << "the window test needs Xvfb (tools/setup.sh installs it)";
    Xvfb x;
    std::string error;
    ASSERT_TRUE(x.start(error)) << error;

    TempDir dir;
    // The music button of the main screen (the layer is squeezed to 0.8 about
    // its centre), once its 4.2 s input lock is over.
    writeText(dir / "script.txt",
              "wait 0.1\nshot splash\n"
              "wait 4.6\nshot before\n"
              "tap 50 633\n"
              "shot after\n"
              "wait 0.5\nshot later\n");
    RunResult r = runVelmorin({"--assets", VELMORIN_TEST_ASSETS, "--data", dir / "data", "--shots", dir / "shots",
                               "--trace", dir / "trace.jsonl", "--script", dir / "script.txt", "--language", "en"},
                              {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(r.status, 0) << r.console;
    Trace t = Trace::read(dir / "trace.jsonl");

    auto windows = t.of("window", "op", "open");
    ASSERT_EQ(windows.size(), 1u) << r.console;
    EXPECT_EQ(field(windows[0], "driver").asString(), "x11");
    EXPECT_EQ(field(windows[0], "w").asInt(), 1024);

    // The click came back from the window's queue as the one touch.
    auto touches = t.of("input", "op", "touch");
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(field(touches[0], "phase").asString(), "began");
    EXPECT_EQ(field(touches[1], "phase").asString(), "ended");
    EXPECT_NEAR(field(touches[0], "x").asDouble(), 50.0, 1.0);
    EXPECT_NEAR(field(touches[0], "y").asDouble(), 633.0, 1.0);
    EXPECT_TRUE(field(touches[0], "delivered").asBool()) << "the main screen did not get the click";

    auto shots = t.of("shot");
    ASSERT_EQ(shots.size(), 4u);
    auto sha = [&](size_t i) { return field(shots[i], "sha256").asString(); };
    EXPECT_NE(sha(0), sha(1)) << "the window shows the splash and the main screen alike";
    EXPECT_NE(sha(1), sha(2)) << "the main screen's frame did not change after the click";
    EXPECT_NE(sha(2), sha(3));
    EXPECT_EQ(t.of("window", "op", "close").size(), 1u);
    // The run ends with the app's end and then the window's close.
    ASSERT_GE(t.events.size(), 2u);
    const plat::Value& last = t.events.back();
    const plat::Value& before = t.events[t.events.size() - 2];
    EXPECT_EQ(field(last, "k").asString() + " " + field(last, "op").asString(), "window close");
    EXPECT_EQ(field(before, "k").asString() + " " + field(before, "op").asString(), "app end");
}

}  // namespace
}  // namespace velmorin::test
