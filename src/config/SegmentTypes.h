// The segments that a player falls in. They stand here, below the manager that computes them, because the profile
// stores them.
#pragma once

#include "engine/values/Enum.h"

namespace rummage {

/// How the player was acquired.
NAMED_ENUM(SourceSegment, UNKNOWN, CPI, CPE, CPB, NET, ROI, ORG, TOR, PAY, HYB, PBK);

/// The plain groups come from the first levels, the A groups from the dynamic model.
NAMED_ENUM(SkillSegment, UNKNOWN, GROUP_1, GROUP_2, GROUP_3, GROUP_4, GROUP_5, GROUP_6,
    GROUP_1_A, GROUP_2_A, GROUP_3_A, GROUP_4_A, GROUP_5_A, GROUP_6_A);

NAMED_ENUM(HabitSegment, UNKNOWN, HABIT_1, HABIT_2, HABIT_3, HABIT_4, HABIT_5);
NAMED_ENUM(EngagementSegment, UNKNOWN, NONE, LOW, MID, HIGH);
NAMED_ENUM(SpendSegment, UNKNOWN, DOLPHIN, MINNOW, WHALE);
NAMED_ENUM(VipSegment, UNKNOWN, NON_VIP, VIP, VIP_ENGAGEMENT, VIP_DEMOTE);
NAMED_ENUM(UserPredictionPayer, UNKNOWN = -1, NO, YES);

} // namespace rummage
