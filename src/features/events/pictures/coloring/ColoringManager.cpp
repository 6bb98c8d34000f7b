/*
 * Builds one picture per area over the page's background when the component starts, then lets taps
 * recolour them. SetUp reads the running event's pictures and groups into m_pixelInfo, makes the
 * areas and repaints the saved operations. After that a tap goes from the pixel picker through
 * OnPixelPicked to ColorAreaOfTexture, the painter that the restoring pass uses too. m_pixelInfo
 * knows which pixel belongs to which area, while m_coloringAreas holds the object and texture of
 * each; both stay empty if SetUp gives up early.
 */
#include "features/events/pictures/coloring/ColoringManager.h"

#include "base/JSONUtils.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/coloring/canvas/PagePicture.h"
#include "features/events/pictures/coloring/canvas/TexturePixelPicker.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfileColoringPageEvent.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using ColorsDetails = ColoringEventProperties::ColorsDetails;

std::string AreaPictureName(int areaId)
{
    return fmt::format("ColoringPage/Area{}", areaId);
}

/// Opaque over the area's own pixels within its box, for the sparkles to keep to.
Bitmap AreaShape(const TexturePixelInfo& page, int areaId)
{
    // A texture used only as a drawing surface: it is the size of the area's box, not of the page,
    // and is not uploaded.
    AreaTexture shape("", {page.GetAreaBounds(areaId).width, page.GetAreaBounds(areaId).height});
    const int width = shape.bitmap.size.x;
    for (const int index : page.areas()[areaId].pixels) {
        // The pixel list indexes the whole page, so each index is moved into the area's box; a
        // negative result has no place there and is skipped. The result counts row by row: with a
        // width of 10, k = 23 is column 3, row 2.
        const int k = page.ConvertBetweenTextures(index, areaId);
        if (k >= 0)
            shape.Write(k % width, k / width, WHITE);
    }
    // Returning a member of a local copies it unless it is moved explicitly.
    return std::move(shape.bitmap);
}

} // namespace

GradientColorInfo ColoringManager::GradientOf(const ColorsDetails& color)
{
    // A colour without stops or positions yields empty lists, not an error.
    return {
        color.gradientColors.value_or(std::vector<Color>{}), color.gradientPositions.value_or(std::vector<float>{})};
}

void ColoringManager::OnStart()
{
    SetUp();
}

// Does every check before it binds or creates anything, so a false return leaves m_pixelInfo null
// and no areas. ResetColoring and the lookups by area id rely on that state to do nothing.
bool ColoringManager::SetUp()
{
    const ColoringEventProperties* properties = ColoringPageEventManager::instance().properties();
    if (!properties || !ColoringPageEventManager::instance().isCurrentEventLoad())
        return false;
    const std::string& background = properties->currentEventBackgroundTexture;
    const std::string& foreground = properties->currentEventForegroundTexture;
    if (background.empty() || foreground.empty() || !Pictures::Exists(foreground))
        return false;
    const std::optional<Bitmap> picture = ReadPagePicture(background);
    if (!picture || picture->size.x <= 0 || picture->size.y <= 0)
        return false;
    Json groups;
    if (!JSONUtils::TryLoad(properties->currentEventGroupInfo,
            [&] { groups = JSONUtils::LoadResource(properties->currentEventGroupInfo); }))
        return false;

    m_coloringContainer = Bind("ColoringContainer");
    m_imageBackground = Bind<Image>("Background");
    const Ref<Image> imageForeground = Bind<Image>("Foreground");
    const Ref<TexturePixelPicker> picker = Bind<TexturePixelPicker>("Background");
    m_textureSize = picture->size;
    // Has to exist before the areas are made, as TryCreateNewArea asks it for their boxes, and
    // before taps are subscribed, as OnPixelPicked uses it without a null check.
    m_pixelInfo = std::make_unique<TexturePixelInfo>(*picture, groups, properties->currentEventAlphaThreshold);
    m_imageBackground->setPicture(background);
    imageForeground->setPicture(foreground);
    picker->Init(m_textureSize);
    picker->OnPixelPicked.Subscribe(this, &ColoringManager::OnPixelPicked);
    // Area ids run from 1 up to and including the count; 0 stands for a pixel that belongs to no
    // area.
    for (int id = 1; id <= m_pixelInfo->areaCount(); ++id)
        TryCreateNewArea(id);
    // Comes after the loop because it skips operations whose area is not yet in the map.
    TryLoadExistingColoring();
    return true;
}

