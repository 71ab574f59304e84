/*
 * Stores save files with wrong, huge or borderline content in the game's data folder, then
 * launches the game and checks how it loads them and what it saves afterwards. The file has to be
 * in place before the launch, because the start reads it. A refused file must lead to one error
 * that names the reason and to an unchanged copy ending in ".damaged"; an accepted one must give
 * its run back. Two tables drive the parameterised tests, while the last five tests work at the
 * limits of what a load takes or with content that the game stores in another form.
 */
#include "debug/ConsolePrompt.h"
#include "engine/system/Files.h"
#include "framework/BuildSettings.h"
#include "framework/Level.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformAPI.h"
#include "persistence/PlatformDataMaster.h"
#include "run/GameplayData.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

using testing::HasSubstr;

namespace {

using Json = nlohmann::json;
using Storage = PlatformDataMaster;

/// A run as the game writes one.
std::string ARealSave() {
    // The two values set here mark the run: later tests read six deaths back to tell that this run
    // was loaded and not a new one started.
    GameData slot(0);
    slot.gameplayDataHasSession = true;
    slot.deathsDone = 6;
    return Storage::ToJson(slot);
}

// Swaps the first occurrence only. The expectation fails the test when the text is absent, so a
// change in how ToJson writes a member cannot leave a case with an unaltered save.
std::string Replaced(std::string text, std::string_view what, std::string_view with) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return text.replace(at, what.size(), with);
}

// Achievements are stored under this password, so a bad text has to be encrypted properly for the
// load to get as far as the wrong member.
std::string Enciphered(const std::string& text) {
    return Storage::Encrypt(text, BuildSettings::achievementsPassword);
}

struct Untrusted {
    const char* name;
    const char* file;
    // A function and not a string, so each text is built only while its own test runs.
    std::string (*text)();
    // The reason as it appears inside the error message; it must match the loader's wording
    // exactly.
    const char* why;
};

