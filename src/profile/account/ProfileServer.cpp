/*
 * Ties the account's fields to their saved keys and announces changes of avatar and frame. Both
 * ids are private and bound through their setters, so a load takes the same path as a call from
 * the game: store the id, compare it with the old one, raise the event if they differ.
 */
#include "profile/account/ProfileServer.h"

#include "profile/Fields.h"

#include <utility>

namespace rummage {

void ProfileServer::List(Fields& fields)
{
    fields.Add("userLocalSpendSegment", userLocalSpendSegment);
    fields.Add("userLocalVipSegment", userLocalVipSegment);
    fields.Add("userLocalHabitSegment", userLocalHabitSegment);
    fields.Add("userLocalEngagementSegment", userLocalEngagementSegment);
    fields.Add("userLocalPredictionPayer", userLocalPredictionPayer);
    fields.Add("userLocalMaxHabitSegment", userLocalMaxHabitSegment);
    fields.Add("token", token);
    fields.Add("advertisingId", advertisingId);
    fields.Add("friendlyId", friendlyId);
    fields.Add("nickname", nickname);
    fields.Add("season", season);
    fields.Add("affiliateId", affiliateId);
    fields.Add("affiliatedBy", affiliatedBy);
    fields.Add("medals", medals);
    fields.Amount("totalAffiliated", totalAffiliated);
    fields.Amount("totalNicknameChanges", totalNicknameChanges);
    // Writing m_avatarId directly here would change the picture without telling the listeners.
    fields.Property("avatarId", m_avatarId, [this](int id) { setAvatarId(id); });
    fields.Property("frameId", m_frameId, [this](int id) { setFrameId(id); });
    fields.Amount("helpSent", helpSent);
    fields.Amount("helpReceived", helpReceived);
    fields.Amount("firstTimeWins", firstTimeWins);
    fields.Add("joinedDate", joinedDate);
    fields.Add("isNameSetManual", isNameSetManual);
}

void ProfileServer::setAvatarId(int id)
{
    // The exchange stores first and returns the old id: from 3 to 5 raises 5, while setting 5
    // again raises nothing.
    if (std::exchange(m_avatarId, id) != id)
        OnAvatarChanged.Raise(id);
}

void ProfileServer::setFrameId(int id)
{
    if (std::exchange(m_frameId, id) != id)
        OnFrameChanged.Raise(id);
}

} // namespace rummage
