// The catalogue build, and the life of one charm object.

#include "charms/PowerupScript.h"

#include "charms/Catalogue.h"
#include "charms/Effects.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AssetMaster.h"
#include "framework/CameraGame.h"
#include "framework/ClassExtensions.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "ui/DiegeticMenuController.h"
#include "ui/DiegeticMenuElement.h"

// Builds in a fixed order: clear the old state, spawn and fill each charm, restore the places of
// the saved run, then throw the remainder away. Until it has a place, a charm waits in
// _initializationTempList, and that list should be empty at the end.
void PowerupScript::InitializeAll(bool placePowerups, bool /*isNewGame*/) {
    // The static lists outlive a run, so they are emptied before any new charm registers itself.
    ResetRegistries();
    Effects::ResetSpinCharms();
    Effects::ResetLuckCharms();
    // The identifier is read by Spawn before the row is moved into the charm. A row whose Spawn
    // answers null is skipped and leaves no charm behind.
    for (PowerupDefinition& definition : Catalogue::Definitions())
        if (PowerupScript* powerup = Spawn(definition.identifier))
            powerup->Initialize(std::move(definition));
    // Must come before the throw-away loop, which treats whatever is still in the temporary list
    // as not owned.
    RestoreFromRunRecord();

    // Walks a reversed copy, so that a ThrowAway which changes the list cannot disturb the loop.
    // Charms registered as A, B, C are thrown away as C, B, A; keep this order, since the order of
    // list_NotBought decides what a seed gives.
    for (const PowerupScript* unplaced : List(_initializationTempList.rbegin(), _initializationTempList.rend()))
        ThrowAway(unplaced->identifier, true);
    if (placePowerups)
        RefreshPlacementAll();
    if (!_initializationTempList.empty())
        Log::Error(
            "PowerupScript: InitializeAll: Temp list not cleared! Have you forgot to initialize some powerup?? Count: {}",
            _initializationTempList.size());
}

void PowerupScript::ResetRegistries() {
    // This flag and the next are static, so a value left by the previous run would otherwise carry
    // over.
    throwAwayCanTriggerEffects = true;
    _forceClosingInspection_Death = false;
    // Loops over pointers, so that the lists themselves are cleared and not copies of them.
    for (List* list : {&_initializationTempList, &list_NotBought, &list_EquippedSkeleton, &list_EquippedNormal})
        list->clear();
    array_InDrawer = {};

    // The set is replaced as a whole from the saved game, so IsUnlocked answers true for whatever
    // the saved list leaves out.
    const std::vector<Identifier> locked = Data::game()->LockedPowerups_GetList();
    dict_IsLocked = {locked.begin(), locked.end()};
}

// Replays the saved names as silent moves. A name that Parse does not know is skipped, so the rest
// of the run still loads.
void PowerupScript::RestoreFromRunRecord() {
    const GameplayData& run = *GameplayData::Instance();
    for (const auto* names : {&run.equippedPowerups, &run.equippedPowerups_Skeleton})
        for (const std::string& name : *names)
            if (const auto equipped = Catalogue::Parse(name))
                Equip(*equipped, true, true);
    // The saved index is passed on, so each charm returns to its own drawer. The at() call throws
    // if the record has fewer entries than array_InDrawer, which holds four.
    for (int drawer = 0; drawer < std::ssize(array_InDrawer); ++drawer)
        if (const auto stored = Catalogue::Parse(run.drawerPowerups.at(drawer)))
            PutInDrawer(*stored, true, drawer);
}

PowerupScript* PowerupScript::Spawn(Identifier identifier) {
    const std::string_view assetName = Catalogue::AssetNameOf(identifier);
    if (assetName.empty()) {
        Log::Error("PowerupScript: GetPrefab: Prefab name not found! Identifier: {}", identifier);
        return nullptr;
    }
    // Both ways of failing, no asset name and no template, end in null, which InitializeAll
    // handles by skipping the row.
    const Template* prefab = AssetMaster::GetPrefab(assetName);
    return prefab ? prefab->Instantiate()->Get<PowerupScript>() : nullptr;
}

