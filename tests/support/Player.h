#pragma once

#include "support/Hands.h"
#include "ui/GuideType.h"

#include <stdexcept>

class DiegeticMenuElement;
class PowerupScript;

/// Plays the game as a person does: it reads the game to decide, but acts only through the devices. Whatever it sets
/// out to do, it sits through the dialogues that come in between, and gives up quietly if the run ends first.
class Player {
public:
    /// Thrown when what the player waits for or reaches for does not come. The message says what that was.
    struct Stuck : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    enum class Bet { full, half };
    using Condition = std::function<bool()>;

    explicit Player(Harness& harness, Hands::Kind kind = Hands::Kind::mouseAndKeys)
        : hands(Hands::Make(kind, harness)), game(harness) {}

    /// Walking the room, with nothing in the way.
    static bool IsFree();
    /// At the slot machine, with a spin to make and nothing in the way.
    static bool IsReadyToSpin();
    /// From the moment of a death or an ending until the next room starts.
    static bool RunIsOver();

    // Sitting through things

    /// From the start of the game scene to walking: passes the title, continues a saved run, hears the greeting.
    void StartRun(bool takeTutorial = false);
    /// Clicks through dialogues and cutscenes until the player can walk, or the run has ended.
    void WaitUntilFree();
    /// Clicks through the open dialogue, and gives that answer if it asks a question.
    void ReadDialogue(bool answer = false);
    /// Sits through a death or an ending, its statistics and the loading screen, until the next room starts.
    void WaitForNextRun();
    /// One click on whatever waits for one, declining any question; or else one frame of waiting.
    void Attend();
    /// Like Attend, but it also leaves any screen or view that the player has opened.
    void BackOut();

    // Reaching things

    /// Walks up to it and aims, or points with the cursor if there is one. False if its menu closes first.
    bool PointAt(DiegeticMenuElement* element);
    void Use(DiegeticMenuElement* element);
    void Use(GuideType prompt) { Use(ElementWith(prompt)); }
    void ClickOn(const RectTransform& piece);
    /// Picks an option of the screen menu, once it shows.
    void Choose(int option);
    /// The active menu's element with that prompt.
    static DiegeticMenuElement* ElementWith(GuideType prompt);

    // The deeds of a run, in PlayerDeeds.cpp

    /// Opens the bet menu, past any reminder, and bets. With no coins the full bet is the free one.
    void PlaceBet(Bet bet = Bet::full);
    /// Pulls the lever and waits until the spin is over.
    void Spin();
    /// Bets, uses up the spins and sits through the end of the round.
    void PlayRound(Bet bet = Bet::full);
    void CollectInterest();
    /// Deposits one step, past any warning. False if the coins do not cover it.
    bool Deposit();
    /// Deposits until the debt is paid or the coins run out, and sits through what follows.
    void PayDebt();
    /// Clicks a capsule of the store, counted from the left.
    void Buy(int capsule);
    void Restock();
    void ThrowAway(const PowerupScript& charm);
    /// Picks up the phone and waits for the caller's offers.
    void AnswerPhone();
    /// Takes one of those offers, counted from the first, and hears the caller out.
    void TakeOffer(int offer);

    /// Repeats a step, which must take at least a frame, until the condition holds.
    void Keep(std::string_view what, const Condition& condition, const std::function<void()>& step,
              float patienceSeconds = 30);
    void WaitFor(std::string_view what, const Condition& condition, float patienceSeconds = 30);

    const std::unique_ptr<Hands> hands;

private:
    /// Keep, for something that only a run still under way can bring.
    void Pursue(std::string_view what, const Condition& condition, const std::function<void()>& step,
                float patienceSeconds = 30);
    /// Uses an element of the walking menu until that has had its effect.
    void UseUntil(GuideType prompt, const Condition& done);
    void Answer(bool yes);
    // One step each. They answer whether a click would now select the element.
    bool StepToward(const DiegeticMenuElement& element);
    bool MoveCursorTo(const DiegeticMenuElement& element);
    /// The way to walk to stand before the target, or around whatever has stopped the last walk.
    Vec2 WayTowards(Vec3 target);

    Harness& game;
    Vec3 lastEye{};
    int framesStopped = 0, framesOfDetour = 0;
};
