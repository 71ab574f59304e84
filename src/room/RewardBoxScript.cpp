/*
 * Runs the reward box from locked to emptied. Initialize picks the prize object and restores the
 * box from GameplayData. Open records and saves the opening, then starts the routine that drops
 * the lid. Pick hides the prize, records the pickup and starts a dialogue whose closing leads to
 * the death sequence. Whether the prize is still inside is read from its object's active flag, so
 * hiding that object is what marks the box as empty.
 */
#include "room/RewardBoxScript.h"

#include "engine/render/MeshRenderer.h"
#include "engine/text/Text.h"
#include "framework/ClassExtensions.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/Strings.h"

namespace {

/// The lid's local angles, shut and fallen open.
constexpr Vec3 doorClosedEulers{0, 0, 0}, doorOpenedEulers{0, -180, 0};

bool BoxExists() {
    if (!RewardBoxScript::instance)
        Log::Error("RewardBoxScript instance is null");
    return RewardBoxScript::instance != nullptr;
}

// Runs when the pickup dialogue advances, and does nothing unless the index is 2.
void HurryLastWords() {
    if (DialogueScript::GetDialogueIndex() != 2)
        return;
    DialogueScript::SetAutoProgress(3);
    Sound::Play("SoundTensionViolinLong");
}

} // namespace

void RewardBoxScript::Initialize(RewardKind kind) {
    RewardBoxScript& box = *instance;
    box.rewardKind = kind;
    // This must come first, because it hides all the prizes and sets prizeOfGame, which the next
    // line shows again if the prize is still there.
    box.ChoosePrize();
    box.prizeOfGame->SetActive(GameplayData::RewardBoxHasPrize());
    box._opened = GameplayData::RewardBoxIsOpened();
    // A box that was opened earlier gets its lid set directly, without confetti, sound or another
    // save. The flag is set before the monitor is written, since the strike-through depends on it.
    if (box._opened)
        SetModelAsOpened();
    RefreshText_ToDeadlineDebtToReach();
}

bool RewardBoxScript::PlayerHoldsPrize() {
    return IsOpened() && !HasPrize() && !GameplayData::PrizeWasUsedGet();
}

void RewardBoxScript::Open() {
    // The instance is checked before the exchange reaches into it. The exchange lets one call
    // through, so repeated calls neither save again nor start a second routine.
    if (!BoxExists() || std::exchange(instance->_opened, true))
        return;
    GameplayData::RewardBoxSetOpened();
    // The opening is recorded before the save starts, so that the save can include it.
    StartTask(Data::SaveGame(Data::GameSavingReason::rewardBox_Opened));
    instance->StartRoutine(instance->OpeningRoutine());
}

void RewardBoxScript::Pick() {
    // The first pick hides the prize, so a second one stops here.
    if (!BoxExists() || !IsOpened() || !HasPrize())
        return;
    instance->prizeOfGame->SetActive(false);
    Sound::Play("SoundRewardBoxPickup");
    GameplayData::RewardBoxPickupPrize();
    Data::game()->demoVoucherUnlocked = true;

    DialogueScript::SetDialogue(false, "DIALOGUE_REWARD_BOX_PICKUP_DEMO_0", "DIALOGUE_REWARD_BOX_PICKUP_DEMO_1",
                                "DIALOGUE_REWARD_BOX_PICKUP_DEMO_2");
    DialogueScript::instance->onDialogueNext.Add(HurryLastWords);
    DialogueScript::instance->onDialogueClose.Add(DilogueDeathCallback);
    RefreshText_ToDeadlineDebtToReach();
}

void RewardBoxScript::RefreshText_ToDeadlineDebtToReach() {
    if (!instance)
        return;
    Text& monitor = *instance->monitorText;
    if (!GameplayData::RewardTimeToShowAmmount()) {
        monitor.text = "???";
        return;
    }
    // Written even when struck through, or a run loaded with its box open would have nothing to strike.
    monitor.text = fmt::format("> {}{}", ToStringSmart(GameplayData::GetRewardDeadlineDebt()),
                               Strings::TEXT_SPRITE_COIN_SYMBOL_ORANGE_64);
    monitor.strikethrough = IsOpened() || !HasPrize();
    // Texts written during the intro phase, such as those of a box being set up, make no sound.
    if (GameplayMaster::GetGamePhase() != GamePhase::intro)
        Sound::Play3D("SoundRewardBoxTextUpdate", instance->transform->Position(), 30);
}

