// The player's account on the game server: its token, public face and the habits that the server reported.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/Balance.h"
#include "profile/ProfileEntry.h"

#include <string>

namespace rummage {

class ProfileServer final : public ProfileEntry {
public:
    /// Raised with the new id when it changes, by a load or a reset too.
    Event<int> OnAvatarChanged;
    Event<int> OnFrameChanged;

    std::string userLocalSpendSegment;
    std::string userLocalVipSegment;
    std::string userLocalHabitSegment;
    std::string userLocalEngagementSegment;
    std::string userLocalPredictionPayer;
    std::string userLocalMaxHabitSegment;
    std::string token;
    std::string advertisingId;
    std::string friendlyId;
    std::string nickname;
    std::string season;
    std::string affiliateId;
    std::string affiliatedBy;
    Balance medals;
    int totalAffiliated = 0;
    int totalNicknameChanges = 0;
    int helpSent = 0;
    int helpReceived = 0;
    int firstTimeWins = 0;
    DateTime joinedDate;
    bool isNameSetManual = false;

    int avatarId() const { return m_avatarId; }
    void setAvatarId(int id);
    int frameId() const { return m_frameId; }
    void setFrameId(int id);

private:
    void List(Fields& fields) override;

    int m_avatarId = 0;
    int m_frameId = 0;
};

} // namespace rummage
