/*
 * Checks how the game keeps its version, settings, run and achievement files when it meets
 * damaged, foreign, linked, huge or unwritable ones. A test usually puts files into the harness's
 * data folder, launches the game to the intro or into a room, and then compares the live Data, the
 * warnings and errors told, and what lies on the disk. What start-up should meet has to be stored
 * before the launch; a file written during play looks to the game like another program's until it
 * is loaded again. Expected errors are taken by their text with TakeErrors, and a file that cannot
 * be used is looked for beside its old place under a name ending in ".damaged". Tables of cases
 * feed the parameterized tests, and kStoredFiles pairs each file with a text that loads and the
 * save that writes it.
 */
#include "charms/PowerupScript.h"
#include "debug/ConsolePrompt.h"
#include "engine/render/Graphics.h"
#include "engine/system/Files.h"
#include "framework/BuildSettings.h"
#include "framework/Level.h"
#include "framework/Translation.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/OperationQueue.h"
#include "persistence/PlatformAPI.h"
#include "persistence/PlatformDataMaster.h"
#include "persistence/StorageBackends.h"
#include "run/GameplayData.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/SaveFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

/// The result of an operation that waits for its turn in the queues.
template <class T>
T Awaited(Harness& game, Task<T> task) {
    // Empty until the task has ended, so an answer of false can be told from no answer yet. The
    // game is stepped meanwhile, since the operation goes on as frames pass.
    std::optional<T> result;
    StartTask(KeepResult(std::move(task), &result));
    EXPECT_TRUE(game.StepUntil([&] { return result.has_value(); }));
    // If the task did not end in time, the expectation above has already failed and the caller
    // gets a default value, which is false for a bool.
    return result.value_or(T());
}

// Gives the names in the order in which they stand in the file, parted by spaces: {"b":1,"a":2}
// gives "b a". That rests on Json being ordered_json here; the plain json type would sort them.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& member : object.items())
        keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

class StoredFiles : public GameTest {
protected:
    // Writes to the disk past the game. Done before a launch, it sets up what start-up finds; done
    // during play, it stands for another program that changes the file.
    void Store(const std::string& file, std::string_view text) {
        ASSERT_TRUE(Files::Write(game.DataFolder() + file, text));
    }
    std::string Stored(const std::string& file) const { return Files::Read(game.DataFolder() + file).bytes; }

    /// A run in progress and an achievement: what no failure at start-up may cost the player.
    void StoreARun() {
        // The bytes of the coins run from the lowest to the highest: 225 + 16 * 256 = 4321, the
        // amount that ExpectTheRunIntact looks for.
        Store(kGameFile, R"({"gameplayDataHasSession": true, "deathsDone": 6,
                             "gameplayData": {"coins_ByteArray": [225, 16]}})");
        // The achievements are stored enciphered. The same text in plain form would count as
        // unreadable, as the last entry of kDamages shows.
        Store(kAchievementsFile,
              PlatformDataMaster::Encrypt(R"({"_serializedStatesArray": [{"myAchievement": 0, "unlocked": true}]})",
                                          BuildSettings::achievementsPassword));
    }
    // Holds for a game launched after StoreARun. The null check is an assertion, not an
    // expectation, because the lines after it look into the game's data.
    static void ExpectTheRunIntact() {
        ASSERT_NE(Data::game(), nullptr);
        EXPECT_TRUE(Data::game()->gameplayDataHasSession);
        EXPECT_EQ(Data::game()->deathsDone, 6);
        EXPECT_EQ(GameplayData::CoinsGet(), 4321);
        EXPECT_TRUE(PlatformAPI::_achievementData.StateAt(0).unlocked);
    }

    // Stops as soon as the intro is the current scene. Tests look at the loaded data right after
    // it, before any click has changed the settings or saved a file.
    void LaunchIntoIntro() {
        game.Launch();
        ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
    }
};

struct Damage {
    const char* name;
    const char* file;
    const char* text;
    // True where the whole file is given up and has to be kept aside; false where it is read and
    // unusable values in it are replaced, so that no copy is made.
    bool unreadable;
};

// The line between the two kinds: text that does not parse, or a value of the wrong type, makes a
// file unreadable, while lists of the wrong length, unknown names and numbers out of range do not.
constexpr Damage kDamages[] = {
    {"EmptyGame", kGameFile, "", true},
    {"TruncatedGame", kGameFile, R"({"runsDone": 4, "gameplayData": {"seed": 1)", true},
    {"GameIsNotJson", kGameFile, "\xFF\xFE saved", true},
    {"GameIsAList", kGameFile, "[1, 2]", true},
    {"GameWithWrongTypes", kGameFile,
     R"({"runsDone": "x", "gameplayDataHasSession": true, "terminalNotifications": 3, "drawersUnlocked": {},
         "gameplayData": {"coins_ByteArray": "13", "symbolsData": [7], "spinsLeft": 1.5, "storePowerups": null}})",
     true},
    {"GameWithWrongLengths", kGameFile,
     R"({"gameplayDataHasSession": true, "drawersUnlocked": [true],
         "gameplayData": {"temporaryDiscountPerSlot": [1], "equippedPowerups": [], "extraLuckEntries": [{}]}})",
     false},
    {"GameWithUnknownNames", kGameFile,
     R"({"gameplayDataHasSession": true, "_unlockedPowerupsString": "Nonsense,,4000,Ankh",
         "terminalNotifications": [{"powerupIdentifierAsString": "Nonsense"}],
         "gameplayData": {"symbolsAvailable_AsString": ["plum"], "_phone_lastAbilityCategory": 77,
                          "phoneAbilitiesPickHistory_AsString": "flying,99"}})",
     false},
    // A number where the text of the unlocked charms belongs would read as none unlocked, and the next save lose them.
    {"GameWithANumberForText", kGameFile, R"({"gameplayDataHasSession": true, "_unlockedPowerupsString": 4})", true},
    {"TruncatedSettings", kSettingsFile, R"({"volumeMaster": 0.)", true},
    {"SettingsOutOfRange", kSettingsFile,
     R"({"crtFilter": 4, "tateMode": 4, "keyboardLayout": 4, "language": 99, "verticalResolution": -1,
         "_fieldOfViews": [], "cameraSensitivity": [{}, {}], "controlsInvertCameraY": []})",
     false},
    // The player's bindings would be given up for the defaults at the next save.
    {"SettingsWithControlMapsCutShort", kSettingsFile, R"({"volumeMaster": 0.5, "controlMapsJson": "{"})", true},
    {"VersionIsNotJson", kVersionFile, "two", true},
    {"OlderSettings", kVersionFile, R"({"settingsVersion": 1, "controlsVersion": 0, "gameVersion": 1})", false},
    {"OtherControls", kVersionFile, R"({"settingsVersion": 2, "controlsVersion": 7, "gameVersion": 1})", false},
    {"AchievementsUnderAnotherPassword", kAchievementsFile, R"({"_serializedStatesArray": []})", true},
};

