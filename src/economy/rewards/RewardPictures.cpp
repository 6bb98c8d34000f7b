/*
 * Maps a reward to a picture path and a caption through one table of kinds. A picture is sought
 * from the most specific source to the least: the hook for a frame, then the feature's handler,
 * then the table; the caption comes from the table alone. Nothing here swaps in alternatives, so a
 * caller that wants those must do it first, as RewardElement does.
 */
#include "economy/rewards/RewardPictures.h"

#include "app/TimeUtils.h"
#include "economy/EconomyHooks.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

namespace rummage::RewardPictures {
namespace {

using enum Reward::Type;

// For an amount of 3, PLAIN gives "3", PLUS "+3", TIMES and TIMES_IF_SEVERAL "x3"; for 1, TIMES
// gives "x1" and TIMES_IF_SEVERAL nothing. DURATION reads the amount as a length of time.
enum class Caption { PLAIN, PLUS, TIMES, TIMES_IF_SEVERAL, DURATION };

struct Look {
    Reward::Type type;
    const char* icon;
    Caption caption;
};

constexpr Look LOOKS[] = {
    {COIN, "Rewards/CoinsIcon", Caption::PLAIN},
    {LIFE, "Rewards/LifeIcon", Caption::PLUS},
    {REFILL_LIFE, "Rewards/LifeIcon", Caption::PLUS},
    {UNLIMITED_LIFE, "Rewards/LifeUnlimitedIcon", Caption::DURATION},
    {DOUBLE_WEEKLY, "Rewards/DoubleWeeklyIcon", Caption::DURATION},
    {SHUFFLE, "Rewards/BoosterShuffleIcon", Caption::TIMES},
    {MAGNET, "Rewards/BoosterMagnetIcon", Caption::TIMES},
    {FREEZE_TIME, "Rewards/BoosterFreezeTimeIcon", Caption::TIMES},
    {UNDO, "Rewards/BoosterUndoIcon", Caption::TIMES},
    {EXTRA_TIME, "Rewards/BoosterExtraTimeIcon", Caption::TIMES},
    {SUPER_LIGHTNING, "Rewards/BoosterSuperLightningIcon", Caption::TIMES},
    {UNLIMITED_EXTRA_TIME, "Rewards/BoosterExtraTimeIcon", Caption::DURATION},
    {UNLIMITED_SUPER_LIGHTNING, "Rewards/BoosterSuperLightningIcon", Caption::DURATION},
    {WILD_CARD_R1, "Rewards/CollectiblesWildCardIcon", Caption::TIMES_IF_SEVERAL},
    {WILD_CARD_R2, "Rewards/CollectiblesWildCardIcon", Caption::TIMES_IF_SEVERAL},
    {WILD_CARD_R3, "Rewards/CollectiblesWildCardIcon", Caption::TIMES_IF_SEVERAL},
    {WILD_CARD_R4, "Rewards/CollectiblesWildCardIcon", Caption::TIMES_IF_SEVERAL},
    {WILD_CARD_R5, "Rewards/CollectiblesWildCardIcon", Caption::TIMES_IF_SEVERAL},
    {CARD_PACK_X2, "Rewards/CollectiblesCardPackIcon01", Caption::TIMES_IF_SEVERAL},
    {CARD_PACK_X3, "Rewards/CollectiblesCardPackIcon02", Caption::TIMES_IF_SEVERAL},
    {CARD_PACK_X4, "Rewards/CollectiblesCardPackIcon03", Caption::TIMES_IF_SEVERAL},
    {CARD_PACK_X5, "Rewards/CollectiblesCardPackIcon04", Caption::TIMES_IF_SEVERAL},
    {AVATAR_FRAME, "Rewards/AvatarFrameIcon", Caption::TIMES_IF_SEVERAL},
};

const Look* LookOf(Reward::Type type)
{
    for (const Look& look : LOOKS) {
        if (look.type == type)
            return &look;
    }
    return nullptr;
}

} // namespace

std::string IconOf(Reward::Type type)
{
    // A handler may have no picture or return an empty one; both cases fall through to the table.
    if (const RewardHandler* handler = RewardManager::FindHandler(type); handler && handler->picture) {
        if (std::string picture = handler->picture(); !picture.empty())
            return picture;
    }
    const Look* look = LookOf(type);
    return look ? look->icon : "";
}

std::string IconOf(const Reward& reward)
{
    // The metadata of a frame holds its id as a number. If it does not parse, or the hook is not
    // filled, the general icon of the kind is used.
    const std::optional<int> frameId = ParseInt(reward.metadata);
    if (reward.type == Reward::Type::AVATAR_FRAME && frameId && EconomyHooks::framePicture.isFilled())
        return EconomyHooks::framePicture(*frameId);
    return IconOf(reward.type);
}

std::string AmountTextOf(const Reward& reward)
{
    const Look* look = LookOf(reward.type);
    // Past this check the row exists, and TIMES_IF_SEVERAL has an amount of at least 2, so the
    // default case can treat it like TIMES.
    if (!look || (look->caption == Caption::TIMES_IF_SEVERAL && reward.amount <= 1))
        return "";
    switch (look->caption) {
    case Caption::PLAIN: return std::to_string(reward.amount);
    case Caption::PLUS: return fmt::format("+{}", reward.amount);
    case Caption::DURATION: return TimeUtils::NormalizedUnlimitedTime(reward.amount);
    default: return fmt::format("x{}", reward.amount);
    }
}

} // namespace rummage::RewardPictures
