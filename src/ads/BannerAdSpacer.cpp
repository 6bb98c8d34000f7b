/*
 * Keeps a rectangle's bottom edge above the banner by applying, each frame, only the difference
 * between the lift wanted and the lift already applied.
 */
#include "ads/BannerAdSpacer.h"

#include "ads/AdvertisingManager.h"
#include "engine/ui/RectTransform.h"

namespace rummage {

void BannerAdSpacer::OnEnable()
{
    Update();
}

void BannerAdSpacer::Update()
{
    RectTransform& rect = rectTransform();
    // A banner of height 50 gives 50 once, then 0 each frame, and -50 when it goes.
    const float lift = (AdvertisingManager::instance().bannerShowing() ? AdPlugin::bannerHeight() : 0) - m_offset;
    if (lift == 0)
        return;
    m_offset += lift;
    const float top = rect.worldRect().max.y;
    rect.setSizeDelta(rect.sizeDelta() - Vec2(0, lift));
    // Resizing can move the top edge too, so the position is shifted back by as much as the top
    // moved.
    rect.setAnchoredPosition(rect.anchoredPosition() + Vec2(0, top - rect.worldRect().max.y));
}

} // namespace rummage