void ColoringManager::TryCreateNewArea(int areaId)
{
    const PixelRect bounds = m_pixelInfo->GetAreaBounds(areaId);
    // An area with an empty box gets no entry in the map, and taps on it are then ignored by
    // OnPixelPicked.
    if (m_coloringAreas.contains(areaId) || bounds.width <= 0 || bounds.height <= 0)
        return;
    const std::string name = AreaPictureName(areaId);
    // The texture and the image below are tied together by this one name, which is why it must
    // differ for each area.
    Area area{&m_coloringContainer->AddChild(fmt::format("Area_{}", areaId)),
        AreaTexture(name, {bounds.width, bounds.height})};
    area.texture.Upload();
    Image& image = area.object->Add<Image>();
    image.setPicture(name);
    area.object->Add<Mask>().setShape(std::make_shared<const Bitmap>(AreaShape(*m_pixelInfo, areaId)));
    // The area's picture lies exactly over its box on the page, whose centre is the container's.
    const Vec2 scale = m_imageBackground->rectTransform().size() / Vec2(m_textureSize);
    RectTransform& rect = image.rectTransform();
    rect.setAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.setSize(scale * Vec2(bounds.width, bounds.height));
    // The box's centre is measured from the page's centre and then scaled. For a 1000x1000 page
    // shown at 500x500 the scale is 0.5; a box at (100, 200) of 200x100 has its centre at (200,
    // 250), which is (-300, -250) from the middle, so it is placed at (-150, -125) with a size of
    // 100x50.
    rect.setAnchoredPosition(scale
        * (Vec2(bounds.xMin, bounds.yMin) + Vec2(bounds.width, bounds.height) * 0.5f - Vec2(m_textureSize) * 0.5f));
    m_coloringAreas.emplace(areaId, std::move(area));
}

// Relies on SetUp having checked that the properties are not null. It paints through
// ColorAreaOfTexture and not OnPixelPicked, which would change the saved list while this loop
// walks it.
void ColoringManager::TryLoadExistingColoring()
{
    const ColoringEventProperties& properties = *ColoringPageEventManager::instance().properties();
    for (const PixelsWithColor& operation : ColoringPageEventManager::entry().savedOperations) {
        const ColorsDetails* color = properties.FindColor(operation.colorId);
        if (operation.fillAreaId == 0 || !color || !m_coloringAreas.contains(operation.fillAreaId))
            continue;
        ColorAreaOfTexture(operation.pixel, operation.fillAreaId, *color);
    }
}

void ColoringManager::OnPixelPicked(glm::ivec2 pixel)
{
    ColoringPageEventManager& coloring = ColoringPageEventManager::instance();
    const int areaId = m_pixelInfo->GetFillAreaId(pixel);
    if (areaId == 0 || !m_coloringAreas.contains(areaId) || !coloring.hasSelectedColor())
        return;
    const ColorsDetails color = coloring.currentSelectedColor();
    ColorAreaOfTexture(pixel, areaId, color);
    std::vector<PixelsWithColor>& saved = ColoringPageEventManager::entry().savedOperations;
    // Dropping the area's earlier record first keeps at most one operation for the area, so the
    // list cannot grow with repeated taps. With areas 3 and 5 saved, painting 3 again leaves 5
    // followed by the new 3; painting 3 with colour 0 leaves only 5.
    std::erase_if(saved, [areaId](const PixelsWithColor& operation) { return operation.fillAreaId == areaId; });
    // The starting white paints, but a blank area needs no record.
    if (color.id != 0)
        saved.push_back({pixel, color.id, areaId});
    Profile::Save();
}

void ColoringManager::ColorAreaOfTexture(glm::ivec2 pixel, int areaId, const ColorsDetails& color)
{
    // Throws for an unknown area, so callers check the map first.
    Area& area = m_coloringAreas.at(areaId);
    // The sparkles of an earlier paint are the area's only children.
    for (Object* effect : area.object->children())
        effect->Destroy();
    if (color.isGradient) {
        // The tapped pixel matters only here, which is why it is saved with each operation; a flat
        // fill ignores it. The early return also means that a gradient colour gets no sparkles.
        m_pixelInfo->FillAreaWithGradient(pixel, areaId, area.texture, GradientOf(color));
        return;
    }
    m_pixelInfo->FillArea(areaId, area.texture, color.color);
    if (color.isParticles && !color.particlePrefabPath.empty() && Templates::Exists(color.particlePrefabPath))
        Templates::Instantiate(color.particlePrefabPath, *area.object);
}

void ColoringManager::ResetColoring()
{
    if (!m_pixelInfo)
        return;
    for (auto& [id, area] : m_coloringAreas) {
        // The blank texture keeps the old name and size, so the area's image and its place on the
        // page need no change.
        area.texture = AreaTexture(area.texture.name, area.texture.bitmap.size);
        area.texture.Upload();
        for (Object* effect : area.object->children())
            effect->Destroy();
    }
    m_pixelInfo->Reset();
    ColoringPageEventManager::entry().savedOperations.clear();
    Profile::Save();
}

const AreaTexture* ColoringManager::areaTexture(int areaId) const
{
    // The pointer handed out leads into a map node, which stays in place when other areas are
    // added; ResetColoring assigns a new texture to the same node.
    const auto found = m_coloringAreas.find(areaId);
    return found == m_coloringAreas.end() ? nullptr : &found->second.texture;
}

Object* ColoringManager::areaObject(int areaId) const
{
    const auto found = m_coloringAreas.find(areaId);
    return found == m_coloringAreas.end() ? nullptr : found->second.object.get();
}

} // namespace rummage