const Untrusted kUntrusted[] = {
    {"ASaveWithANumberForAFlag", kGameFile,
     [] { return Replaced(ARealSave(), R"("gameplayDataHasSession": true)", R"("gameplayDataHasSession": 1)"); },
     "gameplayDataHasSession holds a number where a flag belongs"},
    {"AnEmptyObject", kGameFile, [] { return std::string("{}"); }, "it holds none of the record's members"},
    {"ACountOfDebtsBeyondAnyRun", kGameFile,
     [] {
         Json run = Json::parse(ARealSave());
         // The round brackets matter: they make a list of 150,000 elements that are all 255, where
         // braces would make a list of just two numbers. With the 127 added below, the list has
         // 150,001 elements.
         Json count(150'000, 255);
         count.push_back(127);
         run["gameplayData"]["debtIndex_ByteArray"] = count;
         return run.dump();
     },
     "gameplayData.debtIndex_ByteArray holds a count of debts beyond any run"},
    {"MembersOfOtherKinds", kGameFile, [] { return std::string(R"({"gameplayData": 5, "dataOpenedTimes": "many"})"); },
     "dataOpenedTimes holds text where a number belongs"},
    {"NotesThatAreNoSave", kGameFile, [] { return std::string(R"({"name": "my notes", "text": "not a save"})"); },
     "it holds none of the record's members"},
    {"AVersionAsText", kVersionFile,
     [] { return std::string(R"({"settingsVersion": "2", "controlsVersion": 0, "gameVersion": 1})"); },
     "settingsVersion holds text where a number belongs"},
    {"SettingsWithAListForAFlag", kSettingsFile,
     [] { return std::string(R"({"volumeMusic": 0.25, "vsyncEnabled": [true]})"); },
     "vsyncEnabled holds a list where a flag belongs"},
    {"SettingsWithControlMapsOfAnotherKind", kSettingsFile,
     [] {
         // The escaped quotes make controlMapsJson a string that holds JSON of its own. The
         // settings around it are well formed, so the error has to come from reading that inner
         // text, and its path starts at mapsToSerialize.
         return std::string(
             R"({"volumeMusic": 0.25, "controlMapsJson": "{\"mapsToSerialize\": [{\"maps\": \"keys\", \"mapsCount\": 1}]}"})");
     },
     "its controlMapsJson is no control maps: mapsToSerialize[0].maps holds text where a list belongs"},
    {"AchievementsAsAnObject", kAchievementsFile,
     [] { return Enciphered(R"({"_serializedStatesArray": {"myAchievement": 0, "unlocked": true}})"); },
     "_serializedStatesArray holds an object where a list belongs"},
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case instead
// of the bytes of the struct.
void PrintTo(const Untrusted& untrusted, std::ostream* out) {
    *out << untrusted.name;
}

class UntrustedText : public GameTest {
protected:
    // ASSERT_TRUE needs a function that returns void, and it leaves only Store: the calling test
    // goes on after a failed write.
    void Store(const std::string& file, std::string_view text) {
        ASSERT_TRUE(Files::Write(game.DataFolder() + file, text));
    }
    std::string Stored(const std::string& file) const { return Files::Read(game.DataFolder() + file).bytes; }

    /// Launches, and answers how long the start took until the intro, in seconds.
    double SecondsToStart() {
        const auto begin = std::chrono::steady_clock::now();
        game.Launch();
        // An EXPECT and not an ASSERT, since this function returns a value. Afterwards the game
        // stands at the intro, which is where SaveEveryFile picks it up.
        EXPECT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

    // Call it after SecondsToStart, as it clicks through the intro first. The saves then give the
    // game its chance to write over a file that it refused.
    void SaveEveryFile() {
        ConsolePrompt::ConsoleDisable();
        game.ClickThroughIntro();
        EXPECT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
        EXPECT_TRUE(Now(Data::SaveSettings()));
        EXPECT_TRUE(Now(Data::SaveAchievements()));
    }
};

class UntrustedFile : public UntrustedText, public testing::WithParamInterface<Untrusted> {};

} // namespace

TEST_P(UntrustedFile, IsSetAsideWithTheMemberThatIsWrongAndNoSaveWritesOverIt) {
    const Untrusted& untrusted = GetParam();
    const std::string text = untrusted.text();
    Store(untrusted.file, text);
    SecondsToStart();
    EXPECT_EQ(game.TakeErrors(
                  fmt::format("A saved file could not be loaded (it is damaged: {}). It was kept as: ", untrusted.why)),
              1);
    SaveEveryFile();
    // The copy must equal the stored text byte for byte, while the file under its usual name must
    // by now hold something else.
    EXPECT_EQ(Stored(std::string(untrusted.file) + ".damaged"), text);
    EXPECT_NE(Stored(untrusted.file), text);
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(, UntrustedFile, testing::ValuesIn(kUntrusted),
                         [](const auto& each) { return each.param.name; });

namespace {

/// A real run after a member, "big", that the game does not know: `open`, then `count` times what `value` gives,
/// with commas between them, then `close`.
std::string ARunAfter(std::string_view open, size_t count, const std::function<std::string(size_t)>& value,
                      std::string_view close) {
    // With "[", 3, Zero and "]" this gives {"big": [0,0,0], followed by the run without its
    // opening brace. The loader therefore has to get past "big" before it meets a member that it
    // knows.
    std::string text = R"({"big": )" + std::string(open);
    for (size_t i = 0; i < count; ++i) {
        text += value(i);
        if (i + 1 < count)
            text += ',';
    }
    text += close;
    text += ", ";
    const std::string run = ARealSave();
    return text + run.substr(run.find('{') + 1);
}

// The index makes every key different, so the members count separately and do not collapse into
// one.
std::string Key(size_t i) {
    return fmt::format(R"("k{}": 0)", i);
}

std::string Zero(size_t) {
    return "0";
}

struct Heavy {
    const char* name;
    std::string (*text)();
    const char* refusal; ///< Empty where the run reads.
};

// The cases stand on both sides of the limits: 65,536 keys are just allowed and 200,000 are not; a
// million values leave 48,576 of the 1,048,576 for the run itself.
const Heavy kHeavy[] = {
    {"AllTheKeysThatAnObjectMayHold", [] { return ARunAfter("{", 65'536, Key, "}"); }, ""},
    {"TwoHundredThousandKeys", [] { return ARunAfter("{", 200'000, Key, "}"); },
     "an object in it has more than 65536 members"},
    {"AMillionValues", [] { return ARunAfter("[", 1'000'000, Zero, "]"); }, ""},
    {"ANumberOfSixtyMillionDigits",
     [] {
         // A count of one means no comma, so the 1 and its sixty million zeros form a single
         // number.
         return ARunAfter(
             "1", 1, [](size_t) { return std::string(60'000'000, '0'); }, "");
     },
     "a number or word in it is longer than 1024 bytes"},
    {"ThirtyMillionZeros", [] { return ARunAfter("[", 30'000'000, Zero, "]"); }, "it holds more than 1048576 values"},
    {"SixtyFourMebibytesOfEmptyObjects",
     [] {
         // Each "{}" with its comma takes three bytes, so a third of the byte limit would fill it.
         // Taking off 10,000 objects leaves about 30,000 bytes for the run that follows.
         return ARunAfter(
             "[", Storage::MOST_BYTES_LOADED / 3 - 10'000, [](size_t) { return std::string("{}"); }, "]");
     },
     "it holds more than 1048576 values"},
};

void PrintTo(const Heavy& heavy, std::ostream* out) {
    *out << heavy.name;
}

class HeavyRun : public UntrustedText, public testing::WithParamInterface<Heavy> {};

} // namespace

TEST_P(HeavyRun, NeitherStallsNorEndsTheStart) {
    const Heavy& heavy = GetParam();
    const std::string text = heavy.text();
    // Keeps the text within the byte limit, so that a refusal comes from its content and not from
    // its size.
    ASSERT_LE(text.size(), Storage::MOST_BYTES_LOADED);
    Store(kGameFile, text);
    const double seconds = SecondsToStart();
    RecordProperty("SecondsToStart", fmt::format("{:.2f}", seconds));
    EXPECT_LT(seconds, 20) << "a start that stalls";
    if (*heavy.refusal) {
        EXPECT_EQ(game.TakeErrors(fmt::format("could not be loaded (it is damaged: {})", heavy.refusal)), 1);
        SaveEveryFile();
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts on a failure, and
        // these can be tens of megabytes long.
        EXPECT_TRUE(Stored(std::string(kGameFile) + ".damaged") == text);
    } else {
        ASSERT_NE(Data::game(), nullptr);
        EXPECT_TRUE(Data::game()->gameplayDataHasSession);
        EXPECT_EQ(Data::game()->deathsDone, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(, HeavyRun, testing::ValuesIn(kHeavy), [](const auto& each) { return each.param.name; });

namespace {

/// The most bytes that a fortune may have, so that a save of its run holds no more values than a load takes.
size_t TheLargestFortune() {
    // Everything that the record writes apart from the coins is taken from the limit, with one
    // value for each byte of coins. If a record wrote 500 values, one of them for coins, 1,048,576
    // - 499 would leave 1,048,077 bytes. The slot is prepared before it is counted, so the count
    // is that of a record ready to be written.
    GameData slot(0);
    slot.Loading_Prepare();
    slot.gameplayData.Save_Prepare();
    return ReadLimits().mostValues - (RecordWrittenSize(slot).values - slot.gameplayData.coins_ByteArray.size());
}

} // namespace

TEST_F(UntrustedText, ACompactSaveJustWithinWhatALoadTakesLoadsAndSavesAsARunThatLoadsAgain) {
    Store(kGameFile, AFortuneOf(TheLargestFortune()));
    game.LaunchIntoRoom();
    const BigInt coins = GameplayData::CoinsGet();
    // Shows that the huge fortune was really loaded: a million bytes make a number of about 2.4
    // million decimal digits, well above this bound.
    ASSERT_TRUE(coins > BigInt::Pow(10, 2'000'000));
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    const size_t size = Stored(kGameFile).size();
    RecordProperty("SavedBytes", std::to_string(size));
    EXPECT_LT(size, Storage::MOST_BYTES_LOADED);
    game.ReloadSavedGame();
    EXPECT_TRUE(GameplayData::CoinsGet() == coins);
}

TEST_F(UntrustedText, ARunThatGrowsBeyondWhatALoadTakesIsNotSavedAndTheLastSaveIsKept) {
    Store(kGameFile, AFortuneOf(TheLargestFortune()));
    game.LaunchIntoRoom();
    const BigInt coins = GameplayData::CoinsGet();
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    const std::string lastSave = Stored(kGameFile);

    // Multiplying by 256 lengthens the number by exactly one byte, which takes a run at the limit
    // one value beyond it.
    GameplayData::CoinsSet(coins * 256);
    EXPECT_FALSE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    EXPECT_EQ(game.TakeErrors("The run is not saved, since a load could not read it again: written again it would hold "
                              "more than 1048576 values. The last save is kept."),
              1);
    EXPECT_TRUE(Stored(kGameFile) == lastSave);
    game.ReloadSavedGame();
    EXPECT_TRUE(GameplayData::CoinsGet() == coins);
}

TEST_F(UntrustedText, ACompactSaveOneValueBeyondWhatALoadTakesIsSetAsideAndANewRunStarts) {
    const std::string text = AFortuneOf(TheLargestFortune() + 1);
    Store(kGameFile, text);
    SecondsToStart();
    EXPECT_EQ(
        game.TakeErrors("could not be loaded (it is damaged: written again it would hold more than 1048576 values)"),
        1);
    SaveEveryFile();
    // Thirteen coins are what a new run starts with, so nothing of the refused fortune has come
    // through.
    EXPECT_EQ(GameplayData::CoinsGet(), 13) << "a new run";
    EXPECT_TRUE(Stored(std::string(kGameFile) + ".damaged") == text);
}

TEST_F(UntrustedText, AchievementsThatTheGameDoesNotKnowNeitherStallTheStartNorAreLost) {
    std::string states;
    // The numbers run from 1000 to 100,999. The check at the end looks for the last of them, which
    // would be missing if the list were cut short.
    for (int i = 0; i < 100'000; ++i)
        states += fmt::format(R"({}{{"myAchievement": {}, "unlocked": true}})", i == 0 ? "" : ",", 1000 + i);
    Store(kAchievementsFile, Enciphered(R"({"_serializedStatesArray": [)" + states + "]}"));
    EXPECT_LT(SecondsToStart(), 20) << "a start that stalls";
    SaveEveryFile();
    const std::string saved = Storage::Decrypt(Stored(kAchievementsFile), BuildSettings::achievementsPassword);
    EXPECT_THAT(saved, HasSubstr(R"("myAchievement": 100999)"));
}

TEST_F(UntrustedText, UnlockedCharmsStoredByTheirNumbersLoadAgainOnceSavedByTheirNames) {
    std::string numbers;
    // Makes one string of 599,999 characters, "6,6,...,6", which is a single JSON value however
    // many charms it lists.
    for (int i = 0; i < 300'000; ++i)
        numbers += i == 0 ? "6" : ",6";
    const std::string run = ARealSave();
    Store(kGameFile, R"({"_unlockedPowerupsString": ")" + numbers + "\", " + run.substr(run.find('{') + 1));
    game.LaunchIntoRoom();
    // Has to hold before the save: if the first load had been refused, the reload would only test
    // a new run.
    ASSERT_EQ(Data::game()->deathsDone, 6);
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    game.ReloadSavedGame();
    EXPECT_EQ(game.TakeErrors("could not be loaded"), 0) << "the game refuses the run that it saved itself";
    EXPECT_EQ(Data::game()->deathsDone, 6);
}
