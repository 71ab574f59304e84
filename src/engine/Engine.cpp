#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"
#include "engine/devices/Devices.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Display.h"
#include "engine/system/Host.h"
#include "engine/system/Screen.h"
#include "engine/system/WebRequest.h"
#include "engine/text/Localization.h"
#include "engine/touch/Touch.h"

#include <signal.h>

#include <chrono>
#include <csignal>
#include <iterator>
#include <thread>

namespace engine {
namespace {

// Easings of the form x += (to - x) * k * dt diverge beyond this.
constexpr float kLongestFrame = 0.1f;

Engine* running = nullptr;

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t endSignalled = 0;

void OnEndSignal(int /*signal*/) {
    endSignalled = 1;
}

/// While this lives, the signals that ask a program to end ask the game to quit, as the window's close button does,
/// so that it ends between frames and with its saves done rather than in the middle of one.
class EndSignalsAsQuit {
public:
    EndSignalsAsQuit() {
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        // A file being written is not cut short by the signal.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kEndSignals); ++i)
            sigaction(kEndSignals[i], &action, &previous_[i]);
    }
    ~EndSignalsAsQuit() {
        for (size_t i = 0; i < std::size(kEndSignals); ++i)
            sigaction(kEndSignals[i], &previous_[i], nullptr);
    }
    EndSignalsAsQuit(const EndSignalsAsQuit&) = delete;
    EndSignalsAsQuit& operator=(const EndSignalsAsQuit&) = delete;

private:
    struct sigaction previous_[std::size(kEndSignals)]{};
};

void AttachServices(const Environment& environment) {
    Screen::Attach(environment.display);
    Devices::Attach(environment.input, environment.options.touch);
    Audio::Attach(environment.speakers);
    Network::Attach(environment.network);
    Host::Attach(environment.host);
    Links::Attach(environment.openLink);
}

void ShutDown() {
    Application::quitHeld = nullptr;
    World::Clear();
    Routines::StopAll();
    AttachServices({});
    running = nullptr;
}

} // namespace

Engine::Engine(Environment environment, Product product)
    : environment_(std::move(environment)), product_(std::move(product)) {
    // A save beyond the size that the process may write fails with its reason, rather than end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string& language = environment_.options.language;
    if (!language.empty() && !Localization::Pin(language))
        throw ContentError("There are no texts in the language '" + language + "'");
    running = this;
    AttachServices(environment_);
    Scenes::Define(product_.scenes);
    Scenes::Load(0);
    try {
        Scenes::ApplyChange();
    } catch (...) {
        // No destructor will run, and the half-built scene must not be left to the destructors of statics.
        ShutDown();
        throw;
    }
}

Engine::~Engine() {
    Application::onQuitting.Raise();
    ShutDown();
}

void Engine::Run() {
    using Time = std::chrono::steady_clock;
    using Duration = std::chrono::duration<float>;
    const EndSignalsAsQuit signals;
    for (Time::time_point last = Time::now(); !WantsToQuit();) {
        const Time::time_point now = Time::now();
        StepAndDraw(std::min(Duration(now - std::exchange(last, now)).count(), kLongestFrame));
        if (Application::targetFrameRate > 0)
            std::this_thread::sleep_for(Duration(1.0f / Application::targetFrameRate) - (Time::now() - now));
    }
}

void Engine::Step(float deltaTime) {
    Simulate(deltaTime);
    Scenes::ApplyChange();
    NoticeQuit();
}

void Engine::StepAndDraw(float deltaTime, const std::function<void()>& inspect) {
    Simulate(deltaTime);
    Graphics::DrawFrame(*environment_.display);
    if (inspect)
        inspect();
    environment_.display->Present();
    // After drawing, so that a new scene has had its first Update by the time it is seen.
    Scenes::ApplyChange();
    NoticeQuit();
}

bool Engine::WantsToQuit() const {
    if (!quitNoticedAt_)
        return false;
    const bool held = Application::quitHeld && Application::quitHeld();
    return !held || Clock::UnscaledNow() - *quitNoticedAt_ >= Application::kLongestQuitHold;
}

void Engine::NoticeQuit() {
    if (quitNoticedAt_ || !(quitAsked_ || Devices::QuitRequested() || endSignalled))
        return;
    quitNoticedAt_ = Clock::UnscaledNow();
    Application::onQuitRequested.Raise();
}

void Engine::Simulate(float deltaTime) {
    Clock::Advance(deltaTime);
    Devices::Update();
    Touch::Update();
    Host::Update();
    Network::Update();

    for (fixedTimeOwed_ += Clock::Delta(); fixedTimeOwed_ >= Clock::kFixedDelta; fixedTimeOwed_ -= Clock::kFixedDelta)
        World::FixedUpdate();
    Physics::Update(Clock::Delta());

    World::Start();
    World::Update();
    Routines::Step();
    Animator::UpdateAll(Clock::Delta());
    ParticleSystem::UpdateAll(Clock::Delta());
    World::LateUpdate();

    World::DestroyDoomed();
    Audio::Update(Clock::Delta());
}

const std::string& Application::PersistentDataPath() {
    return running->environment_.dataFolder;
}

const std::string& Application::Identifier() {
    return running->product_.identifier;
}

const std::string& Application::Version() {
    return running->product_.version;
}

bool Application::IsDevelopmentBuild() {
    return running->environment_.options.log;
}

int64_t Application::WallClockTicks() {
    return running->environment_.wallClock();
}

void Application::Quit() {
    running->quitAsked_ = true;
    running->NoticeQuit();
}

} // namespace engine
