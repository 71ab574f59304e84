// What the game costs in time and memory. The last line printed is one JSON object.

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/Level.h"
#include "framework/RenderingMaster.h"
#include "playtest/Bot.h"
#include "room/CameraController.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "support/FullShelf.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

using Scene = Level::SceneIndex;

constexpr int kFramesPerView = 45;
constexpr int kBotFrames = 200'000;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// When the kernel started this process, so that loading its libraries counts too.
double LaunchMs() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i)
        stat >> field;
    return std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double MsFor(const std::function<void()>& work) {
    const double start = NowMs();
    work();
    return NowMs() - start;
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct ViewCost {
    double ms = 0;
    int triangles = 0;
    int drawCalls = 0;

    void RaiseTo(const ViewCost& other) {
        *this = {std::max(ms, other.ms), std::max(triangles, other.triangles), std::max(drawCalls, other.drawCalls)};
    }
};

class Bench : public Object {
public:
    void Run() {
        const double startupMs = Start();
        player.StartRun();
        const double emptyMs = EmptyFrame().ms;

        FillShelf(GameplayData::kCharmSlots);
        Walk();
        VisitCameraPlaces();
        HitJackpot();
        const double stepUs = BotPlay();

        if (!game.errors.empty())
            throw std::runtime_error("The game logged an error: " + game.errors.front());
        fmt::print(R"({{"stepUs": {:.1f}, "emptyFrameMs": {:.2f}, "worstViewMs": {:.2f}, "triangles": {}, )"
                   R"("drawCalls": {}, "startupMs": {:.0f}, "peakMb": {:.0f}}})"
                   "\n",
                   stepUs, emptyMs, worst.ms, worst.triangles, worst.drawCalls, startupMs, PeakMb());
    }

private:
    /// Presenting waits for the drawing to finish.
    double DrawFrame() {
        return MsFor([this] { game.TheEngine().StepAndDraw(1 / game.options.frameRate); });
    }

    /// To the intro's first drawn frame; and from the last click there to the room's.
    double Start() {
        game.options.display = true;
        game.Launch();
        double toIntro = NowMs() - LaunchMs();
        // What the loading scene waits for in game time, a player waits for in real time.
        while (Level::CurrentSceneIndex() != Scene::Intro)
            toIntro += std::max(DrawFrame(), 1e3 / game.options.frameRate);
        toIntro += DrawFrame();

        const double toRoom = MsFor([this] { game.ClickThroughIntro(); }) + DrawFrame();
        fmt::print("{:.0f} ms to the intro, {:.0f} ms more for the room\n", toIntro, toRoom);
        return toIntro + toRoom;
    }

    /// The median time of the next frames, and the most that any of them draws.
    ViewCost Measure(std::string_view name) {
        ViewCost cost;
        std::vector<double> times;
        for (int frame = 0; frame < kFramesPerView; ++frame) {
            times.push_back(DrawFrame());
            cost.RaiseTo({0, Graphics::Stats().triangles, Graphics::Stats().drawCalls});
        }
        std::ranges::sort(times);
        cost.ms = times[times.size() / 2];
        fmt::print("{:<28} {:6.2f} ms {:6} triangles {:4} draw calls\n", name, cost.ms, cost.triangles, cost.drawCalls);
        worst.RaiseTo(cost);
        return cost;
    }

    ViewCost EmptyFrame() {
        const std::vector<Camera*> cameras(Registry<Camera>::All().begin(), Registry<Camera>::All().end());
        for (Camera* camera : cameras)
            camera->SetEnabled(false);
        auto* blind = GameObject::Create("Blind")->Add<Camera>();
        blind->cullingMask = 0;
        blind->targetTexture = RenderingMaster::CameraTarget();

        const ViewCost cost = Measure("empty");
        blind->SetEnabled(false);
        for (Camera* camera : cameras)
            camera->SetEnabled(true);
        return cost;
    }

    /// Backward, so that ever more of the room comes into view, in each direction.
    void Walk() {
        game.input.KeyDown(Key::S);
        for (int yaw = 0; yaw < 360; yaw += 45) {
            CameraController::SetFreeCameraRotation({8, yaw, 0});
            game.StepSeconds(2);
            Measure(fmt::format("walking, facing {}", yaw));
        }
        game.input.KeyUp(Key::S);
    }

    void VisitCameraPlaces() {
        using enum CameraPositionKind;
        for (const CameraPositionKind place : EnumRange(Count)) {
            if (place == MenuDrawer_PowerupsInfo) // It has no place of its own.
                continue;
            CameraController::SetPosition(place, true, 1);
            game.StepSeconds(0.5f);
            Measure(EnumName(place));
        }
        CameraController::SetPosition(Free, true, 1);
    }

    void HitJackpot() {
        player.PlaceBet();
        player.WaitFor("the machine", Player::IsReadyToSpin);
        SlotMachineScript& machine = *SlotMachineScript::instance;
        machine.OnPatternEvaluationStart.Add(
            this, [this](const PatternInfos& pattern) { jackpot |= pattern.patternKind == PatternKind::jackpot; });
        machine.ForceNextLuck_Set(15); // Every cell.
        GameplayMaster::FCall_SlotSpinTry(false);
        player.WaitFor(
            "the jackpot", [this] { return jackpot; }, 300);
        Measure("jackpot");
        Measure("jackpot, later");
    }

    /// Microseconds a frame, with the bot's own thinking, the saves and the loading of each next run included.
    double BotPlay() {
        Bot bot(player, Bot::Style::keen);
        const auto first = Clock::Frame();
        const double ms = MsFor([&] {
            while (Clock::Frame() < first + kBotFrames)
                bot.Act();
        });
        return ms * 1e3 / static_cast<double>(Clock::Frame() - first);
    }

    Harness game;
    Player player{game};
    /// Each figure from the view that is dearest in it.
    ViewCost worst;
    bool jackpot = false;
};

} // namespace

int main() {
    try {
        Bench().Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The benchmark failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
