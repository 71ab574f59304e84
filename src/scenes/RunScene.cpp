/*
 * Creates the GameplayMaster and the effects it holds for the end of a run: a glow on the stair,
 * drifting dust and rising embers. Apart from these it puts the tutorial banner on the UI camera.
 * BuildRun makes the master first because the glow writes into its fields and the embers hang
 * beneath it. The dust hangs under a room node instead. Both emitters are returned to BuildRun,
 * which stores them on the master.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/CameraUi.h"
#include "run/GameplayMaster.h"
#include "run/TutorialScript.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

/// Daylight at the head of the stair, which grows until it fills the view.
void BuildEndingGlow(GameplayMaster& master) {
    master.endingGlowBegin = RoomNode("EndingGlowBegin")->transform;
    master.endingGlowTarget = RoomNode("EndingGlowTarget")->transform;

    GameObject* glow = GameObject::Create("EndingGlow", master.gameObject);
    glow->transform->SetPosition(master.endingGlowBegin->Position());
    // Scale zero keeps the glow out of sight at first, and since the sprites are children, growing
    // this one transform grows them all. At scale 1 they reach their set sizes of 14, 18 and 9.
    glow->transform->SetLocalScale(Vec3(0));
    master.endingGlow = glow->transform;
    // Spelling out std::pair once is enough: the first entry fixes the element type and the braces
    // after it follow.
    for (const auto& [sprite, size] : {std::pair{"Sunburst", 14.0f}, {"Glow", 18.0f}, {"Glow", 9.0f}}) {
        auto* renderer = GameObject::Create(sprite, glow)->Add<SpriteRenderer>();
        renderer->sprite = Sprite::Find(sprite);
        renderer->size = Vec2(size);
        renderer->additive = renderer->billboard = true;
        master.endingGlowSprites.emplace_back(renderer);
    }
}

/// Dust that drifts down the stair.
GameObject* BuildEndingDust() {
    // The area is longest in z and the direction points mostly to -z with a slight fall, so the
    // dust travels along more than it sinks.
    GameObject* dust = GameObject::Create("EndingDust", RoomNode("EndingParticles"));
    dust->Add<ParticleSystem>(ParticleSettings{.additive = true,
                                               .loop = true,
                                               .rate = 12,
                                               .area = {3, 4, 8},
                                               .direction = {0, -0.3f, -1},
                                               .spread = 25,
                                               .speed = {0.4f, 1.2f},
                                               .lifetime = {2, 3},
                                               .size = {0.04f, 0.12f},
                                               .colors = {Color::Hex(0xFFF2CC)},
                                               .fadeIn = 0.3f});
    return dust;
}

/// Embers that rise through the floor when the debt is past paying.
GameObject* BuildEmbers(GameObject* parent) {
    GameObject* embers = GameObject::Create("DeathRoomParticles", parent);
    embers->Add<ParticleSystem>(ParticleSettings{.additive = true,
                                                 .loop = true,
                                                 .rate = 70,
                                                 .area = {12, 0.2f, 12},
                                                 .spread = 15,
                                                 .speed = {2, 4},
                                                 .lifetime = {2, 3},
                                                 .size = {0.06f, 0.18f},
                                                 .endSize = 0.4f,
                                                 .stretch = 0.05f,
                                                 .colors = {kRed, kOrange},
                                                 .endTint = {1, 0.2f, 0.1f},
                                                 .fadeIn = 0.1f});
    // The emitter loops, so it is switched off here and has to be activated for the embers to
    // show.
    embers->SetActive(false);
    return embers;
}

void BuildTutorial(Stage& stage) {
    GameObject* canvas = CameraCanvas(stage.cameras.ui->myCamera, "Tutorial")->gameObject;
    GameObject* banner = Panel(canvas, "Banner", At(10, -62, 170, 34).From(kTopLeft))->gameObject;
    Translated(Title(banner, "Title", Fill(10, 4), kBodySize), "TUTORIAL_BANNER");
    // The script sits on the canvas and the banner is only its holder, so the banner can be hidden
    // without switching off the script's own object.
    canvas->Add<TutorialScript>()->holder = banner;
}

} // namespace

void BuildRun(Stage& stage) {
    auto* master = GameObject::Create("GameplayMaster")->Add<GameplayMaster>();
    BuildEndingGlow(*master);
    master->endingParticles = BuildEndingDust();
    master->deathRoomParticles = BuildEmbers(master->gameObject);
    BuildTutorial(stage);
}
