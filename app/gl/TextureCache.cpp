#include "app/gl/TextureCache.h"

#include <algorithm>

#include "app/Prelude.h"
#include "app/Shares.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"

namespace app {
namespace {

const Bitmap kWhite{1, 1, {255, 255, 255, 255}};

/// Each pixel the mean of the four below it. A side of one pixel stays one, its pixel counted twice; of an
/// odd side the last row or column is left out.
Bitmap HalfSize(const Bitmap& from) {
    Bitmap half{std::max(from.width / 2, 1), std::max(from.height / 2, 1), {}};
    half.pixels.resize(std::size_t{4} * half.width * half.height);
    const auto row = [&](int y) {
        return &from.pixels[std::size_t{4} * std::min(y, from.height - 1) * from.width];
    };
    std::uint8_t* to = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = row(2 * y);
        const std::uint8_t* lower = row(2 * y + 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 4 * (2 * x), right = 4 * std::min(2 * x + 1, from.width - 1);
            for (int channel = 0; channel < 4; ++channel, ++to) {
                const int sum = upper[left + channel] + upper[right + channel] + lower[left + channel] +
                                lower[right + channel];
                *to = static_cast<std::uint8_t>((sum + 2) / 4);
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
    // Level by level: storage made at once uploads a third quicker, but Mesa's software renderer then draws
    // from it more slowly (the main scene's frames by some 8 %).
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

/// Each picture's levels, read on several threads; those left when `stop` turns true are failures.
std::vector<Result<std::vector<Bitmap>>> ReadAllLevels(const std::vector<std::filesystem::path>& files,
                                                       const std::atomic<bool>& stop) {
    std::vector<Result<std::vector<Bitmap>>> levels(files.size(), Failure{"not read"});
    InShares(SharesFor(files.size()), [&](std::size_t first, std::size_t stride) {
        for (std::size_t at = first; at < files.size() && !stop; at += stride)
            levels[at] = ReadLevels(files[at]);
    });
    return levels;
}

std::size_t PixelsIn(const std::vector<Bitmap>& levels) {
    std::size_t pixels = 0;
    for (const Bitmap& level : levels) pixels += std::size_t{1} * level.width * level.height;
    return pixels;
}

std::vector<std::filesystem::path> Locate(const std::vector<std::string>& paths) {
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) files.push_back(Resources::Locate(path, ".png"));
    return files;
}

}  // namespace

GLuint TextureCache::Get(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
    if (path.empty()) return textures_.emplace(path, Upload(kWhite)).first->second;
    Preload({path});
    return textures_.at(path);
}

void TextureCache::Preload(const std::vector<std::string>& paths) {
    std::vector<std::string> unread;
    for (const std::string& path : paths) {
        if (path.empty() || textures_.contains(path) || std::ranges::find(unread, path) != unread.end())
            continue;
        if (std::optional<Levels> warmed = TakeWarmed(path)) {
            textures_.emplace(path, UploadOrWhite(*warmed));
        } else {
            unread.push_back(path);
        }
    }
    const std::vector<Levels> levels = ReadAllLevels(Locate(unread), std::atomic<bool>(false));
    for (std::size_t at = 0; at < unread.size(); ++at)
        textures_.emplace(unread[at], UploadOrWhite(levels[at]));
}

void TextureCache::Warm(const std::string& folder) {
    if (reading_.pending()) return;
    warming_ = Resources::List(folder, ".png");
    std::erase_if(warming_, [&](const std::string& path) { return textures_.contains(path); });
    reading_ = Aside<std::vector<Levels>>(
        [files = Locate(warming_)](const std::atomic<bool>& stop) { return ReadAllLevels(files, stop); });
}

bool TextureCache::WarmNext(std::size_t pixels) {
    if (!CollectWarmed()) return true;
    for (std::size_t made = 0; made < pixels && !warmed_.empty();) {
        auto picture = warmed_.extract(warmed_.begin());
        // A screen that could not wait for it has read it for itself.
        if (textures_.contains(picture.key())) continue;
        const Levels& levels = picture.mapped();
        made += levels ? PixelsIn(*levels) : 1;
        textures_.emplace(picture.key(), UploadOrWhite(levels));
    }
    return !warmed_.empty();
}

std::optional<TextureCache::Levels> TextureCache::TakeWarmed(const std::string& path) {
    CollectWarmed();
    auto picture = warmed_.extract(path);
    if (picture.empty()) return std::nullopt;
    return std::move(picture.mapped());
}

bool TextureCache::CollectWarmed() {
    if (!reading_.pending()) return true;
    if (!reading_.ready()) return false;
    std::vector<Levels> levels = reading_.Take();
    for (std::size_t at = 0; at < warming_.size(); ++at) warmed_.emplace(warming_[at], std::move(levels[at]));
    warming_.clear();
    return true;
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
