#include "app/gl/TextureCache.h"

#include "app/Prelude.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"

namespace app {
namespace {

Bitmap ReadOrWhite(const std::string& path) {
    if (!path.empty()) {
        Result<Bitmap> bitmap = Bitmap::ReadPng(Resources::Locate(path, ".png"));
        if (bitmap) return std::move(*bitmap);
        Log::Error(bitmap.error());
    }
    return {1, 1, {255, 255, 255, 255}};
}

}  // namespace

GLuint TextureCache::Get(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) return known->second;

    Bitmap bitmap = ReadOrWhite(path);
    bitmap.FlipVertically();
    // Filtering would otherwise bleed the colour of invisible pixels into a sprite's edge.
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4) {
        std::uint8_t* rgba = &bitmap.pixels[pixel];
        for (int channel = 0; channel < 3; ++channel)
            rgba[channel] = static_cast<std::uint8_t>(rgba[channel] * rgba[3] / 255);
    }
    GlObject texture = CreateTexture(GL_RGBA8, bitmap.width, bitmap.height, GL_RGBA, bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return textures_.emplace(path, std::move(texture)).first->second;
}

}  // namespace app
