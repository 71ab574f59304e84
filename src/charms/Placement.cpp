// Where a charm is: not bought, equipped or in a drawer, and the anchor it stands on.

#include "charms/ItemOrganizerScript.h"
#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "engine/render/Outline.h"
#include "framework/CameraGame.h"
#include "framework/Feedback.h"
#include "framework/Sound.h"
#include "room/DrawersScript.h"
#include "room/TrashBinScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"

#include <span>

namespace {

constexpr float FAR_AWAY_Z = 25;
constexpr float kBoneScaleInDrawer = 1.5f;
constexpr int kDebtPercentPerBone = 20;

// Serves both the lists and the drawers, whose empty places are null and are skipped. The result
// is the position, which for a drawer is also its number; -1 means not found or not a charm.
template <class Charms>
int IndexIn(const Charms& charms, PowerupIdentifier identifier) {
    const auto found = std::ranges::find_if(
        charms, [identifier](const PowerupScript* charm) { return charm && charm->identifier == identifier; });
    return IsCharm(identifier) && found != charms.end() ? static_cast<int>(found - charms.begin()) : -1;
}

void Refuse(const char* dialogueKey) {
    Feedback::Refuse();
    DialogueScript::SetDialogue(false, dialogueKey);
}

// Most charms set only some of their hooks, and the others are null.
void Run(PowerupHooks::Hook hook, PowerupScript* powerup) {
    if (hook)
        hook(powerup);
}

// A negative index takes the first free drawer, from 0 up. With an index of 2 only drawer 2 will
// do, and if it is locked or taken the result is empty, not another drawer.
std::optional<int> AvailableDrawer(int desiredIndex) {
    for (int drawer = 0; drawer < ItemOrganizerScript::MAX_DRAWERS; ++drawer)
        if ((desiredIndex < 0 || desiredIndex == drawer) && PowerupScript::IsDrawerAvailable(drawer))
            return drawer;
    return std::nullopt;
}

void Stand(Transform& charm, Transform* anchor, float scale) {
    // The parent comes first, because the position, angles and scale set below are relative to it.
    // A null anchor detaches the charm.
    charm.SetParent(anchor, false);
    charm.SetLocalPosition(Vec3(0));
    charm.SetLocalEuler(Vec3(0));
    charm.SetLocalScale(Vec3(scale));
}

// Place i goes to anchor i. Empty places are skipped without closing the gap, so a charm in drawer
// 2 stays at anchor 2. The scale argument applies to skeleton pieces alone.
void PlacementRefresh(std::span<const Ref<PowerupScript>> charms, Transform* (*anchorGet)(int), float boneScale = 1) {
    for (int i = 0; i < std::ssize(charms); ++i)
        if (const PowerupScript* charm = charms[i])
            Stand(*charm->transform, anchorGet(i), charm->category == PowerupCategory::skeleton ? boneScale : 1);
}

} // namespace

// Both flags are filled in even when the result is null. A charm counts as found only if it is in
// one of the known places, the list used during initialization among them.
PowerupScript* PowerupScript::FindPowerup(Identifier identifier, bool& isEquipped, bool& isInDrawer) {
    isEquipped = IsEquipped(identifier);
    isInDrawer = IsInDrawer(identifier) >= 0;
    if (isEquipped || isInDrawer || IsNotBought(identifier) || IndexIn(_initializationTempList, identifier) >= 0)
        return GetPowerup_Quick(identifier);
    if (IsCharm(identifier))
        Log::Error("PowerupScript: GetPowerup: Powerup not found! Identifier: {}", identifier);
    return nullptr;
}

bool PowerupScript::IsEquipped(Identifier identifier) {
    return IndexIn(list_EquippedSkeleton, identifier) >= 0 || IndexIn(list_EquippedNormal, identifier) >= 0;
}

int PowerupScript::IsInDrawer(Identifier identifier) {
    return IndexIn(array_InDrawer, identifier);
}

bool PowerupScript::IsNotBought(Identifier identifier) {
    return IndexIn(list_NotBought, identifier) >= 0;
}

