/*
 * Turns a skin key into a picture name by joining the season's folder and asset name as they are,
 * with no separator added, and dresses an Image with it only if the picture exists.
 */
#include "features/passes/season/SeasonPassSkin.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "features/passes/season/SeasonPassManager.h"

namespace rummage::SeasonPassSkin {

std::string Picture(std::string_view key)
{
    const SeasonPassManager& season = SeasonPassManager::instance();
    return season.GetCurrentEventSkinsPath() + season.properties().GetSkinAsset(key);
}

void Apply(const Component& owner, std::string_view path, std::string_view key)
{
    const std::string picture = Picture(key);
    if (const Ref<Image> image = owner.Find<Image>(path); image && Pictures::Exists(picture))
        image->setPicture(picture);
}

} // namespace rummage::SeasonPassSkin
