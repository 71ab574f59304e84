/*
 * Runs console commands as if typed and checks both the reply and the effect, in memory, in the
 * settings file or in the room. The main test is a table of steps that share one game, so each
 * starts from the state the last one left. Afterwards it goes through the console's own command
 * table to prove that no command was left out. The other tests cover refusals: a mode that is
 * unavailable, and a settings file that cannot be written.
 */
#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "debug/CameraDebug.h"
#include "debug/ConsolePrompt.h"
#include "engine/system/Files.h"
#include "framework/CameraUiGlobal.h"
#include "framework/Master.h"
#include "input/PromptsMaster.h"
#include "persistence/Data.h"
#include "persistence/PlatformDataMaster.h"
#include "room/RoomTest.h"

#include <filesystem>
#include <set>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Lines = std::vector<std::string>;
using Crt = SettingsData::CrtFilter;
using Tate = SettingsData::TateMode;

class ConsoleCommandsTest : public RoomTest {
protected:
    static ConsolePrompt& Console() { return *ConsolePrompt::instance; }

    /// Answers the replies, without the echo.
    static Lines Run(const std::string& line) {
        // The output is emptied first, so that its first line is the echo of this command. The
        // clear command removes even that, and begin() + 1 would then lie past the end, hence the
        // check for empty.
        Lines& output = Console().outputStringList;
        output.clear();
        Console().inputString = line;
        Console().TryExecuteCommand();
        return output.empty() ? Lines{} : Lines(output.begin() + 1, output.end());
    }

    static SettingsData Stored() {
        // Read afresh from the disk at each call, so a step that checks it passes only if the
        // change was written, not merely made in memory.
        const std::string text = Files::Read(PlatformDataMaster::PathGet_SettingsFile()).bytes;
        return PlatformDataMaster::FromJson(text, SettingsData()).value();
    }
};

