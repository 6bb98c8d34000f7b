// The sales that the player works through step by step, and the pick-one sale.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>

namespace rummage {

// Stores its own time window and both card products, so the offer stays the same after a restart.
class ProfileFoodTruckSale final : public ProfileEntry {
public:
    std::string currentSaleId;
    int currentSaleNum = 0;
    DateTime startTime;
    DateTime endTime;
    DateTime showPopupDate;
    std::string cardAProduct;
    std::string cardBProduct;
    bool isClaimed = false;
    int randomizationSeed = 0; ///< Keeps the decorations in one order for the whole sale.

private:
    void List(Fields& fields) override;
};

// Has no sale id: progress is the one count itemsCollected, which belongs to the window between
// startTime and endTime.
class ProfileEndlessSale final : public ProfileEntry {
public:
    int itemsCollected = 0;
    DateTime startTime;
    DateTime endTime;
    DateTime lastForcePopupShowingTime;
    bool usingUTC = false;

private:
    void List(Fields& fields) override;
};

// Identified by an id and a template instead of a window; code that needs the sale's start or end
// has to get it elsewhere.
class ProfileCustomEndlessSale final : public ProfileEntry {
public:
    std::string currentSaleID;
    int itemsCollected = 0;
    DateTime lastForcePopupShowingTime;
    std::string currentSaleTemplate;

private:
    void List(Fields& fields) override;
};

// Needs only a flag where the step-by-step sales keep a count, since the player picks once.
class ProfilePickOneSale final : public ProfileEntry {
public:
    bool userHasPurchased = false;
    DateTime startTime;
    DateTime endTime;
    bool introPopupShown = false;

private:
    void List(Fields& fields) override;
};

// Holds the same progress as the custom endless sale, but no date of a forced popup.
class ProfileChainSale final : public ProfileEntry {
public:
    std::string currentSaleID;
    int itemsCollected = 0;
    std::string currentSaleTemplate;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
