#include "debug/ConsolePrompt.h"

#include "engine/text/Text.h"

#include <set>

namespace {

void Reply(std::string line) {
    ConsolePrompt::instance->outputStringList.push_back(std::move(line));
}

void Reply(std::string_view label, bool value) {
    Reply(fmt::format("{}{}", label, value ? "True" : "False"));
}

void Help() {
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
    if (intercept)
        ConsolePrompt::DebugInterceptionRegister();
    Reply("Debug interception: ", intercept);
}

void ToggleFps() {
    GameObject* fps = ConsolePrompt::instance->fpsText->gameObject;
    fps->SetActive(!fps->IsActiveSelf());
}

} // namespace

void ConsolePrompt::CommandsInit() {
    const Command commands[] = {
        {{"capture mode", "capture", "capture toggle", "toggle capture", "cattura", "modalità cattura", "social",
          "modalità social"},
         "Toggles the capture mode",
         [] { captureMode = !captureMode; }},
        {{"help", "h", "?"}, "Displays all available commands", Help},
        {{"toggle log intercept", "log intercept toggle", "log intercept", "log toggle", "toggle log"},
         "Toggles the debug interception",
         ToggleLogInterception},
        {{"clear", "c"}, "Clears the console", [] { instance->outputStringList.clear(); }},
        {{"fps", "fps toggle", "toggle fps"}, "Toggles the fps display", ToggleFps},
    };
    for (const Command& command : commands)
        CommandAdd(command);
}
