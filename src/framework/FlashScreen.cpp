/*
 * Takes a flash from the pool, sets it up and fades it until it goes back. Both short spawners
 * pass through SpawnEx, which picks the camera or the world prefab and places it at the shared
 * spawn position. Update then lowers alpha, and Recolor carries it to the image.
 */
#include "framework/FlashScreen.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "framework/Pool.h"
#include "framework/Tick.h"
#include "persistence/Data.h"

namespace Brivo {

FlashScreen* FlashScreen::SpawnCamera(Color color, float alpha, float alphaDecaySpeed, Camera* targetCamera,
                                      float cameraDistance) {
    return SpawnEx(color, alpha, alphaDecaySpeed, targetCamera, cameraDistance, false);
}

FlashScreen* FlashScreen::SpawnWorld(Color color, float alpha, float alphaDecaySpeed, Vec3 position) {
    // The position is shared and outlasts this call: later spawns, camera ones included, use it
    // until it is set or reset.
    spawnPosition = position;
    return SpawnEx(color, alpha, alphaDecaySpeed, nullptr, 0, false);
}

FlashScreen* FlashScreen::SpawnEx(Color color, float alpha, float alphaDecaySpeed, Camera* targetCamera,
                                  float cameraDistance, bool forceSpawn) {
    // forceSpawn overrides the player's setting; the two short spawners never pass it.
    if (Data::settings().flashingLightsReducedEnabled && !forceSpawn)
        return nullptr;
    GameObject* object =
        Spawn::FromPool(targetCamera ? "FlashScreenCamera" : "FlashScreenWorld", spawnPosition, nullptr);
    FlashScreen* flash = object ? object->Get<FlashScreen>() : nullptr;
    if (!flash)
        return nullptr;

    flash->color = color;
    flash->alpha = alpha;
    flash->alphaDecaySpeed = alphaDecaySpeed;
    flash->pausable = flash->pausableBackup;
    // Paints at once, so the flash does not wait for its first update to show its new colour.
    flash->Recolor();
    if (targetCamera) {
        flash->myCanvas->worldCamera = targetCamera;
        flash->myCanvas->planeDistance = cameraDistance;
        object->layer = targetCamera->gameObject->layer;
    }
    return flash;
}

void FlashScreen::Awake() {
    pausableBackup = pausable;
    myCanvas = gameObject->Get<Canvas>();
    myImage = gameObject->GetInChildren<Image>();
}

void FlashScreen::OnEnable() {
    // An earlier user may have changed the flag on this pooled object, so the value from Awake
    // comes back.
    pausable = pausableBackup;
    instanceLast = this;
}

void FlashScreen::OnDisable() {
    // An older flash that ends after a newer one began must not clear the newer one's entry.
    if (instanceLast == this)
        instanceLast = nullptr;
}

void FlashScreen::Update() {
    if (pausable && !Tick::IsGameRunning())
        return;
    // From alpha 1 at speed 2, the flash is gone once Tick::Time has added up to 0.5.
    alpha -= alphaDecaySpeed * Tick::Time();
    Recolor();
    if (alpha <= 0)
        Pool::Destroy(gameObject);
}

void FlashScreen::Recolor() {
    // The alpha field decides, so the alpha inside a colour given to a spawner has no effect.
    color.a = alpha;
    myImage->color = color;
}

} // namespace Brivo
