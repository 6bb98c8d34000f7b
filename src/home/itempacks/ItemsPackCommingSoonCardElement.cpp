/*
 * Answers a tap with the locked bundle's feedback, and in each Update counts down to the date that
 * PacksManager gives. No date is kept here, so one that is switched on or changed shows at the
 * next Update.
 */
#include "home/itempacks/ItemsPackCommingSoonCardElement.h"

#include "app/TimeUtils.h"
#include "app/audio/SoundEffectManager.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "level/packs/PacksManager.h"

namespace rummage {

void ItemsPackCommingSoonCardElement::Init()
{
    object().Get<Button>()->OnClick.Subscribe(this, [this] {
        Bind<Animator>("LockedBundleContainer")->Play("Feedback");
        SoundEffectManager::Play("itemPacksLockedmode");
    });
}

void ItemsPackCommingSoonCardElement::Update()
{
    const PacksManager& packs = PacksManager::instance();
    const DateTime now = Clock::utcNow();
    // At the date itself the comparison is already false, so the timer goes and no zero or
    // negative time is formatted.
    const bool isCounting = packs.comingSoonDateEnabled() && now < packs.comingSoonDate();
    if (isCounting) {
        const TimeSpan left = TimeUtils::ClampTimeSpan(packs.comingSoonDate() - now);
        Bind<Text>("TimerText")->setText(TimeUtils::FormatTimeSpanMedium(left));
    }
    Bind("UpdateTextContainer")->setActive(false);
    Bind("TimerContainer")->setActive(isCounting);
}

} // namespace rummage
