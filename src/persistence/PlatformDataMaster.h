#pragma once

#include "engine/core/Record.h"
#include "engine/core/StringUtil.h"
#include "framework/Prelude.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Brivo {

/// The storage under Data: where each record lives, its queued reading and writing, and the text forms it is kept in.
class PlatformDataMaster : public Component {
public:
    static inline Ref<PlatformDataMaster> instance;

    static constexpr const char* GAME_DATA_FILE_EXTENSION = ".json";
    /// What a load answers when nothing is stored or it cannot be read.
    static constexpr const char* LOAD_FAILED_DATA_VALUE = "";
    /// A larger file is no save of this game, and is not read: reading it whole could take all the memory there is.
    /// A run with a fortune of a million digits saves in about 6.7 MB, a tenth of this.
    static constexpr std::size_t MOST_BYTES_LOADED = 64 * 1024 * 1024;

    // The doubled slashes are part of the keys under which the key-value back-end stores.
    static std::string ExecutablePath();
    static std::string Mount() { return ExecutablePath(); }
    static std::string CommonPath() { return Mount() + "/SaveData/"; }
    static std::string VersionFolderPath() { return CommonPath() + "/_VD/"; }
    static std::string SettingsFolderPath() { return CommonPath() + "/SettingsData/"; }
    static std::string GameFolderPath() { return CommonPath() + "/GameData/"; }
    static std::string AchievementsFolderPath() { return GameFolderPath() + "/_TD/"; }
    static std::string PathGet_VersionFile() { return VersionFolderPath() + "VersionDataDemo.json"; }
    static std::string PathGet_SettingsFile() { return SettingsFolderPath() + "SettingsDataDemo.json"; }
    static std::string PathGet_AchievementsFile() { return AchievementsFolderPath() + "ADD.json"; }
    /// Every slot is the same file.
    static std::string PathGet_GameDataFile(int /*gameDataIndex*/, const std::string& extraAppendix = "") {
        return GameFolderPath() + "GameDataDemo" + extraAppendix + GAME_DATA_FILE_EXTENSION;
    }

    // Operations of one kind run one at a time, in the order asked. With files, each is done within its call.
    static Task<bool> Save(std::string path, std::string data);
    /// Empty when nothing is stored or it cannot be read.
    static Task<std::string> Load(std::string path);
    static Task<bool> Delete(std::string path);

    static Task<bool> SaveVersionData(std::string data) { return Save(PathGet_VersionFile(), std::move(data)); }
    static Task<std::string> LoadVersionData() { return Load(PathGet_VersionFile()); }
    static Task<bool> DeleteVersionData() { return Delete(PathGet_VersionFile()); }
    static Task<bool> SaveSettingsData(std::string data) { return Save(PathGet_SettingsFile(), std::move(data)); }
    static Task<std::string> LoadSettingsData() { return Load(PathGet_SettingsFile()); }
    static Task<bool> DeleteSettingsData() { return Delete(PathGet_SettingsFile()); }
    static Task<bool> SaveAchievementsData(std::string data) {
        return Save(PathGet_AchievementsFile(), std::move(data));
    }
    static Task<std::string> LoadAchievementsData() { return Load(PathGet_AchievementsFile()); }
    static Task<bool> DeleteAchievementsData() { return Delete(PathGet_AchievementsFile()); }
    static Task<bool> SaveGameData(std::string data, int slot) {
        return Save(PathGet_GameDataFile(slot), std::move(data));
    }
    static Task<std::string> LoadGameData(int slot) { return Load(PathGet_GameDataFile(slot)); }
    static Task<bool> DeleteGameData(int slot) { return Delete(PathGet_GameDataFile(slot)); }

    /// Removes what saves cut short by a crash left beside the files, before the first load.
    static void RemoveLeftovers();

    /// Renames a file that is of no use, if there is one, so that no save overwrites it, and tells the player.
    static void SetAside(const std::string& path, std::string_view why);
    /// Keeps a copy of a file that was read, though not all of it, since a save would write over the rest.
    static void KeepCopy(const std::string& path, std::string_view why);
    /// Why the last load of `path` gave no text, such as "it is a folder" or "it is empty".
    static std::string WhyNothingWasLoaded(const std::string& path);
    /// Why no save goes to `path` until a load reads it, as where the file there may be whole but could not be read;
    /// empty where saves may go there.
    static std::string WhyNoSaveReplaces(const std::string& path);
    /// Tells the player that the file at `path`, of no use for that reason, was kept at `aside`, or could not be
    /// renamed for the reason `whyNotRenamed` where `aside` is empty.
    static void ReportSetAside(const std::string& path, std::string_view why, const std::string& aside,
                               std::string_view whyNotRenamed = "");

    /// The files whose last save failed, as the player is shown them, each with the reason: what the game ends
    /// without, where it ends now.
    static std::map<std::string, std::string> Unsaved();

