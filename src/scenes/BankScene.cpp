// Where the debt is settled: the ATM, the ticket machine and the reward box.

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "framework/CameraUi.h"
#include "room/ATMScript.h"
#include "room/AlarmRewardBox.h"
#include "room/RewardBoxScript.h"
#include "room/RewardUIScript.h"
#include "room/TicketMachineScript.h"
#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

// The tray's model needs a resting place for every coin, `TrayRest0` to `TrayRest19`; a higher
// number here calls for more of them.
constexpr int kTrayCoins = 20;
constexpr int kAlarmPulses = 4;

void BuildAtmScreen(ATMScript& atm, GameObject* anchor) {
    // The amounts stand in rows of 44 about the middle one at -24: the debt at 20, the deposit at
    // -24 and the interest at -68.
    constexpr float kSize = 22, kRowPitch = 44, kMiddleRow = -24;
    GameObject* screen = WorldCanvas(anchor, 250)->gameObject;
    const auto label = [screen](const char* name, Box box, TextAlignment alignment) {
        return Title(screen, name, box, kSize, ATMScript::C_ORANGE, alignment);
    };
    const auto amount = [&](const char* name, float row) {
        return label(name, At(46, kMiddleRow + row * kRowPitch, 146, 34), TextAlignment::Right);
    };

    atm.textRoundsLeft = label("RoundsLeft", At(0, 70, 236, 34), TextAlignment::Center);
    Solid(screen, "Rule", At(0, 48, 236, 2), ATMScript::C_ORANGE.WithAlpha(0.5f));
    // The three labels are one text, with an empty line between rows.
    Text* labels = label("Labels", At(-73, kMiddleRow, 90, 0), TextAlignment::Left);
    // Each row is a line of text and an empty line, so a line gets 44 / 2 = 22. Divided by a line
    // spacing of 1.25 that makes a font size of 17.6, which keeps the labels level with the
    // amounts.
    labels->fontSize = kRowPitch / 2 / 1.25f;
    atm.textLabelsReachDepositInterest = labels;
    atm.textReachCoins = amount("Debt", 1);
    atm.textDeposited = amount("Deposited", 0);
    atm.textInterest = amount("Interest", -1);
}

void FillTray(GameObject* tray) {
    // The model's own coin is only the pattern: it is hidden, and each falling coin carries a
    // clone of it.
    GameObject* coin = tray->Find("TrayCoin");
    coin->SetActive(false);
    for (int index = 0; index < kTrayCoins; ++index) {
        auto* visualizer = GameObject::Create("FallingCoin", tray)->Add<CoinVisualizerScript>();
        visualizer->meshHolderTr = coin->Clone(visualizer->gameObject)->transform;
        // All coins share the first two stops and part at the last: coin 7 goes by `TrayChute` and
        // `TrayLip` to `TrayRest7`. Points and angles are pushed together, so one index serves
        // both lists.
        for (const std::string& stop :
             {std::string("TrayChute"), std::string("TrayLip"), fmt::format("TrayRest{}", index)}) {
            const Transform* pose = tray->Find(stop)->transform;
            visualizer->localPoints.push_back(pose->LocalPosition());
            visualizer->localEulers.push_back(pose->LocalEuler());
        }
    }
}

// Parts are found by name in the fixture, here and in the other builders, and most are used at
// once, so renaming a node in the model means changing the name here too.
void BuildAtm() {
    GameObject* machine = Fixture("ATM")->Find("ATM");
    auto* atm = machine->Add<ATMScript>();
    atm->insertCoinHolderTr = machine->Find("InsertedCoin")->transform;
    atm->crownPicture = machine->Find("Crown");
    atm->skullPicture = machine->Find("Skull");
    BuildAtmScreen(*atm, machine->Find("ATMScreen"));
    FillTray(machine->Find("Tray"));

    Menus::Element(Menus::Room(), machine->Find("Deposit"), machine->Find("Collider_Deposit"),
                   GuideType::atm_insertCoin, GameplayMaster::FCall_DepositTry)
        ->showAD = true;
    Menus::Element(Menus::Room(), machine->Find("Tray"), machine->Find("Collider_Tray"), GuideType::atm_GetRevenue,
                   GameplayMaster::FCall_InterestsGetTry);
}

void BuildTicketMachine() {
    GameObject* machine = Fixture("TicketMachine")->Find("TicketMachine");
    auto* animator = machine->Add<Animator>();
    animator->AddModelStates("room/TicketMachine");
    animator->SetDefaultState(TicketMachineScript::ANIM_IDLE);

    Text* title = WorldTitle(machine->Find("TicketTitle"), 0.24f, kYellow);
    machine->Add<TicketMachineScript>()->titleText = title;
}

void BuildAlarm(GameObject* beacon) {
    auto* alarm = beacon->Add<AlarmRewardBox>();
    alarm->light = beacon->Find("Light_Alarm");
    Animator* animator = alarm->myAnimator = beacon->Add<Animator>();
    animator->AddModelStates("room/RewardBox");
    animator->SetDefaultState("idle");
    // The trigger names are the state names, and either can be set from whatever state is playing.
    for (const char* state : {"alarm", "idle"})
        animator->AddTriggerTransition(Animator::kAnyState, state, state);
    for (int pulse = 0; pulse < kAlarmPulses; ++pulse) {
        // Times are fractions of the clip. With 4 pulses the first flash runs from 0.0125 to
        // 0.1375 and the last from 0.7625 to 0.8875, so the light is off again before the clip
        // ends.
        animator->AddEvent("alarm", (static_cast<float>(pulse) + 0.05f) / kAlarmPulses, AlarmRewardBox::LightFlashOn);
        animator->AddEvent("alarm", (static_cast<float>(pulse) + 0.55f) / kAlarmPulses, AlarmRewardBox::LightFlashOff);
    }
}

