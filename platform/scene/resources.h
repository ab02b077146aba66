#pragma once
// Resources: assets by name from the resources folder (AssetPaths::Resources()), as
// Resources::Load<T>("Materials/Ice") finds "Materials/Ice.json" or "Materials/Ice.<ext>" there;
// an asset overlay's resources folder is searched first (asset_paths.h).
// Every asset type has a loader, registered by its area (physics materials, audio clips,
// textures, the SDK's settings asset); TextAsset's is built in. Loaded assets are cached by type
// and name and owned here: a Ref to one stays good until UnloadAll (which Engine::Reset runs).
//
// A missing asset or one that cannot be read gives an empty Ref; the second case also logs an
// error naming the file. Names are relative: an absolute name or one with ".." finds nothing.
// Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace engine {

// The file an asset comes from, as a loader sees it.
struct AssetFile {
    std::string name;            // as asked for ("Materials/Ice")
    std::filesystem::path path;  // the file found
    const nlohmann::json* json;  // its contents when it is a .json file, else null
    std::string ReadBytes() const;
    // Its contents, for an asset that must be JSON; otherwise throws SceneError.
    const nlohmann::json& Json() const;
};

// The contents of a text file (any extension but .json, or a .json file read as text).
class TextAsset final : public Object {
  public:
    TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

class Resources {
  public:
    using Loader = std::function<std::unique_ptr<Object>(const AssetFile& file)>;

    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Ref<T>(static_cast<T*>(LoadObject(typeid(T), name)));
    }

    // Registers how files become T; a later call for the same type replaces the loader. A loader
    // throws (any exception) for a file it cannot read.
    template <class T>
    static void RegisterLoader(std::function<std::unique_ptr<T>(const AssetFile& file)> loader) {
        RegisterObjectLoader(typeid(T),
                             [loader = std::move(loader)](const AssetFile& file) -> std::unique_ptr<Object> {
                                 return loader(file);
                             });
    }

    // An asset that code makes when `name` is asked for and no file in the resources folder has
    // that name (the built-in primitive meshes). It is made at its first load after each reset and
    // cached like a loaded one. Registered during static initialisation, for the life of the process.
    template <class T>
    static void RegisterBuiltIn(std::string name, std::function<std::unique_ptr<T>()> make) {
        RegisterObjectBuiltIn(typeid(T), std::move(name),
                              [make = std::move(make)]() -> std::unique_ptr<Object> { return make(); });
    }

    // An asset made by code (generated, or a test's), cached under `name` as if loaded.
    template <class T>
    static Ref<T> Add(std::string name, std::unique_ptr<T> asset) {
        T& added = *asset;
        AddObject(typeid(T), std::move(name), std::move(asset));
        return Ref<T>(added);
    }

    // Drops every cached asset; their Refs turn null.
    static void UnloadAll();

  private:
    static Object* LoadObject(const std::type_info& type, std::string_view name);
    static void RegisterObjectLoader(const std::type_info& type, Loader loader);
    static void RegisterObjectBuiltIn(const std::type_info& type, std::string name,
                                      std::function<std::unique_ptr<Object>()> make);
    static void AddObject(const std::type_info& type, std::string name, std::unique_ptr<Object> asset);
};

}  // namespace engine