void PowerupScript::Initialize(PowerupDefinition definition) {
    // Assigns just the definition part of the object; the component fields set by the template and
    // by Awake stay as they are.
    static_cast<PowerupDefinition&>(*this) = std::move(definition);
    // Runs right after the copy, so that later readers of price and rarity see the corrected
    // values.
    RepairDefinition();
    PrepareMenuElement();

    // Keeps a charm from being listed twice if it is initialized again.
    if (std::find(_initializationTempList.begin(), _initializationTempList.end(), this) ==
        _initializationTempList.end())
        _initializationTempList.push_back(this);
    // The first object registered for an identifier stays the one that GetPowerup_Quick finds; a
    // later one does not replace it.
    if (IsCharm(identifier) && !GetPowerup_Quick(identifier))
        dict_IdentifierToInstance[ToInt(identifier)] = this;
    // Registered under its name because the trigger animation plays it by name.
    if (triggerSpecificSound && !AssetMaster::HasSound(triggerSpecificSound->name))
        AssetMaster::AddSound(triggerSpecificSound, false);

    MaterialUpdate();
    MaterialColorReset();
    // Hangs the modifier effects on the model with neutral local values, so they follow it when it
    // moves or is scaled.
    if (meshRenderer) {
        modEffetctsHolder->SetParent(meshRenderer->transform, false);
        modEffetctsHolder->SetLocalPosition(Vec3(0));
        modEffetctsHolder->SetLocalScale(Vec3(1));
        modEffetctsHolder->SetEuler(Vec3(0));
    }
}

void PowerupScript::RepairDefinition() {
    if (unlockPrice > 0 && unlockMissionKey != UNLOCK_MISSION_BUY_TERMINAL) {
        Log::Error(
            "PowerupScript: Initialize: unlockPrice is greater than 0, but unlockMissionKey is not 'POWERUP_UNLOCK_BUY_FROM_THE_TERMINAL'! Powerup: {}",
            identifier);
        // A price makes sense just for terminal purchases. A row with price 20 and no mission ends
        // at 0, so IsBaseSet then answers true.
        unlockPrice = 0;
    }
    if (storeRerollChance < 0) {
        Log::Error("PowerupScript: Initialize: storeRerollChance is negative! GameObject: {}", gameObject->name);
        storeRerollChance = 0;
    } else if (storeRerollChance >= 1) {
        Log::Error("PowerupScript: Initialize: storeRerollChance is too high! Value: {} - GameObject: {}",
                   storeRerollChance, gameObject->name);
        // At 1 or above, each draw of this charm would be made again and it could not come up. A
        // value of 1.2 becomes 0.8, which counts as legendary.
        storeRerollChance = STORE_REROLL_CHANCE_LEGENDARY;
    }
}

void PowerupScript::PrepareMenuElement() {
    diegeticMenuElement->promptGuideType = GuideType::powerup;
    diegeticMenuElement->onSelectCallback.Add(this, &PowerupScript::Inspect);
    diegeticMenuElement->onHoverCallback.Add(diegeticMenuElement.Get(), &DiegeticMenuElement::SetPromptGuide_Powerup);
}

PowerupScript* PowerupScript::GetPowerup_Quick(Identifier identifier) {
    // The check guards the array index: undefined is -1 and would read before the start.
    return IsCharm(identifier) ? dict_IdentifierToInstance[ToInt(identifier)].Get() : nullptr;
}

void PowerupScript::Awake() {
    all.push_back(this);
    myOutline = gameObject->Get<Outline>();
    meshRenderer = meshHolder->gameObject->GetInChildren<MeshRenderer>();
    if (meshRenderer) {
        materialDefault = meshRenderer->SharedMaterial();
        // Measured here, while the model still stands as in its template. Without a renderer, the
        // defaults of side 1 and centre 0 remain.
        const Vec3 size = GetBoundingBoxSize();
        largestSide = std::max({size.x, size.y, size.z});
        // Stored in the charm's local space, so it stays valid when the charm is moved.
        modelCenter = transform->InverseTransformPoint(GetBoundingBoxCenter());
    }

    if (!diegeticMenuElement)
        diegeticMenuElement = gameObject->Add<DiegeticMenuElement>();
    diegeticMenuElement->myController = DiegeticMenuController::MainMenu();
    diegeticMenuElement->myOutline = myOutline;
    diegeticMenuElement->rainbowOutline = true;
    diegeticMenuElement->soundOnHover = "SoundMenuSelectionChange";
    // Stays off until DiegeticStateUpdate hands the element to a menu.
    diegeticMenuElement->SetEnabled(false);
}

