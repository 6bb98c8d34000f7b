/*
 * Splits a page picture into numbered areas and paints them one by one. The constructor flags the
 * opaque pixels as border, then floods from each group's seeds, keeping an area id for each pixel,
 * and a pixel list and bounding box for each area. GetFillAreaId turns a page position into an id,
 * with which the fill methods walk that list and write into a texture the size of the box. Page
 * rows count from the bottom and bitmap rows from the top; MarkBorderPixels and AreaTexture's
 * Write and Read do the flipping.
 */
#include "features/events/pictures/coloring/canvas/TexturePixelInfo.h"

#include "engine/graphics/Pictures.h"
#include "engine/values/Json.h"
#include "features/events/pictures/coloring/canvas/FloodFill1D.h"

#include <algorithm>
#include <charconv>

namespace rummage {
namespace {

constexpr int NO_MIN = std::numeric_limits<int>::max();
constexpr int NO_MAX = std::numeric_limits<int>::min();

Pixel ToPixel(Color color)
{
    // Rounding comes before the narrowing to bytes, which would drop the fraction: 0.999 gives
    // 254.7 and so 255, not 254.
    return Pixel(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

/// "groupId" as a text or a number; none when it is neither a whole number.
std::optional<int> ParseGroupId(const Json& node)
{
    const std::string text = node.asString();
    int id = 0;
    // Parsing stops without an error at the first character that is not a digit, so the end is
    // checked too: "12a" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

} // namespace

AreaTexture::AreaTexture(std::string name, Size size) : name(std::move(name)), bitmap(size, Pixel(0)) { }

void AreaTexture::Write(int x, int y, Color color)
{
    bitmap.at(x, bitmap.size.y - 1 - y) = ToPixel(color);
}

Color AreaTexture::Read(int x, int y) const
{
    return Color(bitmap.at(x, bitmap.size.y - 1 - y)) / 255.0f;
}

void AreaTexture::Upload() const
{
    Pictures::Add(name, bitmap);
}

TexturePixelInfo::TexturePixelInfo(const Bitmap& picture, const Json& groupFile, float alphaThreshold)
    : m_canvasWidth(picture.size.x), m_canvasHeight(picture.size.y), m_totalPixels(picture.size.x * picture.size.y)
{
    // Index 0 is a placeholder, since id 0 stands for a pixel of no area; the first group gets
    // position 1.
    m_areas.emplace_back();
    m_pixelFlags.assign(m_totalPixels, PIXEL_NONE);
    // Borders must be flagged before the areas are flooded, as they are what stops the fill.
    MarkBorderPixels(picture, alphaThreshold);
    PrecomputeFillAreas(groupFile);
}

void TexturePixelInfo::MarkBorderPixels(const Bitmap& picture, float alphaThreshold)
{
    for (int i = 0; i < m_totalPixels; ++i) {
        const int x = i % m_canvasWidth;
        const int y = i / m_canvasWidth;
        // The bitmap's first row is the top one; the page counts rows from the bottom.
        const float alpha = picture.at(x, m_canvasHeight - 1 - y).a / 255.0f;
        if (alpha > alphaThreshold)
            SetFlag(i, PIXEL_BORDER);
    }
}

void TexturePixelInfo::PrecomputeFillAreas(const Json& groupFile)
{
    m_fillAreaIds.assign(m_totalPixels, 0);
    // Shared by all groups, so a pixel belongs to one area at most and the earlier group keeps it.
    std::vector<uint8_t> visited(m_totalPixels, 0);
    for (const Json& group : groupFile["groups"].items()) {
        const int position = static_cast<int>(m_areas.size());
        // Ids 1, 3, 3 give a painted area 1, an empty area at position 2, and a painted area 3.
        // The empty entry keeps the later positions in step with the file.
        const std::optional<int> groupId = ParseGroupId(group["groupId"]);
        // Areas are found by their place in the file and pixels by their id: only a group whose two agree is painted.
        if (groupId == position)
            m_areas.push_back(FloodGroup(group, position, visited));
        else
            m_areas.push_back({{}, {NO_MIN, NO_MIN, 0, 0}});
    }
}

// Several seeds may feed one area, so separate patches share its pixel list and its box. Seeds
// outside the page, on a border or already taken are skipped.
TexturePixelInfo::AreaData TexturePixelInfo::FloodGroup(const Json& group, int groupId, std::vector<uint8_t>& visited)
{
    AreaData area;
    area.pixels.reserve(INITIAL_AREA_PIXELS);
    int minX = NO_MIN, minY = NO_MIN, maxX = NO_MAX, maxY = NO_MAX;
    int boxWidth = 0, boxHeight = 0;
    const auto canFill = [&](int j) { return visited[j] == 0 && !IsBorderPixel(j); };
    const auto markFill = [&](int j) {
        m_fillAreaIds[j] = groupId;
        area.pixels.push_back(j);
        const int x = j % m_canvasWidth;
        const int y = j / m_canvasWidth;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    };
    for (const Json& seed : group["pixels"].items()) {
        int i = -1;
        if (!ConvertToIndex({seed["x"].asInt(), seed["y"].asInt()}, i) || visited[i] != 0)
            continue;
        if (IsBorderPixel(i)) {
            visited[i] = 1;
            continue;
        }
        if (m_fillAreaIds[i] != 0)
            continue;
        FloodFill1D::Flood(i, m_canvasWidth, m_canvasHeight, canFill, markFill, visited);
        if (!area.pixels.empty()) {
            // The extremes run over all seeds so far: patches at columns 2 to 5 and 9 to 12 give a
            // width of 4, then 11.
            boxWidth = std::max(boxWidth, maxX - minX + 1);
            boxHeight = std::max(boxHeight, maxY - minY + 1);
        }
    }
    area.bounds = {minX, minY, boxWidth, boxHeight};
    return area;
}

int TexturePixelInfo::GetFillAreaId(glm::ivec2 position) const
{
    int index = -1;
    return ConvertToIndex(position, index) ? m_fillAreaIds[index] : 0;
}

bool TexturePixelInfo::ConvertToIndex(glm::ivec2 position, int& index) const
{
    if (position.x < 0 || position.y < 0 || position.x >= m_canvasWidth || position.y >= m_canvasHeight) {
        index = -1;
        return false;
    }
    index = position.x + position.y * m_canvasWidth;
    return true;
}

PixelRect TexturePixelInfo::GetAreaBounds(int areaId) const
{
    return isArea(areaId) ? m_areas[areaId].bounds : PixelRect{};
}

// Turns a page index into an index within the area's box, or -1 outside it. On a page 100 wide
// with a box at (10, 20) sized 30 by 5, pixel 2215 is (15, 22), so (5, 2) in the box and index 65.
int TexturePixelInfo::ConvertBetweenTextures(int pixelIndex, int areaId) const
{
    if (!isArea(areaId))
        return -1;
    const PixelRect& bounds = m_areas[areaId].bounds;
    const int ax = pixelIndex % m_canvasWidth - bounds.xMin;
    const int ay = pixelIndex / m_canvasWidth - bounds.yMin;
    if (ax < 0 || ax >= bounds.width || ay < 0 || ay >= bounds.height)
        return -1;
    return ax + ay * bounds.width;
}

template <class ColorAt>
void TexturePixelInfo::Paint(int areaId, AreaTexture& texture, ColorAt&& colorAt)
{
    const PixelRect& bounds = m_areas[areaId].bounds;
    // A texture of another size would be written at wrong places or out of range, so nothing is
    // painted or flagged.
    if (texture.bitmap.size != Size(bounds.width, bounds.height))
        return;
    for (const int index : m_areas[areaId].pixels) {
        const int k = ConvertBetweenTextures(index, areaId);
        if (k < 0)
            continue;
        const glm::ivec2 local{k % bounds.width, k / bounds.width};
        texture.Write(local.x, local.y, colorAt(local));
        SetFlag(index, PIXEL_PROCESSED);
    }
    // Uploaded once, after all the pixels are written.
    texture.Upload();
}

void TexturePixelInfo::FillArea(int areaId, AreaTexture& texture, Color color)
{
    if (isArea(areaId))
        Paint(areaId, texture, [color](glm::ivec2) { return color; });
}

void TexturePixelInfo::FillAreaWithGradient(
    glm::ivec2 tapped, int areaId, AreaTexture& texture, const GradientColorInfo& gradient)
{
    if (!isArea(areaId) || gradient.colors.empty())
        return;
    const PixelRect& bounds = m_areas[areaId].bounds;
    // The tap moves from page to box coordinates and is held inside the box.
    const glm::ivec2 tap{std::clamp(tapped.x - bounds.xMin, 0, std::max(bounds.width - 1, 0)),
        std::clamp(tapped.y - bounds.yMin, 0, std::max(bounds.height - 1, 0))};
    Paint(areaId, texture, [&](glm::ivec2 pixel) { return GetColorForPositionInArea(areaId, tap, pixel, gradient); });
}

Color TexturePixelInfo::GetColorForPositionInArea(
    int areaId, glm::ivec2 tap, glm::ivec2 pixel, const GradientColorInfo& gradient) const
{
    const PixelRect bounds = GetAreaBounds(areaId);
    const float s = static_cast<float>(bounds.width + bounds.height);
    if (s <= 0)
        return GradientColorAt(gradient, 0.5f);
    // Colours run along the diagonal x + y, with the tapped pixel at the gradient's middle. In a 6
    // by 4 box tapped at (2, 2), b is 0.4: pixel (1, 1) has a = 0.2 and t = 0.25, pixel (5, 2) has
    // a = 0.7 and t = 0.75.
    const float a = static_cast<float>(pixel.x + pixel.y) / s;
    const float b = static_cast<float>(tap.x + tap.y) / s;
    float t = 0.5f;
    if (a <= b)
        t = b > 0 ? a / b * 0.5f : 0.5f; // a tap on the box's own corner: that corner is the middle
    else
        t = (a - b) / (1 - b) * 0.5f + 0.5f;
    return GradientColorAt(gradient, std::clamp(t, 0.0f, 1.0f));
}

Color GradientColorAt(const GradientColorInfo& gradient, float t)
{
    if (gradient.colors.empty())
        return CLEAR;
    // With fewer colours than positions, the last colour serves for the rest.
    const auto colorOf = [&](size_t i) { return gradient.colors[std::min(i, gradient.colors.size() - 1)]; };
    const std::vector<float>& positions = gradient.colorPositions;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (t > positions[i])
            continue;
        // Blends from the position before to the first one not below t: with positions 0, 0.5 and
        // 1, t = 0.25 lies halfway between colours 0 and 1. At the first position both ends are
        // the same, so d is 0 and f must be set without dividing.
        const size_t j = i > 0 ? i - 1 : 0;
        const float d = positions[i] - positions[j];
        const float f
            = d > std::numeric_limits<float>::denorm_min() ? std::clamp((t - positions[j]) / d, 0.0f, 1.0f) : 0.0f;
        return colorOf(j) + (colorOf(i) - colorOf(j)) * f;
    }
    return gradient.colors.back();
}

void TexturePixelInfo::Reset()
{
    // The border flags and area ids stay, so the page can be painted again without another flood;
    // the textures are not touched here.
    for (int i = 0; i < m_totalPixels; ++i)
        ClearFlag(i, PIXEL_PROCESSED | PIXEL_MARKING | PIXEL_CURRENT_FILL);
}

} // namespace rummage