class DamagedFile : public StoredFiles, public testing::WithParamInterface<Damage> {};

/// A service that has the example achievement online, or takes it there at the second try.
class FakeService : public PlatformAPI_Noone {
public:
    bool SupportsOnlineAchievements() override { return true; }
    Task<bool> AchievementIsUnlocked_Online(int) override { co_return online; }
    // Answers false at the first call, true at the second and false again from the third on. A
    // count of exactly two therefore shows that the game tried again after the refusal and stopped
    // after the success.
    Task<bool> AchievementUnlock_Online(int) override { co_return ++tries == 2; }

    bool online = false;
    int tries = 0;
};

// Adds its name after the wait, so the text shows the order in which operations finish. `order`
// has to outlive the task.
Task<bool> SlowOperation(std::string* order, char name, float seconds) {
    co_await Seconds(seconds);
    *order += name;
    co_return true;
}

} // namespace

TEST_F(StoredFiles, HaveTheirPathsAndKeysInOrder) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(Now(Data::SaveSettings()));

    // Compared as text, so the order of the members counts as well as their values.
    EXPECT_EQ(Json::parse(Stored(kVersionFile)).dump(), R"({"settingsVersion":2,"controlsVersion":0,"gameVersion":1})");

    const Json settings = Json::parse(Stored(kSettingsFile));
    // A member that is renamed, added, dropped or moved fails here. Files that players already
    // have use these names, so a renamed member would no longer be found in them.
    EXPECT_EQ(
        KeysOf(settings),
        "dyslexicFontEnabled colorblindModeEnabled flashingLightsReducedEnabled fullscreenEnabled "
        "verticalResolution widthAspectRatio crtFilter chromaticAberrationEnabled bloomEnabled motionBlurEnabled "
        "vsyncEnabled screenshakeEnabled qualityLevel tateMode _fieldOfViews volumeMaster volumeMusic volumeSound "
        "language initialLanguageSelectionPerfromed keyboardLayout joystickVibrationEnabledPerPlayer "
        "cameraSensitivity controlsInvertMovementX controlsInvertMovementY controlsInvertCameraX "
        "controlsInvertCameraY controlsInvertScrollingX controlsInvertScrollingY _virtualCursorSensitivity "
        "controlMapsJson");
    EXPECT_EQ(settings["cameraSensitivity"].dump(), R"([{"x":1.0,"y":1.0}])");
    EXPECT_EQ(settings["language"], 8) << "the intro chose simplified Chinese";

    const Json slot = Json::parse(Stored(kGameFile));
    EXPECT_EQ(KeysOf(slot),
              "myGameDataIndex dataOpenedTimes lastGameVersionThatSavedMe gameplayDataHasSession "
              "gameplayData runsDone deathsDone tutorialQuestionEnabled drawersUnlocked gotOutOnce "
              "demoVoucherUnlocked _unlockedPowerupsString hasEverUnlockedAPowerup terminalNotifications");
    EXPECT_EQ(slot["_unlockedPowerupsString"], "undefined");
    // The 13 coins of a new run fit in a single byte, so the list has one entry.
    EXPECT_EQ(slot["gameplayData"]["coins_ByteArray"].dump(), "[13]");
}

TEST_P(DamagedFile, StillStartsTheGameAndLosesNothingUnread) {
    const Damage& damage = GetParam();
    Store(damage.file, damage.text);
    // Takes the first name for a kept file, so the new copy has to go to ".damaged2" and leave
    // this one as it is.
    Store(std::string(damage.file) + ".damaged", "an earlier one");
    LaunchIntoIntro();
    // The console has to be open exactly where a load reported an error: an unreadable file has to
    // be seen by the player, and a file that was merely mended must not open it.
    EXPECT_EQ(ConsolePrompt::ConsoleIsEnabled(), game.TakeErrors("could not be loaded") > 0);
    ConsolePrompt::ConsoleDisable();
    game.ClickThroughIntro();
    game.StepSeconds(1);
    // Both saves write where the damaged file was. What it held can survive them solely in the
    // copy that the load set aside.
    EXPECT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    EXPECT_TRUE(Now(Data::SaveSettings()));

    EXPECT_EQ(Stored(std::string(damage.file) + ".damaged"), "an earlier one");
    const Files::ReadResult kept = Files::Read(game.DataFolder() + damage.file + ".damaged2");
    EXPECT_EQ(static_cast<bool>(kept), damage.unreadable);
    // The copy has to hold the very bytes that were stored, not a text that was parsed and written
    // again. Where no copy is expected, the bytes are empty.
    EXPECT_EQ(kept.bytes, damage.unreadable ? damage.text : "");
    // Some of the damages report a wrong length as well. It is taken without a count, since other
    // entries of the table do not give it.
    game.TakeErrors("array size is not correct");
}

INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::ValuesIn(kDamages), [](const auto& each) { return each.param.name; });

TEST_F(StoredFiles, ADamagedVersionFileDoesNotCostTheGameOrTheSettings) {
    Store(kVersionFile, "{");
    Store(kSettingsFile, R"({"volumeMusic": 0.25})");
    Store(kGameFile, R"({"deathsDone": 6, "_unlockedPowerupsString": "undefined,Dice_6,Ankh"})");
    LaunchIntoIntro();
    // One error, for the version file. The settings and the game are read all the same, instead of
    // being treated as those of an older build.
    EXPECT_EQ(game.TakeErrors("could not be loaded"), 1);
    EXPECT_EQ(Data::settings().volumeMusic, 0.25f);
    EXPECT_EQ(Data::game()->deathsDone, 6);
    EXPECT_EQ(Data::game()->LockedPowerups_GetList().size(), 38u);
}

/// What may already have the name that an old build's game is moved to: made at that path.
struct OldNameTaken {
    const char* name;
    // A plain function pointer, which the lambdas of the table turn into because they capture
    // nothing.
    void (*make)(const std::string& path);
};

// The link is the harder case: a check that follows it finds no file and would call the name free,
// although something stands there.
const OldNameTaken kOldNamesTaken[] = {
    {"ByAFile", [](const std::string& path) { ASSERT_TRUE(Files::Write(path, "older still")); }},
    {"ByALinkThatLeadsNowhere",
     [](const std::string& path) { fs::create_symlink(Files::FolderOf(path) + "/gone/game.json", path); }},
};

class OldBuildsGame : public StoredFiles, public testing::WithParamInterface<OldNameTaken> {};

