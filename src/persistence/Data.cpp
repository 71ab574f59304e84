#include "persistence/Data.h"

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "framework/BuildSettings.h"
#include "framework/PlatformMaster.h"
#include "input/Controls.h"
#include "persistence/GameData.h"
#include "persistence/PlatformAPI.h"
#include "persistence/PlatformDataMaster.h"
#include "run/GameplayMaster.h"

#include <functional>

namespace Brivo {
namespace {

using Storage = PlatformDataMaster;

/// What `read` makes of the text loaded from the file at `path`. Whatever ends it without a record, the file is set
/// aside, so that no save writes over what could not be read.
template <class R>
std::optional<R> ReadStored(const std::string& path, const std::function<std::optional<R>()>& read) {
    try {
        if (std::optional<R> record = read())
            return record;
        Storage::SetAside(path, Storage::WhyNothingWasLoaded(path));
    } catch (const JsonError& error) {
        Storage::SetAside(path, fmt::format("it is damaged: {}", error.what()));
    } catch (const std::exception& error) {
        Storage::SetAside(path, fmt::format("it could not be read: {}", error.what()));
    }
    return std::nullopt;
}

/// The record in the text loaded from `path`. Where the text goes on after its end, a copy of the file is kept all the
/// same, since the next save would write over what follows.
template <Record R>
std::optional<R> FromStored(std::string_view text, R blank, const std::string& path) {
    size_t unread = 0;
    std::optional<R> read = Storage::FromJson(text, std::move(blank), Storage::ShownPath(path), &unread);
    if (read && unread > 0)
        Storage::KeepCopy(path, "it goes on after its end");
    return read;
}

/// The record in the text loaded from `path`; a file that gives none is set aside.
template <Record R>
std::optional<R> ReadStored(std::string_view text, const std::string& path, R blank = R()) {
    return ReadStored<R>(path, [&] { return FromStored(text, std::move(blank), path); });
}

Data::OnVersionChange EventWith(Data::OnVersionChange::Function handler) {
    Data::OnVersionChange event;
    event.Add(handler);
    return event;
}

void RaiseIfChanged(const Data::OnVersionChange& event, int stored, int current) {
    if (stored != current)
        event.Raise(stored, current);
}

bool TakeSettingsMismatch() {
    if (VersionData::inst.settingsVersion == VersionData::settingsVersion_LoadedBackup ||
        VersionData::settingsVersionFixed)
        return false;
    VersionData::settingsVersionFixed = VersionData::controlsVersionFixed = true;
    Log::Warning("Settings: Version mismatch. Loading default settings. This also resetted the controls.");
    return true;
}

bool TakeControlsMismatch() {
    if (VersionData::inst.controlsVersion == VersionData::controlsVersion_LoadedBackup ||
        VersionData::controlsVersionFixed)
        return false;
    VersionData::controlsVersionFixed = true;
    Log::Warning("Controls: Version mismatch. Loading default controls.");
    return true;
}

/// What a save of the run may write: what a load reads, less room for the names of the charms in play, which the run
/// in the room gives and a load does not know yet. The save and the load's look at the next save measure by this one
/// bound, so that no run is saved that the next start would refuse.
ReadLimits WhatASaveMayWrite() {
    constexpr size_t kNamesInPlay = 4096;
    ReadLimits limits = Storage::LoadLimits();
    limits.mostBytes -= kNamesInPlay;
    limits.mostStringBytes -= kNamesInPlay;
    return limits;
}

/// Throws JsonError where the next save of the run would write a text that a load refuses, as a compact text of a
/// huge fortune would be once it is indented. Measured, as the save would write the run, without writing it.
void RefuseWhatASaveCouldNotLoadAgain(const GameData& slot) {
    GameData written = slot;
    written.gameplayData.Save_Prepare();
    // The unlocked charms are written by their names, where the file may have held their numbers.
    written.UnlockedPowerupsString_Prepare();
    RefuseBeyond(RecordWrittenSize(written), WhatASaveMayWrite());
}

/// The one member of a stored run that tells which build saved it last.
struct SavedBy {
    void Fields(engine::Archive& field) { field("lastGameVersionThatSavedMe", lastGameVersionThatSavedMe); }

