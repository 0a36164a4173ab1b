#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Result.h"

namespace engine {

/// RGBA pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Result<Bitmap> ReadPng(const std::filesystem::path& file);
    bool WritePng(const std::filesystem::path& file) const;

    /// Graphics drivers want the bottom row first.
    void FlipVertically();

    /// From the bottom left, like screen points; clear outside the image.
    Color GetPixel(int x, int y) const;
};

}  // namespace engine
