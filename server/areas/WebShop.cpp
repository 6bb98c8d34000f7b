// The web shop: a plain page on which a player makes test purchases, and the endpoints through which the game
// collects them. A transaction is delivered until the game accepts it.
#include "engine/Settings.h"
#include "engine/io/Crypto.h"
#include "engine/values/Strings.h"
#include "server/Routes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace rummage::server {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS shop_customers (
    user_id TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS shop_keys (
    user_id TEXT PRIMARY KEY,
    digest TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS shop_transactions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    provider_id TEXT NOT NULL,
    product TEXT NOT NULL,
    cents INTEGER NOT NULL,
    items TEXT NOT NULL,
    created TEXT NOT NULL,
    accepted INTEGER NOT NULL DEFAULT 0);
)";

struct Product {
    const char* id;
    const char* label;
    int64_t cents; ///< 0 is a gift, given once a day.
    const char* items;
};

constexpr Product PRODUCTS[] = {
    {"web_daily_gift", "Daily gift: 25 coins", 0, R"([{"id":"coins","quantity":25}])"},
    {"web_coins_small", "1,100 coins", 199, R"([{"id":"coins","quantity":1100}])"},
    {"web_coins_large", "5,500 coins", 799, R"([{"id":"coins","quantity":5500}])"},
    {"web_bundle", "2,200 coins, 3 magnets and 2 hours of unlimited lives", 499,
        R"([{"id":"coins","quantity":2200},{"id":"magnet","quantity":3},{"id":"unlimitedLifeH","quantity":2}])"},
};

constexpr const char* TITLE = "Rummage test shop";
constexpr int PROVIDER_ID_LENGTH = 24;

/// The game registers its user id bare but puts it in the page's address with its hyphens. Only letters and digits
/// are kept, so the result is safe in markup too.
std::string BareUserId(std::string id)
{
    std::erase_if(id, [](unsigned char c) { return !std::isalnum(c); });
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return id;
}

/// A user id is no secret: players read it out to each other and to support. So an id that one account holds goes
/// to another only with the key that the device which owns the id sends. Only a digest of the key is kept.
Json Init(Call& call)
{
    std::string userId = BareUserId(call.Text("user_engine_id"));
    if (userId.empty())
        throw Refusal{Status::BAD_REQUEST, "user_engine_id is empty"};
    std::string digest = call.body.Has("user_engine_key") ? ToHex(Crypto::Sha256(call.Text("user_engine_key"))) : "";

    auto holder = call.db.First(
        "SELECT account, digest FROM shop_customers LEFT JOIN shop_keys USING (user_id) WHERE user_id = ?", {userId});
    if (holder && holder->Int(0) != call.account && (digest.empty() || holder->Text(1) != digest))
        throw Refusal{Status::FORBIDDEN, "the user id belongs to another player"};
    call.db.Run("REPLACE INTO shop_customers VALUES (?, ?)", {userId, call.account});
    if (!digest.empty())
        call.db.Run("REPLACE INTO shop_keys VALUES (?, ?)", {userId, digest});
    return Json::Object();
}

Json Transactions(Call& call)
{
    Json list = Json::Array();
    for (const auto& row : call.db.Run(R"(SELECT id, provider_id, product, created, cents, items
             FROM shop_transactions WHERE account = ? AND NOT accepted ORDER BY id)",
             {call.account})) {
        list.Add(Json::Object({{"internal_transaction_id", row.Int(0)}, {"provider_transaction_id", row.Text(1)},
            {"product_id", row.Text(2)}, {"created_at", row.Text(3)}, {"updated_at", row.Text(3)},
            {"status", "pending"}, {"total", Json::Object({{"amount", row.Int(4) / 100.0}, {"currency", "USD"}})},
            {"items", Json::Parse(row.Text(5))}}));
    }
    return list;
}

Json Accept(Call& call)
{
    const Json& ids = call.body["internal_transaction_id"];
    if (!ids.isArray())
        throw Refusal{Status::BAD_REQUEST, "internal_transaction_id must be an array"};
    for (const Json& id : ids.items()) {
        call.db.Run("UPDATE shop_transactions SET accepted = 1 WHERE id = ? AND account = ?",
            {Call::IntOf(id, "internal_transaction_id"), call.account});
    }
    return Json::Object();
}

int64_t Customer(const Visit& visit)
{
    int64_t account = visit.db.Number(
        "SELECT account FROM shop_customers WHERE user_id = ?", {BareUserId(visit.request.Parameter("user_id"))});
    if (account == 0)
        throw Refusal{Status::NOT_FOUND, "Unknown player. Please open the shop from the game."};
    return account;
}

bool IsAvailable(const Visit& visit, const Product& product)
{
    return product.cents > 0
        || !visit.db.First(
            "SELECT 1 FROM shop_transactions WHERE account = ? AND cents = 0 AND date(created) = date(?)",
            {Customer(visit), visit.now.ToString()});
}

/// The way back is our own setting, never the address in the query, which anyone can write.
Response ShopPage(const Visit& visit, std::string_view notice)
{
    std::string content = fmt::format(R"(<p>{}</p><form method="post" action="/en/buy">
<input type="hidden" name="user_id" value="{}">)",
        notice, BareUserId(visit.request.Parameter("user_id")));
    for (const Product& product : PRODUCTS) {
        std::string price = product.cents > 0 ? fmt::format("${:.2f}", product.cents / 100.0) : "Free";
        content += fmt::format("\n<p><button name=\"product\" value=\"{}\"{}>{}</button> {}</p>", product.id,
            IsAvailable(visit, product) ? "" : " disabled", price, product.label);
    }
    content += fmt::format("\n</form><p><a href=\"{}\">Back to the game</a></p>", Settings::WEB_SHOP_REDIRECT_URL);
    return Page(TITLE, content);
}

Response Browse(const Visit& visit)
{
    Customer(visit);
    return ShopPage(visit, "These are test purchases: no money changes hands.");
}

Response Buy(const Visit& visit)
{
    int64_t account = Customer(visit);
    auto* product = std::ranges::find(PRODUCTS, visit.request.Parameter("product"), &Product::id);
    if (product == std::end(PRODUCTS))
        throw Refusal{Status::NOT_FOUND, "No such product."};
    if (!IsAvailable(visit, *product))
        throw Refusal{Status::FORBIDDEN, "Today's gift has been claimed. Come back tomorrow!"};

    visit.db.Run("INSERT INTO shop_transactions (account, provider_id, product, cents, items, created) VALUES (?, ?, "
                 "?, ?, ?, ?)",
        {account, visit.db.RandomId(PROVIDER_ID_LENGTH), product->id, product->cents, product->items,
            visit.now.ToString()});
    return ShopPage(visit, fmt::format("<b>Waiting for you in the game: {}.</b>", product->label));
}

} // namespace

void AddWebShop(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.endpoints["shop/webshop_init"] = {Init};
    routes.endpoints["shop/webshop_transactions"] = {Transactions};
    routes.endpoints["shop/webshop_accept"] = {Accept};
    routes.pages["GET /en/shop"] = Browse;
    routes.pages["GET /en/news"] = Browse;
    routes.pages["POST /en/buy"] = Buy;
}

} // namespace rummage::server
