// Texture2D and Sprite assets from resource files. A texture is a PNG file (its header gives the
// size) or a JSON descriptor {"width": 256, "height": 256}. A sprite is a JSON file naming its
// texture and, optionally, its part of it, {"texture": "UI/Wheel", "rect": [0, 0, 128, 128]}, or an
// image file, which makes a sprite over the whole texture of the same name.

#include <stdexcept>
#include <string>

#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace engine {
namespace {

int Be32(const std::string& bytes, std::size_t at) {
    return static_cast<int>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<int>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<int>(static_cast<unsigned char>(bytes[at + 3]));
}

std::unique_ptr<Texture2D> LoadTexture(const AssetFile& file) {
    if (file.json != nullptr) {
        return std::make_unique<Texture2D>(file.name, file.json->at("width").get<int>(),
                                           file.json->at("height").get<int>());
    }
    const std::string bytes = file.ReadBytes();
    static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, kPngSignature, 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        throw std::runtime_error(file.path.string() + ": not a PNG image");
    }
    return std::make_unique<Texture2D>(file.name, Be32(bytes, 16), Be32(bytes, 20));
}

std::unique_ptr<Sprite> LoadSprite(const AssetFile& file) {
    if (file.json == nullptr) {
        const Ref<Texture2D> texture = Resources::Load<Texture2D>(file.name);
        if (!texture) throw std::runtime_error(file.path.string() + ": the image could not be read");
        return std::make_unique<Sprite>(file.name, texture);
    }
    const std::string textureName = file.json->at("texture").get<std::string>();
    const Ref<Texture2D> texture = Resources::Load<Texture2D>(textureName);
    if (!texture) throw std::runtime_error(file.path.string() + ": no texture '" + textureName + "'");
    if (!file.json->contains("rect")) return std::make_unique<Sprite>(file.name, texture);
    const auto r = file.json->at("rect").get<std::vector<float>>();
    if (r.size() != 4) throw std::runtime_error(file.path.string() + ": rect needs 4 numbers");
    return std::make_unique<Sprite>(file.name, texture, Rect(r[0], r[1], r[2], r[3]));
}

const bool loaders = [] {
    Resources::RegisterLoader<Texture2D>(&LoadTexture);
    Resources::RegisterLoader<Sprite>(&LoadSprite);
    return true;
}();

}  // namespace
}  // namespace engine
