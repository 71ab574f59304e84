#include "engine/system/Files.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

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

/// Sets the immutable flag of a folder, so that nothing in it can be made or renamed; only root may.
bool SetImmutable(const std::string& folder, bool immutable) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0)
        close(descriptor);
    return done;
}

bool IsTraced(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("TracerPid:"))
            return std::stoi(line.substr(10)) != 0;
    return false;
}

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
    if (!SetImmutable(versions, true))
        GTEST_SKIP() << "No folder can be made immutable here";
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
    SetImmutable(versions, false);
    EXPECT_EQ(first, runMoved | settingsReset);
    EXPECT_EQ(second, runKept | settingsKept) << "the second start migrated again";
    EXPECT_EQ(OldRunsKept(), std::vector<int>{6});
    EXPECT_EQ(Stored(kVersionFile), kOldVersions);
}

// The first start after the update is killed at each rename that it makes in turn, the move of the old build's run and
// the storing of the versions among them: the next start never plays the old build's run as its own, and keeps it.
TEST_F(VersionStep, AStartKilledAtAnyRenameNeverTakesTheOldBuildsRunForItsOwn) {
    if (system("strace -V >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "No strace here";
    for (int rename = 1; rename <= 3; ++rename) {
        const TemporaryFolder folder;
        game.options.dataFolder = folder.path;
        StoreAnOldBuildsFiles();
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        const pid_t first = fork();
        if (first == 0) {
            char byte;
            if (read(go[0], &byte, 1) != 1)
                _exit(1);
            game.LaunchIntoRoom();
            _exit(0);
        }
        const pid_t tracer = fork();
        if (tracer == 0) {
            const std::string pid = std::to_string(first),
                              inject = "inject=renameat2,rename:signal=KILL:when=" + std::to_string(rename);
            execlp("strace", "strace", "-qq", "-o", "/dev/null", "-p", pid.c_str(), "-e", "trace=renameat2,rename",
                   "-e", inject.c_str(), nullptr);
            _exit(127);
        }
        for (int waited = 0; waited < 500 && !IsTraced(first); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(IsTraced(first));
        ASSERT_EQ(write(go[1], "g", 1), 1);
        int status = 0;
        waitpid(first, &status, 0);
        waitpid(tracer, nullptr, 0);
        close(go[0]);
        close(go[1]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "killed at rename " << rename;

        const int deaths = Start([] { return Data::game()->deathsDone; });
        EXPECT_NE(deaths, 6) << "killed at rename " << rename << ", the next start played the old build's run";
        EXPECT_EQ(OldRunsKept(), std::vector<int>{6}) << "killed at rename " << rename;
    }
}
