#pragma once
// EffectData: one timed effect of a scene (what to spawn, when, where, how it sorts), as scene data
// holds it; the three foldout flags only record which editor sections are open.
// EffectTimeComparer orders effects by time, earliest first, for the controller that plays them.
//
// Order: Compare(a, b) is -1, 0 or 1; a missing entry (null) sorts after every effect and equals
// another missing one. Times order as numbers, except NaN: a NaN time sorts after every number and
// before missing entries, and equals another NaN. This is a total order on the three kinds, so
// any sort with it is well defined; only effects of equal time may come out in either order.

#include "platform/core/game_object.h"
#include "platform/core/math/vector3.h"
#include "platform/core/ref.h"

namespace game {

struct EffectData {
    bool m_bFoldoutOpen = true;
    float m_fTimeSec = 0.0f;
    engine::Ref<engine::GameObject> m_goEffect;
    bool m_bTransformFoldout = true;
    engine::Vector3 m_effectPlace;
    engine::Vector3 m_goRotation;  // Euler degrees
    engine::Vector3 m_goScale = engine::Vector3::one;
    bool m_bSortingFoldout = true;
    int m_SortingLayerID = 0;
    int m_SortingOrder = 0;
};

class EffectTimeComparer {
  public:
    static int Compare(const EffectData* a, const EffectData* b);
    // For std::sort and the like: a before b.
    bool operator()(const EffectData* a, const EffectData* b) const { return Compare(a, b) < 0; }
};

}  // namespace game
