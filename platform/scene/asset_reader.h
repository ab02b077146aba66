#pragma once
// AssetReader: the members of an asset's JSON object ({"length": 1.5, "frequency": 44100}), read
// with the scene's field conversions (field_traits.h). Errors name the file and the member, never
// the value, and throw SceneError (which Resources logs). Numbers are read with the range that the
// asset's later use needs, so no value from a file reaches a narrowing cast unchecked.
//
//   const AssetReader clip(file, {"length", "frequency", "channels"});
//   const double length = clip.Number("length", 0.0, kLongestClip);
//   const auto rate = clip.Integer("frequency", 1, kHighestRate, 44100);

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/bind_context.h"
#include "platform/scene/field_traits.h"
#include "platform/scene/resources.h"

namespace engine {

class AssetReader {
  public:
    // Fails unless `json` is an object with no member outside `known`; `origin` names the file.
    AssetReader(const FieldValue& json, std::string origin, std::initializer_list<std::string_view> known);
    // An asset whose file must be JSON.
    AssetReader(const AssetFile& file, std::initializer_list<std::string_view> known);

    bool Has(std::string_view key) const { return json_.contains(key); }
    // Required members; with `fallback`, a member left out reads as that.
    double Number(std::string_view key, double min, double max,
                  std::optional<double> fallback = std::nullopt) const;
    std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max,
                         std::optional<std::int64_t> fallback = std::nullopt) const;
    // Any field type, in its scene data form; a member left out leaves `out` as it is.
    template <class T>
    void Read(std::string_view key, T& out) const {
        if (Has(key)) ReadField(json_.at(key), out, Member(key));
    }

    // A failure naming the file, or the file and the member.
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

  private:
    class MemberContext final : public BindContext {
      public:
        MemberContext(const std::string& origin, std::string_view key) : origin_(origin), key_(key) {}
        GameObject& ResolveObject(std::string_view path) const override;

      protected:
        std::string Describe(std::string_view message) const override;

      private:
        const std::string& origin_;
        std::string_view key_;
    };

    MemberContext Member(std::string_view key) const { return {origin_, key}; }
    const FieldValue& Required(std::string_view key) const;

    const FieldValue& json_;
    std::string origin_;
};

}  // namespace engine
