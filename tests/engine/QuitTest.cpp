/*
 * Runs whole engines and checks when a request to quit is told to the game, how long the game may
 * hold it back, and that signal handling is restored afterwards. An Asker component counts frames
 * in Moments and calls its static ask function in the third, and handlers on the Application's
 * events note the frame they ran in. The ask function must be set before the engine runs.
 */
#include "engine/Engine.h"
#include "engine/devices/ScriptedInput.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Display.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace engine;

namespace {

/// The frame in which things happened, counted from 1.
struct Moments {
    static inline int frame = 0;
    static inline int quitRequested = 0;
    static inline int quitting = 0;
};

/// Asks to end at its third frame, as a player or the system would.
class Asker : public Component {
public:
    static inline std::function<void()> ask;

protected:
    void Update() override {
        if (++Moments::frame == 3)
            ask();
    }
};

struct Asking {
    const char* name;
    std::function<void(ScriptedInput&)> ask;
};

// GoogleTest finds this by argument type and prints a failing case by its name.
void PrintTo(const Asking& asking, std::ostream* out) {
    *out << asking.name;
}

class QuitTest : public testing::TestWithParam<Asking> {};

TEST_P(QuitTest, TellsTheGameAtTheEndOfTheFrameAndWaitsForItsSaves) {
    const std::unique_ptr<Display> display = OpenOffscreenDisplay({64, 36});
    ScriptedInput input;
    Asker::ask = [&input] { GetParam().ask(input); };
    Application::onQuitRequested.Add([] { Moments::quitRequested = Moments::frame; });
    Application::onQuitting.Add([] { Moments::quitting = Moments::frame; });
    {
        Engine engine({.display = display.get(), .input = &input},
                      {"test", "1", {[] { GameObject::Create("asker")->Add<Asker>(); }}});
        // Holds the quit until the Asker has counted ten frames, so the loop goes on for several
        // frames after the request.
        Application::quitHeld = [] { return Moments::frame < 10; };
        engine.Run();
        EXPECT_EQ(Moments::quitRequested, GetParam().name == std::string("CloseButton") ? 4 : 3)
            << "the window's events are read at the start of the next frame";
        // Run has returned, yet onQuitting has not been told; that comes when the engine is
        // destroyed at the end of this block.
        EXPECT_EQ(Moments::quitting, 0);
    }
    EXPECT_EQ(Moments::frame, 10);
    EXPECT_EQ(Moments::quitting, 10);
}

// std::raise returns after the handler has run, so the signal cases count as asked within frame 3,
// like a call of Quit.
INSTANTIATE_TEST_SUITE_P(Engine, QuitTest,
                         testing::Values(Asking{"CloseButton", [](ScriptedInput& input) { input.Send(QuitEvent{}); }},
                                         Asking{"TheGame", [](ScriptedInput&) { Application::Quit(); }},
                                         Asking{"Sigterm", [](ScriptedInput&) { std::raise(SIGTERM); }},
                                         Asking{"Sigint", [](ScriptedInput&) { std::raise(SIGINT); }},
                                         Asking{"Sighup", [](ScriptedInput&) { std::raise(SIGHUP); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Quit, IsHeldForAFewSecondsAtMost) {
    ScriptedInput input;
    Engine engine({.input = &input}, {"test", "1", {[] {}}});
    Application::quitHeld = [] { return true; };
    input.Send(QuitEvent{});
    int frames = 0;
    // The bound of 1000 makes a hold that never ends fail the test instead of hanging it.
    for (; !engine.WantsToQuit() && frames < 1000; ++frames)
        engine.Step(0.1f);
    EXPECT_NEAR(frames, Application::kLongestQuitHold / 0.1f, 2);
}

TEST(Quit, LeavesTheSignalsAsTheyWereOnceTheLoopEnds) {
    // A test program's own handling of the signal stays as it was.
    struct sigaction before {};
    // With a null new action, sigaction changes nothing and reports the current one.
    sigaction(SIGTERM, nullptr, &before);
    {
        const std::unique_ptr<Display> display = OpenOffscreenDisplay({64, 36});
        Asker::ask = [] { Application::Quit(); };
        Engine engine({.display = display.get()}, {"test", "1", {[] { GameObject::Create("asker")->Add<Asker>(); }}});
        engine.Run();
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
