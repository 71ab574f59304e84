#pragma once

#include "engine/scene/Scenes.h"
#include "engine/system/LaunchOptions.h"
#include "engine/system/Links.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Display;
class Host;
class InputSource;
class Network;
class Speakers;

/// The outside world, handed over once. Whatever is null is done without; the rest must outlive the engine.
struct Environment {
    Display* display = nullptr;
    InputSource* input = nullptr;
    Speakers* speakers = nullptr;
    Network* network = nullptr;
    Host* host = nullptr;
    Links::Opener openLink;
    /// The time of day in steps of 100 nanoseconds.
    std::function<int64_t()> wallClock;
    std::string dataFolder;
    LaunchOptions options;
};

/// What the engine is to run.
struct Product {
    std::string identifier;
    std::string version;
    /// The first one is loaded at the start.
    std::vector<Scenes::Builder> scenes;
};

/// The frame loop. A process has one engine in its life.
class Engine {
public:
    /// Loads the first scene. Throws ContentError, as any frame may.
    Engine(Environment environment, Product product);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs frames in real time until the game or the player quits. SIGTERM, SIGINT and SIGHUP ask to quit meanwhile.
    void Run();

    /// Runs one frame of that length, without drawing it.
    void Step(float deltaTime);
    /// The same with drawing. `inspect` is called while the finished picture can still be read.
    void StepAndDraw(float deltaTime, const std::function<void()>& inspect = {});

    /// True once a quit was asked for, was told to the game, and nothing holds it any longer.
    bool WantsToQuit() const;

private:
    friend class Application;

    void Simulate(float deltaTime);
    /// Tells the game of a quit that was asked for in this frame, once.
    void NoticeQuit();

    Environment environment_;
    Product product_;
    float fixedTimeOwed_ = 0;
    bool quitAsked_ = false;
    /// When the game was told of the quit, by the unscaled clock.
    std::optional<double> quitNoticedAt_;
};

} // namespace engine
