/*
 * Shows a reward by filling four parts of a template, which OnCreate binds by name. Init
 * dereferences those parts, so it may only run once OnCreate has. Create builds a new element,
 * while FillAll reuses those already laid out under a root; both end in Init, which asks
 * RewardManager for the alternative first.
 */
#include "economy/rewards/RewardElement.h"

#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardPictures.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"

#include <algorithm>

namespace rummage {

Ref<RewardElement> RewardElement::Create(Object& parent, const Reward& reward, float scale)
{
    const auto element = Templates::Instantiate<RewardElement>(PREFAB_PATH_ELEMENT, parent);
    element->object().setLocalScale(scale);
    element->Init(reward);
    return element;
}

int RewardElement::FillAll(Object& root, std::string_view nameFormat, int places, const std::vector<Reward>& rewards)
{
    // With eight places and three rewards, places 1 to 3 are filled, 4 to 8 hidden and 3 is
    // returned; a place that is not found is passed over together with its reward.
    for (int i = 0; i < places; ++i) {
        Object* place = root.Find(Format(nameFormat, i + 1));
        if (!place)
            continue;
        const Reward* reward = TryAt(rewards, i);
        place->setActive(reward != nullptr);
        if (auto* element = place->GetInChildren<RewardElement>(); element && reward)
            element->Init(*reward);
    }
    return std::min(places, Count(rewards));
}

void RewardElement::Init(const Reward& reward)
{
    using enum Reward::Type;
    const Reward shown = RewardManager::instance().GetAlternativeReward(reward);
    m_rewardIcon->setPicture(RewardPictures::IconOf(shown));
    m_rewardAmountText->setText(RewardPictures::AmountTextOf(shown));
    // The unlimited boosters share their picture with the plain ones, so this extra icon tells
    // them apart.
    m_unlimitedBoostIcon->setActive(shown.type == UNLIMITED_EXTRA_TIME || shown.type == UNLIMITED_SUPER_LIGHTNING);
    m_doubleWeeklyIcon->setActive(shown.type == DOUBLE_WEEKLY);
}

Object* RewardElement::GetActiveIcon() const
{
    return m_rewardIcon->picture().empty() ? nullptr : &m_rewardIcon->object();
}

void RewardElement::OnCreate()
{
    m_rewardIcon = Bind<Image>("RewardIcon");
    m_rewardAmountText = Bind<Text>("RewardAmountText");
    m_unlimitedBoostIcon = Bind("UnlimitedBoostIcon");
    m_doubleWeeklyIcon = Bind("DoubleWeeklyIcon");
}

} // namespace rummage
