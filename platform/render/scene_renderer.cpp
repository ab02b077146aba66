/*
 * Draws the engine's scene into the window for each camera view, with one shadowed directional
 * light, distance haze and soft sprites for particles and lamps. Render gathers the visible meshes
 * and terrains once as a list of items, and DrawView runs that list through a shadow pass, an
 * opaque pass and a blended pass before the sprites. Meshes stay on the GPU between frames in
 * caches marked while collecting and swept at the end of Render. The passes share OpenGL state,
 * above all the depth mask and blending, so their order and the resets between them matter.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/light.h"
#include "platform/anim/material.h"
#include "platform/anim/mesh.h"
#include "platform/anim/mesh_filter.h"
#include "platform/anim/renderer.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/terrain.h"
#include "platform/render/gl.h"
#include "platform/render/terrain_surface_mesh.h"

namespace engine {
namespace {

// The map covers 120 m across (kShadowReach to either side), so one texel is about 6 cm. A larger
// reach with the same size makes shadow edges coarser.
constexpr int kShadowMapSize = 2048;
constexpr float kShadowReach = 60.0f;  // metres around the first camera's focus
// Length of the shadow box along the light. The lit shader's bias of 0.0015 is a share of this
// length, 0.6 m here, so changing the depth changes the bias in metres.
constexpr float kShadowDepth = 400.0f;
// Per metre, in 1 - exp(-density * distance): about 14% haze at 100 m and 78% at 1000 m.
constexpr float kHazeDensity = 0.0015f;

// Passes on the world position, from which the fragment shader derives normal and haze, and the
// position as the light sees it, for the shadow lookup.
const char* const kLitVertex = R"(#version 330 core
in vec3 inPosition;
in vec4 inColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec4 vLight;
void main() {
    vec4 world = uModel * vec4(inPosition, 1.0);
    vWorld = world.xyz;
    vColor = inColor;
    vLight = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Flat shading: the face normal from the screen-space slopes of the position, turned to the eye.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec4 vColor;
in vec4 vLight;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec4 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec4 uHaze;
uniform float uHazeDensity;
uniform sampler2DShadow uShadowMap;
out vec4 outColor;
void main() {
    vec4 albedo = uColor * vColor;
    vec3 normal = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(normal, uEye - vWorld) < 0.0) normal = -normal;
    vec3 shadowAt = vLight.xyz / vLight.w * 0.5 + 0.5;
    float light = 1.0;
    if (all(greaterThan(shadowAt, vec3(0.0))) && all(lessThan(shadowAt, vec3(1.0))))
        light = texture(uShadowMap, vec3(shadowAt.xy, shadowAt.z - 0.0015));
    float diffuse = max(dot(normal, uToLight), 0.0) * light;
    vec3 color = albedo.rgb * (uAmbient + uLightColor.rgb * diffuse);
    float haze = 1.0 - exp(-uHazeDensity * length(uEye - vWorld));
    outColor = vec4(mix(color, uHaze.rgb, haze), albedo.a);
}
)";

const char* const kDepthVertex = R"(#version 330 core
in vec3 inPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(inPosition, 1.0); }
)";

// Nothing to output: the depth is written without the shader's help, and the shadow framebuffer
// has no colour buffer.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// A round, soft-edged sprite.
const char* const kSpriteVertex = R"(#version 330 core
in vec3 inPosition;
in vec4 inColor;
in vec2 inUV;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUV;
void main() {
    vColor = inColor;
    vUV = inUV;
    gl_Position = uViewProjection * vec4(inPosition, 1.0);
}
)";

// The UV is remapped so that the quad's centre is 0 and the middle of each side is 1. The sprite
// is solid up to 0.4 and gone at 1, so the corners, at about 1.41, never show the square.
const char* const kSpriteFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
out vec4 outColor;
void main() {
    float edge = 1.0 - smoothstep(0.4, 1.0, length(vUV * 2.0 - 1.0));
    outColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

bool Live(const Behaviour& behaviour) {
    return behaviour.enabled() && behaviour.gameObject().activeInHierarchy();
}

}  // namespace

// One sub-mesh to draw. The gpu pointer is borrowed from a cache entry, so items must not outlive
// the sweep at the end of Render. The blended flag picks the pass and keeps the item out of the
// shadow map.
struct SceneRenderer::Item {
    Matrix4x4 model;
    const GpuMesh* gpu = nullptr;
    int subMesh = 0;
    Color color;
    bool blended = false;
};

// The light as the shader wants it: the direction points from the scene to the light, and the
// colour already includes the intensity. Inside SceneRenderer this name hides the component, hence
// the engine::Light spelled out below.
struct SceneRenderer::Light {
    Vector3 toLight;
    Color color;
};

SceneRenderer::SceneRenderer()
    : lit_(std::make_unique<GpuProgram>(kLitVertex, kLitFragment)),
      depth_(std::make_unique<GpuProgram>(kDepthVertex, kDepthFragment)),
      sprite_(std::make_unique<GpuProgram>(kSpriteVertex, kSpriteFragment)),
      spriteBatch_(std::make_unique<GpuMesh>()) {
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads this texture through a sampler2DShadow, which needs compare mode: a lookup
    // returns how far the point passes the LEQUAL test, not the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // With only a depth attachment, both colour buffers must be switched off for the framebuffer
    // to count as complete in OpenGL 3.3.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SceneRenderer::~SceneRenderer() {
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
}

// Returns the cached GPU copy of a mesh, filling it when it is new or its revision has changed.
// Renderers that share a mesh share the entry, so it is uploaded once.
SceneRenderer::MeshEntry& SceneRenderer::Upload(const Mesh& mesh) {
    MeshEntry& entry = meshes_[mesh.GetInstanceID()];
    // Set ahead of the early return, or an unchanged mesh would be swept at the end of the frame.
    entry.used = true;
    if (entry.gpu && entry.revision == mesh.revision()) return entry;
    if (!entry.gpu) entry.gpu = std::make_unique<GpuMesh>();
    entry.revision = mesh.revision();
    const auto& positions = mesh.vertices();
    const auto& colors = mesh.colors();
    std::vector<GpuVertex> vertices(positions.size());
    entry.translucent = false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        vertices[i].position = positions[i];
        // Colours are optional, but if present there must be one for each position. A single
        // vertex with alpha below 1 makes the whole mesh translucent. Normals and UVs keep their
        // defaults, as the lit shader reads neither.
        if (!colors.empty()) {
            vertices[i].color = colors[i];
            entry.translucent = entry.translucent || colors[i].a < 1.0f;
        }
    }
    std::vector<std::vector<std::uint32_t>> subMeshes(static_cast<std::size_t>(mesh.subMeshCount()));
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& triangles = mesh.GetTriangles(s);
        subMeshes[static_cast<std::size_t>(s)].assign(triangles.begin(), triangles.end());
    }
    entry.gpu->Upload(vertices, subMeshes, mesh.isDynamic());
    return entry;
}

// Turns live renderers and terrains into draw items, uploading what the caches lack. A renderer
// without a filter or mesh is skipped.
std::vector<SceneRenderer::Item> SceneRenderer::CollectItems() {
    std::vector<Item> items;
    for (MeshRenderer* renderer : Object::FindObjectsOfType<MeshRenderer>()) {
        if (!Live(*renderer)) continue;
        const Ref<MeshFilter> filter = renderer->gameObject().GetComponent<MeshFilter>();
        const Ref<Mesh> mesh = filter ? filter->sharedMesh() : Ref<Mesh>();
        if (!mesh) continue;
        const MeshEntry& entry = Upload(*mesh);
        const auto& materials = renderer->sharedMaterials();
        const Matrix4x4& model = renderer->transform().localToWorldMatrix();
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            // With a material list, sub-meshes beyond its end are not drawn: three sub-meshes and
            // two materials show the first two. With no list at all, every sub-mesh is drawn
            // white.
            if (!materials.empty() && static_cast<std::size_t>(s) >= materials.size()) break;
            // The conditional yields a temporary, which this reference keeps alive to the end of
            // the loop body.
            const Ref<Material>& material =
                materials.empty() ? Ref<Material>() : materials[static_cast<std::size_t>(s)];
            const Color color = material ? material->color() : Color::white;
            items.push_back({model, entry.gpu.get(), s, color, entry.translucent || color.a < 1.0f});
        }
        ++counts_.meshes;
    }
    for (Terrain* terrain : Object::FindObjectsOfType<Terrain>()) {
        const auto data = terrain->terrainData();
        if (!Live(*terrain) || !data) continue;
        TerrainEntry& entry = terrains_[terrain->GetInstanceID()];
        entry.used = true;
        // The address of the terrain data is the cache key: the surface is built again only when
        // the terrain points to another data object.
        if (!entry.gpu || entry.data != data.get()) {
            const TerrainSurfaceMesh surface = BuildTerrainSurfaceMesh(*data);
            if (!entry.gpu) entry.gpu = std::make_unique<GpuMesh>();
            entry.gpu->Upload(surface.vertices, {surface.triangles}, false);
            entry.data = data.get();
        }
        // Only the terrain's position is applied; its rotation and scale do not reach the matrix.
        items.push_back(
            {Matrix4x4::Translate(terrain->transform().position()), entry.gpu.get(), 0, Color::white, false});
        ++counts_.terrains;
    }
    return items;
}

// The first live directional light found lights the whole scene, with its intensity capped at 2.
// Without one, a warm light shines from 50 degrees above the horizon, so a scene is not left with
// ambient light alone.
SceneRenderer::Light SceneRenderer::SceneLight() const {
    for (const engine::Light* light : Object::FindObjectsOfType<engine::Light>()) {
        if (light->type() != LightType::Directional || !Live(*light)) continue;
        return {-light->transform().forward(), light->color() * std::min(light->intensity(), 2.0f)};
    }
    return {-(Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3::forward), Color(1.0f, 0.96f, 0.84f)};
}

// Records the depth of the opaque items as seen from the light. It leaves the shadow map's
// viewport set, so the caller must set its own again.
void SceneRenderer::DrawShadowMap(const std::vector<Item>& items, const Matrix4x4& lightViewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // This clear obeys the depth mask, so depth writes must be on here; Render and the end of
    // DrawView see to that.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, which together with the shader's bias keeps
    // surfaces from shadowing themselves in stripes.
    glPolygonOffset(2.0f, 4.0f);
    depth_->Use();
    depth_->Set("uViewProjection", lightViewProjection);
    for (const Item& item : items) {
        if (item.blended) continue;
        depth_->Set("uModel", item.model);
        item.gpu->Draw(item.subMesh);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws one frame. Particles advance once here, not per view, so several cameras do not speed them
// up, and they also age while there is no camera.
void SceneRenderer::Render(int width, int height, float deltaTime) {
    counts_ = {};
    for (auto& [id, entry] : meshes_) entry.used = false;
    for (auto& [id, entry] : terrains_) entry.used = false;
    particles_.Update(deltaTime);
    const std::vector<CameraView> views = CollectCameraViews();
    counts_.cameras = static_cast<int>(views.size());
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Leaves a black picture when there is no camera.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a view nothing is collected or marked, so the sweep below empties both caches and
    // the meshes are uploaded again once a camera is back.
    if (!views.empty()) {
        const std::vector<Item> items = CollectItems();
        const Light light = SceneLight();
        for (const CameraView& view : views) DrawView(view, width, height, items, light);
    }
    // Must come after the drawing, since the items point into these entries.
    std::erase_if(meshes_, [](const auto& entry) { return !entry.second.used; });
    std::erase_if(terrains_, [](const auto& entry) { return !entry.second.used; });
}

void SceneRenderer::DrawView(const CameraView& view, int width, int height, const std::vector<Item>& items,
                             const Light& light) {
    // The light's view for the shadows: a box around the point the camera looks at.
    const Vector3 focus = view.position + view.rotation * Vector3::forward * (kShadowReach * 0.5f);
    // Normalized because it serves as a direction for both the shadow view and the diffuse term,
    // whatever length SceneLight gave.
    const Vector3 toLight = light.toLight.normalized();
    // The light's viewpoint sits 200 m from the focus towards the light and looks back at it; the
    // inverse takes world positions into that view.
    const Matrix4x4 lightView = Matrix4x4::TRS(focus + toLight * (kShadowDepth * 0.5f),
                                               Quaternion::LookRotation(-toLight), Vector3::one)
                                    .inverse();
    // An orthographic box: x and y of -60 to 60 m become -1 to 1, and depths of 0, 200 and 400 m
    // become -1, 0 and 1. The focus thus lies in the middle, and the shader treats points outside
    // the box as lit.
    Matrix4x4 lightProjection = Matrix4x4::identity;
    lightProjection.m00 = 1.0f / kShadowReach;
    lightProjection.m11 = 1.0f / kShadowReach;
    lightProjection.m22 = 2.0f / kShadowDepth;
    lightProjection.m23 = -1.0f;
    const Matrix4x4 lightViewProjection = lightProjection * lightView;
    DrawShadowMap(items, lightViewProjection);

    glViewport(0, 0, width, height);
    glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    glDepthMask(GL_TRUE);
    // Each view clears the whole picture, so a later view covers an earlier one.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, and the lit shader turns the normal to the eye to match.
    glDisable(GL_CULL_FACE);

    const Matrix4x4& viewProjection = view.viewProjection;
    lit_->Use();
    lit_->Set("uViewProjection", viewProjection);
    lit_->Set("uLightViewProjection", lightViewProjection);
    lit_->Set("uToLight", toLight);
    lit_->Set("uLightColor", light.color);
    lit_->Set("uAmbient", Vector3{0.42f, 0.45f, 0.5f});
    lit_->Set("uEye", view.position);
    // Haze fades to the view's own background colour, so distant objects melt into it.
    lit_->Set("uHaze", view.background);
    lit_->Set("uHazeDensity", kHazeDensity);
    // The sampler holds a unit number, not a texture name, and must agree with the GL_TEXTURE0
    // bound below.
    lit_->Set("uShadowMap", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glDisable(GL_BLEND);
    for (const Item& item : items) {
        if (item.blended) continue;
        lit_->Set("uModel", item.model);
        lit_->Set("uColor", item.color);
        item.gpu->Draw(item.subMesh);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items are still hidden by opaque ones in front, but write no depth, so they do not
    // cut out what is drawn behind them later. They are drawn in the order collected.
    glDepthMask(GL_FALSE);
    for (const Item& item : items) {
        if (!item.blended) continue;
        lit_->Set("uModel", item.model);
        lit_->Set("uColor", item.color);
        item.gpu->Draw(item.subMesh);
    }

    DrawSprites(view, viewProjection, particles_.Sprites(), false);
    std::vector<Sprite> glows;
    for (const engine::Light* lamp : Object::FindObjectsOfType<engine::Light>()) {
        // Lamps other than directional ones do not light surfaces here; they appear only as
        // glowing sprites.
        if (lamp->type() == LightType::Directional || !Live(*lamp) || lamp->intensity() <= 0.0f) continue;
        Color color = lamp->color();
        color.a = std::min(lamp->intensity(), 1.0f);
        // An intensity of 2 gives a glow 1 m wide; from 4 on it stays at 1.4 m, while the alpha is
        // already full at 1.
        glows.push_back(
            {lamp->transform().position(), 0.6f + 0.2f * std::min(lamp->intensity(), 4.0f), color});
    }
    DrawSprites(view, viewProjection, glows, true);
    // Depth writes must be on again before the next view, whose shadow and picture clears would
    // otherwise leave old depths standing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws sprites as quads facing the camera, built anew per view because the corners follow its
// right and up axes. Expects the caller to have blending on and depth writes off.
void SceneRenderer::DrawSprites(const CameraView& view, const Matrix4x4& viewProjection,
                                const std::vector<Sprite>& sprites, bool additive) {
    if (sprites.empty()) return;
    const Vector3 right = view.rotation * Vector3::right;
    const Vector3 up = view.rotation * Vector3::up;
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> triangles;
    vertices.reserve(sprites.size() * 4);
    triangles.reserve(sprites.size() * 6);
    for (const Sprite& sprite : sprites) {
        const Vector3 r = right * (sprite.size * 0.5f);
        const Vector3 u = up * (sprite.size * 0.5f);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({sprite.position - r - u, {}, sprite.color, {0, 0}});
        vertices.push_back({sprite.position - r + u, {}, sprite.color, {0, 1}});
        vertices.push_back({sprite.position + r + u, {}, sprite.color, {1, 1}});
        vertices.push_back({sprite.position + r - u, {}, sprite.color, {1, 0}});
        // Two triangles share the diagonal: the second sprite starts at vertex 4 and gets 4, 5, 6
        // and 4, 6, 7.
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Added per call, so 10 particles seen by two cameras count as 20.
    counts_.sprites += static_cast<int>(sprites.size());
    spriteBatch_->Upload(vertices, {triangles}, true);
    sprite_->Use();
    sprite_->Set("uViewProjection", viewProjection);
    // Additive sprites add their light to what is behind them, so glows brighten where they
    // overlap and their order does not matter.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    spriteBatch_->Draw(0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine
