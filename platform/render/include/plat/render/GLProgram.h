#pragma once
// GLProgram: a shader program made from vertex and fragment source text.
//
// Nothing is compiled: the renderer draws on the CPU. The program keeps its
// sources and the uniforms they declare (every `uniform <type> <name>;` line,
// array suffixes and precision qualifiers allowed), each with a location
// (0, 1, ... in order of declaration, the vertex stage first, a name declared
// in both stages counted once).
//
// How the renderer shades with a program:
//  - A program declaring a mat3 "u_hue" and a float "u_alpha" is the hue
//    program: every texel (r, g, b, a) of the sprite's texture becomes
//    (u_hue x (r, g, b), a x u_alpha), clamped to 0..1; the vertex colour
//    (tint and opacity) is not used. u_hue is what the program state recorded
//    from glUniformMatrix3fv (column-major as GL reads it when the transpose
//    flag is off). Uniforms never set are 0, as in GL.
//  - Every other program shades as the default sprite program: texel times
//    vertex colour.
//
// Engine-provided names, available to every program without a declaration:
// the attributes a_position, a_texCoord, a_color, the sampler u_texture
// (texture unit 0) and the projection u_PMatrix.

#include <string>
#include <vector>

#include "plat/core/Ref.h"

namespace plat {

struct Uniform {
    int location = -1;
    int size = 1;          // array length, 1 for plain uniforms
    std::string type;      // GLSL type name: "float", "mat3", "sampler2D", ...
    std::string name;
};

class GLProgram : public Ref {
public:
    // Names of the built-in programs in the program cache.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_COLOR;
    // Sources of the built-in stages. The "no MVP" vertex stage is for sprites
    // whose vertices arrive in world space (position times u_PMatrix).
    static const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT;
    static const char* const POSITION_TEXTURE_COLOR_VERT;
    static const char* const POSITION_TEXTURE_COLOR_FRAG;
    static const char* const POSITION_COLOR_VERT;
    static const char* const POSITION_COLOR_FRAG;

    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);

    // Uniform by name / location; null when the sources do not declare it.
    Uniform* getUniform(const std::string& name);
    const Uniform* getUniform(const std::string& name) const;
    const Uniform* getUniformByLocation(int location) const;
    // -1 when absent (as glGetUniformLocation).
    int getUniformLocation(const std::string& name) const;
    const std::vector<Uniform>& getUniforms() const { return uniforms_; }

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }

    // True for the hue program (see the file comment).
    bool isHueProgram() const { return hue_; }

    // No-ops kept for code written against GL programs.
    void link() {}
    void updateUniforms() {}
    void use() {}

    GLProgram() = default;

private:
    void parseUniforms(const std::string& source);

    std::string vertexSource_;
    std::string fragmentSource_;
    std::vector<Uniform> uniforms_;
    bool hue_ = false;
};

}  // namespace plat
