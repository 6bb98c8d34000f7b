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
    const float lift = (AdvertisingManager::instance().bannerShowing() ? AdPlugin::bannerHeight() : 0) - m_offset;
    if (lift == 0)
        return;
    m_offset += lift;
    RectTransform& rect = rectTransform();
    const Vec2 position = rect.anchoredPosition();
    const float top = rect.RectIn(*object().parent()).max.y;
    rect.setSizeDelta(rect.sizeDelta() - Vec2(0, lift));
    rect.setAnchoredPosition(position);
    rect.setAnchoredPosition(position + Vec2(0, top - rect.RectIn(*object().parent()).max.y));
}

} // namespace rummage
