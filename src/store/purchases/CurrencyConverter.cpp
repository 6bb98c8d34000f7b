/*
 * Converts amounts between currencies through US dollars and turns amounts into whole minor units.
 * Convert multiplies by the source's dollar rate and divides by the target's; ToMinorUnits uses no
 * rates, only the two lists of decimal places. The tables hold lower-case codes and the input is
 * lowered before each search, so a new entry must be lower case to be found.
 */
#include "store/purchases/CurrencyConverter.h"

#include "engine/values/Checked.h"
#include "engine/values/Strings.h"

#include <algorithm>

namespace rummage::CurrencyConverter {
namespace {

struct Rate {
    std::string_view code;
    double dollars;
};

// clang-format off
constexpr Rate CURRENCY_CONVERSION_RATE[] = {
    {"aed", 0.272294}, {"afn", 0.01513}, {"all", 0.01208}, {"amd", 0.002626}, {"aoa", 0.001091}, {"ars", 0.000683},
    {"aud", 0.6695}, {"awg", 0.558659}, {"azn", 0.588235}, {"bam", 0.596542}, {"bbd", 0.5}, {"bdt", 0.008183},
    {"bhd", 2.6572727272727}, {"bif", 0.000338}, {"bnd", 0.7782}, {"bob", 0.1445}, {"brl", 0.18616136128577},
    {"bsd", 1}, {"bwp", 0.0724}, {"byn", 0.3412}, {"bzd", 0.5}, {"cad", 0.7206}, {"cdf", 0.000441},
    {"chf", 1.2538394385801}, {"clp", 0.001118}, {"cny", 0.1432}, {"cop", 0.000268}, {"crc", 0.002012},
    {"cup", 0.041667}, {"cve", 0.010581}, {"czk", 0.04812}, {"djf", 0.005627}, {"dkk", 0.15617}, {"dop", 0.01577},
    {"dzd", 0.007692}, {"egp", 0.02113}, {"ern", 0.066667}, {"etb", 0.00644}, {"eur", 1.1667334315977},
    {"fjd", 0.4391}, {"gbp", 1.3475740859394}, {"gel", 0.3712}, {"ghs", 0.0932}, {"gip", 1.3475740859394},
    {"gmd", 0.01353}, {"gnf", 0.000114}, {"gtq", 0.1304}, {"gyd", 0.00478}, {"hkd", 0.12832}, {"hnl", 0.03792},
    {"htg", 0.007637}, {"huf", 0.003026}, {"idr", 0.000059265003655688}, {"ils", 0.3165}, {"inr", 0.01108113151102},
    {"iqd", 0.000763}, {"isk", 0.007927}, {"jmd", 0.006317}, {"jod", 1.410437}, {"jpy", 0.0062964193048803},
    {"kes", 0.007752}, {"kgs", 0.011435}, {"khr", 0.000249}, {"kmf", 0.002372}, {"krw", 0.000682},
    {"kwd", 3.2613668061367}, {"kzt", 0.001959}, {"lbp", 0.00001117}, {"lkr", 0.003231}, {"lrd", 0.00558},
    {"lsl", 0.06085}, {"lyd", 0.1843}, {"mad", 0.1085}, {"mdl", 0.05905}, {"mga", 0.000217}, {"mkd", 0.01895},
    {"mmk", 0.000476}, {"mnt", 0.000281}, {"mop", 0.12458}, {"mru", 0.02513}, {"mur", 0.02147}, {"mvr", 0.06475},
    {"mwk", 0.000577}, {"mxn", 0.05591}, {"myr", 0.2463}, {"mzn", 0.01565}, {"nad", 0.06085}, {"ngn", 0.000702},
    {"nio", 0.02717}, {"nok", 0.09925}, {"npr", 0.006926}, {"nzd", 0.5752}, {"omr", 2.60078}, {"pab", 1},
    {"pen", 0.2974}, {"pgk", 0.2345}, {"php", 0.01686}, {"pkr", 0.003571}, {"pln", 0.2771}, {"pyg", 0.000149},
    {"qar", 0.274725}, {"ron", 0.2293}, {"rsd", 0.009946}, {"rub", 0.01268}, {"rwf", 0.000686}, {"sar", 0.266667},
    {"sbd", 0.1229}, {"scr", 0.0704}, {"sdg", 0.001663}, {"sek", 0.1088}, {"sgd", 0.7782}, {"sos", 0.00175},
    {"srd", 0.02618}, {"ssp", 0.000217}, {"stn", 0.047622}, {"svc", 0.114286}, {"szl", 0.06085}, {"thb", 0.03187},
    {"tjs", 0.1075}, {"tmt", 0.285714}, {"tnd", 0.3436}, {"top", 0.4174}, {"try", 0.02319}, {"ttd", 0.1472},
    {"twd", 0.03163}, {"tzs", 0.0004}, {"uah", 0.02318}, {"ugx", 0.000279}, {"usd", 1}, {"uyu", 0.02571},
    {"uzs", 0.0000827}, {"ves", 0.00303}, {"vnd", 0.000038060819081279}, {"vuv", 0.00825}, {"wst", 0.3608},
    {"xaf", 0.001779}, {"xcd", 0.37037}, {"xcg", 0.558659}, {"xof", 0.001779}, {"xpf", 0.009777}, {"yer", 0.004194},
    {"zar", 0.06085}, {"zmw", 0.0507},
};

// A currency in neither list counts as having two decimals, unknown codes included. ToMinorUnits
// looks here first, so a code must not stand in both lists.
constexpr std::string_view NO_DECIMALS[] = {
    "bif", "clp", "djf", "gnf", "isk", "jpy", "kmf", "krw", "pyg", "rwf", "ugx", "vnd", "vuv", "xaf", "xof", "xpf"};
constexpr std::string_view THREE_DECIMALS[] = {"bhd", "iqd", "jod", "kwd", "lyd", "omr", "tnd"};
// clang-format on

double RateOf(std::string_view code)
{
    const Rate* rate = std::ranges::find(CURRENCY_CONVERSION_RATE, ToLower(code), &Rate::code);
    // An unknown code gives 0, which no listed currency has as its rate.
    return rate == std::end(CURRENCY_CONVERSION_RATE) ? 0 : rate->dollars;
}

} // namespace

Decimal Convert(Decimal amount, std::string_view from, std::string_view to)
{
    // 10 eur to gbp is 10 * 1.16673 / 1.34757, about 8.66. An unknown source makes the product 0.
    // An unknown target makes the divisor 0, where a plain division would give infinity or NaN, so
    // keep the call to Divide.
    return Decimal::FromDouble(Divide(amount.ToDouble() * RateOf(from), RateOf(to.empty() ? "usd" : to)));
}

int64_t ToMinorUnits(Decimal amount, std::string_view currency)
{
    const std::string code = ToLower(currency);
    // With these factors 4.99 usd gives 499, 500 jpy gives 500 and 1.25 kwd gives 1250.
    const int units = std::ranges::count(NO_DECIMALS, code) ? 1 : std::ranges::count(THREE_DECIMALS, code) ? 1000 : 100;
    // Rounded because a product of doubles can fall just short of the whole number: 0.29 * 100
    // comes out as 28.999999999999996, which cutting off would turn into 28.
    return RoundToLong(amount.ToDouble() * units);
}

} // namespace rummage::CurrencyConverter