TEST_P(OldBuildsGame, IsMovedToAFreeNameAndItsSettingsAreReset) {
    const std::string oldName = game.DataFolder() + "/SaveData/GameData/GameDataDemo_OLD_0.1.0.json";
    // Both the settings version and the game version are below the 2 and 1 that the game writes
    // now, so the settings are to be reset and the game moved away.
    Store(kVersionFile, R"({"settingsVersion": 1, "controlsVersion": 0, "gameVersion": 0})");
    Store(kSettingsFile, R"({"volumeMusic": 0.25})");
    Store(kGameFile, R"({"deathsDone": 6})");
    GetParam().make(oldName);
    // lstat looks at the link itself, not at what it names. The inode shows a replacement, the
    // mode a change of kind, and the bytes an overwriting in place.
    const auto lookAt = [&] {
        struct stat status {};
        EXPECT_EQ(lstat(oldName.c_str(), &status), 0);
        return std::tuple(status.st_ino, status.st_mode, Stored("/SaveData/GameData/GameDataDemo_OLD_0.1.0.json"));
    };
    const auto before = lookAt();
    LaunchIntoIntro();
    EXPECT_TRUE(Data::settingsResetFlag && Data::publisherBuildFlag_FromFirstToSecond);
    // The value of new settings, not the 0.25 that was stored.
    EXPECT_EQ(Data::settings().volumeMusic, 0.5f);
    EXPECT_EQ(Data::game()->deathsDone, 0);
    EXPECT_EQ(lookAt(), before) << "left as it was";
    // The plain name is taken, so the number 2 goes in before the extension, and the old game
    // arrives there byte for byte.
    EXPECT_EQ(Stored("/SaveData/GameData/GameDataDemo_OLD_0.1.0_2.json"), R"({"deathsDone": 6})");
}

INSTANTIATE_TEST_SUITE_P(, OldBuildsGame, testing::ValuesIn(kOldNamesTaken),
                         [](const auto& each) { return each.param.name; });

class UntabledLanguage : public StoredFiles, public testing::WithParamInterface<Translation::Language> {};

