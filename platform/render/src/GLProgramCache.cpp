/*
 * Keeps programs by name, holding one reference to each, and fills itself with the three built-in
 * ones on construction. Lookups hand out the pointer without retaining it.
 */
#include "plat/render/GLProgramCache.h"

#include "plat/render/GLProgram.h"

namespace plat {

GLProgramCache* GLProgramCache::getInstance() {
    static GLProgramCache* cache = new GLProgramCache();  // lives for the process
    return cache;
}

GLProgramCache::GLProgramCache() { loadDefaultGLPrograms(); }

GLProgramCache::~GLProgramCache() { clear(); }

void GLProgramCache::loadDefaultGLPrograms() {
    auto add = [this](const char* name, const char* vs, const char* fs) {
        GLProgram* p = new GLProgram();
        p->initWithByteArrays(vs, fs);
        addGLProgram(p, name);
        // Gives up the reference from new; the one addGLProgram took keeps the program alive.
        p->release();
    };
    add(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, GLProgram::POSITION_TEXTURE_COLOR_VERT,
        GLProgram::POSITION_TEXTURE_COLOR_FRAG);
    add(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
        GLProgram::POSITION_TEXTURE_COLOR_FRAG);
    add(GLProgram::SHADER_NAME_POSITION_COLOR, GLProgram::POSITION_COLOR_VERT, GLProgram::POSITION_COLOR_FRAG);
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // Retained before the old entry is released, so adding the same program again under its own
    // key cannot destroy it.
    program->retain();
    auto it = programs_.find(key);
    if (it != programs_.end()) {
        it->second->release();
        it->second = program;
    } else {
        programs_[key] = program;
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    auto it = programs_.find(key);
    return it == programs_.end() ? nullptr : it->second;
}

void GLProgramCache::clear() {
    // The map is emptied before any program is released, so a lookup made during a release finds
    // no dying entry.
    auto old = std::move(programs_);
    programs_.clear();
    for (auto& kv : old) kv.second->release();
}

// Drops programs added by callers too; only the built-in ones come back, as new objects.
void GLProgramCache::reloadDefaultGLPrograms() {
    clear();
    loadDefaultGLPrograms();
}

}  // namespace plat