bool PowerupScript::IsDrawerAvailable(int drawerIndex) {
    return DrawersScript::IsDrawerUnlocked(drawerIndex) && !GetDrawerPowerup(drawerIndex);
}

// Reads the flag set by the moves and doesn't search the lists. Equip sets that flag on an instant
// charm without putting it on a list, so for such a charm this and IsEquipped can differ.
bool PowerupScript::IsEquipped_Quick(Identifier identifier) {
    const PowerupScript* powerup = GetPowerup_Quick(identifier);
    return powerup && powerup->equippedChached;
}

bool PowerupScript::IsInDrawer_Quick(Identifier identifier) {
    const PowerupScript* powerup = GetPowerup_Quick(identifier);
    return powerup && powerup->inDrawerChached;
}

PowerupScript* PowerupScript::FindForMove(std::string_view move, Identifier identifier, bool& isEquipped,
                                          bool& isInDrawer) {
    PowerupScript* powerup = FindPowerup(identifier, isEquipped, isInDrawer);
    if (!powerup)
        Log::Error("PowerupScript: {}: Powerup not found! Identifier: {}", move, identifier);
    return powerup;
}

PowerupScript::List& PowerupScript::EquippedListGet() const {
    return category == Category::skeleton ? list_EquippedSkeleton : list_EquippedNormal;
}

/// Slot bonuses can promise more room than the shelf has anchors.
bool PowerupScript::HasRoomToEquip() const {
    const int slots = category == Category::skeleton
                          ? ItemOrganizerScript::SkeletonSlotsN()
                          : std::min(GameplayData::MaxEquippablePowerupsGet(true), ItemOrganizerScript::CharmsSlotN());
    return std::ssize(EquippedListGet()) < slots;
}

// Takes the charm out of wherever it stands, and does no harm if it stands nowhere. It must run
// before the charm is added to its new place, or it would remove it from there too, and before the
// flags are set, because it clears both.
void PowerupScript::LeavePlace() {
    for (List* list : {&_initializationTempList, &list_NotBought, &EquippedListGet()})
        std::erase(*list, this);
    if (const int drawer = IsInDrawer(identifier); drawer >= 0)
        array_InDrawer[drawer] = nullptr;
    equippedChached = inDrawerChached = false;
}

bool PowerupScript::Equip(Identifier identifier, bool isInitializationCall, bool putInNotBoughtListIfFull) {
    bool isEquipped = false, isInDrawer = false;
    PowerupScript* powerup = FindForMove("Equip", identifier, isEquipped, isInDrawer);
    if (!powerup)
        return false;
    if (isEquipped) {
        Log::Error("PowerupScript: Equip: Powerup already equipped! Identifier: {}", identifier);
        return false;
    }
    // Checked before anything moves, so a refused charm stays where it was unless the caller asked
    // for it to be thrown away. An instant charm takes no slot and skips the check.
    if (!powerup->isInstantPowerup && !powerup->HasRoomToEquip()) {
        Refuse("DIALOGUE_POWERUP_NO_SPACE_TO_EQUIP");
        if (putInNotBoughtListIfFull)
            ThrowAway(identifier, isInitializationCall);
        return false;
    }

    StoreCapsuleScript::RemovePowerup(identifier, false);
    if (powerup->isInstantPowerup)
        powerup->PlaceFarAway();
    else
        powerup->MoveOntoShelf(isInitializationCall);
    // Set after MoveOntoShelf, which clears the flags on its way, and before the hook, so that the
    // hook already finds the charm equipped.
    powerup->equippedChached = true;
    powerup->inDrawerChached = false;
    if (!isInitializationCall) {
        GameplayMaster::FailsafeCharms_SetTriggered();
        powerup->JustEquippedGlowSet();
    }
    // The charm's own hook runs before the event, so listeners see its effect in place.
    Run(powerup->hooks.onEquip, powerup);
    onEquipStatic.Raise(powerup);
    return true;
}

