/*
 * Keeps the uniform values and callbacks set for one retained GLProgram, each stored under its
 * uniform's location. Setters by name look the location up and hand it to the setters by location,
 * which ignore locations the program does not know. applyUniforms runs the callbacks alone; floats
 * and matrices are stored for the getters to read back. While callbacks run, current() gives the
 * state they belong to.
 */
#include "plat/render/GLProgramState.h"

#include <cstring>

#include "plat/render/GLProgram.h"
#include "plat/render/GLProgramCache.h"

namespace plat {

namespace {
// The state whose callbacks run now (drawing happens on the main thread).
GLProgramState* gCurrent = nullptr;
}  // namespace

GLProgramState* GLProgramState::create(GLProgram* program) { return createWith<GLProgramState>(program); }

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    GLProgram* p = GLProgramCache::getInstance()->getGLProgram(name);
    return p ? create(p) : nullptr;
}

bool GLProgramState::init(GLProgram* program) {
    if (!program) return false;
    // Paired with the release in the destructor, so the program stays alive as long as this state
    // uses it.
    program->retain();
    program_ = program;
    return true;
}

GLProgramState::~GLProgramState() {
    if (gCurrent == this) gCurrent = nullptr;
    if (program_) program_->release();
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    if (!program_) return;
    setUniformFloat(program_->getUniformLocation(name), value);
}

void GLProgramState::setUniformFloat(int location, float value) {
    if (!program_ || !program_->getUniformByLocation(location)) return;
    floats_[location] = value;
}

void GLProgramState::setUniformCallback(const std::string& name, const UniformCallback& callback) {
    if (!program_) return;
    setUniformCallback(program_->getUniformLocation(name), callback);
}

void GLProgramState::setUniformCallback(int location, const UniformCallback& callback) {
    // This test lets applyUniforms follow getUniformByLocation without a null check: an unknown
    // location does not get into callbacks_.
    if (!program_ || !program_->getUniformByLocation(location)) return;
    callbacks_[location] = callback;
}

void GLProgramState::applyUniforms() {
    if (!program_ || callbacks_.empty()) return;
    // A callback may apply another state; when that inner call ends, current() is the outer state
    // again.
    GLProgramState* previous = gCurrent;
    gCurrent = this;
    // Holds this state until the loop ends, even if a callback drops the last other reference.
    RefPtr<GLProgramState> keep(this);
    // A copy: a callback may register or replace callbacks.
    auto callbacks = callbacks_;
    for (auto& kv : callbacks) {
        Uniform* u = program_->getUniform(program_->getUniformByLocation(kv.first)->name);
        if (kv.second) kv.second(program_, u);
    }
    gCurrent = previous;
}

float GLProgramState::getUniformFloat(const std::string& name) const {
    if (!program_) return 0.f;
    auto it = floats_.find(program_->getUniformLocation(name));
    return it == floats_.end() ? 0.f : it->second;
}

GLProgramState::Matrix3Upload GLProgramState::getUniformMatrix3(const std::string& name) const {
    if (!program_) return {};
    auto it = mat3_.find(program_->getUniformLocation(name));
    return it == mat3_.end() ? Matrix3Upload() : it->second;
}

// Shares its map with setUniformFloat, so getUniformFloat returns whichever value came last.
void GLProgramState::recordFloat(int location, float value) {
    if (!program_ || !program_->getUniformByLocation(location)) return;
    floats_[location] = value;
}

void GLProgramState::recordMatrix3(int location, const float* values, bool transpose) {
    if (!program_ || !values || !program_->getUniformByLocation(location)) return;
    Matrix3Upload m;
    // The copy takes the full size of m.values, so the caller's array must be at least that long.
    std::memcpy(m.values, values, sizeof(m.values));
    m.transpose = transpose;
    m.set = true;
    mat3_[location] = m;
}

GLProgramState* GLProgramState::current() { return gCurrent; }

}  // namespace plat
