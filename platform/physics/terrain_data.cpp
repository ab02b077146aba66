#include "platform/physics/terrain_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {
namespace {

using Json = nlohmann::json;

std::vector<float> Numbers(const Json& array, std::size_t expected, const char* field) {
    if (!array.is_array()) throw std::runtime_error(std::string("\"") + field + "\" is not an array");
    if (array.size() != expected)
        throw std::runtime_error(std::string("\"") + field + "\" has " + std::to_string(array.size()) +
                                 " values, expected " + std::to_string(expected));
    std::vector<float> values;
    values.reserve(expected);
    for (const Json& v : array) {
        if (!v.is_number()) throw std::runtime_error(std::string("\"") + field + "\" holds a non-number");
        const float f = v.get<float>();
        if (!std::isfinite(f))
            throw std::runtime_error(std::string("\"") + field + "\" holds a non-finite number");
        values.push_back(f);
    }
    return values;
}

int Count(const Json& doc, const char* field, int minimum) {
    const Json& v = doc.at(field);
    if (!v.is_number_integer() || v.get<long long>() < minimum || v.get<long long>() > 8192)
        throw std::runtime_error(std::string("\"") + field + "\" must be an integer from " +
                                 std::to_string(minimum) + " to 8192");
    return v.get<int>();
}

}  // namespace

TerrainData::TerrainData(std::string name) : Object(std::move(name)) {
}

TerrainData::LoadResult TerrainData::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return {nullptr, "cannot open terrain file " + path.string()};
    try {
        const Json doc = Json::parse(in);
        auto data = std::make_shared<TerrainData>(path.stem().string());
        const std::vector<float> size = Numbers(doc.at("size"), 3, "size");
        if (size[0] <= 0.0f || size[1] < 0.0f || size[2] <= 0.0f)
            throw std::runtime_error("\"size\" must be positive");
        data->SetSize({size[0], size[1], size[2]});
        const int n = Count(doc, "heightmapResolution", 2);
        data->SetHeights(n, Numbers(doc.at("heights"), std::size_t(n) * n, "heights"));
        if (doc.contains("alphamapLayers")) {
            const int w = Count(doc, "alphamapWidth", 1), h = Count(doc, "alphamapHeight", 1);
            const int layers = Count(doc, "alphamapLayers", 1);
            data->SetAlphamaps(w, h, layers,
                               Numbers(doc.at("alphamaps"), std::size_t(w) * h * layers, "alphamaps"));
        }
        return {std::move(data), {}};
    } catch (const std::exception& error) {
        return {nullptr, "bad terrain file " + path.string() + ": " + error.what()};
    }
}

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
    return heights_[std::size_t(z) * resolution_ + x] * size_.y;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    const float fx = std::clamp(u, 0.0f, 1.0f) * float(resolution_ - 1);
    const float fz = std::clamp(v, 0.0f, 1.0f) * float(resolution_ - 1);
    const int x = std::min(int(fx), resolution_ - 2), z = std::min(int(fz), resolution_ - 2);
    const float tx = fx - float(x), tz = fz - float(z);
    const float h00 = GetHeight(x, z), h10 = GetHeight(x + 1, z), h01 = GetHeight(x, z + 1),
                h11 = GetHeight(x + 1, z + 1);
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
            const float* from = &alpha_[(std::size_t(sy) * alphaWidth_ + sx) * alphaLayers_];
            std::copy(from, from + alphaLayers_,
                      &block.weights[(std::size_t(row) * width + col) * alphaLayers_]);
        }
    return block;
}

}  // namespace engine
