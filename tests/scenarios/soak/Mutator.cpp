/*
 * Copies a JSON tree while replacing, dropping or repeating parts of it by chance. Document
 * recurses and hands a struck node to Value, which draws its substitute from Number, Text, Bytes
 * or a short list of odd shapes; Bytes may in turn splice in a Text. Every draw comes from the
 * caller's Random, so the same seed repeats the same damage only while the order of the calls
 * stays the same.
 */
#include "tests/scenarios/soak/Mutator.h"

namespace rummage {
namespace {

// 0 and -1 stand twice on purpose of weight: each is drawn two times in 16, the others once.
constexpr int64_t INTEGERS[]
    = {0, 0, 1, -1, -1, 2, 3, 7, 100, -1000, 100'000, INT32_MAX, INT32_MAX - 1, INT32_MIN, INT64_MAX, INT64_MIN};
constexpr double REALS[] = {0.5, -0.5, 1e-30, 1e30, -1e30, 1e308};
constexpr const char* TEXTS[] = {"", " ", "null", "-1", "NaN", "1e999", "{0}{9}{", "%s%n%", "../../x", "' OR 1=1 --",
    "<b><color=", "\xff\xfe\xc3", "ñ日本😀", "[]", "{}", "00010101000000", "99991231235959", "20261215120000",
    "20261301256161", "99999999999999999999999999999"};

} // namespace

Json Mutator::Document(const Json& document, int rarity)
{
    if (!document.isObject() && !document.isArray())
        return m_random.Next(rarity) == 0 ? Value(document) : document;

    // Damage to a whole branch hides the damage within it, so it is rarer.
    const auto strikes = [&] { return m_random.Next(6 * rarity) == 0; };
    Json result = document.isObject() ? Json::Object() : Json::Array();
    for (const auto& [key, member] : document.members()) {
        // Each strikes() draws anew. With rarity 5, a member is dropped once in 30, else replaced
        // whole once in 30, else entered.
        if (!strikes())
            result.Set(key, strikes() ? Value(member) : Document(member, rarity));
    }
    for (const Json& item : document.items()) {
        // A struck item gets 0 or 20 copies, each damaged separately.
        for (int copies = strikes() ? m_random.Next(2) * 20 : 1; copies > 0; --copies)
            result.Add(strikes() ? Value(item) : Document(item, rarity));
    }
    return result;
}

Json Mutator::Value(const Json& value)
{
    // Null, arrays and objects match no branch below, so they always draw from `others`.
    const bool keepsKind = m_random.Next(5) > 0;
    if (keepsKind && value.isBool())
        return !value.asBool();
    if (keepsKind && value.isNumber())
        return Number();
    if (keepsKind && value.isString())
        return m_random.Next(4) == 0 ? Bytes(value.asString()) : Text();
    const Json others[] = {Json(), true, Number(), Text(), Json::Array(), Json::Object(), Json::Array({value, Json()})};
    return AnyOf(others);
}

std::string Mutator::Bytes(std::string bytes)
{
    // A cut at position 0 empties the text and ends the loop, since no position is left to draw.
    for (int changes = m_random.Range(1, 5); changes > 0 && !bytes.empty(); --changes) {
        const int at = m_random.Next(static_cast<int>(bytes.size()));
        const int roll = m_random.Next(10);
        if (roll < 6)
            bytes[at] = static_cast<char>(m_random.Next(256));
        else if (roll < 8)
            bytes.insert(at, Text());
        else if (roll < 9)
            bytes.insert(at, bytes.substr(at, m_random.Next(64)));
        else
            bytes.resize(at);
    }
    return bytes;
}

Json Mutator::Number()
{
    return m_random.Next(5) == 0 ? Json(AnyOf(REALS)) : Json(AnyOf(INTEGERS));
}

std::string Mutator::Text()
{
    return m_random.Next(20) == 0 ? std::string(5000, 'W') : AnyOf(TEXTS);
}

} // namespace rummage
