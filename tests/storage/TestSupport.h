#pragma once
// Small helpers shared by the storage tests: a scratch folder and a quiet,
// empty recorder per test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"

namespace plat::test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmorin-test-XXXXXX").string();
        char* made = ::mkdtemp(tmpl.data());
        EXPECT_NE(made, nullptr);
        path_ = tmpl + "/";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends with '/'.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

// Log lines (kind "log") with the given tag.
inline std::vector<RecordedEvent> logsTagged(const std::string& tag) {
    return Recorder::instance().eventsOf("log", "tag", Value(tag));
}

// A test whose log lines stay off stderr and whose recorder starts empty.
class QuietTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        Recorder::instance().clear();
    }
    void TearDown() override {
        Recorder::instance().clear();
        setLogToStderr(true);
    }
};

}  // namespace plat::test
