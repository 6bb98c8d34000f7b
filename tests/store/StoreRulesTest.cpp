/*
 * Checks store rules that work on plain values, with no engine or scene: currency conversion,
 * which offers the compact view shows, and how web shop transactions are read. The transaction
 * tests feed JSON to the parser and look at the rewards, the purchase record and whether the
 * result is payable.
 */
#include "engine/values/Json.h"
#include "store/page/StoreOrdering.h"
#include "store/purchases/CurrencyConverter.h"
#include "store/webshop/WebShopTransaction.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(CurrencyConverter, ConvertsKnownCurrenciesAndGivesZeroForOthers)
{
    using namespace CurrencyConverter;
    const Decimal price = *Decimal::Parse("4.99");
    // With no target given the result is in dollars, so 4.99 euros become about 5.82.
    EXPECT_NEAR(Convert(price, "EUR").ToDouble(), 4.99 * 1.1667334315977, 1e-6);
    // Goes through dollars: 1000 yen make about 6.30 dollars, which divided by the euro rate is
    // about 5.40 euros. The code may be in lower case.
    EXPECT_NEAR(Convert(1000, "jpy", "EUR").ToDouble(), 1000 * 0.0062964193048803 / 1.1667334315977, 1e-6);
    EXPECT_EQ(Convert(price, "usd"), price);
    EXPECT_EQ(Convert(5, "XYZ"), Decimal());
    EXPECT_EQ(Convert(5, ""), Decimal());
    EXPECT_EQ(Convert(5, "usd", "XYZ"), Decimal());

    // The factor depends on the currency: 100 for USD, 1 for JPY and 1000 for KWD.
    EXPECT_EQ(ToMinorUnits(price, "USD"), 499);
    EXPECT_EQ(ToMinorUnits(500, "JPY"), 500);
    EXPECT_EQ(ToMinorUnits(2, "KWD"), 2000);
}

/// The coins of the offers that the compact view shows, in order. Bundles hold 2 to 50, packs 100 to 1000.
std::vector<int> CompactView(const StoreOrdering::Selection& selection, bool flip = false)
{
    std::vector<OrderingElement> elements;
    for (const int coins : {1000, 100, 500, 200, 800})
        elements.push_back({OrderingType::COINS, coins});
    for (const int coins : {10, 2, 50, 5})
        elements.push_back({OrderingType::BUNDLES, coins});
    // The offers go in unsorted, so the order of the result comes from this call, and the filter's
    // choice is read from isShown.
    StoreOrdering::Sort(elements, flip);
    StoreOrdering::FilterBundlesAndCoins(elements, selection);

    std::vector<int> shown;
    for (const OrderingElement& element : elements) {
        if (element.isShown)
            shown.push_back(element.coinsAmount);
    }
    return shown;
}

TEST(StoreOrdering, TheCompactViewGoesByNeedAndByEarlierPurchases)
{
    EXPECT_EQ(CompactView({}), (std::vector{2, 100, 200}));
    // Flipping changes which bundle leads, from 2 to 50, but leaves the packs in rising order.
    EXPECT_EQ(CompactView({}, true), (std::vector{50, 100, 200}));
    // A need of 150 skips the 100 pack: 200 is the first that covers it and 500 the next. No
    // bundle is shown.
    EXPECT_EQ(CompactView({.coinsNeeded = 150}), (std::vector{200, 500}));
    // The highest value of 500 brings that pack and the next, 800, while the cheapest, 100, is
    // added in front.
    EXPECT_EQ(CompactView({.maxBundles = 2, .highest = 500, .tryCheapestCoinsPack = true}),
        (std::vector{5, 10, 100, 500, 800}));
}

TEST(WebShopTransaction, ReadsUnitsAndKeepsBothPrices)
{
    const auto transaction = WebShopTransaction::Parse(Json::Parse(R"({"total": {"amount": 10, "currency": "BBD"},
        "items": [{"id": "unlimitedLifeH", "quantity": 2}, {"id": "unlimitedLife", "quantity": 2},
            {"id": "unlimitedLifeM", "quantity": 30}, {"id": "unlimitedExtraTime", "quantity": 2},
            {"id": "coins", "quantity": 500}]})"));

    using enum Reward::Type;
    // Lives are counted in minutes: 2 hours give 120, with or without the H, and the M item stays
    // 30. Equal rewards are not merged, and the order of the items is kept.
    EXPECT_EQ(transaction.rewards,
        (std::vector<Reward>{{UNLIMITED_LIFE, 120}, {UNLIMITED_LIFE, 120}, {UNLIMITED_LIFE, 30},
            {UNLIMITED_EXTRA_TIME, 2}, {COIN, 500}}));
    EXPECT_EQ(transaction.record.coinsPurchased, 500);
    // The price keeps the amount as it came, while the original price holds its dollar value, 5
    // for 10 BBD.
    EXPECT_EQ(transaction.record.price, Decimal(10));
    EXPECT_EQ(transaction.record.originalPrice, Decimal(5));
}

TEST(WebShopTransaction, LeavesOutWhatNoPurchaseCouldGive)
{
    const auto parse = [](std::string_view amount, std::string_view quantity) {
        // Both values go in as raw JSON, so a quoted number arrives as a string. The magnet keeps
        // one good reward in every transaction, whatever the coins do.
        return WebShopTransaction::Parse(Json::Parse(fmt::format(
            R"({{"total": {{"amount": {}}}, "items": [{{"id": "coins", "quantity": {}}}, {{"id": "magnet", "quantity": 3}}]}})",
            amount, quantity)));
    };
    for (const char* amount : {"0", "4.99", "10000000"})
        EXPECT_TRUE(parse(amount, "1").isPayable) << amount;
    for (const char* amount : {"-5", "-0.01", "\"4.99\"", "1e308", "null", "true", "{}"})
        EXPECT_FALSE(parse(amount, "1").isPayable) << amount;

    using enum Reward::Type;
    // A bad quantity drops only its own item. The largest accepted is 100000, so 100001 falls out,
    // and so does the fraction 0.5.
    for (const char* quantity : {"-1000000", "0", "0.5", "100001", "1e308", "\"500\"", "null"}) {
        const WebShopTransaction transaction = parse("4.99", quantity);
        EXPECT_EQ(transaction.rewards, (std::vector<Reward>{{MAGNET, 3}})) << quantity;
        EXPECT_EQ(transaction.record.coinsPurchased, 0) << quantity;
    }
    EXPECT_EQ(parse("4.99", "100000").rewards.front(), (Reward{COIN, 100'000}));
}

TEST(WebShopTransaction, OneThatGivesNothingIsNotPayable)
{
    // The last two are valid JSON, but their items are not a list.
    for (const char* items : {R"([{"id": "coins", "quantity": -1000000}])", R"([{"id": "gold bars", "quantity": 5}])",
             R"([])", R"("coins")", R"({"id": "coins", "quantity": 500})"}) {
        const WebShopTransaction transaction = WebShopTransaction::Parse(
            Json::Parse(fmt::format(R"({{"total": {{"amount": 1.99}}, "items": {}}})", items)));
        EXPECT_FALSE(transaction.isPayable) << items;
        EXPECT_TRUE(transaction.fault.ends_with("gives nothing")) << items << ": " << transaction.fault;
    }
}

} // namespace
} // namespace rummage