TEST_P(UntabledLanguage, AnswersEveryKeyAsMissingAndCostsNoSavedRun) {
    game.options.language = "";
    // The doubled braces are fmt's way of writing a single one, so a language of number 5 would
    // give {"language": 5}.
    Store(kSettingsFile, fmt::format(R"({{"language": {}}})", ToInt(GetParam())));
    StoreARun();
    // The start already runs in a language without a table. If a missing text ended the loading,
    // the stored run would be lost with it.
    LaunchIntoIntro();
    ExpectTheRunIntact();

    Translation::LanguageSet(GetParam());
    EXPECT_EQ(Translation::Get("MENU_OPTION_CONTINUE"),
              fmt::format("No string found for key: MENU_OPTION_CONTINUE in language: {}!", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, UntabledLanguage,
                         testing::Values(Translation::Language::SpanishAmerica, Translation::Language::Portuguese,
                                         Translation::Language::Ukraine),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

TEST_F(StoredFiles, AFailureWhileApplyingTheSettingsIsReportedAndTheRunStillLoads) {
    // Added before the launch so that it is called while start-up applies the settings.
    // std::exchange gives back the old value, so the first call throws and later ones do nothing.
    Translation::OnLanguageChanged.Add([] {
        static bool failed = false;
        if (!std::exchange(failed, true))
            throw std::runtime_error("a text that cannot be redrawn");
    });
    StoreARun();
    LaunchIntoIntro();
    // The message follows the word "Exception" without a space, so the text has to be matched in
    // this form.
    EXPECT_EQ(game.TakeErrors("Error while loading data: Exceptiona text that cannot be redrawn"), 1);
    ExpectTheRunIntact();
}

TEST_F(StoredFiles, ANewRunCountsItsStartingCoinsAsEarnedAndAStoredRunWithoutThemCountsNone) {
    LaunchIntoIntro();
    // The amount comes from starting a new run, which is why it is there with nothing stored.
    EXPECT_EQ(GameplayData::Stats_CoinsEarned_Get(), 13) << "nothing stored";
    EXPECT_EQ(GameplayData::Stats_TicketsEarned_Get(), 2);

    Store(kGameFile, R"({"gameplayDataHasSession": false, "deathsDone": 1})");
    EXPECT_TRUE(Awaited(game, Data::LoadGame(0, true)));
    // A stored run that lacks the member gets 0 and not 13: the starting coins were given when
    // that run began, and loading it must not count them as earned now.
    EXPECT_EQ(GameplayData::Stats_CoinsEarned_Get(), 0) << "stored without the amount";

    Store(kGameFile, "{");
    EXPECT_FALSE(Awaited(game, Data::LoadGame(0, true)));
    // The load answers false but leaves a new run in place of the unreadable one, and that counts
    // its 13 coins again.
    EXPECT_EQ(GameplayData::Stats_CoinsEarned_Get(), 13) << "unreadable, so a new run";
    game.TakeErrors("could not be loaded");
    ConsolePrompt::ConsoleDisable();
}

TEST_F(StoredFiles, TheStoredQualityLevelReachesTheRendererAndMinusOneTakesThePlatforms) {
    Store(kSettingsFile, R"({"qualityLevel": 0})");
    LaunchIntoIntro();
    EXPECT_EQ(Graphics::QualityLevel(), 0);
    // Starting from level 0, the steps go to 2, then 1, then 0, so each changes the renderer's
    // level. An Apply that did nothing would show at every one of them.
    for (const auto& [level, expected] : {std::pair{-1, 2}, {1, 1}, {0, 0}}) {
        Data::settings().qualityLevel = level;
        Data::settings().Apply(false, false);
        EXPECT_EQ(Graphics::QualityLevel(), expected) << level;
    }
}

TEST_F(StoredFiles, ASaveThatCannotBeWrittenWarnsAndAnswersFalse) {
    // With a file of that name in the way, the settings' folder cannot be created, so the save
    // fails before it gets to writing.
    Store("/SaveData/SettingsData", "a file where the folder belongs");
    LaunchIntoIntro();
    EXPECT_FALSE(Now(Data::SaveSettingsAndApply(false)));
    EXPECT_THAT(game.warnings, testing::Contains(testing::AllOf(
                                   testing::StartsWith("Failed to save file at path: " + game.DataFolder()),
                                   HasSubstr("SettingsDataDemo.json (its folder cannot be created: "))));
    EXPECT_TRUE(ConsolePrompt::ConsoleIsEnabled());
    // A failed save also has to end: no operation may stay marked as running after it.
    EXPECT_FALSE(PlatformDataMaster::IsSavingOrLoadingOrDeleting());
}

TEST_F(StoredFiles, ASaveMarksARunInProgressUnlessTheRunIsOver) {
    using enum Data::GameSavingReason;
    game.LaunchIntoRoom();
    for (const auto& [reason, inProgress] : {std::pair{death, false}, {endingWithoutDeath, false}, {newGame, true}}) {
        // Starts every round from a fresh run, so the mark in the file comes from the reason of
        // this save and not from the round before.
        Data::game()->GameplayDataReset(false);
        ASSERT_TRUE(Now(Data::SaveGame(reason)));
        EXPECT_EQ(Json::parse(Stored(kGameFile))["gameplayDataHasSession"], inProgress);
    }
    // The end marker of the enum is no reason: the save is refused with one error.
    EXPECT_FALSE(Now(Data::SaveGame(_count)));
    EXPECT_EQ(game.TakeErrors("provide a valid game-saving reason"), 1);
}

TEST_F(StoredFiles, OnlyAFirstLoadCountsAsOpeningTheSlotAndADeleteStartsItAfresh) {
    Store(kGameFile, R"({"dataOpenedTimes": 4, "deathsDone": 6})");
    LaunchIntoIntro();
    // The start has already loaded the slot and counted 4 up to 5. Without the force flag a second
    // load is refused and the count stays; with it the file is read again, which still says 4, and
    // that load is not counted.
    EXPECT_FALSE(Now(Data::LoadGame(0, false)));
    EXPECT_EQ(Data::game()->dataOpenedTimes, 5);
    EXPECT_TRUE(Now(Data::LoadGame(0, true)));
    EXPECT_EQ(Data::game()->dataOpenedTimes, 4);

    EXPECT_TRUE(Now(Data::DeleteGameData(0)));
    EXPECT_FALSE(Files::Exists(game.DataFolder() + kGameFile));
    // The delete clears the run in memory too; otherwise the next save would bring the deleted one
    // back.
    EXPECT_EQ(Data::game()->deathsDone, 0);
}

TEST_F(StoredFiles, TheKeyValueBackEndKeepsAndForgets) {
    LaunchIntoIntro();
    EXPECT_TRUE(Now(StorageBackends::_Save_WebGl("a//b", "text")));
    EXPECT_EQ(Now(StorageBackends::_Load_WebGl("a//b")), "text");
    EXPECT_TRUE(Now(StorageBackends::_Delete_WebGl("a//b")));
    // A key that was deleted answers with an empty text rather than a failure.
    EXPECT_EQ(Now(StorageBackends::_Load_WebGl("a//b")), "");
}

// The waits get shorter from one operation to the next: 0.5, 0.2 and 0 seconds. Run side by side
// they would finish as "cba", so "abc" shows that each waits for the one before it.
TEST_F(StoredFiles, QueuedOperationsRunInTheOrderAsked) {
    LaunchIntoIntro();
    OperationQueue queue(PlatformDataMaster::SaveCooldownTimeGet);
    std::string order;
    StartTask(queue.Run(SlowOperation(&order, 'a', 0.5f)));
    StartTask(queue.Run(SlowOperation(&order, 'b', 0.2f)));
    StartTask(queue.Run(SlowOperation(&order, 'c', 0)));
    ASSERT_TRUE(game.StepUntil([&] { return !queue.IsBusy(); }));
    EXPECT_EQ(order, "abc");
}

// Compares with fixed results. A test that enciphers and deciphers again would still pass if both
// sides changed together, while the achievements that players have stored could no longer be read.
TEST(Cipher, KeepsTheFormOfStoredFiles) {
    EXPECT_EQ(PlatformDataMaster::Encrypt("hello", "abc"), "kflol");
    EXPECT_EQ(PlatformDataMaster::_CryptoShiftsNumber("abc"), 14);
    EXPECT_EQ(PlatformDataMaster::_CryptoShiftsNumber("a"), 9);
}

TEST(EnumText, KeepsTheMembersAmongItsPieces) {
    using enum PowerupIdentifier;
    EXPECT_EQ(PlatformDataMaster::EnumArrayToString(std::array{undefined, Ankh}, ','), "undefined,Ankh");
    // Six pieces give three members. The four pieces between Dice_6 and the last Ankh yield a
    // single undefined, so an unknown piece is dropped, and "ankh" does not match Ankh: the
    // letters' case counts.
    EXPECT_THAT(PlatformDataMaster::EnumArrayFromString<PowerupIdentifier>("Dice_6,,ankh,4000,-1,Ankh", ','),
                testing::ElementsAre(Dice_6, undefined, Ankh));
}

TEST_F(StoredFiles, AchievementsAreReportedUntilTheServiceTakesThemAndThenSavedEnciphered) {
    const auto service = std::make_shared<FakeService>();
    PlatformAPI::_achievementData.StateAt(0).unlocked = true;
    // Set up before the launch so that the game reports to this service. The game's own attempt to
    // initialize then finds one in place, which is the error taken below.
    PlatformAPI::Initialize(service);
    LaunchIntoIntro();
    game.StepSeconds(1);
    game.TakeErrors("PlatformAPI already initialized");
    EXPECT_EQ(service->tries, 2);

    const std::string file = Stored(kAchievementsFile);
    // The stored text is not JSON as it stands; it becomes that after deciphering with the game's
    // password.
    EXPECT_FALSE(Json::accept(file));
    EXPECT_EQ(Json::parse(PlatformDataMaster::Decrypt(file, BuildSettings::achievementsPassword)).dump(),
              R"({"_serializedStatesArray":[{"myAchievement":0,"unlocked":true,"unlockedOnline":true}]})");

    // Emptied first, so an unlocked achievement found after the load can have come from nowhere
    // but the file.
    PlatformAPI::_achievementData = {};
    EXPECT_TRUE(Now(Data::LoadAchievements()));
    EXPECT_TRUE(PlatformAPI::_achievementData.StateAt(0).unlocked);
}

TEST_F(StoredFiles, ASaveKeepsTheLinkThatThePlayerMadeAndTheFileItNames) {
    const std::string synced = game.DataFolder() + "/synced/game.json";
    ASSERT_TRUE(Files::Write(synced, R"({"deathsDone": 6})"));
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(game.DataFolder() + kGameFile)));
    fs::create_symlink(synced, game.DataFolder() + kGameFile);
    game.LaunchIntoRoom();
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));

    // A save that renamed a new file over the path would leave a regular file here and the linked
    // one out of date.
    EXPECT_TRUE(fs::is_symlink(game.DataFolder() + kGameFile));
    const Json stored = Json::parse(Files::Read(synced).bytes);
    EXPECT_EQ(stored["deathsDone"], 6);
    // The stored text had no such member, so its presence shows that the save reached the linked
    // file; the six deaths show that the start had read through the link.
    EXPECT_EQ(stored["gameplayDataHasSession"], true);
}

/// What a player's link in place of the game may name, other than a file: made beside the data, answering whether it
/// could be made.
struct NoFile {
    const char* name;
    // Makes the thing at the path and answers whether it worked; on false the test is skipped.
    bool (*make)(const std::string& path);
};

