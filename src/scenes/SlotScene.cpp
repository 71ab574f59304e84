/*
 * Turns the slot machine's model into a working cabinet by hanging scripts on its named nodes and
 * filling in the pointers they need. BuildSlotMachine registers the symbol and effect templates,
 * adds the SlotMachineScript to the cabinet and then has one helper per part dress the lamps,
 * window, controls, coin plate and floppy. FitWindow gets its picture from SlotScene::BuildWindow,
 * which sets the machine's reels and screen on the way. The controls hold callbacks that reach the
 * game's scripts when they are used, not during assembly.
 */
#include "scenes/SlotScene.h"

#include "charms/RedButtonScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "framework/BounceScript.h"
#include "room/ButtonVisualizerScript.h"
#include "room/CoinVisualizerScript.h"
#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"
#include "scenes/Widgets.h"
#include "slot/FloppySlotScript.h"
#include "slot/ScreenColliderController.h"
#include "slot/SlotEffects.h"
#include "slot/SlotMachineScript.h"
#include "slot/SlotScreen.h"
#include "slot/SlotTopScreen.h"

namespace {

// BuildCoinPlate looks up PlateCoin_0 to PlateCoin_23, so this number and the model's nodes have
// to change together.
constexpr int kPlateCoins = 24;

SlotTopScreen* BuildTopScreen(GameObject* cabinet) {
    // Static because the label keeps its address: a plain local would be gone once the function
    // returns.
    static constexpr FontMaterial kLamps{.outline = Color::Hex(0x7A2400), .outlineWidth = 0.035f};
    GameObject* anchor = cabinet->Find("TopText");
    Text* label = Widgets::Label(Widgets::WorldCanvas(anchor)->gameObject, "Lamps",
                                 Widgets::At(0, 0, NodeNumber(anchor, "width"), 0), 0.37f);
    label->font = Font::Pixel();
    label->material = &kLamps;
    label->wrap = false;

    auto* topScreen = anchor->Add<SlotTopScreen>();
    topScreen->ledTextTop = label;
    return topScreen;
}

void FitWindow(SlotMachineScript* machine) {
    GameObject* window = machine->gameObject->Find("ReelScreen");
    // Has to come before the glass is wired up, because BuildWindow sets machine->screen and the
    // last line here dereferences it.
    window->Get<MeshRenderer>()->OwnMaterial()->SetMainTexture(SlotScene::BuildWindow(machine));

    GameObject* glass = window->Find("Collider_Screen");
    glass->Add<BoxCollider>();
    glass->Add<ScreenColliderController>();
    machine->screen->screenCollider = glass;
}

/// A control of the seat's menu whose `part` moves when it is used. It makes its own sound.
DiegeticMenuElement* Control(GameObject* part, GameObject* collider, GuideType prompt, std::function<void()> onSelect,
                             Vec3 travel, Vec3 turn = {}) {
    DiegeticMenuElement* element = Menus::Element(Menus::Slot(), part, collider, prompt, std::move(onSelect));
    element->soundOnHover = "SoundMachineHover";
    element->soundOnSelect.clear();

    auto* look = collider->Add<ButtonVisualizerScript>();
    look->myButtonTransform = part->transform;
    look->targetLocalPosOffset = travel;
    look->targetLocalEuler = turn;
    return element;
}

void BuildControls(SlotMachineScript* machine, const GameObject* model) {
    // Sitting down belongs to the room's menu. The controls further down belong to the seat's own
    // menu, whose back action stops the play.
    DiegeticMenuElement* play = Menus::Element(Menus::Room(), model->Find("Body"), model->Find("Collider_SlotMachine"),
                                               GuideType::slot_Play, GameplayMaster::FCall_SlotMachineTurnOnTry);
    Menus::WidenAim(play, model->Find("Collider_SlotMachineFoot"));

    // The lever turns 65 degrees about x and does not travel, whereas the two buttons below slide
    // along z and do not turn.
    machine->leverMenuElement = Control(model->Find("Lever"), model->Find("Collider_Lever"), GuideType::slot_Spin,
                                        [] { GameplayMaster::FCall_SlotSpinTry(false); }, {}, {-65, 0, 0});
    // Looked up on the element's own object, so this relies on Menus::Element putting the element
    // on the collider, where Control added the visualizer.
    machine->leverButtonVisualizer = machine->leverMenuElement->gameObject->Get<ButtonVisualizerScript>();
    // The instance is read at the press. Reading it here would find it unset, since no script is
    // awake yet.
    Control(model->Find("RedButton"), model->Find("Collider_RedButton"), GuideType::slot_RedButton,
            [] { RedButtonScript::instance->Press(); }, {0, 0, 0.09f});
    Control(model->Find("AutoSpinButton"), model->Find("Collider_AutoSpin"), GuideType::slot_AutoSpin,
            [] { SlotMachineScript::instance->AutoSpinToggle(); }, {0, 0, 0.06f});

    machine->myMenuController = Menus::Slot();
    machine->myMenuController->onBack.Add(GameplayMaster::FCall_StopPlaying);
}

/// Each coin leaves the chute on edge, arcs over and drops flat on its place.
void BuildCoinPlate(GameObject* plate) {
    const Vec3 chute = plate->Find("PlateChute")->transform->LocalPosition();
    for (int i = 0; i < kPlateCoins; ++i) {
        const Transform* rest = plate->Find(fmt::format("PlateCoin_{}", i))->transform;
        auto* coin = GameObject::Create("FallingCoin", plate)->Add<CoinVisualizerScript>();
        coin->meshHolderTr = LoadModel("props/Coin", coin->gameObject)->transform;
        // The middle point lies 60% of the way along and 0.25 above the straight line. Between a
        // chute at height 0.5 and a place at height 0, the coin passes it at 0.2 + 0.25 = 0.45.
        coin->localPoints = {chute, Lerp(chute, rest->LocalPosition(), 0.6f) + kUp * 0.25f, rest->LocalPosition()};
        coin->localEulers = {{-90, 0, 0}, {0, 0, 0}, rest->LocalEuler()};
        coin->animationSpeed = 5;
    }
}

/// A copy of a painted material, tinted, whose emission keeps the picture readable.
MaterialPtr Glowing(const MaterialPtr& painted, Color tint) {
    // Cloned before tinting because the painted material is shared: BuildFloppy keeps it as
    // material_666 and derives three tints from it.
    MaterialPtr material = painted->Clone();
    material->SetColor(tint);
    material->SetTexture("_EmissionMap", painted->MainTexture());
    return material;
}

void BuildFloppy(GameObject* node) {
    auto* floppy = node->Add<FloppySlotScript>();
    floppy->holder = node->Find("FloppyHolder");
    floppy->meshRenderer = node->Find("FloppyModel")->Get<MeshRenderer>();
    floppy->material_666 = floppy->meshRenderer->SharedMaterial();
    // The three tints get darker and redder in turn: green goes 0.8, 0.45, 0.12 while red falls
    // from 1 to 0.55.
    floppy->material_666_Ignored1 = Glowing(floppy->material_666, {1, 0.8f, 0.6f});
    floppy->material_666_Ignored2 = Glowing(floppy->material_666, {0.9f, 0.45f, 0.3f});
    floppy->material_666_Ignored3 = Glowing(floppy->material_666, {0.55f, 0.12f, 0.12f});

    floppy->effectsHolder999 = node->Find("Floppy999");
    floppy->material_999 = floppy->effectsHolder999->Get<MeshRenderer>()->SharedMaterial();
    // The particles go on the object that also shows the 999 material, so deactivating that holder
    // takes both away together.
    floppy->effectsHolder999->Add<ParticleSystem>(
        ParticleSettings{.sprite = "ParticleSpark",
                         .additive = true,
                         .loop = true,
                         .rate = 9,
                         .area = {0.6f, 0.6f, 0},
                         .direction = -kForward,
                         .spread = 30,
                         .speed = {0.15f, 0.3f},
                         .size = {0.1f, 0.2f},
                         .colors = {Color::Hex(0xFFF2B0), Color::Hex(0x9CD4FF)},
                         .fadeIn = 0.3f});
}

} // namespace

void BuildSlotMachine(Stage& stage) {
    // Appended, so templates registered by earlier steps stay in the list. Both vectors are
    // temporaries, so their elements can be moved out.
    std::ranges::move(SlotScene::SymbolTemplates(), std::back_inserter(stage.assets->prefabs));
    std::ranges::move(SlotScene::EffectTemplates(), std::back_inserter(stage.assets->prefabs));

    const GameObject* model = Fixture("SlotMachine");
    GameObject* cabinet = model->Find("Machine");
    auto* machine = cabinet->Add<SlotMachineScript>();
    machine->bounceScript = AddBounce(cabinet, 0.04f);
    machine->topScreen = BuildTopScreen(cabinet);
    machine->effects = SlotScene::BuildCabinetEffects(cabinet);
    FitWindow(machine);
    BuildControls(machine, model);
    BuildCoinPlate(cabinet->Find("Plate"));
    BuildFloppy(cabinet->Find("Floppy"));
}
