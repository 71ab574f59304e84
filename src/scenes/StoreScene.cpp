// Where charms are bought, kept and fired: the store, the shelf and the red button.

#include "charms/ItemOrganizerScript.h"
#include "charms/RedButtonScript.h"
#include "charms/StoreCapsuleScript.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "framework/BounceScript.h"
#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

constexpr float kBounceDecay = 0.35f;

/// By capsule.
constexpr GuideType kPrompts[] = {GuideType::store_box0, GuideType::store_box1, GuideType::store_box2,
                                  GuideType::store_speedyBox0, GuideType::store_refresh};

// The text is three quarters of the height noted on the model's node, so resizing a readout is
// done in the model. Without wrapping, a long number stays on one line.
Text* Readout(GameObject* anchor) {
    Text* label = WorldLabel(anchor, NodeNumber(anchor, "height") * 0.75f, kOrange);
    label->wrap = false;
    return label;
}

// The id doubles as an index into kPrompts, so every id passed here, the restock button's
// included, needs an entry there. The collider is found from the holder's name: "Capsule_0" needs
// a "Collider_Capsule_0" below it.
void AddCapsule(int id, GameObject* holder, GameObject* model, GameObject* price) {
    auto* capsule = holder->Add<StoreCapsuleScript>();
    capsule->id = id;
    capsule->isRefreshButton = id == StoreCapsuleScript::REFRESH_STORE_ID;
    capsule->costText = Readout(price);
    AddBounce(model, kBounceDecay);
    Menus::Element(Menus::Room(), model, holder->Find("Collider_" + holder->name), kPrompts[id],
                   [id] { GameplayMaster::FCall_BuyTry(id); });
}

// The pattern takes int& because the counter is passed to it as a variable, and it is checked when
// compiling. "Drawer{}Charm" gives Drawer0Charm, Drawer1Charm and so on, and the position in the
// result equals the number in the name.
std::vector<Ref<Transform>> Anchors(std::string_view fixture, fmt::format_string<int&> name, int count) {
    std::vector<Ref<Transform>> anchors;
    anchors.reserve(count);
    for (int i = 0; i < count; ++i)
        anchors.push_back(Fixture(fixture)->Find(fmt::format(name, i))->transform);
    return anchors;
}

} // namespace

void BuildStore() {
    const GameObject& store = *Fixture("Store");
    for (int id = 0; id < StoreCapsuleScript::BUYABLE_BOXES_COUNT; ++id) {
        // For id 2 this finds Capsule_2, CapsuleModel_2 and Price_2.
        const auto node = [&](std::string_view name) { return store.Find(fmt::format("{}_{}", name, id)); };
        AddCapsule(id, node("Capsule"), node("CapsuleModel"), node("Price"));
    }
    // Restocking is sold like a box: it has a price and goes through the same FCall_BuyTry, told
    // apart by its id.
    AddCapsule(StoreCapsuleScript::REFRESH_STORE_ID, store.Find("Restock"), store.Find("RestockButton"),
               store.Find("RestockPrice"));
}

void BuildCharmShelf() {
    GameObject* shelf = Fixture("CharmShelf");
    auto* organizer = shelf->Add<ItemOrganizerScript>();
    // The counts come from the organizer's own limits, so raising one of them calls for more
    // anchors in the model.
    organizer->organizerTransforms = Anchors("CharmShelf", "CharmAnchor_{}", ItemOrganizerScript::MAX_CHARMS_EQUIPPED);
    organizer->dollTransforms = Anchors("CharmShelf", "DollAnchor_{}", ItemOrganizerScript::MAX_SKELETONS_EQUIPPED);
    organizer->drawerTransforms = Anchors("Desk", "Drawer{}Charm", ItemOrganizerScript::MAX_DRAWERS);
    organizer->storeTransforms = Anchors("Store", "StoreAnchor_{}", ItemOrganizerScript::MAX_STORE_SLOTS);
    organizer->alarmText = Readout(shelf->Find("CharmCountText"));
}

void BuildRedButton() {
    GameObject* holder = RoomNode("RedButtonElement");
    auto* button = holder->Add<RedButtonScript>();
    button->buttonRenderer = holder->Find("RedButton")->Get<MeshRenderer>();
    button->buttonBaseRenderer = holder->Find("RedButtonBase")->Get<MeshRenderer>();
    button->buttonMaterial_Off = button->buttonRenderer->SharedMaterial();
    // Cloned before the glow is set, because the Off material is the one the renderer already
    // shares and has to stay dark.
    button->buttonMaterial_On = button->buttonMaterial_Off->Clone();
    button->buttonMaterial_On->SetColor("_Emission", {0.85f, 0.16f, 0.08f});
    // The bounce goes on the button alone, so the base stays still when it twitches.
    button->twitchBounceScript = AddBounce(button->buttonRenderer->gameObject, kBounceDecay);
}
