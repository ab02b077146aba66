/*
 * Builds a sprite that covers its whole texture; without a texture the rectangle is a default one.
 */
#include "platform/ui/sprite.h"

namespace engine {

Sprite::Sprite(std::string name, Ref<Texture2D> texture)
    : Object(std::move(name)),
      texture_(texture),
      rect_(texture ? Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                           static_cast<float>(texture->height()))
                    : Rect{}) {
}

}  // namespace engine
