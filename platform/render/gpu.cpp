/*
 * Wraps shader programs, indexed meshes and 2D textures around raw OpenGL names, so that
 * constructors create them and destructors delete them. A program and a mesh meet only through the
 * attribute locations 0 to 3, which the program binds by name before linking and the mesh fills
 * from GpuVertex. A draw therefore needs Use first, then Set for the uniforms, then GpuMesh::Draw,
 * because Set writes to whichever program is current. A mesh must have been given its contents by
 * Upload before Draw has anything to show.
 */
#include "platform/render/gpu.h"

#include <cstddef>
#include <stdexcept>

#include "platform/render/gl.h"

namespace engine {
namespace {

// Throws with the driver's log when the shader or program `id` did not build; deletes it first.
template <class GetStatus, class GetLog, class Delete>
void CheckBuilt(GLuint id, GLenum status, GetStatus getStatus, GetLog getLog, Delete remove,
                const char* failure) {
    GLint ok = 0;
    getStatus(id, status, &ok);
    if (ok != 0) return;
    char log[2048] = {};
    // The log has to be read before the delete, since it goes with the object. A log longer than
    // the buffer is cut to fit and still ends in a null.
    getLog(id, sizeof log, nullptr, log);
    remove(id);
    throw std::runtime_error(std::string(failure) + log);
}

// Returns a shader the caller must delete; when it throws, CheckBuilt has already deleted it.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    CheckBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
               "shader does not compile: ");
    return shader;
}

}  // namespace

GpuProgram::GpuProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the finished vertex shader
        // has to be released here by hand.
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    // Locations take effect at the next link, so these calls must stay before glLinkProgram. They
    // must match the indices in GpuMesh's constructor; a name the shader lacks, such as inNormal,
    // does no harm.
    glBindAttribLocation(id_, 0, "inPosition");
    glBindAttribLocation(id_, 1, "inNormal");
    glBindAttribLocation(id_, 2, "inColor");
    glBindAttribLocation(id_, 3, "inUV");
    glLinkProgram(id_);
    // An attached shader is only marked for deletion and lives on until the program goes, so both
    // can be given up before the link status is read.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    CheckBuilt(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
               "shaders do not link: ");
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(id_);
}

void GpuProgram::Use() const {
    glUseProgram(id_);
}

// The sixteen floats are read in sequence from m00 as columns (GL_FALSE: no transpose), so
// Matrix4x4 must keep its members contiguous and column by column. An unknown name gives location
// -1, which glUniform calls ignore.
void GpuProgram::Set(const char* name, const Matrix4x4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, &value.m00);
}
void GpuProgram::Set(const char* name, Vector2 value) const {
    glUniform2f(glGetUniformLocation(id_, name), value.x, value.y);
}
void GpuProgram::Set(const char* name, Vector3 value) const {
    glUniform3f(glGetUniformLocation(id_, name), value.x, value.y, value.z);
}
void GpuProgram::Set(const char* name, Color value) const {
    glUniform4f(glGetUniformLocation(id_, name), value.r, value.g, value.b, value.a);
}
void GpuProgram::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(id_, name), value);
}
void GpuProgram::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(id_, name), value);
}

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding is stored in the vertex array, so it is made while vao_ is bound,
    // and Upload and Draw get it back by binding vao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // This call records the buffer now bound to GL_ARRAY_BUFFER as the attribute's source, so
        // vbo_ must be bound before it.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(GpuVertex, position));
    attribute(1, 3, offsetof(GpuVertex, normal));
    attribute(2, 4, offsetof(GpuVertex, color));
    attribute(3, 2, offsetof(GpuVertex, uv));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Joins the sub-mesh lists into one index buffer and notes where each begins. Lists of 6 and 3
// indices give the ranges {0, 6} and {6, 3}. Indices are not shifted, so each list counts from the
// start of the shared vertices.
void GpuMesh::Upload(const std::vector<GpuVertex>& vertices,
                     const std::vector<std::vector<std::uint32_t>>& subMeshes, bool dynamic) {
    std::vector<std::uint32_t> indices;
    ranges_.clear();
    for (const auto& list : subMeshes) {
        ranges_.push_back({indices.size(), list.size()});
        indices.insert(indices.end(), list.begin(), list.end());
    }
    const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vao_);
    // Unlike the index buffer, the GL_ARRAY_BUFFER binding is no part of the vertex array and has
    // to be set again.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
    glBindVertexArray(0);
}

// An index out of range or an empty sub-mesh draws nothing. The offset is in bytes: a range that
// begins at index 6 starts at byte 24.
void GpuMesh::Draw(int subMesh, unsigned mode) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return;
    const Range& range = ranges_[static_cast<std::size_t>(subMesh)];
    if (range.count == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(mode, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
    glBindVertexArray(0);
}

GpuTexture::GpuTexture(int width, int height, const std::uint8_t* rgba) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is filled, and the default minifying filter expects mipmaps, so without this
    // line the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &id_);
}

void GpuTexture::Bind(int unit) const {
    // The unit stays active afterwards, so a later glBindTexture elsewhere acts on it too.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace engine
