/*
 * Compares effects in two stages: each entry is first classed by kind, and times are compared only
 * when both are numbers. The registration makes the struct's fields available to scene data.
 */
#include "game/props/effect_data.h"

#include <cmath>

#include "platform/scene/reflection.h"

namespace game {
namespace {

// Numbers first, then NaN; the three kinds of entry in their sort order.
enum class Kind { Number, NaN, Missing };

// The null test has to come first, because the time is read through the pointer.
Kind KindOf(const EffectData* effect) {
    if (effect == nullptr) return Kind::Missing;
    return std::isnan(effect->m_fTimeSec) ? Kind::NaN : Kind::Number;
}

// Needs only `<`, so it serves the enum as well as float: 2 against 5 gives 0 - 1 = -1.
template <class T>
int Sign(const T& a, const T& b) {
    return (b < a) - (a < b);
}

}  // namespace

int EffectTimeComparer::Compare(const EffectData* a, const EffectData* b) {
    const Kind kindA = KindOf(a);
    const Kind kindB = KindOf(b);
    // NaN against 3 gives 1, and two nulls give 0. Past this line both pointers are non-null and
    // both times are ordinary comparable values.
    if (kindA != kindB || kindA != Kind::Number) return Sign(kindA, kindB);
    return Sign(a->m_fTimeSec, b->m_fTimeSec);
}

namespace {
const auto registration = engine::RegisterStruct<EffectData>("EffectData")
                              .Field("m_bFoldoutOpen", &EffectData::m_bFoldoutOpen)
                              .Field("m_fTimeSec", &EffectData::m_fTimeSec)
                              .Field("m_goEffect", &EffectData::m_goEffect)
                              .Field("m_bTransformFoldout", &EffectData::m_bTransformFoldout)
                              .Field("m_effectPlace", &EffectData::m_effectPlace)
                              .Field("m_goRotation", &EffectData::m_goRotation)
                              .Field("m_goScale", &EffectData::m_goScale)
                              .Field("m_bSortingFoldout", &EffectData::m_bSortingFoldout)
                              .Field("m_SortingLayerID", &EffectData::m_SortingLayerID)
                              .Field("m_SortingOrder", &EffectData::m_SortingOrder);
}  // namespace

}  // namespace game
