#pragma once
// The scripted sessions: velmorin played headless in English over a test's
// own folders from a script file (once, or twice in fresh folders with the
// two traces compared), and what the tests read back from such a run: the
// screens handed over, effects played, the game's debug lines, the files it
// wrote, pictures in a dump and lines of the store file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DesktopTestSupport.h"

#ifndef VELMORIN_TEST_SCRIPTS
#error "VELMORIN_TEST_SCRIPTS must name tests/desktop/scripts"
#endif

namespace velmorin::test {

// The path of the committed script `name`.
inline std::string committedScript(const std::string& name) { return std::string(VELMORIN_TEST_SCRIPTS "/") + name; }

// The screens handed over, in order (transitions left out).
inline std::vector<std::string> screensShown(const Trace& t) {
    std::vector<std::string> out;
    for (const auto& s : t.of("scene"))
        if (field(s, "transition").isNull()) out.push_back(field(s, "name").asString());
    return out;
}

// How many times `file` was played as an effect.
inline size_t effectsPlayed(const Trace& t, const std::string& file) {
    size_t n = 0;
    for (const auto& e : t.of("audio", "file", file)) n += field(e, "op").asString() == "effect";
    return n;
}

// The game's own log lines (no tag) that begin with `prefix`, in order.
inline std::vector<std::string> debugLines(const Trace& t, const std::string& prefix = "") {
    std::vector<std::string> out;
    for (const auto& e : t.of("log", "tag", ""))
        if (field(e, "text").asString().rfind(prefix, 0) == 0) out.push_back(field(e, "text").asString());
    return out;
}

// The files the game wrote, in order.
inline std::vector<std::string> writtenFiles(const Trace& t) {
    std::vector<std::string> out;
    for (const auto& e : t.of("file", "op", "write")) out.push_back(field(e, "path").asString());
    return out;
}

// Nodes showing `picture` in a dump's scene graph.
inline int countPicture(const plat::Value& node, const std::string& picture) {
    int n = field(node, "picture").asString() == picture;
    const plat::Value& kids = field(node, "children");
    if (kids.getType() == plat::Value::Type::VECTOR)
        for (const plat::Value& c : kids.asVector()) n += countPicture(c, picture);
    return n;
}

// The dump `name` a script's "dump" line left in `dir`'s shots folder.
inline plat::Value readDump(const TempDir& dir, const std::string& name) {
    bool ok = false;
    plat::Value v = parseJson(readText(dir / ("shots/" + name + ".json")), &ok);
    EXPECT_TRUE(ok) << name << ".json is not JSON";
    return v;
}

class SessionTest : public ::testing::Test {
protected:
    // Plays the script file `script` headless in English over the test's
    // folders, the trace into `traceFile`, with `extra` arguments; it must
    // end in time and well.
    RunResult play(const std::string& script, const std::string& traceFile = "trace.jsonl",
                   const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"--headless", "--assets", VELMORIN_TEST_ASSETS, "--data",     dir_ / "data",
                                      "--shots",    dir_ / "shots", "--trace",        dir_ / traceFile, "--script",
                                      script,       "--language",   "en"};
        args.insert(args.end(), extra.begin(), extra.end());
        RunResult r = runVelmorin(args);
        EXPECT_FALSE(r.timedOut) << r.console;
        EXPECT_EQ(r.status, 0) << r.console;
        return r;
    }
    // Plays `script` twice, each time with the data and shots folders
    // removed first; the two traces must be the same byte for byte (and of
    // some length). The trace stays in trace.jsonl. True when both runs
    // ended well.
    bool playTwice(const std::string& script, const std::vector<std::string>& extra = {}) {
        std::string traces[2];
        for (int run = 0; run < 2; ++run) {
            std::system(("rm -rf '" + (dir_ / "data") + "' '" + (dir_ / "shots") + "'").c_str());
            RunResult r = play(script, "trace.jsonl", extra);
            if (r.timedOut || r.status != 0) return false;
            traces[run] = readText(dir_ / "trace.jsonl");
        }
        EXPECT_GT(traces[0].size(), 10000u);
        EXPECT_TRUE(traces[0] == traces[1]) << "the two runs' traces differ";
        return true;
    }
    Trace trace(const std::string& traceFile = "trace.jsonl") const { return Trace::read(dir_ / traceFile); }
    plat::Value readDump(const std::string& name) const { return velmorin::test::readDump(dir_, name); }
    // Whether the store file holds the line "TYPE KEY=VALUE".
    bool stored(const std::string& line) const {
        const std::string text = readText(dir_ / "data/UserDefault.txt");
        return text.find("\n" + line + "\n") != std::string::npos;
    }

    TempDir dir_;
};

}  // namespace velmorin::test