TEST_F(ConsoleCommandsTest, EachDoesWhatItsRowSays) {
    const auto crtIs = [](Crt crt) {
        return [=] { return Data::settings().crtFilter == crt && Stored().crtFilter == crt; };
    };
    const auto tateIs = [](Tate tate) {
        return [=] { return Data::settings().tateMode == tate && Stored().tateMode == tate; };
    };
    const auto inputDebugIs = [](bool on) { return [=] { return PromptsMaster::instance->DebugEnableGet() == on; }; };
    // Steps the game until no animation is left, noting a charm when it differs from the last one
    // noted, so one that stays for many frames counts once. The list must equal all charms in the
    // same order: one that is skipped, out of order or shown as the wrong kind of animation fails
    // the step.
    const auto animatesEveryCharm = [this](bool asUnlock) {
        return [=, this] {
            PowerupScript::List shown;
            const bool ended = game.StepUntil(
                [&] {
                    PowerupScript* charm = PowerupTriggerAnimController::GetAnimatedPowerup();
                    if (charm && (shown.empty() || shown.back() != charm) &&
                        PowerupTriggerAnimController::IsShowingUnlockAnimation() == asUnlock)
                        shown.emplace_back(charm);
                    return !PowerupTriggerAnimController::HasAnimations();
                },
                300);
            return ended && shown == PowerupScript::all;
        };
    };
    // Changes the volume in memory alone. Saving must then carry 0.9 to the file, while loading
    // must replace it with the 0.5 that the reset before it had stored.
    const auto scrambleVolume = [] { Data::settings().volumeSound = 0.9f; };
    // The commands for these toggle them, so the steps compare with the values from before rather
    // than with fixed ones.
    const bool fpsShown = Console().fpsText->gameObject->IsActiveSelf();
    const bool fullscreen = Data::settings().fullscreenEnabled;
    // This reference turns false when the first room is destroyed. A restart is complete once that
    // has happened and another instance has taken its place.
    const Ref<GameplayMaster> firstRoom = GameplayMaster::instance;

    // The order of the rows is part of the test. From none, "crt prev" must wrap round to full and
    // "crt next" back to none; "debug cam" closes what "debug camera" opened; the second "ui"
    // shows what the first hid. Quitting comes last.
    const struct {
        std::string line;
        /// Its first reply.
        std::string reply;
        // Rows without a check of their own are judged by their reply alone.
        std::function<bool()> hasWorked = [] { return true; };
        std::function<void()> prepare = [] {};
    } steps[] = {
        {"modalità cattura", "", [] { return ConsolePrompt::captureMode; }},
        {"debug camera", "", [] { return CameraDebug::instance->mode == CameraDebug::Mode::free; }},
        {"debug cam", "", [] { return !CameraDebug::IsEnabled(); }},
        {"powerup animations", "", animatesEveryCharm(false)},
        {"powerup unlock animations", "", animatesEveryCharm(true)},
        {"?", "--------------------", [] { return Console().outputStringList.size() == 1 + 2 + 26 + 5; }},
        {"log intercept", "Debug interception: True", [] { return Console().interceptDebugLog; }},
        {"clear", "", [] { return Console().outputStringList.empty(); }},
        {"save settings", "Settings saved!", [] { return Stored().volumeSound == 0.9f; }, scrambleVolume},
        {"reset settings", "Settings resetted!",
         [] { return Data::settings().volumeSound == 0.5f && Stored().volumeSound == 0.5f; }},
        {"load settings", "Settings loaded!", [] { return Data::settings().volumeSound == 0.5f; }, scrambleVolume},
        {"f", fullscreen ? "Fullscreen: False" : "Fullscreen: True",
         [=] { return Stored().fullscreenEnabled != fullscreen; }},
        {"crt prev", "Crt: full", crtIs(Crt::full)},
        {"crt next", "Crt: none", crtIs(Crt::none)},
        {"crt next", "Crt: border", crtIs(Crt::border)},
        {"crt reset", "Crt: none", crtIs(Crt::none)},
        {"tate prev", "Tate mode: upsideDown", tateIs(Tate::upsideDown)},
        {"tate next", "Tate mode: none", tateIs(Tate::none)},
        {"tate next", "Tate mode: horizontalLeft", tateIs(Tate::horizontalLeft)},
        {"tate reset", "Tate mode: none", tateIs(Tate::none)},
        {"is debug", "Is debug build: False"},
        {"is demo", "Is demo: True"},
        {"fps", "", [=] { return Console().fpsText->gameObject->IsActiveSelf() != fpsShown; }},
        {"enable input", "", inputDebugIs(true)},
        {"disable input", "", inputDebugIs(false)},
        {"toggle input", "", inputDebugIs(true)},
        {"ui", "", [] { return !CameraUiGlobal::Debug_UiStateGet(); }},
        {"ui", "", CameraUiGlobal::Debug_UiStateGet},
        {"restart", "", [&] { return game.StepUntil([&] { return !firstRoom && GameplayMaster::instance; }); }},
        {"quit", "", [this] { return game.WantsToQuit(); }},
    };

    // Holds commands rather than names, because several names can lead to one command and trying
    // one of them is enough.
    std::set<const ConsolePrompt::Command*> tried;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        // The map's at() throws if the line is no known entry, so a misspelt row cannot pass as a
        // command without a reply.
        tried.insert(Console().availableCommands.at(step.line).get());
        step.prepare();
        const Lines replies = Run(step.line);
        EXPECT_EQ(replies.empty() ? "" : replies.front(), step.reply);
        EXPECT_TRUE(step.hasWorked());
    }
    // A command that no row has run fails here, so a new one needs a row above. Each name a
    // command lists must also lead back to it: if two commands claim one name, the map holds just
    // one of them, and the other fails.
    for (const auto& [alias, command] : Console().availableCommands) {
        EXPECT_TRUE(tried.contains(command.get())) << alias;
        for (const std::string& other : command->allowedEntries)
            EXPECT_EQ(Console().availableCommands.at(other), command) << other << " names two commands";
    }
}

// Without the render texture, stepping through the modes is refused and leaves the setting at
// none, yet a reset still goes through.
TEST_F(ConsoleCommandsTest, TateModeNeedsTheRenderTexture) {
    Master::instance->RENDER_TO_TEXTURE = false;
    for (const char* line : {"tate next", "tate previous"}) {
        EXPECT_THAT(Run(line), ElementsAre(HasSubstr("Error: </color> Tate mode is not available")));
        EXPECT_EQ(Data::settings().tateMode, Tate::none);
    }
    EXPECT_THAT(Run("tate reset"), ElementsAre("Tate mode: none"));
}

TEST_F(ConsoleCommandsTest, AFailedWriteIsNotReportedAsDone) {
    const std::filesystem::path file = PlatformDataMaster::PathGet_SettingsFile();
    // The file has to go first, since a folder cannot be created over it. The folder in its place
    // has something in it, so it can be neither written as a file nor removed as an empty folder.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");
    // ElementsAre matches the whole list of replies, so a message of success beside the two errors
    // would fail too.
    for (const char* line : {"save settings", "reset settings"})
        EXPECT_THAT(Run(line), ElementsAre(HasSubstr("Failed to save"), HasSubstr("Error: "))) << line;
}

} // namespace
