// Who invited whom. A device, known by its hashed id, counts for one inviter only, and so does an account.
#include "server/Routes.h"

namespace rummage::server {

namespace {

// Records each reported invitation as one row and counts an inviter's rows into the caller's data.
// A report names the inviter by an affiliate id and is answered with the caller's own one, as a
// plain query is. Deleting the invited account only clears its column, so the row still counts and
// still holds the device's hashed id; deleting the inviter removes the row.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS referrals (
    hashed_id TEXT PRIMARY KEY,
    invited INTEGER UNIQUE REFERENCES accounts ON DELETE SET NULL,
    inviter INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
)";

constexpr size_t HASHED_ID_LENGTH = 12;

std::string AffiliateId(Call& call)
{
    return call.db.First("SELECT affiliate_id FROM accounts WHERE id = ?", {call.account}).value().Text(0);
}

Json AffiliateMe(Call& call)
{
    return Json::Object({{"affiliate_id", AffiliateId(call)}});
}

Json ReferralReport(Call& call)
{
    std::string hashedId = call.Text("hashed_id");
    if (hashedId.size() != HASHED_ID_LENGTH)
        throw Refusal{Status::BAD_REQUEST, "hashed_id has the wrong length"};
    int64_t inviter = call.db.Number("SELECT id FROM accounts WHERE affiliate_id = ?", {call.Text("affiliated_by_id")});
    if (inviter == 0)
        throw Refusal{Status::NOT_FOUND, "no such invite code"};
    if (inviter == call.account)
        throw Refusal{Status::FORBIDDEN, "players cannot invite themselves"};

    // A known hashed id or an already invited account makes this insert do nothing, so the first
    // inviter stays and a repeated report gets the same answer.
    call.db.Run("INSERT OR IGNORE INTO referrals VALUES (?, ?, ?)", {hashedId, call.account, inviter});
    return AffiliateMe(call);
}

} // namespace

void DescribeReferrals(Call& call, Json& data)
{
    data.Set("total_affiliated_by", call.db.Number("SELECT count(*) FROM referrals WHERE inviter = ?", {call.account}));
    data.Set("affiliate_id", AffiliateId(call));
}

void AddReferrals(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.endpoints["affiliate/me"] = {AffiliateMe};
    routes.endpoints["affiliate/referral_report"] = {ReferralReport};
}

} // namespace rummage::server
