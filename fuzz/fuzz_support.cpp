/*
 * Boots one headless engine per process on first use and keeps it for all later inputs.
 * WriteInput, RunFrames and Reset reach it through TheEngine, so whichever runs first pays for the
 * boot. They share its scratch root and its virtual clock, which moves only when RunFrames
 * advances it.
 */
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/asset_paths.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

struct Engine {
    fs::path root;
    std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>();

    Engine() {
        std::string pattern = (fs::temp_directory_path() / "busgame-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer, so root can be taken from pattern only after
        // this call.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        root = pattern;
        for (const char* folder : {"scenes", "prefabs", "resources"}) {
            fs::create_directories(root / folder);
            for (const auto& entry : fs::directory_iterator(fs::path(BUSGAME_ASSET_DIR) / folder)) {
                fs::create_symlink(entry.path(), root / folder / entry.path().filename());
            }
        }
        engine::Debug::ResetSinks({});
        engine::AssetPaths::SetRoot(root);
        if (const auto opened = engine::PlayerPrefs::OpenInMemory(); !opened)
            throw std::runtime_error(opened.error);
        engine::Engine::Reset(clock);
    }
    ~Engine() {
        std::error_code ignored;
        fs::remove_all(root, ignored);  // the links only, never what they point at
    }
};

Engine& TheEngine() {
    static Engine booted;
    return booted;
}

}  // namespace

fs::path WriteInput(std::string_view relative, const std::uint8_t* data, std::size_t size) {
    const fs::path file = TheEngine().root / relative;
    // The stream is a temporary: it flushes and closes at the end of this statement, so the file
    // is complete before its path is returned.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        TheEngine().clock->Advance(1.0 / 60.0);
        engine::FrameLoop::RunFrame();
    }
}

void Reset() {
    // The new clock is stored before the engine gets it, so RunFrames advances the same clock the
    // engine was reset with.
    TheEngine().clock = std::make_shared<engine::VirtualClock>();
    engine::Engine::Reset(TheEngine().clock);
}

}  // namespace fuzz
