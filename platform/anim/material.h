#pragma once
// Material: a named set of shader properties as scripts see them: float properties by name
// ("_GrayScale", "_bShow") and the main colour ("_Color"). There is no shader headless, so a
// material has the properties it was made with plus every one set on it since; HasProperty tells
// which. Assets are shared: renderers and images hold a Ref (Resources owns loaded ones), and a
// Renderer's `material()` makes its own copy (named "<name> (Instance)") before the first change.

#include <map>
#include <string>
#include <string_view>

#include "platform/core/math/color.h"
#include "platform/core/object.h"

namespace engine {

class Material final : public Object {
  public:
    explicit Material(std::string name = "New Material",
                      std::map<std::string, float, std::less<>> floats = {});
    Material(const Material& other) = default;

    // Float properties; GetFloat of a property the material lacks is 0
    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    // The main colour, property "_Color" (white until set)
    Color color() const { return color_; }
    void SetColor(Color color);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    Color color_ = Color::white;
};

}  // namespace engine
