// The catalogues of avatars and frames (JSON/Avatars.json, JSON/AvatarFrames.json), and the player's choice of them.
// PlayerAvatarElement draws what GetProfilePictureInfo answers.
#pragma once

#include "base/managers/ManagerBase.h"

#include <string>
#include <vector>

namespace rummage {

class AvatarManager : public ManagerBase, public Singleton<AvatarManager> {
public:
    /// The avatar id of a picture that a social network holds, at the address that comes with it.
    static constexpr int SOCIAL_AVATAR_ID = -1;

    struct AvatarInfo {
        int avatarId = 0;
        int avatarOrder = 0;
        std::string avatarPath; ///< A picture's name.
        std::string backdrop;   ///< A Surface's colours.
        /// The address of a social network's picture, for SOCIAL_AVATAR_ID only.
        std::string url;
    };

    struct FrameInfo {
        int frameId = 0;
        int frameOrder = 0;
        std::string framePath; ///< A picture's name.
        /// Heads the string ids of its texts: the frame's title is "frame" followed by it.
        std::string frameName;
        bool isSpecial = false; ///< Only a reward unlocks it.
    };

    struct ProfilePictureInfo {
        AvatarInfo avatar;
        FrameInfo frame;
    };

    void Init() override { m_initialized = true; }

    /// In display order. Ids run from 1 to AvatarCount; in the profile, 0 is "not chosen yet".
    const std::vector<AvatarInfo>& avatars() const { return m_avatars; }
    int AvatarCount() const { return static_cast<int>(m_avatars.size()); }
    /// The ids of the frames that simulated players may wear.
    const std::vector<int>& botsFrames() const { return m_botsFrames; }

    // An id that a catalogue does not hold gives its first record.
    AvatarInfo GetAvatarInfoById(int avatarId) const;
    FrameInfo GetFrameInfoById(int frameId) const;
    /// SOCIAL_AVATAR_ID with an `address` keeps that address; without one it is the first avatar too.
    ProfilePictureInfo GetProfilePictureInfo(int avatarId, int frameId = 1, const std::string& address = {}) const;
    ProfilePictureInfo GetPlayerPictureInfo() const;

    std::vector<FrameInfo> GetUnlockedSpecialFrames() const;
    /// The frames that the player may choose from: everyone's, then the special ones that were won.
    std::vector<FrameInfo> GetWearableFrames() const;

    // Each saves a change and tells the server.
    void ChooseAvatar(int avatarId);
    void ChooseFrame(int frameId);

    /// Grants the frame of an AVATAR_FRAME reward; with `autoApply` the player wears it at once.
    void OnFrameAvatarClaimed(const std::string& source, int frameId, bool autoApply);

private:
    void OnCreate() override;

    std::vector<AvatarInfo> m_avatars;
    std::vector<FrameInfo> m_frames;
    std::vector<int> m_botsFrames;
};

} // namespace rummage
