#include "engine/system/Files.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRunB = R"({"gameplayDataHasSession": true, "deathsDone": 9})";

bool SaveTheGame() {
    return Now(Data::SaveGame(Data::GameSavingReason::debug));
}

std::string BytesAt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Every file under a folder, by its path, with what it holds.
std::map<std::string, std::string> FilesUnder(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            found[entry.path().string()] = BytesAt(entry.path().string());
    return found;
}

class OddMachine : public GameTest {
protected:
    std::string GamePath() const { return game.DataFolder() + kGameFile; }
};

} // namespace

// The save's folder is swapped, during play, for a link to a folder of the player's that the game never saw: the save
// fails, and writes nothing into that folder.
TEST_F(OddMachine, AFolderSwappedForALinkDuringPlayTakesNoSave) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string folder = Files::FolderOf(GamePath());
    const std::string elsewhere = game.DataFolder() + "/home/documents";
    ASSERT_TRUE(Files::CreateFolder(elsewhere));
    std::ofstream(elsewhere + "/letter.txt") << "my letter";
    fs::rename(folder, game.DataFolder() + "/SaveData/GameData.moved");
    fs::create_symlink(elsewhere, folder);

    Data::game()->deathsDone = 8;
    SaveTheGame();
    std::string said;
    for (const std::string& text : game.warnings)
        said += text.find("Split screen") == text.npos ? text + "; " : "";
    EXPECT_FALSE(fs::exists(elsewhere + "/GameDataDemo.json"))
        << "the save was written into the player's folder, and the game warned: " << said;
}

// Another program writes the save file in place while the game writes its temporary file: what it wrote is kept
// aside, not replaced unseen.
TEST_F(OddMachine, AFileWrittenDuringTheSaveIsSetAsideNotReplaced) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string path = GamePath();
    const std::string folder = Files::FolderOf(path);
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    std::atomic_int written{0};
    std::atomic_bool done{false};
    // As another program does that writes the file in place the moment the game starts its write.
    std::thread other([&] {
        alignas(inotify_event) char buffer[4096];
        while (!done) {
            const ssize_t got = read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 &&
                    std::string_view(event->name).find("unfinished-write") != std::string_view::npos) {
                    std::ofstream(path, std::ios::trunc) << kRunB;
                    ++written;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    });
    int lost = 0;
    for (int save = 0; save < 10; ++save) {
        const int before = written;
        Data::game()->deathsDone = 20 + save;
        SaveTheGame();
        if (written == before)
            continue;
        bool kept = BytesAt(path) == kRunB;
        for (const auto& [name, bytes] : FilesUnder(folder))
            kept = kept || bytes == kRunB;
        lost += kept ? 0 : 1;
    }
    done = true;
    std::ofstream(folder + "/wake") << "";
    other.join();
    close(watch);
    EXPECT_GT(written, 0) << "the other program never came in time";
    EXPECT_EQ(lost, 0) << "of " << written << " files that another program wrote during a save, none was kept";
    game.TakeErrors("");
}