constexpr NoFile kNoFiles[] = {
    {"AFolderWithALetter",
     [](const std::string& path) { return Files::Write(path + "/letter.txt", "Dear").error.empty(); }},
    {"ANamedPipe", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }},
    // Making a device takes a privilege that a test may lack.
    {"ADevice", [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
};

class LinkToNoFile : public StoredFiles, public testing::WithParamInterface<NoFile> {};

TEST_P(LinkToNoFile, IsSetAsideItselfAndWhatItNamesIsLeftAsItIs) {
    const std::string target = game.DataFolder() + "/Documents";
    if (!GetParam().make(target))
        GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    // Records what a careless load or save could change at the target: its kind and permissions,
    // its device number and, for the folder, the letter in it.
    const auto lookAt = [&] {
        struct stat status {};
        EXPECT_EQ(lstat(target.c_str(), &status), 0);
        return std::tuple(status.st_mode, status.st_rdev, Files::Read(target + "/letter.txt").bytes);
    };
    const auto before = lookAt();
    const std::string path = game.DataFolder() + kGameFile;
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    fs::create_symlink(target, path);
    // The alarm ends the process after a minute, so a start that hangs on the pipe becomes a
    // failed test instead of one without an end.
    alarm(60); // Opening a pipe that has no writer waits for one, for ever.
    LaunchIntoIntro();
    alarm(0);
    EXPECT_EQ(game.TakeErrors("could not be loaded"), 1);
    ConsolePrompt::ConsoleDisable();
    EXPECT_THAT(game.warnings, testing::Contains(HasSubstr("not followed")));
    game.ClickThroughIntro();
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));

    EXPECT_EQ(lookAt(), before);
    // symlink_status does not follow links, so even a broken link left beside the target would be
    // found. Setting aside must happen where the game's file is, not where the link leads.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target + ".damaged")));
    EXPECT_EQ(fs::read_symlink(path + ".damaged"), target) << "the link is kept aside";
    // The new save stands at the game's own path as a regular file, so nothing is written through
    // the old link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(Json::parse(Stored(kGameFile))["myGameDataIndex"], 0);
}

INSTANTIATE_TEST_SUITE_P(, LinkToNoFile, testing::ValuesIn(kNoFiles), [](const auto& each) { return each.param.name; });

TEST_F(StoredFiles, StartUpRemovesTheLeftoversOfCutShortSavesAndNothingElse) {
    // Builds the name of a write that was cut short: "/SaveData/GameData/notes.txt" with "a1B2c3"
    // gives "/SaveData/GameData/.notes.txt.unfinished-write-a1B2c3". The leading dot and the
    // ending have to match what start-up looks for.
    const auto leftover = [](std::string_view file, std::string_view letters) {
        const fs::path path(file);
        return fmt::format("{}/.{}.unfinished-write-{}", path.parent_path().string(), path.filename().string(),
                           letters);
    };
    const std::string leftovers[] = {leftover(kGameFile, "a1B2c3"), leftover(kSettingsFile, "ZZZZZZ"),
                                     leftover(kVersionFile, "000000"), leftover(kAchievementsFile, "q9Q9q9")};
    // A player's copies, and a file of another name.
    const std::string others[] = {std::string(kGameFile) + ".tmp-backup",
                                  std::string(kGameFile) + ".tmp-a1B2c3",
                                  leftover(kGameFile, "notours"),
                                  leftover("/SaveData/GameData/notes.txt", "a1B2c3"),
                                  leftover("/SaveData/GameDataDemo.json", "a1B2c3"),
                                  std::string(kGameFile) + ".damaged"};
    for (const std::string& file : leftovers)
        Store(file, "{\"cut");
    // The near misses differ in one respect at a time: "notours" has seven letters where the
    // leftovers have six, notes.txt is not a file of the game, and one has the game's file name
    // but lies in the folder above.
    for (const std::string& file : others)
        Store(file, "mine");
    LaunchIntoIntro();
    for (const std::string& file : leftovers)
        EXPECT_FALSE(Files::Exists(game.DataFolder() + file)) << file;
    for (const std::string& file : others)
        EXPECT_EQ(Stored(file), "mine") << file;
}

TEST_F(StoredFiles, ANamedPipeInPlaceOfTheGameIsSetAsideAtOnce) {
    const std::string path = game.DataFolder() + kGameFile;
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    alarm(60); // Opening a pipe that has no writer waits for one, for ever.
    LaunchIntoIntro();
    alarm(0);
    EXPECT_EQ(game.TakeErrors("could not be loaded"), 1);
    ConsolePrompt::ConsoleDisable();
    // Still a pipe under its new name, so it was moved and not opened or copied.
    EXPECT_TRUE(fs::is_fifo(path + ".damaged"));
    game.ClickThroughIntro();
    EXPECT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST_F(StoredFiles, ABadByteOrANameOfNoCharmCostsOnlyItself) {
    // NOTE and VERSION hold places for malformed bytes. They are put into the finished text below,
    // because dump throws on a string that is not valid UTF-8.
    Json slot = {{"anotherBuildsNote", "NOTE"},
                 {"deathsDone", 6},
                 {"lastGameVersionThatSavedMe", "VERSION"},
                 {"gameplayDataHasSession", true},
                 {"drawersUnlocked", {true, false, true, true}},
                 {"gameplayData", {{"equippedPowerups", Json(15, "undefined")}, {"storePowerups", Json(4, "")}}}};
    slot["gameplayData"]["equippedPowerups"][0] = "Mushrooms";
    slot["gameplayData"]["equippedPowerups"][1] = "Nonsense";
    slot["gameplayData"]["equippedPowerups"][2] = "Stonks";
    std::string text = slot.dump(4);
    text.replace(text.find("NOTE"), 4, "\xFF\xFE");
    // The literal is split before the 0, since a hex escape takes every hex digit that follows and
    // would read \xAF0 as one number.
    text.replace(text.find("VERSION"), 7,
                 "1.\xC0\xAF"
                 "0");
    Store(kGameFile, text);
    game.LaunchIntoRoom();

    EXPECT_EQ(Data::game()->deathsDone, 6);
    // Each of the two malformed bytes becomes a replacement character of its own, and the text
    // around them stays.
    EXPECT_EQ(Data::game()->lastGameVersionThatSavedMe, "1.\uFFFD\uFFFD"
                                                        "0");
    EXPECT_THAT(Data::game()->drawersUnlocked, testing::ElementsAre(true, false, true, true));
    std::vector<PowerupIdentifier> equipped;
    for (const auto& charm : PowerupScript::list_EquippedNormal)
        equipped.push_back(charm->identifier);
    // The unknown name between the two charms leaves no gap and does not end the list: the third
    // entry comes right after the first.
    EXPECT_THAT(equipped, testing::ElementsAre(PowerupIdentifier::Mushrooms, PowerupIdentifier::Stonks));
}

TEST_F(StoredFiles, WhatFollowsTheEndOfARunIsKeptWithTheFileAsItHoldsItAndTheRunGoesOn) {
    // An escaped half of a surrogate pair, and a raw tab.
    const std::string run = R"({"gameplayDataHasSession": true, "deathsDone": 6, "lastGameVersionThatSavedMe": ")"
                            "1.\\ud800\t0\"}";
    // Each tail comes with the number of bytes that the warning should name. The last is 20 bytes
    // long but counts 19, as the line end before the brace is white space and is skipped. The
    // second is the start of a three-byte character that is cut off.
    const std::pair<std::string, int> tails[] = {{"\xFF", 1}, {"\xE2\x82", 2}, {"\n} {\"deathsDone\": 1}", 19}};
    game.LaunchIntoRoom();
    for (const std::string byteOrderMark : {"", "\xEF\xBB\xBF"})
        for (const auto& [tail, bytes] : tails) {
            Store(kGameFile, byteOrderMark + run + tail);
            // Cleared in each of the six rounds, so the search for " kept as " below cannot find
            // the copy of an earlier one.
            game.warnings.clear();
            game.ReloadSavedGame();
            const std::string which = fmt::format("{:?} after {:?}", tail, byteOrderMark);
            // The run itself was read in full, so this is a warning and no failed load.
            EXPECT_EQ(game.TakeErrors("could not be loaded"), 0) << which;
            EXPECT_TRUE(Data::game()->gameplayDataHasSession) << which;
            // The count of the first object; the one in the tail says 1 and must not win.
            EXPECT_EQ(Data::game()->deathsDone, 6) << which;
            EXPECT_EQ(Data::game()->lastGameVersionThatSavedMe, "1.\uFFFD\t0") << which;
            EXPECT_THAT(game.warnings,
                        testing::Contains(testing::AllOf(
                            HasSubstr("/GameData/GameDataDemo.json goes on"),
                            HasSubstr(bytes == 1 ? "; 1 byte there was left unread"
                                                 : fmt::format("; {} bytes there were left unread", bytes)))))
                << which;
            // The next save would write over what follows, which may be another run.
            const auto kept = std::ranges::find_if(game.warnings, [](const std::string& warning) {
                return warning.find(" kept as ") != std::string::npos;
            });
            // Has to be an assertion, since the next line looks into the warning that was found.
            ASSERT_NE(kept, game.warnings.end()) << which;
            const size_t from = kept->find(" kept as ") + std::string_view(" kept as ").size();
            // The name of the copy changes from round to round, so it is cut out of the warning:
            // what stands between " kept as " and the ", as " after it. Without the latter, the
            // rest of the warning would be taken.
            const std::string aside = kept->substr(from, kept->find(", as ", from) - from);
            // The copy is the file as it was, with its byte order mark and tail, not just the part
            // that was read.
            EXPECT_TRUE(Files::Read(aside).bytes == byteOrderMark + run + tail) << which << ", kept as " << aside;
        }
}

