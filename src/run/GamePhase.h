#pragma once

/// What a run is doing at the moment.
enum class GamePhase {
    intro,    ///< The title is up.
    cutscene, ///< A scripted sequence holds the player.
    tutorialObsolete,
    preparation, ///< Free walking between rounds.
    equipping,
    gambling, ///< A round at the slot machine.
    death,
    endingWithoutDeath, ///< The way out through the door.
    closingGame,        ///< Quits once no save is pending.
    terminal,
    phone,
    Count,
    Undefined,
};
