/*
 * Collects messages, takes typed text, looks up commands and draws the result. The static logging
 * calls can come before a console exists: their lines wait in `_earlyLines` until Awake moves them
 * over. Update refreshes the frame rate and checks the toggle keys, and stops there while the
 * console is closed. Otherwise it goes on to recall and scrolling, typing, drawing and the
 * auto-close timer. Return leads from Type to TryExecuteCommand, whose output ends in the same
 * list that Append fills and TextsUpdate shows.
 */
#include "debug/ConsolePrompt.h"

#include "engine/core/StringUtil.h"
#include "engine/devices/Devices.h"
#include "engine/text/Text.h"
#include "framework/Master.h"
#include "framework/Singleton.h"

bool ConsolePrompt::Command::TryExecute() const {
    if (action)
        action();
    return action != nullptr;
}

void ConsolePrompt::LogError(std::string_view errorText, std::string_view prefixText) {
    Append(prefixText, MESSAGE_ERROR, errorText);
}

void ConsolePrompt::LogWarning(std::string_view warningText, std::string_view prefixText) {
    Append(prefixText, MESSAGE_WARNING, warningText);
}

void ConsolePrompt::Log(std::string_view logText, std::string_view prefixText) {
    Append(prefixText, MESSAGE_LOG, logText);
}

void ConsolePrompt::Append(std::string_view prefixText, std::string_view kind, std::string_view text) {
    if (!captureMode)
        ConsoleEnable();
    (instance ? instance->outputStringList : _earlyLines).push_back(fmt::format("{}{}{}", prefixText, kind, text));
}

bool ConsolePrompt::ConsoleEnable() {
    if (!instance)
        return false;
    // Restarted even when the console is open, so a new message puts off the closing. The typed
    // text is cleared just on opening, or a message would wipe a half-written command.
    instance->autoCloseTimer = 0;
    const bool wasClosed = !std::exchange(instance->_enabled, true);
    if (wasClosed)
        instance->inputString.clear();
    return wasClosed;
}

void ConsolePrompt::ConsoleDisable() {
    if (instance)
        instance->_enabled = false;
}

bool ConsolePrompt::ConsoleIsEnabled() {
    return instance && instance->_enabled;
}

void ConsolePrompt::CommandAdd(Command command) {
    const auto shared = std::make_shared<const Command>(std::move(command));
    // The aliases share one command object. A name that is already taken passes to the new
    // command.
    for (const std::string& alias : shared->allowedEntries)
        availableCommands[ToLower(alias)] = shared;
}

void ConsolePrompt::TryExecuteCommand() {
    if (inputString.empty())
        return;
    const std::string number = fmt::format("{}: ", ++executionIndex);
    std::string line = ToLower(inputString);
    // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // goes.
    line.erase(line.find_last_not_of(" \t") + 1);

    if (const auto entry = availableCommands.find(line); entry != availableCommands.end()) {
        // Echoed before the action runs, so that replies come below it and `clear` removes it too.
        outputStringList.push_back(number + line);
        if (!entry->second->TryExecute())
            outputStringList.push_back(
                number + "<color=red>Error: </color> Command failed. Check player log for errors! Command: " + line);
    } else {
        LogError("Command not found: " + line, number);
    }
    // Recall gets the trimmed line in lower case. A blank line leaves the previous command in
    // place.
    if (!line.empty())
        inputStringOld = line;
    inputString.clear();
}

void ConsolePrompt::DebugInterceptionRegister() {
    // The flag is static, as the listener is. A second registration would mirror each message
    // twice.
    if (!std::exchange(_registeredDebugInterception, true))
        engine::Log::onMessage.Add(Mirror);
}

void ConsolePrompt::Mirror(engine::Log::Severity severity, std::string_view message) {
    using enum engine::Log::Severity;
    if (!instance || !instance->interceptDebugLog)
        return;
    const std::string_view kind = severity == Error     ? MESSAGE_ERROR
                                  : severity == Warning ? MESSAGE_WARNING
                                                        : MESSAGE_LOG;
    // The label's markup counts towards the limit: MESSAGE_LOG has 27 characters, which leaves 485
    // for the message. The dots and the line break come on top.
    const std::string_view kept = Utf8::Substring(message, 0, LOG_INTERCEPTION_MAX_CHARACTERS - Utf8::Length(kind));
    Append("", kind, fmt::format("{}{}\n", kept, kept.size() < message.size() ? "..." : ""));
}

