/*
 * Holds a terrain's height map and its layer weights, and reads both from JSON. Load wraps
 * FromJson, which checks sizes and counts and then fills the object through the same setters other
 * code uses. Heights are stored as fractions of the height range and become metres only in
 * GetHeight, which GetInterpolatedHeight builds on, so a new size rescales them without touching
 * the samples.
 */
#include "platform/physics/terrain_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/scene/asset_reader.h"
#include "platform/scene/json_file.h"

namespace engine {
namespace {

// Sides in metres: from a few centimetres to a hundred kilometres; the height range may be flat.
constexpr float kSmallestSide = 0.01f;
constexpr float kLargestSide = 100000.0f;
// Limits each count read from a file, and with it the products that give the array lengths.
constexpr std::int64_t kMostSamples = 8192;

// An array of exactly `count` finite numbers.
std::vector<float> Numbers(const AssetReader& reader, std::string_view key, std::size_t count) {
    std::vector<float> values;
    reader.Read(key, values);
    if (values.size() != count) {
        reader.Fail(key,
                    "expected " + std::to_string(count) + " numbers, got " + std::to_string(values.size()));
    }
    if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); }))
        reader.Fail(key, "expected numbers in the range of a float");
    return values;
}

int Count(const AssetReader& reader, std::string_view key, std::int64_t least) {
    return static_cast<int>(reader.Integer(key, least, kMostSamples));
}

}  // namespace

TerrainData::TerrainData(std::string name) : Object(std::move(name)) {
}

TerrainData::LoadResult TerrainData::Load(const std::filesystem::path& path) {
    // A SceneError becomes a null result with its text; any other exception passes on to the
    // caller.
    try {
        return {FromJson(ReadJsonFile(path), path.string(), path.stem().string()), {}};
    } catch (const SceneError& error) {
        return {nullptr, error.what()};
    }
}

std::shared_ptr<TerrainData> TerrainData::FromJson(const nlohmann::json& document, const std::string& origin,
                                                   std::string name) {
    const AssetReader reader(document, origin,
                             {"size", "heightmapResolution", "heights", "alphamapWidth", "alphamapHeight",
                              "alphamapLayers", "alphamaps"});
    auto data = std::make_shared<TerrainData>(std::move(name));
    const std::vector<float> size = Numbers(reader, "size", 3);
    const auto side = [](float v) { return v >= kSmallestSide && v <= kLargestSide; };
    if (!side(size[0]) || !(size[1] >= 0.0f && size[1] <= kLargestSide) || !side(size[2])) {
        reader.Fail("size", "expected sides from 0.01 to 100000 m (the height from 0)");
    }
    data->SetSize({size[0], size[1], size[2]});
    const int n = Count(reader, "heightmapResolution", 2);
    data->SetHeights(n, Numbers(reader, "heights", std::size_t(n) * n));
    // Layer weights are optional, and this key decides: without it the other alphamap keys are not
    // read.
    if (reader.Has("alphamapLayers")) {
        const int w = Count(reader, "alphamapWidth", 1), h = Count(reader, "alphamapHeight", 1);
        const int layers = Count(reader, "alphamapLayers", 1);
        // Widened to size_t before multiplying, since three counts within the limit can overflow
        // an int: 8192 * 8192 * 64 is already 2^32.
        data->SetAlphamaps(w, h, layers, Numbers(reader, "alphamaps", std::size_t(w) * h * layers));
    }
    return data;
}

// Checks before it stores anything, so a throw leaves the old heights in place. Fractions outside
// 0..1 are clamped, not refused: 1.3 is kept as 1.
void TerrainData::SetHeights(int resolution, std::vector<float> fractions) {
    if (resolution < 2 || fractions.size() != std::size_t(resolution) * resolution)
        throw std::invalid_argument(
            "TerrainData::SetHeights: needs resolution >= 2 and resolution^2 heights");
    for (float& f : fractions) f = std::clamp(f, 0.0f, 1.0f);
    resolution_ = resolution;
    heights_ = std::move(fractions);
}

float TerrainData::GetHeight(int x, int z) const {
    x = std::clamp(x, 0, resolution_ - 1);
    z = std::clamp(z, 0, resolution_ - 1);
    // Rows run along x, one after another in z: at resolution 3 the sample x = 2, z = 1 is number
    // 5.
    return heights_[std::size_t(z) * resolution_ + x] * size_.y;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    // Into 0..1 before the cast below; a NaN reads the near edge.
    const auto unit = [](float f) { return f > 0.0f ? std::min(f, 1.0f) : 0.0f; };
    // There is one cell fewer than samples on a side. At resolution 5, u = 0.375 gives fx = 1.5,
    // halfway between samples 1 and 2.
    const float fx = unit(u) * float(resolution_ - 1);
    const float fz = unit(v) * float(resolution_ - 1);
    // The far edge belongs to the last cell. At resolution 5, u = 1 gives fx = 4, held to x = 3
    // with tx = 1, so x + 1 is still a sample.
    const int x = std::min(int(fx), resolution_ - 2), z = std::min(int(fz), resolution_ - 2);
    const float tx = fx - float(x), tz = fz - float(z);
    const float h00 = GetHeight(x, z), h10 = GetHeight(x + 1, z), h01 = GetHeight(x, z + 1),
                h11 = GetHeight(x + 1, z + 1);
    // Blends along x on both rows, then between the rows along z.
    return (h00 * (1 - tx) + h10 * tx) * (1 - tz) + (h01 * (1 - tx) + h11 * tx) * tz;
}

void TerrainData::SetAlphamaps(int width, int height, int layers, std::vector<float> weights) {
    if (width < 1 || height < 1 || layers < 1 || weights.size() != std::size_t(width) * height * layers)
        throw std::invalid_argument("TerrainData::SetAlphamaps: needs width * height * layers weights");
    alphaWidth_ = width;
    alphaHeight_ = height;
    alphaLayers_ = layers;
    alpha_ = std::move(weights);
}

// The block has the size asked for even where it reaches past the map; those cells repeat the
// nearest edge. It is empty when there are no layers or the size is below 1.
AlphaMap TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
    AlphaMap block;
    if (alphaLayers_ == 0 || width < 1 || height < 1) return block;
    block.width = width;
    block.height = height;
    block.layers = alphaLayers_;
    block.weights.resize(std::size_t(width) * height * alphaLayers_);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const int sx = std::clamp(x + col, 0, alphaWidth_ - 1),
                      sy = std::clamp(y + row, 0, alphaHeight_ - 1);
            // The weights of one cell lie together, so one copy moves all its layers. With a map 4
            // wide and 3 layers, cell (2, 1) starts at (1 * 4 + 2) * 3 = 18.
            const float* from = &alpha_[(std::size_t(sy) * alphaWidth_ + sx) * alphaLayers_];
            std::copy(from, from + alphaLayers_,
                      &block.weights[(std::size_t(row) * width + col) * alphaLayers_]);
        }
    return block;
}

}  // namespace engine
