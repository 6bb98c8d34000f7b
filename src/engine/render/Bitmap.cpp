/*
 * Converts between encoded pictures and rows of 8-bit RGBA pixels, using SDL surfaces as the step
 * between. Both ways of loading end in FromSurface, which also turns a failed load into an empty
 * result. The other methods work on the pixels alone, in integer arithmetic.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace rummage {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlSurface Own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

SDL_RWops* Stream(std::string_view bytes)
{
    // The stream reads the caller's bytes in place, so they must outlive it.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<Bitmap> FromSurface(const SdlSurface& loaded)
{
    SdlSurface rgba = Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        return std::nullopt;
    Bitmap bitmap({rgba->w, rgba->h});
    // Copied row by row, since a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap.at(0, y).r, static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    return bitmap;
}

} // namespace

Bitmap::Bitmap(Size size, Pixel fill) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) { }

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    // The 1 has SDL_image close the stream, even when loading fails.
    return FromSurface(Own(IMG_Load_RW(Stream(bytes), 1)));
}

std::optional<Bitmap> Bitmap::DrawSvg(std::string_view bytes, Size size)
{
    SDL_RWops* stream = Stream(bytes);
    if (!stream)
        return std::nullopt;
    SdlSurface drawn = Own(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
    // The SVG loader leaves its stream open, unlike the call in Decode.
    SDL_RWclose(stream);
    return FromSurface(drawn);
}

bool Bitmap::SavePng(const std::filesystem::path& path) const
{
    // The surface borrows the pixels and frees none of them. The cast is needed because SDL takes
    // a mutable pointer, though saving only reads.
    SdlSurface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.data()), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0)
        return true;
    Log::Warning("[Bitmap] Cannot write {}: {}", path.string(), SDL_GetError());
    return false;
}

void Bitmap::Premultiply()
{
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    for (Pixel& pixel : pixels)
        pixel = Pixel((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
}

void Bitmap::Unpremultiply()
{
    for (Pixel& pixel : pixels) {
        // Alpha 0 would divide by zero, and 255 changes nothing. The cap holds a colour brighter
        // than its alpha to 255 instead of letting it wrap.
        if (pixel.a != 0 && pixel.a != 255)
            pixel = Pixel(glm::min(glm::ivec3(pixel) * 255 / int(pixel.a), 255), pixel.a);
    }
}

Bitmap Bitmap::Halved() const
{
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        // Odd sizes round up, and the last row or column is then read twice: a height of 5 gives 3
        // rows, the last from row 4 alone.
        const int top = y * 2, bottom = std::min(top + 1, size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = x * 2, right = std::min(left + 1, size.x - 1);
            using Sum = glm::ivec4;
            half.at(x, y)
                = (Sum(at(left, top)) + Sum(at(right, top)) + Sum(at(left, bottom)) + Sum(at(right, bottom)) + 2) / 4;
        }
    }
    return half;
}

} // namespace rummage
