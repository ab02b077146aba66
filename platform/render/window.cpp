/*
 * Opens an SDL window with an OpenGL 3.3 core context, passes its events on and reads its picture
 * back. Window::Open acquires the video subsystem, the window and the context in that order, and
 * the destructor releases them in reverse. A frame is drawn to the back buffer, may be copied by
 * ReadPixels, and is then shown by SwapBuffers. PixelImage holds such a copy with the top row
 * first.
 */
#include "platform/render/window.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <stb_image_write.h>

#include "platform/render/gl.h"

namespace engine {

std::uint32_t PixelImage::At(int x, int y) const {
    // Four bytes per pixel, row by row; x and y must lie inside the image, as nothing checks them.
    // The result has red in the highest byte, so opaque red reads as 0xFF0000FF.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return static_cast<std::uint32_t>(rgba[at]) << 24 | static_cast<std::uint32_t>(rgba[at + 1]) << 16 |
           static_cast<std::uint32_t>(rgba[at + 2]) << 8 | static_cast<std::uint32_t>(rgba[at + 3]);
}

bool PixelImage::SavePng(const std::string& path, std::string& error) const {
    // The last argument is the length of a row in bytes; rows follow each other without gaps.
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    // A window is for a person to see: SDL's stand-ins (an off-screen "display") do not count,
    // unless asked for by name in SDL_VIDEODRIVER.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        // Each failure from here on undoes the steps that succeeded before it, since no Window
        // exists yet whose destructor would do so.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Remembers whether vertical sync was really granted: a refused request leaves vsync false but
    // still opens the window.
    const bool vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<Window>(new Window(window, context, vsync));
}

Window::Window(SDL_Window* window, void* context, bool vsync)
    : window_(window), context_(context), vsync_(vsync) {
}

Window::~Window() {
    // The context goes before the window it was made for, and the video subsystem last.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0, h = 0;
    // Asks for the size in pixels, which on a high-density display can exceed the window size
    // given in the settings. Viewports and pixel reads need this one.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

std::string Window::rendererName() const {
    const auto* name = glGetString(GL_RENDERER);
    // A null name from OpenGL becomes an empty string, because building a std::string from null is
    // undefined.
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& handle) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

PixelImage Window::ReadPixels() const {
    PixelImage image;
    image.width = width();
    image.height = height();
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(image.width) *
                                       static_cast<std::size_t>(image.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the frame that is not yet shown, so call this before SwapBuffers; after a swap the
    // back buffer's contents are undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // OpenGL delivers the bottom row first, so rows are copied in reverse: with a height of 3,
        // row 0 of the image comes from row 2 of the read.
        std::copy_n(bottomUp.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(image.height - 1 - y) * row),
                    row, image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    return image;
}

}  // namespace engine
