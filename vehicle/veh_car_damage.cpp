// VehCarController: dents from collisions, with sparks and crash sounds, and their repair.

#include <algorithm>
#include <cmath>

#include "platform/core/math/mathf.h"
#include "platform/core/time.h"
#include "platform/physics/collision.h"
#include "vehicle/veh_car_controller.h"
#include "vehicle/veh_create_audio_source.h"
#include "vehicle/veh_math.h"

namespace vehicle {

using detail::MoveBy;
using detail::Rate;
using detail::Ratio;
using engine::Vector3;

// Prepares the state the rest of the damage code relies on. Unless a filter list was already set,
// it takes every child mesh except those sitting directly on the four wheel transforms; it then
// stores their vertices as the rest shape and builds the pool of spark emitters. OnCollisionEnter
// and Repair dereference the filter list without a check, so this has to run before either.
void VehCarController::DamageInit() {
    if (!deformableMeshFilters) {
        std::vector<Ref<engine::MeshFilter>> found;
        const Ref<engine::Transform> wheels[] = {FrontLeftWheelTransform, FrontRightWheelTransform,
                                                 RearLeftWheelTransform, RearRightWheelTransform};
        for (engine::MeshFilter* filter : GetComponentsInChildren<engine::MeshFilter>()) {
            const bool onWheel = std::any_of(std::begin(wheels), std::end(wheels), [&](const auto& wheel) {
                return wheel.get() == &filter->transform();
            });
            if (!onWheel) found.emplace_back(filter);
        }
        deformableMeshFilters = std::move(found);
    }
    // Cleared first because EnsureUndamagedMeshData compares only counts: a second init with
    // equally many filters would otherwise keep the old shapes.
    undamagedMeshData.clear();
    EnsureUndamagedMeshData();

    contactSparkleList.clear();
    if (contactSparkle) {
        for (int i = 0; i < maximumContactSparkle; ++i) {
            engine::Transform& copy = engine::Object::Instantiate(
                contactSparkle->transform(), transform().position(), contactSparkle->transform().rotation());
            copy.SetParent(&allContactParticles->transform());
            const Ref<engine::ParticleSystem> sparks = copy.GetComponent<engine::ParticleSystem>();
            if (sparks) sparks->emission().enabled = false;
            // Pushed even when null, so users of the list have to test each entry.
            contactSparkleList.push_back(sparks);
        }
    }
}

// Keeps undamagedMeshData parallel to the filter list, one vertex array per filter. It copies
// whatever the meshes hold at that moment, so the first call must come before any dent. When the
// counts already match it does nothing.
void VehCarController::EnsureUndamagedMeshData() {
    const std::vector<Ref<engine::MeshFilter>>& filters =
        deformableMeshFilters ? *deformableMeshFilters : std::vector<Ref<engine::MeshFilter>>{};
    if (undamagedMeshData.size() == filters.size()) return;
    undamagedMeshData.clear();
    for (const Ref<engine::MeshFilter>& filter : filters) {
        const Ref<engine::Mesh> mesh = filter ? filter->mesh() : Ref<engine::Mesh>();
        // A missing filter or mesh still gets an empty entry, otherwise later indices would pair a
        // mesh with another one's rest shape.
        undamagedMeshData.push_back(mesh ? mesh->vertices() : std::vector<Vector3>{});
    }
}

void VehCarController::OnCollisionEnter(engine::Collision& collision) {
    const Vector3 relative = collision.relativeVelocity();
    // The contact count is tested before GetContact(0), which needs at least one contact.
    if (collision.contactCount() == 0 || relative.magnitude() < minimumCollisionForce) return;
    const engine::ContactPoint& first = collision.GetContact(0);

    const Ref<engine::Transform> parent = transform().parent();
    const bool ownPartHit =
        parent && first.thisCollider && &first.thisCollider->gameObject() == &parent->gameObject();
    if (!crashClips.empty() && !ownPartHit) {
        const auto pick = std::uniform_int_distribution<std::size_t>(0, crashClips.size() - 1)(random_);
        crashSound =
            VehCreateAudioSource::NewAudioSource(gameObject(), "Crash Sound AudioSource", 5.0f,
                                                 maxCrashSoundVolume, crashClips[pick], false, true, true);
    }
    // Placed after the crash sound, so a bus with damage switched off is still heard to crash.
    if (!useDamage) return;

    for (const Ref<engine::ParticleSystem>& sparks : contactSparkleList) {
        if (!sparks) continue;
        if (sparks->isPlaying()) break;
        sparks->transform().SetPosition(first.point);
        sparks->emission().enabled = true;
        sparks->Play();
    }

    // Hits from above or below dent less; a glancing blow (normal across the motion) none at all.
    const Vector3 impact = relative * (1.0f - std::fabs(Vector3::Dot(transform().up(), first.normal)));
    // Weighs the dent by how squarely the motion meets the surface: an impact of 10 at cosine 0.5
    // counts as 5 against minimumCollisionForce, the same limit the raw speed had to pass above.
    const float cosine = std::fabs(Vector3::Dot(first.normal, impact.normalized()));
    if (impact.magnitude() * cosine < minimumCollisionForce) return;

    // Wakes Repair, which returns at once while sleep is set.
    sleep = false;
    // DeformMesh reads this field for the dent's direction and depth, so it must be set before the
    // loop. With a damageMultiplier of 5, an impact of 10 becomes a vector of length 1 in the
    // bus's own axes.
    localVector = transform().InverseTransformDirection(impact) * (damageMultiplier / 50.0f);
    EnsureUndamagedMeshData();
    const std::vector<Ref<engine::MeshFilter>>& filters = *deformableMeshFilters;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (!filters[i]) continue;
        const Ref<engine::Mesh> mesh = filters[i]->mesh();
        if (!mesh) continue;
        const engine::Transform& at = filters[i]->transform();
        // Dividing by the world scale keeps dents alike on scaled meshes: cosine 0.8 at scale 2
        // gives a factor of 0.4.
        DeformMesh(*mesh, undamagedMeshData[i], collision.contacts(), at, Ratio(cosine, at.lossyScale().x));
    }
}

