// Watches every reward that a run claims: each must add to the wallet exactly what it names, and the level on which
// each source first paid is kept for the report.
#pragma once

#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardPictures.h"
#include "engine/core/Ref.h"
#include "profile/Profile.h"
#include "tests/scenarios/store/Takings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class ClaimWatch {
public:
    /// Call each time the game has loaded, before the first claim that is to be checked.
    void Start()
    {
        m_beforeLastSave.emplace();
        m_lastSave.emplace();
        // The last run's subscriptions end here.
        m_owner.emplace();
        Profile::instance().OnPostSave.Subscribe(*m_owner, [this](bool) {
            m_beforeLastSave = std::move(m_lastSave);
            m_lastSave.emplace();
        });
        RewardManager::OnRewardReceived.Subscribe(*m_owner,
            [this](const std::string& source, const std::vector<Reward>& rewards) { Check(source, rewards); });
    }

    /// The level that the claims from now on are noted against.
    void setLevel(int level) { m_level = level; }
    /// By source, the level after which it first paid.
    const std::map<std::string, int>& firstClaims() const { return m_firstClaims; }
    /// By source, what its first claim added to the wallet.
    const std::map<std::string, Takings>& firstPayments() const { return m_firstPayments; }
    /// The sources that paid since the last call.
    std::vector<std::string> TakeClaims() { return std::exchange(m_claims, {}); }

private:
    using enum Reward::Type;

    /// A claim saves once, as one change, just before it is announced: so the save before it holds the wallet that
    /// the claim found. Claims inside one larger change share its save, and each begins where the last ended.
    void Check(const std::string& source, const std::vector<Reward>& rewards)
    {
        const Takings counted = Counted(rewards);
        EXPECT_EQ(m_beforeLastSave->gains(), counted) << source << " after level " << m_level;
        m_firstPayments.try_emplace(source, counted);
        m_beforeLastSave.emplace();
        m_lastSave.emplace();
        m_firstClaims.try_emplace(source, m_level);
        m_claims.push_back(source);
    }

    /// What a wallet shows of the rewards, each as it is granted: as its stand-in where its kind is not available.
    static Takings Counted(const std::vector<Reward>& rewards)
    {
        static constexpr Reward::Type COUNTED[] = {COIN, MAGNET, UNDO, SHUFFLE, FREEZE_TIME, EXTRA_TIME,
            SUPER_LIGHTNING, UNLIMITED_LIFE, UNLIMITED_EXTRA_TIME, UNLIMITED_SUPER_LIGHTNING};
        std::map<Reward::Type, int> totals;
        for (const Reward& reward : rewards) {
            const Reward granted = RewardManager::FindHandler(reward.type)
                ? reward
                : RewardManager::instance().GetAlternativeReward(reward);
            if (std::ranges::find(COUNTED, granted.type) != std::end(COUNTED))
                totals[granted.type] += granted.amount;
        }
        Takings counted;
        for (const auto& [type, amount] : totals) {
            if (amount == 0)
                continue;
            const Reward total{type, amount};
            counted.insert(type == COIN ? fmt::format("{} coins", amount)
                                        : RewardPictures::IconOf(total) + " " + RewardPictures::AmountTextOf(total));
        }
        return counted;
    }

    std::optional<Tracked> m_owner;
    std::optional<Wallet> m_beforeLastSave;
    std::optional<Wallet> m_lastSave;
    int m_level = 0;
    std::map<std::string, int> m_firstClaims;
    std::map<std::string, Takings> m_firstPayments;
    std::vector<std::string> m_claims;
};

} // namespace rummage
