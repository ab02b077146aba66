/*
 * Answers property lookups by name from two maps, one of floats and one of colours, plus a
 * separate field for the main colour. The unnamed SetColor and the named one given _Color write
 * that same field, so the two cannot disagree.
 */
#include "platform/anim/material.h"

namespace engine {
namespace {
constexpr std::string_view kMainColor = "_Color";
}

Material::Material(std::string name, std::map<std::string, float, std::less<>> floats)
    : Object(std::move(name)), floats_(std::move(floats)) {
}

// The main colour is reported as present even on a material where nothing was set.
bool Material::HasProperty(std::string_view property) const {
    return property == kMainColor || floats_.contains(property) || colors_.contains(property);
}

float Material::GetFloat(std::string_view property) const {
    const auto found = floats_.find(property);
    return found != floats_.end() ? found->second : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    const auto found = floats_.find(property);
    if (found != floats_.end()) {
        found->second = value;
    } else {
        floats_.emplace(std::string(property), value);
    }
}

void Material::SetColor(Color color) {
    color_ = color;
}

// A name held only as a float is unknown here and gives Color::clear.
Color Material::GetColor(std::string_view property) const {
    if (property == kMainColor) return color_;
    const auto found = colors_.find(property);
    return found != colors_.end() ? found->second : Color::clear;
}

void Material::SetColor(std::string_view property, Color color) {
    if (property == kMainColor) {
        color_ = color;
        return;
    }
    colors_.insert_or_assign(std::string(property), color);
}

}  // namespace engine
