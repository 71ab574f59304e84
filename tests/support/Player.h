#pragma once

#include "support/Harness.h"
#include "ui/GuideType.h"

#include <stdexcept>

namespace engine {
class RectTransform;
}
class DiegeticMenuElement;

/// Plays the game as a person does: it reads the game to decide, but acts only through the mouse and the keys.
class Player {
public:
    /// Thrown when what the player waits for or reaches for does not come. The message says what that was.
    struct Stuck : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    enum class Bet { full, half };

    explicit Player(Harness& harness) : game(harness) {}

    /// From the start of the game scene to walking: passes the title, continues a saved run, hears the greeting.
    void StartRun(bool takeTutorial = false);

    /// Clicks through dialogues and cutscenes until the player can walk, or the run has ended.
    void WaitUntilFree();
    /// Clicks through the open dialogue, and gives that answer if it asks a question.
    void ReadDialogue(bool answer = false);
    /// Picks an option of the screen menu, once it shows.
    void Choose(int option);

    /// Walks up to it and aims, or points with the cursor if there is one, until the game has it hovered.
    void PointAt(DiegeticMenuElement* element);
    void Use(DiegeticMenuElement* element);
    void Use(GuideType prompt) { Use(ElementWith(prompt)); }
    void ClickOn(const RectTransform& piece);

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
    /// Sits through a death or an ending, its statistics and the loading screen, until the next room starts.
    void WaitForNextRun();

    /// The active menu's element with that prompt.
    static DiegeticMenuElement* ElementWith(GuideType prompt);

    void WaitFor(std::string_view what, const std::function<bool()>& condition, float patienceSeconds = 30);

private:
    /// Repeats a step, which must take at least a frame, until the condition holds.
    void Keep(std::string_view what, const std::function<bool()>& condition, const std::function<void()>& step,
              float patienceSeconds = 30);
    void WalkUpTo(DiegeticMenuElement& element);
    void ClickThroughDialogue();

    Harness& game;
};
