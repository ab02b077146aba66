/*
 * Feeds the run's state into a single running hash: frame count, time and active scene first, then
 * a depth-first walk from the root objects of each scene. The result depends on the order and the
 * width of every item, so changing either makes new digests differ from those recorded earlier.
 */
#include "platform/app/state_digest.h"

#include <bit>
#include <cstdio>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

class Fnv1a {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // The xor comes before the multiplication, as FNV-1a requires; the product wraps modulo
        // 2^64.
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
    }
    void Text(std::string_view text) {
        Bytes(text.data(), text.size());
        // Hashes the literal's terminating zero as an end mark, so that "ab" followed by "c"
        // differs from "a" followed by "bc".
        Bytes("", 1);
    }
    void Number(float value) {
        // Compares by bits, not by value: 0.0 and -0.0 give different digests.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        Bytes(&bits, sizeof bits);
    }
    void Number(std::int64_t value) { Bytes(&value, sizeof value); }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void Visit(Fnv1a& hash, const Transform& transform) {
    const GameObject& object = transform.gameObject();
    hash.Text(object.name());
    hash.Number(static_cast<std::int64_t>(object.activeSelf()));
    const Vector3 position = transform.localPosition();
    const Quaternion rotation = transform.localRotation();
    const Vector3 scale = transform.localScale();
    for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z,
                              rotation.w, scale.x, scale.y, scale.z}) {
        hash.Number(value);
    }
    // The count records the tree's shape. A chain A, B, C hashes the counts 1, 1, 0, while A with
    // the two children B and C hashes 2, 0, 0; without them both would look alike.
    hash.Number(static_cast<std::int64_t>(transform.childCount()));
    for (int i = 0; i < transform.childCount(); ++i) Visit(hash, transform.GetChild(i));
}

}  // namespace

std::uint64_t StateDigest() {
    Fnv1a hash;
    hash.Number(static_cast<std::int64_t>(Time::frameCount()));
    hash.Number(Time::time());
    hash.Text(SceneRegistry::GetActiveScene().name());
    std::vector<Scene*> scenes = SceneRegistry::LoadedScenes();
    scenes.push_back(&SceneRegistry::PersistentScene());
    for (const Scene* scene : scenes) {
        hash.Text(scene->name());
        for (const GameObject* root : scene->GetRootGameObjects()) Visit(hash, root->transform());
    }
    return hash.value();
}

std::string StateDigestText() {
    // Sixteen digits and the terminating zero; the format pads small values with leading zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(StateDigest()));
    return text;
}

}  // namespace engine
