// The paintable page on the colouring screen: it lays a picture of its own over each area of the running page, paints
// the area that a tap lands on in the selected colour, and keeps the last paint of every area in the save, so that
// the painting comes back when the screen opens again. Its object has the children "Background" (the outlines, which
// take the taps), "ColoringContainer" (the areas, centred on it) and "Foreground".
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiComponent.h"
#include "features/events/pictures/coloring/ColoringEventProperties.h"
#include "features/events/pictures/coloring/canvas/TexturePixelInfo.h"

#include <map>
#include <memory>

namespace rummage {

class Image;
class Object;

class ColoringManager final : public UiComponent {
public:
    /// A colour's gradient stops as the canvas takes them.
    static GradientColorInfo GradientOf(const ColoringEventProperties::ColorsDetails& color);

    /// Paints the area under the page pixel with the selected colour and saves; nothing on an outline, outside
    /// every area or without a selected colour.
    void OnPixelPicked(glm::ivec2 pixel);
    /// Clears every area and forgets the saved paint.
    void ResetColoring();

    /// Null until the page has been built.
    const TexturePixelInfo* pixelInfo() const { return m_pixelInfo.get(); }
    /// The picture of an area, if the page has it.
    const AreaTexture* areaTexture(int areaId) const;
    /// The object over an area, if the page has it.
    Object* areaObject(int areaId) const;

private:
    struct Area {
        Ref<Object> object;
        AreaTexture texture;
    };

    void OnStart() override;
    bool SetUp();
    void TryCreateNewArea(int areaId);
    /// Paints the saved operations again, skipping any whose colour or area this page lacks.
    void TryLoadExistingColoring();
    void ColorAreaOfTexture(glm::ivec2 pixel, int areaId, const ColoringEventProperties::ColorsDetails& color);

    std::unique_ptr<TexturePixelInfo> m_pixelInfo;
    std::map<int, Area> m_coloringAreas;
    Ref<Object> m_coloringContainer;
    Ref<Image> m_imageBackground;
    glm::ivec2 m_textureSize{0};
};

} // namespace rummage
