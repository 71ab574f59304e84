#pragma once

#include "playtest/Bot.h"

#include <set>

/// Breaks in on the bot at any moment to work the devices at random, and then has the bot find its way back.
class Monkey : public Object {
public:
    Monkey(Harness& harness, Player& whoActs, Bot& whoDecides);

    /// A stretch of play, a burst of mischief and the way out. Throws Player::Stuck if there is none.
    void Act();

private:
    /// Unwinds whatever the bot was in the middle of.
    struct Interruption {};

    void PlayUntilInterrupted();
    void Wander();
    void Burst();
    void LetGo();
    void Recover();

    void MoveMouse();
    void ClickMouse();
    void WorkKey();
    void WorkFinger();
    void WorkGamepad();
    void SwitchFocus();
    void RestartScene();

    bool Chance(float probability) { return random.Value() < probability; }
    Vec2 AnyPixel();
    template <class Range>
    auto OneOf(const Range& choices) {
        return choices[random.Range(0, static_cast<int>(std::size(choices)))];
    }

    Harness& game;
    Player& player;
    Bot& bot;
    /// Its own, so that the game draws as it would for a person.
    RandomStream random;
    std::optional<int64_t> interruptionFrame;
    std::set<Key> heldKeys;
};