TEST_F(StoredFiles, AFortuneOfAMillionDigitsLeavesTheRoomAnswering) {
    // Loading such a file may take its time; what follows may not. Counted in the processor's time of this process,
    // which other programs on a busy machine do not lengthen.
    const auto processorSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    const auto secondsToPlay = [&](const Json& coins) {
        // The store and the reload come before the clock is read, so what is measured is starting
        // the run and three seconds of play.
        Store(kGameFile, Json{{"gameplayDataHasSession", true}, {"gameplayData", {{"coins_ByteArray", coins}}}}.dump());
        game.ReloadSavedGame();
        const double begin = processorSeconds();
        Player(game).StartRun();
        game.StepSeconds(3);
        return processorSeconds() - begin;
    };
    game.LaunchIntoRoom();
    // 416,001 bytes with the lowest first. That is 3,328,006 bits, and at about 0.30103 digits a
    // bit it comes to some 1,001,830 digits, just over the million asserted below.
    Json fortune(416'000, 0x5A);
    fortune.push_back(0x3F);
    const double huge = secondsToPlay(fortune);
    // Checked after the play, so it also shows that starting the run did not replace the fortune
    // with a usual amount, which would make the comparison empty.
    ASSERT_TRUE(GameplayData::CoinsGet() > BigInt::Pow(10, 1'000'000));
    // The braces make a list with one byte, [14], the form in which the coins are stored.
    const double usual = secondsToPlay({14});
    ASSERT_EQ(GameplayData::CoinsGet(), 14);
    // The digits are not written out each time the counters change, which would take seconds.
    EXPECT_LT(huge, 5 * usual + 2) << "against " << usual << " s with a usual amount";
}

namespace {

/// Each file the game keeps, with a text that loads and the save that writes it.
struct StoredFile {
    const char* name;
    const char* file;
    std::string (*text)();
    // Starts the save of this file; the tests run the task to its end with Now.
    Task<bool> (*save)();
};

const StoredFile kStoredFiles[] = {
    {"Version", kVersionFile,
     [] { return std::string(R"({"settingsVersion": 2, "controlsVersion": 0, "gameVersion": 1})"); },
     [] { return PlatformDataMaster::SaveVersionData(PlatformDataMaster::ToJson(Data::versionData())); }},
    {"Settings", kSettingsFile, [] { return std::string(R"({"volumeMusic": 0.25})"); }, Data::SaveSettings},
    {"Game", kGameFile, [] { return std::string(R"({"deathsDone": 6})"); },
     [] { return Data::SaveGame(Data::GameSavingReason::debug); }},
    {"Achievements", kAchievementsFile,
     [] {
         // Has to be enciphered like a real file, or the load would take it for damaged.
         return PlatformDataMaster::Encrypt(R"({"_serializedStatesArray": []})", BuildSettings::achievementsPassword);
     },
     Data::SaveAchievements},
};

// GoogleTest finds this by the type of its argument and shows the name in place of the raw bytes
// of the struct.
void PrintTo(const StoredFile& stored, std::ostream* out) {
    *out << stored.name;
}

/// Where a player's link in place of a stored file leads, that the game does not follow.
enum class Lead { IntoAMissingFolder, InACircle, IntoAFolderThatMayNotBeEntered, ToAFileThatBecomesAFolder };

void PrintTo(Lead lead, std::ostream* out) {
    *out << EnumName(lead);
}

class UnfollowedLink : public StoredFiles, public testing::WithParamInterface<std::tuple<StoredFile, Lead>> {};

// stat follows links, so for a link this is the mode of the file it names. The mask leaves the
// nine permission bits and drops the kind of file.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

/// The bytes of address space that this process has taken.
uintmax_t AddressSpaceInUse() {
    // The first number in statm is the whole address space in pages, which is also what RLIMIT_AS
    // bounds; the memory really in use would be a smaller figure and no base for that limit.
    std::ifstream statm("/proc/self/statm");
    uintmax_t pages = 0;
    statm >> pages;
    return pages * static_cast<uintmax_t>(sysconf(_SC_PAGESIZE));
}

#ifdef __SANITIZE_ADDRESS__
// Its shadow takes far more address space than any such limit, and it ends the process where memory runs out.
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

/// Lets this process take only so much address space while it lives, as a machine with that much memory would.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(uintmax_t bytes) {
        // Read before the early return, because the destructor sets this value back even where no
        // limit was made.
        getrlimit(RLIMIT_AS, &usual);
        if (!kAddressSpaceCanBeLimited)
            return;
        // Lowers the soft limit and keeps the hard one. A process may raise its soft limit up to
        // the hard one without privilege, and the destructor needs that.
        const rlimit limit{bytes, usual.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &usual); }
    // A copy would set the limit back a second time, at the end of its own life, so copying is
    // ruled out.
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit usual{};
};

} // namespace