namespace {

bool MountsOfOurOwn() {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

// The save is a link to a file on a drive, and the drive is taken away during play: the next save does not land on
// the disk beneath the mount point, where it would lie hidden once the drive is back.
TEST_F(OddMachine, ASaveThroughALinkNeverLandsBeneathADriveThatIsTakenAway) {
    const TemporaryFolder place;
    const std::string drive = place.path + "/drive", mountPoint = place.path + "/mnt";
    ASSERT_TRUE(Files::CreateFolder(drive) && Files::CreateFolder(mountPoint));
    if (!MountsOfOurOwn() || mount(drive.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "No mount can be made here";
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(GamePath())));
    std::ofstream(mountPoint + "/run.json") << kRunB;
    fs::create_symlink(mountPoint + "/run.json", GamePath());
    game.LaunchIntoRoom();
    ASSERT_EQ(Data::game()->deathsDone, 9);
    Data::game()->deathsDone = 10;
    ASSERT_TRUE(SaveTheGame());
    ASSERT_EQ(umount2(mountPoint.c_str(), MNT_DETACH), 0);

    Data::game()->deathsDone = 11;
    SaveTheGame();
    EXPECT_FALSE(fs::exists(mountPoint + "/run.json")) << "the save landed on the disk beneath the mount point";
    game.TakeErrors("");
}

// A data folder whose save's path is legal, a little short of the longest path the system takes: the temporary file
// that a save writes first fits too.
TEST_F(OddMachine, ASaveWhosePathIsLegalSaves) {
    const TemporaryFolder place;
    std::string folder = place.path;
    const std::size_t wanted = PATH_MAX - 1 - std::string_view(kGameFile).size() - 10;
    while (folder.size() + 101 < wanted)
        folder += "/" + std::string(100, 'd');
    folder += "/" + std::string(wanted - folder.size() - 1, 'e');
    ASSERT_TRUE(Files::CreateFolder(folder));
    game.options.dataFolder = folder;
    game.LaunchIntoRoom();
    ASSERT_LT((folder + kGameFile).size(), static_cast<std::size_t>(PATH_MAX));
    EXPECT_TRUE(SaveTheGame());
    EXPECT_TRUE(fs::exists(folder + kGameFile));
    EXPECT_THAT(game.warnings, testing::Not(testing::Contains(HasSubstr("File name too long"))));
    game.TakeErrors("");
}

// What held during the attack, kept as a check: hard links of the player's, and a folder that turns into a file or a
// read-only mount during play.
TEST_F(OddMachine, HardLinksAndFoldersThatChangeKindCostNothing) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string path = GamePath(), folder = Files::FolderOf(path), data = game.DataFolder();
    const std::string first = BytesAt(path);
    fs::create_hard_link(path, data + "/backup.json");
    Data::game()->deathsDone = 3;
    ASSERT_TRUE(SaveTheGame());
    EXPECT_EQ(BytesAt(data + "/backup.json"), first) << "a hard link the player made as a backup";

    std::ofstream(data + "/notes.txt") << "my notes";
    fs::remove(path);
    fs::create_hard_link(data + "/notes.txt", path);
    Data::game()->deathsDone = 4;
    EXPECT_TRUE(SaveTheGame());
    EXPECT_EQ(BytesAt(data + "/notes.txt"), "my notes") << "a hard link to the player's notes in the save's place";

    const std::string saved = BytesAt(path);
    fs::rename(folder, data + "/GameData.away");
    std::ofstream(folder) << "a file where the folder was";
    EXPECT_FALSE(SaveTheGame());
    EXPECT_EQ(BytesAt(folder), "a file where the folder was");
    fs::remove(folder);
    fs::rename(data + "/GameData.away", folder);

    if (MountsOfOurOwn() && mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
        mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
        Data::game()->deathsDone = 5;
        EXPECT_FALSE(SaveTheGame());
        EXPECT_THAT(game.warnings, testing::Contains(HasSubstr("Read-only file system")));
        EXPECT_EQ(BytesAt(path), saved);
        umount2(folder.c_str(), MNT_DETACH);
    }
    game.TakeErrors("");
}

// A game killed between keeping aside a file that another program wrote and putting its save in its place: both
// that file and the run stand where the next start finds them.
TEST_F(OddMachine, AKillBetweenSettingAsideAndSavingLeavesTheRunToTheNextStart) {
    if (system("strace -V >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "No strace here";
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string path = GamePath(), folder = Files::FolderOf(path);
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        char byte;
        if (read(go[0], &byte, 1) == 1) {
            Data::game()->deathsDone = 42;
            SaveTheGame();
        }
        _exit(0);
    }
    std::ofstream(path, std::ios::trunc) << kRunB;
    const pid_t tracer = fork();
    if (tracer == 0) {
        const std::string pid = std::to_string(saver);
        execlp("strace", "strace", "-qq", "-o", "/dev/null", "-p", pid.c_str(), "-e", "trace=rename", "-e",
               "inject=rename:signal=SIGKILL:when=2", nullptr);
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(write(go[1], "g", 1), 1);
    waitpid(saver, nullptr, 0);
    kill(tracer, SIGTERM);
    waitpid(tracer, nullptr, 0);

    std::string listing;
    for (const auto& [name, bytes] : FilesUnder(folder))
        listing += fs::path(name).filename().string() + " ";
    PlatformDataMaster::RemoveLeftovers();
    bool runKept = false;
    for (const auto& [name, bytes] : FilesUnder(folder))
        runKept = runKept || Json::parse(bytes, nullptr, false).value("deathsDone", -1) == 42;
    EXPECT_TRUE(runKept) << "after the kill: " << listing;
    game.TakeErrors("");
}

// Another program writes a run of the same size in place right after a save, within the same tick of the clock that
// stamps files, so that the save's size and time look unchanged: it is kept aside all the same.
TEST_F(OddMachine, ARunOfTheSameSizeWrittenInPlaceAtOnceIsSetAside) {
    game.LaunchIntoRoom();
    int lost = 0;
    for (int round = 0; round < 20; ++round) {
        Data::game()->deathsDone = 10 + round;
        ASSERT_TRUE(SaveTheGame());
        std::string other = BytesAt(GamePath());
        const std::string mine = "\"deathsDone\": " + std::to_string(10 + round);
        other.replace(other.find(mine), mine.size(), "\"deathsDone\": " + std::to_string(50 + round));
        std::ofstream(GamePath(), std::ios::in | std::ios::out) << other;
        ASSERT_TRUE(SaveTheGame());
        bool kept = false;
        for (const auto& [name, bytes] : FilesUnder(Files::FolderOf(GamePath())))
            kept = kept || bytes == other;
        lost += kept ? 0 : 1;
    }
    EXPECT_EQ(lost, 0);
    game.TakeErrors("");
}

// The data folder is a drive mounted over an older copy of itself, as after a move to a new disk. The drive is taken
// away during play: the save does not land in the old copy beneath, hidden again once the drive is back.
TEST_F(OddMachine, ASaveNeverLandsInTheFolderBeneathADriveThatIsTakenAway) {
    const TemporaryFolder place;
    const std::string drive = place.path + "/drive", mountPoint = place.path + "/mnt";
    ASSERT_TRUE(Files::CreateFolder(drive + "/SaveData/GameData") &&
                Files::CreateFolder(mountPoint + "/SaveData/GameData"));
    std::ofstream(mountPoint + kGameFile) << kRunB;
    if (!MountsOfOurOwn() || mount(drive.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "No mount can be made here";
    game.options.dataFolder = mountPoint;
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    ASSERT_EQ(umount2(mountPoint.c_str(), MNT_DETACH), 0);

    Data::game()->deathsDone = 11;
    SaveTheGame();
    std::string beneath;
    for (const auto& [name, bytes] : FilesUnder(mountPoint + "/SaveData/GameData"))
        beneath += fs::path(name).filename().string() + " ";
    const int warned = static_cast<int>(std::ranges::count_if(
        game.warnings, [](const std::string& text) { return text.find("changed since") != text.npos; }));
    EXPECT_EQ(BytesAt(mountPoint + kGameFile), kRunB)
        << "the save landed in the old copy beneath the drive, which now holds " << beneath << "after " << warned
        << " warnings of a change";
    game.TakeErrors("");
}

// Under a limit on the size of a file that a process may write (ulimit -f), a save larger than the limit fails with
// the system's reason, "File too large", and the game goes on.
TEST_F(OddMachine, ASaveBeyondTheFileSizeLimitFailsAndTheGameGoesOn) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string before = BytesAt(GamePath());
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        const rlimit limit{before.size() / 2, before.size() / 2};
        setrlimit(RLIMIT_FSIZE, &limit);
        Data::game()->deathsDone = 7;
        const bool saved = SaveTheGame();
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_FALSE(WIFSIGNALED(status)) << "the game ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not fail";
    EXPECT_EQ(BytesAt(GamePath()), before);
}

// Through a link to a damaged file whose name is as long as names go, in characters of several bytes or in bytes
// that are no characters: the file is set aside beside itself, and every save after it works.
class OddLongName : public OddMachine, public testing::WithParamInterface<std::string> {};

TEST_P(OddLongName, IsSetAsideAndSaved) {
    constexpr const char* kDamaged = R"({"deathsDone": 6, "gameplayData": {)";
    const std::string target = game.DataFolder() + "/synced/" + GetParam();
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(target)));
    std::ofstream(target) << kDamaged;
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(GamePath())));
    fs::create_symlink(target, GamePath());
    game.LaunchIntoRoom();
    EXPECT_EQ(game.TakeErrors("It was kept as"), 1);
    Data::game()->deathsDone = 12;
    EXPECT_TRUE(SaveTheGame());
    EXPECT_TRUE(SaveTheGame());
    int kept = 0;
    for (const auto& [path, bytes] : FilesUnder(game.DataFolder() + "/synced"))
        kept += bytes == kDamaged ? 1 : 0;
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(Json::parse(BytesAt(target), nullptr, false).value("deathsDone", -1), 12);
    game.TakeErrors("");
}