    std::string lastGameVersionThatSavedMe;
};

/// Whether the run stored at `path` was saved by this very build, which has then started on this folder before and
/// wrote the run in its own layout. No file of an older build says so.
bool SavedByThisBuild(const std::string& path) {
    const Files::ReadResult read = Files::Read(path, Storage::MOST_BYTES_LOADED);
    if (!read)
        return false;
    try {
        SavedBy savedBy;
        RecordFromJson(read.bytes, savedBy, Storage::LoadLimits());
        return savedBy.lastGameVersionThatSavedMe == Application::Version();
    } catch (const std::exception&) {
        return false;
    }
}

void CheckControlMaps(const std::string& json) {
    try {
        Controls::CheckMapsJson(json);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("its controlMapsJson is no control maps: {}", error.what()));
    }
}

/// A slot that nothing was read for holds a new run, whose coins earned already count the starting coins. The load
/// repairs cannot tell it from a stored run that lacks the amount, which does read as none.
void PrepareLoadedGame(GameData& slot, bool readFromStorage) {
    const BigInt newRunCoinsEarned = slot.gameplayData.stats_CoinsEarned;
    slot.Loading_Prepare();
    if (!readFromStorage)
        slot.gameplayData.stats_CoinsEarned = newRunCoinsEarned;
}

} // namespace

Data::OnVersionChange Data::OnDataVersionChage_Settings = EventWith(OnSettingsVersionChange);
Data::OnVersionChange Data::OnDataVersionChange_Controls;
Data::OnVersionChange Data::OnDataVersionChange_Game = EventWith(OnGameVersionChange);

GameData* Data::game() {
    return GameData::inst ? &*GameData::inst : nullptr;
}

int Data::GameDataIndex() {
    return game() ? game()->myGameDataIndex : -1;
}

void Data::EnsureGame() {
    if (!game())
        PrepareLoadedGame(GameData::inst.emplace(0), false);
}

Task<bool> Data::SaveGame(GameSavingReason reasonForSaving, int gameDataIndex) {
    using Reason = GameSavingReason;
    if (reasonForSaving == Reason::_count || reasonForSaving == Reason::_undefined) {
        Storage::ReportError("Data.SaveGame(): provide a valid game-saving reason!");
        co_return false;
    }
    if (GameplayMaster::DeathCountdownHasStarted() && reasonForSaving != Reason::death)
        co_return false;
    if (gameDataIndex < 0)
        gameDataIndex = GameDataIndex();
    if (gameDataIndex < 0) {
        Log::Warning("Data.SaveGame(): Data index to save is below 0. Saving game data index: 0");
        gameDataIndex = 0;
    }
    if (!game()) {
        Storage::ReportError("Data.SaveGame(): There is no GameData instance to save!");
        co_return false;
    }

    const bool runIsOver = reasonForSaving == Reason::death || reasonForSaving == Reason::endingWithoutDeath;
    game()->Saving_Prepare(!runIsOver);
    // A save that the next start would refuse would cost the run; the last one that a load reads is kept instead.
    try {
        RefuseBeyond(RecordWrittenSize(*game()), WhatASaveMayWrite());
    } catch (const JsonError& error) {
        Storage::ReportError(fmt::format(
            "The run is not saved, since a load could not read it again: {}. The last save is kept.", error.what()));
        co_return false;
    }
    co_return co_await Storage::SaveGameData(Storage::ToJson(*game()), gameDataIndex);
}

