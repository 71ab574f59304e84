#pragma once

#include "framework/Prelude.h"

#include "engine/devices/Key.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

/// The developer console, opened with Ctrl+Tab. It is also where the game reports errors that the player should see.
class ConsolePrompt : public Component {
public:
    struct Command {
        /// Its aliases; the first is the name that the help shows.
        std::vector<std::string> allowedEntries;
        std::string description;
        std::function<void()> action;

        /// Runs the action, and answers whether there is one.
        bool TryExecute() const;
    };

    static constexpr float AUTO_CLOSE_TIME = 10;
    static constexpr Key enableDisableKey = Key::Tab;
    static constexpr std::string_view MESSAGE_ERROR = "<color=red>Error: </color> ";
    static constexpr std::string_view MESSAGE_WARNING = "<color=yellow>Warning: </color> ";
    static constexpr std::string_view MESSAGE_LOG = "<color=white>Log: </color> ";
    static constexpr bool LOG_INTERCEPT_ENABLE_STATE_DEFAULT = false;
    static constexpr bool LOG_INTERCEPT_DISABLE_IF_NOT_DEBUG = true;
    static constexpr int LOG_INTERCEPTION_MAX_CHARACTERS = 512;
    static constexpr bool CanAutoClose = true;

    /// These append a line and, outside capture mode, open the console. Without a console the line waits for one.
    static void LogError(std::string_view errorText, std::string_view prefixText = "");
    static void LogWarning(std::string_view warningText, std::string_view prefixText = "");
    static void Log(std::string_view logText, std::string_view prefixText = "");

    /// Opens the console, and answers whether it was closed.
    static bool ConsoleEnable();
    static void ConsoleDisable();
    static bool ConsoleIsEnabled();

    /// Registers a command under each of its aliases.
    void CommandAdd(Command command);
    /// Runs the typed line.
    void TryExecuteCommand();
    /// Starts listening to the engine's log, once in the program's life.
    static void DebugInterceptionRegister();

    static inline Ref<ConsolePrompt> instance;
    /// For filming: messages do not open the console, and the frame rate is not shown.
    static inline bool captureMode = false;

    Ref<GameObject> consoleHolder;
    Ref<Text> inputText;
    Ref<Text> outputText;
    Ref<Text> fpsText;

    std::string inputString;
    /// Oldest first.
    std::vector<std::string> outputStringList;
    /// By alias, in lower case.
    std::map<std::string, std::shared_ptr<const Command>> availableCommands;
    bool interceptDebugLog = LOG_INTERCEPT_ENABLE_STATE_DEFAULT;

protected:
    void Awake() override;
    void Update() override;

private:
    static void Append(std::string_view prefixText, std::string_view kind, std::string_view text);
    static void Mirror(engine::Log::Severity severity, std::string_view message);

    /// Fills `availableCommands`; defined in ConsoleCommands.cpp.
    void CommandsInit();
    void FpsUpdate();
    void RecallAndScroll(bool chordHeld);
    void Type(char32_t character);
    void TextsUpdate();

    static inline bool _registeredDebugInterception = false;
    static inline std::vector<std::string> _earlyLines;

    bool _enabled = false;
    std::string inputStringOld;
    /// How many of the newest lines are scrolled out of view.
    int outputCutStringsN = 0;
    float caretFlickerTimer = 0;
    float autoCloseTimer = 0;
    int executionIndex = -1;
};
