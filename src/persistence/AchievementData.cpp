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
        states.push_back({achievement});
}

void AchievementData::ImportFrom(const AchievementData& otherClass) {
    for (const AchievementState& imported : otherClass._serializedStatesArray) {
        const auto known = std::ranges::find(states, imported.GetEnumName(), &AchievementState::GetEnumName);
        if (known != states.end())
            known->CopyFrom(imported);
        else
            states.push_back(imported);
    }
}

} // namespace Brivo
