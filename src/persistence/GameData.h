#pragma once

#include "charms/PowerupIdentifier.h"
#include "framework/Prelude.h"
#include "run/GameplayData.h"

#include <optional>
#include <string>
#include <vector>

namespace Brivo {

/// The saved game slot: what is remembered across runs, and the run in progress.
class GameData {
public:
    /// An unread message at the terminal.
    struct TerminalNotification {
        TerminalNotification() = default;
        TerminalNotification(PowerupIdentifier powerupIdentifier, std::string titleKey, std::string messageKey);

        std::string GetTitle() const;
        std::string GetMessage() const;
        /// Undefined when the stored name is no charm's.
        PowerupIdentifier GetPowerupIdentifier() const;
        void Fields(Archive& field);

        std::string powerupIdentifierAsString;
        std::string titleKey;
        std::string messageKey;
    };

    explicit GameData(int gameDataIndex) : myGameDataIndex(gameDataIndex) {}

    static std::optional<GameData> inst;
    /// The charm of the notification whose message is being expanded.
    static inline PowerupIdentifier _terminalNotificationStringPowerup = PowerupIdentifier::undefined;

    /// The first three runs.
    static bool IsEarlyGameplay() { return inst->runsDone < 4; }
    static bool IsPowerupSecret(PowerupIdentifier powerup);

    bool GameplayDataIsEmpty() const { return !gameplayDataHasSession; }
    /// Drops the run, without saving. Charms left in open drawers can turn into skeleton pieces for the next run.
    void GameplayDataReset(bool transformSkeletonPieces);

    /// The charms that are still locked. The same list is worked out again by every call: do not keep it.
    const std::vector<PowerupIdentifier>& LockedPowerups_GetList();
    void LockedPowerups_Unlock(PowerupIdentifier powerup);

    void TerminalNotification_Set(TerminalNotification notification);
    bool TerminalNotification_HasAny() const { return !terminalNotifications.empty(); }
    /// The oldest one.
    std::optional<TerminalNotification> TerminaNotification_GetFirst(bool remove);

    void Saving_Prepare(bool saveGameplayData);
    /// The stored form of the unlocked charms, their names, as a save writes it.
    void UnlockedPowerupsString_Prepare();
    void Loading_Prepare();
    void Fields(Archive& field);

    int myGameDataIndex;
    int dataOpenedTimes = 0;
    std::string lastGameVersionThatSavedMe;
    bool gameplayDataHasSession = false;
    GameplayData gameplayData;
    int runsDone = 0;
    int deathsDone = 0;
    bool tutorialQuestionEnabled = true;
    std::vector<bool> drawersUnlocked = std::vector<bool>(kDrawerCount);
    bool gotOutOnce = false;
    bool demoVoucherUnlocked = false;
    /// In the order of unlocking, after a first entry that stored files have always had.
    std::vector<PowerupIdentifier> unlockedPowerups = _UnlockedPowerups_Definition;
    // Not stored: both are worked out from the table of locked charms and the unlocked ones.
    std::vector<PowerupIdentifier> lockedPowerups = _LockedPowerups_Definition;
    std::vector<PowerupIdentifier> lockedPowerups_ResultingList;
    bool hasEverUnlockedAPowerup = false;
    std::vector<TerminalNotification> terminalNotifications;

private:
    static constexpr int kDrawerCount = 4;
    /// The charms that a new slot has yet to unlock. Its undefined entries, like those of the unlocked list, count
    /// for nothing.
    static const std::vector<PowerupIdentifier> _LockedPowerups_Definition;
    static const std::vector<PowerupIdentifier> _UnlockedPowerups_Definition;

    void _LockedPowerupsResultingList_Compute();

    std::string _unlockedPowerupsString;
};

} // namespace Brivo
