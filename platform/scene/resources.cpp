/*
 * Finds, loads and caches assets by exact type and name. LoadObject answers from the cache first,
 * then needs a loader for the type, then looks for a file in the search roots, and turns to a
 * maker in code only when there is no file. What it obtains goes into the cache, which owns it,
 * and callers get plain pointers. Loaders and makers sit in two tables that UnloadAll leaves
 * alone; it empties only the cache.
 */
#include "platform/scene/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/type_name.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/json_file.h"
#include "platform/scene/scene_error.h"

namespace engine {
namespace {

// Registered during static initialisation, for the life of the process.
std::map<std::type_index, Resources::Loader>& Loaders() {
    // A local static is created at the first call, so registrations that run from other .cpp files
    // during static initialisation find a ready table whatever their order.
    static std::map<std::type_index, Resources::Loader> loaders;
    return loaders;
}

using BuiltInMap =
    std::map<std::pair<std::type_index, std::string>, std::function<std::unique_ptr<Object>()>, std::less<>>;

BuiltInMap& BuiltIns() {
    static BuiltInMap builtIns;
    return builtIns;
}

using AssetMap = std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>, std::less<>>;

// None after an engine reset.
AssetMap& Assets() {
    static ProcessState<AssetMap> assets("Resources");
    return *assets;
}

// Judges the name part by part: "Materials/../Ice" is refused, but "Ice..old" passes, since no
// whole part of it is "..". The root name test also catches a Windows name such as "C:Ice", which
// is not absolute.
bool IsSafeName(const std::filesystem::path& name) {
    if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
    return std::none_of(name.begin(), name.end(), [](const auto& part) { return part == ".."; });
}

// In one resources folder: "<folder>/<name>.json" if there is one, else the first
// "<folder>/<name>.<ext>" in name order.
std::optional<std::filesystem::path> FindFileIn(const std::filesystem::path& folder,
                                                const std::filesystem::path& relative) {
    const std::filesystem::path directory = folder / relative.parent_path();
    // The last part is kept whole, dots included: "Materials/Ice.v2" looks for "Ice.v2.json", then
    // for files whose stem is "Ice.v2", such as "Ice.v2.png".
    const std::filesystem::path stem = relative.filename();
    std::error_code error;
    if (std::filesystem::is_regular_file(directory / (stem.string() + ".json"), error)) {
        return directory / (stem.string() + ".json");
    }
    std::vector<std::filesystem::path> matches;
    // With the error code, a folder that does not exist gives an empty range instead of an
    // exception, and the search can go on to the next root.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.is_regular_file(error) && entry.path().stem() == stem) matches.push_back(entry.path());
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; the smallest path makes the choice repeatable, "Ice.ogg"
    // before "Ice.wav".
    return *std::min_element(matches.begin(), matches.end());
}

// The asset's file in the first of the search roots that has one (the overlay's first).
std::optional<std::filesystem::path> FindFile(std::string_view name) {
    const std::filesystem::path relative(name);
    if (!IsSafeName(relative)) return std::nullopt;
    // The root decides before the extension does: an "Ice.png" in the first root wins over an
    // "Ice.json" in the second.
    for (const std::filesystem::path& root : AssetPaths::SearchRoots()) {
        if (auto found = FindFileIn(root / "resources", relative)) return found;
    }
    return std::nullopt;
}

// The variable exists for its initialiser, which registers the loader before main code asks for a
// TextAsset.
const bool textAssets = [] {
    Resources::RegisterLoader<TextAsset>(
        [](const AssetFile& file) { return std::make_unique<TextAsset>(file.name, file.ReadBytes()); });
    return true;
}();

}  // namespace

std::string AssetFile::ReadBytes() const {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const nlohmann::json& AssetFile::Json() const {
    if (json == nullptr) throw SceneError(path.string() + ": expected a .json file");
    return *json;
}

// Failures are not cached, so the next call for the same name tries again. The loader is looked up
// before the file, so a type with built-ins needs a loader too.
Object* Resources::LoadObject(const std::type_info& type, std::string_view name) {
    AssetMap& assets = Assets();
    if (auto it = assets.find(std::pair{std::type_index(type), std::string(name)}); it != assets.end()) {
        return it->second.get();
    }
    const auto loader = Loaders().find(std::type_index(type));
    if (loader == Loaders().end()) {
        Debug::LogError("Resources: no loader for assets of type " + std::string(TypeName(type)));
        return nullptr;
    }
    const std::optional<std::filesystem::path> path = FindFile(name);
    if (!path) {
        const auto builtIn = BuiltIns().find(std::pair{std::type_index(type), std::string(name)});
        if (builtIn == BuiltIns().end()) return nullptr;
        std::unique_ptr<Object> asset = builtIn->second();
        Object* made = asset.get();
        assets.emplace(std::pair{std::type_index(type), std::string(name)}, std::move(asset));
        return made;
    }
    try {
        // Lives only for this call. A loader gets a pointer to it and must copy whatever the asset
        // keeps.
        std::optional<nlohmann::json> json;
        if (path->extension() == ".json") json = ReadJsonFile(*path);
        std::unique_ptr<Object> asset =
            loader->second(AssetFile{std::string(name), *path, json ? &*json : nullptr});
        if (!asset) return nullptr;
        Object* loaded = asset.get();
        assets.emplace(std::pair{std::type_index(type), std::string(name)}, std::move(asset));
        return loaded;
    } catch (const SceneError& error) {  // names the file and the place in it already
        Debug::LogError("Resources: cannot load '" + std::string(name) + "': " + error.what());
        return nullptr;
    } catch (const std::exception& error) {
        Debug::LogError("Resources: cannot load '" + std::string(name) + "' from " + path->string() + ": " +
                        error.what());
        return nullptr;
    }
}

void Resources::RegisterObjectLoader(const std::type_info& type, Loader loader) {
    Loaders().insert_or_assign(std::type_index(type), std::move(loader));
}

void Resources::RegisterObjectBuiltIn(const std::type_info& type, std::string name,
                                      std::function<std::unique_ptr<Object>()> make) {
    BuiltIns().insert_or_assign(std::pair{std::type_index(type), std::move(name)}, std::move(make));
}

// An asset already cached under this type and name is destroyed and replaced.
void Resources::AddObject(const std::type_info& type, std::string name, std::unique_ptr<Object> asset) {
    Assets().insert_or_assign(std::pair{std::type_index(type), std::move(name)}, std::move(asset));
}

void Resources::UnloadAll() {
    // Assets go in no particular order; none owns another.
    auto assets = std::move(Assets());
    // A moved-from map has no specified contents, hence the clear. The assets die when the local
    // map goes out of scope, after the cache is already empty.
    Assets().clear();
}

}  // namespace engine
