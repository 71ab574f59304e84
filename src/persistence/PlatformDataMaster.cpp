/*
 * Puts saves, loads and deletes of whole text files behind one queue per kind, and hands the work
 * to the desktop back-end on computers. On other platforms the three operations report an error
 * and answer a failure, while the helpers for set-aside files do nothing or give a fixed answer.
 * Before the first load, leftovers of interrupted saves are settled for each of the four record
 * files. The rest reports to the console and log, tells whether a queue is busy, and holds the
 * cipher of the achievements file.
 */
#include "persistence/PlatformDataMaster.h"

#include "debug/ConsolePrompt.h"
#include "engine/core/JsonText.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "framework/BuildSettings.h"
#include "framework/PlatformMaster.h"
#include "framework/Singleton.h"
#include "persistence/OperationQueue.h"
#include "persistence/StorageBackends.h"

#include <nlohmann/json.hpp>

namespace Brivo {
namespace {

constexpr int CRYPTOGRAPHY_MIN_SHIFTS = 8;
constexpr int CRYPTOGRAPHY_MAX_SHIFTS = 16;

// Each kind has its own queue, so order is kept among saves, among loads and among deletes, but
// not between kinds: a load does not wait here for a save asked for earlier.
OperationQueue bookedSaveOperations(PlatformDataMaster::SaveCooldownTimeGet);
OperationQueue bookedLoadOperations(PlatformDataMaster::LoadCooldownTimeGet);
OperationQueue bookedDeleteOperations(PlatformDataMaster::DeleteCooldownTimeGet);

// Passes on the file operation's result on a computer; elsewhere it reports the refusal and
// answers a default result, false or an empty text, which callers already take as failure. The
// refusal is held as a bare pointer in a coroutine, so pass a literal or other text that outlives
// the task.
template <class Result>
Task<Result> OnComputersOnly(Task<Result> withFiles, const char* refusal) {
    if (PlatformMaster::PlatformIsComputer())
        co_return co_await withFiles;
    PlatformDataMaster::ReportError(refusal + EnumToString(PlatformMaster::PlatformKindGet()));
    co_return Result();
}

// Combines each character with a key that depends only on its position and the password, so a
// second pass with the same password restores the text. Positions count decoded characters, not
// bytes. The early return for an empty password also keeps the remainders below from dividing by
// zero.
std::string Encipher(std::string_view text, std::string_view password, const char* noText, const char* noPassword) {
    if (text.empty() || password.empty()) {
        Log::Warning(text.empty() ? noText : noPassword);
        return "";
    }
    const std::u32string letters = Utf8::Decode(password);
    std::u32string characters = Utf8::Decode(text);
    for (size_t i = 0; i < characters.size(); ++i) {
        const size_t j = i % letters.size();
        // With the password "abc", position 0 takes 'a' (97) and the letter at (0 + 97) % 3 = 1,
        // 'b'. Their XOR is 3, which turns 'A' (65) into 'B' (66), and 'B' back into 'A'.
        characters[i] ^= letters[j] ^ letters[(j + letters[j]) % letters.size()];
    }
    return Utf8::Encode(characters);
}

} // namespace

void PlatformDataMaster::Awake() {
    ClaimInstance(instance, this);
}

// Despite the name, this is the folder for persistent data. All the record paths are built on it,
// so a change here makes existing saves unreachable.
std::string PlatformDataMaster::ExecutablePath() {
    return Application::PersistentDataPath();
}

Task<bool> PlatformDataMaster::Save(std::string path, std::string data) {
    return bookedSaveOperations.Run(OnComputersOnly(StorageBackends::_Save_Desktop(std::move(path), std::move(data)),
                                                    "Saving on this platform is not implemented yet. Platform: "));
}

Task<std::string> PlatformDataMaster::Load(std::string path) {
    return bookedLoadOperations.Run(OnComputersOnly(StorageBackends::_Load_Desktop(std::move(path)),
                                                    "Loading on this platform is not implemented yet. Platform: "));
}

Task<bool> PlatformDataMaster::Delete(std::string path) {
    return bookedDeleteOperations.Run(OnComputersOnly(StorageBackends::_Delete_Desktop(std::move(path)),
                                                      "Deleting on this platform is not implemented yet. Platform: "));
}

void PlatformDataMaster::RemoveLeftovers() {
    if (!PlatformMaster::PlatformIsComputer())
        return;
    // Slot 0 stands for every slot, as the path does not depend on the index.
    for (const std::string& file :
         {PathGet_VersionFile(), PathGet_SettingsFile(), PathGet_GameDataFile(0), PathGet_AchievementsFile()}) {
        // A whole leftover that differs from the file is kept, since it may be another program's only copy, as after
        // a game ended between taking another program's file out of the save's place and setting it aside.
        // The achievements are whole where their deciphered text is.
        const bool enciphered = file == PathGet_AchievementsFile();
        const Files::LeftoversResult settled = Files::RemoveLeftovers(
            file,
            [enciphered](std::string_view bytes) {
                // Whole as a save, which is a JSON object: any other JSON, such as [1], is none.
                const std::string text =
                    enciphered ? Decrypt(bytes, BuildSettings::achievementsPassword) : std::string(bytes);
                // An empty text, which deciphering nothing gives, has no start and counts as not
                // whole; that test must come before the indexing. A text cut short, such as {"a":
                // passes the brace test and is turned down by the parser.
                const std::size_t start = text.find_first_not_of(" \t\r\n");
                return start != std::string::npos && text[start] == '{' && nlohmann::ordered_json::accept(text);
            },
            MOST_BYTES_LOADED,
            [](std::string_view leftover, std::string_view standing) {
                return json_text::SameValue(leftover, standing);
            });
        for (const std::string& aside : settled.setAside)
            ReportWarning(fmt::format("A save that was cut short left a whole file beside {}, which differs from it, "
                                      "as the game's previous save or another program's file would. It was kept as: {}",
                                      ShownPath(file), ShownPath(aside)));
        // Only logged, whereas a file kept aside is also shown in the console, because there the
        // player has two differing files.
        if (!settled.putInPlace.empty())
            Log::Warning("A save that was cut short left the only whole copy of {}, which is put back in its place.",
                         ShownPath(file));
    }
}

void PlatformDataMaster::SetAside(const std::string& path, std::string_view why) {
    if (PlatformMaster::PlatformIsComputer())
        StorageBackends::_SetAside_Desktop(path, why);
}

void PlatformDataMaster::KeepCopy(const std::string& path, std::string_view why) {
    if (PlatformMaster::PlatformIsComputer())
        StorageBackends::_KeepCopy_Desktop(path, why);
}

// Elsewhere than on computers there is no back-end to ask, and a load there gives an empty text.
std::string PlatformDataMaster::WhyNothingWasLoaded(const std::string& path) {
    return PlatformMaster::PlatformIsComputer() ? StorageBackends::_WhyUnread_Desktop(path) : "it is empty";
}

std::string PlatformDataMaster::WhyNoSaveReplaces(const std::string& path) {
    return PlatformMaster::PlatformIsComputer() ? StorageBackends::_WhyKeptUnread_Desktop(path) : "";
}

void PlatformDataMaster::ReportSetAside(const std::string& path, std::string_view why, const std::string& aside,
                                        std::string_view whyNotRenamed) {
    // An empty `aside` means that the renaming failed, and only then is `whyNotRenamed` used. The
    // path shown is then the original one, where the file still stands.
    ReportError(!aside.empty()
                    ? fmt::format("A saved file could not be loaded ({}). It was kept as: {}", why, ShownPath(aside))
                    : fmt::format("A saved file could not be loaded ({}) nor renamed ({}), and no save replaces it "
                                  "until it is: {}",
                                  why, whyNotRenamed, ShownPath(path)));
}

void PlatformDataMaster::ReportError(const std::string& text) {
    ConsolePrompt::LogError(text);
    Log::Error(text);
}

std::map<std::string, std::string> PlatformDataMaster::Unsaved() {
    return StorageBackends::_Unsaved();
}

void PlatformDataMaster::ReportWarning(const std::string& text) {
    Log::Warning(text);
    ConsolePrompt::LogWarning(text);
}

// Drops a slash that follows a kept slash, so "SaveData//_VD/" becomes "SaveData/_VD/" and longer
// runs shrink to one as well. The result is for messages only: storage keys contain the doubled
// slashes, so it must not be used to reach a file.
std::string PlatformDataMaster::ShownPath(std::string_view path) {
    std::string shown;
    shown.reserve(path.size());
    for (const char c : path)
        if (c != '/' || !shown.ends_with('/'))
            shown += c;
    return shown;
}

void PlatformDataMaster::WarnOfUnfollowedLink(const std::string& path, std::string_view why,
                                              std::string_view whatHappened) {
    if (!why.empty())
        Log::Warning("The saved file {} is not followed where it leads, as {}. That is left as it is, and {}.",
                     ShownPath(path), why, whatHappened);
}

// True from the moment a save is booked until its cooldown has passed, thus also while it waits
// its turn. The same holds for loads and deletes below.
bool PlatformDataMaster::IsSaving() {
    return bookedSaveOperations.IsBusy();
}

bool PlatformDataMaster::IsLoading() {
    return bookedLoadOperations.IsBusy();
}

bool PlatformDataMaster::IsDeleting() {
    return bookedDeleteOperations.IsBusy();
}

// Only warns and answers; it does not wait for the queues. Loads are left out, since cutting one
// short loses nothing that is stored.
bool PlatformDataMaster::EndGameDataIsDoneCheck() {
    if (IsSaving())
        Log::Warning(
            "EndGameCheck: There is a saving operation going on but we are closing the game! Data might not be saved.");
    if (IsDeleting())
        Log::Warning(
            "EndGameCheck: There is a deleting operation going on but we are closing the game! Data might not be deleted.");
    return IsSaving() || IsDeleting();
}

std::string PlatformDataMaster::Encrypt(std::string_view data, std::string_view password) {
    return Encipher(data, password, "Encrypting empty data. Returning empty string.",
                    "Encrypting with empty password. Returning empty string.");
}

std::string PlatformDataMaster::Decrypt(std::string_view cryptedData, std::string_view password) {
    return Encipher(cryptedData, password, "Decrypting empty data. Returning empty string.",
                    "Decrypting with empty password. Returning empty string.");
}

// Adds the password's character codes to the minimum, then brings the sum into 8 to 16. For "abc",
// 8 + 97 + 98 + 99 = 302, and taking away 16 eighteen times leaves 14. For "i", 8 + 105 = 113
// comes down to 1, which is below the minimum and is raised to 9. An empty password gives 8.
int PlatformDataMaster::_CryptoShiftsNumber(std::string_view password) {
    int shifts = CRYPTOGRAPHY_MIN_SHIFTS;
    for (const char32_t letter : Utf8::Decode(password))
        shifts += static_cast<int>(letter);
    // Stops at 16 itself, not at 0, so the remainder operator would not give the same result: 112
    // ends as 16.
    while (shifts > CRYPTOGRAPHY_MAX_SHIFTS)
        shifts -= CRYPTOGRAPHY_MAX_SHIFTS;
    return shifts < CRYPTOGRAPHY_MIN_SHIFTS ? shifts + CRYPTOGRAPHY_MIN_SHIFTS : shifts;
}

} // namespace Brivo
