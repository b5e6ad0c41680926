#pragma once
// A fresh folder under the temporary directory for one fixture, named after
// `prefix`, removed with everything in it afterwards. path() ends in '/';
// it is empty when no folder could be made (and nothing is removed then).

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace plat::test {

class TempFolder {
public:
    explicit TempFolder(const char* prefix) {
        std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(tmpl.data())) path_ = tmpl + "/";
    }
    ~TempFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }
    // What a file (in the folder or anywhere) holds; "" when it cannot be read.
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string path_;
};

}  // namespace plat::test
