/*
 * Turns the saved game record between its live and stored forms, and works out which charms are
 * still locked. Saving_Prepare copies live state into the record before Data::SaveGame measures
 * and writes it, Fields names what goes into the text, and Loading_Prepare rebuilds the lists
 * afterwards. The list of locked charms is derived from lockedPowerups and unlockedPowerups and is
 * not stored itself, so it has to be computed again once either of them changes.
 */
#include "persistence/GameData.h"

#include "charms/PowerupScript.h"
#include "charms/TerminalScript.h"
#include "engine/system/Application.h"
#include "persistence/PlatformDataMaster.h"
#include "room/DrawersScript.h"
#include "run/GameplayMaster.h"
#include "ui/Strings.h"

#include <array>

namespace Brivo {
namespace {

using enum PowerupIdentifier;

constexpr PowerupIdentifier secretPowerups[] = {Skeleton_Arm1, Skeleton_Arm2, Skeleton_Leg1, Skeleton_Leg2,
                                                Skeleton_Head};

// Handed out from the front, one for each drawer that held a charm, so it needs at least
// kDrawerCount entries. Skeleton_Head is secret too but is not given this way.
constexpr PowerupIdentifier kDrawerRemains[] = {Skeleton_Arm1, Skeleton_Leg1, Skeleton_Arm2, Skeleton_Leg2};

} // namespace

const std::vector<PowerupIdentifier> GameData::_LockedPowerups_Definition = {Skeleton_Arm1,
                                                                             Skeleton_Arm2,
                                                                             Skeleton_Leg1,
                                                                             Skeleton_Leg2,
                                                                             Skeleton_Head,
                                                                             OneTrickPony,
                                                                             Ankh,
                                                                             DurizoBell,
                                                                             SevenSinsStone,
                                                                             RedCrystal,
                                                                             Hole_Circle,
                                                                             Hole_Romboid,
                                                                             Hole_Cross,
                                                                             PissJar,
                                                                             PoopJar,
                                                                             Button2X,
                                                                             SuperCapacitor,
                                                                             CarBattery,
                                                                             Necronomicon,
                                                                             HornDevil,
                                                                             CrankGenerator,
                                                                             Dice_4,
                                                                             Dice_6,
                                                                             Dice_20,
                                                                             Boardgame_C_Bricks,
                                                                             Boardgame_C_Harbor,
                                                                             Boardgame_C_Sheep,
                                                                             Boardgame_C_Stone,
                                                                             Boardgame_C_Thief,
                                                                             Boardgame_C_Wheat,
                                                                             Boardgame_C_Wood,
                                                                             Boardgame_M_Capitalist,
                                                                             Boardgame_M_Car,
                                                                             Boardgame_M_Carriola,
                                                                             Boardgame_M_Ditale,
                                                                             Boardgame_M_FerroDaStiro,
                                                                             Boardgame_M_Hat,
                                                                             Boardgame_M_Ship,
                                                                             Boardgame_M_Shoe,
                                                                             Baphomet,
                                                                             undefined};
const std::vector<PowerupIdentifier> GameData::_UnlockedPowerups_Definition = {undefined};

// Data::game() answers null while this is empty.
std::optional<GameData> GameData::inst;

bool GameData::IsPowerupSecret(PowerupIdentifier powerup) {
    return std::ranges::count(secretPowerups, powerup) > 0;
}

// Replaces the run with a fresh one. With transformSkeletonPieces, each unlocked drawer that held
// a charm gets a skeleton piece in the new run.
void GameData::GameplayDataReset(bool transformSkeletonPieces) {
    // Noted from the live drawers before anything is reset. A locked drawer does not count, even
    // with a charm in it.
    std::array<bool, kDrawerCount> holdsRemains{};
    for (int drawer = 0; drawer < kDrawerCount; ++drawer)
        holdsRemains[drawer] = DrawersScript::IsDrawerUnlocked(drawer) && PowerupScript::array_InDrawer[drawer];

    // Stays false until Saving_Prepare stores a run in progress.
    gameplayDataHasSession = false;
    gameplayData = GameplayData();
    if (!transformSkeletonPieces)
        return;
    // Counts pieces given, not drawers passed: if only drawers 0 and 2 held charms, drawer 0 gets
    // Skeleton_Arm1 and drawer 2 gets Skeleton_Leg1.
    int pieces = 0;
    for (int drawer = 0; drawer < kDrawerCount; ++drawer)
        if (holdsRemains[drawer])
            gameplayData.drawerPowerups[drawer] = EnumToString(kDrawerRemains[pieces++]);
}

// Takes lockedPowerups without its undefined entries, then removes what is unlocked, keeping the
// order. Locked entries Ankh, PissJar, undefined with PissJar unlocked leave just Ankh.
void GameData::_LockedPowerupsResultingList_Compute() {
    lockedPowerups_ResultingList.clear();
    lockedPowerups_ResultingList.reserve(ToInt(PowerupIdentifier::count));
    for (const PowerupIdentifier locked : lockedPowerups)
        if (locked != undefined)
            lockedPowerups_ResultingList.push_back(locked);
    // An unlocked charm that is not in the list, or that comes up a second time, finds no match
    // and changes nothing.
    for (const PowerupIdentifier unlocked : unlockedPowerups)
        if (const auto found = std::ranges::find(lockedPowerups_ResultingList, unlocked);
            unlocked != undefined && found != lockedPowerups_ResultingList.end())
            lockedPowerups_ResultingList.erase(found);
}

// Computes the list anew at each call and returns a reference to the shared member. A later call
// or an unlock changes it under the caller, so copy it before unlocking charms in a loop over it.
const std::vector<PowerupIdentifier>& GameData::LockedPowerups_GetList() {
    _LockedPowerupsResultingList_Compute();
    return lockedPowerups_ResultingList;
}

// Does not check whether the charm is unlocked already, so a repeated call adds it to
// unlockedPowerups again. The derived list is edited in place rather than recomputed.
void GameData::LockedPowerups_Unlock(PowerupIdentifier powerup) {
    unlockedPowerups.push_back(powerup);
    if (const auto found = std::ranges::find(lockedPowerups_ResultingList, powerup);
        found != lockedPowerups_ResultingList.end())
        lockedPowerups_ResultingList.erase(found);
    // The exchange stands first so that the flag is set even when the player is logged in. A first
    // unlock made while logged in therefore books no dialogue, and neither does any later one.
    if (!std::exchange(hasEverUnlockedAPowerup, true) && !TerminalScript::IsLoggedIn())
        GameplayMaster::unlockPowerupFirstTimeDialogueBooked = true;
}

void GameData::TerminalNotification_Set(TerminalNotification notification) {
    terminalNotifications.push_back(std::move(notification));
}

// Gives the oldest notification, as new ones are added at the end, or nothing when there are none.
// Without remove, the next call gives the same one again.
std::optional<GameData::TerminalNotification> GameData::TerminaNotification_GetFirst(bool remove) {
    if (terminalNotifications.empty())
        return std::nullopt;
    // A copy, since the erase below would leave a reference to the entry dangling.
    TerminalNotification first = terminalNotifications.front();
    if (remove)
        terminalNotifications.erase(terminalNotifications.begin());
    return first;
}

// Data::SaveGame passes false once the run is over; the run's data and its session flag are then
// written as they stand.
void GameData::Saving_Prepare(bool saveGameplayData) {
    // Data compares this with the running version at the next start to tell whether this build
    // saved the run.
    lastGameVersionThatSavedMe = Application::Version();
    // Writes by index, so drawersUnlocked must already hold kDrawerCount entries, as
    // Loading_Prepare ensures.
    for (int drawer = 0; drawer < kDrawerCount; ++drawer)
        drawersUnlocked[drawer] = DrawersScript::IsDrawerUnlocked(drawer);
    if (saveGameplayData) {
        gameplayDataHasSession = true;
        gameplayData.Save_Prepare();
    }
    UnlockedPowerupsString_Prepare();
    _LockedPowerupsResultingList_Compute();
}

// Fields stores this string and not unlockedPowerups, so a charm unlocked after this call is
// missing from the text until it is called again.
void GameData::UnlockedPowerupsString_Prepare() {
    _unlockedPowerupsString = PlatformDataMaster::EnumListToString(unlockedPowerups, ',');
}

// Run for new records as well as for those read from a file.
void GameData::Loading_Prepare() {
    // A list of any other length is dropped whole, which leaves every drawer locked rather than
    // keeping some of the flags.
    if (drawersUnlocked.size() != kDrawerCount)
        drawersUnlocked.assign(kDrawerCount, false);
    gameplayData.Load_Format();
    // Has to come before the computation below, which subtracts unlockedPowerups from the locked
    // charms.
    PlatformDataMaster::EnumListFromString(_unlockedPowerupsString, unlockedPowerups, true, ',');
    _LockedPowerupsResultingList_Compute();
}

// The quoted names are the keys in the stored text. Data also reads lastGameVersionThatSavedMe by
// itself under the same name, so the two must stay alike.
void GameData::Fields(Archive& field) {
    field("myGameDataIndex", myGameDataIndex);
    field("dataOpenedTimes", dataOpenedTimes);
    field("lastGameVersionThatSavedMe", lastGameVersionThatSavedMe);
    field("gameplayDataHasSession", gameplayDataHasSession);
    field("gameplayData", gameplayData);
    field("runsDone", runsDone);
    field("deathsDone", deathsDone);
    field("tutorialQuestionEnabled", tutorialQuestionEnabled);
    field("drawersUnlocked", drawersUnlocked);
    field("gotOutOnce", gotOutOnce);
    field("demoVoucherUnlocked", demoVoucherUnlocked);
    field("_unlockedPowerupsString", _unlockedPowerupsString);
    field("hasEverUnlockedAPowerup", hasEverUnlockedAPowerup);
    field("terminalNotifications", terminalNotifications);
}

GameData::TerminalNotification::TerminalNotification(PowerupIdentifier powerupIdentifier, std::string titleKey,
                                                     std::string messageKey)
    : powerupIdentifierAsString(EnumToString(powerupIdentifier)), titleKey(std::move(titleKey)),
      messageKey(std::move(messageKey)) {}

std::string GameData::TerminalNotification::GetTitle() const {
    return Strings::UiText(titleKey);
}

// Also leaves this notification's charm in _terminalNotificationStringPowerup. That is set before
// the lookup, so whatever reads it during UiText finds this charm and not that of an earlier
// notification.
std::string GameData::TerminalNotification::GetMessage() const {
    _terminalNotificationStringPowerup = GetPowerupIdentifier();
    return Strings::UiText(messageKey);
}

// Passes undefined as the fallback for a stored name that matches no charm.
PowerupIdentifier GameData::TerminalNotification::GetPowerupIdentifier() const {
    return PlatformDataMaster::EnumEntryFromString(powerupIdentifierAsString, undefined);
}

void GameData::TerminalNotification::Fields(Archive& field) {
    field("powerupIdentifierAsString", powerupIdentifierAsString);
    field("titleKey", titleKey);
    field("messageKey", messageKey);
}

} // namespace Brivo
