/*
 * Folds the live groups on an object and its ancestors into one answer: flags must all agree,
 * alphas multiply. The three queries share one upward walk and start from true or 1, which is also
 * the result when no live group is met.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto canvasGroupType = RegisterComponent<CanvasGroup>("CanvasGroup")
                                        .Field("alpha", &CanvasGroup::SetAlpha)
                                        .Field("interactable", &CanvasGroup::SetInteractable)
                                        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
                                        .Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
namespace {

// Visits the live groups from `object` upwards until one that ignores its parents.
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit&& visit) {
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent().get()) {
        bool stop = false;
        for (const CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            // Skipped before its flag is read, so a disabled group cannot end the walk either.
            if (!group->isActiveAndEnabled()) continue;
            visit(*group);
            // Only noted here: the other groups on the same object still count, and the walk ends
            // before the parent.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // Alphas 0.5 and 0.4 give 0.2; if the lower group, at 0.5, ignores its parents, the result
    // stays 0.5.
    ForEachGroupAbove(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

}  // namespace engine
