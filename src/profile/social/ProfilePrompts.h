// The prompts that ask a favour of the player: to rate, like, follow, invite or subscribe.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

namespace rummage {

class ProfileRating final : public ProfileEntry {
public:
    bool rated = false;
    int promptCounter = 0;
    DateTime lastPrompt;
    int ratedCounter = 0;
    int starsRated = 0; ///< Negative rules out a second prompt.
    int lastRatedLevel = 0;

private:
    void List(Fields& fields) override;
};

class ProfileFacebookLikeUs final : public ProfileEntry {
public:
    bool likeClicked = false;
    int lastLevelPrompt = 0;
    DateTime lastDatePopupShown;

private:
    void List(Fields& fields) override;
};

class ProfileInstagramFollowUs final : public ProfileEntry {
public:
    bool linkOpen = false;

private:
    void List(Fields& fields) override;
};

class ProfileInviteFriends final : public ProfileEntry {
public:
    bool tutorialShown = false;

private:
    void List(Fields& fields) override;
};

class ProfileNewsletter final : public ProfileEntry {
public:
    int dismissedCounter = 0;
    DateTime lastTimeShown;
    bool subscribed = false;
    bool dismissedOnLevelRange = false;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
