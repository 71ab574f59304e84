/*
 * Runs the desk drawers: opening and closing them, their sliding and rattling, and what happens
 * when a skeleton piece lies inside. The static calls act on the one instance and mostly change
 * flags such as drawerIsOpen and drawerIsUnlocked, which Update turns into movement, keys and
 * flies on the following frames. Opening stores the camera's rotation and closing puts it back, so
 * the two belong together. lastOpenedIndex ties the menu and dialogue callbacks, which take no
 * arguments, to the drawer they should close.
 */
#include "room/DrawersScript.h"

#include "charms/PowerupScript.h"
#include "debug/ConsolePrompt.h"
#include "framework/CameraGame.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Translation.h"
#include "input/VirtualCursors.h"
#include "room/CameraController.h"
#include "run/GameplayData.h"
#include "ui/DialogueScript.h"
#include "ui/ScreenMenuScript.h"

namespace {

constexpr std::string_view FOV_EXTRA_TAG_SKELETON_HORROR = "SKH";
constexpr std::string_view kFliesSound = "SoundDrawerFlies";

/// Null when the drawer holds anything else, or nothing.
const PowerupScript* SkeletonPieceIn(int index) {
    const PowerupScript* charm = PowerupScript::GetDrawerPowerup(index);
    return charm && charm->category == PowerupCategory::skeleton ? charm : nullptr;
}

} // namespace

void DrawersScript::Initialize() {
    if (!instance) {
        Log::Error("DrawersScript: Initialize: instance is null");
        return;
    }
    lastOpenedIndex = -1;
    // The flags must be cleared before KeysInit, which reads them to place the keys.
    instance->drawerIsUnlocked.fill(false);
    instance->KeysInit();
}

// An open drawer is refused, an unlocked one opens, and a locked one takes the player's key if
// there is one. That last case still returns false, so the player has to try again to open it.
bool DrawersScript::OpenTry(int index) {
    if (!Exists("OpenTry") || IsDrawerOpen(index))
        return false;
    if (IsDrawerUnlocked(index)) {
        instance->Open(index);
        return true;
    }
    if (IsInConditionToUnlock()) {
        Unlock(index);
        GameplayData::PrizeWasUsedSet();
    } else {
        // No key in hand: a shake and a sound are the whole response, and no state changes.
        CameraGame::Shake(1);
        Sound::Play("SoundDoorLocked");
    }
    return false;
}

void DrawersScript::Close(int index) {
    // exchange clears the flag and tells whether it was set. A shut drawer therefore returns here,
    // and CloseAll plays the sound and moves the camera only for drawers that were open.
    if (!Exists("Close") || !std::exchange(instance->drawerIsOpen.at(index), false))
        return;
    Sound::Play("SoundDrawerClose");
    CameraController::SetPosition(CameraPositionKind::Free, false, 0);
    CameraController::SetFreeCameraRotation(instance->cameraRotOld);
    VirtualCursors::CursorDesiredVisibilitySet(0, false);
}

void DrawersScript::CloseAll() {
    for (int index = 0; index < MAX_DRAWERS; ++index)
        Close(index);
}

bool DrawersScript::IsAnyDrawerOpened() {
    return instance && std::ranges::any_of(instance->drawerIsOpen, std::identity{});
}

int DrawersScript::GetOpenedDrawer() {
    // Close leaves lastOpenedIndex as it was, so the drawer's flag is checked as well. The test
    // for -1 comes first because IsDrawerOpen would throw on it.
    if (lastOpenedIndex >= 0 && IsDrawerOpen(lastOpenedIndex))
        return lastOpenedIndex;
    if (!IsAnyDrawerOpened())
        return -1;
    Log::Warning(
        "DrawersScript: GetOpenedDrawer: Found an open drawer which is not the last opened one! This is weird!");
    return static_cast<int>(std::ranges::find(instance->drawerIsOpen, true) - instance->drawerIsOpen.begin());
}

void DrawersScript::Update() {
    if (!Tick::IsGameRunning())
        return;
    shakeTimer -= Tick::Time();
    // One cycle lasts about 1.75 s: the timer falls from 0.25 to 0, during which Slide rattles the
    // drawers, and then on to -1.5 while they rest.
    if (shakeTimer < -1.5f)
        shakeTimer = 0.25f;

    for (int index = 0; index < MAX_DRAWERS; ++index) {
        Slide(index);
        FindSkeleton(index);
    }
    UpdateKeys();
    UpdateFlies();
}

bool DrawersScript::Exists(std::string_view operation) {
    if (!instance)
        ConsolePrompt::LogError(fmt::format("DrawersScript: {}: instance is null", operation));
    return instance != nullptr;
}

void DrawersScript::_SpawnInfoDialogue() {
    DialogueScript::SetDialogue(false, "DIALOGUE_DRAWER_INFO");
    // Added after the dialogue is set up, so the drawer stays open while the text is read and
    // shuts when it closes.
    DialogueScript::instance->onDialogueClose.Add(_CloseDrawer);
}

