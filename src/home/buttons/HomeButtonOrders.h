// The orders in which the home panel calls on its buttons, by their slots in HomeHooks::buttons. A slot may come twice.
// A button that is in none of the refresh orders is refreshed by its own feature.
#pragma once

#include "base/SlotList.h"
#include "home/HomeHooks.h"

namespace rummage::HomeButtonOrders {

// Every slot here is also in REFRESH_BUTTONS or REFRESH_EVENTS. The order is the one in which
// HomeButtonList::In returns the buttons, not their place on the screen, which
// HomeButtonList::Sort settles.
inline const SlotOrder REFRESH_ON_SHOW{HomeHooks::buttons, "HomeButtonOrders::REFRESH_ON_SHOW",
    {"starTournament", "winStreak", "pinataParty", "communityCollection", "decorationEvent", "coloringPageEvent",
        "endlessSale", "teamsSale", "pickOneSale", "noLossRace", "segmentedSale", "customEndlessSale", "chainSale",
        "inviteFriends", "firstTryChallenge", "warmUpChallenge", "seasonalStoreSale", "generalStoreSale", "storeRV",
        "pictureEvent", "flashSale", "mixAndMatchSale", "juiceBar", "removeAdsSale", "inactivePayersSale", "starSale",
        "webShop", "starRise"}};

// removeAdsSale and inactivePayersSale stand here twice, so HomeButtonList::In returns each of
// these buttons twice, and a caller that walks its result reaches them twice. Their refresh must
// therefore bear being repeated.
inline const SlotOrder REFRESH_BUTTONS{HomeHooks::buttons, "HomeButtonOrders::REFRESH_BUTTONS",
    {"endlessSale", "teamsSale", "pickOneSale", "sale", "dailyBonus", "pearlChallenge", "teamChest", "starRise",
        "noLossRace", "segmentedSale", "flashSale", "removeAdsSale", "inactivePayersSale", "customEndlessSale",
        "chainSale", "inviteFriends", "firstTryChallenge", "warmUpChallenge", "seasonalStoreSale", "generalStoreSale",
        "storeRV", "seasonalEventSale", "noAds", "mixAndMatchSale", "removeAdsSale", "inactivePayersSale", "starSale",
        "webShop", "levelPassLastChance", "seasonPass", "seasonPassLastChance", "pinataParty"}};

// These three are in no other refresh order, so taking one out would leave its button to its own
// feature.
inline const SlotOrder REFRESH_CHESTS{
    HomeHooks::buttons, "HomeButtonOrders::REFRESH_CHESTS", {"levelChest", "levelPass", "starChest"}};

// pinataParty, flashSale and firstTryChallenge are also in REFRESH_BUTTONS, while cardsShuffle and
// holidayChallenge are in no other refresh order.
inline const SlotOrder REFRESH_EVENTS{HomeHooks::buttons, "HomeButtonOrders::REFRESH_EVENTS",
    {"starTournament", "winStreak", "pinataParty", "cardsShuffle", "holidayChallenge", "communityCollection",
        "pictureEvent", "flashSale", "decorationEvent", "coloringPageEvent", "firstTryChallenge", "juiceBar"}};

// AWAITED repeats all of these but pinataParty, seasonPass and communityCollection, which the
// intro doesn't wait for. A new count-up that the intro should wait for goes into both: this list
// gives the order, and the set has none.
inline const SlotOrder COUNT_UPS{HomeHooks::buttons, "HomeButtonOrders::COUNT_UPS",
    {"starChest", "starRise", "pinataParty", "levelChest", "levelPass", "seasonPass", "holidayChallenge",
        "pearlChallenge", "starTournament", "winStreak", "teamChest", "noLossRace", "pictureEvent",
        "communityCollection", "decorationEvent", "coloringPageEvent", "firstTryChallenge", "warmUpChallenge",
        "juiceBar", "starSale"}};

/// The count-ups that the intro waits for.
inline const SlotSet AWAITED{HomeHooks::buttons, "HomeButtonOrders::AWAITED",
    {"pearlChallenge", "starTournament", "starChest", "starRise", "levelChest", "teamChest", "noLossRace",
        "pictureEvent", "decorationEvent", "firstTryChallenge", "warmUpChallenge", "holidayChallenge", "winStreak",
        "juiceBar", "coloringPageEvent", "levelPass", "starSale"}};

/// Those asked whether they are about to open something.
inline const SlotOrder GIFTS{HomeHooks::buttons, "HomeButtonOrders::GIFTS",
    {"cardsShuffle", "chainSale", "customEndlessSale", "dailyBonus", "decorationEvent", "coloringPageEvent",
        "endlessSale", "teamsSale", "firstTryChallenge", "generalStoreSale", "holidayChallenge", "inviteFriends",
        "levelChest", "noAds", "noLossRace", "pearlChallenge", "pickOneSale", "pictureEvent", "flashSale", "sale",
        "seasonalEventSale", "seasonalStoreSale", "segmentedSale", "removeAdsSale", "inactivePayersSale", "starChest",
        "starRise", "starTournament", "winStreak", "teamChest", "warmUpChallenge", "mixAndMatchSale", "juiceBar",
        "webShop", "levelPass", "seasonPass", "starSale"}};

} // namespace rummage::HomeButtonOrders
