#include "debug/ConsolePrompt.h"
#include "engine/system/Files.h"
#include "engine/text/Text.h"
#include "framework/IntroScript.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "support/FileFaults.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"
#include "support/Traced.h"

#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

class PassingTrouble : public GameTest {};

/// The save's path as the game opens it, before the game has started.
std::string TheGamesOwnPath(const Harness& game) {
    return game.DataFolder() + "/SaveData//GameData/GameDataDemo.json";
}

/// What the player meets at a start whose opening of `path` fails with a read error as often as strace's `when` says:
/// the run's deaths, then the title and text of the first pop-up, a line each. Empty where no tracer can be had.
std::string StartWithReadErrors(Harness& game, const std::string& path, const std::string& when) {
    int told[2];
    if (pipe(told) != 0)
        return "";
    const std::string log = game.DataFolder() + "/trace.log";
    const TracedEnd end =
        RunTraced({"-o", log, "-P", path, "-e", "trace=openat", "-e", "inject=openat:error=EIO:when=" + when}, [&] {
            game.Launch();
            std::string seen;
            if (game.StepUntil([] { return IntroScript::instance != nullptr; }) &&
                game.StepUntil(
                    [] {
                        return IntroScript::instance->popUpHolder->IsActiveSelf() &&
                               !IntroScript::instance->popupTitle->text.empty();
                    },
                    5))
                seen = fmt::format("{}\n{}\n{}", Data::game() ? Data::game()->deathsDone : -1,
                                   IntroScript::instance->popupTitle->text, IntroScript::instance->popupDescr->text);
            return write(told[1], seen.data(), seen.size()) == static_cast<ssize_t>(seen.size()) ? 0 : 1;
        });
    close(told[1]);
    std::string seen;
    char buffer[4096];
    for (ssize_t got; (got = read(told[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<std::size_t>(got));
    close(told[0]);
    // A tracer that failed no open tells nothing of the game.
    bool failedAnOpen = false;
    std::ifstream calls(log);
    for (std::string line; !failedAnOpen && std::getline(calls, line);)
        failedAnOpen = line.find("openat(") != line.npos && line.find("(INJECTED)") != line.npos;
    return end.attached && failedAnOpen ? seen : "";
}

} // namespace

// A cleaning tool removes the empty folders that the first start made. The folder around them is still the one the
// game found, so the settings are saved in a folder made again, and read at the next start. The first game plays in a
// process of its own, so that the next start is a start of its own too.
TEST_F(PassingTrouble, AnEmptyFolderRemovedDuringPlayIsMadeAgainAndItsSettingsKept) {
    enum Outcome { saved, folderNotEmpty, notSaved };
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        game.LaunchIntoRoom();
        const std::string settings = game.DataFolder() + "/SaveData/SettingsData";
        if (!fs::is_empty(settings))
            _exit(folderNotEmpty);
        fs::remove(settings);
        Data::settings().volumeMusic = 0.25f;
        _exit(Now(Data::SaveSettings()) ? saved : notSaved);
    }
    int status = 0;
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), folderNotEmpty) << "the first start wrote the settings";
    EXPECT_EQ(WEXITSTATUS(status), saved);

    game.Launch();
    ASSERT_TRUE(game.StepUntil([] { return IntroScript::instance != nullptr; }));
    game.Step();
    EXPECT_EQ(Data::settings().volumeMusic, 0.25f) << "the next start read other settings";
}

