// The profile's entries in the order in which they are saved, loaded and reset: ENTRY(class, accessor, key).
// A new entry is a class with a field list, a line here and an include in ProfileEntries.cpp.
#pragma once

// clang-format off
#define RUMMAGE_PROFILE_ENTRIES(ENTRY) \
    ENTRY(ProfileMeta, meta, "meta") \
    ENTRY(ProfilePlayer, player, "player") \
    ENTRY(ProfileProgress, progress, "progress") \
    ENTRY(ProfileSettings, settings, "settings") \
    ENTRY(ProfileSupport, support, "support") \
    ENTRY(ProfileSegmentation, segmentation, "segmentation") \
    ENTRY(ProfileVersionUpdate, versionUpdate, "versionUpdate") \
    ENTRY(ProfileRating, rating, "rating") \
    ENTRY(ProfileBoostPackageOffer, boostPackageOffer, "boostPackageOffer") \
    ENTRY(ProfileLimitedTimeOffers, limitedTimeOffers, "limitedTimeOffers") \
    ENTRY(ProfileDailyBonus, dailyBonus, "dailyBonus") \
    ENTRY(ProfileLives, lives, "lives") \
    ENTRY(ProfileAdvertisement, advertisement, "advertisement") \
    ENTRY(ProfilePurchases, previousPurchases, "previousPurchases") \
    ENTRY(ProfileChests, chests, "chests") \
    ENTRY(ProfileLevelPass, levelPass, "levelPass") \
    ENTRY(ProfileSeasonPass, seasonPass, "seasonPass") \
    ENTRY(ProfilePinataParty, pinataParty, "pinataParty") \
    ENTRY(ProfileRemoteLevels, remoteLevels, "remoteLevels") \
    ENTRY(ProfileTutorials, tutorials, "tutorials") \
    ENTRY(ProfileStarTournament, starTournament, "starTournament") \
    ENTRY(ProfileWinStreak, winStreak, "winStreak") \
    ENTRY(ProfileServer, server, "server") \
    ENTRY(ProfileTeamResults, teamResults, "teamResults") \
    ENTRY(ProfileTeams, teams, "teams") \
    ENTRY(ProfileWeeklyChallenge, weeklyChallenge, "weeklyChallenge") \
    ENTRY(ProfileEndlessSale, endlessSale, "endlessSale") \
    ENTRY(ProfileTeamsSale, teamsSale, "teamsSale") \
    ENTRY(ProfileChainSale, chainSale, "chainSale") \
    ENTRY(ProfilePickOneSale, pickOneSale, "pickOneSale") \
    ENTRY(ProfileFacebookLikeUs, facebookLikeUs, "facebookLikeUsNew") \
    ENTRY(ProfileSeasonalEvents, seasonalEvents, "seasonalEvents") \
    ENTRY(ProfileVIP, vip, "vip") \
    ENTRY(ProfileDeepLinkRewards, deeplinkrewards, "deepLinkRewards") \
    ENTRY(ProfileNoLossRace, noLossRace, "noLossRace") \
    ENTRY(ProfileCloudSave, cloudSave, "cloudSave") \
    ENTRY(ProfilePictureEvent, pictureEvent, "pictureEvent") \
    ENTRY(ProfileDecorationExpansionEvent, decorationExpansionEvent, "decorationExpansionEvent") \
    ENTRY(ProfileCardsShuffle, cardsShuffle, "cardsShuffle") \
    ENTRY(ProfilePearlChallengeRedesign, pearlChallengeRedesign, "pearlChallengeRedesign") \
    ENTRY(ProfileCustomEndlessSale, customEndlessSale, "customEndlessSale") \
    ENTRY(ProfileSegmentedSale, segmentedSale, "segmentedSale") \
    ENTRY(ProfileFlashSale, flashSale, "flashSale") \
    ENTRY(ProfileRemoveAdsSale, removeAdsSale, "removeAdsSale") \
    ENTRY(ProfileInactivePayersSale, inactivePayersSale, "inactivePayersSale") \
    ENTRY(ProfileBirthdayWeek, birthdayWeek, "birthdayWeek") \
    ENTRY(ProfileCountdownEventWeek, countdownEventWeek, "countdownEventWeek") \
    ENTRY(ProfileFirstTryChallenge, firstTryChallenge, "firstTryChallengeRedesign") \
    ENTRY(ProfileHomeButtons, homeButtons, "homeButtons") \
    ENTRY(ProfileHolidayChallenge, holidayChallenge, "holidayChallenge") \
    ENTRY(ProfileCommunityCollection, communityCollection, "communityCollection") \
    ENTRY(ProfileGeneralStoreSale, generalStoreSale, "generalStoreSale") \
    ENTRY(ProfileWarmUpChallenge, warmUpChallenge, "warmUpChallenge") \
    ENTRY(ProfileInviteFriends, inviteFriends, "inviteFriends") \
    ENTRY(ProfileAchievements, achievements, "achievements") \
    ENTRY(ProfileSuperBooster, superBooster, "superBooster") \
    ENTRY(ProfileMissions, missions, "missions") \
    ENTRY(ProfileSeasonPassMissions, seasonPassMissions, "seasonPassMissions") \
    ENTRY(ProfileMixAndMatchSale, mixAndMatch, "mixAndMatchSale") \
    ENTRY(ProfileJuiceBar, juiceBar, "juiceBar") \
    ENTRY(ProfileSaveProgress, saveProgress, "progressSave") \
    ENTRY(ProfileNewsletter, newsletter, "newsletter") \
    ENTRY(ProfilePacks, packs, "packs") \
    ENTRY(ProfileFoodTruckSale, foodTruckSale, "foodTruckSale") \
    ENTRY(ProfileWebShop, webShop, "webShop") \
    ENTRY(ProfileInstagramFollowUs, instagramFollowUs, "instagramFollowUs") \
    ENTRY(ProfileStarRise, starRise, "starRise") \
    ENTRY(ProfileStarSale, starSale, "starSale") \
    ENTRY(ProfileCollection, collection, "collection") \
    ENTRY(ProfileColoringPageEvent, coloringPageEvent, "coloringPage") \
    ENTRY(ProfileUnlimitedLivesSale, unlimitedLivesSale, "unlimitedLivesSale")
// clang-format on
