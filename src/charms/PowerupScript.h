#pragma once

#include "charms/PowerupDefinition.h"
#include "charms/PowerupEffects.h"
#include "engine/render/Material.h"

#include <array>
#include <set>
#include <vector>

namespace engine {
class AudioClip;
class Mesh;
class MeshRenderer;
class Outline;
class SpriteRenderer;
} // namespace engine
class DiegeticMenuElement;

/// A charm: one object of the room for each row of the catalogue. Its fields are its definition's, its static face
/// moves charms between the store, the shelf and the drawers, and what they do is in PowerupEffects.
class PowerupScript : public Component, public PowerupDefinition, public PowerupEffects {
public:
    using Identifier = PowerupIdentifier;
    using Modifier = PowerupModifier;
    using Category = PowerupCategory;
    using Archetype = PowerupArchetype;
    using PublicRarity = ::PublicRarity;
    using PowerupEvent = Event<PowerupScript*>;
    using List = std::vector<Ref<PowerupScript>>;
    enum class MenuControllerTarget { Room, Slot };

    // Catalogue

    /// Builds the catalogue's charms and puts back those that the run record has equipped or in drawers.
    static void InitializeAll(bool placePowerups, bool isNewGame);
    /// Null, with an error, when the identifier has no object template.
    static PowerupScript* Spawn(Identifier identifier);
    /// Gives a freshly spawned charm its row. It has no place until it is equipped, put in a drawer or thrown away.
    void Initialize(PowerupDefinition definition);
    /// Null for an identifier without a row.
    static PowerupScript* GetPowerup_Quick(Identifier identifier);

    bool IsInstantPowerup() const { return isInstantPowerup; }
    int MaxBuyTimesGet() const { return maxBuyTimes; }
    const BigInt& UnlockPriceGet() const { return unlockPrice; }
    /// Whether it is there from the start, without a mission or a purchase.
    bool IsBaseSet() const { return unlockPrice <= 0 && unlockMissionKey == UNLOCK_MISSION_NONE; }
    DiegeticMenuElement* DiegeticMenuElement_Get() const { return diegeticMenuElement; }
    const MaterialPtr& MaterialDefault_Get() const { return materialDefault; }
    MeshRenderer* MeshRendererGet() const { return meshRenderer; }
    const Mesh* MeshGet() const;

    // Placement

    /// Logs an error for a charm that is nowhere.
    static PowerupScript* FindPowerup(Identifier identifier, bool& isEquipped, bool& isInDrawer);
    static bool IsEquipped(Identifier identifier);
    /// The index of its drawer, or -1.
    static int IsInDrawer(Identifier identifier);
    static bool IsNotBought(Identifier identifier);
    static bool IsDrawerAvailable(int drawerIndex);
    static PowerupScript* GetDrawerPowerup(int index) { return array_InDrawer.at(index); }
    /// Unlike IsEquipped, also true of an instant charm once it has been bought.
    static bool IsEquipped_Quick(Identifier identifier);
    static bool IsInDrawer_Quick(Identifier identifier);

    /// The moves answer whether they happened. `isInitializationCall` is for the catalogue build, and silences them.
    static bool Equip(Identifier identifier, bool isInitializationCall, bool putInNotBoughtListIfFull);
    /// A negative index takes the first drawer available.
    static bool PutInDrawer(Identifier identifier, bool isInitializationCall, int desiredDrawerIndex);
    static bool PutInDrawer_Quick(Identifier kind) { return PutInDrawer(kind, false, -1); }
    static bool ThrowAway(Identifier identifier, bool isInitializationCall);
    static bool ThrowAwayCanTriggerEffects_Get() { return throwAwayCanTriggerEffects; }
    static void ThrowAwayCanTriggerEffects_Set(bool value) { throwAwayCanTriggerEffects = value; }

    /// Hands the charm's element to one in-world menu, or takes it out of both.
    void DiegeticStateUpdate(bool enable, MenuControllerTarget targetMenu);
    /// Stands every charm on the anchor of its place, and parks the rest out of sight.
    static void RefreshPlacementAll();