std::string ThreeByteName() {
    std::string name;
    while (name.size() + 3 <= 250)
        name += "\xe2\x82\xac";
    return name + ".json";
}

INSTANTIATE_TEST_SUITE_P(, OddLongName, testing::Values(ThreeByteName(), std::string(250, '\xff') + ".json"),
                         [](const auto& each) {
                             return each.index == 0 ? "ThreeByteCharacters" : "BytesThatAreNoText";
                         });

// With every descriptor taken during play, a save fails with the reason and leaves the old save; a reload leaves the
// file as it is; once descriptors are free, saves work again.
TEST_F(OddMachine, NoDescriptorLeftFailsTheSaveAndCostsNothing) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string before = BytesAt(GamePath());
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit few{256, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &few);
    std::vector<int> taken;
    for (int descriptor; (descriptor = dup(0)) >= 0;)
        taken.push_back(descriptor);
    Data::game()->deathsDone = 31;
    const bool saved = SaveTheGame();
    for (const int descriptor : taken)
        close(descriptor);
    setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_FALSE(saved);
    EXPECT_THAT(game.warnings, testing::Contains(HasSubstr("Too many open files")));
    EXPECT_EQ(BytesAt(GamePath()), before);
    EXPECT_TRUE(SaveTheGame());
    EXPECT_EQ(Json::parse(BytesAt(GamePath()), nullptr, false).value("deathsDone", -1), 31);
    game.TakeErrors("");
}

