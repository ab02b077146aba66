// Texture2D and Sprite assets from resource files. A texture is a PNG file (its header gives the
// size) or a JSON descriptor {"width": 256, "height": 256}. A sprite is a JSON file naming its
// texture and, optionally, its part of it, {"texture": "UI/Wheel", "rect": [0, 0, 128, 128]}, or an
// image file, which makes a sprite over the whole texture of the same name.

#include <array>
#include <cstdint>
#include <string>

#include "platform/scene/asset_reader.h"
#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace engine {
namespace {

// The largest side a texture may have, as graphics hardware of the window back-end's kind allows.
constexpr std::int64_t kLargestTexture = 16384;

std::uint32_t Be32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

std::unique_ptr<Texture2D> LoadTexture(const AssetFile& file) {
    if (file.json != nullptr) {
        const AssetReader texture(file, {"width", "height"});
        return std::make_unique<Texture2D>(file.name,
                                           static_cast<int>(texture.Integer("width", 1, kLargestTexture)),
                                           static_cast<int>(texture.Integer("height", 1, kLargestTexture)));
    }
    const std::string bytes = file.ReadBytes();
    static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, kPngSignature, 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        throw SceneError(file.path.string() + ": not a PNG image");
    }
    const std::uint32_t width = Be32(bytes, 16);
    const std::uint32_t height = Be32(bytes, 20);
    if (width < 1 || width > kLargestTexture || height < 1 || height > kLargestTexture) {
        throw SceneError(file.path.string() + ": an image side outside 1 to " +
                         std::to_string(kLargestTexture) + " pixels");
    }
    return std::make_unique<Texture2D>(file.name, static_cast<int>(width), static_cast<int>(height));
}

std::unique_ptr<Sprite> LoadSprite(const AssetFile& file) {
    if (file.json == nullptr) {
        const Ref<Texture2D> texture = Resources::Load<Texture2D>(file.name);
        if (!texture) throw SceneError(file.path.string() + ": the image could not be read");
        return std::make_unique<Sprite>(file.name, texture);
    }
    const AssetReader sprite(file, {"texture", "rect"});
    Ref<Texture2D> texture;
    sprite.Read("texture", texture);
    if (!texture) sprite.Fail("texture", "a sprite needs the name of its texture");
    if (!sprite.Has("rect")) return std::make_unique<Sprite>(file.name, texture);
    std::array<float, 4> r{};
    sprite.Read("rect", r);
    return std::make_unique<Sprite>(file.name, texture, Rect(r[0], r[1], r[2], r[3]));
}

const bool loaders = [] {
    Resources::RegisterLoader<Texture2D>(&LoadTexture);
    Resources::RegisterLoader<Sprite>(&LoadSprite);
    return true;
}();

}  // namespace
}  // namespace engine
