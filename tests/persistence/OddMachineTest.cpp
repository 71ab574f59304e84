#include "engine/system/Files.h"
#include "engine/system/FilesForTests.h"
#include "framework/BuildSettings.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "support/FileFaults.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"
#include "support/Traced.h"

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
#include <iostream>
#include <map>
#include <set>
#include <thread>
#include <vector>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRunB = R"({"gameplayDataHasSession": true, "deathsDone": 9})";
/// What another program puts in the save's place while the game saves.
constexpr const char* kRunC = R"({"gameplayDataHasSession": true, "deathsDone": 77})";

/// The deaths of the run that the bytes hold; -1 where they hold none.
int DeathsIn(const std::string& bytes) {
    const Json run = Json::parse(bytes, nullptr, false);
    return run.is_object() ? run.value("deathsDone", -1) : -1;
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
    /// Leaves in the run's folder only the run with these bytes, as the stage of each of several saves or deletes.
    void LeaveOnlyTheRun(const std::string& bytes) const {
        for (const auto& [file, held] : FilesUnder(Files::FolderOf(GamePath())))
            fs::remove(file);
        std::ofstream(GamePath()) << bytes;
    }
    /// Starts the game into the room and saves a run of so many deaths; the bytes saved, empty where it failed.
    std::string LaunchWithASavedRun(int deaths) {
        game.LaunchIntoRoom();
        Data::game()->deathsDone = deaths;
        return SaveTheGame() ? BytesAt(GamePath()) : "";
    }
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

namespace {

/// When another program writes the save during the game's save, and how.
struct OtherWrite {
    const char* name;
    /// Acts at that step of the save, with the place of the save's file.
    void (*act)(Files::ForTests::WriteStep step, const std::string& place, int& held);
};

const OtherWrite kOtherWrites[] = {
    {"InPlaceJustBeforeTheSaveTakesItsPlace",
     [](Files::ForTests::WriteStep step, const std::string& place, int&) {
         if (step == Files::ForTests::WriteStep::Exchange)
             std::ofstream(place, std::ios::in | std::ios::out | std::ios::trunc) << kRunB;
     }},
    {"ThroughAFileOpenedBeforeAndWrittenAfterTheLook",
     [](Files::ForTests::WriteStep step, const std::string& place, int& held) {
         if (step == Files::ForTests::WriteStep::Exchange)
             held = open(place.c_str(), O_WRONLY | O_CLOEXEC);
         if (step == Files::ForTests::WriteStep::AfterReplaced && held >= 0) {
             const std::string_view bytes = kRunB;
             if (ftruncate(held, 0) != 0 || pwrite(held, bytes.data(), bytes.size(), 0) < 0)
                 ADD_FAILURE() << "the other program could not write";
             close(held);
             held = -1;
         }
     }},
    {"ThroughTheSavesNameJustAfterTheSaveTookItsPlace",
     [](Files::ForTests::WriteStep step, const std::string& place, int&) {
         if (step == Files::ForTests::WriteStep::AfterReplaced)
             std::ofstream(place, std::ios::in | std::ios::out | std::ios::trunc) << kRunB;
     }},
};

void PrintTo(const OtherWrite& write, std::ostream* out) {
    *out << write.name;
}

class WriteDuringTheSave : public OddMachine, public testing::WithParamInterface<OtherWrite> {};

} // namespace

// Another program writes the save file while the game saves, at the steps where it is hardest to see: what it wrote
// is kept, under the save's name or beside it, never written into a file that is then removed.
TEST_P(WriteDuringTheSave, IsKept) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string path = GamePath();
    int held = -1;
    bool saving = false;
    Files::ForTests::ActBetweenSteps([&](Files::ForTests::WriteStep step, const std::string& place) {
        if (saving && fs::path(place).filename() == fs::path(path).filename())
            GetParam().act(step, place, held);
    });
    saving = true;
    Data::game()->deathsDone = 21;
    SaveTheGame();
    saving = false;
    Files::ForTests::ActBetweenSteps({});
    std::string listing;
    int kept = 0;
    for (const auto& [name, bytes] : FilesUnder(Files::FolderOf(path))) {
        listing += fs::path(name).filename().string() + " ";
        kept += bytes == kRunB ? 1 : 0;
    }
    EXPECT_EQ(kept, 1) << "the files after the save: " << listing;
    Data::game()->deathsDone = 22;
    EXPECT_TRUE(SaveTheGame());
    EXPECT_EQ(Json::parse(BytesAt(path), nullptr, false).value("deathsDone", -1), 22);
    game.TakeErrors("");
}

