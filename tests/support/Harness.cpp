/*
 * Runs the game inside a test process, where game time passes only when a method here steps the
 * engine, by 1 / frameRate however long the step really takes. Launch opens what the options ask
 * for and hands it to the engine as plain pointers, so options must be set before it and stepping
 * comes after. Input is scripted ahead of the step that is to see it. Log messages are gathered
 * from construction on, and onFrame follows every frame.
 */
#include "support/Harness.h"

#include "engine/audio/Speakers.h"
#include "engine/core/StringUtil.h"
#include "engine/render/Graphics.h"
#include "engine/system/Display.h"
#include "engine/system/Files.h"
#include "engine/system/Host.h"
#include "engine/system/WebRequest.h"
#include "framework/Level.h"
#include "mobile/SendToAndroid.h"
#include "persistence/Data.h"
#include "scenes/GameScenes.h"

#include <chrono>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "gravemint-XXXXXX";
    // Writes the folder's real name over the X's in place, so the path is right only after this
    // call.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot make a folder like " + path);
    return path;
}

bool DefaultAudioDeviceOpens() {
    const pid_t child = fork();
    // Leaves by _exit, so that the child neither runs the parent's exit handlers nor flushes its
    // copied buffers.
    if (child == 0)
        _exit(Speakers::Open() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A fork that failed, or a child that crashed while opening, counts as no device.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TemporaryFolder::TemporaryFolder() : path(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Harness::Harness() {
    Log::printing = std::getenv("GRAVEMINT_TEST_LOG") != nullptr;
    Log::onMessage.Add(this, &Harness::Hear);
}

// Members go in reverse order of declaration: the engine first, then the network, host, speakers
// and display that it points to, and the data folder last.
Harness::~Harness() = default;

void Harness::Hear(Log::Severity severity, std::string_view text) {
    if (severity != Log::Severity::Info)
        (severity == Log::Severity::Error ? errors : warnings).emplace_back(text);
}

void Harness::OpenDisplay() {
    if (!options.window) {
        display = OpenOffscreenDisplay();
        return;
    }
    std::unique_ptr<Window> opened = OpenWindow("Gravemint", *options.window);
    // Taken before the move: display owns the window, and this only points to it.
    desktopWindow = opened.get();
    display = std::move(opened);
}

void Harness::OpenSpeakers() {
    // OpenAL Soft chooses its driver once in a process, and never its null output unless told, which mixes as a
    // device would and sends the sound nowhere. So a child process of our own tries the default device first.
    if (!std::getenv("ALSOFT_DRIVERS") && !DefaultAudioDeviceOpens())
        setenv("ALSOFT_DRIVERS", "null", 1);
    speakers = Speakers::Open();
    if (!speakers)
        throw std::runtime_error("OpenAL offers neither an audio device nor its null output");
}

void Harness::DrainWindow() {
    if (!desktopWindow)
        return;
    std::vector<InputEvent> ignored;
    desktopWindow->Poll(ignored);
}

void Harness::Launch() {
    if (options.display)
        OpenDisplay();
    if (options.speakers)
        OpenSpeakers();
    if (options.host) {
        host = MakeDesktopHost();
        host->onCode.Add(this, [this](int code) { hostCodes.push_back(code); });
    }
    network = std::make_unique<Network>();
    // Parts that were not asked for are passed as null. The clock depends on the seed and the
    // frame alone, so that runs can be repeated: seed 1 gives 1,000,003 at frame 0 and 1,000,008
    // at frame 5, and seed 2 starts at 2,000,006.
    engine.emplace(Environment{.display = display.get(),
                               .input = &input,
                               .speakers = speakers.get(),
                               .network = network.get(),
                               .host = host.get(),
                               .openLink = [this](const std::string& url) { openedLinks.push_back(url); },
                               .wallClock = [this] { return options.seed * int64_t{1'000'003} + Clock::Frame(); },
                               .dataFolder = DataFolder(),
                               .options = {.language = options.language, .touch = options.touch, .log = true}},
                   Gravemint());
}

void Harness::LaunchIntoRoom() {
    Launch();
    ClickThroughIntro();
}

void Harness::ClickThroughIntro() {
    for (int clicks = 0; Level::CurrentSceneIndex() != Level::SceneIndex::Game; ++clicks) {
        if (clicks == 100)
            throw std::runtime_error("The intro never let the game scene in");
        ClickAt({480, 270});
        // Running out of time is no failure here, as the loop then clicks again, up to 100 times.
        std::ignore = StepUntil([] { return Level::CurrentSceneIndex() == Level::SceneIndex::Game; }, 0.5f);
    }
    Step();
}

void Harness::ReloadSavedGame() {
    // The record is read before the new room is built. The engine itself, and all that Launch
    // opened, stay as they are.
    StartTask(Data::LoadGame(0, true));
    Level::GoTo(Level::SceneIndex::Game, false);
    // At once: the old room must not run a frame on the new record.
    Scenes::ApplyChange();
    Step();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        DrainWindow();
        if (options.drawEachStep && display)
            engine->StepAndDraw(1 / options.frameRate);
        else
            engine->Step(1 / options.frameRate);
        onFrame.Raise();
    }
}

void Harness::StepSeconds(float seconds) {
    // Rounds up, so that 0.01 seconds at 60 frames a second is still one frame.
    Step(CeilToInt(seconds * options.frameRate));
}

bool Harness::StepUntil(const std::function<bool()>& condition, float patienceSeconds) {
    // The condition is asked before each step and once after the last: half a second at 60 frames
    // a second allows 30 steps and 31 looks, and a condition that holds at the start costs no
    // frame.
    for (int left = CeilToInt(patienceSeconds * options.frameRate); !condition(); --left) {
        if (left == 0)
            return false;
        Step();
    }
    return true;
}

void Harness::Click() {
    input.MouseDown();
    // Press and release need a frame each; sent together, they would both fall into one.
    Step();
    input.MouseUp();
    Step();
}

void Harness::ClickAt(Vec2 pixel) {
    input.MoveMouseTo(pixel);
    Step(2);
    Click();
}

void Harness::Press(Key key) {
    input.KeyDown(key);
    Step();
    input.KeyUp(key);
    Step();
}

Bitmap Harness::Draw() {
    if (!display)
        throw std::logic_error("Set options.display before launching to draw");
    Bitmap picture;
    DrainWindow();
    // The screen is read from within the drawing step, while this frame's picture is there.
    engine->StepAndDraw(1 / options.frameRate, [&picture] { picture = Graphics::ReadScreen(); });
    onFrame.Raise();
    return picture;
}

double Harness::StepThenDraw() {
    if (!display)
        throw std::logic_error("Set options.display before launching to draw");
    DrainWindow();
    using Time = std::chrono::steady_clock;
    const Time::time_point start = Time::now();
    engine->Step(1 / options.frameRate);
    // Taken before drawing and presenting, so that neither counts in the time.
    const double stepMs = std::chrono::duration<double, std::milli>(Time::now() - start).count();
    Graphics::DrawFrame(*display);
    display->Present();
    onFrame.Raise();
    return stepMs;
}

void Harness::Screenshot(const std::string& pngPath) {
    // Draw runs a frame, so each screenshot also moves the game on by one.
    if (const Files::WriteResult written = Files::Write(pngPath, Draw().EncodePng()); !written)
        throw std::runtime_error("Cannot write " + pngPath + ": " + written.error);
}

int Harness::TakeErrors(std::string_view text) {
    // With "a missing", "b missing" and "c late" logged, taking "missing" answers 2 and leaves "c
    // late". Warnings are not touched.
    return static_cast<int>(std::erase_if(errors, [text](const std::string& error) { return Contains(error, text); }));
}
