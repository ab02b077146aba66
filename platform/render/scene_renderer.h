#pragma once
// SceneRenderer: draws the loaded scenes through every camera that draws this frame (camera_view.h),
// each over the screen, cleared to its background first (the screen is black without a camera):
//   opaque   every live MeshRenderer with a MeshFilter's mesh, one material per sub-mesh (the
//            material's colour times the vertex colours), and every live Terrain's ground;
//            flat-shaded by the scene's directional light (a default sun when it has none), with
//            that light's shadows and a distance haze
//   blended  meshes whose colour has some transparency (skidmarks), particles as soft sprites,
//            and a glow at every switched-on point or spot light (head, brake, reverse lamps)
// It reads the engine's state and never changes it (shared meshes and materials only), so a run
// plays the same with or without a window. GPU copies of meshes follow Mesh::revision and go
// when their mesh does. Needs the window's OpenGL context; main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/gpu.h"
#include "platform/render/particle_sprites.h"

namespace engine {

class Mesh;
class TerrainData;

class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();

    // Draws every camera's view into a `width` x `height` screen; particles advance by
    // `deltaTime` of game time.
    void Render(int width, int height, float deltaTime);

    // What the last Render drew, for tests and the frame-time display.
    struct Counts {
        int cameras = 0;
        int meshes = 0;
        int terrains = 0;
        int sprites = 0;
    };
    const Counts& counts() const { return counts_; }

  private:
    struct MeshEntry {
        std::unique_ptr<GpuMesh> gpu;
        std::uint64_t revision = 0;
        bool translucent = false;  // some vertex colour is not opaque
        bool used = false;
    };
    struct TerrainEntry {
        std::unique_ptr<GpuMesh> gpu;
        const TerrainData* data = nullptr;
        bool used = false;
    };
    struct Item;
    struct Light;

    MeshEntry& Upload(const Mesh& mesh);
    std::vector<Item> CollectItems();
    Light SceneLight() const;
    void DrawShadowMap(const std::vector<Item>& items, const Matrix4x4& lightViewProjection);
    void DrawView(const CameraView& view, int width, int height, const std::vector<Item>& items,
                  const Light& light);
    void DrawSprites(const CameraView& view, const Matrix4x4& viewProjection,
                     const std::vector<Sprite>& sprites, bool additive);

    std::unique_ptr<GpuProgram> lit_;
    std::unique_ptr<GpuProgram> depth_;
    std::unique_ptr<GpuProgram> sprite_;
    std::unique_ptr<GpuMesh> spriteBatch_;
    unsigned shadowTexture_ = 0;
    unsigned shadowFramebuffer_ = 0;
    std::map<int, MeshEntry> meshes_;       // by the mesh's instance id
    std::map<int, TerrainEntry> terrains_;  // by the terrain's instance id
    ParticleSprites particles_;
    Counts counts_;
};

}  // namespace engine
