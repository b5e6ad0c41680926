#pragma once
// Running the built `velmorin` as a person or a checker would: a fresh
// folder per test, the program started with arguments and environment,
// its exit status and console text, and its trace and dumps read back as
// plat::Value trees (objects as ValueMap).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <simdjson.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "plat/core/Value.h"

#ifndef VELMORIN_EXE
#error "VELMORIN_EXE must name the velmorin executable"
#endif
#ifndef VELMORIN_TEST_ASSETS
#error "VELMORIN_TEST_ASSETS must name the placeholder pack"
#endif
#ifndef VELMORIN_TEST_LSAN_SUPPRESSIONS
#error "VELMORIN_TEST_LSAN_SUPPRESSIONS must name tests/desktop/lsan.supp"
#endif

extern char** environ;

namespace velmorin::test {

inline std::string readText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

inline bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// A folder of its own under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : std::string("/tmp")) +
                           "/velmorin-test-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data())) path_ = buf.data();
    }
    ~TempDir() {
        if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct RunResult {
    int status = -1;      // exit status; 128 + signal when killed
    bool timedOut = false;
    std::string console;  // standard error (and output)
};

// Runs `program` with `args`, the test's environment plus `env`
// ("NAME=value", overriding), for at most `timeoutSeconds`.
inline RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::vector<std::string>& env = {}, int timeoutSeconds = 240,
                            const std::string& consoleFile = "") {
    RunResult r;
    std::string out = consoleFile.empty() ? std::string("/tmp/velmorin-console-") + std::to_string(::getpid()) + "-" +
                                                std::to_string(std::rand())
                                          : consoleFile;
    // NAME -> NAME=value; a later entry of `env` wins over an earlier one and
    // over the test's own environment.
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        vars[s.substr(0, s.find('='))] = s;
    }
    for (const auto& o : env) vars[o.substr(0, o.find('='))] = o;
    std::vector<std::string> envStrings;
    for (auto& [name, entry] : vars) envStrings.push_back(entry);
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        r.console = "cannot start " + program;
        return r;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int wstatus = 0;
    for (;;) {
        pid_t w = ::waitpid(pid, &wstatus, WNOHANG);
        if (w == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &wstatus, 0);
            r.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    r.console = readText(out);
    if (consoleFile.empty()) ::unlink(out.c_str());
    return r;
}

// velmorin with SDL's dummy sound driver and the leak checker's list of what
// the system libraries keep; `env` goes on top.
inline RunResult runVelmorin(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                             int timeoutSeconds = 240) {
    std::vector<std::string> all{"SDL_AUDIODRIVER=dummy",
                                 std::string("LSAN_OPTIONS=suppressions=") + VELMORIN_TEST_LSAN_SUPPRESSIONS +
                                     ":print_suppressions=0"};
    all.insert(all.end(), env.begin(), env.end());
    return runProgram(VELMORIN_EXE, args, all, timeoutSeconds);
}

// ---- JSON into plat::Value ------------------------------------------------

inline plat::Value fromJson(simdjson::dom::element e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
        case T::OBJECT: {
            plat::ValueMap m;
            for (auto field : e.get_object()) m[std::string(field.key)] = fromJson(field.value);
            return m;
        }
        case T::ARRAY: {
            plat::ValueVector v;
            for (auto x : e.get_array()) v.push_back(fromJson(x));
            return v;
        }
        case T::STRING: return std::string(std::string_view(e.get_string()));
        case T::INT64: return static_cast<long long>(int64_t(e.get_int64()));
        case T::UINT64: return static_cast<unsigned long long>(uint64_t(e.get_uint64()));
        case T::DOUBLE: return double(e.get_double());
        case T::BOOL: return bool(e.get_bool());
        case T::NULL_VALUE: return plat::Value();
    }
    return plat::Value();
}

// Parses one JSON text; `ok` false when it is not JSON.
inline plat::Value parseJson(const std::string& text, bool* ok = nullptr) {
    simdjson::dom::parser parser;
    simdjson::dom::element e;
    auto err = parser.parse(simdjson::padded_string(text)).get(e);
    if (ok) *ok = !err;
    return err ? plat::Value() : fromJson(e);
}

// A field of an object value, or null.
inline const plat::Value& field(const plat::Value& obj, const std::string& key) {
    static const plat::Value kNull;
    if (obj.getType() != plat::Value::Type::MAP) return kNull;
    auto it = obj.asMap().find(key);
    return it == obj.asMap().end() ? kNull : it->second;
}

// The trace: one parsed object a line (a line that is not JSON fails the test).
struct Trace {
    std::vector<plat::Value> events;
    std::vector<std::string> lines;

    static Trace read(const std::string& path) {
        Trace t;
        std::istringstream in(readText(path));
        std::string line;
        while (std::getline(in, line)) {
            bool ok = false;
            plat::Value v = parseJson(line, &ok);
            EXPECT_TRUE(ok) << "not JSON: " << line;
            t.events.push_back(std::move(v));
            t.lines.push_back(line);
        }
        return t;
    }

    std::vector<plat::Value> of(const std::string& kind) const {
        std::vector<plat::Value> out;
        for (const auto& e : events)
            if (field(e, "k").asString() == kind) out.push_back(e);
        return out;
    }
    // Events of `kind` whose `key` reads `value` (as text).
    std::vector<plat::Value> of(const std::string& kind, const std::string& key, const std::string& value) const {
        std::vector<plat::Value> out;
        for (const auto& e : of(kind))
            if (field(e, key).asString() == value) out.push_back(e);
        return out;
    }
};

// Width and height of a PNG file; false when it is not one.
inline bool pngSize(const std::string& path, int& w, int& h) {
    std::string b = readText(path);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return false;
    auto be = [&](size_t i) {
        return (static_cast<unsigned char>(b[i]) << 24) | (static_cast<unsigned char>(b[i + 1]) << 16) |
               (static_cast<unsigned char>(b[i + 2]) << 8) | static_cast<unsigned char>(b[i + 3]);
    };
    w = static_cast<int>(be(16));
    h = static_cast<int>(be(20));
    return true;
}

}  // namespace velmorin::test
