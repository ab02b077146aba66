#include "platform/ui/text.h"

#include "platform/scene/reflection.h"

namespace engine {

static const bool textAnchors =
    RegisterEnum<TextAnchor>("TextAnchor", {{TextAnchor::UpperLeft, "UpperLeft"},
                                            {TextAnchor::UpperCenter, "UpperCenter"},
                                            {TextAnchor::UpperRight, "UpperRight"},
                                            {TextAnchor::MiddleLeft, "MiddleLeft"},
                                            {TextAnchor::MiddleCenter, "MiddleCenter"},
                                            {TextAnchor::MiddleRight, "MiddleRight"},
                                            {TextAnchor::LowerLeft, "LowerLeft"},
                                            {TextAnchor::LowerCenter, "LowerCenter"},
                                            {TextAnchor::LowerRight, "LowerRight"}});
static const auto textType = RegisterComponent<Text>("Text")
                                 .Base<Graphic>()
                                 .Field("text", &Text::SetText)
                                 .Field("fontSize", &Text::SetFontSize)
                                 .Field("alignment", &Text::SetAlignment);

void Text::SetText(std::string text) {
    text_ = std::move(text);
}

}  // namespace engine
