/*
 * Compiles and links two shader sources into a program and sets its uniforms by name. The
 * constructor attaches both stages and links before it looks at the result, so one error can carry
 * the faults of both. The setters act on the program in use, so Use comes before them.
 */
#include "engine/gpu/GpuProgram.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace vandrel {

namespace {

constexpr GLsizei kLongestMessage = 2048;

// Returns what the compiler has to say against the source, if anything.
std::string Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Stays empty when the shader compiles, so mere warnings are dropped.
    char message[kLongestMessage] = "";
    if (!compiled)
        glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);

    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached, and goes with the program.
    glDeleteShader(shader);
    return message;
}

} // namespace

GpuProgram::GpuProgram(const std::string& vertexSource, const std::string& fragmentSource)
{
    Gpu::Require();
    program = glCreateProgram();
    std::string faults = Attach(program, GL_VERTEX_SHADER, vertexSource);
    faults += Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;

    char message[kLongestMessage] = "";
    glGetProgramInfoLog(program, kLongestMessage, nullptr, message);
    // The destructor does not run for a constructor that throws, so the program is deleted here,
    // once its log has been read.
    glDeleteProgram(program);
    // The linker's message counts only when both stages compiled; otherwise it would just follow
    // from their faults.
    throw Error(std::string(Trim(faults.empty() ? message : faults)));
}

GpuProgram::~GpuProgram()
{
    glDeleteProgram(program);
}

void GpuProgram::Use() const
{
    glUseProgram(program);
}

void GpuProgram::Set(const std::string& uniform, int value) const
{
    glUniform1i(Location(uniform), value);
}

void GpuProgram::Set(const std::string& uniform, float value) const
{
    glUniform1f(Location(uniform), value);
}

void GpuProgram::Set(const std::string& uniform, Vector4 value) const
{
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GpuProgram::Set(const std::string& uniform, const Matrix4& value) const
{
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

int GpuProgram::Location(const std::string& uniform) const
{
    // Gives -1 for an unknown name, which the glUniform calls ignore.
    return glGetUniformLocation(program, uniform.c_str());
}

} // namespace vandrel
