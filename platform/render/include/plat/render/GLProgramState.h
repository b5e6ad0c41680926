#pragma once
// GLProgramState: a node's program and the values of its uniforms.
//
//  - setUniformFloat(name, v) stores a float for the next draws.
//  - setUniformCallback(name, cb) registers a callback that runs every time
//    the node is drawn, with the program and the uniform; it uploads values
//    through the GL stand-ins (glUniformMatrix3fv, glUniform1f), which record
//    into the program state being drawn. Registering again replaces it.
//  - A name the program does not declare is ignored (no log: a sprite's
//    colour update may set uniforms before its own program is installed).
//
// The renderer calls applyUniforms() when it draws the node, then reads the
// recorded values.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plat/core/Ref.h"

namespace plat {

class GLProgram;
struct Uniform;

class GLProgramState : public Ref {
public:
    using UniformCallback = std::function<void(GLProgram*, Uniform*)>;

    static GLProgramState* create(GLProgram* program);
    // A new state for the program cached under `name`; null when there is none.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    bool init(GLProgram* program);
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return program_; }

    void setUniformFloat(const std::string& name, float value);
    void setUniformFloat(int location, float value);
    void setUniformCallback(const std::string& name, const UniformCallback& callback);
    void setUniformCallback(int location, const UniformCallback& callback);

    // Runs the callbacks with this state as the current one, in order of
    // uniform location. Values they upload are recorded here.
    void applyUniforms();

    // Recorded values (0 / all zero when never set, as in GL).
    float getUniformFloat(const std::string& name) const;
    // The nine floats of the last mat3 upload to `location`, as given to
    // glUniformMatrix3fv, and its transpose flag.
    struct Matrix3Upload {
        float values[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        bool transpose = false;
        bool set = false;
    };
    Matrix3Upload getUniformMatrix3(const std::string& name) const;

    // Stand-in entry points (see GL.h): record into the state being drawn.
    void recordFloat(int location, float value);
    void recordMatrix3(int location, const float* values, bool transpose);

    // The state whose callbacks are running, or null.
    static GLProgramState* current();

    GLProgramState() = default;

private:
    GLProgram* program_ = nullptr;
    std::map<int, float> floats_;
    std::map<int, Matrix3Upload> mat3_;
    std::map<int, UniformCallback> callbacks_;
};

}  // namespace plat