// Pushes each vertex within damageRadius of a contact along localVector, fading with distance, and
// holds it near its rest position. Contacts add up, because a later one starts from the vertices
// an earlier one has moved.
void VehCarController::DeformMesh(engine::Mesh& mesh, const std::vector<Vector3>& original,
                                  const std::vector<engine::ContactPoint>& contacts,
                                  const engine::Transform& meshTransform, float impactFactor) {
    // Also turns away a NaN radius, and protects the division by damageRadius below.
    if (!(damageRadius > 0.0f)) return;
    std::vector<Vector3> vertices = mesh.vertices();
    std::normal_distribution<float> gauss;
    for (const engine::ContactPoint& contact : contacts) {
        // Distances are taken in the mesh's own space, so damageRadius and maximumDamage are in
        // mesh units.
        const Vector3 point = meshTransform.InverseTransformPoint(contact.point);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            Vector3& vertex = vertices[i];
            const float distance = (point - vertex).magnitude();
            if (distance > damageRadius) continue;
            const Vector3 noise = Vector3{gauss(random_), gauss(random_), gauss(random_)}.normalized();
            // With radius 0.5 and distance 0.1 the push has weight 0.8, falling to 0 at the rim.
            // The noise isn't faded, so rim vertices still jitter by randomizeVertices / 500.
            vertex +=
                damageRotation * (localVector * ((damageRadius - distance) / damageRadius * impactFactor) +
                                  noise * (randomizeVertices / 500.0f));
            // A maximumDamage of 0 or less means no limit. Otherwise a vertex 0.7 from its rest
            // position with a limit of 0.5 is pulled back to 0.5 in the same direction, however
            // many crashes add up.
            if (maximumDamage > 0.0f && i < original.size()) {
                const Vector3 moved = vertex - original[i];
                if (moved.magnitude() > maximumDamage)
                    vertex = original[i] + moved.normalized() * maximumDamage;
            }
        }
    }
    mesh.SetVertices(std::move(vertices));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

// Moves all dented meshes a step towards their rest shape per call, and needs repeated calls until
// repairNow clears itself.
void VehCarController::Repair() {
    if (sleep || !repairNow) return;
    // Assumes the work is finished; a single vertex still too far from its rest position takes
    // this back below.
    sleep = true;
    EnsureUndamagedMeshData();
    const float f = Rate(2.0f, engine::Time::deltaTime());
    const std::vector<Ref<engine::MeshFilter>>& filters = *deformableMeshFilters;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const Ref<engine::Mesh> mesh = filters[i] ? filters[i]->mesh() : Ref<engine::Mesh>();
        if (!mesh) continue;
        const std::vector<Vector3>& original = undamagedMeshData[i];
        std::vector<Vector3> vertices = mesh->vertices();
        // Bounded by both sizes, since a mesh without a stored shape has an empty original and
        // stays as it is.
        for (std::size_t v = 0; v < vertices.size() && v < original.size(); ++v) {
            vertices[v] =
                Vector3{MoveBy(vertices[v].x, original[v].x, f), MoveBy(vertices[v].y, original[v].y, f),
                        MoveBy(vertices[v].z, original[v].z, f)};
            if ((original[v] - vertices[v]).magnitude() >= minimumVertDistanceForDamagedMesh) sleep = false;
        }
        mesh->SetVertices(std::move(vertices));
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
    }
    // The request ends only once every vertex of every mesh is within the threshold; until then
    // the next call carries on.
    if (sleep) repairNow = false;
}

}  // namespace vehicle
