#include "engine/system/Files.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "support/FileFaults.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"
#include "support/Traced.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <nlohmann/json.hpp>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kOldVersions = R"({"settingsVersion": 1, "controlsVersion": 0, "gameVersion": 0})";
constexpr const char* kOldRun = R"({"gameplayDataHasSession": true, "deathsDone": 6})";

/// Each start of the game runs in a process of its own, as a start of its own does.
class VersionStep : public GameTest {
protected:
    void Store(const std::string& file, std::string_view text) {
        ASSERT_TRUE(Files::Write(game.DataFolder() + file, text));
    }
    std::string Stored(const std::string& file) const { return Files::Read(game.DataFolder() + file).bytes; }
    void StoreAnOldBuildsFiles() {
        Store(kVersionFile, kOldVersions);
        Store(kSettingsFile, R"({"volumeMusic": 0.25})");
        Store(kGameFile, kOldRun);
    }

    /// Starts the game into the room, runs `then` there, and answers its exit status; -1 where it did not exit.
    int Start(const std::function<int()>& then) {
        const pid_t start = fork();
        if (start == 0) {
            game.LaunchIntoRoom();
            _exit(then());
        }
        int status = 0;
        waitpid(start, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The old build's runs that stand beside the game file, by the deaths in each.
    std::vector<int> OldRunsKept() const {
        std::vector<int> deaths;
        for (const auto& file : fs::directory_iterator(game.DataFolder() + "/SaveData/GameData"))
            if (file.path().filename().string().starts_with("GameDataDemo_OLD_0.1.0"))
                deaths.push_back(nlohmann::json::parse(Files::Read(file.path()).bytes).value("deathsDone", -1));
        return deaths;
    }
};

} // namespace

// The versions cannot be stored, so every start finds the old build's versions. The old build's run is moved aside and
// the settings are reset at the first start only: what this build saved there since is its own.
TEST_F(VersionStep, VersionsThatCannotBeStoredMigrateOnce) {
    StoreAnOldBuildsFiles();
    const std::string versions = Files::FolderOf(game.DataFolder() + kVersionFile);
    FrozenFolder frozen(versions);
    if (frozen.reason.empty())
        GTEST_SKIP() << "No folder can be frozen here";
    enum Seen { runMoved = 1, settingsReset = 2, runKept = 4, settingsKept = 8 };
    const int first = Start([] {
        const int seen =
            (Data::publisherBuildFlag_FromFirstToSecond ? runMoved : 0) | (Data::settingsResetFlag ? settingsReset : 0);
        Data::settings().volumeMusic = 0.75f;
        Data::game()->deathsDone = 3;
        return Now(Data::SaveSettings()) && Now(Data::SaveGame(Data::GameSavingReason::debug)) ? seen : 0;
    });
    const int second = Start([] {
        return (Data::publisherBuildFlag_FromFirstToSecond ? runMoved : 0) |
               (Data::settingsResetFlag ? settingsReset : 0) | (Data::game()->deathsDone == 3 ? runKept : 0) |
               (Data::settings().volumeMusic == 0.75f ? settingsKept : 0);
    });
    frozen.Thaw();
    EXPECT_EQ(first, runMoved | settingsReset);
    EXPECT_EQ(second, runKept | settingsKept) << "the second start migrated again";
    EXPECT_EQ(OldRunsKept(), std::vector<int>{6});
    EXPECT_EQ(Stored(kVersionFile), kOldVersions);

    // Once the versions can be stored, what this build kept is still its own.
    const int third = Start([] {
        return (Data::publisherBuildFlag_FromFirstToSecond ? runMoved : 0) |
               (Data::settingsResetFlag ? settingsReset : 0) | (Data::game()->deathsDone == 3 ? runKept : 0) |
               (Data::settings().volumeMusic == 0.75f ? settingsKept : 0);
    });
    EXPECT_EQ(third, runKept | settingsKept) << "the start that stored the versions migrated again";
    EXPECT_NE(Stored(kVersionFile), kOldVersions);
}

// The first start after the update is killed at each rename that it makes in turn, the move of the old build's run and
// the storing of the versions among them: the next start never plays the old build's run as its own, and keeps it;
// and where the versions were not stored yet, it tells the player where that run went, as the start cut short may not
// have.
TEST_F(VersionStep, AStartKilledAtAnyRenameNeverTakesTheOldBuildsRunForItsOwn) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    for (int rename = 1; rename <= 3; ++rename) {
        const TemporaryFolder folder;
        game.options.dataFolder = folder.path;
        StoreAnOldBuildsFiles();
        const TracedEnd first = RunTraced({"-o", "/dev/null", "-e", "trace=renameat2,rename", "-e",
                                           "inject=renameat2,rename:signal=KILL:when=" + std::to_string(rename)},
                                          [&] {
                                              game.LaunchIntoRoom();
                                              return 0;
                                          });
        ASSERT_TRUE(first.attached);
        ASSERT_TRUE(first.Killed()) << "killed at rename " << rename;

        const bool versionsStored = Stored(kVersionFile) != kOldVersions;
        enum Seen { oldRunPlayed = 1, told = 2 };
        const int seen = Start([] {
            return (Data::game()->deathsDone == 6 ? oldRunPlayed : 0) |
                   (Data::publisherBuildFlag_FromFirstToSecond ? told : 0);
        });
        EXPECT_FALSE(seen & oldRunPlayed) << "killed at rename " << rename << ", the next start played the old run";
        EXPECT_TRUE(versionsStored || (seen & told))
            << "killed at rename " << rename << ", the next start did not tell of the old run";
        EXPECT_EQ(OldRunsKept(), std::vector<int>{6}) << "killed at rename " << rename;
    }
}