void ConsolePrompt::Awake() {
    if (!ClaimInstance(instance, this)) {
        // A second console stops here, before it registers commands or takes the early lines.
        SetEnabled(false);
        return;
    }
    CommandsInit();
    consoleHolder->SetActive(false);
    fpsText->gameObject->SetActive(Master::IsDebugBuild());
    if (LOG_INTERCEPT_DISABLE_IF_NOT_DEBUG && !Master::IsDebugBuild())
        interceptDebugLog = false;
    else if (interceptDebugLog)
        DebugInterceptionRegister();

    outputStringList = std::exchange(_earlyLines, {});
    // Early messages had no console to open, so it is opened for them here, unless capture mode is
    // on.
    _enabled = !outputStringList.empty() && !captureMode;
}

void ConsolePrompt::Update() {
    FpsUpdate();
    const bool chordHeld = Keyboard::IsHeld(Key::LeftControl) || Keyboard::IsHeld(Key::C);
    const bool toggled = chordHeld && Keyboard::WentDown(enableDisableKey);
    // Runs before a toggle is acted on, so the object follows an opening or closing on the next
    // frame.
    consoleHolder->SetActive(_enabled);
    if (!_enabled) {
        if (toggled)
            ConsoleEnable();
        return;
    }

    if (toggled)
        ConsoleDisable();
    RecallAndScroll(chordHeld);
    // A slow frame can hold several keystrokes.
    for (const char32_t character : Utf8::Decode(Keyboard::TypedText()))
        Type(character);
    TextsUpdate();
    autoCloseTimer += Clock::Delta();
    if (CanAutoClose && autoCloseTimer > AUTO_CLOSE_TIME)
        ConsoleDisable();
}

void ConsolePrompt::FpsUpdate() {
    if (fpsText->gameObject->IsActiveSelf())
        fpsText->text = captureMode ? "" : fmt::format("FPS: {:.1f}", 1 / Clock::Delta());
}

void ConsolePrompt::RecallAndScroll(bool chordHeld) {
    if (!chordHeld && Keyboard::WentDown(Key::UpArrow)) {
        inputString = inputStringOld;
        autoCloseTimer = 0;
    }
    if (!Keyboard::IsHeld(Key::LeftControl))
        return;

    // One line stays in view: with 5 lines, at most 4 can be cut.
    const int top = std::max(static_cast<int>(outputStringList.size()) - 1, 0);
    const auto scrollOn = [&](Key key, int to) {
        if (!Keyboard::WentDown(key))
            return false;
        outputCutStringsN = std::clamp(to, 0, top);
        autoCloseTimer = 0;
        return true;
    };
    if (!scrollOn(Key::UpArrow, outputCutStringsN + 1))
        scrollOn(Key::DownArrow, outputCutStringsN - 1);
    if (!scrollOn(Key::PageUp, top))
        scrollOn(Key::PageDown, 0);
}

void ConsolePrompt::Type(char32_t character) {
    constexpr char32_t kDelete = 0x7F;
    const bool controlHeld = Keyboard::IsHeld(Key::LeftControl) || Keyboard::IsHeld(Key::RightControl);
    // Plain backspace cuts by characters and not by bytes, so a two-byte `è` goes as a whole, and
    // the max keeps an empty input at 0. A carriage return followed by a line feed runs the
    // command once, as the second finds the input already empty.
    if (character == kDelete || (character == U'\b' && controlHeld))
        inputString.clear();
    else if (character == U'\b')
        inputString.resize(Utf8::Substring(inputString, 0, std::max(Utf8::Length(inputString) - 1, 0)).size());
    else if (character == U'\n' || character == U'\r')
        TryExecuteCommand();
    else
        Utf8::Append(inputString, character);
    autoCloseTimer = 0;
}

void ConsolePrompt::TextsUpdate() {
    constexpr float kCaretPeriod = 0.5f;
    caretFlickerTimer += Clock::Delta();
    // The timer runs up to half a second, and the caret shows during the second half of that.
    if (caretFlickerTimer > kCaretPeriod)
        caretFlickerTimer = 0;
    inputText->text = "> " + inputString + (caretFlickerTimer > kCaretPeriod / 2 ? "_" : "");

    const int lineCount = static_cast<int>(outputStringList.size());
    // After `clear` the cut can exceed the list. With 0 lines and a cut of 4, the max gives 1 and
    // the min brings it back to 0, so the loop reads nothing.
    const int shownCount = std::min(std::max(lineCount - outputCutStringsN, 1), lineCount);
    outputText->text.clear();
    for (int i = 0; i < shownCount; ++i)
        outputText->text.append(outputStringList[i]).push_back('\n');
}