INSTANTIATE_TEST_SUITE_P(, WriteDuringTheSave, testing::ValuesIn(kOtherWrites),
                         [](const auto& each) { return each.param.name; });

// Another program holds the save open for writing, and has written nothing: the save lands, and keeps the file it
// replaced, since that program may still write into it; the player is told the truth of it, not of another file.
TEST_F(OddMachine, ASaveHeldOpenForWritingIsKeptAndToldAsItIs) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string before = BytesAt(GamePath());
    const int held = open(GamePath().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const auto warned = game.warnings.size();
    Data::game()->deathsDone = 23;
    const bool saved = SaveTheGame();
    close(held);
    EXPECT_TRUE(saved);
    EXPECT_EQ(DeathsIn(BytesAt(GamePath())), 23);
    EXPECT_EQ(BytesAt(GamePath() + ".damaged"), before) << "no copy of the file the other program may still write";
    std::string said;
    for (auto text = game.warnings.begin() + static_cast<std::ptrdiff_t>(warned); text != game.warnings.end(); ++text)
        said += *text + "; ";
    EXPECT_THAT(said, HasSubstr("open for writing"));
    EXPECT_THAT(said, testing::Not(HasSubstr("another file")));
    game.TakeErrors("");

    // So too where the file system cannot exchange two names: 0 where the save said so, 1 where it said otherwise.
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    fs::remove(GamePath() + ".damaged");
    const TracedEnd end =
        RunTraced({"-o", "/dev/null", "-e", "trace=renameat2", "-e", "inject=renameat2:error=EINVAL"}, [this] {
            const int writer = open(GamePath().c_str(), O_WRONLY | O_CLOEXEC);
            const auto before = game.warnings.size();
            Data::game()->deathsDone = 24;
            const bool saved = SaveTheGame();
            close(writer);
            const bool told = std::any_of(game.warnings.begin() + static_cast<std::ptrdiff_t>(before),
                                          game.warnings.end(), [](const std::string& text) {
                                              return text.find("open for writing") != text.npos &&
                                                     text.find("another file") == text.npos;
                                          });
            return saved && told && fs::exists(GamePath() + ".damaged") ? 0 : 1;
        });
    if (!end.attached)
        GTEST_SKIP() << "No tracer can attach here";
    EXPECT_EQ(end.ExitCode(), 0) << "without the exchange of names";
}

// Another program puts its run in the save's place, or writes it into the save, while the game deletes the run, after
// the delete has looked at the file: what it wrote is kept, and the player told where.
TEST_F(OddMachine, AFileWrittenDuringADeleteIsKept) {
    const std::pair<const char*, void (*)(const std::string& place)> changes[] = {
        {"put in place",
         [](const std::string& place) {
             std::ofstream(place + ".synced") << kRunC;
             fs::rename(place + ".synced", place);
         }},
        {"written in place",
         [](const std::string& place) {
             std::ofstream(place, std::ios::in | std::ios::out | std::ios::trunc) << kRunC;
         }},
    };
    game.LaunchIntoRoom();
    for (const auto& [name, change] : changes) {
        for (const auto& [file, bytes] : FilesUnder(Files::FolderOf(GamePath())))
            fs::remove(file);
        ASSERT_TRUE(SaveTheGame()) << name;
        Files::ForTests::ActBetweenSteps([change](Files::ForTests::WriteStep step, const std::string& place) {
            if (step == Files::ForTests::WriteStep::Delete)
                change(place);
        });
        const auto warned = game.warnings.size();
        const bool deleted = Now(Data::DeleteGameData(0));
        Files::ForTests::ActBetweenSteps({});
        std::string listing;
        int kept = 0;
        for (const auto& [file, bytes] : FilesUnder(Files::FolderOf(GamePath()))) {
            listing += fs::path(file).filename().string() + " ";
            kept += bytes == kRunC ? 1 : 0;
        }
        EXPECT_EQ(kept, 1) << name << ": the files after the delete: " << listing;
        EXPECT_TRUE(std::any_of(game.warnings.begin() + static_cast<std::ptrdiff_t>(warned), game.warnings.end(),
                                [](const std::string& text) { return text.find("kept as") != text.npos; }))
            << name << ": nothing was said";
        EXPECT_TRUE(deleted || fs::exists(GamePath())) << name;
    }
    game.TakeErrors("");
}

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