void PowerupScript::Start() {
    ReportWrongSetUp();
    // A random first wait spreads the slow updates of unequipped charms over different frames.
    updateTimer = Random::Value();
    glowHolder->SetActive(false);
}

void PowerupScript::ReportWrongSetUp() const {
    const Vec3 offset = meshHolder->LocalPosition();
    // The checks are independent, so one charm can report several faults. The offset is compared
    // as a squared length: 1e-10 means a distance of 0.00001.
    const std::pair<bool, std::string_view> faults[] = {
        {category == Category::undefined, "Category is undefined!"},
        {category == Category::count, "Category is count!"},
        {identifier == Identifier::undefined, "Kind is undefined!"},
        {identifier == Identifier::count, "Kind is count!"},
        {archetype == Archetype::undefined, "Archetype is undefined!"},
        {archetype == Archetype::count, "Archetype is count!"},
        {nameKey.empty(), "nameKey is null or empty!"},
        {descriptionKey.empty(), "descriptionKey is null or empty!"},
        {glm::dot(offset, offset) >= 1e-10f,
         "Mesh holder is not at zero local position! This will cause problems with 'triggered animations'"},
    };
    for (const auto& [present, fault] : faults)
        if (present)
            Log::Error("PowerupScript: {} GameObject: {}", fault, gameObject->name);
}

void PowerupScript::Update() {
    if (!Tick::IsGameRunning())
        return;
    // Equipped charms update each frame; the others wait until a timer of 1 has run out, which
    // keeps a large catalogue cheap.
    if (!equippedChached) {
        updateTimer -= Tick::Time();
        if (updateTimer > 0)
            return;
        updateTimer = 1;
    }
    // The two states must be opposite, so equal ones mean that the outline has changed and the
    // modifier effects must be flipped.
    if (modHolder_OutlineSwitcher->IsActiveSelf() == myOutline->IsEnabled())
        modHolder_OutlineSwitcher->SetActive(!myOutline->IsEnabled());
    if (glowHolder->IsActiveSelf())
        UpdateGlow();
}

void PowerupScript::JustEquippedGlowSet() {
    if (category == Category::skeleton || isInstantPowerup)
        return;
    glowHolder->SetActive(true);
    // UpdateGlow shrinks this scale, so it has to be restored before the glow is shown again.
    glowHolder->transform->SetLocalScale(Vec3(1));
    justEquippedGlowTimer = 60;
}

/// The glow marks a new charm on the shelf, until the player has pointed at it.
void PowerupScript::UpdateGlow() {
    SetYAngle(glowTransform, CameraGame::firstInstance->transform->Euler().y);
    // The alpha swings between 0.04 and 0.16, so the glow pulses without vanishing.
    for (SpriteRenderer* sprite : glowSprites)
        sprite->color.a = 0.1f + 0.06f * Util::AngleSin(360 * Tick::PassedTime());

    justEquippedGlowTimer -= Tick::Time();
    if (justEquippedGlowTimer > 0 && !diegeticMenuElement->isHoveredOld)
        return;
    // Zeroing the timer makes the fade final: it goes on even if the pointer leaves the charm
    // again.
    justEquippedGlowTimer = 0;
    // Each step removes a share of what is left, so the scale nears zero without reaching it;
    // hence the cut at 0.1. With a frame time of 0.02 it goes 1, 0.8, 0.64, and the glow is
    // switched off at the eleventh step.
    const Vec3 scale = Lerp(glowHolder->transform->LocalScale(), Vec3(0), Tick::Time() * 10);
    glowHolder->transform->SetLocalScale(scale);
    if (scale.x < 0.1f)
        glowHolder->SetActive(false);
}

void PowerupScript::OnDestroy() {
    // The list is static and outlives the object, so a destroyed charm has to take itself out.
    std::erase(all, this);
}
