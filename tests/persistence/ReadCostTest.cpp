// A program of its own, since it counts every allocation of the process: what reading a stored text costs, against
// what the largest save that the game writes costs.

#include "engine/system/Files.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

/// Heap bytes that the program holds, counted by the allocator below, which takes every unaligned form of new and
/// delete: deterministic, as a clock is not.
std::atomic<size_t> heapInUse = 0;
// The highest value that heapInUse has reached since CostOfReading last set it back. It rises in
// Allocate alone; freeing a block leaves it as it is.
std::atomic<size_t> heapPeak = 0;

// Counts the size that malloc really gave, not the size asked for, because Free gets a bare
// pointer and has to subtract exactly what was added here. A size of zero becomes one byte, since
// malloc(0) may answer null, which would be taken for a lack of memory.
void* Allocate(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const size_t now = heapInUse += malloc_usable_size(block);
    // A failed exchange loads the current peak into `peak`, so the condition is judged anew. With
    // now at 120 and a peak of 100, a thread that stores 130 in between makes the exchange fail,
    // and the loop ends as 120 is not above 130.
    for (size_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return block;
}

void Free(void* block) {
    if (!block)
        return;
    // The size has to be asked before the block is freed, as the block may not be looked at
    // afterwards.
    heapInUse -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

// These replace the global operators of the whole program. They belong together: a block from one
// of these forms of new has to come back through Free, or heapInUse would drift.
void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
// Being noexcept, it has to turn the exception of Allocate into null here; one that got out would
// end the program.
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
// The size passed in is ignored. It is the size asked for, which may be less than
// malloc_usable_size counted, and subtracting it would leave a remainder in heapInUse.
void operator delete(void* block, size_t) noexcept {
    Free(block);
}
void operator delete[](void* block, size_t) noexcept {
    Free(block);
}

namespace {

using Storage = PlatformDataMaster;

class ReadCost : public GameTest {
protected:
    // The assertion leaves this helper alone, so after a failed write the test is marked as failed
    // but goes on.
    void Store(const std::string& file, std::string_view text) {
        ASSERT_TRUE(Files::Write(game.DataFolder() + file, text));
    }
    std::string Stored(const std::string& file) const { return Files::Read(game.DataFolder() + file).bytes; }
};

} // namespace

namespace {

/// What reading a text costs: the most heap bytes that the read held beyond what was held before it, and the median
/// of its times.
struct Cost {
    size_t heapBytes = 0;
    double seconds = 0;
    std::string outcome;
};

// Runs the read `times` times, which must be at least once, as the median is taken from the list
// of times. A text that the load refuses is measured like one that it takes, with the error's
// message as the outcome. The empty GameData handed to the read is made within the measured
// stretch and counts too.
Cost CostOfReading(const std::string& text, int times) {
    Cost cost;
    std::vector<double> seconds;
    for (int i = 0; i < times; ++i) {
        const size_t before = heapInUse;
        // Starting the peak at what is held now keeps earlier runs out of the measure, and the
        // difference taken below cannot fall under zero.
        heapPeak = before;
        const auto begin = std::chrono::steady_clock::now();
        try {
            // The run that was read is dropped at the end of this statement, so its memory is
            // given back before the next round takes its `before`.
            std::ignore = Storage::FromJson(text, GameData(0), "the text");
            cost.outcome = "read";
        } catch (const JsonError& error) {
            cost.outcome = error.what();
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        cost.heapBytes = std::max(cost.heapBytes, heapPeak - before);
    }
    std::ranges::sort(seconds);
    // With seven runs this is index 3, the fourth of the sorted times; with three it is index 1.
    // One run slowed by another program does not move it.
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
    // Takes off the separator after the last value, since JSON allows no comma before a closing
    // bracket. At least one value must have fitted, or this would cut into `open`.
    text.resize(text.size() - separator.size());
    return text + std::string(close);
}

std::string Repeated(std::string_view open, size_t count, const std::function<std::string(size_t)>& value,
                     std::string_view close) {
    // Joins `count` values with commas and puts none after the last: three values give open, v0,
    // v1 and v2 with two commas, then close. It checks no bound, so the caller picks a count that
    // suits the load.
    std::string text(open);
    for (size_t i = 0; i < count; ++i)
        text += value(i) + (i + 1 < count ? "," : "");
    return text + std::string(close);
}

/// The worst texts that we could make within what a load reads, each of a run with six deaths.
std::vector<std::pair<std::string, std::string>> WorstTexts() {
    // Stops in the middle of the object, where the value of "x" is due. Whatever is appended
    // therefore has to give that value and then one more closing brace, as in "]}" for a list.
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

TEST_F(ReadCost, AnyTextThatALoadTakesCostsAtMostTenTimesTheMemoryOfTheLargestSave) {
    game.LaunchIntoRoom();
    // The fortune goes through a load and a save first, so the reference is a text in the form
    // that the game itself writes, with all its members.
    Store(kGameFile, AFortuneOf(416'001));
    game.ReloadSavedGame();
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    const std::string largest = Stored(kGameFile);
    // Guards the yardstick: if the save came out small, the ratios below would say nothing about
    // the largest one.
    ASSERT_GT(largest.size(), 6'500'000u);

    const Cost reference = CostOfReading(largest, 7);
    // A reference that was refused would have cost less than a full read, and the bounds would be
    // measured against the wrong thing.
    ASSERT_EQ(reference.outcome, "read");
    std::cout << fmt::format("{:<48} {:>10} bytes {:>10} heap bytes {:>8.3f} s\n", "TheLargestSave", largest.size(),
                             reference.heapBytes, reference.seconds);
    for (const auto& [name, text] : WorstTexts()) {
        const Cost cost = CostOfReading(text, 3);
        const double memory = static_cast<double>(cost.heapBytes) / static_cast<double>(reference.heapBytes);
        const double time = cost.seconds / reference.seconds;
        std::cout << fmt::format("{:<48} {:>10} bytes {:>10} heap bytes {:>8.3f} s  memory x{:.2f} time x{:.2f}  {}\n",
                                 name, text.size(), cost.heapBytes, cost.seconds, memory, time, cost.outcome);
        // The outcome is printed and not judged: a text may be read or refused, as long as finding
        // that out stays within ten times the memory of the reference.
        EXPECT_LE(memory, 10) << name;
        // A clock is no measure to test against closely; this only catches a read that grows out of all proportion.
        EXPECT_LT(cost.seconds, 50 * reference.seconds + 1) << name;
    }
}