void RewardBoxScript::SetModelAsOpened() {
    instance->doorTr->SetLocalEuler(doorOpenedEulers);
}

void RewardBoxScript::DilogueDeathCallback() {
    GameplayMaster::DieTry(GameplayMaster::DeathStep::lookAtTrapdoor, false);
}

void RewardBoxScript::SkeletonKeyMaterialUpdate() {
    RewardBoxScript& box = *instance;
    const MaterialPtr& look = !GameplayData::CanGetSkeletonKey()    ? box.doorKeyMaterial_Default
                              : GameplayData::NineNineNine_IsTime() ? box.doorKeyMaterial_Good
                                                                    : box.doorKeyMaterial_Evil;
    // The last look is remembered, so the renderer and the effect are touched only when it
    // changes. It starts out null, which lets the first call through.
    if (std::exchange(box.doorKeyLook, look) == look)
        return;
    box.doorKeyMeshRenderer->SetSharedMaterial(look);
    box.doorKeyHolyEffect->SetActive(look == box.doorKeyMaterial_Good);
}

void RewardBoxScript::Awake() {
    instance = this;
    myMenuElement = gameObject->GetInChildren<DiegeticMenuElement>();
}

void RewardBoxScript::Start() {
    doorKeyHolyEffect->SetActive(false);
}

void RewardBoxScript::Update() {
    if (!PlatformMaster::initialized)
        return;
    const bool holdsDoorKey = rewardKind == RewardKind::DoorKey;
    // The look is brought up to date before the flashing below, which uses it as the plain
    // material of the door key.
    if (holdsDoorKey)
        SkeletonKeyMaterialUpdate();
    if (_opened && HasPrize()) {
        // A sine is above 0.5 for a third of its cycle, so the prize shows its plain material
        // twice as long as the flash.
        const bool flashing = Util::AngleSin(Tick::PassedTime() * 1440) > 0.5f;
        const MaterialPtr& plain = holdsDoorKey ? doorKeyLook : prizeDefaultMaterial;
        prizeMeshRenderer->SetSharedMaterial(flashing ? prizeFlashMaterial : plain);
    }
}

void RewardBoxScript::ChoosePrize() {
    for (GameObject* prize : prizes)
        prize->SetActive(false);
    if (rewardKind > RewardKind::DoorKey)
        Log::Error("RewardBoxScript: Undefined reward kind");
    else
        prizeOfGame = prizes[rewardKind == RewardKind::DemoPrize ? 0 : IsDrawerKey(rewardKind) ? 1 : 2];
    prizeMeshRenderer = prizeOfGame->GetInChildren<MeshRenderer>();
    // Kept so that Update can put it back between flashes.
    prizeDefaultMaterial = prizeMeshRenderer->SharedMaterial();
}

void RewardBoxScript::PlaySound(std::string_view name, float volume) const {
    Sound::Play3D(name, transform->Position(), 20, volume);
}

// IsOpening stays true until the lid has come to rest, while IsOpened is already true before the
// routine starts.
Routine RewardBoxScript::OpeningRoutine() {
    _isOpening = true;
    confetti->SetActive(true);
    PlaySound("SoundRewardBoxConfetti");
    co_await Seconds(1);
    PlaySound("SoundRewardBoxTrigger");
    co_await Seconds(0.5f);
    co_await DropLid();
    _isOpening = false;
}

// Simulates the lid as a falling weight, in degrees and degrees per second. From 0 it takes about
// a second to reach -180, then rebounds at 180 and at 90, and comes to rest on the third hit. The
// hits grow quieter, with volumes of 0.8, 0.6 and 0.4.
Routine RewardBoxScript::DropLid() {
    constexpr float kGravity = 360, kTopSpeed = 360;
    float angle = doorClosedEulers.y, speed = 0, bounces = 0;
    while (true) {
        speed = std::clamp(speed - kGravity * Tick::Time(), -kTopSpeed, kTopSpeed);
        angle += speed * Tick::Time();
        // The angle is put back exactly on the stop and the speed turned upwards, so one impact is
        // not counted twice.
        if (angle < doorOpenedEulers.y && speed < 0) {
            ++bounces;
            angle = doorOpenedEulers.y;
            speed = kTopSpeed / (2 * bounces);
            PlaySound("SoundRewardBoxDoorHit", 1 - 0.2f * bounces);
        }
        doorTr->SetLocalEuler({0, angle, 0});
        // Checked after the angle has been applied, so the lid ends exactly at its open position.
        if (bounces >= 3)
            co_return;
        co_await NextFrame();
    }
}
