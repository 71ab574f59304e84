#pragma once

#include "persistence/GameData.h"

#include <gmock/gmock.h>

/// A new run without a room around it, so no charm is in play.
class RecordTest : public testing::Test, public Object {
protected:
    RecordTest() {
        Log::printing = false;
        Log::onMessage.Add(this, [this](Log::Severity, std::string_view text) { logged.emplace_back(text); });
    }

    GameplayData& run = GameData::inst.emplace(0).gameplayData;
    std::vector<std::string> logged;
};
