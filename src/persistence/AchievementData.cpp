#include "persistence/AchievementData.h"

#include <string>
#include <unordered_map>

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
    // Found by name in a table, since a file may hold any number of achievements that this build does not know.
    std::unordered_map<std::string, size_t> places;
    for (size_t place = 0; place < _achievementStatesDict.size(); ++place)
        places.try_emplace(_achievementStatesDict[place].GetEnumName(), place);
    for (const AchievementState& imported : otherClass._serializedStatesArray) {
        const auto [known, added] = places.try_emplace(imported.GetEnumName(), _achievementStatesDict.size());
        if (added)
            _achievementStatesDict.push_back(imported);
        else
            _achievementStatesDict[known->second].CopyFrom(imported);
    }
}

} // namespace Brivo
