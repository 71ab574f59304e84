/*
 * Polls for Space on every update and starts a white flash on CameraGame::firstInstance's camera.
 */
#include "debug/TestScript.h"

#include "engine/devices/Devices.h"
#include "framework/CameraGame.h"
#include "framework/FlashScreen.h"

void TestScript::Update() {
    if (Keyboard::WentDown(Key::Space))
        FlashScreen::SpawnCamera(Color::white, 1, 1, CameraGame::firstInstance->myCamera, 0.5f);
}
