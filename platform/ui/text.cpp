/*
 * Registers Text so that scene data can set its string, font size and alignment besides what
 * Graphic registers, and stores the label's string.
 */
#include "platform/ui/text.h"

#include "platform/scene/reflection.h"

namespace engine {

static const auto textType = RegisterComponent<Text>("Text")
                                 .Base<Graphic>()
                                 .Field("text", &Text::SetText)
                                 .Field("fontSize", &Text::SetFontSize)
                                 .Field("alignment", &Text::SetAlignment);

void Text::SetText(std::string text) {
    text_ = std::move(text);
}

}  // namespace engine
