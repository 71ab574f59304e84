#include "engine/system/DataFolderLock.h"
#include "support/FileFaults.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::DataFolderLock {

void PrintTo(Outcome outcome, std::ostream* out) {
    constexpr const char* kNames[] = {"Held", "InUse", "OtherUsers", "NotTheGames", "Failed"};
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
    // Only the lock file, which no other user may open.
    std::vector<std::string> inside;
    for (const auto& file : fs::directory_iterator(folder))
        inside.push_back(file.path().filename().string());
    EXPECT_EQ(inside, std::vector<std::string>{DataFolderLock::kLockFile});
    EXPECT_EQ(fs::status(folder / DataFolderLock::kLockFile).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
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
    // The system frees the lock as the holder ends. Once in some thousands of runs beside hundreds of other tests, it
    // was seen still held at the moment the holder had ended: a start is allowed a moment.
    Outcome next = DataFolderLock::Take(folder).outcome;
    for (int tries = 0; tries < 100 && next == Outcome::InUse; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        next = DataFolderLock::Take(folder).outcome;
    }
    EXPECT_EQ(next, Outcome::Held);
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

namespace engine {
namespace {

constexpr uid_t kOtherUser = 65534;

/// Runs `attempt` as another user in a process of its own, which then waits, holding whatever it took, until `Done`.
class OtherUser {
public:
    explicit OtherUser(const std::function<int()>& attempt) {
        EXPECT_EQ(pipe(told_.data()), 0);
        EXPECT_EQ(pipe(done_.data()), 0);
        child_ = fork();
        if (child_ != 0)
            return;
        const int took = setgid(kOtherUser) == 0 && setuid(kOtherUser) == 0 ? attempt() : -1;
        std::ignore = write(told_[1], &took, sizeof took);
        char signal = 0;
        std::ignore = read(done_[0], &signal, 1);
        _exit(0);
    }
    ~OtherUser() {
        std::ignore = write(done_[1], "!", 1);
        waitpid(child_, nullptr, 0);
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    /// What the attempt answered; -1 where the process could not become the other user.
    int Took() {
        int took = -1;
        std::ignore = read(told_[0], &took, sizeof took);
        return took;
    }

private:
    std::array<int, 2> told_{}, done_{};
    pid_t child_ = 0;
};

/// What a start of its own, in a process that holds nothing yet and ends after it, finds of the folder.
Outcome TakeInAProcessOfItsOwn(const std::string& folder) {
    const pid_t start = fork();
    if (start == 0)
        _exit(static_cast<int>(DataFolderLock::Take(folder).outcome));
    int status = 0;
    waitpid(start, &status, 0);
    return WIFEXITED(status) ? static_cast<Outcome>(WEXITSTATUS(status)) : Outcome::Failed;
}

/// 1 where the descriptor is locked, then closed or kept.
int Locked(int descriptor) {
    return descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
}

// Another user on the machine tries every way to hold the player's folder before the player's game starts: a lock
// on the folder itself, the game's own way to take it, and the lock file opened and locked. None holds it, and the
// game takes the folder.
TEST(DataFolderLockTest, AnotherUserCannotHoldThePlayersFolder) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can be another user here";
    const Scratch scratch;
    const fs::path folder = scratch.Path() / "saves";
    fs::create_directory(folder);
    fs::permissions(scratch.Path(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    const std::string name = folder.string(), lockFile = name + "/" + DataFolderLock::kLockFile;
    // Before the other user tries: nothing, the game's own start, a start on a lock file that others may read.
    enum Before { nothing, aStart, aStartOnAnOpenFile };
    for (const Before before : {nothing, aStart, aStartOnAnOpenFile}) {
        if (before == aStartOnAnOpenFile) {
            fs::remove(lockFile);
            std::ofstream{lockFile};
            fs::permissions(lockFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::others_read);
        }
        // Each start is a process of its own, so that the other user's holds nothing of this one's.
        if (before != nothing) {
            ASSERT_EQ(TakeInAProcessOfItsOwn(name), Outcome::Held);
        }
        OtherUser other([&] {
            const int onTheFolder = Locked(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            const int asTheGame = DataFolderLock::Take(name).outcome == Outcome::Held ? 1 : 0;
            const int onTheFile = Locked(open(lockFile.c_str(), O_RDONLY | O_CLOEXEC));
            return onTheFolder << 0 | asTheGame << 1 | onTheFile << 2;
        });
        const int took = other.Took();
        if (took == -1)
            GTEST_SKIP() << "No other user can be had here";
        // A lock on the folder itself holds nothing that the game asks for.
        EXPECT_EQ(took & ~1, 0) << "what came before: " << before;
        EXPECT_EQ(TakeInAProcessOfItsOwn(name), Outcome::Held) << "what came before: " << before;
    }
}

// A lock file of another user's stands in the folder, as where others may write in it: the folder is not held, and
// the result says whose the file is rather than that a game runs.
TEST(DataFolderLockTest, ALockFileOfAnotherUserIsRefusedAndNamed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can make a file of another user's";
    const Scratch scratch;
    const std::string lockFile = scratch.Path().string() + "/" + DataFolderLock::kLockFile;
    std::ofstream{lockFile};
    ASSERT_EQ(chown(lockFile.c_str(), kOtherUser, kOtherUser), 0);
    const DataFolderLock::Result result = DataFolderLock::Take(scratch.Path().string());
    EXPECT_EQ(result.outcome, Outcome::OtherUsers);
    EXPECT_THAT(result.reason, testing::StartsWith(lockFile + " belongs to the user "));
}

// The lock file holds a line, so that a tool that removes empty files leaves it and no second game can start beside
// the first: one that an earlier build left empty is given it too, and one that a game is writing is the game's. A
// file of that name that holds anything else is another program's: the folder is not held, and the file stays as it
// was, its mode too.
TEST(DataFolderLockTest, TheLockFileHoldsItsLineAndAnotherProgramsFileOfItsNameIsLeftAsItIs) {
    const Scratch scratch;
    const auto lockFileIn = [&](const std::string& name, std::string_view text, fs::perms mode) {
        const fs::path folder = scratch.Path() / name;
        fs::create_directory(folder);
        std::ofstream(folder / DataFolderLock::kLockFile) << text;
        fs::permissions(folder / DataFolderLock::kLockFile, mode);
        return folder.string();
    };
    const auto textIn = [](const std::string& folder) {
        std::ifstream file(folder + "/" + DataFolderLock::kLockFile);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string made = (scratch.Path() / "made").string();
    const std::string empty = lockFileIn("empty", "", fs::perms::owner_read | fs::perms::owner_write);
    const std::string beingWritten = lockFileIn("being-written", DataFolderLock::kLockText.substr(0, 9),
                                                fs::perms::owner_read | fs::perms::owner_write);
    for (const std::string& folder : {made, empty}) {
        EXPECT_EQ(TakeInAProcessOfItsOwn(folder), Outcome::Held) << folder;
        EXPECT_EQ(textIn(folder), DataFolderLock::kLockText) << folder;
    }
    EXPECT_EQ(TakeInAProcessOfItsOwn(beingWritten), Outcome::Held);

    const std::string zeros = lockFileIn("zeros", std::string(DataFolderLock::kLockText.size(), '\0'),
                                         fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TakeInAProcessOfItsOwn(zeros), Outcome::Held)
        << "the text of a system that stopped before the disk had it";

    // What another program keeps under the name, each left as it was.
    const fs::perms othersMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::group_write | fs::perms::others_read;
    const fs::path outside = scratch.Path() / "outside";
    std::ofstream{outside};
    fs::permissions(outside, othersMode);
    struct Case {
        const char* what;
        std::function<void(const fs::path& lockFile)> make;
    };
    const Case cases[] = {
        {"another program's text", [&](const fs::path& at) { std::ofstream(at) << "pid 4242 of another program\n"; }},
        {"the text with more after it",
         [&](const fs::path& at) { std::ofstream(at) << DataFolderLock::kLockText << "\r\n"; }},
        {"a second name of a file elsewhere", [&](const fs::path& at) { fs::create_hard_link(outside, at); }},
        {"a link", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a folder", [&](const fs::path& at) { fs::create_directory(at); }},
        {"a pipe", [&](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0664), 0); }},
    };
    // A pipe is not opened, which would wait for a writer.
    const auto looks = [](const fs::path& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        std::string bytes;
        if (S_ISREG(status.st_mode)) {
            std::ifstream file(path);
            bytes.assign(std::istreambuf_iterator<char>(file), {});
        }
        return fmt::format("{:o} {} {} {}", status.st_mode, status.st_size, status.st_mtim.tv_nsec, bytes);
    };
    for (const Case& each : cases) {
        const fs::path folder = scratch.Path() / each.what;
        fs::create_directory(folder);
        const fs::path lockFile = folder / DataFolderLock::kLockFile;
        each.make(lockFile);
        if (fs::is_regular_file(fs::symlink_status(lockFile)) && !fs::equivalent(lockFile, outside))
            fs::permissions(lockFile, othersMode);
        const std::string before = looks(lockFile), outsideBefore = looks(outside);
        const DataFolderLock::Result result = DataFolderLock::Take(folder.string());
        EXPECT_EQ(result.outcome, Outcome::NotTheGames) << each.what;
        EXPECT_EQ(result.reason, lockFile.string()) << each.what;
        EXPECT_EQ(looks(lockFile), before) << each.what;
        EXPECT_EQ(looks(outside), outsideBefore) << each.what;
    }
}

// A tool that removes every empty file it meets runs over the folder while a first game makes its lock file: the file
// is never empty under its name, so it stays, and a second game is kept off.
TEST(DataFolderLockTest, ALockFileJustMadeIsNeverTakenByAToolThatRemovesEmptyFiles) {
    const Scratch scratch;
    int secondsHeld = 0;
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        const fs::path folder = scratch.Path() / std::to_string(round);
        fs::create_directory(folder);
        const std::string lockFile = (folder / DataFolderLock::kLockFile).string();
        std::array<int, 2> took{}, done{};
        ASSERT_EQ(pipe(took.data()), 0);
        ASSERT_EQ(pipe(done.data()), 0);
        const pid_t first = fork();
        if (first == 0) {
            std::atomic<bool> cleaning = true;
            std::thread cleaner([&] {
                while (cleaning)
                    if (struct stat status{}; stat(lockFile.c_str(), &status) == 0 && status.st_size == 0)
                        unlink(lockFile.c_str());
            });
            const char held = DataFolderLock::Take(folder.string()).outcome == Outcome::Held ? 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            cleaning = false;
            cleaner.join();
            std::ignore = write(took[1], &held, 1);
            char signal = 0;
            std::ignore = read(done[0], &signal, 1);
            _exit(0);
        }
        char held = 0;
        ASSERT_EQ(read(took[0], &held, 1), 1);
        ASSERT_EQ(held, 1) << "the first game did not hold the folder";
        if (TakeInAProcessOfItsOwn(folder.string()) == Outcome::Held)
            ++secondsHeld;
        std::ignore = write(done[1], "!", 1);
        waitpid(first, nullptr, 0);
        for (const int end : {took[0], took[1], done[0], done[1]})
            close(end);
    }
    EXPECT_EQ(secondsHeld, 0) << "of " << kRounds << " second games, so many held the folder beside the first";
}

// An earlier build's lock file, empty and open to others, on a drive that may not be written: it cannot be closed to
// others nor given its text, and nobody can change it; it holds the folder all the same.
TEST(DataFolderLockTest, AnEarlierBuildsLockFileOnADriveThatMayNotBeWrittenStillHolds) {
    const Scratch scratch;
    const std::string folder = scratch.Path().string();
    const fs::path lockFile = scratch.Path() / DataFolderLock::kLockFile;
    std::ofstream{lockFile};
    fs::permissions(lockFile,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    if (!MountsOfOurOwn() || mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        GTEST_SKIP() << "No drive of our own can be made read-only here";
    EXPECT_EQ(DataFolderLock::Take(folder).outcome, Outcome::Held);
    umount2(folder.c_str(), MNT_DETACH);
}

} // namespace
} // namespace engine