void PowerupScript::MoveOntoShelf(bool isInitializationCall) {
    LeavePlace();
    EquippedListGet().push_back(this);
    DiegeticStateUpdate(true, MenuControllerTarget::Room);
    // During initialization there is no sound, and placing the models is left to a later
    // RefreshPlacementAll.
    if (isInitializationCall)
        return;
    RefreshPlacementAll();
    Sound::Play("SoundPowerupEquip");
}

bool PowerupScript::PutInDrawer(Identifier identifier, bool isInitializationCall, int desiredDrawerIndex) {
    bool wasEquipped = false, isInDrawer = false;
    PowerupScript* powerup = FindForMove("PutInDrawer", identifier, wasEquipped, isInDrawer);
    if (!powerup)
        return false;
    if (isInDrawer) {
        Log::Error("PowerupScript: PutInDrawer: Powerup already in drawer! Identifier: {}", identifier);
        return false;
    }
    // Looked up before the charm leaves its old place, so a failed move changes nothing.
    const std::optional<int> drawer = AvailableDrawer(desiredDrawerIndex);
    if (!drawer) {
        if (isInitializationCall)
            Log::Error("PowerupScript: PutInDrawer: No drawer available for initialization! Identifier: {}",
                       identifier);
        else
            Refuse("DIALOGUE_POWERUP_NO_DRAWERS_IN_DEMO");
        return false;
    }

    powerup->LeavePlace();
    array_InDrawer[*drawer] = powerup;
    powerup->inDrawerChached = true;
    powerup->DiegeticStateUpdate(false, MenuControllerTarget::Room);
    if (!isInitializationCall) {
        RefreshPlacementAll();
        if (!Sound::IsPlaying("SoundPowerupPutInDrawer"))
            Sound::Play("SoundPowerupPutInDrawer");
    }

    // wasEquipped was taken before LeavePlace; asking now would say no. The unequip hook undoes
    // the charm's effect first, then the drawer hook runs, and the events follow in the same
    // order. A charm that was never equipped skips the unequip half.
    if (wasEquipped)
        Run(powerup->hooks.onUnequip, powerup);
    Run(powerup->hooks.onPutInDrawer, powerup);
    if (wasEquipped)
        onUnequipStatic.Raise(powerup);
    onPutInDrawerStatic.Raise(powerup);
    return true;
}

bool PowerupScript::ThrowAway(Identifier identifier, bool isInitializationCall) {
    bool wasEquipped = false, wasInDrawer = false;
    PowerupScript* powerup = FindForMove("ThrowAway", identifier, wasEquipped, wasInDrawer);
    if (!powerup)
        return false;
    const bool inPlay = !isInitializationCall;
    // In play only an equipped or stored charm can be thrown away. Initialization may also send
    // one here that stands in no list or is already among those not bought.
    if (inPlay && !wasEquipped && !wasInDrawer) {
        Log::Error("PowerupScript: ThrowAway: Powerup not equipped or in drawer! Cannot throw it away! Identifier: {}",
                   identifier);
        return false;
    }

    // Clearing the old place first keeps list_NotBought free of duplicates when the charm was
    // already on it.
    powerup->LeavePlace();
    list_NotBought.push_back(powerup);
    powerup->DiegeticStateUpdate(false, MenuControllerTarget::Room);
    if (inPlay) {
        RefreshPlacementAll();
        TrashBinScript::TrashAnimation();
        CameraGame::Shake(1);
    }
    // Button uses and the burned-out mark are cleared during initialization too, so the charm
    // starts afresh when it is next bought.
    GameplayData::Powerup_ButtonUsesCounter_Reset(identifier);
    GameplayData::Powerup_ButtonBurnedOut_Set(identifier, false);
    if (inPlay && wasEquipped)
        PlayDiscardedAnimation(identifier);

    if (wasEquipped)
        Run(powerup->hooks.onUnequip, powerup);
    // Skipped during initialization, when nothing is really thrown away. A pepper, for one, keeps
    // its stored activation counter then.
    if (inPlay)
        Run(powerup->hooks.onThrowAway, powerup);
    if (wasEquipped)
        onUnequipStatic.Raise(powerup);
    if (inPlay)
        onThrowAwayStatic.Raise(powerup);
    return true;
}