namespace {

/// The calls that a tracer logged, in order, each as the name of the call and its count among calls of that name;
/// without those that `refused` names, which the tracer fails at once, and without the tracer's own probe.
std::vector<std::pair<std::string, int>> StepsIn(const std::string& log,
                                                 const std::function<bool(const std::string& call)>& refused) {
    std::vector<std::pair<std::string, int>> steps;
    std::map<std::string, int> counts;
    std::ifstream calls(log);
    for (std::string line; std::getline(calls, line);) {
        const std::size_t start = line.find_first_not_of("0123456789 ");
        const std::size_t open = line.find('(', start);
        if (start == line.npos || open == line.npos || line.compare(start, 3, "+++") == 0)
            continue;
        const std::string call = line.substr(start, open - start);
        if (call == kTracedProbe)
            continue;
        const int count = ++counts[call];
        if (!refused(call))
            steps.emplace_back(call, count);
    }
    return steps;
}

/// A way through a save: whether the file there is the game's own or another program's, and what the file system
/// refuses, each a path of its own through the save.
struct SavePath {
    const char* name;
    bool othersFile;
    bool linksRefused;
    bool exchangeRefused;
    /// The data folder is a tmpfs with one inode free, so that a link or a copy finds no room.
    bool oneInodeFree = false;
    /// Another program puts a file of its own in the save's place in the last instant before the save takes it.
    bool otherPutsItsFileDuringTheSave = false;
};

const SavePath kSavePaths[] = {
    {"OwnFile", false, false, false},
    {"OwnFileWithoutLinks", false, true, false},
    {"OwnFileWithoutLinksOrExchange", false, true, true},
    {"ChangedFile", true, false, false},
    {"ChangedFileWithoutLinks", true, true, false},
    {"ChangedFileWithoutLinksOrExchange", true, true, true},
    {"OwnFileWithOneInodeFree", false, false, false, true},
    {"ChangedFileWithOneInodeFree", true, false, false, true},
    {"OtherFilePutInPlaceDuringTheSave", false, false, false, false, true},
    {"OtherFilePutInPlaceDuringTheSaveWithoutLinks", false, true, false, false, true},
    {"OtherFilePutInPlaceDuringTheSaveWithoutLinksOrExchange", false, true, true, false, true},
};

void PrintTo(const SavePath& path, std::ostream* out) {
    *out << path.name;
}

/// Every call of a save that may change a file, or follows one.
constexpr const char* kStepCalls = "openat,write,pwrite64,fsync,fdatasync,fchmod,ftruncate,linkat,link,renameat2,"
                                   "rename,renameat,unlink,unlinkat,symlink,symlinkat,mkdir,mkdirat";

class KillDuringTheSave : public OddMachine, public testing::WithParamInterface<SavePath> {
protected:
    /// The file system's refusals of this path, as the tracer makes them.
    std::vector<std::string> Refusals() const {
        std::vector<std::string> refusals;
        if (GetParam().linksRefused)
            refusals.insert(refusals.end(), {"-e", "inject=link,linkat:error=EPERM"});
        if (GetParam().exchangeRefused)
            refusals.insert(refusals.end(), {"-e", "inject=renameat2:error=EINVAL"});
        return refusals;
    }
    bool Refused(const std::string& call) const {
        return (GetParam().linksRefused && (call == "link" || call == "linkat")) ||
               (GetParam().exchangeRefused && call == "renameat2");
    }

