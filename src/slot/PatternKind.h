#pragma once

/// A shape of equal symbols that pays. Saves hold the member names.
enum class PatternKind {
    undefined = -1,
    jackpot,
    horizontal2,
    horizontal3,
    horizontal4,
    horizontal5,
    vertical2,
    vertical3,
    diagonal2,
    diagonal3,
    pyramid,
    pyramidInverted,
    triangle,
    triangleInverted,
    snakeUpDown,
    snakeDownUp,
    eye,
    count,
};
