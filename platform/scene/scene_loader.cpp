/*
 * Turns scene and prefab JSON into live objects in two passes. Builder first creates the objects
 * and their components and queues the field values it meets; SetFields then writes the queue, by
 * which time a path in a field can name an object built later. Building happens under an inactive
 * holder object, which is destroyed once the finished objects have moved out, or together with
 * them when a build fails. A LoaderContext accompanies the data to resolve paths and word errors.
 * Queued fields point into the JSON documents, so these must live until SetFields is done.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/lifecycle.h"
#include "platform/core/scene_registry.h"
#include "platform/core/transform.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/bind_context.h"
#include "platform/scene/json_file.h"
#include "platform/scene/reflection.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kHolderName = "(loading)";
// Sixteen prefabs one inside the other are accepted; a seventeenth fails.
constexpr std::size_t kMaxPrefabNesting = 16;
// Objects inside one another, prefabs included: the loader and much of the engine walk a hierarchy
// by recursion.
constexpr int kMaxObjectNesting = 100;

// Where a piece of data comes from and where its relative paths resolve.
struct Frame {
    std::string file;
    // Relative paths resolve under it. An object, not its transform: a RectTransform added to a
    // prefab's root takes the place of the transform the root was made with.
    const GameObject* base = nullptr;
    bool baseIsObject = false;  // a prefab's root (the path "" names it), not the scene's holder
    std::string note;           // where a prefab file is used from
};

class Builder;

// One more level of objects inside one another while it lives; past kMaxObjectNesting it fails.
class NestingLevel {
  public:
    // The depth is tested before it is raised: with a limit of 100, the 100th level passes and the
    // 101st fails. A throw here leaves the count unchanged, which matters because the destructor
    // does not run for it.
    NestingLevel(int& depth, const BindContext& context) : depth_(depth) {
        if (depth_ >= kMaxObjectNesting)
            context.Fail("objects nest deeper than " + std::to_string(kMaxObjectNesting) + " levels");
        ++depth_;
    }
    ~NestingLevel() { --depth_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

  private:
    int& depth_;
};

// Ties a value to the place it was written: the frame decides what relative paths mean, and the
// frame, object path and member make up the error text. It keeps references to the builder and the
// frame, so both must outlive it.
class LoaderContext final : public BindContext {
  public:
    LoaderContext(const Builder& builder, const Frame& frame, std::string objectPath, std::string member = {})
        : builder_(builder), frame_(frame), objectPath_(std::move(objectPath)), member_(std::move(member)) {}

    GameObject& ResolveObject(std::string_view path) const override;

  protected:
    std::string Describe(std::string_view message) const override {
        // With all parts present a message reads: file: object 'Car/Body', Levels.load1: message
        // (prefab 'Car' at ... in ...). Parts that are empty are left out.
        std::string text = frame_.file;
        if (!objectPath_.empty()) text += ": object '" + objectPath_ + "'";
        if (!member_.empty()) text += ", " + member_;
        text += ": " + std::string(message);
        if (!frame_.note.empty()) text += " " + frame_.note;
        return text;
    }

  private:
    const Builder& builder_;
    const Frame& frame_;
    std::string objectPath_;
    std::string member_;
};

// A field value waiting for the second pass. The frame is a copy because the one used while
// building is gone by then. The target is a Ref because adding a later component can replace an
// earlier one, and the Ref then shows null instead of dangling.
struct PendingField {
    Ref<Object> target;
    const FieldBinding* field;
    const json* value;
    Frame frame;
    std::string objectPath;
    std::string member;  // "Levels.load1"
};

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Makes a misspelt key an error; without this check it would be ignored silently.
void CheckKeys(const json& data, std::initializer_list<std::string_view> allowed,
               const BindContext& context) {
    for (const auto& [key, value] : data.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            context.Fail("unknown key '" + key + "'");
    }
}

// A prefab name may contain folders, as in "Cars/Red", but no part of it may be "..".
bool IsSafeName(std::string_view name) {
    const std::filesystem::path path(name);
    if (name.empty() || path.is_absolute() || path.has_root_name()) return false;
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

// Serves one load: call BuildObject for the objects, then SetFields once. After an exception the
// prefab chain and the queue are left as they were, so a Builder that has thrown must not be used
// again.
class Builder {
  public:
    explicit Builder(const GameObject& holder) : holder_(holder) {}

    // Builds `data` (an object or a prefab instance) under `parent`. `forcedName` names a prefab's
    // root after its instance.
    GameObject& BuildObject(const json& data, Transform& parent, Frame frame, const std::string& parentPath,
                            const std::string* forcedName = nullptr);
    // The second pass: every field of everything built.
    void SetFields();

    const Transform& holder() const { return holder_.transform(); }

  private:
    GameObject& BuildPrefabInstance(const json& data, Transform& parent, const Frame& frame,
                                    const std::string& path);
    void ApplyOverride(GameObject& target, const json& data, const Frame& frame, const std::string& path,
                       const BindContext& context);
    static void ApplyProperties(GameObject& object, const json& data, const BindContext& context);
    void AddComponents(GameObject& object, const json& components, const Frame& frame,
                       const std::string& path);
    void QueueFields(Object& target, const TypeBinding& type, const json& fields, const Frame& frame,
                     const std::string& path);
    const json& Prefab(const std::string& name, std::string& file, const BindContext& context);

    const GameObject& holder_;
    // In build order, which SetFields keeps. Values queued later for the same field therefore win.
    std::vector<PendingField> pending_;
    // Parsed prefab files by name, each read once per Builder. Queued fields point into these
    // documents, so entries must not be dropped before SetFields has run.
    std::map<std::string, std::unique_ptr<json>, std::less<>> prefabs_;
    // Names of the prefabs whose documents are being built now, outermost first; used to detect
    // cycles and to limit depth.
    std::vector<std::string> prefabChain_;
    int nesting_ = 0;  // objects being built, one inside the other
};

// A path starting with "/" is looked up from the top, any other from the frame's base. It works
// only as well as the hierarchy is complete, which is why fields wait for the second pass.
GameObject& LoaderContext::ResolveObject(std::string_view path) const {
    GameObject* found = nullptr;
    if (path.starts_with('/')) {
        std::string_view absolute = path;
        while (absolute.starts_with('/')) absolute.remove_prefix(1);
        // The file's own roots are not a loaded scene's roots yet while it loads.
        if (!absolute.empty()) found = FindUnder(builder_.holder(), absolute);
        // Objects outside the file being loaded come second, so an object in the file wins over
        // one of the same path in a loaded scene.
        if (found == nullptr) found = FindFromSceneRoots(absolute);
    } else if (!path.empty() || frame_.baseIsObject) {
        // An empty path gets here only inside a prefab, where it means the root. In a scene file
        // it falls through to the error below.
        found = FindUnder(frame_.base->transform(), path);
    }
    if (found == nullptr) Fail("no object at path '" + std::string(path) + "'");
    return *found;
}

GameObject& Builder::BuildObject(const json& data, Transform& parent, Frame frame,
                                 const std::string& parentPath, const std::string* forcedName) {
    const LoaderContext outer(*this, frame, parentPath.empty() ? std::string() : parentPath);
    if (!data.is_object()) outer.Fail("expected an object, got " + detail::DescribeValue(data));

    std::string name = "GameObject";
    // Later sources override earlier ones: the default, the prefab's name, the "name" key, then
    // the forced name. An instance {"prefab": "Car", "name": "Red"} thus yields a root called
    // "Red" whatever the prefab's own document says.
    if (data.contains("prefab")) name = detail::ReadString(data.at("prefab"), outer);
    if (data.contains("name")) name = detail::ReadString(data.at("name"), outer);
    if (forcedName != nullptr) name = *forcedName;
    const std::string path = JoinPath(parentPath, name);
    if (data.contains("prefab")) return BuildPrefabInstance(data, parent, frame, path);

    const LoaderContext context(*this, frame, path);
    // Taken after the prefab branch, so an instance is not counted twice: its root is counted when
    // this method runs on the prefab's document.
    const NestingLevel level(nesting_, context);
    CheckKeys(data, {"name", "tag", "layer", "active", "transform", "components", "children"}, context);
    GameObject& object = GameObject::Create(name);
    // The parent is set before the properties, since a world position or rotation in the data
    // depends on it.
    object.transform().SetParent(&parent, false);
    // Only the first object of a prefab document arrives without a base, and it becomes the base
    // for itself and what lies below it. The context above refers to this same frame and so sees
    // the change.
    if (frame.base == nullptr) frame.base = &object;

    ApplyProperties(object, data, context);
    if (data.contains("components")) AddComponents(object, data.at("components"), frame, path);
    if (data.contains("children")) {
        for (const json& child : detail::CheckArray(data.at("children"), context)) {
            BuildObject(child, object.transform(), frame, path);
        }
    }
    return object;
}

// Builds the prefab's document as an ordinary object, then lays the instance's own data over it:
// properties, extra components, extra children and last the overrides. Since fields are queued in
// that order, a prefab value of 1 that is overridden with 3 is set to 1 first and ends as 3.
GameObject& Builder::BuildPrefabInstance(const json& data, Transform& parent, const Frame& frame,
                                         const std::string& path) {
    const LoaderContext context(*this, frame, path);
    CheckKeys(
        data,
        {"prefab", "name", "tag", "layer", "active", "transform", "components", "children", "overrides"},
        context);
    const std::string prefab = detail::ReadString(data.at("prefab"), context);
    // Without this test a prefab that uses itself, directly or through another, would recurse
    // until the nesting limit and give a less telling error.
    if (std::find(prefabChain_.begin(), prefabChain_.end(), prefab) != prefabChain_.end()) {
        context.Fail("the prefab '" + prefab + "' contains itself");
    }
    if (prefabChain_.size() >= kMaxPrefabNesting) context.Fail("prefabs nest too deep at '" + prefab + "'");
    Frame inner;
    const json& document = Prefab(prefab, inner.file, context);
    inner.baseIsObject = true;
    inner.note = "(prefab '" + prefab + "' at '" + path + "' in " + frame.file + ")";

    prefabChain_.push_back(prefab);
    // Splits the path again because BuildObject joins parent and name itself: "Level/Car" becomes
    // "Level" and "Car". A prefab "Cars/Red" without a "name" therefore gets a root called "Red".
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string parentPath = slash == std::string::npos ? std::string() : path.substr(0, slash);
    GameObject& root = BuildObject(document, parent, inner, parentPath, &name);
    // Popped before the instance's own children are built: they are written in the outer file, so
    // a "Car" added as a child of a "Car" instance is no cycle.
    prefabChain_.pop_back();

    // The instance's own data resolves where it was written; a prefab made of another prefab
    // resolves under its root.
    Frame outer = frame;
    if (outer.base == nullptr) outer.base = &root;
    ApplyProperties(root, data, context);
    if (data.contains("components")) AddComponents(root, data.at("components"), outer, path);
    if (data.contains("children")) {
        // The level taken for the root ended when its BuildObject returned, so the children added
        // here need one of their own to be counted below it.
        const NestingLevel level(nesting_, context);
        for (const json& child : detail::CheckArray(data.at("children"), context)) {
            BuildObject(child, root.transform(), outer, path);
        }
    }
    if (data.contains("overrides")) {
        const json& overrides = data.at("overrides");
        if (!overrides.is_object()) context.Fail("expected \"overrides\" as an object of child paths");
        // The JSON object yields its keys in sorted order, not file order. A rename takes effect
        // at once, so paths handled after it must use the new name.
        for (const auto& [childPath, values] : overrides.items()) {
            GameObject* target = childPath.empty() ? &root : FindUnder(root.transform(), childPath);
            if (target == nullptr)
                context.Fail("no object '" + childPath + "' in the prefab '" + prefab + "'");
            const std::string targetPath = JoinPath(path, childPath);
            ApplyOverride(*target, values, outer, targetPath, LoaderContext(*this, outer, targetPath));
        }
    }
    return root;
}

// Applies one entry of "overrides" to an object that is already built. Names and properties change
// immediately, component fields are queued. Keys other than the five known ones are taken as
// component type names, so "children" fails here as an unknown type.
void Builder::ApplyOverride(GameObject& target, const json& data, const Frame& frame, const std::string& path,
                            const BindContext& context) {
    if (!data.is_object()) context.Fail("expected an override object, got " + detail::DescribeValue(data));
    if (data.contains("name")) target.SetName(detail::ReadString(data.at("name"), context));
    ApplyProperties(target, data, context);
    for (const auto& [key, values] : data.items()) {
        if (key == "name" || key == "tag" || key == "layer" || key == "active" || key == "transform")
            continue;
        const TypeBinding* type = ComponentRegistry::Find(key);
        if (type == nullptr || type->kind() != TypeKind::Component)
            context.Fail("unknown component type '" + key + "'");
        // Finds the first component of the type, so with two of the same type on an object only
        // the first can be overridden.
        Object* component = type->FindOn(target);
        if (component == nullptr) context.Fail("no " + key + " to override");
        if (!values.is_object()) context.Fail("expected the " + key + " fields as an object");
        QueueFields(*component, *type, values, frame, path);
    }
}

// Touches only what the data names. That lets it run again on a prefab's root for the instance: if
// the prefab gives a position and the instance only a tag, the position stays.
void Builder::ApplyProperties(GameObject& object, const json& data, const BindContext& context) {
    if (data.contains("tag")) object.SetTag(detail::ReadString(data.at("tag"), context));
    if (data.contains("layer"))
        object.SetLayer(static_cast<int>(detail::ReadInteger(data.at("layer"), 0, 31, context)));
    if (data.contains("active")) object.SetActive(detail::ReadBool(data.at("active"), context));
    if (!data.contains("transform")) return;
    const json& pose = data.at("transform");
    if (!pose.is_object()) context.Fail("expected \"transform\" as an object");
    CheckKeys(pose, {"position", "rotation", "scale", "local"}, context);
    // Without "local" the pose is relative to the parent. The flag covers position and rotation;
    // scale is set locally in either case.
    const bool local = !pose.contains("local") || detail::ReadBool(pose.at("local"), context);
    Transform& transform = object.transform();
    if (pose.contains("position")) {
        Vector3 position;
        ReadField(pose.at("position"), position, context);
        local ? transform.SetLocalPosition(position) : transform.SetPosition(position);
    }
    if (pose.contains("rotation")) {
        Vector3 angles;
        ReadField(pose.at("rotation"), angles, context);
        local ? transform.SetLocalEulerAngles(angles) : transform.SetEulerAngles(angles);
    }
    if (pose.contains("scale")) {
        Vector3 scale;
        ReadField(pose.at("scale"), scale, context);
        transform.SetLocalScale(scale);
    }
}

// Adds components in the order of the array. Their fields are only queued, so a component's field
// may refer to one that comes further down.
void Builder::AddComponents(GameObject& object, const json& components, const Frame& frame,
                            const std::string& path) {
    const LoaderContext context(*this, frame, path);
    for (const json& entry : detail::CheckArray(components, context)) {
        if (!entry.is_object() || !entry.contains("type")) {
            context.Fail("expected a component {\"type\": ..., fields}, got " + detail::DescribeValue(entry));
        }
        const std::string typeName = detail::ReadString(entry.at("type"), context);
        const TypeBinding* type = ComponentRegistry::Find(typeName);
        if (type == nullptr || type->kind() != TypeKind::Component) {
            context.Fail("unknown component type '" + typeName + "'");
        }
        Component* component = type->AddTo(object);
        if (component == nullptr)
            context.Fail("the component type '" + typeName + "' cannot be added from data");
        QueueFields(*component, *type, entry, frame, path);
    }
}

// Field names are checked now and values converted later, so an unknown field fails the load
// before any field has been set. The caller must keep the JSON alive, because the queue stores the
// address of each value.
void Builder::QueueFields(Object& target, const TypeBinding& type, const json& fields, const Frame& frame,
                          const std::string& path) {
    for (const auto& [key, value] : fields.items()) {
        // Names the component in a "components" entry and is not a field.
        if (key == "type") continue;
        const FieldBinding* field = type.FindField(key);
        if (field == nullptr)
            LoaderContext(*this, frame, path).Fail("unknown field '" + key + "' of " + type.name());
        pending_.push_back({Ref<Object>(target), field, &value, frame, path, type.name() + "." + key});
    }
}

// Runs after the whole hierarchy exists. A failure stops at the first bad field, leaving the
// earlier ones set; the callers then discard what was built.
void Builder::SetFields() {
    for (const PendingField& pending : pending_) {
        const LoaderContext context(*this, pending.frame, pending.objectPath, pending.member);
        Object* target = pending.target.get();
        // Happens when, for example, a RectTransform took the place of a transform whose fields
        // were queued before it.
        if (target == nullptr) context.Fail("the component was replaced before its fields were set");
        try {
            pending.field->set(target, *pending.value, context);
        } catch (const SceneError&) {
            // Already carries its place, so it passes unchanged. Other exceptions, such as one
            // thrown by a setter, get the file, object and member added below.
            throw;
        } catch (const std::exception& error) {
            context.Fail(error.what());
        }
    }
}

const json& Builder::Prefab(const std::string& name, std::string& file, const BindContext& context) {
    if (!IsSafeName(name)) context.Fail("'" + name + "' is not a prefab name");
    const std::filesystem::path path = AssetPaths::Locate("prefabs/" + name + ".json");
    // Set before the cache is consulted, so each instance gets the file name for its messages,
    // including those that reuse a parsed document.
    file = path.string();
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return *it->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        context.Fail("no prefab named '" + name + "' (" + file + ")");
    auto document = std::make_unique<json>(ReadJsonFile(path));
    return *prefabs_.emplace(name, std::move(document)).first->second;
}

}  // namespace

StagedScene::StagedScene(Scene& scene, GameObject& holder) : scene_(&scene), holder_(holder) {
}

// The source is emptied so that its destructor does nothing; otherwise it would unload the scene
// the new object now holds.
StagedScene::StagedScene(StagedScene&& other) noexcept : scene_(other.scene_), holder_(other.holder_) {
    other.scene_ = nullptr;
    other.holder_ = nullptr;
}

// Discards a scene that was never activated, the holder with what was built under it first. This
// is also the clean-up when Stage throws halfway.
StagedScene::~StagedScene() {
    if (scene_ == nullptr) return;
    if (GameObject* holder = holder_.get()) Object::DestroyImmediate(*holder);
    SceneRegistry::UnloadScene(*scene_);
}

// May be called once, on a StagedScene that has not been moved from, since both pointers are used
// without a test and are null afterwards.
Scene& StagedScene::Activate() {
    Scene& scene = *scene_;
    GameObject& holder = *holder_;
    std::vector<GameObject*> roots;
    // Each Detach takes child 0 away from the holder, so the next root moves up to index 0 and the
    // roots keep their order.
    while (holder.transform().childCount() > 0) {
        GameObject& root = holder.transform().GetChild(0).gameObject();
        detail::Lifecycle::AttachToScene(detail::Lifecycle::Detach(root), scene);
        roots.push_back(&root);
    }
    Object::DestroyImmediate(holder);
    // Cleared before activation, so from here on the destructor leaves the scene loaded even if
    // activation throws.
    scene_ = nullptr;
    holder_ = nullptr;
    SceneRegistry::SetActiveScene(scene);
    // Comes last, when all roots are in the scene and it is the active one.
    detail::Lifecycle::Activate(roots);
    return scene;
}

// Reads and checks the file before a scene is created, so malformed JSON leaves nothing to undo.
// The document outlives the builder, whose queue points into it.
StagedScene SceneLoader::Stage(const std::filesystem::path& file, std::string sceneName, int buildIndex) {
    const json document = ReadJsonFile(file);
    if (!document.is_object() || !document.contains("objects")) {
        throw SceneError(file.string() + ": expected a scene {\"objects\": [...]}");
    }
    Scene& scene = SceneRegistry::CreateScene(std::move(sceneName), buildIndex);
    GameObject& holder = GameObject::Create(kHolderName);
    // Inactive before anything is built under it, so the objects are not active in the hierarchy
    // while their fields are still unset.
    holder.SetActive(false);
    SceneRegistry::MoveGameObjectToScene(holder, scene);
    // From here on an exception unloads the scene through this object's destructor.
    StagedScene staged(scene, holder);

    Builder builder(holder);
    const Frame sceneFrame{file.string(), &holder, false, {}};
    const LoaderContext context(builder, sceneFrame, {});
    CheckKeys(document, {"objects"}, context);
    for (const json& object : detail::CheckArray(document.at("objects"), context)) {
        builder.BuildObject(object, holder.transform(), sceneFrame, {});
    }
    builder.SetFields();
    return staged;
}

// Builds the prefab as a one-key instance, so it follows the same path as a prefab in a scene
// file. The frame's file is the call itself, such as InstantiatePrefab("Car"), which then appears
// in error messages.
GameObject& SceneLoader::InstantiatePrefab(std::string_view name, Transform* parent) {
    GameObject& holder = GameObject::Create(kHolderName);
    holder.SetActive(false);
    const Ref<GameObject> holderRef(holder);
    try {
        Builder builder(holder);
        const Frame frame{"InstantiatePrefab(\"" + std::string(name) + "\")", &holder, false, {}};
        // This JSON is a temporary that is gone before SetFields runs. That works because it holds
        // only "prefab": the queued fields all point into the prefab documents kept by the
        // builder.
        GameObject& root =
            builder.BuildObject(json{{"prefab", std::string(name)}}, holder.transform(), frame, {});
        builder.SetFields();
        // Fields are set before the root leaves the inactive holder, and it must leave before the
        // holder is destroyed, or it would go with it.
        root.transform().SetParent(parent, false);
        Object::DestroyImmediate(holder);
        return root;
    } catch (...) {
        // The Ref is null if the holder was already destroyed when the exception came, so it is
        // not destroyed twice.
        if (holderRef) Object::DestroyImmediate(*holderRef);
        throw;
    }
}

}  // namespace engine
