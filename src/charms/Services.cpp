// What the rest of the game asks of a charm: unlocking it, animating it, borrowing its model.

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "charms/TerminalScript.h"
#include "debug/ConsolePrompt.h"
#include "engine/render/MeshRenderer.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"

namespace {

using AnimationKind = PowerupTriggerAnimController::AnimationKind;

// Tint of a locked charm that is not secret; secret ones are painted black.
constexpr Color colorGrayedOut{0.75f, 0.75f, 0.75f, 1};

// Puts the model's centre on the parent's origin. With a centre of (0, 2, 0) and a scale of 0.5,
// the position becomes (0, -1, 0), and the centre lands at 2 * 0.5 - 1 = 0. The offset ignores
// rotation, so the rotation has to be zeroed too.
void Pose(Transform& model, Transform* parent, Vec3 center, Vec3 scale) {
    model.SetParent(parent, false);
    model.SetLocalPosition(-center * scale);
    model.SetLocalEuler(Vec3(0));
    model.SetLocalScale(scale);
}

} // namespace

// Returns true only when this call did the unlocking. A charm that is already unlocked or does not
// exist gives false, with no notice and no save, so repeated calls are harmless.
bool PowerupScript::UnlockExt(Identifier identifier, bool notifyPlayer, bool saveGame) {
    PowerupScript* powerup = GetPowerup_Quick(identifier);
    if (IsUnlocked(identifier) || !powerup)
        return false;
    if (notifyPlayer) {
        // Someone logged in to the terminal gets the notification without the pop-up.
        if (!TerminalScript::IsLoggedIn())
            PlayUnlockedAnimation(identifier);
        TerminalScript::NotificationSet(identifier);
    }
    // Recorded before the save is started, so that the save contains it. Outside the preparation
    // phase no save is started here, even if asked for, and the unlock still counts.
    Data::game()->LockedPowerups_Unlock(identifier);
    if (saveGame && GameplayMaster::GetGamePhase() == GamePhase::preparation)
        StartTask(Data::SaveGame(Data::GameSavingReason::powerupUnlock));
    dict_IsLocked.erase(identifier);
    // Must follow the lines that record the unlock, because the colour is chosen through
    // IsUnlocked.
    powerup->MaterialColorReset();
    return true;
}

// Like the two functions below, this hands the charm to the overlay's queue, so the animation may
// start later, after those already waiting.
void PowerupScript::PlayTriggeredAnimation(Identifier identifier) {
    PowerupTriggerAnimController::AddAnimation(GetPowerup_Quick(identifier), AnimationKind::normalTrigger);
}

void PowerupScript::PlayUnlockedAnimation(Identifier identifier) {
    PowerupTriggerAnimController::AddAnimation(GetPowerup_Quick(identifier), AnimationKind::unlock);
}

void PowerupScript::PlayDiscardedAnimation(Identifier identifier) {
    PowerupTriggerAnimController::AddAnimation(GetPowerup_Quick(identifier), AnimationKind::discard);
}

// With a maximum of 3, counts 0 to 2 leave a charge and 3 does not. Both numbers move: presses and
// recharges change the count, and SuperCapacitor raises the maximum.
bool PowerupScript::RedButtonUsesFinished(Identifier identifier) {
    return GameplayData::Powerup_ButtonUsesCounter_Get(identifier) >=
           GameplayData::Powerup_ButtonUsesMax_Get(identifier);
}

// True means the wrong charm, so callers go on when it is false. The charm must not be null, since
// it is dereferenced straight away.
bool PowerupScript::RedButtonCallback_IdentityCheck(const PowerupScript* powerup, Identifier desiredIdentifier,
                                                    bool log) {
    const bool mismatch = powerup->identifier != desiredIdentifier;
    if (mismatch && log) {
        const std::string error = fmt::format(
            "RedButton Callback Check failed on powerup! Desired identifier: {} - while Powerup identifier is: {}",
            desiredIdentifier, powerup->identifier);
        Log::Error(error);
        ConsolePrompt::LogError(error, "");
    }
    return mismatch;
}

/// The modifiers' materials are shared between charms, so they are never tinted.
void PowerupScript::MaterialColorReset() {
    // This test is the one guard for the shared materials; MaterialColor itself tints whatever the
    // renderer is wearing.
    if (ModifierGet() != Modifier::none)
        return;
    if (IsUnlocked(identifier))
        MaterialColor(Color::white);
    else
        MaterialColor(Data::GameData::IsPowerupSecret(identifier) ? Color::black : colorGrayedOut);
}

void PowerupScript::MaterialColor(Color color) {
    if (meshRenderer)
        meshRenderer->SharedMaterial()->SetColor(color);
}

// Moves the charm's real model under another parent, so the charm is without it until MeshRestore.
// Stealing again while it is stolen just poses it anew, and a single restore brings it back.
void PowerupScript::MeshSteal(Transform* targetParent, bool normalizeScale, float scaleMult) {
    meshIsStolen = true;
    Pose(*meshHolder, targetParent, modelCenter,
         (normalizeScale ? GetBoundingBoxSizeNormalized() : Vec3(1)) * scaleMult);
}

void PowerupScript::MeshRestore(bool resetMaterial) {
    // Does nothing unless the model is stolen, so it can be called more than once. In that case
    // the material is not reset either.
    if (!std::exchange(meshIsStolen, false))
        return;
    // A zero centre and a scale of 1 give no offset, which puts the holder back on the charm's own
    // origin.
    Pose(*meshHolder, transform, Vec3(0), Vec3(1));
    if (resetMaterial)
        MaterialColorReset();
}

// Leaves the original model where it is, unlike MeshSteal. The centring offset sits on the inner
// object, so the returned one can be moved, turned or scaled about the model's centre. Both parent
// and meshRenderer must exist, as they are dereferenced unchecked.
GameObject* PowerupScript::MeshCopy(Transform* parent, float size) const {
    GameObject* copy = GameObject::Create(gameObject->name, parent->gameObject);
    GameObject* model = GameObject::Create("Model", copy);
    Pose(*model->transform, copy->transform, modelCenter, GetBoundingBoxSizeNormalized() * size);
    auto* renderer = model->Add<MeshRenderer>();
    renderer->mesh = meshRenderer->mesh;
    renderer->materials = meshRenderer->materials;
    // Replaces the material just copied from the original, so the copy shows the charm's default
    // look and not that of a modifier.
    renderer->SetSharedMaterial(materialDefault);
    return copy;
}

// Null for a charm without a renderer. The charm's renderer keeps its hold on the mesh; the caller
// gets a plain pointer.
const Mesh* PowerupScript::MeshGet() const {
    return meshRenderer ? meshRenderer->mesh.get() : nullptr;
}

// In world space. Without a renderer this falls back to the charm's position, and
// GetBoundingBoxSize to 1 on each axis, so callers still get a usable box.
Vec3 PowerupScript::GetBoundingBoxCenter() const {
    return meshRenderer ? meshRenderer->WorldBounds().Center() : transform->Position();
}

Vec3 PowerupScript::GetBoundingBoxSize() const {
    return meshRenderer ? meshRenderer->WorldBounds().Size() : Vec3(1);
}
