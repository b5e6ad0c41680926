/*
 * Passes uniform calls on to the current GLProgramState, which records the values. With no current
 * state the calls do nothing.
 */
#include "plat/render/GL.h"

#include "plat/render/GLProgramState.h"

namespace plat {

void glUniformMatrix3fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value) {
    GLProgramState* state = GLProgramState::current();
    if (!state || count < 1 || !value) return;
    state->recordMatrix3(location, value, transpose != GL_FALSE);
}

void glUniform1f(GLint location, GLfloat value) {
    if (GLProgramState* state = GLProgramState::current()) state->recordFloat(location, value);
}

}  // namespace plat
