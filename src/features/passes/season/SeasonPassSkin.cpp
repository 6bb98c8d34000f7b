#include "features/passes/season/SeasonPassSkin.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "features/passes/season/SeasonPassManager.h"

namespace rummage::SeasonPassSkin {

void Apply(const Component& owner, std::string_view path, std::string_view key)
{
    const SeasonPassManager& season = SeasonPassManager::instance();
    const std::string picture = season.GetCurrentEventSkinsPath() + season.properties().GetSkinAsset(key);
    if (const Ref<Image> image = owner.Find<Image>(path); image && Pictures::Exists(picture))
        image->setPicture(picture);
}

} // namespace rummage::SeasonPassSkin