    /// Puts the files back as they stood before the save, in the same folder.
    void SetTheStage(const std::string& atTheName) const {
        for (const auto& entry : fs::directory_iterator(Files::FolderOf(GamePath())))
            if (!entry.is_directory() || entry.is_symlink())
                fs::remove(entry.path());
        std::ofstream(GamePath()) << atTheName;
        if (!GetParam().oneInodeFree)
            return;
        const std::string fill = game.DataFolder() + "/fill";
        fs::remove_all(fill);
        fs::create_directory(fill);
        std::string last;
        for (int number = 0;; ++number) {
            const std::string name = fill + "/" + std::to_string(number);
            const int file = open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (file < 0)
                break;
            close(file);
            last = name;
        }
        fs::remove(last);
    }

    /// The save that is killed, with what another program does during it; 0 where it saved.
    int SaveUnderWay() const {
        if (GetParam().otherPutsItsFileDuringTheSave)
            Files::ForTests::ActBetweenSteps([](Files::ForTests::WriteStep step, const std::string& place) {
                if (step == Files::ForTests::WriteStep::Exchange) {
                    std::ofstream(place + ".synced") << kRunC;
                    fs::rename(place + ".synced", place);
                }
            });
        Data::game()->deathsDone = 42;
        return SaveTheGame() ? 0 : 1;
    }

    /// The save's calls, in order, each as the name of the call and its count among calls of that name.
    std::vector<std::pair<std::string, int>> StepsOfTheSave(const std::string& atTheName) {
        SetTheStage(atTheName);
        const TemporaryFolder logs;
        const std::string log = logs.path + "/calls.txt";
        std::vector<std::string> options{"-o", log, "-e", std::string("trace=") + kStepCalls};
        const std::vector<std::string> refusals = Refusals();
        options.insert(options.end(), refusals.begin(), refusals.end());
        const TracedEnd end = RunTraced(options, [this] { return SaveUnderWay(); });
        if (!end.attached)
            return {};
        EXPECT_EQ(end.ExitCode(), GetParam().oneInodeFree && GetParam().othersFile ? 1 : 0)
            << "the save failed, or saved without room for a copy of the other file";
        return StepsIn(log, [this](const std::string& call) { return Refused(call); });
    }
};

} // namespace

// A save killed at any step of any of its paths, with or without hard links and the exchange of two names, with the
// game's own file or another program's in place: a whole run stands under the save's name at the kill, the next
// start finds one there too, and the other program's file is kept.
TEST_P(KillDuringTheSave, LeavesAWholeRunToTheNextStart) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    const TemporaryFolder drive;
    if (GetParam().oneInodeFree) {
        if (!MountsOfOurOwn() || mount("tmpfs", drive.path.c_str(), "tmpfs", 0, "nr_inodes=400,size=16m") != 0)
            GTEST_SKIP() << "No tmpfs can be mounted here";
        game.options.dataFolder = drive.path;
    }
    const std::string own = LaunchWithASavedRun(5);
    ASSERT_FALSE(own.empty());
    const std::string atTheName = GetParam().othersFile ? std::string(kRunB) : own;
    const std::vector<std::pair<std::string, int>> steps = StepsOfTheSave(atTheName);
    if (steps.empty())
        GTEST_SKIP() << "No tracer can attach here";
    ASSERT_GE(steps.size(), 5u);
    RecordProperty("steps", static_cast<int>(steps.size()));
    for (const auto& [call, count] : steps) {
        std::vector<std::string> options{"-o", "/dev/null", "-e",
                                         fmt::format("inject={}:signal=SIGKILL:when={}", call, count)};
        const std::vector<std::string> refusals = Refusals();
        options.insert(options.end(), refusals.begin(), refusals.end());
        const std::string step = fmt::format("killed at {} number {}", call, count);
        SetTheStage(atTheName);
        const TracedEnd end = RunTraced(options, [this] { return SaveUnderWay(); });
        ASSERT_TRUE(end.attached) << step;
        EXPECT_TRUE(end.Killed()) << step << ": the save ended unkilled, with the status " << end.ExitCode();

        std::string listing;
        std::set<std::string> othersBefore;
        for (const auto& [name, bytes] : FilesUnder(Files::FolderOf(GamePath()))) {
            listing += fs::path(name).filename().string() + " ";
            if (bytes == kRunB || bytes == kRunC)
                othersBefore.insert(bytes);
        }
        const auto whole = [&](int deaths) {
            return deaths == 42 || deaths == (GetParam().othersFile ? 9 : 5) ||
                   (GetParam().otherPutsItsFileDuringTheSave && deaths == 77);
        };
        const int standing = DeathsIn(BytesAt(GamePath()));
        EXPECT_TRUE(whole(standing)) << step << ": " << standing << " deaths stand under the name, of " << listing;
        const auto warned = game.warnings.size();
        PlatformDataMaster::RemoveLeftovers();
        const int deaths = DeathsIn(BytesAt(GamePath()));
        EXPECT_TRUE(whole(deaths)) << step << ": the next start finds " << deaths << " deaths under the name, of "
                                   << listing;
        std::set<std::string> othersAfter;
        int setAsideAtTheStart = 0;
        for (const auto& [name, bytes] : FilesUnder(Files::FolderOf(GamePath()))) {
            if (bytes == kRunB || bytes == kRunC)
                othersAfter.insert(bytes);
            setAsideAtTheStart +=
                name.find(".damaged") != name.npos && listing.find(fs::path(name).filename().string()) == listing.npos;
        }
        EXPECT_EQ(static_cast<int>(
                      std::count_if(game.warnings.begin() + static_cast<std::ptrdiff_t>(warned), game.warnings.end(),
                                    [](const std::string& text) { return text.find("cut short") != text.npos; })),
                  setAsideAtTheStart)
            << step << ": a leftover was kept at the start without a word, or a word without a leftover";
        EXPECT_EQ(othersAfter, othersBefore)
            << step << ": the next start lost what another program wrote, of " << listing;
        if (GetParam().othersFile) {
            int kept = 0;
            for (const auto& [name, bytes] : FilesUnder(Files::FolderOf(GamePath())))
                kept += bytes == kRunB ? 1 : 0;
            EXPECT_GE(kept, 1) << step << ": the other program's file is gone, of " << listing;
        }
    }
    game.TakeErrors("");
    if (GetParam().oneInodeFree)
        umount2(drive.path.c_str(), MNT_DETACH);
}

