// The run's luck, good and bad: timed bonuses, and the chance of sixes.

#include "charms/PowerupScript.h"
#include "run/GameplayData.h"

// Gives a pointer into the run's own entries, so changes through it reach the run, or null when
// the tag is not found.
RunRecord::ExtraLuckEntry* GameplayData::_ExtraLuckEntryFind(std::string_view tag) {
    const std::span entries = ExtraLuckEntries();
    const auto found = std::ranges::find(entries, tag, &ExtraLuckEntry::tag);
    return found != entries.end() ? &*found : nullptr;
}

void GameplayData::ExtraLuck_SetEntry(std::string_view tag, float luckValue, int desiredSpinsNumber,
                                      bool applyPowerupLuck) {
    // A tag already in use has its entry overwritten, so setting it again restarts the bonus
    // instead of stacking it. If the tag is new and no entry is free, the bonus is dropped
    // silently.
    ExtraLuckEntry* entry = _ExtraLuckEntryFind(tag);
    if (!entry)
        entry = _ExtraLuckEntryFindEmpty();
    // The charms' factor is applied once, here; later changes to it leave this entry as it is.
    if (applyPowerupLuck)
        luckValue *= PowerupLuckGet();
    if (entry)
        *entry = {std::string(tag), luckValue, luckValue, desiredSpinsNumber, desiredSpinsNumber};
}

float GameplayData::ExtraLuck_GetTotal() {
    float total = 0;
    for (const ExtraLuckEntry& entry : ExtraLuckEntries())
        if (!entry.tag.empty() && entry.spinsLeft > 0)
            total += entry.luck;
    return total;
}

void GameplayData::ExtraLuck_TickDownAll() {
    for (ExtraLuckEntry& entry : ExtraLuckEntries()) {
        // Luck fades in equal steps: 6 over three spins gives 6, 4 and 2, and then the entry is
        // cleared. The test also catches unused entries, which keeps them out of the division
        // below.
        if (entry.spinsLeft <= 1) {
            entry = {};
            continue;
        }
        --entry.spinsLeft;
        entry.luck = entry.luckMax * static_cast<float>(entry.spinsLeft) / static_cast<float>(entry.spinsLeftMax);
    }
}

void GameplayData::ExtraLuck_ResetAll() {
    std::ranges::fill(ExtraLuckEntries(), ExtraLuckEntry{});
}

float GameplayData::LuckGet(bool includeExtraLuck, bool includePowerups) {
    float luck = includeExtraLuck ? ExtraLuck_GetTotal() : 0;
    if (includePowerups && Instance())
        luck += PowerupScript::CrystalLuckIncreaseGet(true);
    return luck;
}

float GameplayData::ActivationLuckGet() {
    return Instance() ? Instance()->activationLuck + PowerupScript::HorseShoesLuckGet() : 1;
}

int GameplayData::SixSixSix_GetSpinCount() {
    if (DebtIndexGet() < SixSixSix_GetMinimumDebtIndex())
        return 0;
    const GameplayData& run = *Instance();
    // The draws are made in turn, so each later chance applies only if the earlier ones failed.
    // With no charm bonus, a stored chance of 0.01 and a maximum of 0.03, three sixes come at 1%,
    // then two at 3%, then one at 3%.
    if (Random::Value() < SixSixSix_ChanceGet(true))
        return 3;
    // Charms bring on only the full 666; the near misses go by the stored chance.
    if (Random::Value() < std::min(4 * run._666Chance, run._666ChanceMaxAbsolute))
        return 2;
    return Random::Value() < std::min(5 * run._666Chance, run._666ChanceMaxAbsolute) ? 1 : 0;
}

float GameplayData::SixSixSix_ChanceGet(bool considerMaximum) {
    const GameplayData* run = Instance();
    if (!run)
        return 0;
    const float chance = run->_666Chance + PowerupScript::Necronomicon_666AdditionalChanceGet();
    return considerMaximum ? std::min(chance, run->_666ChanceMaxAbsolute) : chance;
}

void GameplayData::SixSixSix_IncrementChanceManual(float ammount) {
    constexpr float kLeastChance = 0.005f;
    // The lower bound is applied first and the maximum last, so the maximum wins if it is ever
    // below 0.005. Lowering 0.01 by 0.02 leaves 0.005, not a negative chance.
    const float chance = std::max(Sum(&R::_666Chance, ammount), kLeastChance);
    Write(&R::_666Chance, std::min(chance, Read(&R::_666ChanceMaxAbsolute)));
}
