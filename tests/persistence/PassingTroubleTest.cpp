#include "debug/ConsolePrompt.h"
#include "engine/system/Files.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

std::string BytesAt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PassingTrouble : public GameTest {};

} // namespace

// A cleaning tool removes the empty folders that the first start made. The folder around them is still the one the
// game found, so the settings are saved in a folder made again, and read at the next start.
TEST_F(PassingTrouble, AnEmptyFolderRemovedDuringPlayIsMadeAgainAndItsSettingsKept) {
    game.LaunchIntoRoom();
    const std::string settings = game.DataFolder() + "/SaveData/SettingsData";
    ASSERT_TRUE(fs::is_empty(settings)) << "the first start wrote the settings";
    fs::remove(settings);

    Data::settings().volumeMusic = 0.25f;
    EXPECT_TRUE(Now(Data::SaveSettings()));
    EXPECT_EQ(Json::parse(BytesAt(game.DataFolder() + kSettingsFile), nullptr, false).value("volumeMusic", 0.0), 0.25);
    Data::settings().volumeMusic = 0.5f;
    EXPECT_TRUE(Now(Data::LoadSettingsAndApply())) << "the settings are read as the next start reads them";
    EXPECT_EQ(Data::settings().volumeMusic, 0.25f);
    EXPECT_EQ(game.TakeErrors(""), 0);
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