// A cleaning tool removes the empty folders within empty folders, as the folder of the achievements within that of the
// run once the run is deleted: each is made again, the outer first, whichever file the game saves first.
TEST_F(PassingTrouble, EmptyFoldersWithinEmptyFoldersRemovedDuringPlayAreMadeAgain) {
    for (const bool runFirst : {true, false}) {
        const TemporaryFolder folder;
        game.options.dataFolder = folder.path;
        const pid_t start = fork();
        if (start == 0) {
            game.LaunchIntoRoom();
            ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
            ASSERT_TRUE(Now(Data::DeleteGameData(0)));
            const std::string runs = game.DataFolder() + "/SaveData/GameData";
            fs::remove(runs + "/_TD");
            fs::remove(runs);
            const auto run = [] { return Now(Data::SaveGame(Data::GameSavingReason::debug)); };
            const auto achievements = [] { return Now(Data::SaveAchievements()); };
            const bool first = runFirst ? run() : achievements(), second = runFirst ? achievements() : run();
            _exit(first && second && fs::exists(game.DataFolder() + kAchievementsFile) ? 0 : 1);
        }
        int status = 0;
        waitpid(start, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (runFirst ? "the run saved first" : "the achievements saved first");
    }
}

// The folder around the save's folder is another than the one found at the start, as an older copy beneath a drive
// that was taken away would be: the save's folder is not made in it, and the save fails.
TEST_F(PassingTrouble, AFolderIsNotMadeAgainInAnotherFolderThanTheOneFoundAtTheStart) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    const std::string saves = game.DataFolder() + "/SaveData";
    fs::rename(saves, saves + ".away");
    ASSERT_TRUE(fs::create_directory(saves));

    EXPECT_FALSE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    EXPECT_FALSE(Now(Data::SaveSettings()));
    EXPECT_TRUE(fs::is_empty(saves)) << "a folder was made in the other folder";
}

// Another program moves the save's folder away and makes one in its place: the save does not land in it, and the
// player is told what may have happened, that being one of them.
TEST_F(PassingTrouble, AFolderMadeAgainByAnotherProgramIsToldAmongTheReasons) {
    game.LaunchIntoRoom();
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    const std::string folder = Files::FolderOf(game.DataFolder() + kGameFile);
    fs::rename(folder, folder + ".away");
    ASSERT_TRUE(fs::create_directory(folder));

    EXPECT_FALSE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    EXPECT_TRUE(fs::is_empty(folder));
    ASSERT_FALSE(game.warnings.empty());
    EXPECT_THAT(game.warnings.back(), HasSubstr("not the one the game found there: it was moved, or removed and made "
                                                "again"));
}

// One read error at the first read of the save, as a disk that recovers gives: the start reads the file again and the
// stored run is played, with no word of saves being off.
TEST_F(PassingTrouble, AReadErrorThatPassesAtTheStartCostsNothing) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(game.DataFolder() + kGameFile)));
    std::ofstream(game.DataFolder() + kGameFile) << R"({"gameplayDataHasSession": true, "deathsDone": 9})";
    const std::string seen = StartWithReadErrors(game, TheGamesOwnPath(game), "1");
    if (seen.empty())
        GTEST_SKIP() << "No read error could be made here";
    EXPECT_TRUE(seen.starts_with("9\n")) << seen;
    EXPECT_THAT(seen, testing::Not(HasSubstr("not saved")));
}

// The read error stays: the start says on its first pop-up, where the player sees it, that this game's saves are off
// and why, and the stored run is left as it is.
TEST_F(PassingTrouble, AReadErrorThatStaysAtTheStartIsToldThePlayer) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(game.DataFolder() + kGameFile)));
    const std::string run = R"({"gameplayDataHasSession": true, "deathsDone": 9})";
    std::ofstream(game.DataFolder() + kGameFile) << run;
    const std::string seen = StartWithReadErrors(game, TheGamesOwnPath(game), "1+");
    if (seen.empty())
        GTEST_SKIP() << "No read error could be made here";
    EXPECT_FALSE(seen.starts_with("9\n")) << seen;
    EXPECT_THAT(seen, HasSubstr("not saved"));
    EXPECT_THAT(seen, HasSubstr("Input/output error"));
    EXPECT_EQ(BytesAt(game.DataFolder() + kGameFile), run);
}

struct UnreadAtTheStart {
    const char* name;
    const char* file;
    const char* asTheGameOpensIt; ///< Below the data folder.
    const char* told;
};

