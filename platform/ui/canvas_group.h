#pragma once
// CanvasGroup: settings for a whole UI subtree: `alpha` fades it (0 hides it from view but not
// from pointers), `interactable` false makes every control below it non-interactable,
// `blocksRaycasts` false lets pointers pass through everything below it. Groups combine with the
// groups above them unless `ignoreParentGroups` is set, which stops the walk up at this group. A
// disabled group (or one on an inactive object) has no effect.

#include "platform/core/behaviour.h"

namespace engine {

class CanvasGroup final : public Behaviour {
  public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The combined settings of the groups at and above `object`.
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static float CombinedAlpha(const GameObject& object);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
