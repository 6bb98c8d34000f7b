// A player at home, and the taps that the store's scenarios share.
#pragma once

#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <optional>

namespace rummage {

class StoreTest : public testing::Test {
protected:
    void Start(const Json& config = {}, int level = 26)
    {
        game.reset();
        game.emplace(DriverOptions{.profile = PlayerAtLevel(level), .config = config});
        game->Home();
    }

    static int Coins() { return Profile::instance().player().coins.value(); }

    void OpenStoreTab()
    {
        game->Home();
        game->Tap("ShopButton");
        game->Wait(1);
    }

    /// Scrolls down until it can be tapped.
    void ScrollTo(const std::string& name)
    {
        for (int drags = 0; drags < 30 && !game->CanTap(name); ++drags) {
            game->Drag({10, 700}, {10, 550});
            game->Wait(1.5f);
        }
    }

    void AnswerSheet(const std::string& button)
    {
        game->Wait(0.6f);
        game->Tap("TestStoreSheet/" + button);
    }

    void Pay(const std::string& tile)
    {
        ScrollTo(tile + "/BuyButton");
        game->Tap(tile + "/BuyButton");
        AnswerSheet("BuyButton");
    }

    void Confirm(std::string_view popup)
    {
        game->Until(popup);
        game->Tap("ConfirmButton");
    }

    /// The parameters of the events of that name since the last call.
    std::vector<Json> TakeEvents(std::string_view name)
    {
        std::vector<Json> found;
        const Json events = game->TakeEvents();
        for (const Json& event : events.items()) {
            if (event["name"].asString() == name)
                found.push_back(event["params"]);
        }
        return found;
    }

    std::optional<Driver> game;
};

} // namespace rummage