// Two games on one save, as two data folders whose SaveData is one (a link) would be without the lock, take turns to
// save: each keeps the other's runs aside. Forked after the start, so that both continued the same run.
TEST_F(OddMachine, TwoGamesOnOneSaveKeepEachOthersRuns) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    int turn[2][2];
    ASSERT_EQ(pipe(turn[0]), 0);
    ASSERT_EQ(pipe(turn[1]), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    const bool isOther = other == 0;
    int lostWithoutAWord = 0;
    for (int round = 0; round < 6; ++round) {
        char byte = 0;
        if (isOther != (round % 2 == 0)) {
            Data::game()->deathsDone = 100 + round;
            const auto warned = game.warnings.size();
            SaveTheGame();
            byte = game.warnings.size() > warned ? 1 : 0;
            ASSERT_EQ(write(turn[isOther][1], &byte, 1), 1);
        } else {
            ASSERT_EQ(read(turn[!isOther][0], &byte, 1), 1);
        }
    }
    if (isOther)
        _exit(0);
    waitpid(other, nullptr, 0);
    std::set<int> kept;
    for (const auto& [name, bytes] : FilesUnder(Files::FolderOf(GamePath())))
        kept.insert(Json::parse(bytes, nullptr, false).value("deathsDone", -1));
    for (int round = 0; round < 6; ++round)
        lostWithoutAWord += kept.contains(100 + round) ? 0 : 1;
    RecordProperty("filesKept", static_cast<int>(kept.size()));
    EXPECT_EQ(lostWithoutAWord, 0) << kept.size() << " runs kept";
    game.TakeErrors("");
}

namespace {

/// Makes a folder immutable, as a read-only disk would be, until thawed; false where the system does not let it.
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

} // namespace

// The save is a link to a damaged file on a read-only disk, which cannot be set aside; during play the link is
// pointed at the player's notes, and the disk becomes writable. The next save's new try to set the damaged file aside
// leaves the notes as they are.
TEST_F(OddMachine, TheTryToSetAsideAgainTakesOnlyTheFileThatWasDamaged) {
    const std::string synced = game.DataFolder() + "/synced", notes = game.DataFolder() + "/home/notes.txt";
    ASSERT_TRUE(Files::CreateFolder(synced) && Files::CreateFolder(Files::FolderOf(notes)) &&
                Files::CreateFolder(Files::FolderOf(GamePath())));
    std::ofstream(synced + "/A.json") << R"({"deathsDone": 6, "gameplayData": {)";
    std::ofstream(notes) << "my notes";
    fs::create_symlink(synced + "/A.json", GamePath());
    if (!SetImmutable(synced, true))
        GTEST_SKIP() << "No folder can be made immutable here";
    game.LaunchIntoRoom();
    EXPECT_EQ(game.TakeErrors("nor renamed"), 1);
    fs::remove(GamePath());
    fs::create_symlink(notes, GamePath());
    SetImmutable(synced, false);

    SaveTheGame();
    EXPECT_EQ(BytesAt(notes), "my notes");
    EXPECT_FALSE(fs::exists(notes + ".damaged")) << "the notes were set aside as the damaged save";
    game.TakeErrors("");
}
