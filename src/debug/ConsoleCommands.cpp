/*
 * Fills the console's table of commands and holds the actions behind them. CommandsInit hands each
 * entry to CommandAdd, and from then on the action runs when one of its aliases is entered.
 * Actions answer through Reply, which writes straight to the console's output, so they need a live
 * console instance. The fullscreen, CRT and tate commands change the settings in memory first and
 * then start a task that saves and applies them, without waiting for it. Saving and resetting
 * answer once their task has ended.
 */
#include "debug/ConsolePrompt.h"

#include "charms/PowerupScript.h"
#include "debug/CameraDebug.h"
#include "engine/system/Application.h"
#include "engine/text/Text.h"
#include "framework/CameraUiGlobal.h"
#include "framework/Level.h"
#include "framework/Master.h"
#include "input/PromptsMaster.h"
#include "persistence/Data.h"

#include <set>

namespace {

using CrtFilter = SettingsData::CrtFilter;
using TateMode = SettingsData::TateMode;

// Goes past ConsolePrompt::Log, so the line gets no label and the call neither opens the console
// nor restarts its auto-close timer.
void Reply(std::string line) {
    ConsolePrompt::instance->outputStringList.push_back(std::move(line));
}

void Reply(std::string_view label, bool value) {
    Reply(fmt::format("{}{}", label, value ? "True" : "False"));
}

void Help() {
    // The map has an entry for each alias, so `help`, `h` and `?` reach the same command three
    // times. The set folds equal lines into one and sorts them.
    std::set<std::string> lines;
    for (const auto& [alias, command] : ConsolePrompt::instance->availableCommands)
        lines.insert("- " + command->allowedEntries.front() + " : " + command->description);

    Reply("--------------------");
    Reply("Available commands:");
    for (const std::string& line : lines)
        Reply(line);
    Reply("--------------------");
    Reply("- Scroll up console: Ctrl + Up arrow");
    Reply("- Scroll down console: Ctrl + Down arrow");
    Reply("- Scroll ALL up console: Ctrl + Page Up");
    Reply("- Scroll ALL down console: Ctrl + Page Down");
}

void ToggleLogInterception() {
    bool& intercept = ConsolePrompt::instance->interceptDebugLog;
    intercept = !intercept;
    // Registering again changes nothing. Turning the flag off leaves the listener in place, and
    // the listener then drops messages because of the flag.
    if (intercept)
        ConsolePrompt::DebugInterceptionRegister();
    Reply("Debug interception: ", intercept);
}

void ToggleFps() {
    GameObject* fps = ConsolePrompt::instance->fpsText->gameObject;
    fps->SetActive(!fps->IsActiveSelf());
}

// A playing track counts as enabled too, so the command then switches the camera off and does not
// go to free flight.
void ToggleDebugCamera() {
    CameraDebug::SetMode(CameraDebug::IsEnabled() ? CameraDebug::Mode::disabled : CameraDebug::Mode::free);
}

// The function passed in decides which animation plays. The whole list is started within this one
// call.
void AnimateEveryCharm(void (*play)(PowerupIdentifier)) {
    for (const PowerupScript* charm : PowerupScript::all)
        play(charm->identifier);
}

// Both parameters are taken by value: the coroutine can outlive the call that starts it, and a
// reference to the caller's string would dangle.
Routine ReplyOnceWritten(Task<bool> writing, std::string reply) {
    // Not inside the condition: g++ 12 miscompiles that in a routine without a local variable.
    const bool written = co_await writing;
    if (written)
        Reply(std::move(reply));
    else
        ConsolePrompt::LogError("The settings could not be written!");
}

void LoadSettings() {
    StartTask(Data::LoadSettingsAndApply());
    Reply("Settings loaded!");
}

void ToggleFullscreen() {
    const bool fullscreen = !Data::settings().fullscreenEnabled;
    Data::settings().fullscreenEnabled = fullscreen;
    // The setting is changed before the task starts, so the save finds the new value.
    StartTask(Data::SaveSettingsAndApply(true));
    Reply("Fullscreen: ", fullscreen);
}

/// The member that many steps on, going round at either end.
template <class Setting>
Setting Stepped(Setting value, int steps) {
    // Adding `count` keeps the left side of the remainder from going negative. With 3 members, one
    // step back from 0 is (0 - 1 + 3) % 3 = 2, and one step on from 2 is (2 + 1 + 3) % 3 = 0. This
    // needs values that run from 0 without gaps, `_count` as the last member, and `steps` no lower
    // than -count.
    constexpr int count = static_cast<int>(Setting::_count);
    return static_cast<Setting>((ToInt(value) + steps + count) % count);
}

void SetCrt(CrtFilter filter) {
    Data::settings().crtFilter = filter;
    StartTask(Data::SaveSettingsAndApply(true));
    Reply(fmt::format("Crt: {}", filter));
}

void StepCrt(int steps) {
    SetCrt(Stepped(Data::settings().crtFilter, steps));
}

void SetTate(TateMode mode) {
    Data::settings().tateMode = mode;
    StartTask(Data::SaveSettingsAndApply(true));
    Reply(fmt::format("Tate mode: {}", mode));
}

void StepTate(int steps) {
    // The check sits here and not in SetTate, so `tate reset`, which calls SetTate directly, does
    // not depend on it.
    if (Master::instance->RENDER_TO_TEXTURE)
        SetTate(Stepped(Data::settings().tateMode, steps));
    else
        ConsolePrompt::LogError("Tate mode is not available when rendering to a texture is DISABLED!");
}

void ShowInputDebug(bool shown) {
    PromptsMaster::instance->DebugEnableSet(shown);
}

} // namespace

