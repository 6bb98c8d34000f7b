/*
 * Pins down how the JSON value type parses, writes, reads, edits and copies, working only through
 * its public calls. A typical test builds a value with Parse, Set or Numbered, changes or copies
 * it, and compares the result with Dump or with a second parse. Objects are tried small and large,
 * because large ones are looked up through an index of names that has to stay in step with the
 * ordered member list. FindsEachMember checks that link after each kind of replacement.
 */
#include "engine/values/Json.h"

#include <gtest/gtest.h>

#include <climits>

namespace rummage {

TEST(Json, KeepsDocumentOrderAndKindsThroughText)
{
    // The raw string hands the parser the escapes themselves, and Dump has to write the same ones
    // back. "z" stands before "a" to tell document order from sorted order, and 9007199254740993
    // is 2^53 + 1, which a double cannot hold, so integers must not pass through one.
    const std::string text = R"({"z":1,"a":[true,null,-2.5,"é\n\"\u0001"],"big":9007199254740993,"m":{}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(json.DumpIndented()), json);
    // Widened to double, 0.1f is 0.100000001490116..., so a float has to be written with the
    // digits that it needs as a float.
    EXPECT_EQ(Json::Object({{"a", Json::Array({0.1f})}}).DumpIndented(), "{\n    \"a\" : [\n        0.1\n    ]\n}");
}

// A range-for over a temporary's elements would read freed memory; reading a temporary's member copies it out.
template <class T>
concept ListsItsParts = requires(T json)
{
    std::forward<T>(json).items();
    std::forward<T>(json).members();
};
static_assert(ListsItsParts<const Json&>);
// With Json&& the forward yields an rvalue, so the concept asks whether both lists can be taken
// from a temporary; refusing one of them is enough to fail it.
static_assert(!ListsItsParts<Json&&>);

TEST(Json, AMemberReadOutOfATemporaryOutlivesIt)
{
    const auto document = [] { return Json::Parse(R"({"list": [1, 2, 3], "name": "Pia"})"); };
    const Json list = document()["list"];
    int sum = 0;
    for (const Json& element : list.items())
        sum += element.asInt();
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(document()["name"].asString(), "Pia");
    EXPECT_TRUE(document()["missing"].isMissing());
    EXPECT_EQ(document()["list"][2].asInt(), 3);
}

TEST(Json, ReadsAnyKindLeniently)
{
    // Each row gives the expected asInt, asLong, asBool and text of "v". The readings differ by
    // kind: the number 0 reads as true, while the JSON value true reads as 0. The string " 2.9 "
    // gives 2 as an int but 0 as a long. A missing member has empty text where null has "null",
    // and 1e300 stops at the largest value of each integer type.
    const struct {
        const char* document;
        int integer;
        int64_t wide;
        bool flag;
        const char* text;
    } CASES[] = {
        {R"({})", 0, 0, false, ""},
        {R"({"v":null})", 0, 0, false, "null"},
        {R"({"v":0})", 0, 0, true, "0"},
        {R"({"v":-2.9})", -2, -2, true, "-2.9"},
        {R"({"v":" 2.9 "})", 2, 0, true, " 2.9 "},
        {R"({"v":"FALSE"})", 0, 0, false, "FALSE"},
        {R"({"v":"nan"})", 0, 0, true, "nan"},
        {R"({"v":""})", 0, 0, false, ""},
        {R"({"v":true})", 0, 0, true, "true"},
        {R"({"v":[1]})", 0, 0, false, ""},
        {R"({"v":1e300})", INT_MAX, INT64_MAX, true, "1e+300"},
    };
    for (const auto& expected : CASES) {
        SCOPED_TRACE(expected.document);
        const Json value = Json::Parse(expected.document)["v"];
        EXPECT_EQ(value.asInt(), expected.integer);
        EXPECT_EQ(value.asLong(), expected.wide);
        EXPECT_EQ(value.asBool(), expected.flag);
        EXPECT_EQ(value.text(), expected.text);
        // Going deeper into a scalar, an array by name or a missing value yields a missing value
        // and does not throw, so lookups can be chained without checks.
        EXPECT_TRUE(value["deeper"][3].isMissing());
    }
}

