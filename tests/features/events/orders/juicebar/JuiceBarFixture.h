// The fixture of the juice bar's tests: a live level with the juice bar switched on, on a Tuesday of its window.
#pragma once

#include "features/events/orders/juicebar/JuiceBarFeature.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class JuiceBarFixture : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("juiceBar.enabled", true);
        Set("juiceBar.minimumLevel", 1);
        Launch();
    }

    void InstallFeatures() override { InstallJuiceBar(scene()); }

    static JuiceBarManager& juiceBar() { return JuiceBarManager::instance(); }
    static ProfileJuiceBar& saved() { return JuiceBarManager::entry(); }

    /// The reports named `name` since the last call.
    std::vector<Json> Take(const std::string& name)
    {
        std::vector<Json> taken = std::move(reports->byName[name]);
        reports->byName.erase(name);
        return taken;
    }

    /// Gives the player what the order in `slot` asks for.
    static void Stock(int slot)
    {
        for (const FruitAmount& fruit : juiceBar().GetOrder(slot)->properties.items)
            saved().fruitsHeld(fruit.type) += fruit.amount;
    }
};

} // namespace rummage
