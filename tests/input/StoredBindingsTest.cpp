#include "debug/CameraDebug.h"
#include "engine/system/Files.h"
#include "framework/CameraGame.h"
#include "framework/PlatformMaster.h"
#include "input/Controls.h"
#include "persistence/Data.h"
#include "room/PlayerScript.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "support/SaveFiles.h"
#include "ui/MainMenuScript.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using enum InputAction;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;

class StoredBindings : public GameTest {
protected:
    /// Has an earlier start of the game write its settings into the data folder, in a process of its own.
    void StoreTheSettingsOfAnEarlierStart() {
        const pid_t child = fork();
        if (child == 0) {
            game.Launch();
            const bool saved = game.StepUntil(PlatformMaster::IsInitialized) && Now(Data::SaveSettings());
            _exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        ASSERT_TRUE(child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                    WEXITSTATUS(status) == EXIT_SUCCESS);
    }

    /// Changes the stored maps by hand: the keys of each action, by its number, become these keys' numbers.
    void RebindInTheFile(const std::map<InputAction, std::vector<Key>>& keys) {
        const std::string path = game.DataFolder() + kSettingsFile;
        Json settings = Json::parse(Files::Read(path).bytes);
        Json maps = Json::parse(settings["controlMapsJson"].get<std::string>());
        for (Json& map : maps["mapsToSerialize"][0]["maps"]) {
            const auto rebound = keys.find(static_cast<InputAction>(map["myGameAction"].get<int>()));
            if (rebound == keys.end())
                continue;
            Json slots = Json::array({-1, -1, -1, -1});
            std::ranges::transform(rebound->second, slots.begin(), [](Key key) { return ToInt(key); });
            map["keyboardElements"] = slots;
            map["keyboardElementsCount"] = rebound->second.size();
        }
        settings["controlMapsJson"] = maps.dump(4);
        ASSERT_TRUE(Files::Write(path, settings.dump(4)));
    }

    /// How far the view moves while a key is held.
    Vec3 Hold(Key key, Transform& what) {
        const Vec3 start = what.Position();
        game.input.KeyDown(key);
        game.StepSeconds(1);
        game.input.KeyUp(key);
        game.StepSeconds(0.5f);
        return what.Position() - start;
    }

    static Transform& Eye() { return *CameraGame::firstInstance->transform; }
    static Transform& Body() { return *PlayerScript::instanceP1->transform; }

    Player player{game};
};

TEST_F(StoredBindings, AreInUseFromTheNextStartWhereTheGameReadsBindings) {
    StoreTheSettingsOfAnEarlierStart();
    RebindInTheFile({{moveUp, {Key::I, Key::UpArrow}}, {menuPause, {Key::P}}});
    game.LaunchIntoRoom();
    EXPECT_THAT(Controls::MapFind_InUse(0, moveUp)->ElementKeyboard_Get(), ElementsAre(Key::I, Key::UpArrow));
    EXPECT_THAT(Controls::MapFind_InUse(0, menuPause)->ElementKeyboard_Get(), ElementsAre(Key::P));
    player.StartRun();
    game.StepSeconds(1);

    // The developer's free camera flies by the bindings.
    CameraDebug::SetMode(CameraDebug::Mode::free);
    EXPECT_GT(glm::dot(Hold(Key::I, Eye()), Eye().Forward()), 3);
    EXPECT_LT(glm::length(Hold(Key::W, Eye())), 0.01f);
    CameraDebug::Close();
    game.StepSeconds(1);

    // Walking and pausing are the touch layer's, whose desktop keys are fixed: W A S D by position, and Esc.
    EXPECT_GT(glm::length(Hold(Key::W, Body())), 1);
    EXPECT_LT(glm::length(Hold(Key::I, Body())), 0.01f);
    game.Press(Key::P);
    game.StepSeconds(1);
    EXPECT_FALSE(MainMenuScript::IsEnabled());
    game.Press(Key::Esc);
    game.StepSeconds(1);
    EXPECT_TRUE(MainMenuScript::IsEnabled());
}

} // namespace