    /// The debt in percent of what it would be without skeleton pieces.
    static int SkeletonPiecesDebtIncreasePercentage();
    /// With the head equipped, each other piece puts a random charm into a free drawer.
    static bool SkeletonFillDrawersWithCharms_Try();
    static void SkeletonEreasePiecesLeftIntoDrawers();

    // Prices, rarity and modifiers

    int64_t StartingPriceGet() const { return startingPrice + ModifierExtraPrice(); }
    int64_t ModifierExtraPrice() const;
    int64_t ResellValueGet() const { return startingPrice / 2; }
    /// Rolls whether a random draw that landed on this charm must be made again.
    bool StoreRerollEvaluate() const;
    bool IsCommon() const { return storeRerollChance < STORE_REROLL_CHANCE_UNCOMMON; }
    bool IsUncommon() const { return RerollsBetween(STORE_REROLL_CHANCE_UNCOMMON, STORE_REROLL_CHANCE_MILDLY_RARE); }
    bool IsMildlyRare() const { return RerollsBetween(STORE_REROLL_CHANCE_MILDLY_RARE, STORE_REROLL_CHANCE_RARE); }
    bool IsRare() const { return RerollsBetween(STORE_REROLL_CHANCE_RARE, STORE_REROLL_CHANCE_VERY_RARE); }
    bool IsVeryRare() const { return RerollsBetween(STORE_REROLL_CHANCE_VERY_RARE, STORE_REROLL_CHANCE_LEGENDARY); }
    bool IsLegendary() const { return storeRerollChance >= STORE_REROLL_CHANCE_LEGENDARY; }
    PublicRarity RarityPublicGet() const;

    /// Rolls the charm's modifier anew, if it can have one.
    void ModifierReEvaluate();
    /// Shows the current modifier on the model.
    void MaterialUpdate();
    static void ModifiedPowerups_EquippedCounter_Refresh();
    /// How many equipped charms carry a modifier.
    static int ModifiedPowerups_GetCount(Modifier modifier);

    // Inspection

    /// Opens the charm's menu and panel, and zooms in on it.
    void Inspect();
    static void ForceCloseInspection_Death() { _forceClosingInspection_Death = true; }
    static bool ForceClosingInspection() { return _forceClosingInspection_Death; }

    // Texts and unlocking

    std::string NameGet(bool includeModTag) const;
    std::string DescriptionGet(bool includeRarity, bool includeTicketsCost, bool includeModifier,
                               float extrasNewLineSize) const;
    std::string ModifierDescriptionGet() const { return ModifierDescriptionGet(ModifierGet()); }
    static std::string ModifierDescriptionGet(Modifier modifier);
    std::string UnlockMissionGet() const;

    static bool IsUnlocked(Identifier identifier) { return !dict_IsLocked.contains(identifier); }
    /// True when the charm was locked until now.
    static bool Unlock(Identifier identifier) { return UnlockExt(identifier, true, true); }
    static bool UnlockExt(Identifier identifier, bool notifyPlayer, bool saveGame);

    static void PlayTriggeredAnimation(Identifier identifier);
    static void PlayUnlockedAnimation(Identifier identifier);
    static void PlayDiscardedAnimation(Identifier identifier);

    static bool RedButtonUsesFinished(Identifier identifier);
    /// True when the charm is NOT the desired one, so that the callback must do nothing.
    static bool RedButtonCallback_IdentityCheck(const PowerupScript* powerup, Identifier desiredIdentifier, bool log);

    // The model

