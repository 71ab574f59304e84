// The cell itself, and the fittings that need little wiring.

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "framework/BounceScript.h"
#include "room/DoorScript.h"
#include "room/FanScript.h"
#include "room/LightFlickerScript.h"
#include "room/TrapdoorScript.h"
#include "room/TrashBinScript.h"
#include "room/WCScript.h"
#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"

namespace {

// Each trigger bears the name of its state, so firing ANIM_SHAKE plays the shake from any state.
// The shake then falls back to idle by its exit transition; ANIM_OPEN gets no such way back here.
void BuildTrapdoor() {
    GameObject* trapdoor = Fixture("Trapdoor");
    auto* animator = trapdoor->Add<Animator>();
    animator->AddModelStates("room/Trapdoor");
    animator->SetDefaultState("idle");
    for (const std::string_view state : {TrapdoorScript::ANIM_SHAKE, TrapdoorScript::ANIM_OPEN})
        animator->AddTriggerTransition(Animator::kAnyState, state, std::string(state));
    animator->AddExitTransition(TrapdoorScript::ANIM_SHAKE, "idle");
    trapdoor->Add<TrapdoorScript>();
}

void BuildDoor() {
    // Fetched before the rename below; afterwards a search for Door in this fixture would no
    // longer find the leaf.
    GameObject* leaf = Fixture("Door")->Find("Door");
    leaf->name = "Porta"; // The game master looks for it under this name.
    leaf->Add<DoorScript>()->passage = Fixture("Passage");
    Menus::Element(Menus::Room(), leaf, leaf->Find("Collider_Door"), GuideType::door_Lock,
                   GameplayMaster::FCall_DoorOpenTry);
}

void BuildLamp() {
    GameObject* lamp = Fixture("Lamp");
    auto* flicker = lamp->Find("Light_Lamp")->Add<LightFlickerScript>();
    flicker->lampMeshRenderer = lamp->Find("Bulb")->Get<MeshRenderer>();
    flicker->lampMaterial_On = flicker->lampMeshRenderer->SharedMaterial();
    // The unlit material is a clone, so darkening it leaves the shared one, which serves as the
    // lit look, as it was.
    flicker->lampMaterial_Off = flicker->lampMaterial_On->Clone();
    flicker->lampMaterial_Off->SetColor({0.3f, 0.26f, 0.22f});
}

// The animator goes on the root of the fixture, the script on the Fan object within it.
void BuildFan() {
    GameObject* fan = Fixture("Fan");
    auto* animator = fan->Add<Animator>();
    animator->AddModelStates("room/Fan");
    animator->SetLooping("spin");
    fan->Find("Fan")->Add<FanScript>();
}

// The model and the bowl within it share the name WC. The stream is looked up from the model, so
// it need not lie under the bowl.
void BuildToilet() {
    GameObject* model = Fixture("WC");
    GameObject* bowl = model->Find("WC");
    bowl->Add<WCScript>()->actualPiss = model->Find("Stream");
    Menus::Element(Menus::Room(), bowl, bowl->Find("Collider_WC"), GuideType::wcInspect,
                   GameplayMaster::FCall_WcMenuOpen);
}

// The bounce is put on the BinMesh child, so the bin object that carries the script is not itself
// bounced.
void BuildBin() {
    GameObject* bin = Fixture("Bin")->Find("Bin");
    BounceScript* bounce = AddBounce(bin->Find("BinMesh"), 0.01f);
    bounce->applicationMultiplier = Vec3(6);
    bounce->resetOnEnable = false;
    bin->Add<TrashBinScript>();
}

} // namespace

void BuildRoom() {
    // Wall by wall rather than as one, so that what is behind the player is not drawn.
    for (const char* side : {"WallNorth", "WallEast", "WallSouth", "WallWest", "Floor", "Roof"})
        MergeStatic(Fixture("Shell")->Find(side));
    BuildTrapdoor();
    BuildDoor();
    BuildLamp();
    BuildFan();
    BuildToilet();
    BuildBin();
}
