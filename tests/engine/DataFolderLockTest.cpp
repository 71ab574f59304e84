#include "engine/system/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine::DataFolderLock {

void PrintTo(Outcome outcome, std::ostream* out) {
    constexpr const char* kNames[] = {"Held", "InUse", "Failed"};
    *out << kNames[static_cast<int>(outcome)];
}

} // namespace engine::DataFolderLock

namespace engine {
namespace {

namespace fs = std::filesystem;
using DataFolderLock::Outcome;

/// A new folder, gone with all in it when this is.
class Scratch {
public:
    Scratch() { EXPECT_TRUE(mkdtemp(path_.data())); }
    ~Scratch() { fs::remove_all(path_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    fs::path Path() const { return path_; }

private:
    std::string path_ = testing::TempDir() + "lock-XXXXXX";
};

/// A process of its own, as a second game is: made before this one takes anything, so that it holds nothing, and
/// waiting for Go to try to take each of the folders. Its exit status has a bit set for each that was in use.
class SecondGame {
public:
    explicit SecondGame(std::vector<std::string> folders) {
        EXPECT_EQ(pipe(go_.data()), 0);
        child_ = fork();
        if (child_ != 0)
            return;
        char signal = 0;
        std::ignore = read(go_[0], &signal, 1);
        int inUse = 0;
        for (std::size_t at = 0; at < folders.size(); ++at)
            if (DataFolderLock::Take(folders[at]).outcome == Outcome::InUse)
                inUse |= 1 << at;
        _exit(inUse);
    }

    /// Answers which folders were in use, by their bits.
    int Go() {
        std::ignore = write(go_[1], "!", 1);
        int status = 0;
        waitpid(child_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::array<int, 2> go_{};
    pid_t child_ = 0;
};

TEST(DataFolderLockTest, TheHolderTakesItAgainAndAnotherProcessFindsItInUseUnderEveryName) {
    const Scratch scratch;
    const fs::path folder = scratch.Path() / "saves" / "Gravemint";
    fs::create_directory_symlink(folder, scratch.Path() / "link");
    const std::vector<std::string> names = {folder.string(), folder.string() + "/", (scratch.Path() / "link").string(),
                                            (folder / ".." / "Gravemint").string(),
                                            (scratch.Path() / "saves/./Gravemint").string()};
    // Last, the folder around it, which is another.
    std::vector<std::string> tried = names;
    tried.push_back((scratch.Path() / "saves").string());
    SecondGame second(tried);

    // The first start, on a folder that is not there yet.
    ASSERT_EQ(DataFolderLock::Take(folder.string()).outcome, Outcome::Held);
    EXPECT_TRUE(fs::is_directory(folder));
    // As the harness starts the game again in one process.
    EXPECT_EQ(DataFolderLock::Take(folder.string() + "/").outcome, Outcome::Held);

    EXPECT_EQ(second.Go(), (1 << names.size()) - 1);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(DataFolderLockTest, AFolderThatAnotherFolderLeadsToByALinkIsHeldUnderBothNames) {
    const Scratch scratch;
    const fs::path saves = scratch.Path() / "SaveData";
    // Another data folder whose saves are these.
    const fs::path link = scratch.Path() / "other" / "SaveData";
    fs::create_directories(link.parent_path());
    fs::create_directory_symlink(saves, link);
    SecondGame second({link.string()});

    ASSERT_EQ(DataFolderLock::Take(saves.string()).outcome, Outcome::Held);
    EXPECT_EQ(DataFolderLock::Take(link.string()).outcome, Outcome::Held);
    EXPECT_EQ(second.Go(), 1);
}

TEST(DataFolderLockTest, AHolderThatIsKilledLeavesTheFolderFreeThoughAProgramItStartedLivesOn) {
    const Scratch scratch;
    const std::string folder = scratch.Path().string();
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        // A browser opened from the game, say, which goes on after it.
        char sleep[] = "sleep", seconds[] = "60";
        char* const arguments[] = {sleep, seconds, nullptr};
        pid_t started = 0;
        if (DataFolderLock::Take(folder).outcome != Outcome::Held ||
            posix_spawnp(&started, "sleep", nullptr, nullptr, arguments, environ) != 0)
            started = 0;
        std::ignore = write(pipe[1], &started, sizeof started);
        pause();
        _exit(EXIT_FAILURE);
    }
    close(pipe[1]);
    pid_t started = 0;
    ASSERT_EQ(read(pipe[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
    close(pipe[0]);
    ASSERT_NE(started, 0) << "the holder took the folder and started its program";
    EXPECT_EQ(DataFolderLock::Take(folder).outcome, Outcome::InUse);

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    ASSERT_EQ(kill(started, 0), 0) << "the program it started lives on";
    EXPECT_EQ(DataFolderLock::Take(folder).outcome, Outcome::Held);
    kill(started, SIGKILL);
}

TEST(DataFolderLockTest, AFolderThatCannotBeMadeIsNoHoldAndSaysWhy) {
    const Scratch scratch;
    const fs::path file = scratch.Path() / "file";
    std::ofstream{file};
    const DataFolderLock::Result result = DataFolderLock::Take((file / "saves").string());
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.reason, "Not a directory");
}

} // namespace
} // namespace engine