MaterialPtr Glowing(const MaterialPtr& material, Color tint, Color glow) {
    // Works on a clone, because the material passed in may be shared and must keep its own
    // colours.
    MaterialPtr copy = material->Clone();
    copy->SetColor(tint);
    copy->SetColor("_Emission", glow);
    return copy;
}

void DressDoorKey(RewardBoxScript& box, GameObject* key) {
    box.doorKeyMeshRenderer = key->Get<MeshRenderer>();
    // The key's first material is kept as the default, and both variants below are cloned from it.
    const MaterialPtr plain = box.doorKeyMaterial_Default = box.doorKeyMeshRenderer->SharedMaterial();
    box.doorKeyMaterial_Evil = Glowing(plain, {0.6f, 0.15f, 0.12f}, {0.3f, 0, 0});
    box.doorKeyMaterial_Good = Glowing(plain, Color::white, {0.4f, 0.38f, 0.25f});
    box.doorKeyHolyEffect = GameObject::Create("Halo", key);
    box.doorKeyHolyEffect->Add<ParticleSystem>(ParticleSettings{.sprite = "ParticleStar",
                                                                .additive = true,
                                                                .loop = true,
                                                                .rate = 8,
                                                                .area = Vec3(0.8f),
                                                                .speed = {0.1f, 0.3f},
                                                                .size = {0.1f, 0.2f},
                                                                .colors = {kYellow, kWhite}});
}

GameObject* BuildConfetti(GameObject* place) {
    // Switched off before the particle system is added, so the burst does not go off while the
    // scene is being built. It waits until something activates the place.
    place->SetActive(false);
    place->Add<ParticleSystem>(ParticleSettings{.sprite = "ParticleConfetti",
                                                .burst = 90,
                                                .direction = {0, 1, -0.6f},
                                                .spread = 50,
                                                .speed = {2, 6},
                                                .gravity = {0, -4, 0},
                                                .drag = 1.5f,
                                                .lifetime = {1.6f, 2.6f},
                                                .size = {0.08f, 0.14f},
                                                .spin = {-300, 300},
                                                .tumble = true,
                                                .colors = {kOrange, kYellow, kVerdigris, kWhite}});
    return place;
}

// Fills the reminder with clones of the two key prizes, so `box.prizes` must be set first.
void BuildKeyReminder(Camera* camera, const RewardBoxScript& box) {
    GameObject* canvas = CameraCanvas(camera, "KeyReminder")->gameObject;
    auto* reminder = canvas->Add<RewardUIScript>();
    reminder->holder = Holder(canvas, "Holder", At(30, 0, 80, 80).From(kLeft))->gameObject;
    const auto icon = [holder = reminder->holder](const GameObject* key) {
        GameObject* copy = key->Clone(holder);
        // The clone takes the holder's layer, children included, so that it is drawn with the rest
        // of the canvas and not with the room.
        copy->SetLayerRecursively(holder->layer);
        copy->transform->SetLocalPosition({40, 0, 0});
        copy->transform->SetLocalEuler(Vec3(0));
        copy->transform->SetLocalScale(Vec3(70));
        return copy;
    };
    reminder->drawerKeyHolder = icon(box.prizes[1]);
    reminder->doorKeyHolder = icon(box.prizes[2]);
}

void BuildRewardBox(Camera* interfaceCamera) {
    GameObject* safe = Fixture("RewardBox")->Find("RewardBox");
    auto* box = safe->Add<RewardBoxScript>();
    box->doorTr = safe->Find("Lid")->transform;
    // The order is a contract: `BuildKeyReminder` takes 1 for the drawer key and 2 for the door
    // key, and 2 is also what `DressDoorKey` gets.
    box->prizes = {safe->Find("DemoPrize"), safe->Find("DrawerKeyPrize"), safe->Find("DoorKeyPrize")};
    box->prizeFlashMaterial = Material::Create("Flat", Color::Hex(0xFFF4C8));
    box->confetti = BuildConfetti(safe->Find("Confetti"));
    box->monitorText = WorldTitle(safe->Find("RewardText"), 0.28f, ATMScript::C_ORANGE);
    // Comes before `DressDoorKey`, which adds a halo under the door key; a key cloned after that
    // could bring the halo into the reminder.
    BuildKeyReminder(interfaceCamera, *box);
    DressDoorKey(*box, box->prizes[2]);
    BuildAlarm(safe->Find("Alarm"));
    Menus::Element(Menus::Room(), safe, safe->Find("Collider_RewardBox"), GuideType::rewardBox,
                   GameplayMaster::FCall_RewardBoxPickTry);
}

} // namespace

// `stage.cameras.ui` must exist by now, as the key reminder is drawn on a canvas of that camera.
void BuildBank(Stage& stage) {
    BuildAtm();
    BuildTicketMachine();
    BuildRewardBox(stage.cameras.ui->myCamera);
}
