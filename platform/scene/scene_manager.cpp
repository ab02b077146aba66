/*
 * Resolves scene requests against the build list and swaps the loaded scenes for the requested
 * one. LoadScene and LoadSceneAsync resolve at the call and queue the result; RunRequests, hooked
 * to the end of the frame, works the queue from the front. The immediate loads bypass the queue
 * but go through the same Switch, so staging, unloading, activation and events keep one order.
 * Queued work logs its errors and marks its operation failed, while immediate loads let them reach
 * the caller. The cached list, the queue and the listeners live together in one process-wide
 * State.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/core/frame_hooks.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_registry.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/json_file.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_loader.h"

namespace engine {
namespace {

// Frames an asynchronous load takes before it can switch; progress climbs evenly to 0.9 meanwhile.
constexpr int kAsyncLoadFrames = 3;
constexpr float kProgressBeforeActivation = 0.9f;

// Name and index are fixed when the request is made; the scene's file is only located when the
// request runs.
struct Request {
    std::string name;
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;  // null for LoadScene
    int framesLoading = 0;
};

// The path is kept with the names because it serves as the cache key in Names().
struct BuildList {
    std::filesystem::path file;
    std::vector<std::string> names;
};

struct State {
    std::optional<BuildList> buildList;
    std::deque<Request> requests;
    CallbackList<const SceneInfo&> loaded;
    CallbackList<const SceneInfo&> unloaded;
};

// No build list (read again at next use), no requests, no listeners after an engine reset.
State& TheState() {
    static ProcessState<State> state("SceneManager");
    return *state;
}

SceneInfo InfoOf(const Scene& scene) {
    return {scene.name(), scene.buildIndex(), scene.handle()};
}

// A null error stands for something thrown that is not a std::exception, so there is no message to
// log.
void LogListenerFailure(std::string_view event, const std::exception* error) {
    const std::string where = "SceneManager." + std::string(event) + " listener";
    if (error != nullptr) {
        Debug::LogException(*error, where);
    } else {
        Debug::LogError(where + ": unknown exception");
    }
}

std::filesystem::path BuildListFile() {
    return AssetPaths::Locate("scenes/build.json");
}

// A scene name is a file's stem beside the build list: not empty, no folders.
bool IsSceneName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// Throws SceneError, naming build.json and what is wrong with it, when it cannot be read.
const std::vector<std::string>& Names() {
    State& state = TheState();
    const std::filesystem::path file = BuildListFile();
    // The path is located on each call, and the cache counts only while it stays the same. Edits
    // to the same file go unseen until the state is reset.
    if (state.buildList && state.buildList->file == file) return state.buildList->names;
    // The error_code overload does not throw filesystem_error; a missing file shows in the status
    // and becomes a SceneError below.
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        throw SceneError(file.string() + ": there is no build list (no such file)");
    if (!std::filesystem::is_regular_file(status))
        throw SceneError(file.string() + ": the build list is not a file");
    const nlohmann::json document = ReadJsonFile(file);
    // The order matters: at() throws the JSON library's own exception for an absent key, so the
    // key is tested first.
    if (!document.is_object() || !document.contains("scenes") || !document.at("scenes").is_array()) {
        throw SceneError(file.string() + ": expected {\"scenes\": [names...]}");
    }
    BuildList list{file, {}};
    for (const auto& name : document.at("scenes")) {
        // Each earlier entry was pushed, so the size is the position of this one: the third entry
        // reports as scenes[2].
        const std::string at = "scenes[" + std::to_string(list.names.size()) + "]";
        if (!name.is_string())
            throw SceneError(file.string() + ": " + at + " is not a scene name (a string)");
        if (!IsSceneName(name.get<std::string>()))
            throw SceneError(file.string() + ": " + at +
                             " is not a scene name (a file name without folders)");
        list.names.push_back(name.get<std::string>());
    }
    // Stored only once every entry has passed, so a bad list is never cached and the next call
    // reads the file again.
    state.buildList = std::move(list);
    return state.buildList->names;
}

// The request for a scene of the build list; throws SceneError for one that is not in it.
Request Resolve(std::string_view name) {
    const auto& names = Names();
    // For a name listed twice the first place wins; the later one can be reached only by index.
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        throw SceneError("Scene '" + std::string(name) +
                         "' couldn't be loaded because it is not in the build list (" +
                         BuildListFile().string() + ")");
    }
    return {std::string(name), static_cast<int>(it - names.begin()), nullptr};
}

Request Resolve(int buildIndex) {
    const auto& names = Names();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) {
        throw SceneError("Scene with build index " + std::to_string(buildIndex) +
                         " couldn't be loaded because the build list (" + BuildListFile().string() +
                         ") has " + std::to_string(names.size()) + " scenes");
    }
    return {names[static_cast<std::size_t>(buildIndex)], buildIndex, nullptr};
}

// Builds the new scene, then replaces every loaded scene with it.
Scene& Switch(const std::filesystem::path& file, std::string name, int buildIndex) {
    StagedScene staged = SceneLoader::Stage(file, std::move(name), buildIndex);
    State& state = TheState();
    for (Scene* old : SceneRegistry::LoadedScenes()) {
        // The staged scene is already among the loaded ones and must survive this loop.
        if (old == &staged.scene()) continue;
        // Copied before the unload, so what the listeners receive does not depend on the old Scene
        // object.
        const SceneInfo info = InfoOf(*old);
        SceneRegistry::UnloadScene(*old);
        state.unloaded.Invoke([](const std::exception* error) { LogListenerFailure("sceneUnloaded", error); },
                              info);
    }
    // The sceneUnloaded listeners have run by now, while the new objects were still inactive.
    Scene& scene = staged.Activate();
    state.loaded.Invoke([](const std::exception* error) { LogListenerFailure("sceneLoaded", error); },
                        InfoOf(scene));
    return scene;
}

Scene& SwitchTo(const Request& request) {
    return Switch(AssetPaths::Locate("scenes/" + request.name + ".json"), request.name, request.buildIndex);
}

void Finish(AsyncOperation* operation, bool failed);

// Carries out what is due at the end of this frame.
void RunRequests() {
    State& state = TheState();
    // Every asynchronous request ages here, even one stuck behind others, so loads queued together
    // become ready together.
    for (Request& request : state.requests) {
        if (!request.operation) continue;
        // Capped so that progress goes 0.3, 0.6, 0.9 and then stays. Counting comes before the
        // loop below, so the third count and the switch can fall in the same frame.
        request.framesLoading = std::min(request.framesLoading + 1, kAsyncLoadFrames);
        request.operation->ReportProgress(kProgressBeforeActivation *
                                          static_cast<float>(request.framesLoading) /
                                          static_cast<float>(kAsyncLoadFrames));
    }
    // Requests made while these run (by Awake, OnDestroy or a listener) wait for the next frame.
    for (std::size_t due = state.requests.size(); due > 0 && !state.requests.empty(); --due) {
        const Request& front = state.requests.front();
        if (const AsyncOperation* operation = front.operation.get()) {
            // Stops instead of skipping ahead, which keeps the order of requests. An operation
            // that does not allow activation therefore holds back everything queued after it,
            // plain LoadScene calls included.
            if (front.framesLoading < kAsyncLoadFrames || !operation->allowSceneActivation()) break;
        }
        // Copied and popped before it runs: callbacks may add to the queue meanwhile, a failing
        // request is not tried again, and the copy keeps the operation alive until Finish.
        const Request request = front;
        state.requests.pop_front();
        bool failed = false;
        try {
            SwitchTo(request);
        } catch (const std::exception& error) {
            // The failure ends this request only; the loop goes on to the next one that is due.
            Debug::LogError(error.what());
            failed = true;
        }
        Finish(request.operation.get(), failed);
    }
}

}  // namespace

// The fields are set before the listeners run, so they see the final state. After a failure
// progress keeps its last value, and done_ is true either way, so failed_ tells the outcome.
void AsyncOperation::Complete(bool failed) {
    if (!failed) progress_ = 1.0f;
    done_ = true;
    failed_ = failed;
    completed.Invoke(
        [](const std::exception* error) { LogListenerFailure("AsyncOperation.completed", error); }, *this);
}

namespace {

// Scene changes happen at the end of a frame.
const FrameHookRegistrar sceneChanges(FramePhase::EndOfFrame, "SceneManager", &RunRequests);

void Finish(AsyncOperation* operation, bool failed) {
    if (operation != nullptr) operation->Complete(failed);
}

// A request that cannot be resolved never enters the queue. Its operation completes inside this
// call, before LoadSceneAsync returns it, so the caller receives one that is already done and
// failed.
template <class Key>
void Queue(const Key& key, const std::shared_ptr<AsyncOperation>& operation) {
    try {
        Request request = Resolve(key);
        request.operation = operation;
        TheState().requests.push_back(std::move(request));
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
        Finish(operation.get(), true);
    }
}

}  // namespace

// An unreadable build list counts as 0 scenes, with the reason in the log.
int SceneManager::sceneCountInBuildSettings() {
    try {
        return static_cast<int>(Names().size());
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
        return 0;
    }
}

std::optional<std::string> SceneManager::SceneNameAt(int buildIndex) {
    try {
        return Resolve(buildIndex).name;
    } catch (const std::exception&) {
        // Also the answer when the build list cannot be read; unlike the count above, nothing is
        // logged.
        return std::nullopt;
    }
}

void SceneManager::LoadScene(std::string_view name) {
    Queue(name, nullptr);
}
void SceneManager::LoadScene(int buildIndex) {
    Queue(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    Queue(name, operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    Queue(buildIndex, operation);
    return operation;
}

// Requests already queued stay there and still run at the end of the frame, after this scene is in
// place.
Scene& SceneManager::LoadSceneNow(std::string_view name) {
    return SwitchTo(Resolve(name));
}
Scene& SceneManager::LoadSceneNow(int buildIndex) {
    return SwitchTo(Resolve(buildIndex));
}

// The path is used as given, without an asset lookup. Index -1 marks a scene without a place in
// the list; "fixtures/door.json" gives the name "door".
Scene& SceneManager::LoadSceneFile(const std::filesystem::path& file) {
    return Switch(file, file.stem().string(), -1);
}

Scene& SceneManager::GetActiveScene() {
    return SceneRegistry::GetActiveScene();
}

CallbackList<const SceneInfo&>& SceneManager::sceneLoaded() {
    return TheState().loaded;
}
CallbackList<const SceneInfo&>& SceneManager::sceneUnloaded() {
    return TheState().unloaded;
}

}  // namespace engine