TEST_P(UnfollowedLink, IsSetAsideItselfWhereTheGameMeetsItAndWhatItNamesIsLeftAsItIs) {
    const auto& [stored, lead] = GetParam();
    const std::string path = game.DataFolder() + stored.file;
    const std::string name = fs::path(path).filename();
    const std::string closed = game.DataFolder() + "/closed";
    std::string target;
    switch (lead) {
    case Lead::IntoAMissingFolder: target = game.DataFolder() + "/drive/Saves/" + name; break;
    // A bare name is taken relative to the link's own folder, so the link names itself.
    case Lead::InACircle: target = name; break;
    case Lead::IntoAFolderThatMayNotBeEntered:
        if (geteuid() == 0)
            GTEST_SKIP() << "No folder is closed to root";
        target = closed + "/" + name;
        ASSERT_TRUE(Files::Write(target, stored.text()));
        // Closed after the file is written, since the test could not put it there any more
        // afterwards.
        fs::permissions(closed, fs::perms::none);
        break;
    case Lead::ToAFileThatBecomesAFolder:
        target = game.DataFolder() + "/synced/" + name;
        ASSERT_TRUE(Files::Write(target, stored.text()));
        break;
    }
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    fs::create_symlink(target, path);
    LaunchIntoIntro();
    if (lead == Lead::ToAFileThatBecomesAFolder) {
        EXPECT_EQ(game.TakeErrors("could not be loaded"), 0) << "the link is followed while its file is there";
        // The start has followed the link to a good file. Now a folder with a letter in it takes
        // the file's place, so it is the save that meets a link it cannot follow, and it must
        // still succeed.
        ASSERT_TRUE(fs::remove(target) && Files::Write(target + "/letter.txt", "Dear"));
        EXPECT_TRUE(Now(stored.save()));
    }
    // Three of the leads are met at the load and the fourth at the save, which words its error
    // differently.
    EXPECT_EQ(game.TakeErrors(lead == Lead::ToAFileThatBecomesAFolder ? "A save met a link that it does not follow"
                                                                      : "A saved file could not be loaded"),
              1);
    EXPECT_THAT(game.warnings,
                testing::Contains(testing::AllOf(HasSubstr("/" + name + " is not followed"), HasSubstr("set aside"))));
    ConsolePrompt::ConsoleDisable();
    game.ClickThroughIntro();
    // All four files are saved, not just the one behind the link, so trouble with one must not
    // keep the others from being written.
    for (const StoredFile& each : kStoredFiles)
        EXPECT_TRUE(Now(each.save())) << each.name;

    std::error_code error;
    // With the error code a missing link gives an empty path and a failed expectation, where the
    // other form would throw.
    EXPECT_EQ(fs::read_symlink(path + ".damaged", error), target) << "the link is kept aside";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    // Writing through the link would have had to create the folder that it names, as on a drive
    // that is not there.
    EXPECT_FALSE(fs::exists(game.DataFolder() + "/drive"));
    if (lead == Lead::ToAFileThatBecomesAFolder) {
        // One entry, the letter: neither a save nor a temporary file was put into the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(target), {}), 1);
    }
    if (lead == Lead::IntoAFolderThatMayNotBeEntered) {
        // Opened again, as the test itself could not read the file behind a closed folder.
        fs::permissions(closed, fs::perms::owner_all);
        EXPECT_EQ(Files::Read(target).bytes, stored.text());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , UnfollowedLink,
    testing::Combine(testing::ValuesIn(kStoredFiles),
                     testing::Values(Lead::IntoAMissingFolder, Lead::InACircle, Lead::IntoAFolderThatMayNotBeEntered,
                                     Lead::ToAFileThatBecomesAFolder)),
    [](const auto& each) { return std::get<0>(each.param).name + std::string(EnumName(std::get<1>(each.param))); });

TEST_F(StoredFiles, ASaveKeepsThePermissionsOfTheFileItReplacesAlsoThroughALink) {
    // One mode for each entry of kStoredFiles, matched by index, so another stored file needs
    // another mode here. At 0444 the file is read-only, and a save that opened it for writing
    // would be refused unless it ran as root.
    const mode_t modes[] = {0600, 0444, 0640, 0604};
    for (size_t i = 0; i < std::size(kStoredFiles); ++i) {
        Store(kStoredFiles[i].file, kStoredFiles[i].text());
        ASSERT_EQ(chmod((game.DataFolder() + kStoredFiles[i].file).c_str(), modes[i]), 0);
    }
    game.LaunchIntoRoom();
    for (size_t i = 0; i < std::size(kStoredFiles); ++i) {
        ASSERT_TRUE(Now(kStoredFiles[i].save()));
        EXPECT_EQ(ModeOf(game.DataFolder() + kStoredFiles[i].file), modes[i]) << kStoredFiles[i].name;
    }

    const std::string path = game.DataFolder() + kGameFile;
    const std::string synced = game.DataFolder() + "/synced/game.json";
    ASSERT_TRUE(Files::Write(synced, Stored(kGameFile)));
    ASSERT_TRUE(fs::remove(path));
    fs::create_symlink(synced, path);
    game.ReloadSavedGame(); // A save replaces only what the game read.
    for (const mode_t mode : modes) {
        // Changed during play, so the save has to take the mode from the file as it is now and not
        // from what the start saw.
        ASSERT_EQ(chmod(synced.c_str(), mode), 0);
        ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
        EXPECT_EQ(ModeOf(synced), mode) << std::oct << mode;
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(Json::parse(Files::Read(synced).bytes)["myGameDataIndex"], 0);
    }
}

TEST_F(StoredFiles, ARunFollowedByGigabytesOfZerosIsSetAsideUnreadBeforeAnythingIsWrittenThere) {
    StoreARun();
    const std::string path = game.DataFolder() + kGameFile;
    const std::string run = Stored(kGameFile);
    // The good run followed by three billion zero bytes. Its beginning would parse, so the size
    // has to be what turns it away.
    const uintmax_t size = run.size() + 3'000'000'000;
    fs::resize_file(path, size); // sparse, so it takes no room on the disk
    {
        // Under AddressSanitizer there is no limit; the file is refused unread all the same.
        const AddressSpaceLimit fourGigabytes(4'000'000'000);
        // The limit covers the start alone; it is lifted at the end of this block, before the
        // saves and checks below.
        LaunchIntoIntro();
    }
    EXPECT_EQ(game.TakeErrors("could not be loaded"), 1);
    EXPECT_THAT(game.warnings, testing::Contains(HasSubstr("is larger than any save of the game")));
    ConsolePrompt::ConsoleDisable();
    game.ClickThroughIntro();
    EXPECT_EQ(Data::game()->deathsDone, 0) << "a new run";
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));

    std::error_code error;
    // The size is that of the whole file, so it was moved aside and not cut to the part that held
    // the run.
    EXPECT_EQ(fs::file_size(path + ".damaged", error), size);
    // Reads just as many bytes as the run had, not the zeros after it.
    std::ifstream kept(path + ".damaged", std::ios::binary);
    std::string start(run.size(), '\0');
    kept.read(start.data(), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, run);
    // The achievements lie in a file of their own, and the refusal of the run did not keep them
    // from loading.
    EXPECT_TRUE(PlatformAPI::_achievementData.StateAt(0).unlocked);
}

