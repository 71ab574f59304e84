/*
 * Opens the way out when the reward box's prize is a door key that the player holds, and shows the
 * passage only during the ending that this sets off.
 */
#include "room/DoorScript.h"

#include "framework/Sound.h"
#include "room/RewardBoxScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"

bool DoorScript::IsInConditionToUnlock() {
    return RewardBoxScript::GetRewardKind() == RewardBoxScript::RewardKind::DoorKey &&
           RewardBoxScript::PlayerHoldsPrize();
}

bool DoorScript::OpenTry() {
    if (!IsInConditionToUnlock())
        return false;
    // Past the check above, the key is spent and the ending starts in the same call.
    GameplayData::PrizeWasUsedSet();
    GameplayMaster::FCall_EndingWithoutDeathSet();
    Sound::Play("SoundDoorOpen");
    return true;
}

void DoorScript::LateUpdate() {
    passage->SetActive(GameplayMaster::GetGamePhase() == GamePhase::endingWithoutDeath);
}