    /// Tells both the console and the log.
    static void ReportError(const std::string& text);
    static void ReportWarning(const std::string& text);
    /// A file's path as the player is shown it, with one slash between its parts where the path has two.
    static std::string ShownPath(std::string_view path);
    /// Warns, after a file operation that did not follow the link at the path for the reason `why`, of what it did
    /// instead; nothing where `why` is empty.
    static void WarnOfUnfollowedLink(const std::string& path, std::string_view why, std::string_view whatHappened);

    /// How long, in seconds, each kind stays busy after an operation is done.
    static double SaveCooldownTimeGet() { return 0; }
    static double LoadCooldownTimeGet() { return 0; }
    static double DeleteCooldownTimeGet() { return 0; }

    static bool IsSaving();
    static bool IsLoading();
    static bool IsDeleting();
    static bool IsSavingOrLoadingOrDeleting() { return IsSaving() || IsLoading() || IsDeleting(); }
    /// At quitting: warns, and answers true, when a save or delete is still queued.
    static bool EndGameDataIsDoneCheck();

    template <Record R>
    static std::string ToJson(R& record) {
        return RecordToJson(record);
    }
    /// `blank` with the text's fields filled in; nothing for an empty text. Throws JsonError, also for a text that
    /// holds more than a save, or whose record a save would write larger than a load reads. `source` names the text
    /// in warnings; `unreadBytes`, where given, takes how many bytes after the text's object were left unread.
    template <Record R>
    static std::optional<R> FromJson(std::string_view json, R blank = R(), std::string_view source = {},
                                     size_t* unreadBytes = nullptr) {
        if (json.empty())
            return std::nullopt;
        const size_t unread = RecordFromJson(json, blank, LoadLimits(), source);
        if (unreadBytes)
            *unreadBytes = unread;
        return blank;
    }
    /// What a text that a load reads may hold.
    static ReadLimits LoadLimits() { return {.mostBytes = MOST_BYTES_LOADED}; }

    template <NamedEnum T>
    static std::string EnumEntryToString(T enumEntry) {
        return EnumToString(enumEntry);
    }
    /// Reads a member's exact name or its number.
    template <NamedEnum T>
    static T EnumEntryFromString(std::string_view enumEntryString, T defaultValue) {
        return Parse<T>(enumEntryString).value_or(defaultValue);
    }

    template <class List>
    static std::string EnumListToString(const List& enumList, char separator);
    /// Pieces that are no member are skipped with a warning.
    template <NamedEnum T>
    static std::vector<T> EnumListFromString(std::string_view enumListString, char separator);
    template <NamedEnum T>
    static void EnumListFromString(std::string_view enumListString, std::vector<T>& targetEnumList,
                                   bool affectListOnlyIfDataAvailable, char separator) {
        if (!enumListString.empty() || !affectListOnlyIfDataAvailable)
            targetEnumList = EnumListFromString<T>(enumListString, separator);
    }

    template <NamedEnum T, size_t Size>
    static std::string EnumArrayToString(const std::array<T, Size>& enumArray, char separator) {
        return EnumListToString(enumArray, separator);
    }
    template <NamedEnum T>
    static std::vector<T> EnumArrayFromString(std::string_view enumArrayString, char separator) {
        return EnumListFromString<T>(enumArrayString, separator);
    }

    /// The achievements file's cipher. It only keeps the curious out, and is its own inverse.
    static std::string Encrypt(std::string_view data, std::string_view password);
    static std::string Decrypt(std::string_view cryptedData, std::string_view password);
    /// The cipher's number of passes, 8 to 16. Each pass starts from the same input, so one does the work of all.
    static int _CryptoShiftsNumber(std::string_view password);

protected:
    void Awake() override;

private:
    template <NamedEnum T>
    static std::optional<T> Parse(std::string_view text);

    /// Shared by the conversions to text, which are called for every entry of the run at every save.
    static inline std::string enumSB = [] {
        std::string builder;
        builder.reserve(1024);
        return builder;
    }();
};

template <NamedEnum T>
std::optional<T> PlatformDataMaster::Parse(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return EnumFromName<T>(text);
    // A number that is no member would index outside some table.
    return IsMember(static_cast<T>(number)) ? std::optional(static_cast<T>(number)) : std::nullopt;
}

template <class List>
std::string PlatformDataMaster::EnumListToString(const List& enumList, char separator) {
    enumSB.clear();
    size_t written = 0;
    for (const auto entry : enumList) {
        if (const std::string_view name = EnumName(entry); !name.empty())
            enumSB += name;
        else
            enumSB += std::to_string(ToInt(entry));
        if (++written < std::size(enumList))
            enumSB += separator;
    }
    return enumSB;
}

template <NamedEnum T>
std::vector<T> PlatformDataMaster::EnumListFromString(std::string_view enumListString, char separator) {
    std::vector<T> list;
    if (enumListString.empty())
        return list;
    for (const std::string& piece : Split(enumListString, separator)) {
        if (const std::optional<T> entry = Parse<T>(piece))
            list.push_back(*entry);
        else
            Log::Warning("PlatformDataMaster.EnumListFromString(): Failed parsing of string to enum. String: {}",
                         piece);
    }
    return list;
}

} // namespace Brivo
