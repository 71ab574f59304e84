/*
 * Writes one line of JSON for each spin that ends with its machine still turned on. The machine's
 * events start the line and fill in patterns and grid, and Watch, called after each frame, adds
 * the payout and writes it once the spinning stops. A null line means that no spin is being
 * recorded.
 */
#include "playtest/SpinTrace.h"

#include "run/GameplayData.h"
#include "slot/SlotMachineScript.h"

using Json = nlohmann::ordered_json;

namespace {

template <class Enum>
std::string Name(Enum member) {
    return fmt::format("{}", member);
}

} // namespace

SpinTrace::SpinTrace(const std::string& path) : file(path) {
    if (!file)
        throw std::runtime_error("Cannot write " + path);
    // Set after the check above, so a failed opening gives the message with the path, while a
    // later bad write throws.
    file.exceptions(std::ios::badbit);
}

void SpinTrace::Watch(int run) {
    runNumber = run;
    // Hooks up a machine once, and again when a new one has taken its place.
    if (!machine && SlotMachineScript::instance) {
        machine = SlotMachineScript::instance;
        machine->OnSpinPreLuckApplication.Add(this, &SpinTrace::OnSpinBegin);
        machine->OnPatternEvaluationStart.Add(this, &SpinTrace::OnPattern);
        machine->OnScoreEvaluationEnd.Add(this, &SpinTrace::OnScored);
    }
    if (line.is_null() || SlotMachineScript::IsSpinning())
        return;
    // A spin that went with its scene paid nothing, and is left out.
    if (SlotMachineScript::IsTurnedOn()) {
        // The change in coins since OnSpinBegin: from 100 to 130 gives "30". It is text because a
        // BigInt may outgrow a JSON number.
        line["payout"] = (GameplayData::CoinsGet() - coinsBefore).ToString();
        file << line << '\n' << std::flush;
    }
    line = nullptr;
}

void SpinTrace::OnSpinBegin() {
    coinsBefore = GameplayData::CoinsGet();
    // Keys keep this order, and the arrays are made now so that a spin without patterns still
    // shows an empty list.
    line = {{"run", runNumber},
            {"spin", GameplayData::SpinsDoneInARun_Get()},
            {"debtIndex", GameplayData::DebtIndexGet().ToInt64()},
            {"grid", Json::array()},
            {"patterns", Json::array()},
            {"roundEarned", GameplayData::RoundEarnedCoinsGet().ToString()}};
}

void SpinTrace::OnPattern(const PatternInfos& pattern) {
    line["patterns"].push_back({{"kind", Name(pattern.patternKind)},
                                {"symbol", Name(pattern.symbolKind)},
                                {"coins", pattern.coins.ToString()}});
}

void SpinTrace::OnScored() {
    for (const Cell& cell : kAllCells)
        line["grid"].push_back(Name(machine->Symbol_GetAtPosition(cell.x, cell.y)));
}
