// The kinds of local notification, numbered as the device keeps them between runs: a tap on one hands its name back.
#pragma once

#include <optional>
#include <string_view>

namespace rummage {

// clang-format off
#define RUMMAGE_LOCAL_NOTIFICATIONS(X)                                                                                 \
    X(ComeBack01, 1) X(ComeBack02, 2) X(ComeBack03, 3) X(MotivationalVariant01, 4) X(MotivationalVariant02, 5)         \
    X(MotivationalVariant03, 6) X(MotivationalVariant04, 7) X(MotivationalVariant05, 8) X(MotivationalVariant06, 9)    \
    X(MotivationalVariant07, 10) X(MotivationalVariant08, 11) X(MotivationalVariant09, 12)                             \
    X(MotivationalVariant10, 13) X(MotivationalVariant11, 14) X(MotivationalVariant12, 15) X(LivesFull, 16)            \
    X(DailyBonusReady, 17) X(StarTournamentStarted, 18) X(StarTournamentAboutToEnd, 19) X(WinStreakStarted, 20)        \
    X(WinStreakAboutToEnd, 21) X(CrownRushStarted, 22) X(CrownRushAboutToEnd, 23) X(NoLossRaceStarted, 24)             \
    X(NoLossRaceAboutToEnd, 25) X(FirstTryChallengeStarted, 26) X(FirstTryChallengeAboutToEnd, 27)                     \
    X(PearlChallengeStarted, 28) X(PearlChallengeAboutToEnd, 29) X(WeeklyChallengeStarted, 30)                         \
    X(WeeklyChallengeAboutToEnd, 31) X(WarmUpChallengeStarted, 32) X(WarmUpChallengeAboutToEnd, 33)                    \
    X(StarRiseStarted, 34) X(StarRiseAboutToEnd, 35) X(PictureEventStarted, 36) X(PictureEventAboutToEnd, 37)          \
    X(ColoringPageStarted, 38) X(ColoringPageAboutToEnd, 39) X(DecorationEventStarted, 40)                             \
    X(DecorationEventAboutToEnd, 41) X(JuiceBarStarted, 42) X(JuiceBarAboutToEnd, 43) X(PinataPartyStarted, 44)        \
    X(PinataPartyAboutToEnd, 45) X(BatRushStarted, 46) X(BatRushAboutToEnd, 47) X(SeasonPassStarted, 48)               \
    X(SeasonPassAboutToEnd, 49) X(LevelPassStarted, 50) X(LevelPassAboutToEnd, 51) X(AlbumStarted, 52)                 \
    X(AlbumAboutToEnd, 53) X(CardsShuffleStarted, 54) X(CardsShuffleAboutToEnd, 55) X(TeamChestStarted, 56)            \
    X(TeamChestAboutToEnd, 57) X(TeamLivesRequested, 58) X(CountdownWeekStarted, 59) X(BirthdayWeekStarted, 60)        \
    X(SeasonalEventStarted, 61) X(SeasonalEventAboutToEnd, 62) X(LevelChestReady, 63) X(StarChestReady, 64)            \
    X(ChristmasCommunityStarted, 65) X(ChristmasCommunityEventAboutToEnd, 66) X(HolidayChallengeStarted, 67)           \
    X(HolidayChallengeAboutToEnd, 68) X(LoginStreakReady, 69) X(WelcomeBackGift, 70)                                   \
    X(CollectionEventAboutToEnd, 71) X(UnlimitedLivesSaleAboutToEnd, 72) X(removeAdsSaleEnd, 73)                       \
    X(DoublePackSaleAboutToEnd, 74) X(RemoveAdsSaleStarted, 75) X(DailyBonusStreakAtRisk, 76)                          \
    X(ChainSaleStarted, 77) X(ChainSaleAboutToEnd, 78) X(FoodTruckSaleStarted, 79) X(FoodTruckSaleAboutToEnd, 80)      \
    X(MixAndMatchSaleStarted, 81) X(MixAndMatchSaleAboutToEnd, 82) X(StarSaleStarted, 83) X(StarSaleAboutToEnd, 84)    \
    X(TeamsSaleStarted, 85) X(TeamsSaleAboutToEnd, 86) X(InactivePayersSaleStarted, 87)                                \
    X(UnlimitedLivesSaleStarted, 88) X(DoublePackSaleStarted, 89) X(WebShopGiftReady, 90) X(SuperBoosterReady, 91)     \
    X(FreeBoostersReady, 92) X(NewLevelsAvailable, 93) X(ItemPackUnlocked, 94) X(LevelMilestoneReached, 95)            \
    X(TournamentPrizeWaiting, 96) X(RacePrizeWaiting, 97) X(EndlessSaleItemAvailable, 98) X(EndlessSaleStarted, 99)    \
    X(EndlessSaleAboutToEnd01, 100) X(EndlessSaleAboutToEnd02, 101) X(PickOneStarted, 102)                             \
    X(PickOneAboutToEnd2, 103) X(PickOneAboutToEnd1, 104) X(InactivePayersSaleAboutToEnd, 105)                         \
    X(SegmentedSaleStarted, 106) X(GeneralStoreSaleStarted, 107) X(SegmentedSaleEnd, 108)                              \
    X(CustomEndlessStarted, 109) X(CustomEndlessAboutToEnd, 110) X(SeasonalStoreSaleStarted, 111)                      \
    X(SeasonalStoreSaleAboutToEnd, 112) X(RVReady, 113) X(CollectionEventStarted, 114) X(FlashSaleStarted, 115)        \
    X(FlashSaleAboutToEnd, 116) X(GeneralStoreSaleAboutToEnd, 117) X(LimitedSaleEnd, 118)
// clang-format on

/// The members' names are what a notification carries back, so they are kept as they were first written.
enum class LocalNotificationId {
    None = 0,
#define RUMMAGE_LOCAL_NOTIFICATION_MEMBER(name, number) name = number,
    RUMMAGE_LOCAL_NOTIFICATIONS(RUMMAGE_LOCAL_NOTIFICATION_MEMBER)
#undef RUMMAGE_LOCAL_NOTIFICATION_MEMBER
};

namespace LocalNotificationIds {

/// The last number in use; every number from 1 to this is a kind.
inline constexpr int COUNT = 118;

/// "ComeBack01"; empty for None and for a number that is no kind.
std::string_view NameOf(LocalNotificationId id);
/// The kind of that exact name; None for a name that is no kind's.
LocalNotificationId Named(std::string_view name);
/// Whether it is one of the kinds, None aside.
bool IsKind(int number);

} // namespace LocalNotificationIds

} // namespace rummage
