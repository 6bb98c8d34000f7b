// The tables of a cards shuffle run, once for holiday events and once for generic ones.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace rummage {

struct CardsShuffleRules {
    static constexpr int MAX_STEPS = 25;

    struct StepRange {
        int first; ///< Inclusive.
        int last;  ///< Inclusive.
    };

    /// The card type of a step is the position, from 1, of the range that holds it.
    std::span<const StepRange> rangeStepsTypes;
    /// The chance, in percent, that the pick at step n (entry n - 1) is the poison.
    std::array<int, MAX_STEPS> stepsToPoisonWeight;
    /// Coins for the continue after a poison at step n (entry n - 1).
    std::array<int, MAX_STEPS> coinsPricePerType;
    /// "" or "Generic", in the ids of the prize tables.
    std::string_view prizeTableInfix;

    int maxCardTypes() const { return static_cast<int>(rangeStepsTypes.size()); }

    /// 1 for a step that no range holds.
    int CardTypeByStep(int step) const
    {
        for (int type = 1; const StepRange& range : rangeStepsTypes) {
            if (range.first <= step && step <= range.last)
                return type;
            ++type;
        }
        return 1;
    }

    /// The continue price at `step`; the ends of the table stand for the steps beyond them.
    int PriceAt(int step) const { return coinsPricePerType[std::clamp(step - 1, 0, MAX_STEPS - 1)]; }

    /// "cardsShufflePrizeType{type}" or "cardsShuffleGenericPrizeType{type}".
    std::string PrizeTable(int type) const
    {
        return "cardsShuffle" + std::string(prizeTableInfix) + "PrizeType" + std::to_string(type);
    }

    static const CardsShuffleRules& holiday();
    static const CardsShuffleRules& generic();
};

} // namespace rummage
