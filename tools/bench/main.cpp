// What a frame costs a player: the real game in a real window, with sound, every frame drawn and shown. It prints a
// table of the views, and as its last line one JSON object; docs/bench.md says what each member measures.

#include "bench/Desktop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/system/Display.h"
#include "framework/Level.h"
#include "framework/RenderingMaster.h"
#include "room/CameraController.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "support/FullShelf.h"
#include "support/Harness.h"
#include "support/Player.h"
#include "ui/DialogueScript.h"
#include "ui/GeneralUiScript.h"
#include "ui/MainMenuScript.h"
#include "ui/MemoScript.h"
#include "ui/ScreenMenuScript.h"
#include "ui/StatsScript.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

namespace {

using Scene = Level::SceneIndex;
using Place = CameraPositionKind;

constexpr PixelSize kSmall{960, 540}, kLarge{1280, 720};
constexpr float kSettle = 1;
/// How far the mouse moves each frame while walking: a steady turn.
constexpr Vec2 kTurn{6, 0};

/// How many frames each measurement takes. A block's first frame is drawn but not counted, since it may be the first
/// after a change of window size or quality level.
struct Lengths {
    int view = 90;
    int large = 60;
    /// Frames at each quality level, taken in turns so that every level sees the same moments of the view.
    int qualityTurns = 3, qualityFrames = 8;
    /// Draws the frames between the views as well, as a player sees them.
    bool drawBetween = true;
};

constexpr Lengths kQuick{.view = 1, .large = 1, .qualityTurns = 1, .qualityFrames = 1, .drawBetween = false};

double ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double NowMs() {
    return ClockMs(CLOCK_MONOTONIC);
}

/// The CPU time of the whole process, every thread of the driver and the sound mixer included.
double CpuMs() {
    return ClockMs(CLOCK_PROCESS_CPUTIME_ID);
}

/// When the kernel started this process, on the boot clock, so that loading its libraries counts too.
double LaunchMs() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i)
        stat >> field;
    return std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double BootMs() {
    return ClockMs(CLOCK_BOOTTIME);
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

/// What a run of frames cost.
struct Cost {
    std::vector<double> wallMs;
    double cpuMs = 0;  ///< In all.
    double stepMs = 0; ///< In all.
    int triangles = 0;
    int drawCalls = 0;

    int Frames() const { return static_cast<int>(wallMs.size()); }
    double Median() const { return Percentile(wallMs, 0.5); }
    double P95() const { return Percentile(wallMs, 0.95); }
    double Max() const { return std::ranges::max(wallMs); }
    double CpuPerFrame() const { return cpuMs / Frames(); }
};

/// Owns event handlers for as long as it is in scope.
class Listener : public Object {
public:
    Listener() = default;
};

struct ViewRecord {
    std::string name;
    Cost small, large;
    std::array<double, Graphics::kQualityLevels> qualityCpuMs{};
};

class Bench : public Object {
public:
    explicit Bench(Lengths lengths) : lengths(lengths) {
        game.options.display = true;
        game.options.window = kSmall;
        game.options.speakers = true;
        game.onFrame.Add(this, &Bench::TimeUnmeasuredFrame);
    }

    void Run() {
        const double load = LoadAverage();
        const double startupMs = Start();
        game.options.drawEachStep = lengths.drawBetween;
        MeasureFloor();
        Views();
        const double stepUs = StepUs();

        if (!game.errors.empty())
            throw std::runtime_error("The game logged an error: " + game.errors.front());
        PrintTable();
        fmt::print("The longest frame in a view: {:.1f} ms, in {}\n", worstFrame.ms, worstFrame.where);
        fmt::print("The longest frame between views: {:.1f} ms, before {}\n", between.ms, between.where);
        std::cout << Summary(startupMs, stepUs, load).dump() << std::endl;
    }

private:
    /// A longest frame, and where it was.
    struct Longest {
        double ms = 0;
        std::string where;
    };

    /// To the intro's first drawn frame; and from the last click there to the room's.
    double Start() {
        game.Launch();
        const auto drawFrame = [this] {
            const double start = NowMs();
            game.Draw();
            return NowMs() - start;
        };
        double toIntro = BootMs() - LaunchMs();
        // What the loading scene waits for in game time, a player waits for in real time.
        while (Level::CurrentSceneIndex() != Scene::Intro)
            toIntro += std::max(drawFrame(), 1e3 / game.options.frameRate);
        toIntro += drawFrame();

        const double start = NowMs();
        game.ClickThroughIntro();
        const double toRoom = NowMs() - start + drawFrame();
        fmt::print("{:.0f} ms to the intro, {:.0f} ms more for the room\n", toIntro, toRoom);
        return toIntro + toRoom;
    }

    /// One frame through the whole chain; its wall time is counted in `cost` unless it is a block's first.
    void Frame(Cost& cost, bool counted) {
        const double wall = NowMs(), cpu = CpuMs();
        const double stepMs = game.StepThenDraw();
        if (!counted)
            return;
        cost.wallMs.push_back(NowMs() - wall);
        cost.cpuMs += CpuMs() - cpu;
        cost.stepMs += stepMs;
        cost.triangles = std::max(cost.triangles, Graphics::Stats().triangles);
        cost.drawCalls = std::max(cost.drawCalls, Graphics::Stats().drawCalls);
    }

    /// `where` names the view for the longest frame; the floor's frames are not a view's and leave it empty.
    Cost Block(int frames, const std::function<void()>& eachFrame, const std::string& where = {}) {
        Cost cost;
        measuring = true;
        for (int frame = 0; frame <= frames; ++frame) {
            if (eachFrame)
                eachFrame();
            Frame(cost, frame > 0);
        }
        measuring = false;
        if (!where.empty() && cost.Max() > worstFrame.ms)
            worstFrame = {cost.Max(), where};
        return cost;
    }

    void Resize(PixelSize size) {
        game.TheWindow()->Resize(size);
        const PixelSize got = game.TheWindow()->Size();
        if (got != size)
            throw std::runtime_error(
                fmt::format("The window is {} by {}, not {} by {}", got.width, got.height, size.width, size.height));
    }

    /// At each size, and at each quality level at the small one. `eachFrame` runs before every frame.
    void Measure(std::string name, const std::function<void()>& eachFrame = {}) {
        ViewRecord& view = views.emplace_back(ViewRecord{.name = std::move(name)});
        view.small = Block(lengths.view, eachFrame, view.name + " at 960x540");

        const int levelBefore = Graphics::QualityLevel();
        std::array<Cost, Graphics::kQualityLevels> atLevel;
        for (int turn = 0; turn < lengths.qualityTurns; ++turn) {
            for (int level = 0; level < Graphics::kQualityLevels; ++level) {
                Graphics::SetQualityLevel(level);
                Cost chunk = Block(lengths.qualityFrames, eachFrame, fmt::format("{} at quality {}", view.name, level));
                atLevel[level].cpuMs += chunk.cpuMs;
                atLevel[level].wallMs.insert(atLevel[level].wallMs.end(), chunk.wallMs.begin(), chunk.wallMs.end());
            }
        }
        Graphics::SetQualityLevel(levelBefore);
        for (int level = 0; level < Graphics::kQualityLevels; ++level)
            view.qualityCpuMs[level] = atLevel[level].CpuPerFrame();

        Resize(kLarge);
        view.large = Block(lengths.large, eachFrame, view.name + " at 1280x720");
        Resize(kSmall);
        nextView.clear();
    }

    /// Nothing in view: one camera that sees no layer draws into the picture, which is copied to the window.
    void MeasureFloor() {
        const std::vector<Camera*> cameras(Registry<Camera>::All().begin(), Registry<Camera>::All().end());
        for (Camera* camera : cameras)
            camera->SetEnabled(false);
        auto* blind = GameObject::Create("Blind")->Add<Camera>();
        blind->cullingMask = 0;
        // The game makes a new picture when the window changes size, and its cameras follow; so does this one.
        const auto followPicture = [blind] { blind->targetTexture = RenderingMaster::CameraTarget(); };
        floor.small = Block(lengths.view, followPicture);
        Resize(kLarge);
        floor.large = Block(lengths.large, followPicture);
        Resize(kSmall);
        blind->gameObject->Destroy();
        for (Camera* camera : cameras)
            camera->SetEnabled(true);
        game.Step();
    }

    void Views() {
        Title();
        Dialogue();
        PauseMenu();
        FillShelf(GameplayData::kCharmSlots);
        WalkWhileTurning();
        CameraPlaces();
        BetMenu();
        Jackpot();
        SixSixSix();
        Statistics();
    }

    void Approach(std::string view, const Player::Condition& ready, float patienceSeconds = 30) {
        nextView = std::move(view);
        player.WaitFor(nextView, ready, patienceSeconds);
    }

    void Title() {
        nextView = "title";
        const auto showsTitle = [] {
            return GeneralUiScript::instance && GeneralUiScript::instance->IsShowingTitleScreen();
        };
        for (int clicks = 0; !showsTitle(); ++clicks) {
            if (clicks == 20)
                throw std::runtime_error("The title never showed");
            std::ignore = game.StepUntil([&] { return showsTitle() || MemoScript::IsEnabled(); }, 5);
            if (MemoScript::IsEnabled()) {
                game.StepSeconds(kSettle);
                game.Click();
            }
        }
        game.StepSeconds(2 * kSettle);
        Measure("title");
    }

    void Dialogue() {
        nextView = "dialogue";
        player.Keep(
            "the dialogue", DialogueScript::IsEnabled, [this] { player.Attend(); }, 60);
        game.StepSeconds(kSettle);
        Measure("dialogue");
        nextView = "pause menu";
        player.StartRun();
    }

    void PauseMenu() {
        game.StepSeconds(kSettle);
        player.Keep("the pause menu", MainMenuScript::IsEnabled, [this] { game.Press(Key::Esc); });
        game.StepSeconds(kSettle);
        Measure("pause menu");
        nextView = "walking";
        game.Press(Key::Esc);
        player.WaitFor("the pause menu to close", std::not_fn(MainMenuScript::IsEnabled));
    }

    /// Backward, so that ever more of the room comes into view, while the mouse turns the head.
    void WalkWhileTurning() {
        game.input.KeyDown(Key::S);
        Measure("walking while turning", [this] { game.input.MoveMouseBy(kTurn); });
        game.input.KeyUp(Key::S);
    }

    void CameraPlaces() {
        for (const Place place : EnumRange(Place::Count)) {
            if (place == Place::MenuDrawer_PowerupsInfo) // It has no place of its own.
                continue;
            nextView = EnumName(place);
            CameraController::SetPosition(place, true, 1);
            game.StepSeconds(0.5f);
            Measure(std::string(EnumName(place)));
        }
        nextView = "bet menu";
        CameraController::SetPosition(Place::Free, true, 1);
        game.StepSeconds(kSettle);
    }

    void BetMenu() {
        nextView = "bet menu";
        player.Use(GuideType::slot_Play);
        Approach("bet menu", ScreenMenuScript::IsEnabled);
        game.StepSeconds(kSettle);
        Measure("bet menu");
        nextView = "jackpot";
        player.PlaceBet();
    }

    /// Spins with that much luck until a pattern that passes the test starts to be shown.
    void SpinFor(std::string view, int luck, bool (*wanted)(const PatternInfos&)) {
        SlotMachineScript& machine = *SlotMachineScript::instance;
        Approach(view, std::not_fn(SlotMachineScript::IsSpinning), 300);
        bool seen = false;
        const Listener listener;
        machine.OnPatternEvaluationStart.Add(&listener, [&](const PatternInfos& pattern) { seen |= wanted(pattern); });
        machine.ForceNextLuck_Set(luck);
        GameplayData::SpinsLeftSet(5);
        GameplayMaster::FCall_SlotSpinTry(false);
        player.WaitFor(
            view, [&] { return seen; }, 300);
        Measure(std::move(view));
    }

    void Jackpot() {
        SpinFor("jackpot", 15, [](const PatternInfos& pattern) { return pattern.patternKind == PatternKind::jackpot; });
    }

    void SixSixSix() {
        GameplayData::DebtIndexSet(GameplayData::SixSixSix_GetMinimumDebtIndex());
        GameplayData::CoinsSet(300);
        GameplayData& run = *GameplayData::Instance();
        run._666Chance = run._666ChanceMaxAbsolute = 1;
        GameplayData::RoundEarnedCoinsSet(45);
        SpinFor("666", 0, [](const PatternInfos& pattern) { return pattern.Is666(); });
    }

    void Statistics() {
        nextView = "statistics";
        Approach("statistics", std::not_fn(SlotMachineScript::IsSpinning), 300);
        GameplayData::SpinsLeftSet(0);
        player.WaitUntilFree();
        GameplayMaster::FCall_EndingWithoutDeathSet();
        Approach("statistics", StatsScript::IsEnabled, 120);
        game.StepSeconds(2 * kSettle);
        Measure("statistics");
    }

    /// The rules' share of the frames measured at the small size, in microseconds a frame.
    double StepUs() const {
        double ms = 0;
        int frames = 0;
        for (const ViewRecord& view : views) {
            ms += view.small.stepMs;
            frames += view.small.Frames();
        }
        return ms * 1e3 / frames;
    }

    /// Frames that a player sees between the views are timed too, so that a load there is not hidden.
    void TimeUnmeasuredFrame() {
        const double now = NowMs();
        if (!measuring && game.options.drawEachStep && lastFrameEnd > 0 && now - lastFrameEnd > between.ms)
            between = {now - lastFrameEnd, nextView.empty() ? "the floor" : nextView};
        lastFrameEnd = now;
    }

    const ViewRecord& Dearest() const {
        return *std::ranges::max_element(views, {}, [](const ViewRecord& view) { return view.small.CpuPerFrame(); });
    }

    void PrintTable() const {
        fmt::print("{:<24} {:>9} {:>7} {:>7} {:>7} {:>7} {:>6} {:>8} {:>6} {:>8} {:>8}\n", "view", "window", "median",
                   "p95", "max", "cpu", "step", "frames", "tris", "calls", "cpu@0/1/2");
        const auto row = [](const std::string& name, std::string_view size, const Cost& cost, std::string extra) {
            fmt::print("{:<24} {:>9} {:>7.2f} {:>7.2f} {:>7.2f} {:>7.2f} {:>6.2f} {:>8} {:>6} {:>8} {}\n", name, size,
                       cost.Median(), cost.P95(), cost.Max(), cost.CpuPerFrame(), cost.stepMs / cost.Frames(),
                       cost.Frames(), cost.triangles, cost.drawCalls, extra);
        };
        row("floor", "960x540", floor.small, "");
        row("floor", "1280x720", floor.large, "");
        for (const ViewRecord& view : views) {
            row(view.name, "960x540", view.small,
                fmt::format("{:.1f}/{:.1f}/{:.1f}", view.qualityCpuMs[0], view.qualityCpuMs[1], view.qualityCpuMs[2]));
            row(view.name, "1280x720", view.large, "");
        }
    }

    nlohmann::ordered_json Summary(double startupMs, double stepUs, double load) const {
        const auto most = [this](auto figure) {
            double worst = 0;
            for (const ViewRecord& view : views)
                worst = std::max(worst, static_cast<double>(figure(view)));
            return worst;
        };
        const auto round = [](double value, int places = 2) {
            const double scale = std::pow(10, places);
            return std::round(value * scale) / scale;
        };
        const ViewRecord& dearest = Dearest();
        nlohmann::ordered_json quality;
        for (int level = 0; level < Graphics::kQualityLevels; ++level)
            quality[std::to_string(level)] = round(dearest.qualityCpuMs[level]);
        return {
            {"floorMs", round(floor.small.Median())},
            {"floorCpuMs", round(floor.small.CpuPerFrame())},
            {"worstViewMs", round(most([](const ViewRecord& view) { return view.small.Median(); }))},
            {"worstViewCpuMs", round(dearest.small.CpuPerFrame())},
            {"worstView", dearest.name},
            {"worstFrameMs", round(worstFrame.ms)},
            {"worstFrameIn", worstFrame.where},
            {"floorCpuMs720", round(floor.large.CpuPerFrame())},
            {"worstViewCpuMs720", round(most([](const ViewRecord& view) { return view.large.CpuPerFrame(); }))},
            {"qualityCpuMs", quality},
            {"stepUs", round(stepUs, 1)},
            {"startupMs", round(startupMs, 0)},
            {"peakMb", round(PeakMb(), 0)},
            {"load", round(load)},
            {"worstBetweenViewsMs", round(between.ms)},
            {"triangles", static_cast<int>(most([](const ViewRecord& view) { return view.small.triangles; }))},
            {"drawCalls", static_cast<int>(most([](const ViewRecord& view) { return view.small.drawCalls; }))},
        };
    }

    Lengths lengths;
    Desktop desktop;
    Harness game;
    Player player{game};
    ViewRecord floor{.name = "floor"};
    std::vector<ViewRecord> views;
    Longest worstFrame;
    bool measuring = false;
    double lastFrameEnd = 0;
    std::string nextView;
    Longest between;
};

constexpr std::string_view kUsage = R"(bench [--quick]
Measures what each view of the game costs a frame, in a 960 by 540 and a 1280 by 720 window, with sound. Without
DISPLAY it starts Xvfb; without an audio device, OpenAL's null output. --quick measures a few frames a view and does not
draw the frames between views, to check that the bench runs.
)";

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Lengths lengths;
    for (const std::string_view argument : arguments) {
        if (argument == "--quick") {
            lengths = kQuick;
        } else {
            fmt::print(stderr, "{}", kUsage);
            return argument == "--help" ? EXIT_SUCCESS : 2;
        }
    }
    try {
        Bench(lengths).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The benchmark failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
