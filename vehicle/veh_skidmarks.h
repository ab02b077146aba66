#pragma once
// VehSkidmarks: the scene's one skidmark manager. Wheels add mark sections (world positions) to a
// ring of maxMarks slots shared by all of them; each section remembers its strip's previous
// section, and late in every frame that added one the strip mesh on this object's MeshFilter (added
// when missing) is rebuilt from the ring: one quad per section whose predecessor's index is above
// numMarks - ring size. The object is kept at the world origin: the mesh is built from world positions.

#include <vector>

#include "platform/core/math/vector3.h"
#include "platform/core/math/vector4.h"
#include "platform/core/mono_behaviour.h"

namespace vehicle {

// One ring slot: a point of a strip with its left and right edges.
struct MarkSection {
    engine::Vector3 Pos;
    engine::Vector3 Normal;
    engine::Vector4 Tangent;
    engine::Vector3 Posl;
    engine::Vector3 Posr;
    float Intensity = 0.0f;
    int LastIndex = -1;  // the strip's previous section, -1 for a strip's first
};

class VehSkidmarks : public engine::MonoBehaviour {
  public:
    // Stores one section of the strip whose previous section is `lastIndex` (-1 opens a strip) and
    // returns its index, to pass as `lastIndex` next time; -1 when nothing was stored (a negative
    // or non-number intensity). Intensity is capped at 1.
    int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, int lastIndex);

    // Tuning (scene)
    int maxMarks = 1024;         // ring size, taken when the ring is made (at least 1)
    float markWidth = 0.275f;    // metres
    float groundOffset = 0.02f;  // lift along the contact normal, metres
    float minDistance = 0.1f;

    // State
    int numMarks = 0;  // sections ever added; slot = index mod ring size
    std::vector<MarkSection> skidmarkSections;
    bool updated = false;  // the mesh needs rebuilding

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    void EnsureRing();
    MarkSection& Slot(int index);
    void RebuildMesh();
};

}  // namespace vehicle
