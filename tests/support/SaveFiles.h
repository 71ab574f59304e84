#pragma once

#include "framework/Prelude.h"
#include "persistence/Data.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

/// Where the game keeps each of its files, below its data folder.
constexpr const char* kVersionFile = "/SaveData/_VD/VersionDataDemo.json";
constexpr const char* kSettingsFile = "/SaveData/SettingsData/SettingsDataDemo.json";
constexpr const char* kGameFile = "/SaveData/GameData/GameDataDemo.json";
constexpr const char* kAchievementsFile = "/SaveData/GameData/_TD/ADD.json";

template <class T>
Routine KeepResult(Task<T> task, std::optional<T>* result) {
    *result = co_await task;
}

/// The result of a storage operation that is done within its call, as every one is while its queue is empty.
template <class T>
T Now(Task<T> task) {
    std::optional<T> result;
    StartTask(KeepResult(std::move(task), &result));
    return result.value();
}

/// Saves the run as the game does; true where it was saved.
inline bool SaveTheGame() {
    return Now(Data::SaveGame(Data::GameSavingReason::debug));
}

/// What the file at the path holds, following links; empty where it cannot be read.
inline std::string BytesAt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A compact save of a fortune of that many bytes.
inline std::string AFortuneOf(size_t bytes) {
    std::string text = R"({"gameplayDataHasSession":true,"gameplayData":{"coins_ByteArray":[)";
    for (size_t i = 0; i + 1 < bytes; ++i)
        text += "90,";
    return text + "63]}}";
}
