/*
 * Moves eight-bit RGBA pixels between PNG files and memory through the stb libraries, and looks up
 * or flips them there. Rows are held top first, so the lookup, which counts from the bottom, turns
 * its y around.
 */
#include "engine/assets/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/assets/Resources.h"

namespace engine {
namespace {
constexpr int kChannels = 4;
}

Result<Bitmap> Bitmap::ReadPng(const std::filesystem::path& file) {
    const Result<std::string> bytes = ReadFile(file);
    if (!bytes) return Failure{bytes.error()};

    Bitmap bitmap;
    // Asking for four channels makes stb widen grey and RGB pictures, so the length copied below
    // holds whatever the file stored.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                            static_cast<int>(bytes->size()), &bitmap.width, &bitmap.height,
                                            nullptr, kChannels);
    if (!pixels) return Failure{file.string() + ": expected a PNG image"};
    bitmap.pixels.assign(pixels, pixels + std::size_t{kChannels} * bitmap.width * bitmap.height);
    stbi_image_free(pixels);
    return bitmap;
}

bool Bitmap::WritePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), width * kChannels) != 0;
}

void Bitmap::FlipVertically() {
    const auto row = [this](int y) { return pixels.begin() + std::ptrdiff_t{kChannels} * width * y; };
    // The middle row of an odd height stays put: of five rows, 0 and 1 change places with 4 and 3.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

Color Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * kChannels];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace engine
