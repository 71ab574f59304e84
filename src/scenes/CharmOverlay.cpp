// The little stage on which a charm pops up over the darkened room.

#include "charms/PowerupTriggerAnimController.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/CameraUi.h"
#include "scenes/GameScene.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

/// One of the layers that the interface's lamp lights and the player's camera does not see.
constexpr int kLayer = 12;
/// Under the counters, which a charm may be changing.
constexpr int kSortingOrder = -10;
constexpr float kStageDistance = 1.6f;

GameObject* Child(GameObject* parent, std::string name, Vec3 position) {
    GameObject* child = GameObject::Create(std::move(name), parent);
    child->transform->SetLocalPosition(position);
    return child;
}

GameObject* BuildCamera() {
    GameObject* object = Child(nullptr, "CharmOverlay", {0, -200, 0});
    object->layer = kLayer;
    auto* camera = object->Add<Camera>();
    camera->fieldOfView = 38;
    camera->farClipPlane = 4;
    camera->cullingMask = 1 << kLayer;
    // Whatever the charm leaves uncovered stays transparent, so the picture can be laid over the
    // room without hiding it.
    camera->backgroundColor = Color::clear;
    camera->ownAmbientLight = Color{0.7f, 0.68f, 0.66f};
    return object;
}

/// Springs up, jumps on its own sound, and shrinks away.
AnimationClip PopClip() {
    // The tracks below go by object name, so "Pop" and "MeshHolder" must match the names in
    // BuildCharmOverlay. The clip's own name is the state that the animator's transitions and
    // events refer to.
    AnimationClip clip("Pop");
    clip.Scale(
        "Pop",
        {{0, Vec3(0)}, {0.14f, Vec3(1.2f)}, {0.24f, Vec3(1)}, {0.84f, Vec3(1)}, {0.9f, Vec3(1.1f)}, {1, Vec3(0)}});
    // Squashes at 0.35, stretches to 1.3 high at 0.45 and is back at 1 by 0.6, all while the
    // parent holds its scale of 1, so the two do not compound.
    clip.Scale("MeshHolder",
               {{0.28f, Vec3(1)}, {0.35f, {1.15f, 0.85f, 1.15f}}, {0.45f, {1.1f, 1.3f, 1.1f}}, {0.6f, Vec3(1)}});
    // Spins in from 130 degrees, drifts from 22 to -22 while the charm is at full size, and spins
    // out; the third angle rocks it during the jump.
    clip.Turn("MeshHolder", {{0, {-12, 130, 0}},
                             {0.26f, {-12, 22, 0}},
                             {0.42f, {-12, 10, 9}},
                             {0.56f, {-12, -6, -7}},
                             {0.84f, {-12, -22, 0}},
                             {1, {-12, -130, 0}}});
    return clip;
}

// Rests in a state without a clip until "play" is triggered, runs the pop and returns to rest. The
// event lambdas keep a bare pointer to the controller, which works because it sits on the same
// object as the animator.
void AddAnimator(PowerupTriggerAnimController* overlay) {
    auto* animator = overlay->gameObject->Add<Animator>();
    animator->AddEmptyState("Empty");
    animator->AddState(PopClip());
    animator->AddTriggerTransition("Empty", "Pop", "play");
    animator->AddExitTransition("Pop", "Empty");
    // The moment of the squash, just before the leap.
    animator->AddEvent("Pop", 0.35f, [overlay] { overlay->AnimationMidwaySound(); });
    // The hold ends here and the closing swell begins.
    animator->AddEvent("Pop", 0.84f, [overlay] { overlay->AnimationExitSound(); });
    // The pop's scale has reached 0 by now, so changes made to the mesh at the end are not seen.
    animator->AddEvent("Pop", 1, [overlay] { overlay->_AnimationEnd(); });
}

Text* Caption(GameObject* parent, float y, float size) {
    GameObject* canvas = Child(parent, "Caption", {0, y, 0})->Add<Canvas>(Canvas::Mode::World)->gameObject;
    Text* caption = Title(canvas, "Text", At(0, 0, 1.4f, size * 1.6f), size, Color::white);
    caption->material = &kOutlinedOrange;
    return caption;
}

void AddUnlockLabel(PowerupTriggerAnimController& overlay, GameObject* stage) {
    GameObject* label = GameObject::Create("UnlockLabel", stage);
    label->SetActive(false);
    // Text and rays are both children of this transform and move with it.
    overlay.unlockRotator = label->transform;
    overlay.unlockText = Caption(label, 0.39f, 0.11f);
    overlay.tmpMat_Orange = &kOutlinedOrange;
    overlay.tmpMat_Yellow = &kOutlinedYellow;

    auto* rays = Child(label, "Rays", {0, 0, 0.6f})->Add<SpriteRenderer>();
    rays->sprite = Sprite::Find("Sunburst");
    rays->size = Vec2(1.7f);
    rays->color = kOrange;
    overlay.unlockBackSprite = rays->transform;
}

void AddDiscard(PowerupTriggerAnimController& overlay, GameObject* stage) {
    overlay.materialDiscardDefault = Material::Create("Dissolve");
    overlay.materialDiscardDefault->SetColor("_EdgeColor", Color::Hex(0xFF3214));
    overlay.animationParticles_DiscardBlood = GameObject::Create("Blood", stage)
                                                  ->Add<ParticleSystem>(ParticleSettings{
                                                      .duration = 0.9f,
                                                      .rate = 170,
                                                      .area = Vec3(0.3f),
                                                      .spread = 80,
                                                      .speed = {0.25f, 0.9f},
                                                      .gravity = {0, -1.8f, 0},
                                                      .lifetime = {0.5f, 0.9f},
                                                      .size = {0.03f, 0.08f},
                                                      .endSize = 0.5f,
                                                      .colors = {Color::Hex(0xE01E14), Color::Hex(0x96100C)},
                                                  });
}

} // namespace

// Builds from the outside in: the camera, the pop before it, the parts that the clip moves, and
// then the animator. A separate canvas on the interface camera holds the backdrop and the picture.
void BuildCharmOverlay(Stage& stage) {
    GameObject* root = BuildCamera();
    PowerupTriggerAnimController& overlay = *root->Add<PowerupTriggerAnimController>();
    GameObject* pop = Child(root, "Pop", {0, 0, kStageDistance});
    // Hidden until the first pop, since the empty state has no clip that could set the scale.
    pop->transform->SetLocalScale(Vec3(0));
    overlay.myPowerupMeshHolder = GameObject::Create("MeshHolder", pop)->transform;
    // Under the root and not the pop, so the clip does not scale what is kept here.
    overlay.meshPoolHolder = GameObject::Create("MeshPool", root)->transform;
    overlay.triggerText = Caption(pop, 0.44f, 0.085f);
    AddUnlockLabel(overlay, pop);
    AddDiscard(overlay, pop);
    AddAnimator(&overlay);

    GameObject* canvas = CameraCanvas(stage.cameras.ui->myCamera, "CharmOverlayPicture", kSortingOrder)->gameObject;
    overlay.myBackImage = Solid(canvas, "Backdrop", Fill(-2), Color::clear);
    overlay.tempImage = RawPicture(canvas, "Picture", Fill(), nullptr);
}
