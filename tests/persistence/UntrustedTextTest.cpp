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

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <new>

using testing::HasSubstr;

namespace {

/// Heap bytes that the program holds, counted by the allocator below, which takes every unaligned form of new and
/// delete: deterministic, as a clock is not.
std::atomic<size_t> heapInUse = 0;
std::atomic<size_t> heapPeak = 0;

void* Allocate(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const size_t now = heapInUse += malloc_usable_size(block);
    for (size_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return block;
}

void Free(void* block) {
    if (!block)
        return;
    heapInUse -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Free(block);
}
void operator delete(void* block) noexcept {
    Free(block);
}
void operator delete[](void* block) noexcept {
    Free(block);
}
void operator delete(void* block, size_t) noexcept {
    Free(block);
}
void operator delete[](void* block, size_t) noexcept {
    Free(block);
}

namespace {

using Json = nlohmann::json;
using Storage = PlatformDataMaster;

constexpr const char* kVersionFile = "/SaveData/_VD/VersionDataDemo.json";
constexpr const char* kSettingsFile = "/SaveData/SettingsData/SettingsDataDemo.json";
constexpr const char* kGameFile = "/SaveData/GameData/GameDataDemo.json";
constexpr const char* kAchievementsFile = "/SaveData/GameData/_TD/ADD.json";

template <class T>
Routine Keep(Task<T> task, std::optional<T>* result) {
    *result = co_await task;
}

template <class T>
T Now(Task<T> task) {
    std::optional<T> result;
    StartTask(Keep(std::move(task), &result));
    return result.value();
}

/// A run as the game writes one.
std::string ARealSave() {
    GameData slot(0);
    slot.gameplayDataHasSession = true;
    slot.deathsDone = 6;
    return Storage::ToJson(slot);
}

std::string Replaced(std::string text, std::string_view what, std::string_view with) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return text.replace(at, what.size(), with);
}

std::string Enciphered(const std::string& text) {
    return Storage::Encrypt(text, BuildSettings::achievementsPassword);
}

struct Untrusted {
    const char* name;
    const char* file;
    std::string (*text)();
    const char* why;
};

const Untrusted kUntrusted[] = {
    {"ASaveWithANumberForAFlag", kGameFile,
     [] { return Replaced(ARealSave(), R"("gameplayDataHasSession": true)", R"("gameplayDataHasSession": 1)"); },
     "gameplayDataHasSession holds a number where a flag belongs"},
    {"AnEmptyObject", kGameFile, [] { return std::string("{}"); }, "it holds none of the record's members"},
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
    {"AchievementsAsAnObject", kAchievementsFile,
     [] { return Enciphered(R"({"_serializedStatesArray": {"myAchievement": 0, "unlocked": true}})"); },
     "_serializedStatesArray holds an object where a list belongs"},
};

void PrintTo(const Untrusted& untrusted, std::ostream* out) {
    *out << untrusted.name;
}

class UntrustedText : public GameTest {
protected:
    void Store(const std::string& file, std::string_view text) {
        ASSERT_TRUE(Files::Write(game.DataFolder() + file, text));
    }
    std::string Stored(const std::string& file) const { return Files::Read(game.DataFolder() + file).bytes; }

    /// Launches, and answers how long the start took until the intro, in seconds.
    double SecondsToStart() {
        const auto begin = std::chrono::steady_clock::now();
        game.Launch();
        EXPECT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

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
    EXPECT_EQ(Stored(std::string(untrusted.file) + ".damaged"), text);
    EXPECT_NE(Stored(untrusted.file), text);
}

INSTANTIATE_TEST_SUITE_P(, UntrustedFile, testing::ValuesIn(kUntrusted),
                         [](const auto& each) { return each.param.name; });

namespace {

/// A real run after a member, "big", that the game does not know: `open`, then `count` times what `value` gives,
/// with commas between them, then `close`.
std::string ARunAfter(std::string_view open, size_t count, const std::function<std::string(size_t)>& value,
                      std::string_view close) {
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

const Heavy kHeavy[] = {
    {"AllTheKeysThatAnObjectMayHold", [] { return ARunAfter("{", 65'536, Key, "}"); }, ""},
    {"TwoHundredThousandKeys", [] { return ARunAfter("{", 200'000, Key, "}"); },
     "an object in it has more than 65536 members"},
    {"AMillionValues", [] { return ARunAfter("[", 1'000'000, Zero, "]"); }, ""},
    {"ThirtyMillionZeros", [] { return ARunAfter("[", 30'000'000, Zero, "]"); }, "it holds more than 1048576 values"},
    {"SixtyFourMebibytesOfEmptyObjects",
     [] {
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
    ASSERT_LE(text.size(), Storage::MOST_BYTES_LOADED);
    Store(kGameFile, text);
    const double seconds = SecondsToStart();
    RecordProperty("SecondsToStart", fmt::format("{:.2f}", seconds));
    EXPECT_LT(seconds, 20) << "a start that stalls";
    if (*heavy.refusal) {
        EXPECT_EQ(game.TakeErrors(fmt::format("could not be loaded (it is damaged: {})", heavy.refusal)), 1);
        SaveEveryFile();
        EXPECT_TRUE(Stored(std::string(kGameFile) + ".damaged") == text);
    } else {
        ASSERT_NE(Data::game(), nullptr);
        EXPECT_TRUE(Data::game()->gameplayDataHasSession);
        EXPECT_EQ(Data::game()->deathsDone, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(, HeavyRun, testing::ValuesIn(kHeavy), [](const auto& each) { return each.param.name; });

namespace {

/// A compact save of a fortune of that many bytes.
std::string AFortuneOf(size_t bytes) {
    std::string text = R"({"gameplayDataHasSession":true,"gameplayData":{"coins_ByteArray":[)";
    for (size_t i = 0; i + 1 < bytes; ++i)
        text += "90,";
    return text + "63]}}";
}

/// The most bytes that a fortune may have, so that a save of its run holds no more values than a load takes.
size_t TheLargestFortune() {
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
    ASSERT_TRUE(coins > BigInt::Pow(10, 2'000'000));
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    const size_t size = Stored(kGameFile).size();
    RecordProperty("SavedBytes", std::to_string(size));
    EXPECT_LT(size, Storage::MOST_BYTES_LOADED);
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
    EXPECT_EQ(GameplayData::CoinsGet(), 13) << "a new run";
    EXPECT_TRUE(Stored(std::string(kGameFile) + ".damaged") == text);
}

namespace {

/// What reading a text costs: the most heap bytes that the read held beyond what was held before it, and the median
/// of its times.
struct Cost {
    size_t heapBytes = 0;
    double seconds = 0;
    std::string outcome;
};

Cost CostOfReading(const std::string& text, int times) {
    Cost cost;
    std::vector<double> seconds;
    for (int i = 0; i < times; ++i) {
        const size_t before = heapInUse;
        heapPeak = before;
        const auto begin = std::chrono::steady_clock::now();
        try {
            std::ignore = Storage::FromJson(text, GameData(0), "the text");
            cost.outcome = "read";
        } catch (const JsonError& error) {
            cost.outcome = error.what();
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        cost.heapBytes = std::max(cost.heapBytes, heapPeak - before);
    }
    std::ranges::sort(seconds);
    cost.seconds = seconds[seconds.size() / 2];
    return cost;
}

/// `open`, then what `value` gives as often as fits in a text that a load reads, then `close`.
std::string Filled(std::string_view open, std::string_view value, std::string_view separator, std::string_view close) {
    std::string text(open);
    const size_t room = Storage::MOST_BYTES_LOADED - open.size() - close.size();
    text.reserve(Storage::MOST_BYTES_LOADED);
    while (text.size() + value.size() + separator.size() <= room) {
        text += value;
        text += separator;
    }
    text.resize(text.size() - separator.size());
    return text + std::string(close);
}

std::string Repeated(std::string_view open, size_t count, const std::function<std::string(size_t)>& value,
                     std::string_view close) {
    std::string text(open);
    for (size_t i = 0; i < count; ++i)
        text += value(i) + (i + 1 < count ? "," : "");
    return text + std::string(close);
}

/// The worst texts that we could make within what a load reads, each of a run with six deaths.
std::vector<std::pair<std::string, std::string>> WorstTexts() {
    const std::string run = R"({"deathsDone": 6, "x": )";
    std::string keys = "{";
    for (size_t i = 0; i < 65'536; ++i)
        keys += fmt::format(R"({}"k{}": 0)", i == 0 ? "" : ",", i);
    keys += "}";
    return {
        {"KeysInObjectsOfAllTheMembersTheyMayHave", Repeated(
                                                        run + "[", 16, [&](size_t) { return keys; }, "]}")},
        {"OneKeyManyTimes", Repeated(
                                run + "{", 65'536, [](size_t) { return std::string(R"("k": 0)"); }, "}}")},
        {"ZerosInAllTheRoom", Filled(run + "[", "0", ",", "]}")},
        {"ZerosUpToTheBound", Repeated(
                                  run + "[", 1'048'570, [](size_t) { return std::string("0"); }, "]}")},
        {"EmptyObjectsInAllTheRoom", Filled(run + "[", "{}", ",", "]}")},
        {"ListsNested31DeepInAllTheRoom", Filled(run + "[", std::string(31, '[') + std::string(31, ']'), ",", "]}")},
        {"AStringOfAllTheRoom", Filled(run + "\"", "a", "", "\"}")},
        {"AStringUpToTheBoundInAMemberThatTheGameKeeps",
         R"({"deathsDone": 6, "lastGameVersionThatSavedMe": ")" + std::string(4'180'000, 'a') + "\"}"},
        {"EscapesInAllTheRoom", Filled(run + "\"", "\\u0041", "", "\"}")},
        {"RawControlCharactersInAllTheRoom", Filled(run + "\"", "\x01", "", "\"}")},
        {"MalformedBytesInAllTheRoom", Filled(run + "\"", "\xFF", "", "\"}")},
        {"WhiteSpaceInAllTheRoom", Filled(R"({"deathsDone": 6,)", " ", "", "\"x\": 0}")},
        {"BytesOfTheRunUpToTheBound", Repeated(R"({"deathsDone": 6, "gameplayData": {"coins_ByteArray": [)", 1'040'000,
                                               [](size_t) { return std::string("255"); }, "]}}")},
        {"NamesOfTheRunUpToWhatTheirMemoryMayTake",
         Repeated(R"({"deathsDone": 6, "gameplayData": {"equippedPowerups": [)", 520'000,
                  [](size_t) { return std::string(R"("")"); }, "]}}")},
        {"CharmRecordsOfTheRunUpToWhatTheirMemoryMayTake",
         Repeated(R"({"deathsDone": 6, "gameplayData": {"powerupsData": [)", 1'000'000,
                  [](size_t) { return std::string("{}"); }, "]}}")},
    };
}

} // namespace

TEST_F(UntrustedText, AnyTextThatALoadTakesCostsAtMostTenTimesTheMemoryOfTheLargestSave) {
    game.LaunchIntoRoom();
    Store(kGameFile, AFortuneOf(416'001));
    game.ReloadSavedGame();
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    const std::string largest = Stored(kGameFile);
    ASSERT_GT(largest.size(), 6'500'000u);

    const Cost reference = CostOfReading(largest, 7);
    ASSERT_EQ(reference.outcome, "read");
    std::cout << fmt::format("{:<48} {:>10} bytes {:>10} heap bytes {:>8.3f} s\n", "TheLargestSave", largest.size(),
                             reference.heapBytes, reference.seconds);
    for (const auto& [name, text] : WorstTexts()) {
        const Cost cost = CostOfReading(text, 3);
        const double memory = static_cast<double>(cost.heapBytes) / static_cast<double>(reference.heapBytes);
        const double time = cost.seconds / reference.seconds;
        std::cout << fmt::format("{:<48} {:>10} bytes {:>10} heap bytes {:>8.3f} s  memory x{:.2f} time x{:.2f}  {}\n",
                                 name, text.size(), cost.heapBytes, cost.seconds, memory, time, cost.outcome);
        EXPECT_LE(memory, 10) << name;
        // A clock is no measure to test against closely; this only catches a read that grows out of all proportion.
        EXPECT_LT(cost.seconds, 50 * reference.seconds + 1) << name;
    }
}
