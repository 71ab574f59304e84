#pragma once

#include "slot/PatternKind.h"
#include "slot/SlotGrid.h"

#include <array>
#include <string>

/// The shapes that pay.
class PatternScript {
public:
    using Kind = PatternKind;
    /// By row and then by column, pushed into the top left corner.
    using Mask = std::array<std::array<bool, MAX_COLUMNS>, MAX_LINES>;

    static constexpr std::array patternsEvaluationOrder{
        Kind::horizontal2, Kind::vertical2,       Kind::diagonal2,   Kind::horizontal3,
        Kind::vertical3,   Kind::diagonal3,       Kind::horizontal4, Kind::horizontal5,
        Kind::pyramid,     Kind::pyramidInverted, Kind::triangle,    Kind::triangleInverted,
        Kind::snakeUpDown, Kind::snakeDownUp,     Kind::eye,         Kind::jackpot,
    };
    static const auto& GetPatternEvaluationOrder() { return patternsEvaluationOrder; }

    /// The flag picks the rising one of a diagonal's two masks. What is no pattern has an empty mask.
    static Mask GetPatternMask(Kind kind, bool diagonalAltCheck);
    static bool IsDiagonal(Kind kind) { return kind == Kind::diagonal2 || kind == Kind::diagonal3; }
    static int GetElementsCount(Kind kind);
    static std::string GetPatterTranslatedName_Short(Kind kind);
};
