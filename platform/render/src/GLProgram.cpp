/*
 * Holds the built-in shader sources and turns a pair of sources into a table of uniforms. Nothing
 * is compiled here: initWithByteArrays keeps the text, strips its comments and scans it for
 * uniform statements, vertex source first. A uniform's location is its index in that table, which
 * is what the lookups by name and by location rely on.
 */
#include "plat/render/GLProgram.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "plat/core/Log.h"

namespace plat {

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";

// The built-in sources use u_PMatrix, u_MVPMatrix and u_texture without a uniform statement, so
// parseUniforms lists none of them and getUniformLocation gives -1 for these programs.
const char* const GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
#endif
void main()
{
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const GLProgram::POSITION_TEXTURE_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const GLProgram::POSITION_TEXTURE_COLOR_FRAG = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

const char* const GLProgram::POSITION_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
void main()
{
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const GLProgram::POSITION_COLOR_FRAG = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

// The result is autoreleased, so a caller that keeps it must retain it. Null when either source is
// null.
GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    GLProgram* p = new GLProgram();
    if (p->initWithByteArrays(vertexSource, fragmentSource)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    // Checked before anything is stored, so a failed call on a program already set up leaves its
    // sources and uniforms as they were.
    if (!vertexSource || !fragmentSource) {
        logModule("render", "GLProgram: missing shader source");
        return false;
    }
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    // Locations are table indexes, so a second init has to start from an empty table to number
    // from 0 again.
    uniforms_.clear();
    parseUniforms(vertexSource_);
    parseUniforms(fragmentSource_);
    const Uniform* hue = getUniform("u_hue");
    const Uniform* alpha = getUniform("u_alpha");
    // Both uniforms must be present with exactly these types; a vec3 u_hue, or u_hue without
    // u_alpha, leaves the flag false.
    hue_ = hue && hue->type == "mat3" && alpha && alpha->type == "float";
    return true;
}

namespace {

// Drops // and /* */ comments so that commented-out declarations do not count.
std::string stripComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (s.compare(i, 2, "/*") == 0) {
            // A block comment that is never closed swallows the rest of the source.
            size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 2;
            out += ' ';
        } else {
            out += s[i++];
        }
    }
    return out;
}

bool isIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

// Appends the uniforms declared in one source to uniforms_. For example "uniform lowp vec4 a,
// b[3];" on an empty table gives a at location 0 and b at location 1 with size 3, both of type
// vec4; an array takes one location whatever its size. Preprocessor conditions are not evaluated,
// so declarations in either branch count.
void GLProgram::parseUniforms(const std::string& source) {
    std::string text = stripComments(source);
    // Statements end at ';'; a uniform statement is
    //   uniform [precision] <type> <name>[ [N] ] (, <name>...)* ;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(';', pos);
        // Text after the last ';', such as the closing brace of main, cannot hold a complete
        // statement.
        if (end == std::string::npos) break;
        std::string stmt = text.substr(pos, end - pos);
        pos = end + 1;
        // Split into words and punctuation.
        std::vector<std::string> tok;
        for (size_t i = 0; i < stmt.size();) {
            char c = stmt[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (isIdent(c)) {
                size_t j = i;
                while (j < stmt.size() && isIdent(stmt[j])) ++j;
                tok.push_back(stmt.substr(i, j - i));
                i = j;
            } else {
                tok.push_back(std::string(1, c));
                ++i;
            }
        }
        // A preprocessor line may sit in front of the statement.
        size_t u = 0;
        while (u < tok.size() && tok[u] != "uniform") ++u;
        if (u >= tok.size()) continue;
        size_t k = u + 1;
        while (k < tok.size() && (tok[k] == "lowp" || tok[k] == "mediump" || tok[k] == "highp")) ++k;
        if (k >= tok.size()) continue;
        std::string type = tok[k++];
        while (k < tok.size()) {
            if (!isIdent(tok[k][0])) break;
            Uniform uni;
            uni.type = type;
            uni.name = tok[k++];
            if (k + 2 < tok.size() && tok[k] == "[") {
                // A length that is not a plain number, such as a macro name, reads as 0 and is
                // raised to 1.
                uni.size = std::max(1, std::atoi(tok[k + 1].c_str()));
                k += 3;
            }
            // A uniform declared in both shaders keeps one entry: the first declaration sets its
            // type, size and location.
            if (!getUniform(uni.name)) {
                uni.location = static_cast<int>(uniforms_.size());
                uniforms_.push_back(uni);
            }
            if (k < tok.size() && tok[k] == ",") {
                ++k;
                continue;
            }
            break;
        }
    }
}

// The pointer leads into uniforms_, so it must not be kept across another initWithByteArrays,
// which clears the table.
Uniform* GLProgram::getUniform(const std::string& name) {
    for (Uniform& u : uniforms_)
        if (u.name == name) return &u;
    return nullptr;
}

const Uniform* GLProgram::getUniform(const std::string& name) const {
    for (const Uniform& u : uniforms_)
        if (u.name == name) return &u;
    return nullptr;
}

const Uniform* GLProgram::getUniformByLocation(int location) const {
    if (location < 0 || location >= static_cast<int>(uniforms_.size())) return nullptr;
    return &uniforms_[static_cast<size_t>(location)];
}

int GLProgram::getUniformLocation(const std::string& name) const {
    const Uniform* u = getUniform(name);
    return u ? u->location : -1;
}

}  // namespace plat
