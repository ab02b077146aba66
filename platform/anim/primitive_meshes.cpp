/*
 * Builds the built-in meshes and registers each under its asset name while the program's static
 * data is set up. What is registered is a small function per shape that calls MakePrimitiveMesh,
 * so no geometry is built at that point. MakePrimitiveMesh picks the name and the shape function,
 * which fills its own Builder with vertices and triangles and turns it into a Mesh. The sphere and
 * the cylinder share the segment count and the angle convention of Around, so a change to either
 * alters both.
 */
#include "platform/anim/primitive_meshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/scene/resources.h"

namespace engine {
namespace {

constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 12;

// Vertex lists under construction; a quad is given by its corners clockwise seen from the front.
struct Builder {
    // The three vertex lists grow together in Add, so an index means the same vertex in each of
    // them; `triangles` holds three such indices per triangle.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(Vector3 position, Vector3 normal, Vector2 texture) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    // The corners go bottom left, top left, top right, bottom right, to match the texture
    // coordinates given here. The indices are consecutive: with first = 4 the triangles are 4, 5,
    // 6 and 4, 6, 7.
    void Quad(const std::array<Vector3, 4>& corners, Vector3 normal) {
        const int first = Add(corners[0], normal, {0, 0});
        Add(corners[1], normal, {0, 1});
        Add(corners[2], normal, {1, 1});
        Add(corners[3], normal, {1, 0});
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    }
    // Moves the lists out, so a Builder yields one mesh. The bounds come last because they are
    // computed from the vertices.
    std::unique_ptr<Mesh> Build(std::string_view name) {
        auto mesh = std::make_unique<Mesh>(std::string(name));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }
};

// Seen from outside along -normal, with `right` and `up` spanning the face.
void CubeFace(Builder& builder, Vector3 normal, Vector3 right, Vector3 up) {
    const Vector3 centre = normal * 0.5f;
    const Vector3 r = right * 0.5f;
    const Vector3 u = up * 0.5f;
    builder.Quad({centre - r - u, centre - r + u, centre + r + u, centre + r - u}, normal);
}

std::unique_ptr<Mesh> Cube(std::string_view name) {
    Builder builder;
    // `right` is the viewer's right when looking at the face from outside, which is why the
    // forward face takes Vector3::left. The opposite direction would reverse the winding and
    // mirror the texture. Four vertices per face make 24.
    CubeFace(builder, Vector3::back, Vector3::right, Vector3::up);
    CubeFace(builder, Vector3::forward, Vector3::left, Vector3::up);
    CubeFace(builder, Vector3::right, Vector3::forward, Vector3::up);
    CubeFace(builder, Vector3::left, Vector3::back, Vector3::up);
    CubeFace(builder, Vector3::up, Vector3::right, Vector3::forward);
    CubeFace(builder, Vector3::down, Vector3::right, Vector3::back);
    return builder.Build(name);
}

// Angle 0 points along +z and a quarter turn along +x: Around(pi / 2, 0.5, 1) is about (0.5, 1,
// 0).
Vector3 Around(float angle, float radius, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

std::unique_ptr<Mesh> Sphere(std::string_view name) {
    Builder builder;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kSphereRings;
        // The `<=` repeats the first column at the end, with u = 1 instead of 0. Without it the
        // last strip would run the texture backwards from 23/24 to 0.
        for (int segment = 0; segment <= kRoundSegments; ++segment) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kRoundSegments;
            // Rings go from the top pole (polar 0) to the bottom one, so sin(polar) is the ring's
            // radius and cos(polar) its height. That makes this a unit vector, and half of it the
            // position.
            const Vector3 normal = Around(angle, std::sin(polar), std::cos(polar));
            builder.Add(normal * 0.5f, normal,
                        {static_cast<float>(segment) / kRoundSegments,
                         1.0f - static_cast<float>(ring) / kSphereRings});
        }
    }
    const int row = kRoundSegments + 1;
    for (int ring = 0; ring < kSphereRings; ++ring) {
        for (int segment = 0; segment < kRoundSegments; ++segment) {
            // A row has 25 vertices, so ring 1, segment 2 is vertex 27, and its triangles are 27,
            // 53, 28 and 27, 52, 53.
            const int a = ring * row + segment;
            builder.Triangle(a, a + row + 1, a + 1);
            builder.Triangle(a, a + row, a + row + 1);
        }
    }
    return builder.Build(name);
}

std::unique_ptr<Mesh> Cylinder(std::string_view name) {
    Builder builder;
    for (int segment = 0; segment <= kRoundSegments; ++segment) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kRoundSegments;
        const Vector3 normal = Around(angle, 1.0f, 0.0f);
        const float u = static_cast<float>(segment) / kRoundSegments;
        builder.Add(Around(angle, 0.5f, 1.0f), normal, {u, 1});
        builder.Add(Around(angle, 0.5f, -1.0f), normal, {u, 0});
    }
    for (int segment = 0; segment < kRoundSegments; ++segment) {
        // Side vertices come in pairs, top then bottom: a and a + 1 are this edge, a + 2 and a + 3
        // the next.
        const int a = segment * 2;
        builder.Triangle(a, a + 3, a + 2);
        builder.Triangle(a, a + 1, a + 3);
    }
    for (const float y : {1.0f, -1.0f}) {
        // y is 1 or -1, so it serves both as the cap's height and as its unit normal.
        const Vector3 normal{0, y, 0};
        // The caps add vertices of their own, since their normals differ from the side's. After 50
        // side vertices the top centre is 50 and its rim 51 to 75.
        const int centre = builder.Add({0, y, 0}, normal, {0.5f, 0.5f});
        for (int segment = 0; segment <= kRoundSegments; ++segment) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kRoundSegments;
            builder.Add(Around(angle, 0.5f, y), normal,
                        {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
        }
        for (int segment = 0; segment < kRoundSegments; ++segment) {
            const int a = centre + 1 + segment;
            // Rising angles run clockwise seen from above but anticlockwise from below, so the
            // bottom cap swaps its rim vertices.
            if (y > 0) {
                builder.Triangle(centre, a, a + 1);
            } else {
                builder.Triangle(centre, a + 1, a);
            }
        }
    }
    return builder.Build(name);
}

std::unique_ptr<Mesh> Plane(std::string_view name) {
    Builder builder;
    builder.Quad({Vector3{-5, 0, -5}, Vector3{-5, 0, 5}, Vector3{5, 0, 5}, Vector3{5, 0, -5}}, Vector3::up);
    return builder.Build(name);
}

std::unique_ptr<Mesh> Quad(std::string_view name) {
    Builder builder;
    builder.Quad(
        {Vector3{-0.5f, -0.5f, 0}, Vector3{-0.5f, 0.5f, 0}, Vector3{0.5f, 0.5f, 0}, Vector3{0.5f, -0.5f, 0}},
        Vector3::back);
    return builder.Build(name);
}

// A new primitive has to be listed here to be registered, and also needs a case in both switches
// below.
constexpr std::array kPrimitives{PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                 PrimitiveType::Plane, PrimitiveType::Quad};

const bool builtIns = [] {
    for (const PrimitiveType type : kPrimitives) {
        // The lambda copies `type`, because the loop variable is gone by the time a later call
        // builds the mesh.
        Resources::RegisterBuiltIn<Mesh>(std::string(PrimitiveMeshName(type)),
                                         [type] { return MakePrimitiveMesh(type); });
    }
    return true;
}();

}  // namespace

std::string_view PrimitiveMeshName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return "Primitives/Cube";
        case PrimitiveType::Sphere:
            return "Primitives/Sphere";
        case PrimitiveType::Cylinder:
            return "Primitives/Cylinder";
        case PrimitiveType::Plane:
            return "Primitives/Plane";
        case PrimitiveType::Quad:
            return "Primitives/Quad";
    }
    return {};
}

std::unique_ptr<Mesh> MakePrimitiveMesh(PrimitiveType type) {
    const std::string_view name = PrimitiveMeshName(type);
    switch (type) {
        case PrimitiveType::Cube:
            return Cube(name);
        case PrimitiveType::Sphere:
            return Sphere(name);
        case PrimitiveType::Cylinder:
            return Cylinder(name);
        case PrimitiveType::Plane:
            return Plane(name);
        case PrimitiveType::Quad:
            return Quad(name);
    }
    // Reached only by a value that is none of the enumerators; the name is then empty too.
    return nullptr;
}

}  // namespace engine
