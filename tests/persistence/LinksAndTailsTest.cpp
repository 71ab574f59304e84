#include "debug/ConsolePrompt.h"
#include "engine/system/Files.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

std::string Said(const std::vector<std::string>& texts) {
    std::string said;
    for (const std::string& text : texts)
        said += text + "; ";
    return said;
}

class LinksAndTails : public GameTest {
protected:
    std::string GamePath() const { return game.DataFolder() + kGameFile; }
};

} // namespace

// Another user puts a link in place of the folder of the player's run, to a folder of their own: the game writes
// nothing there, where that user could read the run and change it at will.
TEST_F(LinksAndTails, AnotherUsersLinkInPlaceOfAFolderIsNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can make a link that another user owns";
    const std::string theirs = game.DataFolder() + "/theirs";
    ASSERT_TRUE(Files::CreateFolder(theirs));
    ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
    const std::string folder = Files::FolderOf(game.DataFolder() + kGameFile);
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(folder)));
    fs::create_symlink(theirs, folder);
    ASSERT_EQ(lchown(folder.c_str(), 65534, 65534), 0);

    game.LaunchIntoRoom();
    SaveTheGame();
    game.TakeErrors("");
    for (const auto& entry : fs::recursive_directory_iterator(theirs))
        if (entry.is_regular_file())
            ADD_FAILURE() << "the game wrote " << entry.path()
                          << " into the other user's folder: " << BytesAt(entry.path());
}

// A save that a text editor or a sync tool ended with a newline is no damaged save.
TEST_F(LinksAndTails, ASaveEndingInANewlineIsNotSetAside) {
    game.LaunchIntoRoom();
    Data::game()->deathsDone = 7;
    ASSERT_TRUE(SaveTheGame());
    std::ofstream(GamePath(), std::ios::app) << "\n";
    game.ReloadSavedGame();
    EXPECT_FALSE(fs::exists(GamePath() + ".damaged")) << Said(game.warnings);
    EXPECT_EQ(Data::game()->deathsDone, 7);
}

// Where no folder for data is set, the home folder decides; a relative one would put the saves wherever the game was
// started from, as an empty one would put them at the root, and the next start from elsewhere would find no run.
TEST(LinksAndTailsFolders, ARelativeHomeCountsAsNoneWithoutAFolderForData) {
    TemporaryFolder started;
    const fs::path before = fs::current_path();
    fs::current_path(started.path);
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "relative-home", 1);
    const std::string folder = Files::UserDataFolder("Gravemint");
    const bool made = fs::exists(started.path + "/relative-home");
    fs::current_path(before);
    EXPECT_TRUE(folder.empty() || fs::path(folder).is_absolute()) << folder;
    EXPECT_FALSE(made) << "a folder was made below where the game was started";
}

// A save that goes on after its end is read and kept aside, so that no save writes over what follows; it stays in
// place too, so that a game that ends before its next save, as a crash or a quit from the title does, continues the
// run at the next start.
TEST_F(LinksAndTails, ARunReadFromASaveThatGoesOnIsStillThereAtTheNextStart) {
    const std::string path = game.DataFolder() + kGameFile;
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    std::ofstream(path) << R"({"gameplayDataHasSession": true, "deathsDone": 7} and my notes)";
    game.LaunchIntoRoom();
    ASSERT_EQ(Data::game()->deathsDone, 7) << Said(game.warnings);
    // Said where the other files set aside at a start are said, not only in the log, which is off in play.
    ASSERT_TRUE(ConsolePrompt::instance);
    EXPECT_THAT(ConsolePrompt::instance->outputStringList,
                testing::Contains(testing::AllOf(HasSubstr("The game goes on from what it read"), HasSubstr(path))));
    game.StepSeconds(2);
    // The next start, without a save between.
    game.ReloadSavedGame();
    game.TakeErrors("");
    EXPECT_EQ(Data::game()->deathsDone, 7) << "a new run was started; " << Said(game.warnings);
}

// The same for the player's settings, which the game writes only when they change: the next start has them too.
TEST_F(LinksAndTails, SettingsReadFromAFileThatGoesOnAreStillThereAtTheNextStart) {
    const std::string path = game.DataFolder() + kSettingsFile;
    ASSERT_TRUE(Files::CreateFolder(Files::FolderOf(path)));
    std::ofstream(path) << "{\"colorblindModeEnabled\": true}\nx\n";
    game.LaunchIntoRoom();
    ASSERT_TRUE(Data::settings().colorblindModeEnabled) << Said(game.warnings);
    ASSERT_TRUE(ConsolePrompt::instance);
    EXPECT_THAT(ConsolePrompt::instance->outputStringList,
                testing::Contains(testing::AllOf(HasSubstr("The game goes on from what it read"), HasSubstr(path))));
    game.StepSeconds(2);
    Now(Data::LoadSettingsAndApply());
    game.TakeErrors("");
    EXPECT_TRUE(Data::settings().colorblindModeEnabled)
        << "the settings went back to the defaults; " << Said(game.warnings);
}
