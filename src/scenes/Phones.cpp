/*
 * Puts the room's two phones together: each gets a script on the object that holds its meshes,
 * references to parts found by name beneath it, and a menu element that ties a collider to a
 * pickup callback. The wall phone also gets an animator and a star emitter. BuildPhones is the way
 * in; it sets up both fixtures first and then hands the stage's cameras to the two screen
 * builders.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "phone/PhoneScript.h"
#include "phone/ToyPhoneScript.h"
#include "run/GameplayMaster.h"
#include "scenes/Fixtures.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"
#include "scenes/PhoneScreens.h"
#include "scenes/Widgets.h"

namespace {

// One integer, AnimationIndex, picks the state. Since each transition starts from any state,
// setting it to ANIMATION_RINGING leads to Ringing whatever was playing. A new state needs its own
// row here, or its index leads nowhere.
void Animate(GameObject* fixture, PhoneScript* phone) {
    auto* animator = fixture->Add<Animator>();
    animator->AddModelStates("room/Phone");
    animator->SetDefaultState("Nothing");
    const std::pair<const char*, int> states[] = {{"Nothing", PhoneScript::ANIMATION_NOTHING},
                                                  {"Ringing", PhoneScript::ANIMATION_RINGING},
                                                  {"Memo", PhoneScript::ANIMATION_MEMO}};
    for (const auto& [state, index] : states) {
        animator->SetLooping(state);
        animator->AddIntegerTransition(Animator::kAnyState, state, "AnimationIndex", index);
    }
    animator->AddEvent("Memo", 0.05f, [phone = Ref(phone)] { phone->Sound_PhoneMemo(); });
}

void BuildWallPhone() {
    GameObject* fixture = Fixture("Phone");
    GameObject* body = fixture->Find("PhoneMeshes")->Parent();
    auto* phone = body->Add<PhoneScript>();
    phone->mesheHolder = body->Find("PhoneMeshes");
    phone->holderWithCornetta = body->Find("PhoneWithHandset");
    phone->holderWithoutCornetta = body->Find("PhoneWithoutHandset");
    phone->meshRendererWithCornetta = phone->holderWithCornetta->Get<MeshRenderer>();
    phone->meshRendererWithoutCornetta = phone->holderWithoutCornetta->Get<MeshRenderer>();
    // Made from the material of the renderer assigned above, so it has to follow that lookup. The
    // result is only kept on the script; the renderer is left as it is here.
    phone->material_999 = HolyLook(*phone->meshRendererWithCornetta->SharedMaterial());
    phone->effectsHolder999 = body->Find("PhoneEffects");
    phone->effectsHolder999->Add<ParticleSystem>(ParticleSettings{.sprite = "ParticleStar",
                                                                  .additive = true,
                                                                  .loop = true,
                                                                  .rate = 9,
                                                                  .area = Vec3(1.2f),
                                                                  .spread = 15,
                                                                  .speed = {0.2f, 0.5f},
                                                                  .lifetime = {1, 1.6f},
                                                                  .size = {0.12f, 0.25f},
                                                                  .colors = {Color::white, Widgets::kYellow},
                                                                  .fadeIn = 0.2f});
    Animate(body, phone);
    Menus::Element(Menus::Room(), phone->mesheHolder, body->Find("Collider_Phone"), GuideType::pickupPhone,
                   GameplayMaster::FCall_Phone_Pickup);
}

void BuildToyPhone() {
    GameObject* body = Fixture("ToyPhone")->Find("ToyPhoneMeshes")->Parent();
    auto* toy = body->Add<ToyPhoneScript>();
    toy->meshHolder = body->Find("ToyPhoneMeshes");
    // The toy starts hidden. Its label and collider are looked up from the body, not from the
    // hidden meshes.
    toy->meshHolder->SetActive(false);
    toy->labelText = Widgets::WorldLabel(body->Find("ToyPhoneLabel"), 0.15f);
    // Menus::Room() isn't passed here as it is for the wall phone; the script keeps the element
    // instead.
    toy->myDiegeticMenuElement = Menus::Element(nullptr, toy->meshHolder, body->Find("Collider_ToyPhone"),
                                                GuideType::toyPhone, GameplayMaster::FCall_ToyPhone_Pickup);
}

} // namespace

void BuildPhones(Stage& stage) {
    BuildWallPhone();
    BuildToyPhone();
    BuildCallScreen(stage.cameras);
    BuildToyPhoneScreen(stage.cameras);
}
