// How far the run has come with the phone and with the reward box.

#include "charms/PowerupScript.h"
#include "room/RewardBoxScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"

void GameplayData::PhoneRerollCostReset(bool considerDeadline) {
    // Debt index 5 gives a cost of 5, and index 0 is raised to 1.
    WriteAtLeast(&R::_phoneRerollCost, considerDeadline ? DebtIndexGet().ToInt64() : 1, 1);
}

int GameplayData::PhonePickMultiplierGet(bool considerPowerups) {
    if (!Instance())
        return 1;
    return Sum(&R::_phonePickMultiplier, considerPowerups ? PowerupScript::Megaphone_PickMultiplierBonusGet(true) : 0);
}

bool GameplayData::NineNineNine_IsTime() {
    return Read(&R::_phone_SpecialCalls_Counter) >= 4 && Read(&R::_phone_EvilCallsPicked_Counter) <= 0;
}

// Lifts the ignored counter to at least the number of special calls, then lets the other getter
// wipe it if an evil call was ever picked. Five special calls and none picked store 5 and return
// 3; one picked returns 0.
int GameplayData::Phone_Ignored666CallsLevel_DefineAndReturn() {
    WriteAtLeast(&R::_phone_EvilCallsIgnored_Counter, Read(&R::_phone_EvilCallsIgnored_Counter),
                 Read(&R::_phone_SpecialCalls_Counter));
    return std::clamp(Phone_Ignored666CallsLevel_JustGet(), 0, 3);
}

// Not a pure read: it also resets the stored counter once an evil call has been picked.
int GameplayData::Phone_Ignored666CallsLevel_JustGet() {
    if (Read(&R::_phone_EvilCallsPicked_Counter) > 0)
        Write(&R::_phone_EvilCallsIgnored_Counter, 0);
    return Read(&R::_phone_EvilCallsIgnored_Counter);
}

bool GameplayData::WinConditionAlreadyAchieved() {
    return Instance() && (DebtIndexGet() > GetRewardBoxDebtIndex() || RewardBoxScript::IsOpened());
}

bool GameplayData::IsInVictoryDeathCondition() {
    // The box must be open and its prize gone; an open box that still holds the prize doesn't
    // count.
    return !GameplayMaster::GameIsResetting() && RewardBoxIsOpened() && !RewardBoxHasPrize();
}

bool GameplayData::CanGetSkeletonKey() {
    return Instance() && PowerupScript::list_EquippedSkeleton.size() >= kSkeletonSlots;
}
