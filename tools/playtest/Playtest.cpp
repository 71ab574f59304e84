/*
 * Plays whole sessions with the bot or the monkey and keeps count of how they go. Session owns the
 * game and everything that acts on it; Play drives the actor, while AfterFrame runs on the game's
 * frame event to check for errors, feed the trace and count spins and runs. A failure is thrown
 * from that callback, up through whatever the actor was doing, and Playtest turns it into a
 * message and a false result.
 */
#include "playtest/Playtest.h"

#include "playtest/Monkey.h"
#include "playtest/SpinTrace.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"

#include <map>

namespace {

/// The seconds of game time that may pass without a spin under way or a run ending.
constexpr double kLongestLull = 900;

class Session : public Object {
public:
    explicit Session(const PlaytestOptions& chosen)
        : options(chosen), player(game, options.fingers ? Hands::Kind::fingers : Hands::Kind::mouseAndKeys),
          bot(player, options.plain ? Bot::Style::plain : Bot::Style::keen) {
        // Seed and frame rate must be set before Play launches the game and before the monkey
        // below copies the seed.
        game.options.seed = options.seed;
        game.options.frameRate = options.frameRate;
        game.onFrame.Add(this, &Session::AfterFrame);
        if (!options.tracePath.empty())
            trace.emplace(options.tracePath);
        if (options.monkey)
            monkey.emplace(game, player, bot);
    }

    void Play() {
        game.Launch();
        // Limits are checked between acts, so a session can run past its frame limit by the rest
        // of one act.
        while (!HasPlayedEnough())
            monkey ? monkey->Act() : bot.Act();
    }

    // The number of the run in progress: after 2 deaths and 1 prize it is 4.
    int RunNumber() const { return deaths + prizes + 1; }

    std::string Summary() const {
        std::string endings;
        // Debts are stored from 0 and shown from 1, giving for instance "; died 2 at debt 1, 1 at
        // debt 3".
        for (const auto& [debtIndex, count] : deathsByDebt)
            endings += fmt::format("{} {} at debt {}", endings.empty() ? "; died" : ",", count, debtIndex + 1);
        return fmt::format("{} runs, {} spins, {} deaths, {} prizes, {} frames{}", deaths + prizes, spins, deaths,
                           prizes, Clock::Frame(), endings);
    }

private:
    bool HasPlayedEnough() const {
        if (options.frames && Clock::Frame() >= *options.frames)
            return true;
        // With runs at 2 this turns true once the third would begin. A frame limit alone leaves
        // runs unlimited, and with both the first one reached ends play.
        return (options.runs || !options.frames) && RunNumber() > options.runs.value_or(1);
    }

    void AfterFrame() {
        if (!game.errors.empty())
            throw std::runtime_error("The game logged an error: " + game.errors.front());
        // These would grow for as long as the bot plays.
        game.warnings.clear();
        game.hostCodes.clear();

        // Comes before CountRuns, so that a spin finishing on the frame a run is counted still
        // carries that run's number.
        if (trace)
            trace->Watch(RunNumber());
        CountSpins();
        CountRuns();
        if (Clock::UnscaledNow() > lastProgress + kLongestLull)
            throw std::runtime_error(fmt::format("No progress in the phase {}", GameplayMaster::GetGamePhase()));
    }

    void CountSpins() {
        const bool spinning = SlotMachineScript::IsSpinning();
        // Adds 1 just on the change from not spinning to spinning; a spin lasting 300 frames
        // counts once.
        spins += !std::exchange(wasSpinning, spinning) && spinning;
        // The machine has a watchdog of its own for that time.
        if (spinning)
            lastProgress = Clock::UnscaledNow();
    }

    /// A run is counted when its scene has gone, so that the whole of its ending is played too.
    void CountRuns() {
        // The figures are taken when the run is first seen to be over, since by the time the scene
        // has gone they may belong to the next one.
        if (GameplayMaster::instance && Player::RunIsOver() && !ending)
            ending = Ending{GameplayMaster::instance, GameplayData::DebtIndexGet().ToInt64(),
                            GameplayData::SpinsDoneInARun_Get(), GameplayData::IsInVictoryDeathCondition()};
        if (!ending || ending->scene)
            return;
        // Printed before the counters go up, while RunNumber still names the run that ended.
        fmt::print("run {}: {} after {} spins\n", RunNumber(),
                   ending->won ? "took the prize" : fmt::format("died at debt {}", ending->debtIndex + 1),
                   ending->spins);
        std::fflush(stdout);
        ++(ending->won ? prizes : deaths);
        if (!ending->won)
            ++deathsByDebt[ending->debtIndex];
        ending.reset();
        lastProgress = Clock::UnscaledNow();
    }

    struct Ending {
        Ref<GameplayMaster> scene;
        int64_t debtIndex;
        int spins;
        bool won;
    };

    // Members are built in this order: player and bot read the options, and player needs the game.
    const PlaytestOptions options;
    Harness game;
    Player player;
    Bot bot;
    std::optional<Monkey> monkey;
    std::optional<SpinTrace> trace;

    int deaths = 0, prizes = 0;
    int64_t spins = 0;
    std::map<int64_t, int> deathsByDebt;
    std::optional<Ending> ending;
    bool wasSpinning = false;
    double lastProgress = 0;
};

} // namespace

bool Playtest(const PlaytestOptions& options) {
    // Stands outside the try so that the handler and the summary can still read its counts after a
    // failure. What its constructor throws, such as for a trace that cannot be opened, goes to the
    // caller.
    Session session(options);
    bool passed = true;
    try {
        session.Play();
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED with seed {} at frame {}, in run {}: {}\n", options.seed, Clock::Frame(),
                   session.RunNumber(), error.what());
        passed = false;
    }
    fmt::print("{}\n", session.Summary());
    return passed;
}