Task<bool> Data::LoadGame(int gameDataIndex, bool forceLoadSameFile) {
    const bool isReload = gameDataIndex == GameDataIndex();
    if (isReload && !forceLoadSameFile)
        co_return false;

    const std::string text = co_await Storage::LoadGameData(gameDataIndex);
    // Preparing is part of reading, so that a run that cannot be prepared is kept aside as one that cannot be read.
    const std::string path = Storage::PathGet_GameDataFile(gameDataIndex);
    std::optional<GameData> stored = ReadStored<GameData>(path, [&]() -> std::optional<GameData> {
        std::optional<GameData> slot = FromStored(text, GameData(gameDataIndex), path);
        if (slot) {
            PrepareLoadedGame(*slot, true);
            RefuseWhatASaveCouldNotLoadAgain(*slot);
        }
        return slot;
    });
    const bool readFromStorage = stored.has_value();
    if (const std::string why = Storage::WhyNoSaveReplaces(path); !readFromStorage && !why.empty())
        savesOff.push_back({"INTRO_POPUP_SAVES_OFF_GAME_DESCR", why});
    if (!stored)
        PrepareLoadedGame(stored.emplace(gameDataIndex), false);
    GameData::inst = std::move(stored);
    if (!isReload && game()->dataOpenedTimes < std::numeric_limits<int>::max())
        ++game()->dataOpenedTimes;
    co_return readFromStorage;
}

Task<bool> Data::DeleteGameData(int gameDataIndex) {
    const bool deleted = co_await Storage::DeleteGameData(gameDataIndex);
    if (deleted)
        GameData::inst = GameData(gameDataIndex);
    co_return deleted;
}

Task<bool> Data::SaveSettings() {
    settings()._PrepareForSaving();
    co_return co_await Storage::SaveSettingsData(Storage::ToJson(settings()));
}

Task<bool> Data::SaveSettingsAndApply(bool applyResolution) {
    const bool saved = co_await SaveSettings();
    if (saved)
        settings().Apply(applyResolution, false);
    co_return saved;
}

Task<bool> Data::LoadSettingsAndApply() {
    const bool settingsOutdated = TakeSettingsMismatch();
    const bool controlsOutdated = TakeControlsMismatch();

    std::optional<SettingsData> stored;
    if (!settingsOutdated) {
        const std::string text = co_await Storage::LoadSettingsData();
        const std::string path = Storage::PathGet_SettingsFile();
        stored = ReadStored<SettingsData>(path, [&] {
            std::optional<SettingsData> read = FromStored(text, SettingsData(), path);
            // The player's bindings are kept with the file, rather than given up for the defaults at the next save.
            if (read && !controlsOutdated && !read->controlMapsJson.empty())
                CheckControlMaps(read->controlMapsJson);
            return read;
        });
        if (const std::string why = Storage::WhyNoSaveReplaces(path); !stored && !why.empty())
            savesOff.push_back({"INTRO_POPUP_SAVES_OFF_SETTINGS_DESCR", why});
    }
    settings() = stored.value_or(SettingsData());
    if (controlsOutdated)
        settings().controlMapsJson.clear();
    settings().Apply(true, true);

    if (settingsOutdated || controlsOutdated) {
        Controls::MapsRestoreDefault_AllPlayers(true, true, true);
        StartTask(SaveSettings());
    }
    co_return stored.has_value();
}

Task<bool> Data::DeleteSettingsAndReset() {
    co_await Storage::DeleteSettingsData();
    settings() = SettingsData();
    Controls::MapsRestoreDefault_AllPlayers(true, true, true);
    co_return co_await SaveSettingsAndApply(true);
}

Task<bool> Data::SaveAchievements() {
    PlatformAPI::_achievementData.ToJsonPrepare();
    const std::string text = Storage::ToJson(PlatformAPI::_achievementData);
    co_return co_await Storage::SaveAchievementsData(Storage::Encrypt(text, BuildSettings::achievementsPassword));
}

