#pragma once

#include "engine/Engine.h"
#include "engine/devices/ScriptedInput.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Display.h"
#include "framework/Prelude.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A new folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string path;
};

/// Runs the real game at a fixed step, with made-up input and a temporary data folder. One per process.
class Harness : public Object {
public:
    struct Options {
        /// Gives it an offscreen display, for Draw and Screenshot.
        bool display = false;
        /// Makes that display a real window of this size on the desktop in DISPLAY. Input stays made up.
        std::optional<PixelSize> window;
        /// Opens the default audio device, or OpenAL's null output where there is none, rather than staying silent.
        bool speakers = false;
        /// Draws every frame that Step runs, as a player would see them all.
        bool drawEachStep = false;
        /// Pins the texts; empty leaves the choice to the game.
        std::string language = "English";
        /// Decides the time of day, and with it the seed of every run.
        int seed = 1;
        float frameRate = 60;
        bool host = true;
        bool touch = false;
        /// Empty for a temporary one.
        std::string dataFolder;
    };

    Harness();
    ~Harness();

    /// Starts the game in its loading scene. Until then, options and stored files can be prepared.
    void Launch();
    /// Clicks through the warnings to the room with its title screen.
    void ClickThroughIntro();
    void LaunchIntoRoom();
    /// As near to quitting and starting again as one process gets: reads the game file and loads the room anew.
    void ReloadSavedGame();

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds; false if it still does not after that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float patienceSeconds = 30);

    /// Presses and releases the left button, where the mouse is or at a pixel (y up), and steps past it.
    void Click();
    void ClickAt(Vec2 pixel);
    void Press(Key key);

    /// Steps one frame with drawing, and answers the picture.
    Bitmap Draw();
    /// Steps one frame, then draws and shows it, and answers how many milliseconds the step alone took. The same as
    /// Draw while no scene change is due; a new scene would be drawn before its first Update.
    double StepThenDraw();
    void Screenshot(const std::string& pngPath);

    /// Takes out of `errors` those that hold this text, and answers how many did.
    int TakeErrors(std::string_view text);

    const std::string& DataFolder() const { return options.dataFolder.empty() ? folder.path : options.dataFolder; }
    bool WantsToQuit() const { return engine->WantsToQuit(); }
    Engine& TheEngine() { return *engine; }
    /// Null until launched with a display.
    Display* TheDisplay() { return display.get(); }
    /// Null unless launched with a window.
    Window* TheWindow() { return desktopWindow; }

    Options options;
    ScriptedInput input;
    /// Raised after each frame.
    Event<> onFrame;

    // What the game has logged and sent so far.
    std::vector<std::string> errors, warnings;
    std::vector<std::string> openedLinks;
    std::vector<int> hostCodes;

private:
    void Hear(Log::Severity severity, std::string_view text);
    void OpenDisplay();
    void OpenSpeakers();
    /// The window's own events are not the game's input, but they must be taken off the desktop's queue.
    void DrainWindow();

    TemporaryFolder folder;
    std::unique_ptr<Display> display;
    Window* desktopWindow = nullptr; ///< The display, when it is one.
    std::unique_ptr<Speakers> speakers;
    std::unique_ptr<Host> host;
    std::unique_ptr<Network> network;
    std::optional<Engine> engine;
};