// Keeps the element in one menu at most: it leaves the other menu whatever happens, and joins the
// chosen one only when enabled. Disabling therefore removes it from both, whichever target is
// passed.
void PowerupScript::DiegeticStateUpdate(bool enable, MenuControllerTarget targetMenu) {
    DiegeticMenuController* chosen = DiegeticMenuController::MainMenu();
    DiegeticMenuController* other = DiegeticMenuController::SlotMenu();
    if (targetMenu == MenuControllerTarget::Slot)
        std::swap(chosen, other);

    diegeticMenuElement->SetEnabled(enable);
    other->RemoveElement(diegeticMenuElement);
    if (enable)
        chosen->AddElement(diegeticMenuElement);
    else
        chosen->RemoveElement(diegeticMenuElement);
}

void PowerupScript::RefreshPlacementAll() {
    // Everything is sent away first and the placed charms are then brought back, so a charm in no
    // list or drawer ends up out of view. The other way round, all would be gone. Drawers are not
    // compacted below, since there the position is the drawer's number.
    PlaceFarAwayAll();
    // A charm gone with its scene leaves the shelf, and those behind it move up one anchor.
    for (List* equipped : {&list_EquippedSkeleton, &list_EquippedNormal})
        std::erase_if(*equipped, [](const PowerupScript* charm) { return !charm; });
    PlacementRefresh(list_EquippedSkeleton, ItemOrganizerScript::GetDollTransform);
    PlacementRefresh(list_EquippedNormal, ItemOrganizerScript::GetOrganizerTransform);
    PlacementRefresh(array_InDrawer, ItemOrganizerScript::GetDrawerTransform, kBoneScaleInDrawer);
    PlacementRefresh(StoreCapsuleScript::storePowerups, ItemOrganizerScript::GetStoreTransform);
    // Comes last, when the lists hold their final charms.
    ModifiedPowerups_EquippedCounter_Refresh();
}

void PowerupScript::PlaceFarAwayAll() {
    for (PowerupScript* powerup : all)
        powerup->PlaceFarAway();
}

void PowerupScript::PlaceFarAway() {
    Stand(*transform, nullptr, 1);
    // Overrides the zero position that Stand has just set. Each id gets its own spot 2.5 apart, so
    // hidden models don't overlap: id 4 lies at 25 + 10 = 35.
    transform->SetLocalPosition({0, 0, FAR_AWAY_Z + 2.5f * static_cast<float>(ToInt(identifier))});
    myOutline->SetEnabled(false);
}

// A percentage of the debt, where 100 leaves it unchanged: three equipped pieces give 160. Pieces
// in drawers don't count.
int PowerupScript::SkeletonPiecesDebtIncreasePercentage() {
    return 100 + kDebtPercentPerBone * static_cast<int>(list_EquippedSkeleton.size());
}

bool PowerupScript::SkeletonFillDrawersWithCharms_Try() {
    // Includes the head, so 2 means the head and one limb, the least that does anything.
    const size_t pieces = list_EquippedSkeleton.size();
    if (!DrawersScript::instance || !IsEquipped(Identifier::Skeleton_Head) || pieces < 2)
        return false;
    PlayTriggeredAnimation(Identifier::Skeleton_Head);
    // One try per limb, starting at 1 to leave out the head: four pieces allow up to three charms.
    // Free drawers are looked up again each time, since the charm before may have taken the last
    // one. The result is true even if none was free.
    for (size_t limb = 1; limb < pieces; ++limb)
        if (AvailableDrawer(-1))
            DrawersScript::instance->PutRandomCharmIntoDrawer(-1);
    return true;
}

void PowerupScript::SkeletonEreasePiecesLeftIntoDrawers() {
    if (!DrawersScript::instance)
        return;
    // ThrowAway empties the drawer being visited but doesn't change the number of drawers, so the
    // loop can go on. The head is spared, and since these are full throws in play, their hooks and
    // events run.
    for (const PowerupScript* powerup : array_InDrawer)
        if (powerup && powerup->category == Category::skeleton && powerup->identifier != Identifier::Skeleton_Head)
            ThrowAway(powerup->identifier, false);
}
