// The gift that a teams-sale purchase posts to the chat: the buyer sees it count down, and each mate may claim its
// unlimited lives once within 48 hours of its posting.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/values/DateTime.h"

#include <functional>
#include <string_view>

namespace rummage {

class RectTransform;
class RewardReceiveFeedback;
class Text;
struct TeamChatReadEntryResponse;

class TeamChatTeamsSaleOfferGiftCard : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamChatTeamsSaleOfferGiftCard";
    /// Hears a claim, with the gift's request id and this card.
    using ClickCallback = std::function<void(int reqId, TeamChatTeamsSaleOfferGiftCard& card)>;

    static Ref<TeamChatTeamsSaleOfferGiftCard> Create(
        Object& parent, const TeamChatReadEntryResponse& entry, ClickCallback clickCallback);

    /// The claim has been sent: the card shows itself claimed and its lives fly.
    void AddLivesFromUserVisual();
    /// Minutes of unlimited lives that each mate receives.
    int unlimitedLivesAmount() const { return m_unlimitedLivesAmount; }
    RectTransform& helpButtonRectTransform() const;
    bool isClaimActive() const { return m_claimIsActive; }

private:
    void Init(const TeamChatReadEntryResponse& entry, ClickCallback clickCallback);
    void Update() override;
    void OnButtonClicked();
    void WriteTimer(TimeSpan remaining);

    ClickCallback m_clickCallback;
    Ref<Text> m_teamTimerText;
    Ref<Text> m_meTimerText;
    Ref<Object> m_claimContainer;
    Ref<Object> m_timeUpContainer;
    Ref<Object> m_claimedContainer;
    Ref<Object> m_meContainer;
    Ref<Object> m_teamContainer;
    Ref<Object> m_claimButton;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    int m_offerType = 0;
    int m_unlimitedLivesAmount = 0;
    int m_reqId = 0;
    bool m_claimIsActive = false;
    bool m_itsMe = false;
    bool m_canResponse = false;
    bool m_hasInitialized = false;
    DateTime m_created_time;
};

} // namespace rummage