void ConsolePrompt::CommandsInit() {
    // All aliases share one map, so an alias used twice would belong to the later command. The
    // actions capture nothing and look up the instances they need when they run.
    const Command commands[] = {
        {{"capture mode", "capture", "capture toggle", "toggle capture", "cattura", "modalità cattura", "social",
          "modalità social"},
         "Toggles the capture mode",
         [] { captureMode = !captureMode; }},
        {{"debug camera free", "debug camera", "debug cam free", "debug cam", "camera debug", "camera debug free"},
         "Sets the debug camera to free mode",
         ToggleDebugCamera},
        {{"powerup animations", "show powerup animations", "show all powerup animations"},
         "Shows all powerup animations",
         [] { AnimateEveryCharm(PowerupScript::PlayTriggeredAnimation); }},
        {{"powerup unlock animations", "show powerup unlock animations", "show all powerup unlock animations"},
         "Shows all powerup animations",
         [] { AnimateEveryCharm(PowerupScript::PlayUnlockedAnimation); }},
        {{"help", "h", "?"}, "Displays all available commands", Help},
        {{"toggle log intercept", "log intercept toggle", "log intercept", "log toggle", "toggle log"},
         "Toggles the debug interception",
         ToggleLogInterception},
        {{"clear", "c"}, "Clears the console", [] { instance->outputStringList.clear(); }},
        {{"restart", "r"}, "Restarts the current room", [] { Level::Restart(true); }},
        {{"close game", "quit"}, "Closes the game", Application::Quit},
        {{"save settings"},
         "Saves the current settings",
         [] { StartTask(ReplyOnceWritten(Data::SaveSettings(), "Settings saved!")); }},
        {{"load settings"}, "Loads the settings", LoadSettings},
        {{"reset settings"},
         "Resets the settings to default",
         [] { StartTask(ReplyOnceWritten(Data::DeleteSettingsAndReset(), "Settings resetted!")); }},
        {{"fullscreen switch", "fullscreen toggle", "fullscreen", "f"},
         "Switches the fullscreen mode",
         ToggleFullscreen},
        {{"crt next"}, "Sets the next CRT filter", [] { StepCrt(1); }},
        {{"crt previous", "crt prev"}, "Sets the previous CRT filter", [] { StepCrt(-1); }},
        {{"crt reset", "crt default"}, "Resets the CRT filter to the default one", [] { SetCrt(CrtFilter::none); }},
        {{"tate next", "tate mode next"}, "Sets the next tate mode", [] { StepTate(1); }},
        {{"tate previous", "tate prev", "tate mode previous", "tate mode prev"},
         "Sets the previous tate mode",
         [] { StepTate(-1); }},
        {{"tate reset", "tate default"}, "Resets the tate mode to the default one", [] { SetTate(TateMode::none); }},
        {{"is debug", "is debug build"},
         "Displays if the game is a debug build",
         [] { Reply("Is debug build: ", Master::IsDebugBuild()); }},
        {{"is demo"}, "Displays if the game is a demo", [] { Reply("Is demo: ", Master::IsDemo()); }},
        {{"fps", "fps toggle", "toggle fps"}, "Toggles the fps display", ToggleFps},
        {{"enable debug input", "enable debug prompts", "enable prompts", "enable input"},
         "Enables the input prompt debug",
         [] { ShowInputDebug(true); }},
        {{"disable debug input", "disable debug prompts", "disable prompts", "disable input"},
         "Disables the input prompt debug",
         [] { ShowInputDebug(false); }},
        {{"toggle debug input", "toggle debug prompts", "toggle prompts", "toggle input"},
         "Toggles the input prompt debug",
         [] { ShowInputDebug(!PromptsMaster::instance->DebugEnableGet()); }},
        {{"toggle ui", "ui toggle", "ui"},
         "Toggles the UI",
         [] { CameraUiGlobal::Debug_UiStateSet(!CameraUiGlobal::Debug_UiStateGet()); }},
    };
    // CommandAdd takes its argument by value, so each command is copied out of this local table
    // and outlives it.
    for (const Command& command : commands)
        CommandAdd(command);
}
