#pragma once
// Stand-ins for the GL calls game code makes inside uniform callbacks. They
// record into the program state being drawn (GLProgramState::current());
// outside a draw they do nothing.

#include <cstdint>

namespace plat {

using GLfloat = float;
using GLint = int32_t;
using GLsizei = int32_t;
using GLboolean = unsigned char;
using GLuint = uint32_t;

constexpr GLboolean GL_FALSE = 0;
constexpr GLboolean GL_TRUE = 1;

// `count` matrices of nine floats each from `value`; only the first is kept
// (the renderer's uniforms are not arrays). With `transpose` GL_FALSE the
// floats are read column by column, as GL does.
void glUniformMatrix3fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value);
void glUniform1f(GLint location, GLfloat value);

}  // namespace plat