INSTANTIATE_TEST_SUITE_P(, KillDuringTheSave, testing::ValuesIn(kSavePaths),
                         [](const auto& each) { return each.param.name; });

// A folder of the player's stands at the save's name: the save fails without moving it, so that a game killed at any
// step of the save leaves the folder under its name, with what it holds, and the next start too.
TEST_F(OddMachine, AFolderAtTheSavesNameIsNeverMovedEvenByAKill) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    const std::string path = GamePath(), name = fs::path(path).filename().string();
    const auto setTheStage = [&] {
        for (const auto& entry : fs::directory_iterator(Files::FolderOf(path)))
            if (entry.path().filename().string().find(name) != std::string::npos)
                fs::remove_all(entry.path());
        fs::create_directory(path);
        std::ofstream(path + "/inner.txt") << "precious";
    };
    const auto save = [] {
        Data::game()->deathsDone = 42;
        return SaveTheGame() ? 0 : 1;
    };
    setTheStage();
    const TemporaryFolder logs;
    const std::string log = logs.path + "/calls.txt";
    const TracedEnd dry = RunTraced({"-o", log, "-e", std::string("trace=") + kStepCalls}, save);
    if (!dry.attached)
        GTEST_SKIP() << "No tracer can attach here";
    EXPECT_EQ(dry.ExitCode(), 1) << "the save went through the folder";
    const auto steps = StepsIn(log, [](const std::string&) { return false; });
    for (const auto& [call, count] : steps) {
        setTheStage();
        const TracedEnd end =
            RunTraced({"-o", "/dev/null", "-e", fmt::format("inject={}:signal=SIGKILL:when={}", call, count)}, save);
        const std::string step = fmt::format("killed at {} number {}", call, count);
        ASSERT_TRUE(end.attached) << step;
        EXPECT_EQ(BytesAt(path + "/inner.txt"), "precious") << step << ": the folder is no longer under its name";
        PlatformDataMaster::RemoveLeftovers();
        EXPECT_EQ(BytesAt(path + "/inner.txt"), "precious") << step << ", and started again";
    }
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
    FrozenFolder frozen(synced);
    if (frozen.reason.empty())
        GTEST_SKIP() << "No folder can be frozen here";
    game.LaunchIntoRoom();
    EXPECT_EQ(game.TakeErrors("nor renamed"), 1);
    fs::remove(GamePath());
    fs::create_symlink(notes, GamePath());
    frozen.Thaw();

    SaveTheGame();
    EXPECT_EQ(BytesAt(notes), "my notes");
    EXPECT_FALSE(fs::exists(notes + ".damaged")) << "the notes were set aside as the damaged save";
    game.TakeErrors("");
}

