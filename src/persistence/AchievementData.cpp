#include "persistence/AchievementData.h"

#include <algorithm>

namespace Brivo {

void AchievementState::Fields(engine::Archive& field) {
    field("myAchievement", myAchievement);
    field("unlocked", unlocked);
    field("unlockedOnline", unlockedOnline);
}

AchievementData::AchievementData() {
    for (int achievement = 0; achievement < AchievementCountGet(); ++achievement)
        _achievementStatesDict.push_back({achievement});
}

void AchievementData::ImportFrom(const AchievementData& otherClass) {
    for (const AchievementState& imported : otherClass._serializedStatesArray) {
        const auto known =
            std::ranges::find(_achievementStatesDict, imported.GetEnumName(), &AchievementState::GetEnumName);
        if (known != _achievementStatesDict.end())
            known->CopyFrom(imported);
        else
            _achievementStatesDict.push_back(imported);
    }
}

} // namespace Brivo