Task<bool> Data::LoadAchievements() {
    const std::string text = co_await Storage::LoadAchievementsData();
    const auto stored = ReadStored<PlatformAPI::AchievementData>(Storage::PathGet_AchievementsFile(), [&] {
        return FromStored<PlatformAPI::AchievementData>(
            text.empty() ? "" : Storage::Decrypt(text, BuildSettings::achievementsPassword), {},
            Storage::PathGet_AchievementsFile());
    });
    if (stored)
        PlatformAPI::_achievementData.ImportFrom(*stored);
    else if (const std::string why = Storage::WhyNoSaveReplaces(Storage::PathGet_AchievementsFile()); !why.empty())
        savesOff.push_back({"INTRO_POPUP_SAVES_OFF_ACHIEVEMENTS_DESCR", why});
    co_return stored.has_value();
}

Task<bool> Data::_VersionsLoadAndSave() {
    const std::string text = co_await Storage::LoadVersionData();
    if (const auto stored = ReadStored<VersionData>(text, Storage::PathGet_VersionFile())) {
        VersionData::settingsVersion_LoadedBackup = stored->settingsVersion;
        VersionData::controlsVersion_LoadedBackup = stored->controlsVersion;
        VersionData::gameVersion_LoadedBackup = stored->gameVersion;
    }
    VersionData& current = versionData();
    // A run that this build saved is in its layout, whatever the stored versions say, as where they could not be
    // stored at an earlier start.
    const bool startedHereBefore =
        PlatformMaster::PlatformIsComputer() && SavedByThisBuild(Storage::PathGet_GameDataFile(0));
    // An old build's run goes aside before the current versions are stored: a start cut short between the two then
    // finds it moved, never under the run's name beside versions that call it current.
    if (!startedHereBefore)
        RaiseIfChanged(OnDataVersionChange_Game, VersionData::gameVersion_LoadedBackup, current.gameVersion);
    const bool saved = co_await Storage::SaveVersionData(Storage::ToJson(current));
    // This build reset an older build's settings and controls at its first start here. The stored versions may be older
    // still, where they could not be stored since: they would then reset what this build has kept, once they can be.
    if (startedHereBefore) {
        VersionData::settingsVersionFixed = VersionData::controlsVersionFixed = true;
    } else {
        RaiseIfChanged(OnDataVersionChage_Settings, VersionData::settingsVersion_LoadedBackup, current.settingsVersion);
        RaiseIfChanged(OnDataVersionChange_Controls, VersionData::controlsVersion_LoadedBackup,
                       current.controlsVersion);
    }
    co_return saved;
}

void Data::OnSettingsVersionChange(int oldVersionNumber, int newVersionNumber) {
    if (oldVersionNumber != newVersionNumber)
        settingsResetFlag = true;
}

void Data::OnGameVersionChange(int oldVersionNumber, int newVersionNumber) {
    if (oldVersionNumber == 0 && newVersionNumber == 1)
        OnGameVersionChange_FirstPublisherBuildToSecond();
}

void Data::OnGameVersionChange_FirstPublisherBuildToSecond() {
    if (!PlatformMaster::PlatformIsComputer()) {
        Storage::ReportError(
            "OnGameVersionChange_FirstPublisherBuildToSecond(): This function is only meant to be called on the computer platform!");
        return;
    }
    const std::string file = Storage::PathGet_GameDataFile(0);
    const auto oldRun = [](int copy) {
        const std::string appendix = "_OLD_0.1.0";
        return Storage::PathGet_GameDataFile(0, copy == 1 ? appendix : fmt::format("{}_{}", appendix, copy));
    };
    if (!Files::Exists(file)) {
        // A start cut short after moving the old build's run, before it stored the versions, may not have told of it.
        if (Files::Exists(oldRun(1)))
            publisherBuildFlag_FromFirstToSecond = true;
        return;
    }

    const std::string target = Files::FreeName(oldRun);
    if (Files::Move(file, target))
        publisherBuildFlag_FromFirstToSecond = true;
    else
        Storage::ReportError("The old game file could not be moved to: " + Storage::ShownPath(target));
}

} // namespace Brivo
