#pragma once
// Thin RAII owners of OpenGL objects (programs, vertex arrays with their buffers, textures), so
// every object the renderer makes is deleted with its owner. Only valid while the window's
// context is current; main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/matrix4x4.h"
#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"

namespace engine {

// A compiled and linked pair of shaders. Construction throws std::runtime_error with the
// compiler's log for source that does not build (a fault of ours, not of the data).
class GpuProgram {
  public:
    GpuProgram(const char* vertexSource, const char* fragmentSource);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    void Use() const;
    // Uniforms by name; a name the program does not use is ignored.
    void Set(const char* name, const Matrix4x4& value) const;
    void Set(const char* name, Vector2 value) const;
    void Set(const char* name, Vector3 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;

  private:
    unsigned id_ = 0;
};

// The one vertex layout of the renderer: position, normal, colour, texture coordinate.
struct GpuVertex {
    Vector3 position;
    Vector3 normal;
    Color color = Color::white;
    Vector2 uv;
};

// A vertex array with its vertex buffer and one index range per sub-mesh.
class GpuMesh {
  public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Replaces the contents; `dynamic` hints that it will change again soon.
    void Upload(const std::vector<GpuVertex>& vertices,
                const std::vector<std::vector<std::uint32_t>>& subMeshes, bool dynamic);
    int subMeshCount() const { return static_cast<int>(ranges_.size()); }
    // Draws triangles (or, with `mode`, another primitive) of one sub-mesh.
    void Draw(int subMesh, unsigned mode = 0x0004) const;

  private:
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Range> ranges_;
};

// An RGBA texture with linear filtering, clamped at the edges.
class GpuTexture {
  public:
    GpuTexture(int width, int height, const std::uint8_t* rgba);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void Bind(int unit) const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    unsigned id_ = 0;
    int width_, height_;
};

}  // namespace engine