// A read error that may pass, of the disk for one, meets a save's look at the file it replaces, before the new file
// takes its place or after: once, the look reads again and the save goes as any other; twice, the save fails with
// that reason and leaves the file as it was. Never is the game's own file taken for another program's and kept.
TEST_F(OddMachine, APassingReadErrorInASavesLookIsTriedAgainAndToldAsItIs) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    const std::string own = LaunchWithASavedRun(5), folder = Files::FolderOf(GamePath());
    ASSERT_FALSE(own.empty());
    const auto setTheStage = [&] { LeaveOnlyTheRun(own); };
    // 0 saved, 1 saved and told of a change, 2 failed for the read error, 3 failed otherwise.
    const auto save = [this] {
        Data::game()->deathsDone = 42;
        const bool saved = SaveTheGame();
        const auto says = [&](std::string_view words) {
            return std::ranges::any_of(game.warnings,
                                       [&](const std::string& text) { return text.find(words) != text.npos; });
        };
        return saved ? (says("changed since") ? 1 : 0) : (says("Input/output error") ? 2 : 3);
    };

    // The save's reads of the file that it replaces, by their number among the files it opens.
    setTheStage();
    const TemporaryFolder logs;
    const std::string log = logs.path + "/calls.txt";
    const TracedEnd dry = RunTraced({"-o", log, "-e", "trace=openat"}, save);
    if (!dry.attached)
        GTEST_SKIP() << "No tracer can attach here";
    ASSERT_EQ(dry.ExitCode(), 0);
    std::vector<int> looks;
    std::ifstream calls(log);
    int number = 0;
    for (std::string line; std::getline(calls, line);) {
        if (line.find("openat(") == line.npos)
            continue;
        ++number;
        const bool reads = line.find("O_RDONLY") != line.npos && line.find("O_DIRECTORY") == line.npos;
        if (reads && line.find("GameDataDemo.json") != line.npos)
            looks.push_back(number);
    }
    ASSERT_GE(looks.size(), 3u) << "the first look, the last and the one after the new file took its place";

    for (const int look : looks)
        for (const int errors : {1, 2}) {
            setTheStage();
            const std::string when = errors == 1 ? std::to_string(look) : fmt::format("{}..{}", look, look + 1);
            const TracedEnd end = RunTraced(
                {"-o", "/dev/null", "-e", "trace=openat", "-e", "inject=openat:error=EIO:when=" + when}, save);
            const std::string name = fmt::format("{} read errors at the file opened {}", errors, look);
            ASSERT_TRUE(end.attached) << name;
            std::string listing;
            for (const auto& [file, bytes] : FilesUnder(folder))
                listing += fs::path(file).filename().string() + " ";
            EXPECT_EQ(end.ExitCode(), errors == 1 ? 0 : 2) << name << ": " << listing;
            EXPECT_EQ(listing.find(".damaged"), listing.npos) << name << ": " << listing;
            EXPECT_EQ(DeathsIn(BytesAt(GamePath())), errors == 1 ? 42 : 5) << name;
        }
    game.TakeErrors("");
}

