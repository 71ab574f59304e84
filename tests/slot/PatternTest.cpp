/*
 * Runs the search for patterns on grids written out as letters, and asks what a pattern is worth
 * and how much fuss it gets. Search steps the game until the task has ended and counts the finds
 * on the way; Kinds then reads from the same PatternSearch what was left, so it tells of the last
 * search alone. No spin is played.
 */
#include "framework/Master.h"
#include "slot/SlotTest.h"

using enum PatternKind;
using testing::ElementsAre;

namespace {

class PatternTest : public GameTest {
protected:
    void SetUp() override { game.LaunchIntoRoom(); }

    /// Answers how many finds there were before those inside others were dropped.
    size_t Search(std::string_view lines) {
        const SlotGrid grid = GridOf(lines);
        const RoutineHandle running = StartTask(search.Run(grid));
        size_t finds = 0;
        // Found gives a smaller number once the task has ended, so it is read before each step and
        // the last reading is kept.
        for (; running.IsRunning(); game.Step())
            finds = search.Found().size();
        return finds;
    }

    std::vector<PatternKind> Kinds() const {
        std::vector<PatternKind> kinds;
        for (const PatternInfos& pattern : search.InScoringOrder())
            kinds.push_back(pattern.patternKind);
        return kinds;
    }

    PatternSearch search;
};

constexpr std::string_view kFullGrid = "77777 77777 77777";

TEST_F(PatternTest, AFullGridKeepsOnlyThePatternsThatNoOtherContains) {
    // Each row holds 3 runs of three, 2 of four and 1 of five, which makes 18. With 5 columns, 6
    // diagonals, 2 pyramids, 2 triangles, the eye and the jackpot that is 35. The second and
    // fourth columns lie inside the eye, so three columns stay.
    EXPECT_EQ(Search(kFullGrid), 35u);
    EXPECT_THAT(Kinds(), ElementsAre(vertical3, vertical3, vertical3, diagonal3, diagonal3, horizontal5, triangle,
                                     triangleInverted, eye, jackpot));

    const auto& everyKind = PatternScript::patternsEvaluationOrder;
    GameplayData::Instance()->patternsAvailable.assign(everyKind.begin(), everyKind.end());
    EXPECT_EQ(Search(kFullGrid), 75u);
    // The columns and diagonals that stayed before now lie inside the snakes.
    EXPECT_THAT(Kinds(), ElementsAre(horizontal5, triangle, triangleInverted, snakeUpDown, snakeDownUp, eye, jackpot));

    Master::instance->SCORE_PATTERNS_INSIDE_JACKPOT = false;
    Search(kFullGrid);
    EXPECT_THAT(Kinds(), ElementsAre(jackpot));
}

TEST_F(PatternTest, EachShapeIsFoundWhereItLies) {
    // The last grid has three sevens in reading order, two that end a row and one that begins the
    // next: a run must not go round the edge.
    const std::pair<std::string_view, std::vector<PatternKind>> cases[]{
        {kNoPatterns, {}},
        {"LH777 CBDLH DLHCB", {horizontal3}},
        {"LHCBD C7777 DLHCB", {horizontal4}},
        {"LHCB7 CBDL7 DLHC7", {vertical3}},
        {"LHCB7 CBD7H DL7CB", {diagonal3}},
        {"LH7BD C7D7H 7LHC7", {pyramid}},
        {"7HCB7 C7D7H DL7CB", {pyramidInverted}},
        {"LH7BD C7D7H 77777", {triangle}},
        {"L777D 77D77 D777B", {eye}},
        {"LHC77 7BDLH DLHCB", {}},
    };
    for (const auto& [lines, kinds] : cases) {
        Search(lines);
        EXPECT_EQ(Kinds(), kinds) << lines;
    }
}

TEST_F(PatternTest, PatternsAreScoredByKindAndThenBySymbol) {
    Search("OOOBD LLLLH HHHCB");
    std::vector<SymbolKind> symbols;
    BigInt sum;
    for (const PatternInfos& pattern : search.InScoringOrder()) {
        symbols.push_back(pattern.symbolKind);
        sum += Slot::GetPatternValue(pattern.patternKind, pattern.symbolKind);
    }
    // Cherries and coins make runs of three and lemons one of four, so the lemons come last though
    // their row lies above that of the cherries.
    EXPECT_THAT(symbols, ElementsAre(SymbolKind::cherry, SymbolKind::coins, SymbolKind::lemon));
    EXPECT_EQ(search.PatternComputation_GetResults(), sum);
}

TEST_F(PatternTest, AValueIsTruncatedOnlyAfterTheMultipliers) {
    GameplayData::Pattern_ValueExtra_Add(horizontal3, 0.5);
    EXPECT_EQ(Slot::GetPatternValue(horizontal3, SymbolKind::bell), 4);
    GameplayData::AllSymbolsMultiplierSet(2);
    // The 4 above was 4.5 before it was truncated. Twice 4.5 is 9, where doubling the truncated 4
    // would give 8.
    EXPECT_EQ(Slot::GetPatternValue(horizontal3, SymbolKind::bell), 9);

    EXPECT_EQ(Slot::GetPatternValue(count, SymbolKind::bell), -1);
    EXPECT_EQ(game.TakeErrors("Pattern kind is count."), 1);
}

TEST_F(PatternTest, TheFussGrowsWithTheSymbolAndTheShape) {
    using enum SensationalLevel;
    const std::tuple<PatternKind, SymbolKind, SensationalLevel> cases[]{
        {horizontal3, SymbolKind::lemon, lowNice}, {jackpot, SymbolKind::cherry, lowJackpot},
        {pyramid, SymbolKind::bell, mediumGreat},  {horizontal3, SymbolKind::nine, mediumNice},
        {eye, SymbolKind::diamond, highFantastic}, {jackpot, SymbolKind::seven, highJackpot},
        {vertical2, SymbolKind::seven, noone},     {horizontal3, SymbolKind::six, noone},
    };
    GameplayData::SymbolsValueList_Order();
    for (const auto& [kind, symbol, level] : cases)
        EXPECT_EQ(Slot::GetPatternSensationalLevel(kind, symbol), level) << fmt::format("{} {}", kind, symbol);
}

} // namespace
