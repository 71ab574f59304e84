#pragma once

#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace Brivo {

enum class AchievementDemo { Example, Count, Undefined };

struct AchievementState {
    std::string GetEnumName() const { return engine::EnumToString(static_cast<AchievementDemo>(myAchievement)); }
    void CopyFrom(const AchievementState& other) { *this = other; }
    void Fields(engine::Archive& field);

    int myAchievement = -1;
    bool unlocked = false;
    /// Known to be unlocked on the platform's service too.
    bool unlockedOnline = false;
};

/// The state of each achievement, followed by any that only a stored file knows.
class AchievementData {
public:
    AchievementData();

    int AchievementCountGet() const { return _achievementCount; }
    AchievementState& StateAt(int position) { return _achievementStatesDict[position]; }

    void ToJsonPrepare() { _serializedStatesArray = _achievementStatesDict; }
    /// Merges a record that was read from the file into this one.
    void ImportFrom(const AchievementData& otherClass);
    void Fields(engine::Archive& field) { field("_serializedStatesArray", _serializedStatesArray); }

private:
    int _achievementCount = engine::ToInt(AchievementDemo::Count);
    /// In the order added, and looked up by `GetEnumName`.
    std::vector<AchievementState> _achievementStatesDict;
    std::vector<AchievementState> _serializedStatesArray;
};

} // namespace Brivo