TEST_F(StoredFiles, ALoadThatRunsOutOfMemorySetsTheFileAsideBeforeAnythingIsWrittenThere) {
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "The address space cannot be limited under AddressSanitizer";
    game.LaunchIntoRoom();
    // Stored after the launch: the limit below has to be set against what the running game already
    // uses, so the start cannot be the load that fails.
    StoreARun();
    // A long string in a member that the run does not know, within what a load reads: enough room to read the file
    // but not to parse the string as well.
    std::string text = Stored(kGameFile);
    // Goes in right after the opening brace, as the first member, with a comma before the members
    // that were there.
    text.insert(text.find('{') + 1, R"("note": ")" + std::string(3'500'000, 'x') + "\",");
    Store(kGameFile, text);
    {
        // Ten million bytes above what is in use now, so the bound is just as tight on a machine
        // where the process starts out larger.
        const AddressSpaceLimit tight(AddressSpaceInUse() + 10'000'000);
        EXPECT_FALSE(Now(Data::LoadGame(0, true)));
    }
    EXPECT_EQ(game.TakeErrors("could not be loaded (it could not be read: std::bad_alloc)"), 1);
    ConsolePrompt::ConsoleDisable();
    EXPECT_EQ(Data::game()->deathsDone, 0) << "a new run";
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    // Even the copy of a file that did not fit in memory has to be complete.
    EXPECT_TRUE(Stored(std::string(kGameFile) + ".damaged") == text);
}

TEST_F(StoredFiles, TheLargestRunSavesWellWithinWhatALoadReads) {
    game.LaunchIntoRoom();
    Json fortune(416'000, 0x5A);
    fortune.push_back(0x3F);
    Store(kGameFile, Json{{"gameplayDataHasSession", true}, {"gameplayData", {{"coins_ByteArray", fortune}}}}.dump());
    game.ReloadSavedGame();
    const BigInt coins = GameplayData::CoinsGet();
    ASSERT_TRUE(coins > BigInt::Pow(10, 1'000'000));
    // Saved by the game itself, so the size below is that of a full save and not of the short text
    // stored above.
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));

    const uintmax_t size = fs::file_size(game.DataFolder() + kGameFile);
    RecordProperty("LargestSaveBytes", std::to_string(size));
    // The largest save may take at most an eighth of what a load reads, which leaves room for a
    // save to grow.
    EXPECT_LT(size * 8, PlatformDataMaster::MOST_BYTES_LOADED) << size << " bytes";
    game.ReloadSavedGame();
    EXPECT_TRUE(GameplayData::CoinsGet() == coins);
}

// A run whose strings come to a little less than a load takes, less than the room that a load keeps for the names of
// the charms in play: whatever the save answers, the next start reads a stored run, and the one it saved if it did.
TEST_F(StoredFiles, ARunBetweenWhatASaveAndALoadOnceTookIsReadAtTheNextStart) {
    game.LaunchIntoRoom();
    // This first save is what the disk holds if the next one is refused.
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    Data::game()->terminalNotifications.emplace_back(PowerupIdentifier::undefined, "title", "");
    // Measured before the long text is put in, so it counts all other strings of the run, the
    // title included.
    const size_t written = RecordWrittenSize(*Data::game()).stringBytes;
    const size_t most = PlatformDataMaster::LoadLimits().mostStringBytes;
    // Brings the strings to written + (most - written - 2048) = most - 2048 bytes, just under what
    // a load takes.
    Data::game()->terminalNotifications.back().messageKey = std::string(most - written - 2048, 'm');
    const bool saved = Now(Data::SaveGame(Data::GameSavingReason::debug));
    // Taken without a count, since a refusal is as good an answer as a save.
    game.TakeErrors("The run is not saved");

    game.ReloadSavedGame();
    EXPECT_FALSE(fs::exists(game.DataFolder() + kGameFile + ".damaged")) << "the save was set aside at the next start";
    // One notification if the save was made, or none if it was refused and the earlier save is
    // read again. The save's answer has to agree with what the next start finds.
    EXPECT_EQ(Data::game()->terminalNotifications.size(), saved ? 1u : 0u) << (saved ? "saved" : "refused");
    EXPECT_EQ(game.TakeErrors("could not be loaded"), 0);
}

// Another program writes the save during play: the save or delete that follows keeps that file aside, and tells the
// player so on the console, where a failed save and a file set aside at a load are told, with the path shown plainly.
TEST_F(StoredFiles, AFileSetAsideAtASaveOrADeleteIsToldOnTheConsole) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    // Turned off here, so that its being on at the end is the work of the save that meets the
    // foreign file.
    ConsolePrompt::ConsoleDisable();
    Store(kGameFile, R"({"gameplayDataHasSession": true, "deathsDone": 9})");
    // The save succeeds although it met a file that it did not write: that one is moved aside
    // first, and the run in memory takes its place.
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    ASSERT_TRUE(fs::exists(game.DataFolder() + kGameFile + ".damaged"));
    std::string told;
    // Gathers the lines that name a kept file, since other lines may stand among them on the
    // console.
    for (const std::string& line : ConsolePrompt::instance->outputStringList)
        told += line.find(".damaged") != line.npos ? line : "";
    EXPECT_THAT(told, HasSubstr("/SaveData/GameData/GameDataDemo.json changed since"));
    EXPECT_THAT(told, HasSubstr(game.DataFolder() + kGameFile + ".damaged"));
    EXPECT_TRUE(ConsolePrompt::ConsoleIsEnabled());

    // And where a delete meets such a file.
    Store(kGameFile, R"({"gameplayDataHasSession": true, "deathsDone": 10})");
    // The delete answers true, yet the foreign file is moved and not removed. The first name is
    // taken by the copy from the save, so this one becomes ".damaged2".
    ASSERT_TRUE(Now(Data::DeleteGameData(0)));
    EXPECT_THAT(ConsolePrompt::instance->outputStringList.back(),
                HasSubstr("It was kept as " + game.DataFolder() + kGameFile + ".damaged2 rather than deleted"));
}
