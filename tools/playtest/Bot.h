#pragma once

#include "support/Player.h"

/// Decides what a player does next. It keeps no plan, so it can take over a game in any state.
class Bot {
public:
    /// A plain bot buys no charm and takes no ability.
    enum class Style { plain, keen };

    Bot(Player& whoActs, Style how) : player(whoActs), style(how) {}

    /// Does the next thing, which takes anything from a frame to a whole spin.
    void Act();

private:
    void ActAtMachine();
    void ActInRoom();

    // Each answers whether there was something to do.
    bool TakePrize();
    bool CollectInterest();
    bool TakeCall();
    bool BuyCharm();
    bool Restock();
    bool PayDebt();
    bool SaveUp();
    bool Bet();

    Player& player;
    const Style style;
};
