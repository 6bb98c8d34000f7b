#include "engine/render/Atlas.h"

#include "engine/core/PerRun.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rummage {
namespace {

// Not a power of two: with such a stride the rows of a software texture fight over the same cache lines. A screen
// fills less than a third of it, so it starts afresh about once in a few screens.
constexpr int PAGE_SIDE = 2000;
constexpr int LARGEST_PACKED = 512;
/// Past it, the pictures with textures of their own that were drawn longest ago give their memory back.
constexpr size_t SEPARATE_PIXEL_BUDGET = 6'000'000;
/// A picture with a texture of its own that goes undrawn for so many frames gives its memory back.
constexpr int64_t SEPARATE_UNUSED_FRAMES = 30;

PerRun<Atlas> s_atlas;

/// One pixel larger on each side, repeating the edge, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap)
{
    Bitmap rimmed(bitmap.size + 2);
    for (int y = 0; y < rimmed.size.y; ++y) {
        const Pixel* row = &bitmap.at(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
        std::copy_n(row, bitmap.size.x, &rimmed.at(1, y));
        rimmed.at(0, y) = row[0];
        rimmed.at(rimmed.size.x - 1, y) = row[bitmap.size.x - 1];
    }
    return rimmed;
}

void TrimHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Atlas& Atlas::instance()
{
    return *s_atlas;
}

Atlas::Atlas() : m_page(Size(PAGE_SIDE))
{
    Empty();
}

void Atlas::BeginFrame()
{
    ++m_frame;
    const size_t separateBefore = m_separate.size();
    if (m_isFull) {
        Empty();
    } else {
        // Those drawn in the last frame stay, whatever the budget: the next frame draws them again.
        std::ranges::sort(m_separate, std::ranges::greater(), &Separate::lastUsed);
        size_t kept = 0;
        std::erase_if(m_separate, [&](const Separate& separate) {
            const bool isRecent = m_frame - separate.lastUsed <= 1;
            if (isRecent
                || (m_frame - separate.lastUsed <= SEPARATE_UNUSED_FRAMES
                    && kept + separate.pixels <= SEPARATE_PIXEL_BUDGET)) {
                kept += separate.pixels;
                return false;
            }
            m_sprites.erase(separate.key);
            return true;
        });
        m_separatePixels = kept;
    }
    // The renderer's copies of those textures leave holes in the heap, which are given back to the system.
    if (m_separate.size() < separateBefore)
        TrimHeap();
}

void Atlas::Empty()
{
    m_shelves.clear();
    m_separate.clear();
    m_sprites.clear();
    m_separatePixels = 0;
    m_isFull = false;
    m_white = Add("", Bitmap({2, 2}, Pixel(255)));
}

const Sprite* Atlas::Find(const std::string& key)
{
    auto found = m_sprites.find(key);
    if (found == m_sprites.end())
        return nullptr;
    if (found->second.texture == &m_page)
        return &found->second;
    for (Separate& separate : m_separate) {
        if (separate.texture.get() == found->second.texture)
            separate.lastUsed = m_frame;
    }
    return &found->second;
}

const Sprite& Atlas::Add(const std::string& key, const Bitmap& premultiplied)
{
    const Size size = premultiplied.size;
    if (std::max(size.x, size.y) <= LARGEST_PACKED) {
        if (std::optional<Size> origin = Reserve(size + 2)) {
            m_page.Write(*origin, size + 2, WithRim(premultiplied).pixels.data());
            const Vec2 topLeft = Vec2(*origin + 1) / Vec2(PAGE_SIDE);
            const Vec2 bottomRight = Vec2(*origin + 1 + size) / Vec2(PAGE_SIDE);
            return m_sprites[key] = {&m_page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
        }
        m_isFull = true;
    }
    m_separatePixels += premultiplied.pixels.size();
    m_separate.push_back({std::make_unique<Gl::Texture>(premultiplied), key, premultiplied.pixels.size(), m_frame});
    return m_sprites[key] = {m_separate.back().texture.get(), {{0, 1}, {1, 0}}};
}

std::optional<Size> Atlas::Reserve(Size size)
{
    const int height = (size.y + 15) / 16 * 16;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + size.x <= PAGE_SIDE)
            return Size(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (top + height > PAGE_SIDE)
        return std::nullopt;
    m_shelves.push_back({top, height, size.x});
    return Size(0, top);
}

} // namespace rummage
