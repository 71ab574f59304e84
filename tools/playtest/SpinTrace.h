#pragma once

#include "framework/Prelude.h"

#include <fstream>
#include <nlohmann/json.hpp>

class SlotMachineScript;
struct PatternInfos;

/// Writes one line of JSON for each spin, from what the slot machine reports and what becomes of the coins.
class SpinTrace : public Object {
public:
    /// Throws if the file cannot be written.
    explicit SpinTrace(const std::string& path);

    /// To be called after every frame, with the number of the run.
    void Watch(int run);

private:
    void OnSpinBegin();
    void OnPattern(const PatternInfos& pattern);
    void OnScored();

    std::ofstream file;
    Ref<SlotMachineScript> machine;
    int runNumber = 0;
    /// Null between spins.
    nlohmann::ordered_json line;
    BigInt coinsBefore;
};
