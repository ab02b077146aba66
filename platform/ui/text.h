#pragma once
// Text: a label drawn in its RectTransform with a font size and alignment; colour from Graphic.
// Headless the string is what tests read (the countdown's seconds, the reward values).

#include <string>

#include "platform/core/enum_names.h"
#include "platform/ui/graphic.h"

namespace engine {

ENGINE_ENUM(TextAnchor, int, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
            MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8);

class Text final : public Graphic {
  public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
