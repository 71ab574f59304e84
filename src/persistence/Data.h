#pragma once

#include "framework/Prelude.h"
#include "persistence/SettingsData.h"
#include "persistence/VersionData.h"

#include <vector>

namespace Brivo {

class GameData;

/// Everything the game keeps between launches. Await an operation, or launch it and go on:
/// `StartTask(Data::SaveGame(reason))`. A save takes its text at once, so later changes do not reach it.
/// A file that cannot be read or parsed is renamed aside and reported, and a default record takes its place.
class Data {
public:
    using GameData = Brivo::GameData;
    using SettingsData = Brivo::SettingsData;
    using VersionData = Brivo::VersionData;
    /// Takes the stored version number and the current one.
    using OnVersionChange = Event<int, int>;

    enum class GameSavingReason {
        _undefined = -1,
        debug,
        newGame,
        introFinished,
        mainMenuOpened_NotDuringSlotMachine,
        death,
        endingWithoutDeath,
        beginOfPlayingAtTheSlotMachine,
        endOfRound_AfterInterestsAndTicketsCutscene,
        endOfDeadline_AfterCutscene,
        rewardBox_Opened,
        rewardBox_PickedUpReward,
        powerupUnlock,
        phoneSaveTime,
        _count
    };

    // A load or reset replaces a record's contents, never its address.
    static SettingsData& settings() { return SettingsData::inst; }
    static VersionData& versionData() { return VersionData::inst; }
    /// Null only before start-up has finished. Its members are in persistence/GameData.h.
    static GameData* game();
    /// -1 without a game record.
    static int GameDataIndex();
    /// Starts a fresh record if no load has made one.
    static void EnsureGame();

    /// An index of -1 means the current slot. Refused during the death countdown, except for the death itself.
    static Task<bool> SaveGame(GameSavingReason reasonForSaving, int gameDataIndex = -1);
    static Task<bool> DeleteGameData(int gameDataIndex);
    static Task<bool> SaveSettings();
    static Task<bool> SaveSettingsAndApply(bool applyResolution);
    static Task<bool> DeleteSettingsAndReset();
    static Task<bool> SaveAchievements();

    // A load answers whether the record came from storage.
    static Task<bool> LoadGame(int gameDataIndex, bool forceLoadSameFile);
    static Task<bool> LoadSettingsAndApply();
    static Task<bool> LoadAchievements();

    /// Reads the stored version numbers, writes the current ones, and raises the events of those that changed.
    static Task<bool> _VersionsLoadAndSave();

    static OnVersionChange OnDataVersionChage_Settings, OnDataVersionChange_Controls, OnDataVersionChange_Game;

    // The intro explains these to the player.
    static inline bool settingsResetFlag = false;
    static inline bool publisherBuildFlag_FromFirstToSecond = false;
    /// What the intro tells the player of files that this game does not save, as where the stored one could not be
    /// read though it may be whole: the key of the text, and the system's reason for its [REASON]; none while saves go
    /// on.
    struct SavesOff {
        std::string textKey;
        std::string reason;
    };
    static inline std::vector<SavesOff> savesOff;

private:
    static void OnSettingsVersionChange(int oldVersionNumber, int newVersionNumber);
    static void OnGameVersionChange(int oldVersionNumber, int newVersionNumber);
    static void OnGameVersionChange_FirstPublisherBuildToSecond();
};

} // namespace Brivo
