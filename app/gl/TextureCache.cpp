#include "app/gl/TextureCache.h"

#include <algorithm>

#include "app/Prelude.h"
#include "app/Shares.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"

namespace app {
namespace {

const Bitmap kWhite{1, 1, {255, 255, 255, 255}};

/// Each pixel the mean of the four below it, the last row or column counted twice where a side is odd.
Bitmap HalfSize(const Bitmap& from) {
    Bitmap half{std::max(from.width / 2, 1), std::max(from.height / 2, 1), {}};
    half.pixels.resize(std::size_t{4} * half.width * half.height);
    const auto at = [&](int x, int y, int channel) {
        const std::size_t pixel = std::min(y, from.height - 1) * from.width + std::min(x, from.width - 1);
        return from.pixels[4 * pixel + channel];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                half.pixels[std::size_t{4} * (y * half.width + x) + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// The picture as a texture holds it, from the whole down to a pixel: its bottom row first and its alpha
/// multiplied in. The smaller levels are made here rather than by the driver, which on a software renderer
/// first compiles a shader for it.
std::vector<Bitmap> Levels(Bitmap bitmap) {
    bitmap.FlipVertically();
    // Filtering would otherwise bleed the colour of invisible pixels into a sprite's edge.
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
        std::uint8_t* rgba = &bitmap.pixels[pixel];
        for (int channel = 0; channel < 3; ++channel)
            rgba[channel] = static_cast<std::uint8_t>(rgba[channel] * rgba[3] / 255);
    }
    std::vector<Bitmap> levels{std::move(bitmap)};
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(HalfSize(levels.back()));
    return levels;
}

GlObject Upload(const std::vector<Bitmap>& levels) {
    GlObject texture =
        CreateTexture(GL_RGBA8, levels[0].width, levels[0].height, GL_RGBA, levels[0].pixels.data());
    for (std::size_t level = 1; level < levels.size(); ++level) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, levels[level].width,
                     levels[level].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, levels[level].pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return texture;
}

GlObject Upload(Bitmap bitmap) {
    return Upload(Levels(std::move(bitmap)));
}

/// The levels of the picture in `file`; on any thread.
Result<std::vector<Bitmap>> ReadLevels(const std::filesystem::path& file) {
    Result<Bitmap> bitmap = Bitmap::ReadPng(file);
    if (!bitmap) return Failure{bitmap.error()};
    return Levels(std::move(*bitmap));
}

/// Plain white for a picture that could not be read, which is logged.
GlObject UploadOrWhite(const Result<std::vector<Bitmap>>& levels) {
    if (levels) return Upload(*levels);
    Log::Error(levels.error());
    return Upload(kWhite);
}

}  // namespace

GLuint TextureCache::Get(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
    return textures_
        .emplace(path,
                 path.empty() ? Upload(kWhite) : UploadOrWhite(ReadLevels(Resources::Locate(path, ".png"))))
        .first->second;
}

void TextureCache::Preload(const std::vector<std::string>& paths) {
    std::vector<std::string> unknown;
    for (const std::string& path : paths) {
        if (!path.empty() && !textures_.contains(path) && std::ranges::find(unknown, path) == unknown.end())
            unknown.push_back(path);
    }
    std::vector<std::filesystem::path> files;
    for (const std::string& path : unknown) files.push_back(Resources::Locate(path, ".png"));
    std::vector<Result<std::vector<Bitmap>>> levels(unknown.size(), Failure{});
    InShares(SharesFor(unknown.size()), [&](std::size_t first, std::size_t stride) {
        for (std::size_t at = first; at < unknown.size(); at += stride) levels[at] = ReadLevels(files[at]);
    });
    for (std::size_t at = 0; at < unknown.size(); ++at)
        textures_.emplace(unknown[at], UploadOrWhite(levels[at]));
}

GLuint TextureCache::Get(const engine::Material& material) {
    const std::shared_ptr<const Bitmap>& picture = material.picture;
    if (!material.texture.empty() || !picture) return Get(material.texture);
    // A picture that is gone may leave its address to a new one.
    const auto known = embedded_.find(picture.get());
    if (known != embedded_.end() && known->second.picture.lock() == picture) return known->second.texture;
    std::erase_if(embedded_, [](const auto& entry) { return entry.second.picture.expired(); });
    embedded_.erase(picture.get());
    return embedded_.try_emplace(picture.get(), Embedded{picture, Upload(*picture)}).first->second.texture;
}

}  // namespace app
