// The model of one colouring page: which pixels are its outlines, which area every other pixel belongs to, and each
// area's pixels and bounding box. The areas are flooded once from the seeds of the page's group file; painting writes
// only the pixels of one area into that area's own small picture.
//
// Pixels are addressed as column x from the left and row y from the bottom, or by the index x + y × width.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace rummage {

class Json;

/// Bit flags of one pixel.
enum PixelFlags : uint8_t {
    PIXEL_NONE = 0,
    PIXEL_PROCESSED = 1, ///< Painted by a fill.
    PIXEL_BORDER = 2,    ///< An outline: in no area, never painted.
    PIXEL_MARKING = 4,
    PIXEL_CURRENT_FILL = 8,
};

/// The stops of a gradient colour: `colors[i]` belongs to `colorPositions[i]`, which ascend within 0 to 1.
struct GradientColorInfo {
    std::vector<Color> colors;
    std::vector<float> colorPositions;
};

/// A rectangle of whole pixels of the page, its corner at the bottom left.
struct PixelRect {
    int xMin = 0;
    int yMin = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The picture of one area, as large as the area's bounds, and the name under which it is drawn.
struct AreaTexture {
    std::string name;
    Bitmap bitmap;

    /// A transparent picture of that size.
    AreaTexture(std::string name, Size size);
    /// Its pixel (x, y), counted from the bottom left as the page's are.
    void Write(int x, int y, Color color);
    Color Read(int x, int y) const;
    /// Hands the pixels to the drawing, in place of what it had under the name.
    void Upload() const;
};

class TexturePixelInfo {
public:
    struct AreaData {
        /// Page indices, in the order in which the fill reached them.
        std::vector<int> pixels;
        PixelRect bounds;
    };

    /// Floods the areas of `groupFile`'s "groups" over `picture`, whose pixels more opaque than `alphaThreshold` (0 to
    /// 1) are outlines. Group k, counted from 1, is area k and must carry "groupId" k; a group that does not, or whose
    /// id is no number, stays an empty area, as does one whose seeds reach nothing. Seeds outside the page are skipped.
    TexturePixelInfo(const Bitmap& picture, const Json& groupFile, float alphaThreshold);

    /// Valid area ids are 1 to this.
    int areaCount() const { return static_cast<int>(m_areas.size()) - 1; }
    /// Entry 0 stands for no area.
    const std::vector<AreaData>& areas() const { return m_areas; }

    /// 0 outside the page, on an outline or where no seed reached.
    int GetFillAreaId(glm::ivec2 position) const;
    int GetFillAreaId(int index) const { return m_fillAreaIds[index]; }
    /// False, with -1, outside the page.
    bool ConvertToIndex(glm::ivec2 position, int& index) const;
    /// Empty for an id that names no area.
    PixelRect GetAreaBounds(int areaId) const;
    /// The page pixel's index in the area's own picture; -1 outside it or for no area.
    int ConvertBetweenTextures(int pixelIndex, int areaId) const;

    /// Paints the whole area in one colour and uploads its picture once.
    void FillArea(int areaId, AreaTexture& texture, Color color);
    /// Paints the area with the gradient along the diagonal of its box: the first half of the stops from the box's
    /// bottom-left corner to `tapped` (a page pixel), the second half on to the opposite corner.
    void FillAreaWithGradient(glm::ivec2 tapped, int areaId, AreaTexture& texture, const GradientColorInfo& gradient);
    /// The gradient's colour at `pixel` of the area for a tap at `tap`, both in the area's own pixels.
    Color GetColorForPositionInArea(
        int areaId, glm::ivec2 tap, glm::ivec2 pixel, const GradientColorInfo& gradient) const;

    /// Forgets what was painted; outlines and areas stay.
    void Reset();
    bool HasFlag(int index, uint8_t flags) const { return (m_pixelFlags[index] & flags) != 0; }
    void SetFlag(int index, uint8_t flags) { m_pixelFlags[index] |= flags; }
    void ClearFlag(int index, uint8_t flags) { m_pixelFlags[index] &= ~flags; }
    bool IsBorderPixel(int index) const { return HasFlag(index, PIXEL_BORDER); }

private:
    static constexpr size_t INITIAL_AREA_PIXELS = 256;

    bool isArea(int areaId) const { return areaId >= 1 && areaId <= areaCount(); }
    void MarkBorderPixels(const Bitmap& picture, float alphaThreshold);
    void PrecomputeFillAreas(const Json& groupFile);
    AreaData FloodGroup(const Json& group, int groupId, std::vector<uint8_t>& visited);
    /// Writes `colorAt` of each of the area's pixels, in the area's own coordinates, and uploads once.
    template <class ColorAt>
    void Paint(int areaId, AreaTexture& texture, ColorAt&& colorAt);

    std::vector<uint8_t> m_pixelFlags;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    int m_totalPixels = 0;
    std::vector<int> m_fillAreaIds;
    std::vector<AreaData> m_areas;
};

/// The colour of a gradient at `t` (0 to 1), between the two stops round it; the last colour past every stop.
Color GradientColorAt(const GradientColorInfo& gradient, float t);

} // namespace rummage
