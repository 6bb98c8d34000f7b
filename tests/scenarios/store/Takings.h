// What an offer shows and what a purchase then pays, in one form, so that a test can compare them whole.
#pragma once

#include "base/Clock.h"
#include "base/Utils.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardPictures.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Scene.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileLives.h"

#include <map>
#include <set>

namespace rummage {

/// One line for each reward, such as "1200 coins" or an icon's picture with "x2".
using Takings = std::multiset<std::string>;

/// Read from the pictures and labels under the visible object of that name.
inline Takings ShownOn(std::string_view name)
{
    // Builds the same lines as Wallet::gains(), so the wording here and there must change
    // together.
    Takings shown;
    // An offer holds alternative labels side by side, such as AmountText and NewAmountText.
    // Counting the inactive ones would add amounts that the player does not see.
    const auto all = [](Object& root, std::string_view part) {
        std::vector<Object*> found = Utils::FindGameObjects(root, part);
        std::erase_if(found, [](const Object* object) { return !object->isActiveInHierarchy(); });
        return found;
    };
    // Takes the first visible match. If there is none, at() throws and the test fails here rather
    // than comparing an empty offer.
    Object& offer = *all(Scene::instance().root(), name).at(0);

    // All coin labels are added into one line, because a wallet sees only the total: labels of
    // 1000 and 200 give "1200 coins".
    int coins = 0;
    for (const char* part : {"AmountText", "NewAmountText", "CoinCount", "RewardCoins", "RewardCoinsFree"}) {
        for (Object* label : all(offer, part))
            coins += std::stoi(label->GetInChildren<Text>()->text());
    }
    if (coins > 0)
        shown.insert(fmt::format("{} coins", coins));
    for (RewardElement* element : offer.GetAllInChildren<RewardElement>()) {
        if (element->object().isActiveInHierarchy()) {
            shown.insert(element->GetActiveIcon()->Get<Image>()->picture() + " "
                + element->Find<Text>("RewardAmountText")->text());
        }
    }
    for (Image* image : offer.GetAllInChildren<Image>()) {
        // Each visible picture adds a line of its own, and a multiset keeps duplicates, so an
        // offer must show it once to match a gain.
        if (image->picture() == "Store/NoAds" && image->object().isActiveInHierarchy())
            shown.insert("no ads");
    }
    return shown;
}

/// The player's belongings as they are when it is made.
class Wallet {
public:
    /// What has been added since.
    Takings gains() const
    {
        // A fresh wallet reads the profile as it is now, and the differences from this one are the
        // gains.
        const Wallet current;
        Takings gained;
        const auto add = [&](const Reward& reward) {
            gained.insert(reward.type == COIN
                    ? fmt::format("{} coins", reward.amount)
                    : RewardPictures::IconOf(reward) + " " + RewardPictures::AmountTextOf(reward));
        };
        for (const auto& [type, count] : current.m_counts) {
            // A loss is reported as well, with a negative amount: going from 5 to 3 gives -2,
            // which no offer shows, so the comparison fails. Both wallets hold the same keys, so
            // at() finds each one.
            if (count != m_counts.at(type))
                add({type, count - m_counts.at(type)});
        }
        for (const auto& [type, end] : current.m_ends) {
            // Time is counted from the old end or from this wallet's moment, whichever is later.
            // With 20 minutes left and an end now 50 minutes away, the gain is 30. If the old end
            // had passed, an end 30 minutes and 5 seconds away also rounds to 30, which absorbs
            // the seconds between the snapshot and the grant. An unchanged end gives zero or less
            // and is skipped.
            if (const int minutes = RoundToInt((end - std::max(m_ends.at(type), m_now)).totalMinutes()); minutes > 0)
                add({type, minutes});
        }
        if (current.m_adsRemoved && !m_adsRemoved)
            gained.insert("no ads");
        return gained;
    }

private:
    using enum Reward::Type;

    static const ProfilePlayer& player() { return Profile::instance().player(); }

    // Copies of the values, read when the wallet is made. A kind of reward that is missing here
    // would be gained unnoticed.
    std::map<Reward::Type, int> m_counts{{COIN, player().coins}, {MAGNET, player().magnets}, {UNDO, player().undo},
        {SHUFFLE, player().shuffles}, {FREEZE_TIME, player().freezeTime}, {EXTRA_TIME, player().extraTime.count},
        {SUPER_LIGHTNING, player().superLightning.count}};
    std::map<Reward::Type, DateTime> m_ends{{UNLIMITED_LIFE, Profile::instance().lives().unlimitedEndTime},
        {UNLIMITED_EXTRA_TIME, player().extraTime.unlimitedEndTime},
        {UNLIMITED_SUPER_LIGHTNING, player().superLightning.unlimitedEndTime}};
    bool m_adsRemoved = player().adsRemoved;
    DateTime m_now = Clock::now();
};

} // namespace rummage