    /// Tints a locked charm grey, or black when it is secret.
    void MaterialColorReset();
    void MaterialColor(Color color);
    /// Lends the model to another holder, centred on it, until MeshRestore.
    void MeshSteal(Transform* targetParent, bool normalizeScale, float scaleMult);
    void MeshRestore(bool resetMaterial);
    bool MeshIsStolen() const { return meshIsStolen; }
    Vec3 GetBoundingBoxCenter() const;
    Vec3 GetBoundingBoxSize() const;
    /// The scale that makes the model's largest side 1.
    Vec3 GetBoundingBoxSizeNormalized() const { return Vec3(1 / largestSide); }
    /// A new object with a plain copy of the model centred on it, whose largest side is `size`.
    GameObject* MeshCopy(Transform* parent, float size) const;

    static inline List all;
    /// The pool that the store and the drawers draw from. Its order decides what a seed gives.
    static inline List list_NotBought;
    static inline List list_EquippedSkeleton;
    static inline List list_EquippedNormal;
    static inline std::array<Ref<PowerupScript>, 4> array_InDrawer;
    static inline Ref<PowerupScript> inspectedPowerup;
    static inline bool throwAwayCanTriggerEffects = true;

    /// Raised for every charm, after its own hook. Add handlers under an owner, so that they end with the scene.
    static inline PowerupEvent onEquipStatic, onUnequipStatic, onPutInDrawerStatic, onThrowAwayStatic;

    // Set by the charm's template.
    const AudioClip* triggerSpecificSound = nullptr;
    Ref<DiegeticMenuElement> diegeticMenuElement;
    Ref<Transform> meshHolder;
    Ref<Transform> modEffetctsHolder;
    /// Shown only while the charm is not outlined.
    Ref<GameObject> modHolder_OutlineSwitcher;
    Ref<GameObject> modEffect_SymbolMult, modEffect_PatternMult, modEffect_DurizoTicket;
    /// Empty ones are fetched from the named assets when first needed.
    MaterialPtr materialMod_SymbolMult, materialMod_PatternMult, materialMod_DurizoTicket;
    Ref<GameObject> glowHolder;
    Ref<Transform> glowTransform;
    std::vector<Ref<SpriteRenderer>> glowSprites;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void ResetRegistries();
    static void RestoreFromRunRecord();
    void RepairDefinition();
    void PrepareMenuElement();
    void ReportWrongSetUp() const;

    /// Finds the charm of a move, or logs the move's name.
    static PowerupScript* FindForMove(std::string_view move, Identifier identifier, bool& isEquipped, bool& isInDrawer);
    List& EquippedListGet() const;
    bool HasRoomToEquip() const;
    void LeavePlace();
    void MoveOntoShelf(bool isInitializationCall);
    static void PlaceFarAwayAll();
    void PlaceFarAway();
    void JustEquippedGlowSet();
    void UpdateGlow();

    Modifier ModifierGet() const;
    bool RerollsBetween(float low, float high) const { return storeRerollChance >= low && storeRerollChance < high; }
    MaterialPtr MaterialModifier_Get(Modifier modifier);
    void ApplyModifierEffects(Modifier modifier);

    void OpenInspectionMenu();
    void _InspectClose();
    void _InspectEquipTry();
    void _InspectPutInDrawerTry();
    void _InspectThrowAway();
    Routine InspectionCameraZoomRoutine();

    std::string Expand(const std::string& key, std::string_view errorIfEmpty) const;

    static inline std::set<Identifier> dict_IsLocked;
    static inline std::array<Ref<PowerupScript>, ToInt(Identifier::count)> dict_IdentifierToInstance;
    /// Charms of the running catalogue build that have no place yet.
    static inline List _initializationTempList;
    static inline std::array<int, ToInt(Modifier::count)> modifiedPowerups_EquippedCounter{};
    static inline bool _forceClosingInspection_Death = false;

    Ref<Outline> myOutline;
    Ref<MeshRenderer> meshRenderer;
    MaterialPtr materialDefault;
    /// Of the model as its template stands, whatever it is put on later.
    Vec3 modelCenter{0};
    float largestSide = 1;
    RoutineHandle zoomRoutine;
    float updateTimer = 0;
    float justEquippedGlowTimer = 0;
    bool equippedChached = false;
    bool inDrawerChached = false;
    bool meshIsStolen = false;
};
