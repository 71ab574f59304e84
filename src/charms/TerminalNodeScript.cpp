/*
 * Shows one charm in a node of the collection, with a small model that rises when selected and an
 * icon for its state. PowerupAssigned_Set swaps charms by hiding one model copy and showing
 * another; CopyOf makes each copy on first use and keeps it, so turning pages back and forth makes
 * no new ones. Size, lift and angle are applied only when a copy is made. Update runs the button's
 * own work first, then eases the model and turns the icon.
 */
#include "charms/TerminalNodeScript.h"

#include "charms/PowerupScript.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "framework/CameraGame.h"
#include "framework/ClassExtensions.h"
#include "framework/PlatformMaster.h"
#include "framework/Util.h"

namespace {

using Id = PowerupIdentifier;

constexpr float kModelSize = 0.075f;
constexpr Vec3 kSelectedLift{0, 0.008f, 0};

/// For the charms that sit badly in a node as they are.
struct Fit {
    Id identifier;
    // Along the holder's local up axis; negative values sink the model.
    float lift;
    // Multiplies kModelSize: 0.7 gives 0.075 * 0.7 = 0.0525.
    float scale;
};

constexpr Fit kFits[] = {
    {Id::Hole_Circle, -0.012f, 0.9f},   {Id::Hole_Romboid, -0.008f, 1}, {Id::Hole_Cross, -0.01f, 1},
    {Id::Dice_20, -0.0025f, 0.9f},      {Id::Dice_4, 0, 0.9f},          {Id::Dice_6, 0, 0.7f},
    {Id::Boardgame_M_Ditale, 0, 0.75f},
};

Fit FitOf(Id identifier) {
    // A charm that isn't in the table gets no lift and a scale of 1, so only exceptions need an
    // entry.
    const auto* fit = std::ranges::find(kFits, identifier, &Fit::identifier);
    return fit != std::end(kFits) ? *fit : Fit{identifier, 0, 1};
}

Vec3 PowerupPositionOffset(Id identifier) {
    return kUp * FitOf(identifier).lift;
}

float PowerupScaleMultiplier(Id identifier) {
    return FitOf(identifier).scale;
}

/// Models are seen at three quarters, but flat ones face on and limbs from the side.
Vec3 PowerupAngleOffset(Id identifier) {
    // Depends on the order of the identifiers: whatever is declared up to Skeleton_Leg2 is turned
    // sideways. The range of pictures below depends on it in the same way.
    if (identifier <= Id::Skeleton_Leg2)
        return {0, 90, 0};
    const bool picture = identifier >= Id::SymbolInstant_Lemon && identifier <= Id::SymbolInstant_Seven;
    const bool flat = picture || identifier == Id::GrandmasPurse || identifier == Id::DurizoVoucher;
    return flat ? Vec3(0) : Vec3(-12, 25, 0);
}

} // namespace

void TerminalNodeScript::PowerupAssigned_Set(PowerupScript* powerup, TerminalPowerupState state) {
    // Set before the early return, because the same charm can come back with another state, for
    // instance locked and later just unlocked.
    extraIconImage->sprite = powerup ? IconOf(state) : extraSprite_Nothing;
    extraIconImage->SetEnabled(extraIconImage->sprite != nullptr);
    if (powerup == myPowerup)
        return;
    // A charm without a mesh renderer gets no copy, so its node shows the icon alone.
    if (myPowerup && myPowerup->MeshRendererGet())
        CopyOf(*myPowerup)->SetActive(false);
    myPowerup = powerup;
    if (myPowerup && myPowerup->MeshRendererGet())
        CopyOf(*myPowerup)->SetActive(true);
}

GameObject* TerminalNodeScript::CopyOf(const PowerupScript& powerup) {
    // A reference into the map, so the copy assigned below is stored there for the next call.
    Ref<GameObject>& copy = powerupMeshRendererCopies[powerup.identifier];
    if (!copy) {
        copy = powerup.MeshCopy(MeshHolder, kModelSize * PowerupScaleMultiplier(powerup.identifier));
        copy->transform->SetLocalPosition(PowerupPositionOffset(powerup.identifier));
        copy->transform->SetLocalEuler(PowerupAngleOffset(powerup.identifier));
    }
    return copy;
}

SpritePtr TerminalNodeScript::IconOf(TerminalPowerupState state) const {
    switch (state) {
    case TerminalPowerupState::offered: return extraSprite_Offer;
    case TerminalPowerupState::locked: return extraSprite_Locked;
    case TerminalPowerupState::outOfStock: return extraSprite_OutOfStock;
    case TerminalPowerupState::justUnlocked: return extraSprite_JustUnlocked;
    default: return extraSprite_Nothing;
    }
}

void TerminalNodeScript::Start() {
    cameraGame = CameraGame::firstInstance->myCamera;
}

void TerminalNodeScript::Update() {
    TerminalButton::Update();
    // Repeats the button's check, since the return inside TerminalButton::Update leaves only that
    // method.
    if (!PlatformMaster::IsInitialized())
        return;
    const bool selected = HoveredState_Get();
    // Covers a share of the remaining way each frame. At 0.02 seconds a frame that is a fifth, so
    // a rise from 0 to 0.008 starts with 0.0016 and slows down.
    MeshShifter->SetLocalPosition(
        Lerp(MeshShifter->LocalPosition(), selected ? kSelectedLift : Vec3(0), Clock::Delta() * 10));
    nodeImage->sprite = selected ? nodeSprite_On : nodeSprite_Off;
    nodeImage->SetEnabled(myPowerup != nullptr);
    TurnIconTowardsCamera();
}

void TerminalNodeScript::TurnIconTowardsCamera() {
    // Stays null until Start has run.
    if (!cameraGame)
        return;
    const Transform& camera = *cameraGame->transform;
    const Vec3 eye = camera.Position();
    const Vec3 icon = extraIconRotator->Position();
    SetLocalYAngle(extraIconRotator, Util::AxisToAngle2D(eye.x - icon.x, icon.z - eye.z) + 90);
    // Taken afresh from the rotator each frame, so that the tilt of the screen cannot build up in it.
    extraIconImage->transform->SetLocalEuler(Vec3(0));
    SetYAngle(extraIconImage->transform, camera.Euler().y - 180);
}
