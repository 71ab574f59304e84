#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <array>

namespace engine {
class MeshRenderer;
}
class DiegeticMenuElement;

/// The locked box that holds the run's prize, and opens when the debt on its monitor is paid.
class RewardBoxScript : public Component {
public:
    enum class RewardKind { DemoPrize, DrawerKey0, DrawerKey1, DrawerKey2, DrawerKey3, DoorKey, Count, Undefined };

    /// Fills the box and sets it as the run record has it. This edition gives nothing but the demo prize.
    static void Initialize(RewardKind kind = RewardKind::DemoPrize);

    static bool IsOpened() { return instance && instance->_opened; }
    static bool IsOpening() { return instance && instance->_isOpening; }
    static bool HasPrize() { return instance && instance->prizeOfGame && instance->prizeOfGame->IsActiveSelf(); }
    static RewardKind GetRewardKind() { return instance ? instance->rewardKind : RewardKind::Undefined; }
    static bool IsDrawerKey(RewardKind kind) {
        return kind >= RewardKind::DrawerKey0 && kind <= RewardKind::DrawerKey3;
    }
    /// The prize has been taken out and not yet used.
    static bool PlayerHoldsPrize();

    static void Open();
    /// Takes the prize of an open box, and with that ends the run.
    static void Pick();
    static void RefreshText_ToDeadlineDebtToReach();
    static void SetModelAsOpened();
    static void DilogueDeathCallback();
    /// Makes the door key look plain, evil or good.
    static void SkeletonKeyMaterialUpdate();

    static inline Ref<RewardBoxScript> instance;

    /// The lid.
    Ref<Transform> doorTr;
    /// The demo prize, the drawer key and the door key.
    std::array<Ref<GameObject>, 3> prizes;
    Ref<DiegeticMenuElement> myMenuElement;
    Ref<Text> monitorText;
    MaterialPtr prizeFlashMaterial;
    Ref<MeshRenderer> doorKeyMeshRenderer;
    MaterialPtr doorKeyMaterial_Default, doorKeyMaterial_Evil, doorKeyMaterial_Good;
    Ref<GameObject> doorKeyHolyEffect;
    Ref<GameObject> confetti;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ChoosePrize();
    void PlaySound(std::string_view name, float volume = 1) const;
    Routine OpeningRoutine();
    Routine DropLid();

    RewardKind rewardKind = RewardKind::Undefined;
    Ref<GameObject> prizeOfGame;
    Ref<MeshRenderer> prizeMeshRenderer;
    MaterialPtr prizeDefaultMaterial, doorKeyLook;
    bool _opened = false, _isOpening = false;
};
