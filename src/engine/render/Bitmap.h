// A picture in memory: 8-bit red, green, blue and straight alpha, the top row first.
// Reading and writing one needs no GL.
#pragma once

#include "engine/core/Math.h"

#include <glm/gtc/type_precision.hpp>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace rummage {

using Pixel = glm::u8vec4;
using Size = glm::ivec2;

struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Size size, Pixel fill = Pixel(0));

    /// Reads the bytes of a PNG or SVG file; an SVG is drawn at the size that it states.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    /// Draws an SVG file's bytes as large as fits `size` without changing its shape.
    static std::optional<Bitmap> DrawSvg(std::string_view bytes, Size size);

    /// Logs a warning and answers false when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

    Pixel& at(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * size.x + x]; }

    /// Multiplies the colours by alpha, which is how GL blends and filters them, and divides them back.
    void Premultiply();
    void Unpremultiply();

    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;

    Size size{0};
    std::vector<Pixel> pixels;
};

} // namespace rummage
