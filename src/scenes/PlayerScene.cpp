// The player: a body, the rig that carries the camera, and the aim cross.

#include "engine/physics/RigidBody.h"
#include "framework/CameraUi.h"
#include "room/AimCrossScript.h"
#include "room/CameraController.h"
#include "room/PlayerScript.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

Transform* CameraPlace(CameraPositionKind kind) {
    return RoomNode(fmt::format("Cam_{}", kind))->transform;
}

void BuildBody() {
    GameObject* player = GameObject::Create("Player");
    player->transform->SetPosition(CameraPlace(CameraPositionKind::Free)->Position() * Vec3(1, 0, 1));
    auto* body = player->Add<RigidBody>();
    body->radius = 0.9f;
    // It reaches below the floor so that its rounded foot does not ride over low furniture.
    body->height = 8;
    body->center = {0, 3, 0};
    player->Add<PlayerScript>();
}

void BuildRig() {
    auto* rig = GameObject::Create("CameraRig")->Add<CameraController>();
    for (const CameraPositionKind kind : EnumRange(CameraPositionKind::Count))
        if (kind != CameraPositionKind::MenuDrawer_PowerupsInfo)
            rig->places[ToInt(kind)] = CameraPlace(kind);
}

void BuildAimCross(Camera* camera) {
    GameObject* canvas = CameraCanvas(camera, "AimCross")->gameObject;
    canvas->Add<AimCrossScript>()->crossHolder = Picture(canvas, "Cross", At(0, 0, 20, 20), "AimCross")->gameObject;
}

} // namespace

void BuildPlayer(Stage& stage) {
    BuildBody();
    BuildRig();
    BuildAimCross(stage.cameras.ui->myCamera);
}
