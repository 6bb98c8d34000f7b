/*
 * Checks which addresses the newsletter accepts and how the mailing list makes a member's key from
 * one.
 */
#include "features/services/socialprompts/NewsletterManager.h"
#include "platform/MailingList.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(NewsletterTest, OnlyAWholeAddressIsValid)
{
    for (const char* valid : {"a@b", "Player.One@Example.COM", "o'neil+games@mail.example.org", "x_y@sub-domain.io",
             "#!$%&'*+/=?^_`{|}~-@a1.b2"})
        EXPECT_TRUE(NewsletterManager::IsValidEmail(valid)) << valid;
    // Dots may not begin, end or double up, a domain part may not begin or end with a hyphen, and
    // spaces are not trimmed away.
    for (const char* invalid :
        {"", "plain", "@example.com", "a@", "a..b@example.com", ".a@example.com", "a.@example.com", "a@-example.com",
            "a@example-.com", "a@example..com", "a b@example.com", "a@example.com ", "a@b@c", "a@exa_mple.com"})
        EXPECT_FALSE(NewsletterManager::IsValidEmail(invalid)) << invalid;
}

TEST(NewsletterTest, TheListKnowsAMemberByTheDigestOfItsAddressInLowerCase)
{
    EXPECT_EQ(MailingList::MemberKey("Player@Example.com"), MailingList::MemberKey("player@example.com"));
    // A fixed value, since the comparison above would also hold for a different digest.
    EXPECT_EQ(MailingList::MemberKey("player@example.com"), "b946f2a0c0264d3d46b7d332c9f0b7c7");
}

} // namespace
} // namespace rummage
