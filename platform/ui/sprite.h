#pragma once
// Texture2D and Sprite: image assets as the UI uses them. Headless there are no pixels; a texture
// is its name and size, a sprite a rectangle of a texture (the whole texture unless given), which
// is what layout (preserved aspect ratios) reads.

#include <string>

#include "platform/core/math/rect.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace engine {

class Texture2D final : public Object {
  public:
    Texture2D(std::string name, int width, int height)
        : Object(std::move(name)), width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_;
    int height_;
};

class Sprite final : public Object {
  public:
    Sprite(std::string name, Ref<Texture2D> texture);
    Sprite(std::string name, Ref<Texture2D> texture, Rect rect)
        : Object(std::move(name)), texture_(texture), rect_(rect) {}

    Ref<Texture2D> texture() const { return texture_; }
    // The sprite's part of the texture, in pixels.
    Rect rect() const { return rect_; }

  private:
    Ref<Texture2D> texture_;
    Rect rect_;
};

}  // namespace engine