constexpr UnreadAtTheStart kUnreadAtTheStart[] = {
    {"Settings", kSettingsFile, "/SaveData//SettingsData/SettingsDataDemo.json",
     "The settings could not be read: Input/output error"},
    {"Achievements", kAchievementsFile, "/SaveData//GameData//_TD/ADD.json",
     "The achievements could not be read: Input/output error"},
};

class UnreadFileAtTheStart : public PassingTrouble, public testing::WithParamInterface<UnreadAtTheStart> {};

// The same for the settings and the achievements: the start says that what changes of them in this game is not saved.
TEST_P(UnreadFileAtTheStart, IsToldThePlayer) {
    if (!CanTrace())
        GTEST_SKIP() << "No strace here";
    const std::string path = game.DataFolder() + GetParam().file, stored = R"({"volumeMusic": 0.25})";
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    std::ofstream(path) << stored;
    const std::string seen = StartWithReadErrors(game, game.DataFolder() + GetParam().asTheGameOpensIt, "1+");
    if (seen.empty())
        GTEST_SKIP() << "No read error could be made here";
    EXPECT_THAT(seen, HasSubstr(GetParam().told));
    EXPECT_THAT(seen, HasSubstr("not saved"));
    EXPECT_EQ(BytesAt(path), stored);
}

INSTANTIATE_TEST_SUITE_P(, UnreadFileAtTheStart, testing::ValuesIn(kUnreadAtTheStart),
                         [](const auto& each) { return each.param.name; });

// A syncing tool writes the save again after every save, with other line ends, another indentation or its members in
// another order: the save is the game's own all the same, and no copy is kept aside. One that adds a member of its own
// is another file, and is kept aside as before.
TEST_F(PassingTrouble, ASaveWrittenAgainInAnotherFormIsTheGamesOwn) {
    game.LaunchIntoRoom();
    const std::string path = game.DataFolder() + kGameFile;
    for (int save = 0; save < 50; ++save) {
        Data::game()->deathsDone = save;
        ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
        const std::string saved = BytesAt(path);
        std::string again;
        if (save % 3 == 0)
            for (const char c : saved)
                again += c == '\n' ? std::string("\r\n") : std::string(1, c);
        else
            again = Json::parse(saved).dump(save % 3 == 1 ? 2 : -1); // Members sorted by name, and indented anew.
        ASSERT_NE(again, saved);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << again;
    }
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    EXPECT_FALSE(fs::exists(path + ".damaged")) << "a copy was kept aside of a file that the game wrote";
    EXPECT_EQ(Json::parse(BytesAt(path)).value("deathsDone", -1), 49);

    Json other = Json::parse(BytesAt(path));
    other["notes"] = "the tool's own";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << other.dump(4);
    ASSERT_TRUE(Now(Data::SaveGame(Data::GameSavingReason::debug)));
    EXPECT_EQ(Json::parse(BytesAt(path + ".damaged")).value("notes", ""), "the tool's own");
}

// The settings' folder is the mount point of a drive of its own, which is taken away during play, and a cleaning tool
// then takes the empty folder that is left: it is not made again, since a save there would lie hidden beneath the
// drive once it is back.
TEST_F(PassingTrouble, AFolderThatWasADrivesMountPointIsNotMadeAgain) {
    const std::string settings = game.DataFolder() + "/SaveData/SettingsData";
    ASSERT_TRUE(Files::CreateFolder(settings));
    if (!MountsOfOurOwn() || mount("tmpfs", settings.c_str(), "tmpfs", 0, nullptr) != 0)
        GTEST_SKIP() << "No drive can be mounted here";
    game.LaunchIntoRoom();
    ASSERT_TRUE(Now(Data::SaveSettings()));
    ASSERT_EQ(umount2(settings.c_str(), MNT_DETACH), 0);
    fs::remove(settings);

    EXPECT_FALSE(Now(Data::SaveSettings()));
    EXPECT_FALSE(fs::exists(settings)) << "made again on the disk beneath the drive";
}
