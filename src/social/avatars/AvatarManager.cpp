/*
 * Reads the two catalogues at creation, answers lookups from them, and carries the player's
 * choices to the profile, the server and the cloud save. Lookups hand out copies, and an unknown
 * id falls back to the first record in display order. A new choice is saved in the profile first
 * and then sent to the server, whose answer is reported and, on success, followed by a sync. A won
 * frame enters through OnFrameAvatarClaimed, which unlocks it and may go on to ChooseFrame.
 */
#include "social/avatars/AvatarManager.h"

#include "analytics/AnalyticsManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerManager.h"
#include "base/JSONUtils.h"
#include "profile/Profile.h"
#include "profile/account/ProfileSaveProgress.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfilePlayer.h"

#include <algorithm>
#include <iterator>

namespace rummage {
namespace {

// The member pointer tells which field holds the id, so one search serves both catalogues. The
// catalogues are sorted by order, so the fallback is the record with the lowest order, not
// necessarily the lowest id. An empty catalogue gives a default record with id 0.
template <class Info>
Info FindOrFirst(const std::vector<Info>& catalogue, int Info::*idField, int id)
{
    if (const auto found = std::ranges::find(catalogue, id, idField); found != catalogue.end())
        return *found;
    return catalogue.empty() ? Info{} : catalogue.front();
}

// The choice is reported whatever the server answered, but synced only on success. The callback
// keeps the bare `action` pointer until the answer comes, so pass a string literal.
ServerManager::CodeCallback ReportAndSync(const char* action, int id)
{
    return [action, id](int code) {
        AnalyticsManager::ReportEvent("playerProfile", Json::Object({{"action", action}, {"id", id}}));
        if (ResultCode::IsSuccess(code))
            SaveProgressManager::instance().TrySync();
    };
}

} // namespace

void AvatarManager::OnCreate()
{
    const Json avatars = JSONUtils::LoadResource("JSON/Avatars.json");
    for (const Json& avatar : avatars["avatars"].items()) {
        m_avatars.push_back(
            {avatar["id"].asInt(), avatar["order"].asInt(), avatar["path"].asString(), avatar["backdrop"].asString()});
    }
    // Records of equal order keep their order in the file, as the sort is stable.
    std::ranges::stable_sort(m_avatars, {}, &AvatarInfo::avatarOrder);

    const Json frames = JSONUtils::LoadResource("JSON/AvatarFrames.json");
    for (const Json& frame : frames["frames"].items()) {
        m_frames.push_back({frame["id"].asInt(), frame["order"].asInt(), frame["path"].asString(),
            frame["name"].asString(), frame["isSpecial"].asBool()});
    }
    std::ranges::stable_sort(m_frames, {}, &FrameInfo::frameOrder);
    for (const Json& id : frames["botsFrames"].items())
        m_botsFrames.push_back(id.asInt());
}

AvatarManager::AvatarInfo AvatarManager::GetAvatarInfoById(int avatarId) const
{
    return FindOrFirst(m_avatars, &AvatarInfo::avatarId, avatarId);
}

AvatarManager::FrameInfo AvatarManager::GetFrameInfoById(int frameId) const
{
    return FindOrFirst(m_frames, &FrameInfo::frameId, frameId);
}

AvatarManager::ProfilePictureInfo AvatarManager::GetProfilePictureInfo(
    int avatarId, int frameId, const std::string& address) const
{
    AvatarInfo avatar = GetAvatarInfoById(avatarId);
    // The id -1 matches no record, so the lookup above has given the first avatar. Its id is set
    // back to -1 here, so that the result still counts as a social picture. With any other id the
    // address is ignored.
    if (avatarId == SOCIAL_AVATAR_ID && !address.empty()) {
        // No social network here serves pictures to draw: the first avatar stands in, under the network's address.
        avatar.avatarId = SOCIAL_AVATAR_ID;
        avatar.url = address;
    }
    return {std::move(avatar), GetFrameInfoById(frameId)};
}

AvatarManager::ProfilePictureInfo AvatarManager::GetPlayerPictureInfo() const
{
    const ProfileServer& account = Profile::instance().server();
    return GetProfilePictureInfo(account.avatarId(), account.frameId(), Profile::instance().saveProgress().avatarURL());
}

// Follows the order of the profile's list, not the catalogue's. An unlocked id that the catalogue
// lacks comes out as the first frame, which need not be special.
std::vector<AvatarManager::FrameInfo> AvatarManager::GetUnlockedSpecialFrames() const
{
    std::vector<FrameInfo> frames;
    for (const int id : Profile::instance().player().unlockedSpecialFramesIds)
        frames.push_back(GetFrameInfoById(id));
    return frames;
}

std::vector<AvatarManager::FrameInfo> AvatarManager::GetWearableFrames() const
{
    std::vector<FrameInfo> frames;
    std::ranges::remove_copy(m_frames, std::back_inserter(frames), true, &FrameInfo::isSpecial);
    // Filtered again, because an unknown unlocked id may have turned into an ordinary first frame,
    // which the line above has already added.
    std::ranges::copy_if(GetUnlockedSpecialFrames(), std::back_inserter(frames), &FrameInfo::isSpecial);
    return frames;
}

void AvatarManager::ChooseAvatar(int avatarId)
{
    ProfileServer& account = Profile::instance().server();
    if (account.avatarId() == avatarId)
        return;
    account.setAvatarId(avatarId);
    Profile::Save();
    // Synced at once, and again when the server has accepted the avatar; ChooseFrame syncs only
    // after the server's answer.
    SaveProgressManager::instance().TrySync();
    ServerManager::instance().UpdateAvatar(avatarId, this, ReportAndSync("changePic", avatarId));
}

void AvatarManager::ChooseFrame(int frameId)
{
    // Choosing the frame already worn ends here, with no save and no request.
    ProfileServer& account = Profile::instance().server();
    if (account.frameId() == frameId)
        return;
    account.setFrameId(frameId);
    Profile::Save();
    ServerManager::instance().UpdateFrame(frameId, this, ReportAndSync("changeFrame", frameId));
}

void AvatarManager::OnFrameAvatarClaimed(const std::string& source, int frameId, bool autoApply)
{
    // Resolved through the catalogue first: if 999 is unknown and the first frame has id 1, then 1
    // is unlocked and worn, and the profile does not take in 999.
    const int knownId = GetFrameInfoById(frameId).frameId;
    Profile::instance().player().UnlockSpecialFrame(knownId);
    // The unlock is saved here, because ChooseFrame is skipped without `autoApply` and returns
    // before its own save when the frame is already worn.
    Profile::Save();
    AnalyticsManager::ReportEvent("rewardReceived", Json::Object({{"rewardSource", source}, {"frameReceived", 1}}));
    if (autoApply)
        ChooseFrame(knownId);
}

} // namespace rummage
