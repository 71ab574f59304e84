/*
 * Breaks a save in four ways, by a kill, a file size limit, a closed folder and a file that cannot
 * be moved, then checks what stands on disk. deathsDone serves as a serial number: save 0 is the
 * baseline, and turning a number back into JSON gives the exact bytes to compare the file with.
 * The last test needs its file in place before the game starts, so it has a fixture of its own and
 * launches the game itself.
 */
#include "debug/ConsolePrompt.h"
#include "engine/system/Files.h"
#include "framework/Level.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "support/FileFaults.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

namespace {

namespace fs = std::filesystem;

class FailingSave : public GameTest {
protected:
    void SetUp() override {
        game.LaunchIntoRoom();
        path = PlatformDataMaster::PathGet_GameDataFile(0);
        Save(0);
    }

    // Drops the result, so the tests judge by the file and the warnings. They count on the write
    // being over when this returns: the size limit, for one, is lifted right after the call.
    static void Save(int number) {
        Data::game()->deathsDone = number;
        StartTask(Data::SaveGame(Data::GameSavingReason::debug));
    }

    // Changes deathsDone in the running game as a side effect. The text matches a stored save only
    // while the rest of the game's data is unchanged, so these tests do not step the game between
    // saving and comparing.
    static std::string TextOfSave(int number) {
        Data::game()->deathsDone = number;
        return PlatformDataMaster::ToJson(*Data::game());
    }

    /// The warning gives the system's reason.
    void ExpectAWarningAndOnlyTheOldFile(const std::string& reason) {
        EXPECT_THAT(game.warnings,
                    testing::Contains(testing::AllOf(testing::StartsWith("Failed to save file at path: " +
                                                                         PlatformDataMaster::ShownPath(path) + " ("),
                                                     testing::HasSubstr(reason + ")"))));
        EXPECT_TRUE(Files::Read(path).bytes == TextOfSave(0));
        for (const auto& file : fs::directory_iterator(Files::FolderOf(path)))
            EXPECT_THAT(file.path().string(), testing::Not(testing::HasSubstr("unfinished")));
    }

    std::string path;
};

} // namespace

TEST_F(FailingSave, AKillLeavesTheLastSaveOrTheNextOneWhole) {
    // After a fork, ordinary memory is private to each process; the counter needs a shared mapping
    // for the parent to see the child's progress, and for the next child to go on from it.
    void* shared = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    std::atomic_int& lastDone = *new (shared) std::atomic_int(0);
    RandomStream random(static_cast<uint64_t>(getpid()));

    for (int kills = 0; kills < 50; ++kills) {
        const int before = lastDone;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this loop. Should the parent die first, the alarm's signal ends
        // it after 60 seconds.
        if (saver == 0)
            for (alarm(60);; ++lastDone)
                Save(lastDone + 1);

        // The moment is drawn from the time that one save takes, so that it can fall anywhere in the next.
        const auto start = std::chrono::steady_clock::now();
        while (lastDone == before) {
            ASSERT_EQ(waitpid(saver, nullptr, WNOHANG), 0) << "the saving process ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * random.Value());
        kill(saver, SIGKILL);
        // Once the child is reaped, neither the file nor the counter can change any more.
        waitpid(saver, nullptr, 0);

        const std::string stored = Files::Read(path).bytes;
        // The counter rises only after a save returns. With it at 7, a kill during save 8 leaves
        // text 7 or 8, and a kill just before the increment leaves 8.
        ASSERT_TRUE(stored == TextOfSave(lastDone) || stored == TextOfSave(lastDone + 1)) << stored;
    }

    // What the kills left behind goes at the next start.
    PlatformDataMaster::RemoveLeftovers();
    for (const auto& file : fs::directory_iterator(Files::FolderOf(path)))
        EXPECT_THAT(file.path().string(), testing::Not(testing::HasSubstr("unfinished"))) << "left over";
}

TEST_F(FailingSave, AFullDiskWarnsAndLeavesTheOldFile) {
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered: without privileges, a lowered hard limit could not be raised
    // again.
    const rlimit halfASave{fs::file_size(path) / 2, usual.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &halfASave), 0);
    Save(1);
    setrlimit(RLIMIT_FSIZE, &usual);
    ExpectAWarningAndOnlyTheOldFile("File too large");
}

TEST_F(FailingSave, AnUnwritableFolderWarnsAndLeavesTheOldFile) {
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    // Must come before the change of user, who would not own the folder. Root passes over
    // permission bits, hence that change.
    fs::permissions(Files::FolderOf(path), fs::perms::owner_read | fs::perms::owner_exec);
    if (user == 0 && seteuid(kNobody) != 0)
        GTEST_SKIP() << "No folder is closed to root";
    Save(1);
    // Back to the first user before the folder is reopened, as only its owner or root may do that.
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(Files::FolderOf(path), fs::perms::owner_all);
    ExpectAWarningAndOnlyTheOldFile("Permission denied");
}

namespace {

class StuckFile : public GameTest {};

} // namespace

// A save larger than any the game writes is not read, and at the start it cannot be renamed aside either. No save
// replaces it while it stands there: the first save once it can be renamed sets it aside first.
TEST_F(StuckFile, AFileThatWasNotReadNorSetAsideIsNeverReplaced) {
    const std::string folder = game.DataFolder() + "/SaveData/GameData";
    const std::string path = folder + "/GameDataDemo.json";
    ASSERT_TRUE(Files::CreateFolder(folder + "/_TD"));
    const auto tooLarge = static_cast<std::uintmax_t>(PlatformDataMaster::MOST_BYTES_LOADED) + 1;
    { std::ofstream(path) << R"({"deathsDone": 4242})"; }
    // Grows the file with zero bytes to one byte past the limit, after the block above has closed
    // the stream and so flushed the JSON.
    fs::resize_file(path, tooLarge);
    FrozenFolder frozen(folder);
    if (frozen.reason.empty())
        GTEST_SKIP() << "No folder can be frozen here";
    const std::string reason = frozen.reason;
    game.Launch();
    ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
    EXPECT_EQ(game.TakeErrors("nor renamed (" + reason + "), and no save replaces it until it is"), 1);
    ConsolePrompt::ConsoleDisable();
    EXPECT_FALSE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    EXPECT_THAT(game.warnings, testing::Contains(testing::HasSubstr("no save replaces it until it can be set aside")));
    EXPECT_EQ(fs::file_size(path), tooLarge);

    frozen.Thaw();
    game.ClickThroughIntro();
    EXPECT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    game.TakeErrors("It was kept as: ");
    ASSERT_TRUE(fs::exists(path + ".damaged")) << "the file that was never read is gone";
    EXPECT_EQ(fs::file_size(path + ".damaged"), tooLarge);
    EXPECT_TRUE(Files::Read(path));
}
