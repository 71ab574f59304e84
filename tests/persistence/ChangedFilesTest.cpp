/*
 * Tests what saving, loading and deleting do when the files on disk are not as the game left them:
 * changed, relinked, damaged, unreadable, or gone with their folder. Most tests put a file in
 * place, launch the game so that it reads it, disturb the disk, and then save. They check that the
 * new save arrives, that what others wrote is kept under a name ending in ".damaged" or left
 * alone, and that the game reports it. Real links, pipes, mounts and process limits produce the
 * failures, so a test skips where the system does not allow them.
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
#include <nlohmann/json.hpp>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// The runs differ in their number of deaths, so that a test can tell them apart: A is what the
// game starts from, and B is what turns up in its place during play.
constexpr const char* kRunA = R"({"gameplayDataHasSession": true, "deathsDone": 6})";
constexpr const char* kRunB = R"({"gameplayDataHasSession": true, "deathsDone": 9})";

/// The bytes that this process has read so far, as the system counts them; none where it does not.
std::optional<std::uintmax_t> BytesRead() {
    std::ifstream io("/proc/self/io");
    // "rchar:" is six characters long, so the number starts after them; stoull skips the blank in
    // front. The figure counts what read calls return, whether or not it came from the disk
    // itself.
    for (std::string line; std::getline(io, line);)
        if (line.starts_with("rchar:"))
            return std::stoull(line.substr(6));
    return std::nullopt;
}

class ChangedFiles : public GameTest {
protected:
    void Store(const std::string& file, std::string_view text) {
        ASSERT_TRUE(Files::Write(game.DataFolder() + file, text));
    }
    std::string Stored(const std::string& file) const { return BytesAt(game.DataFolder() + file); }
    std::string GamePath() const { return game.DataFolder() + kGameFile; }
    /// The same, as the game's messages name it.
    static std::string SavePath() { return PlatformDataMaster::ShownPath(PlatformDataMaster::PathGet_GameDataFile(0)); }

    /// The save holds the run that the game plays, not another.
    void ExpectTheSaveThere(const std::string& path) const {
        // symlink_status does not follow a link, so a link at this path fails even if it leads to
        // a good save. Tests of saves through a link pass the target's path instead.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << path;
        const Json saved = Json::parse(BytesAt(path), nullptr, false);
        // A missing key reads as -1, which matches neither the game's deaths nor the index 0.
        EXPECT_EQ(saved.value("deathsDone", -1), Data::game()->deathsDone) << path;
        EXPECT_EQ(saved.value("myGameDataIndex", -1), 0) << path;
    }

    // The warnings of the whole test are counted, so a count that stays at 1 after another save
    // means that the save added none.
    int WarningsOfAChange() const {
        return static_cast<int>(std::ranges::count_if(game.warnings, [](const std::string& text) {
            return text.find("changed since the game read") != text.npos;
        }));
    }
};

/// What a player's machine does to the game's file during play, with where the game found it at the start.
struct Change {
    const char* name;
    bool startsAsALink; ///< to synced/A.json, which holds run A
    // Plain function pointers, so the lambdas in the table capture nothing and get the path of the
    // game's file and the data folder as arguments.
    void (*make)(const std::string& path, const std::string& data);
    /// What that put there, which must stay; empty where it is the game's own save, which may be replaced.
    std::string (*kept)(const std::string& path, const std::string& data);
};

/// Where the link set aside from `path` leads; empty where none was.
std::string LinkKeptAside(const std::string& path) {
    std::error_code error;
    return fs::read_symlink(path + ".damaged", error).string();
}

// Removing a link leaves its target alone. It has to go first, because create_symlink fails where
// something already stands.
void Relink(const std::string& path, const std::string& target) {
    fs::remove(path);
    fs::create_symlink(target, path);
}

// In each row, make disturbs the file and kept returns kRunB if the right thing survived. Where
// run B itself was never written, kept returns kRunB as a sign of success and a short sentence
// otherwise, which then shows in the failure message. The two rows in which another program writes
// run B differ in how: through Files::Write, or by truncating the existing file, which keeps its
// identity on disk.
const Change kChanges[] = {
    {"AnotherProgramWritesAnotherRun", false,
     [](const std::string& path, const std::string&) { ASSERT_TRUE(Files::Write(path, kRunB)); },
     [](const std::string& path, const std::string&) { return BytesAt(path + ".damaged"); }},
    {"AnotherProgramWritesAnotherRunInPlace", false,
     [](const std::string& path, const std::string&) { std::ofstream(path, std::ios::trunc) << kRunB; },
     [](const std::string& path, const std::string&) { return BytesAt(path + ".damaged"); }},
    {"ALinkIsPointedAtAnotherRun", true,
     [](const std::string& path, const std::string& data) {
         // Written before the link is moved, so that the link never leads to nothing. The save
         // must keep the link aside and leave this file as it is.
         ASSERT_TRUE(Files::Write(data + "/synced/B.json", kRunB));
         Relink(path, data + "/synced/B.json");
     },
     [](const std::string& path, const std::string& data) {
         EXPECT_EQ(LinkKeptAside(path), data + "/synced/B.json") << "the link is kept aside";
         return BytesAt(data + "/synced/B.json");
     }},
    {"ALinkToAPlayersNotesAppearsWhereThereWasNone", false,
     [](const std::string& path, const std::string& data) {
         ASSERT_TRUE(Files::Write(data + "/home/notes.txt", "my notes"));
         Relink(path, data + "/home/notes.txt");
     },
     [](const std::string& path, const std::string& data) {
         EXPECT_EQ(LinkKeptAside(path), data + "/home/notes.txt") << "the link is kept aside";
         return BytesAt(data + "/home/notes.txt") == "my notes" ? std::string(kRunB) : "the notes were written over";
     }},
    {"ALinkToAFileYetToBeAppears", false,
     [](const std::string& path, const std::string& data) {
         // Only the folder is made, so the link dangles. A save that wrote through it would create
         // letter.txt, which is what kept looks for.
         ASSERT_TRUE(Files::CreateFolder(data + "/home"));
         Relink(path, data + "/home/letter.txt");
     },
     [](const std::string&, const std::string& data) {
         return fs::exists(data + "/home/letter.txt") ? "the letter was made" : std::string(kRunB);
     }},
};

// GoogleTest finds this by the type of its argument, so it has to be in the namespace of Change.
// Without it a failure would print the bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// WithParamInterface adds only the parameter, since the test base already comes through
// ChangedFiles. TestWithParam would bring in a second one.
class ChangeDuringPlay : public ChangedFiles, public testing::WithParamInterface<Change> {};

} // namespace

TEST_P(ChangeDuringPlay, IsSetAsideBeforeTheSaveTakesItsPlace) {
    const Change& change = GetParam();
    const std::string path = GamePath();
    if (change.startsAsALink) {
        Store("/synced/A.json", kRunA);
        // create_symlink does not make the folders above the link, so they must exist by now.
        ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
        fs::create_symlink(game.DataFolder() + "/synced/A.json", path);
    } else {
        Store(kGameFile, kRunA);
    }
    game.LaunchIntoRoom();
    // Shows that run A was read before the change. Otherwise run B would be nothing new to the
    // game.
    ASSERT_EQ(Data::game()->deathsDone, 6);
    change.make(path, game.DataFolder());
    ASSERT_TRUE(SaveTheGame());

    EXPECT_EQ(change.kept(path, game.DataFolder()), kRunB);
    ExpectTheSaveThere(path);
    EXPECT_EQ(WarningsOfAChange(), 1);
    if (change.startsAsALink) {
        EXPECT_EQ(Stored("/synced/A.json"), kRunA) << "no longer where the save leads";
    }
    EXPECT_TRUE(SaveTheGame());
    EXPECT_EQ(WarningsOfAChange(), 1) << "what the save wrote is the game's own";
}

// The name of each row becomes part of the test's name, so names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ChangeDuringPlay, testing::ValuesIn(kChanges),
                         [](const auto& each) { return each.param.name; });

TEST_F(ChangedFiles, ASyncingToolThatWritesTheSameBytesAgainCostsNothing) {
    const std::string settings = game.DataFolder() + kSettingsFile;
    const std::string synced = game.DataFolder() + "/synced/settings.json";
    ASSERT_TRUE(Files::Write(synced, R"({"volumeMusic": 0.25})"));
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(settings)));
    fs::create_symlink(synced, settings);
    Store(kGameFile, kRunA);
    game.LaunchIntoRoom();
    // A new file with the same bytes, a minute newer, as such a tool writes it.
    const auto resync = [](const std::string& file) {
        // The bytes are taken before the file is removed. The new file then differs from the old
        // in identity and time, and only its content shows that nothing has changed.
        const std::string bytes = BytesAt(file);
        ASSERT_TRUE(fs::remove(file));
        ASSERT_TRUE(Files::Write(file, bytes));
        // The first entry is the access time and the second the modification time. A minute ahead
        // cannot be mistaken for the time of the last save.
        const timespec later[] = {{time(nullptr) + 60, 0}, {time(nullptr) + 60, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
    };
    // First what the game read or wrote at the start, then what a save wrote.
    for (int round = 0; round < 2; ++round) {
        resync(GamePath());
        resync(synced);
        // Gives each save something new to write: 7 deaths in the first round and 8 in the second,
        // so the second resync works on bytes that a save wrote.
        Data::game()->deathsDone += 1;
        ASSERT_TRUE(SaveTheGame());
        ASSERT_TRUE(Now(Data::SaveSettings()));
    }
    ExpectTheSaveThere(GamePath());
    EXPECT_TRUE(fs::is_symlink(settings));
    EXPECT_EQ(Json::parse(BytesAt(synced))["volumeMusic"], 0.25);
    EXPECT_EQ(WarningsOfAChange(), 0);
    // Checked with symlink_status, so that a link set aside would count even if it led nowhere.
    for (const std::string& path : {GamePath(), settings, synced})
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".damaged"))) << path;
}

TEST_F(ChangedFiles, ASaveNeverMakesAgainAFolderThatIsGone) {
    game.LaunchIntoRoom();
    const std::string data = game.DataFolder();
    ASSERT_TRUE(SaveTheGame());
    // The whole data folder is moved away while the game runs. Making it again would start an
    // empty set of saves beside the real one, so the save must fail and say why.
    fs::rename(data, data + ".away");
    Data::game()->deathsDone = 8;
    EXPECT_FALSE(SaveTheGame());
    EXPECT_FALSE(Now(Data::SaveSettings()));
    EXPECT_THAT(game.warnings,
                testing::Contains(testing::AllOf(testing::StartsWith("Failed to save file at path: " + SavePath()),
                                                 HasSubstr("(its folder is not there: No such file or directory)"))));
    EXPECT_FALSE(fs::exists(data)) << "made again";
    game.StepSeconds(1);
    EXPECT_EQ(Level::CurrentSceneIndex(), Level::SceneIndex::Game) << "the run goes on";

    // With the folder back, the next save works without a restart, and the file in it still counts
    // as the game's own.
    fs::rename(data + ".away", data);
    EXPECT_TRUE(SaveTheGame());
    ExpectTheSaveThere(GamePath());
    EXPECT_EQ(WarningsOfAChange(), 0);
}

namespace {} // namespace

TEST_F(ChangedFiles, ASaveNeverMakesAgainAFolderWhoseDriveIsTakenAway) {
    const TemporaryFolder place;
    const std::string drive = place.path + "/drive", mountPoint = place.path + "/mnt";
    ASSERT_TRUE(Files::CreateFolder(drive) && Files::CreateFolder(mountPoint));
    // The order of the condition matters: the mount is tried only after MountsOfOurOwn has agreed.
    // A bind mount shows the drive folder at the mount point, as a removable disk would appear.
    if (!MountsOfOurOwn() || mount(drive.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "No mount can be made here";
    game.options.dataFolder = mountPoint;
    game.LaunchIntoRoom();
    ASSERT_TRUE(SaveTheGame());
    // MNT_DETACH takes the mount away even if something in it is still in use. The path still
    // exists afterwards, but it is now the empty folder beneath, so a check that the folder exists
    // would not be enough.
    ASSERT_EQ(umount2(mountPoint.c_str(), MNT_DETACH), 0);
    Data::game()->deathsDone = 8;
    EXPECT_FALSE(SaveTheGame());
    EXPECT_EQ(std::distance(fs::directory_iterator(mountPoint), {}), 0) << "nothing is made on the disk beneath";

    ASSERT_EQ(mount(drive.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr), 0);
    EXPECT_TRUE(SaveTheGame());
    // Looked up through the drive folder, which shows that the save reached the drive and not the
    // folder beneath the mount.
    ExpectTheSaveThere(drive + kGameFile);
    umount2(mountPoint.c_str(), MNT_DETACH);
}

TEST_F(ChangedFiles, ADamagedFileThatCannotBeSetAsideIsNeverReplaced) {
    // The JSON ends in the middle of an object, so it cannot be parsed, though the file can be
    // read.
    const std::string damaged = R"({"deathsDone": 6, "gameplayData": {)";
    Store(kGameFile, damaged);
    ASSERT_TRUE(Files::CreateFolder(game.DataFolder() + "/SaveData/GameData/_TD"));
    // In an immutable folder no entry can be added, renamed or removed. The damaged file can still
    // be read, but not moved aside, and nothing can take its place.
    FrozenFolder frozen(Files::FolderOf(GamePath()));
    if (frozen.reason.empty())
        GTEST_SKIP() << "No folder can be made immutable here";
    const std::string reason = frozen.reason;
    game.Launch();
    ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
    EXPECT_EQ(game.TakeErrors("nor renamed (" + reason + "), and no save replaces it until it is: " + SavePath()), 1);
    ConsolePrompt::ConsoleDisable();
    game.ClickThroughIntro();
    EXPECT_FALSE(SaveTheGame());
    EXPECT_THAT(game.warnings,
                testing::Contains(HasSubstr("no save replaces it until it can be set aside: " + reason)));
    EXPECT_EQ(Stored(kGameFile), damaged);

    // Once the folder can be changed again, a single save does both steps: it sets the damaged
    // file aside and then writes the new one.
    frozen.Thaw();
    EXPECT_TRUE(SaveTheGame());
    EXPECT_EQ(game.TakeErrors("It was kept as: " + SavePath() + ".damaged"), 1);
    EXPECT_EQ(Stored(std::string(kGameFile) + ".damaged"), damaged);
    ExpectTheSaveThere(GamePath());
}

TEST_F(ChangedFiles, AFileThatCouldNotBeReadForACauseThatPassesIsLeftAloneAndNoSaveReplacesIt) {
    Store(kGameFile, kRunA);
    game.LaunchIntoRoom();
    {
        rlimit usual{};
        getrlimit(RLIMIT_NOFILE, &usual);
        // dup returns the lowest free descriptor, and the limit is one above the highest number
        // allowed. If 0 to 11 are in use, dup gives 12, and a limit of 12 leaves no number for
        // another file. Descriptors already open keep working.
        const int lowestFree = dup(0);
        close(lowestFree);
        // Only the soft limit is lowered. The hard limit stays, so that the usual value can be set
        // again below without special rights.
        const rlimit none{static_cast<rlim_t>(lowestFree), usual.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
        EXPECT_FALSE(Now(Data::LoadGame(0, true)));
        setrlimit(RLIMIT_NOFILE, &usual);
    }
    // The cause must be given once, not wrapped in a second "could not be read"; hence none of the
    // first form and one of the second.
    EXPECT_EQ(game.TakeErrors("could not be read (it could not be read: Too many open files). It is left as it is"), 0);
    EXPECT_EQ(game.TakeErrors("could not be read (Too many open files). It is left as it is"), 1);
    ConsolePrompt::ConsoleDisable();
    EXPECT_FALSE(SaveTheGame());
    EXPECT_THAT(game.warnings,
                testing::Contains(HasSubstr("(the file there could not be read, and is kept until the game reads it: "
                                            "Too many open files)")));
    EXPECT_FALSE(Now(Data::DeleteGameData(0))) << "nor does a delete remove it";
    EXPECT_EQ(Stored(kGameFile), kRunA);
    EXPECT_FALSE(fs::exists(GamePath() + ".damaged"));

    // A successful read ends the hold on the file: run A is loaded with its 6 deaths, and saves
    // replace it again.
    game.ReloadSavedGame();
    EXPECT_EQ(Data::game()->deathsDone, 6);
    EXPECT_TRUE(SaveTheGame());
    ExpectTheSaveThere(GamePath());
}

namespace {

/// What may stand in place of the game's file that cannot be read, with why a load says it could not.
struct NoSave {
    const char* name;
    bool (*make)(const std::string& path);
    const char* why;
};

// The first row writes a file below the path, which makes the path itself a folder. The last
// extends a small file to 3,000,000,000 bytes, far above the limit of 67,108,864, which is 64 *
// 1024 * 1024.
const NoSave kNoSaves[] = {
    {"AFolder", [](const std::string& path) { return static_cast<bool>(Files::Write(path + "/letter.txt", "Dear")); },
     "(it is a folder)"},
    {"ANamedPipe",
     [](const std::string& path) {
         return Files::CreateFolder(Files::FolderOf(path)) && mkfifo(path.c_str(), 0600) == 0;
     },
     "(it is a named pipe)"},
    {"AFileFarLargerThanAnySave",
     [](const std::string& path) {
         std::error_code error;
         // The comma runs the resize first and then yields whether it went without an error.
         return Files::Write(path, kRunA) && (fs::resize_file(path, 3'000'000'000, error), !error);
     },
     "(it is larger than 67108864 bytes)"},
};

void PrintTo(const NoSave& noSave, std::ostream* out) {
    *out << noSave.name;
}

class UnreadableSave : public ChangedFiles, public testing::WithParamInterface<NoSave> {};

} // namespace

TEST_P(UnreadableSave, IsSetAsideWithWhyItCouldNotBeRead) {
    ASSERT_TRUE(GetParam().make(GamePath()));
    // If the alarm goes off, the signal ends the process, so a load that hangs on the pipe cannot
    // block the test run. alarm(0) cancels it once the intro is reached.
    alarm(60); // Opening a pipe that has no writer waits for one, for ever.
    game.Launch();
    ASSERT_TRUE(game.StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Intro; }));
    alarm(0);
    EXPECT_EQ(game.TakeErrors(std::string("A saved file could not be loaded ") + GetParam().why), 1);
    ConsolePrompt::ConsoleDisable();
    EXPECT_TRUE(fs::exists(fs::symlink_status(GamePath() + ".damaged")));
}

INSTANTIATE_TEST_SUITE_P(, UnreadableSave, testing::ValuesIn(kNoSaves),
                         [](const auto& each) { return each.param.name; });

TEST_F(ChangedFiles, AFileFarLargerThanAnySaveIsNotRead) {
    game.LaunchIntoRoom();
    // Stored after the launch, so that only the load below meets the large file and the bytes can
    // be counted for it alone.
    Store(kGameFile, kRunA);
    fs::resize_file(GamePath(), 3'000'000'000);
    const std::optional<std::uintmax_t> before = BytesRead();
    if (!before)
        GTEST_SKIP() << "The system does not count the bytes read here";
    EXPECT_FALSE(Now(Data::LoadGame(0, true)));
    // Less than a million bytes out of three thousand million shows that the size was checked
    // before reading. The bound is not zero, because reading the counter also counts.
    EXPECT_LT(*BytesRead() - *before, 1'000'000u) << "bytes read";
    EXPECT_EQ(game.TakeErrors("could not be loaded (it is larger than"), 1);
    ConsolePrompt::ConsoleDisable();
}

namespace {

class LongName : public ChangedFiles, public testing::WithParamInterface<int> {};

} // namespace

TEST_P(LongName, EverySaveThroughALinkToItWorks) {
    // The extension takes 5 characters, so 255 gives 250 letters and ".json". That is the longest
    // name that common Linux file systems allow, and a temporary file named by adding to it could
    // not be created.
    const std::string name = std::string(static_cast<size_t>(GetParam()) - 5, 'n') + ".json";
    const std::string target = game.DataFolder() + "/synced/" + name;
    ASSERT_TRUE(Files::Write(target, kRunA));
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(GamePath())));
    fs::create_symlink(target, GamePath());
    game.LaunchIntoRoom();
    ASSERT_EQ(Data::game()->deathsDone, 6);
    // The first save replaces the file that the game read, and the second the one that the game
    // wrote, both through the link.
    for (int deaths : {7, 8}) {
        Data::game()->deathsDone = deaths;
        EXPECT_TRUE(SaveTheGame());
        ExpectTheSaveThere(target);
    }
    EXPECT_TRUE(fs::is_symlink(GamePath()));
    EXPECT_EQ(std::distance(fs::directory_iterator(Files::FolderOf(target)), {}), 1) << "nothing is left over";
}

INSTANTIATE_TEST_SUITE_P(, LongName, testing::Values(240, 255));

TEST_F(ChangedFiles, ADeleteRemovesOnlyWhatTheGameReadOrWrote) {
    Store(kGameFile, kRunA);
    game.LaunchIntoRoom();
    // Run B was never read by the game, so the delete must set it aside with a warning and not
    // destroy it.
    ASSERT_TRUE(Files::Write(GamePath(), kRunB));
    EXPECT_TRUE(Now(Data::DeleteGameData(0)));
    EXPECT_EQ(Stored(std::string(kGameFile) + ".damaged"), kRunB);
    EXPECT_FALSE(fs::exists(GamePath()));
    EXPECT_EQ(WarningsOfAChange(), 1);

    // Now the file is the game's own, so the same delete removes it for good. The absence of
    // ".damaged2" shows that it was not set aside as well.
    ASSERT_TRUE(SaveTheGame());
    EXPECT_TRUE(Now(Data::DeleteGameData(0)));
    EXPECT_FALSE(fs::exists(GamePath())) << "what the game wrote goes";
    EXPECT_FALSE(fs::exists(GamePath() + ".damaged2"));
}

TEST_F(ChangedFiles, ASaveThatCannotBeWrittenLeavesWhatChangedWhereItWas) {
    Store(kGameFile, kRunA);
    game.LaunchIntoRoom();
    ASSERT_TRUE(Files::Write(GamePath(), kRunB));
    // A limit on file size acts as a disk that is full.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The limit is the length of run B, which a full save exceeds, so the write breaks off
    // partway.
    const rlimit full{std::strlen(kRunB), usual.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    EXPECT_FALSE(SaveTheGame());
    setrlimit(RLIMIT_FSIZE, &usual);
    // The failed save must not have moved run B away first. The new save has to be written in full
    // before the changed file is set aside, or the path would be left empty.
    EXPECT_EQ(Stored(kGameFile), kRunB);
    EXPECT_FALSE(fs::exists(GamePath() + ".damaged"));
    EXPECT_THAT(game.warnings, testing::Contains(HasSubstr("(File too large)")));

    EXPECT_TRUE(SaveTheGame());
    EXPECT_EQ(Stored(std::string(kGameFile) + ".damaged"), kRunB);
    ExpectTheSaveThere(GamePath());
}

TEST_F(ChangedFiles, ALinkThatIsRemovedDuringPlayLeavesTheSaveItsPlace) {
    Store("/synced/A.json", kRunA);
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(GamePath())));
    fs::create_symlink(game.DataFolder() + "/synced/A.json", GamePath());
    game.LaunchIntoRoom();
    // Only the link goes; A.json stays. Nothing foreign stands at the path then, so the save puts
    // a plain file there without a warning and does not write to the old target.
    ASSERT_TRUE(fs::remove(GamePath()));
    EXPECT_TRUE(SaveTheGame());
    ExpectTheSaveThere(GamePath());
    EXPECT_EQ(Stored("/synced/A.json"), kRunA);
    EXPECT_EQ(WarningsOfAChange(), 0);
}

// As where another user may make the game's folders, in a shared place: the link leads to a file of the player's.
TEST_F(ChangedFiles, ALinkThatAnotherUserMadeIsSetAsideAsALinkAndWhatItLeadsToIsLeftAlone) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can make a link that another user owns";
    const std::string notes = game.DataFolder() + "/notes.txt";
    std::ofstream(notes) << "my notes";
    const std::string path = game.DataFolder() + kVersionFile;
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    fs::create_symlink(notes, path);
    // lchown changes the owner of the link itself. chown would follow it and give away the notes
    // instead.
    ASSERT_EQ(lchown(path.c_str(), 65534, 65534), 0);

    game.LaunchIntoRoom();
    EXPECT_EQ(game.TakeErrors("could not be loaded (it is a link that another user made, "), 1);
    EXPECT_EQ(BytesAt(notes), "my notes");
    EXPECT_FALSE(fs::exists(notes + ".damaged"));
    // The link was renamed as a link, so it still leads to the notes. The game then wrote its
    // version file as a plain file in the free place.
    EXPECT_EQ(fs::read_symlink(path + ".damaged"), notes) << "the link is kept aside";
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_THAT(BytesAt(path), HasSubstr("gameVersion"));
}
