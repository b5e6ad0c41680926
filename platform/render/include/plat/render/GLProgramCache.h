#pragma once
// GLProgramCache: shader programs shared by name. The built-in programs
// (GLProgram::SHADER_NAME_*) are there from the start.

#include <map>
#include <string>

namespace plat {

class GLProgram;

class GLProgramCache {
public:
    static GLProgramCache* getInstance();

    // Retains the program; a program already under `key` is replaced.
    void addGLProgram(GLProgram* program, const std::string& key);
    GLProgram* getGLProgram(const std::string& key) const;
    // Drops every program, then adds the built-in ones again (tests).
    void reloadDefaultGLPrograms();
    size_t size() const { return programs_.size(); }

    GLProgramCache();
    ~GLProgramCache();
    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

private:
    void loadDefaultGLPrograms();
    void clear();
    std::map<std::string, GLProgram*> programs_;
};

}  // namespace plat
