/*
 * Supplies the fixed numbers of a run in two variants, each built on first use and shared by
 * reference for the rest of the program.
 */
#include "features/album/shuffle/CardsShuffleRules.h"

namespace rummage {
namespace {

// The ranges join without gaps from step 1 to 25, and their order gives the card type. Step 8 is
// type 2 here but type 3 in the generic ranges.
constexpr CardsShuffleRules::StepRange HOLIDAY_RANGES[] = {{1, 6}, {7, 12}, {13, 18}, {19, 25}};
constexpr CardsShuffleRules::StepRange GENERIC_RANGES[] = {{1, 3}, {4, 7}, {8, 12}, {13, 18}, {19, 25}};

} // namespace

const CardsShuffleRules& CardsShuffleRules::holiday()
{
    static const CardsShuffleRules rules{
        .rangeStepsTypes = HOLIDAY_RANGES,
        .stepsToPoisonWeight
        = {0, 40, 20, 22, 33, 22, 28, 33, 28, 33, 28, 28, 33, 33, 33, 33, 33, 25, 35, 40, 30, 40, 30, 30, 60},
        .coinsPricePerType = {0, 50, 50, 100, 100, 100, 200, 200, 200, 200, 200, 200, 300, 300, 300, 300, 300, 300, 400,
            400, 400, 400, 400, 400, 400},
        .prizeTableInfix = "",
    };
    return rules;
}

// Entry n - 1 serves step n: at step 7 a continue costs 100 here and 200 in a holiday event.
const CardsShuffleRules& CardsShuffleRules::generic()
{
    static const CardsShuffleRules rules{
        .rangeStepsTypes = GENERIC_RANGES,
        .stepsToPoisonWeight
        = {0, 10, 15, 18, 25, 33, 28, 33, 28, 33, 28, 28, 33, 33, 33, 33, 33, 33, 30, 40, 30, 40, 40, 30, 60},
        .coinsPricePerType = {0, 50, 50, 100, 100, 100, 100, 200, 200, 200, 200, 200, 300, 300, 300, 300, 300, 300, 400,
            400, 400, 400, 400, 400, 400},
        .prizeTableInfix = "Generic",
    };
    return rules;
}

} // namespace rummage