// A run and settings read from files that go on after their end, where the file system refuses hard links: the copy
// that the load keeps is written in full, and the file stays under its name, so that a game that ends before its next
// save finds the same run and settings at the next start.
TEST_F(OddMachine, WhatGoesOnAfterItsEndStaysInPlaceWithoutHardLinks) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(GamePath())) &&
                Files::CreateFolder(Files::FolderOf(game.DataFolder() + kSettingsFile)));
    std::ofstream(GamePath()) << R"({"gameplayDataHasSession": true, "deathsDone": 7} and my notes)";
    std::ofstream(game.DataFolder() + kSettingsFile) << "{\"colorblindModeEnabled\": true}\nx\n";
    // 0 where the start read both, 1 where it did not.
    const TracedEnd first =
        RunTraced({"-o", "/dev/null", "-e", "trace=link,linkat", "-e", "inject=link,linkat:error=EPERM"}, [this] {
            game.LaunchIntoRoom();
            game.StepSeconds(2);
            const bool read = Data::game()->deathsDone == 7 && Data::settings().colorblindModeEnabled;
            return read ? 0 : 1;
        });
    if (!first.attached)
        GTEST_SKIP() << "No tracer can attach here";
    ASSERT_EQ(first.ExitCode(), 0) << "the first start did not read the run and the settings";
    std::string listing;
    for (const auto& [name, bytes] : FilesUnder(game.DataFolder() + "/SaveData"))
        listing += fs::path(name).filename().string() + " ";
    game.LaunchIntoRoom();
    game.TakeErrors("");
    EXPECT_EQ(Data::game()->deathsDone, 7) << "a new run was started, of " << listing;
    EXPECT_TRUE(Data::settings().colorblindModeEnabled) << "the settings went back to the defaults, of " << listing;
    EXPECT_THAT(listing, HasSubstr("GameDataDemo.json.damaged"));
    EXPECT_THAT(listing, HasSubstr("SettingsDataDemo.json.damaged"));
}

// A delete of the run killed at any of its steps, with the game's own file in place or another program's put there
// after the delete's look: the next start finds a whole run or none under the name, and keeps what the other wrote.
TEST_F(OddMachine, AKillDuringADeleteLosesNothingAnotherProgramWrote) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    const std::string own = LaunchWithASavedRun(5), folder = Files::FolderOf(GamePath());
    ASSERT_FALSE(own.empty());
    for (const bool otherPutsItsFile : {false, true}) {
        const auto setTheStage = [&] { LeaveOnlyTheRun(own); };
        const auto deleteTheRun = [otherPutsItsFile] {
            if (otherPutsItsFile)
                Files::ForTests::ActBetweenSteps([](Files::ForTests::WriteStep step, const std::string& place) {
                    if (step == Files::ForTests::WriteStep::Delete) {
                        std::ofstream(place + ".synced") << kRunC;
                        fs::rename(place + ".synced", place);
                    }
                });
            return Now(Data::DeleteGameData(0)) ? 0 : 1;
        };
        setTheStage();
        const TemporaryFolder logs;
        const std::string log = logs.path + "/calls.txt";
        const TracedEnd dry = RunTraced({"-o", log, "-e", std::string("trace=") + kStepCalls}, deleteTheRun);
        if (!dry.attached)
            GTEST_SKIP() << "No tracer can attach here";
        const auto steps = StepsIn(log, [](const std::string&) { return false; });
        ASSERT_GE(steps.size(), 1u);
        for (const auto& [call, count] : steps) {
            setTheStage();
            const TracedEnd end = RunTraced(
                {"-o", "/dev/null", "-e", fmt::format("inject={}:signal=SIGKILL:when={}", call, count)}, deleteTheRun);
            const std::string step =
                fmt::format("{}killed at {} number {}", otherPutsItsFile ? "with the other's file, " : "", call, count);
            ASSERT_TRUE(end.attached) << step;
            EXPECT_TRUE(end.Killed()) << step;
            std::string listing;
            bool othersBefore = false;
            for (const auto& [file, bytes] : FilesUnder(folder)) {
                listing += fs::path(file).filename().string() + " ";
                othersBefore = othersBefore || bytes == kRunC;
            }
            PlatformDataMaster::RemoveLeftovers();
            const int deaths = fs::exists(GamePath()) ? DeathsIn(BytesAt(GamePath())) : 0;
            EXPECT_TRUE(deaths == 0 || deaths == 5 || deaths == 77)
                << step << ": the next start finds " << deaths << " deaths under the name, of " << listing;
            bool othersAfter = false;
            for (const auto& [file, bytes] : FilesUnder(folder))
                othersAfter = othersAfter || bytes == kRunC;
            EXPECT_EQ(othersAfter, othersBefore) << step << ": the next start lost the other's file, of " << listing;
        }
    }
    game.TakeErrors("");
}

