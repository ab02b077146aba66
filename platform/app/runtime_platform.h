#pragma once
// The platforms a build can run on, numbered as the original engine numbers them, so a value written
// to a log or a file means the same on both sides.

namespace engine {

enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

constexpr bool IsEditorPlatform(RuntimePlatform platform) {
    return platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::WindowsEditor ||
           platform == RuntimePlatform::LinuxEditor;
}

// Platforms with a desktop whose URL opener we may hand a page to.
constexpr bool IsDesktopPlatform(RuntimePlatform platform) {
    return platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer &&
           platform != RuntimePlatform::WebGLPlayer;
}

}  // namespace engine
