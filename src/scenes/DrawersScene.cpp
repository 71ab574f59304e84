/*
 * Wires up the desk's drawers: for each one it finds the nodes in the model by name, stores them
 * in DrawersScript at the drawer's index, and makes the drawer a menu element of the room that
 * asks GameplayMaster to open it.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "room/DrawersScript.h"
#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"

namespace {

GameObject* BuildFlies(GameObject* place) {
    place->Add<ParticleSystem>(ParticleSettings{.sprite = "",
                                                .loop = true,
                                                .rate = 14,
                                                .area = {0.8f, 0.4f, 0.5f},
                                                .speed = {0.6f, 1.4f},
                                                .lifetime = {0.3f, 0.6f},
                                                .size = {0.03f, 0.045f},
                                                .spin = {600, 900},
                                                .colors = {Color::Hex(0x101410)}});
    return place;
}

void BuildDrawer(DrawersScript& drawers, GameObject* desk, int index) {
    // The other node names are built on this one: index 2 gives "Drawer2", "Drawer2Key",
    // "Drawer2Flies" and "Collider_Drawer2".
    const std::string name = fmt::format("Drawer{}", index);
    GameObject* body = desk->Find(name);
    Transform* key = body->Find(name + "Key")->transform;
    key->SetLocalEuler({0, 90, 0});
    drawers.drawerTransforms[index] = body->transform;
    drawers.keyTransforms[index] = key;
    drawers.keyMeshRenderers[index] = key->gameObject->GetInChildren<MeshRenderer>();
    drawers.fliesDrawerHolders[index] = BuildFlies(body->Find(name + "Flies"));
    // The guide is drawer0 plus the index, so the drawer values of GuideType must follow one
    // another without a gap. The lambda copies the index, as it runs after the loop has moved on.
    Menus::Element(Menus::Room(), body, body->Find("Collider_" + name),
                   static_cast<GuideType>(ToInt(GuideType::drawer0) + index),
                   [index] { GameplayMaster::FCall_DrawerOpenTry(index); });
}

} // namespace

void BuildDrawers() {
    GameObject* desk = Fixture("Desk")->Find("Desk");
    auto* drawers = desk->Add<DrawersScript>();
    for (int index = 0; index < DrawersScript::MAX_DRAWERS; ++index)
        BuildDrawer(*drawers, desk, index);
}