TEST(Json, RefusesDamagedAndDeepDocuments)
{
    // In turn: nothing at all, a cut document, text after the end, a number beyond the range of a
    // double, and 100,000 nested arrays, which would exhaust the stack of a parser that recursed
    // without a limit.
    for (const std::string& text : {std::string(), std::string(R"({"a":)"), std::string("[1] x"), std::string("1e999"),
             std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(Json::TryParse(text));
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
}

TEST(Json, WhateverIsWrittenReadsBack)
{
    // JSON has no form for NAN and INFINITY, so both are written as 0. The cut sequence and the
    // three bytes of the surrogate each become a single U+FFFD, which keeps the output valid
    // UTF-8.
    const Json json = Json::Array({NAN, INFINITY, "cut \xE2\x82", "\xED\xA0\x80"});
    EXPECT_EQ(Json::Parse(json.Dump()), Json::Array({0, 0, "cut \uFFFD", "\uFFFD"}));
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndLastValue)
{
    for (const size_t count : {3, 100}) {
        std::string text = "{";
        for (size_t i = 0; i < count; ++i)
            text += "\"k" + std::to_string(i) + "\":0,";
        // For a count of 3 the text is {"k0":0,"k1":0,"k2":0,"k1":7}: the size stays 3 and 7 lands
        // in place 1.
        const Json json = Json::Parse(text + R"("k1":7})");
        EXPECT_EQ(json.size(), count);
        EXPECT_EQ(json.members()[1].value, 7);
    }
}

// Large objects are indexed by name: the index must follow every change and every copy.
TEST(Json, ALargeObjectKeepsItsOrderThroughChangesAndCopies)
{
    constexpr int COUNT = 1000;
    Json json = Json::Object();
    for (int i = 0; i < COUNT; ++i)
        json.Set("k" + std::to_string(i), i);
    json.Set("k5", "five");
    EXPECT_TRUE(json.Remove("k3"));
    EXPECT_FALSE(json.Remove("k3"));
    json.Set("k3", 3);
    Json copy = json;
    copy.Remove("k0");
    copy.Set("k7", 70);
    // k3 now stands last, so each name from k4 on has moved down by one and place 997 holds k998.
    // The argument is the key of the very member that is being removed.
    json.Remove(json.members()[COUNT - 3].key);

    EXPECT_EQ(json.size(), COUNT - 1);
    EXPECT_EQ(json.members()[5].key, "k6");
    EXPECT_EQ(json.members().back().key, "k3");
    EXPECT_EQ(json["k4"], 4);
    EXPECT_EQ(json["k5"], "five");
    EXPECT_EQ(json["k7"], 7);
    EXPECT_FALSE(json.Has("k998"));
    EXPECT_EQ(json["k999"], 999);
    EXPECT_EQ(copy.members()[0].key, "k1");
    EXPECT_EQ(copy["k7"], 70);
    EXPECT_EQ(copy["k998"], 998);
    EXPECT_EQ(Json::Parse(json.Dump()).Dump(), json.Dump());
}

/// An object of `count` members "k0" to "k{count-1}", each holding its number: indexed when large.
Json Numbered(int count, int from = 0)
{
    // Names and numbers both start at `from`: Numbered(3, 500) holds k500 to k502.
    Json json = Json::Object();
    for (int i = from; i < from + count; ++i)
        json.Set("k" + std::to_string(i), i);
    return json;
}

/// Whether every member is found by its name, in its place, and no other name is found.
testing::AssertionResult FindsEachMember(const Json& json)
{
    for (size_t place = 0; place < json.size(); ++place) {
        const auto& [key, value] = json.members()[place];
        // Compares addresses, not values, so a lookup that ends at an equal value in another place
        // still fails.
        if (&json[key] != &value)
            return testing::AssertionFailure() << "'" << key << "' is not found in its place " << place;
    }
    if (json.Has("absent"))
        return testing::AssertionFailure() << "a name that is no member is found";
    return testing::AssertionSuccess();
}

// Whatever replaces an object's members, small or large, the names must lead to the members it now holds.
TEST(Json, NamesFindTheirMembersAfterEveryReplacement)
{
    Json small = Numbered(3);
    Json large = Numbered(100);
    Json other = Numbered(50, 1000);
    small = large;
    EXPECT_TRUE(FindsEachMember(small));
    large = Numbered(3, 500);
    EXPECT_TRUE(FindsEachMember(large));
    EXPECT_FALSE(large.Has("k50"));
    // From here `small` holds k1000 to k1049 and `other` the hundred names from k0. An index that
    // stayed behind in the swap would point into the wrong list.
    std::swap(small, other);
    EXPECT_TRUE(FindsEachMember(small));
    EXPECT_TRUE(FindsEachMember(other));
    EXPECT_EQ(small["k1010"], 1010);
    other = std::move(small);
    EXPECT_EQ(other["k1049"], 1049);
    other = other;
    EXPECT_TRUE(FindsEachMember(other));
    other.SetAll(Numbered(40));
    EXPECT_EQ(other.size(), 90);
    EXPECT_TRUE(FindsEachMember(other));
    // Takes members out of the middle until 10 of 90 are left, five from each end, so the object
    // shrinks from large to small. k1 is among those removed, and the Set below adds it anew.
    while (other.size() > 10)
        other.Remove(other.members()[other.size() / 2].key);
    other.Set("k1", "again");
    EXPECT_TRUE(FindsEachMember(other));

    Json nested = Json::Array({Numbered(60)});
    Json copy = nested;
    // Edits an object inside the copied array; the original must keep both its k0 and its k30.
    copy.Edit(0).Set("k0", "changed").Remove("k30");
    EXPECT_EQ(nested[0]["k0"], 0);
    EXPECT_TRUE(FindsEachMember(nested[0]));
    EXPECT_TRUE(FindsEachMember(copy[0]));
}

TEST(Json, NamesMatchByteForByte)
{
    for (const int count : {3, 100}) {
        Json json = Numbered(count);
        // Six names close to one another or to k0: empty, another case, a trailing space, and é
        // composed, decomposed and as a capital. Folding or normalising would merge some of them
        // and make the size less than count + 6.
        for (const char* key : {"", "K0", "k0 ", "\u00e9", "e\u0301", "\u00c9"})
            json.Set(key, key);
        EXPECT_TRUE(FindsEachMember(json));
        EXPECT_EQ(json.size(), count + 6);
        EXPECT_EQ(json[""], "");
        EXPECT_EQ(json["k0"], 0);
        EXPECT_EQ(Json::Parse(json.Dump()).Dump(), json.Dump());
    }
}

TEST(Json, MayBeAssignedItsOwnChild)
{
    Json json = Json::Parse(R"({"data":{"list":[1,2]}})");
    // The source of SetAll lives inside the object that grows, and the next line replaces the
    // object that owns its source. Only the outer "list" gets the 3, which shows that SetAll
    // copied it.
    json.SetAll(json["data"]).Edit("list").Add(3);
    json = json["list"];
    EXPECT_EQ(json.Dump(), "[1,2,3]");
}

} // namespace rummage