// A save ended between its steps left a whole file beside the run, or beside the achievements, whose text is
// enciphered, that differs from what stands there, as another program's file taken out of the save's place would: the
// next start keeps it aside, says so, and leaves the file in place as it is.
TEST_F(OddMachine, AWholeLeftoverThatDiffersIsKeptAsideAtTheStart) {
    const auto enciphered = [](std::string_view text) {
        return PlatformDataMaster::Encrypt(text, BuildSettings::achievementsPassword);
    };
    const std::pair<const char*, std::string> files[] = {
        {kGameFile, kRunC},
        {kAchievementsFile, enciphered(R"({"achievementsUnlocked": []})")},
    };
    for (const auto& [file, leftover] : files) {
        const std::string path = game.DataFolder() + file;
        ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
        std::ofstream(Files::FolderOf(path) + "/." + fs::path(path).filename().string() + ".unfinished-write-Ab12Cd")
            << leftover;
    }
    std::ofstream(game.DataFolder() + kGameFile) << kRunB;
    const std::string achievements = enciphered("{}");
    std::ofstream(game.DataFolder() + kAchievementsFile) << achievements;
    game.LaunchIntoRoom();
    for (const auto& [file, leftover] : files) {
        const std::string path = game.DataFolder() + file;
        EXPECT_EQ(BytesAt(path + ".damaged"), leftover) << file;
        EXPECT_TRUE(std::ranges::any_of(game.warnings, [&](const std::string& text) {
            return text.find("cut short") != text.npos && text.find(fs::path(path).filename().string()) != text.npos;
        })) << file;
    }
    EXPECT_EQ(Data::game()->deathsDone, 9);
    game.TakeErrors("");
}

// Nothing stands at the run's name; beside it lie a newer leftover that is JSON but no save, and an older one that
// holds a whole run: the start puts the run back. And while the file at the name cannot be read, for a cause that may
// pass, a leftover that holds a whole run stays.
TEST_F(OddMachine, ALeftoverThatHoldsAWholeRunIsNeverLostAtTheStart) {
    constexpr const char* kRun = R"({"gameplayDataHasSession": true, "deathsDone": 555})";
    const std::string folder = Files::FolderOf(GamePath());
    const std::string older = folder + "/.GameDataDemo.json.unfinished-write-AAAAAA";
    const std::string newer = folder + "/.GameDataDemo.json.unfinished-write-FFFFFF";
    const auto runsKept = [&] {
        int kept = 0;
        for (const auto& [name, bytes] : FilesUnder(folder))
            kept += bytes == kRun ? 1 : 0;
        return kept;
    };
    ASSERT_TRUE(Files::CreateFolder(folder));
    std::ofstream(older) << kRun;
    std::ofstream(newer) << "[1]";
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(older, now - std::chrono::hours(48));
    fs::last_write_time(newer, now - std::chrono::hours(1));
    game.LaunchIntoRoom();
    EXPECT_EQ(Data::game()->deathsDone, 555);
    EXPECT_EQ(runsKept(), 1);
    game.TakeErrors("");

    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    for (const auto& [name, bytes] : FilesUnder(folder))
        fs::remove(name);
    std::ofstream(GamePath()) << kRunB;
    std::ofstream(older) << kRun;
    const TracedEnd end = RunTraced({"-o", "/dev/null", "-P", PlatformDataMaster::PathGet_GameDataFile(0), "-e",
                                     "trace=openat", "-e", "inject=openat:error=EIO"},
                                    [] {
                                        PlatformDataMaster::RemoveLeftovers();
                                        return 0;
                                    });
    if (!end.attached)
        GTEST_SKIP() << "No tracer can attach here";
    EXPECT_EQ(end.ExitCode(), 0);
    EXPECT_EQ(runsKept(), 1) << "the run in the leftover is gone";
    EXPECT_TRUE(fs::exists(older)) << "not left for a start that can read the file at the name";
    EXPECT_EQ(BytesAt(GamePath()), kRunB);
    game.TakeErrors("");
}