void DrawersScript::Open(int index) {
    lastOpenedIndex = index;
    // Read before SetPosition below moves the camera to the drawer, because Close restores this
    // rotation.
    cameraRotOld = CameraController::GetFreeCameraRotation();
    drawerIsOpen[index] = true;
    Sound::Play("SoundDrawerOpen");
    // Relies on the drawers' camera positions being consecutive and in drawer order: index 2 gives
    // the value two after Drawer0.
    CameraController::SetPosition(static_cast<CameraPositionKind>(ToInt(CameraPositionKind::Drawer0) + index), false,
                                  1);

    // A charm is shown by its own inspection. An empty drawer gets a menu with two options, whose
    // callbacks stand in the same order as their labels.
    if (PowerupScript* charm = PowerupScript::GetDrawerPowerup(index))
        charm->Inspect();
    else
        ScreenMenuScript::Open(
            true, true, 1, ScreenMenuScript::Positioning::down, Translation::Get("SCREEN_MENU_TITLE_DRAWER"),
            {Translation::Get("SCREEN_MENU_OPTION_DRAWER_INFO"), Translation::Get("SCREEN_MENU_OPTION_DRAWER_CLOSE")},
            {_SpawnInfoDialogue, _CloseDrawer});
}

void DrawersScript::Slide(int index) {
    Transform& body = *drawerTransforms[index];
    const float z = body.LocalPosition().z;
    // Eases z towards 1 when open and 0 when shut. At 0.02 s a frame, an opening drawer goes from
    // 0 to 0.2, then to 0.36. x and y start at zero, so a rattle leaves no offset behind.
    Vec3 position(0, 0, z + ((drawerIsOpen[index] ? 1 : 0) - z) * Tick::Time() * 10);
    if (!drawerIsOpen[index] && PowerupScript::GetDrawerPowerup(index)) {
        // Fades with the timer, from 0.25 * 0.15 = 0.0375 down to nothing. Only shut drawers with
        // a charm in them rattle.
        const float rattle = std::max(shakeTimer, 0.0f) * 0.15f;
        position.x = Random::Range(-rattle, rattle);
        position.y = Random::Range(-rattle, rattle);
    }
    if (position != body.LocalPosition())
        body.SetLocalPosition(position);
}

void DrawersScript::FindSkeleton(int index) {
    const PowerupScript* piece = drawerIsOpen[index] ? SkeletonPieceIn(index) : nullptr;
    if (!piece)
        return;
    // This runs every frame while the drawer is open. exchange sets the flag and returns its old
    // value, so the unlocking happens on the first of those frames only.
    if (!std::exchange(skeletonUnclockCalled_PerDrawer[index], true)) {
        PowerupScript::Unlock(piece->identifier);
        PowerupScript::Unlock(PowerupIdentifier::Skeleton_Head);
    }
    // This flag is static and shared by all the drawers, so the scare plays for the first piece
    // found and not once per drawer.
    if (!std::exchange(skeletonHorrorSoundPlayed, true))
        StartRoutine(HorrorRoutine(index));
}

void DrawersScript::UpdateFlies() {
    for (int index = 0; index < MAX_DRAWERS; ++index) {
        hasFlies[index] = SkeletonPieceIn(index) != nullptr;
        fliesDrawerHolders[index]->SetActive(hasFlies[index]);
    }
    const bool anyFlies = std::ranges::any_of(hasFlies, std::identity{});

    // Starts the sound again whenever it has run out. Each start is 0.1 quieter than the one
    // before, from 1 down to a floor of 0.2.
    if (anyFlies && !Sound::IsPlaying(kFliesSound)) {
        Sound::Play3D(kFliesSound, transform->Position() + Vec3(0, 4, 0), 10, fliesVolume);
        fliesVolume = std::max(fliesVolume - 0.1f, 0.2f);
    } else if (!anyFlies && fliesAreHeard) {
        // fliesAreHeard still holds last frame's state here, so Stop is called once, when the last
        // skeleton piece has gone.
        Sound::Stop(kFliesSound);
    }
    fliesAreHeard = anyFlies;
}

Routine DrawersScript::HorrorRoutine(int index) {
    constexpr std::string_view kSting = "SoundTensionViolinDown";
    Sound::Play(kSting);
    float widening = 0;
    CameraGame::FieldOfViewExtraSet(FOV_EXTRA_TAG_SKELETON_HORROR, widening);
    CameraGame::FieldOfViewExtraDecaySpeedSet(FOV_EXTRA_TAG_SKELETON_HORROR, 10);

    // Lasts as long as the sting. While the drawer is open the view widens by 5 a second, reaching
    // its limit of 20 after 4 s. Once it is shut the widening is no longer renewed, and the sting
    // fades by 0.5 a second instead.
    while (Sound::IsPlaying(kSting)) {
        if (drawerIsOpen[index]) {
            widening = std::min(widening + Tick::Time() * 5, 20.0f);
            CameraGame::FieldOfViewExtraSet(FOV_EXTRA_TAG_SKELETON_HORROR, widening);
        } else if (Sound::SoundCapsule* sting = Sound::Find(kSting)) {
            sting->localVolume = std::max(sting->localVolume - Tick::Time() * 0.5f, 0.0f);
        }
        co_await NextFrame();
    }
}
